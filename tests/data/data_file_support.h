// Helpers of the data file tests: models filled with a distinct value in
// every stored item, a scratch folder, and the writer of data files of any
// older version (what that version's program wrote), kept independent of the
// reader under test.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "data/design_data.h"

namespace zuv::data::testing {

// The kinds of caisson a model can describe.
struct ModelKind {
    const char* name;
    int16_t sekkeiHouhou;  // 0 allowable stress, 1 limit state
    int16_t kouzou;        // 1 quay wall, 2 breakwater
    int16_t teitou;        // 1 breakwater-head caisson
    int16_t marume;        // 1 half to even, 2 half up
};

// Every item that the data file and its companion store gets a distinct
// value (multiples of 0.25, exact in binary and short in decimal), option
// codes valid for their lists, indices in their ranges. Items that reading
// derives rather than stores are set as reading derives them. The values
// count up from start·0.25, so two models filled with different starts
// differ in every numeric item.
void fillStoredItems(DesignData& d, const ModelKind& kind, int start = 0);

// Points d at base + ".zuv" (DataFileName) and base (DataFileBase).
void nameDataFile(DesignData& d, const std::filesystem::path& base);

// The data file (UTF-8 text, CR LF) that a program of version `version`
// wrote for the model m, and its rebar-state companion. Cells are taken from
// m as they stand (the caller arranges them in the old numbering when the
// version used it).
std::string oldDataFileText(const DesignData& m, int version);
std::string oldCompanionText(const DesignData& m, int version);

// The lines of a file with CR LF ends, and the file again from its lines:
// a test edits the lines of a file the writer wrote.
std::vector<std::string> linesOf(const std::string& bytes);
std::string joinLines(const std::vector<std::string>& lines);

// UTF-8 text -> the CP932 bytes on disk.
void writeTextFile(const std::filesystem::path& path, const std::string& utf8);

}  // namespace zuv::data::testing
