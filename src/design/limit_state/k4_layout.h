// What the check tables and check-file lines of the limit-state member design
// report share: which cells of a rebar location are listed and in what order,
// the row labels and bar texts, the "not applicable" form of a value the
// member design did not compute, and the appended check file
// Chk_SyousaGenN.csv.
//
// A location is listed column by column (moment lines), each column from the
// highest grid point down to point 1. The horizontal bars of the side walls
// list the corner-corrected lines Ⅰ’ and Ⅲ’ in place of Ⅰ and Ⅲ; with two or
// more rooms along the wall the uncorrected middle lines join them.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/design_data.h"
#include "data/rebar_cell.h"
#include "data/report_file.h"
#include "platform/text_file.h"

namespace zuv::design::k4 {

// How one rebar location is listed.
struct K4Layout {
    bool exists = false;  // false: a partition wall the caisson does not have
    // The location in the direction set of the cells read
    // (RebarLocation::ofCells).
    data::RebarLocation cells;
    int points = 0;            // rows per column: 5 on the slab, MomentBunkatsu + 1 elsewhere
    int lineCount = 0;         // number of moment lines listed
    std::vector<int> columns;  // moment-line columns in the order written
    bool cornerNotes = false;  // horizontal side-wall bars: the two note lines follow
    std::string name;          // display name (data::rebarLocationName)
};

// The layout of location `at` (0..82) called with direction set `at.set` (0, 1).
K4Layout k4Layout(const data::DesignData& d, const data::RebarLocation& at);

// True for the sixteen horizontal-bar layers of the side walls
// (1, 2, 5, 6, 9, 10, 13, 14, 17, 18, 21, 22, 25, 26, 29, 30).
bool isSideWallHorizontal(int location);

// Label of moment line 1..5 as written in the tables: "Ⅰ ", "Ⅱ ", "Ⅲ ", "Ⅰ'", "Ⅲ'".
std::string_view lineLabel(int column);

// Row label: the line label on the first row of a column, three blanks on the
// others, then the point number ("Ⅰ 9", "   8").
std::string rowLabel(int column, int point, bool firstOfColumn);

// "D19" or "D19,D16" (the second size when present).
std::string barText(const data::DesignData& d, const data::RebarCell& cell);

// True when the member design placed bars in the cell (a main diameter).
bool hasBars(const data::DesignData& d, const data::RebarCell& cell);

// Bit of HaikinFlag: the serviceability limit state enlarged the bars in the
// automatic arrangement.
using data::kSiyouBit;

// The ※ rule of the check tables for one cell (KomeMarkHyouji): 0 the
// serviceability state enlarged the cell's bars, 1 the serviceability state
// governs the cell (Get_SyousaChk; for the footing this sets its Wlim), 2
// never. A cell without bars, or whose checks were not made, is never
// marked.
bool komeMark(data::DesignData& d, const data::RebarCell& cell);

// The two note lines after the tables of the horizontal side-wall bars: the
// lines Ⅰ to Ⅲ are the plate before, Ⅰ’ to Ⅲ’ after the corner correction.
void writeCornerNotes(data::ReportFile& report);

// The judgement of the compression stress: "≦" when γi·σ'c ≤ 0.4·f'ck
// (equality, up to the last bits of the product, satisfies), else "＞".
const char* compressionMark(double giSigmaC, double limit);

// True when the member design was asked to check the cell in moment state
// `state` (1 ordinary, 2 serviceability, 3 earthquake, 4 permanent): it has
// bars and a design moment of that state. Values of a state without a
// moment were not computed in this calculation.
bool asked(const data::DesignData& d, const data::RebarCell& cell, int state);

// True when the member design checked the cell in moment state `state`:
// asked(), and its bars had an area (data::checksMade). A cell of bars the
// bar table lacks holds no value that takes the area.
bool checked(const data::DesignData& d, const data::RebarCell& cell, int state);

// True when the member design computed the ultimate results of case `jcase`
// (1 ordinary, 3 earthquake) for the cell: checked(), and for the
// earthquake case a capacity computed for the cell's bars in this member
// design (HaikinMudJishinZumi). A location without earthquake moments
// leaves the earthquake capacities of its cells uncomputed (0 after the
// results were cleared) although they hold an earthquake moment of 0.
bool ultimateChecked(const data::DesignData& d, const data::RebarCell& cell, int jcase);

// The index of Enka.C0 (surface chloride) of the face that `location` faces:
// 0 side-wall outer, 1 side-wall inner, 2 slab lower, 3 slab upper,
// 4 footing, 5 partition wall.
int chlorideFace(int location);

// FormatKeta(width, decimals, value), or data::notComputedText(width) when
// the value is absent (no moment of the state).
std::string ketaOrNa(int width, int decimals, const std::optional<double>& value);

// The value of an optional design moment, 0 when none is stored.
inline double momentOrZero(const data::OptionalNumber& m) { return m.value_or(0.0); }

// a / b, or RuntimeError(DivisionByZero) naming `what` when b is zero.
double divide(double a, double b, std::string_view what);

// Name of the appended check file of the limit-state member design.
inline constexpr const char* kChkSyousaGenN = "Chk_SyousaGenN.csv";

// Chk_SyousaGenN.csv opened for appending: the lines already in the file are
// kept, the new ones follow, and close() replaces the file whole (temporary
// file renamed into place), so a failed run leaves the file as it was.
// Lines are plain text; a value line puts its value at the next 14-column
// print zone after its label, zones counted in code-page-932 bytes.
class SyousaCheckFile {
  public:
    explicit SyousaCheckFile(const std::filesystem::path& folder);
    // A plain line.
    void line(std::string_view text);
    // Label, blanks up to the next print zone, the value text, and `suffix`
    // directly after it.
    void value(std::string_view label, std::string_view valueText, std::string_view suffix = "");
    void close();
    const std::filesystem::path& path() const { return out_.path(); }

  private:
    TextFileWriter out_;
};

}  // namespace zuv::design::k4
