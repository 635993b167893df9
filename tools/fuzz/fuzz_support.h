// What every fuzz target of the readers shares: a scratch folder of its own,
// the input written as the file a reader opens, the sample caisson as the
// data in use, and the check that a refused input left those data as they
// were.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "data/design_data.h"
#include "platform/runtime_error.h"

namespace zuv::fuzz {

// A folder of this process for the files the readers open (in memory under
// /dev/shm where there is one), removed at exit.
const std::filesystem::path& scratch();

// Writes `bytes` as the whole file `path`.
void writeFile(const std::filesystem::path& path, std::string_view bytes);

// The input as text.
inline std::string_view asText(const uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// An input of two files (a data file and its companion): split at its first
// NUL byte, which no file of the system holds; without one, no companion.
struct TwoFiles {
    std::string_view first;
    std::optional<std::string_view> second;
};
TwoFiles splitAtNul(std::string_view input);
// Writes the two files of such an input; without a second one `second` is
// removed.
void writeTwoFiles(std::string_view input, const std::filesystem::path& first,
                   const std::filesystem::path& second);

// The quay-wall sample as the main window holds it after opening it (with
// the shipped tables), read once.
const data::DesignData& sampleModel();

// Ends the run with a finding: a reader refused an input but changed the
// data in use.
[[noreturn]] void changedOnRefusal(const char* reader);

template <class T>
void expectUnchanged(const T& before, const T& after, const char* reader) {
    if (!(before == after)) changedOnRefusal(reader);
}

// The design data compared group by group. The moment tables of a
// calculation (23 MB that no reader writes) are left out, so a run takes
// milliseconds; the design moments that the moment CSVs set are compared.
bool sameInputsAndResults(const data::DesignData& a, const data::DesignData& b);
void expectUnchanged(const data::DesignData& before, const data::DesignData& after,
                     const char* reader);

// Puts back what a reader may have changed in `work` (everything
// sameInputsAndResults compares) from `from`, after an accepted input.
void restore(data::DesignData& work, const data::DesignData& from);

// Runs a reader over the data in use, the sample caisson: `read` returns
// whether it took the input, a RuntimeError being a refusal too. After an
// accepted input the data are put back; a refused one must have left them
// as they were.
template <class Read>
void overSample(const char* reader, Read read) {
    static const std::unique_ptr<data::DesignData> work =
        std::make_unique<data::DesignData>(sampleModel());
    bool accepted = false;
    try {
        accepted = read(*work);
    } catch (const RuntimeError&) {}
    if (accepted)
        restore(*work, sampleModel());
    else
        expectUnchanged(sampleModel(), *work, reader);
}

}  // namespace zuv::fuzz
