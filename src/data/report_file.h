// Report files (.PDT): plain lines of markup read by the report viewer. Line
// 1 is the title, line 2 the date line, then lines that open index entries,
// headings, template blocks and tables, fill numbered fields of the block
// just opened and reference figure files.
//
// One report is open at a time; its writer object takes the place of the
// shared file number of the original and is handed to every section routine
// and figure writer that puts lines into it. The file is written (code page
// 932, CR LF) only by close(), through a temporary file renamed into place;
// a report whose writer is left by an exception is not written at all, so a
// partial report never looks complete.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "platform/text_file.h"

namespace zuv::data {

// The second line of every report: year (two digits), month, day, hour,
// minute and second from `clock`, each without leading zeros right-aligned
// in 4 columns, then 10 blanks and `fileName`:
// "  26  12  10  21  48  15          K2.pdt".
std::string Make_DateLine(std::string_view fileName, const zuv::Clock& clock);

// The comment a writer puts right before a block that is to be printed on
// the page of the block after it: the report viewer keeps the two together
// (the sum of a table with the line worked out from it, the title lines of a
// derivation with its first line of numbers). A comment, it adds nothing to
// what the report shows.
inline constexpr std::string_view kKeepWithNextMark = "↓次のブロックと同じページ";

class ReportFile {
  public:
    // Opens `folder`/`fileName` for output and writes the title line and the
    // date line. The title is e.g. "設計荷重".
    ReportFile(const std::filesystem::path& folder, std::string fileName, std::string_view title,
               const zuv::Clock& clock);
    ReportFile(const ReportFile&) = delete;
    ReportFile& operator=(const ReportFile&) = delete;

    // Any line as it stands (Print #FileNo, text).
    void line(std::string_view text);
    // "$N" + level + " " + text: index entry of level 0 to 4.
    void indexEntry(int level, std::string_view text);
    // "$M" + level + " " + text: heading of level 0 to 3.
    void heading(int level, std::string_view text);
    // "$1  " + tpl: the page-opening block.
    void pageBlock(std::string_view tpl);
    // "$0  " + tpl: a further block.
    void block(std::string_view tpl);
    // A block whose template shows a figure (one the system wrote, or a fixed
    // one of the viewer): "$0  " + tpl left-aligned in 16 columns (counted as
    // `Len` counts) + figure, so the figure's name starts in column 21:
    // block("LG_230A.PFM", "LG_230A.PZK") -> "$0  LG_230A.PFM     LG_230A.PZK".
    void block(std::string_view tpl, std::string_view figure);
    // The same as the page-opening block: "$1  " + ...
    void pageBlock(std::string_view tpl, std::string_view figure);
    // "$0  " + tpl + " /F": the closing row block of a table.
    void closingBlock(std::string_view tpl);
    // "$H  " + tpl: starts a table whose header block is tpl.
    void tableHeader(std::string_view tpl);
    // "$H": ends the table header started last.
    void endTableHeader();
    // "$R  " + number.
    void rLine(int number);
    // "#" + text.
    void comment(std::string_view text);
    // "#" + kKeepWithNextMark: the block written next is printed on the
    // page of the block written after it.
    void keepWithNext();
    // A field line: the field number left-aligned in 4 columns, then the
    // value: field(1, "abc") -> "01  abc", field(182, "x") -> "182 x".
    // Numbers below 100 are written with two digits.
    void field(int number, std::string_view value);
    // The same with the field code given as text ("00", "000", "182").
    void field(std::string_view code, std::string_view value);
    // A number field: the value with `decimals` decimals right-aligned in
    // `width` columns, never cut (FormatKeta): field(3, 8, 2, 1.5) ->
    // "03      1.50".
    void field(int number, int width, int decimals, double value);
    // The same with the field code given as text: field("03", 8, 2, 1.5) ->
    // "03      1.50".
    void field(std::string_view code, int width, int decimals, double value);
    // A field whose number is always written with three digits:
    // field3(7, "x") -> "007 x" (the point tables of the input list).
    void field3(int number, std::string_view value);

    // The underlying writer for Print #-style output (print zones, numbers).
    zuv::TextFileWriter& out() { return out_; }
    const std::string& fileName() const { return fileName_; }
    const std::filesystem::path& path() const { return out_.path(); }
    const std::filesystem::path& folder() const { return folder_; }

    // Writes the report to disk (temp file + rename). Throws
    // RuntimeError(FileError) when it cannot. Without close() nothing is
    // written.
    void close();
    bool isOpen() const { return out_.isOpen(); }

  private:
    // Writes marker, text and tail as one line.
    void markerLine(std::string_view marker, std::string_view text, std::string_view tail = {});
    // Writes marker, the number, gap and text as one line.
    void numberedLine(std::string_view marker, int number, std::string_view gap,
                      std::string_view text);
    // Writes a block line naming its figure (marker "$0" or "$1").
    void figureLine(std::string_view marker, std::string_view tpl, std::string_view figure);
    // Starts line_ with a field code padded to 4 columns.
    void startField(std::string_view code);
    // The same with the code of `number` written with at least `digits`
    // digits (printf "%0*d"). Written by hand for the two-digit codes of
    // most fields: a report writes a hundred thousand of them.
    void startField(int number, int digits);

    std::filesystem::path folder_;
    std::string fileName_;
    zuv::TextFileWriter out_;
    std::string line_;  // a line being composed, its room kept from line to line
};

}  // namespace zuv::data
