// The printed derivations of the reports, checked as a checking engineer
// checks them with a calculator: every block of a report is laid out by its
// page template into the rows of text the page shows, and every line that
// states a formula or reads as arithmetic is evaluated with the numbers
// printed beside it.
//
// What a row says is read from its text alone:
// - "e1 = Ls/(Lf+Ls) = 0.472": the formula, evaluated with the values the
//   page names Lf and Ls ("Lf = 3.985"), gives the value after it;
// - "(1.600 m － -17.000 m) × γw 10.10 = 187.86": arithmetic of printed
//   numbers (labels and units are skipped) gives the value after it;
// - "ΔS = S' － S = 26.26 － 8.08 = 18.18": each number put in for a symbol
//   is a value the page names the symbol by in the derivation being read
//   (since the last heading or page-opening block: the S and S' blocks
//   before it), and the formula holds with it; a number that is another's
//   value is a fault;
// - "ΔS = S － S'" stated without a value: the value the page names ΔS
//   later ("ΔS = 18.18"), or a table row named ΔS, value by value, is the
//   formula evaluated with the values of its symbols (a table's row of σr
//   gives σr column by column);
// - "p = As/bd" or "3/4・σc" naming a table row: each value of the row;
// - "0.0017 ＜ 1.0": the comparison holds;
// - "41.906 ×1.0  0.000 ×1.0": numbers joined by an operator with no value
//   after them are arithmetic the page leaves unfinished: a fault, as is a
//   term left empty ("+ ×");
// - "---" printed for a value: a value the page leaves out; what it enters
//   is unchecked.
// The rows are those the report viewer shows, each value where it places it
// (ui/viewer/block_rows.h: a long name condensed into the room of its row),
// the text read with the viewer's UTF-8 reading and markup.
// A printed number is taken as the interval its digits stand for under the
// program's rounding (about half a unit of its last digit either way: half
// up takes a fraction from 0.499 up, half to even a tie band to 0.5001) and
// the arithmetic is done on intervals, so a value holds when some reading of
// the printed numbers within their rounding gives it, and is unchecked when
// they bound it nowhere. Numbers of a template's fixed text (the
// 0.85 of a formula) are exact, and so are the whole numbers a page prints
// where a count or a divisor stands: the N of "1/N" and a number of bars
// ("5本"). A value that holds only when a printed number is taken further
// from its printed value than kTightTolerance of it (a factor printed "1.0"
// taken as 1.05: "T = 1.0 × 459.89 + 1.0 × 553.23 = 1060.00") holds only
// within the looseness of the printed digits: a verdict of its own (Loose),
// never counted as holding.
//
// Names are text: the job title and the names of the walls, sides and ends
// that the input list prints in its name fields (declared "@names" in the
// templates) are words wherever a report of the same folder prints them,
// whatever they hold ("No.1-2 (A)", "前壁(2-1)", "1/2函").
//
// Tables the page relates to each other by their captions are read row by
// row, a row named by its label columns (line and point): a table captioned
// "(i)+(ii)の合計" holds the sum of the tables captioned "(i)" and "(ii)"
// before it, and one captioned "…を比較した採用値" the value the page adopts of
// the two results before it ("大きい方を採用する": the larger in magnitude;
// one of each sign both, the other under "(他方)").
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/viewer/page_templates.h"
#include "ui/viewer/pdt_document.h"

namespace zuv::formulas {

// Marks around a field's value in a laid-out row: its numbers are printed
// values, rounded; a number outside them is a constant of the template.
inline constexpr const char* kValueOpen = "\xEE\x80\x80";   // U+E000
inline constexpr const char* kValueClose = "\xEE\x80\x81";  // U+E001

// How far from its printed value a printed number may be taken for a value
// to hold as printed, as a part of it: the last digit of a value of three
// figures or more ("123", "4.56", "0.0123") stands within it, and a value
// worked out from such numbers holds with them so taken. A statement that
// holds only when a number is taken further (a factor printed "1.0" taken
// as 1.05, a coefficient printed "0.0001" as 0.00014) holds only within the
// looseness of the printed digits (Verdict::Loose).
inline constexpr double kTightTolerance = 0.005;

// A block of a report as the page shows it.
struct BlockText {
    std::string tpl;  // the template's name, as the report writes it
    int line = 0;     // the report line of the block
    std::vector<std::string> rows;
    // The values of the block's name fields ("@names" of its template): a
    // job title, a wall's name, text wherever the folder prints them.
    std::vector<std::string> names = {};
};

// The rows of `e` laid out by template `t`: fixed texts and field values at
// their columns (each value between kValueOpen and kValueClose), raised text
// written "^{…}", lowered text joined to what it lowers ("σ$Ss$Z" reads
// "σs").
std::vector<std::string> layoutRows(const ui::viewer::PageTemplate& t,
                                    const ui::viewer::Element& e);

// A row as the page shows it, without the marks around values.
std::string shownRow(const std::string& row);

enum class Verdict {
    Holds,       // the value follows from the printed numbers
    Loose,       // only within the looseness of the printed digits (not holding)
    False,       // it does not
    Unbound,     // the formula names a symbol the page prints no value of
    Unfinished,  // numbers joined by operators with no value after them
    Unreadable,  // an expression that does not parse (an empty term)
    Untrue       // a printed comparison that does not hold
};
std::string verdictName(Verdict v);

struct Finding {
    Verdict verdict = Verdict::Holds;
    std::string report;  // the report's folder and file name ("quay_wall/K2.pdt")
    int line = 0;        // report line of the block
    std::string tpl;
    std::string row;   // the row as printed
    std::string what;  // the statement and what it evaluates to
};

// The statements evaluated and the faults found, of one template, and its
// blocks.
struct TemplateCount {
    int checked = 0;    // statements evaluated (a table formula once a column)
    int unchecked = 0;  // statements stated that the printed numbers cannot decide
    int faults = 0;
    int loose = 0;        // statements that hold only within their digits' looseness
    int blocks = 0;       // blocks read
    int readNothing = 0;  // blocks in which no statement was found
};

struct CheckResult {
    std::map<std::string, TemplateCount> perTemplate;
    std::vector<Finding> faults;
    // Statements that hold only within the looseness of the printed digits:
    // neither holding nor at fault, listed with what they give.
    std::vector<Finding> loose;
    // Statements not checked: formulas stated without a value that nothing
    // on the page named by their symbol follows, and statements whose
    // printed numbers bound their value nowhere (a printed 0.00 under a
    // divisor, the logarithm of a value that may be 0 or below, a value the
    // page leaves out as "---"). Never counted as holding. By template, the
    // statement's text, with how often it stood unchecked.
    std::map<std::string, std::map<std::string, int>> unchecked;
    int uncheckedCount() const;
    int checkedCount() const;
    int readNothingCount() const;
    int blocks = 0;
    int reports = 0;
    void add(const CheckResult& o);
};

// Checks the rows of the blocks of one report, read in order: a value the
// page names ("Lf = 3.985") is known to the rows after it until the page
// names it anew, across headings.
class ReportChecker {
  public:
    // `names`: the names of the folder (namesOf), text wherever printed.
    explicit ReportChecker(std::string report, std::vector<std::string> names = {});
    ~ReportChecker();
    ReportChecker(const ReportChecker&) = delete;
    ReportChecker& operator=(const ReportChecker&) = delete;
    // A table's header: the headings over its columns, until tableEnd. A
    // value of a row stands under the heading of its column; a heading that
    // is a formula ("S=A・y", "γi・σ'c") is evaluated with the row's values.
    void tableStart(const BlockText& header);
    void tableEnd();
    // A heading, or a block that opens a page, starts another derivation
    // (another wall, another combination of loads). A number a formula puts
    // in for a symbol is a value the page names the symbol by in the
    // derivation being read (the S and S' blocks before "ΔS = S' － S =
    // 26.26 － 8.08"). A formula stated once for the blocks after it ("M =
    // (2・p1 ＋ p2)・w² / 6" over the footings' sides) holds to the next
    // heading (`heading`), across the pages of each combination of loads.
    void derivationStart(bool heading = true);
    void block(const BlockText& b);
    // Ends the report: the formulas still waiting for a value are counted
    // unchecked.
    CheckResult finish();

  private:
    struct State;
    std::unique_ptr<State> s_;
};

// The names the reports of `folder` print in the name fields of their
// templates ("@names"): the job title, the walls, sides and ends.
std::vector<std::string> namesOf(const std::filesystem::path& folder,
                                 const ui::viewer::TemplateSet& templates);

// Checks every report (*.pdt) of `folder` with `templates`.
CheckResult checkFolder(const std::filesystem::path& folder,
                        const ui::viewer::TemplateSet& templates);
// Checks one report, `names` those of its folder (namesOf).
CheckResult checkReport(const std::filesystem::path& file, const ui::viewer::TemplateSet& templates,
                        const std::vector<std::string>& names = {});

// Checks rows given as text, as one block of template `tpl`: a printed value
// is written in square brackets ("e1 = Ls/(Lf+Ls) = [0.528]"), a number
// outside them is a constant of the template's text.
CheckResult checkRows(const std::vector<std::string>& rows, const std::string& tpl = "test");

}  // namespace zuv::formulas
