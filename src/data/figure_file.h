// Figure files (.pzk): the drawing commands of one report figure, read by
// the report viewer. Line 1 is the title, line 2 "46 " and the figure's size
// number, then commands: L (line), Q (rectangle), Y (arrow) and K (text,
// followed by a line with the text). Coordinates are figure units, origin top
// left, y downward, written as 16-bit integers: a coordinate computed in
// double is rounded to the nearest integer with halves to even (2.5 -> 2,
// 3.5 -> 4); one outside -32768..32767 is the overflow error.
//
// A figure is written while its report stays open: the writer first puts the
// reference line into the report (Out_ZuSanshou), then writes its own file.
// FigureFile is RAII: the file appears (temp + rename) only when close()
// succeeds; a writer left by an exception leaves no figure file, and an
// older figure of the same name is replaced only by a complete one.
//
// A FigureFile collects its commands in a compact form (CompactText), laid
// out when the file is written. What a command cannot take is refused by the
// command itself: a coordinate out of range, a text code page 932 cannot
// encode.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "data/compact_text.h"
#include "data/report_file.h"

namespace zuv::data {

// Style-and-pen texts of L lines.
inline constexpr std::string_view kZuStyleSolid = " 0 1";  // the drawing proper
inline constexpr std::string_view kZuStyleAux2 = " 2 1";   // auxiliary line
inline constexpr std::string_view kZuStyleAux3 = " 3 1";   // wall centre lines (caisson plan)

// Fixed size-and-angle texts of K commands.
inline constexpr std::string_view kZuText50 = "  50   50  0 3";
inline constexpr std::string_view kZuText50V = "  50   50  90 3";
inline constexpr std::string_view kZuText95 = "   95   95 0 3";

// " " & w & " " & h & " 0 3" (angle 0) or " 90 3" (angle 90); w and h are
// rounded to 16-bit integers like coordinates.
std::string ZuTextSize(double w, double h, int angle);
// The summary-plan form: "  " & w & "  " & h & " " & angle & " 3", each in
// the general number format (a whole number prints without decimals).
std::string ZuTextSizePlan(double w, double h, double angle);

// A coordinate as the writers store it: round half to even into 16 bits
// (RuntimeError Overflow outside -32768..32767).
int16_t ZuCoord(double v);

// A point already in figure coordinates (rounded to 16 bits): a plan turns
// its points in whole numbers and writes them as they stand.
struct ZuPoint {
    int16_t x = 0, y = 0;
};

// Puts the figure's reference line into the open report:
// template empty: "$0" + 19 blanks + name (the name in column 22);
// otherwise the block of the template with the figure, marker "$0" a further
// block and "$1" a page-opening one (ReportFile::block, pageBlock); any other
// marker is the InvalidArgument error.
void Out_ZuSanshou(ReportFile& report, std::string_view marker, std::string_view tpl,
                   std::string_view name);

// Running figure numbers (ZuNo, ZuNoTeibanAll): the current value is the
// number of the figure being written; the counter is then increased by 1.
// Past 32767 is the overflow error.
void Increment_ZuNo(int16_t& counter);

class FigureFile {
  public:
    // Write_ZuHead: opens `folder`/`name` and writes line 1 (`title`) and
    // line 2 ("46 " & n).
    FigureFile(const std::filesystem::path& folder, std::string name, std::string_view title,
               int n);
    // Out_ZuSanshou and Write_ZuHead in one: puts the reference line
    // (marker, template, name) into `report`, then opens the figure in the
    // report's folder.
    FigureFile(ReportFile& report, std::string_view marker, std::string_view tpl, std::string name,
               std::string_view title, int n);
    FigureFile(const FigureFile&) = delete;
    FigureFile& operator=(const FigureFile&) = delete;

    // Write_ZuL: "L x1 y1 x2 y2" + style text (kZuStyleSolid, ...).
    void Write_ZuL(double x1, double y1, double x2, double y2,
                   std::string_view styleText = kZuStyleSolid);
    // Write_ZuQ: "Q x1 y1 x2 y2 0 1".
    void Write_ZuQ(double x1, double y1, double x2, double y2);
    // Write_ZuY: "Y x1 y1 x2 y2 a b kind" (kind 1 load arrow, 2 dimension).
    void Write_ZuY(double x1, double y1, double x2, double y2, double a, double b, int kind);
    // Write_ZuK: "K x y" + size text, then the text on its own line.
    void Write_ZuK(double x, double y, std::string_view sizeText, std::string_view text);
    // The same three for points already in figure coordinates: the same
    // lines as the forms above give for these coordinates as numbers.
    void Write_ZuL(ZuPoint a, ZuPoint b, std::string_view styleText = kZuStyleSolid) {
        text_.record('L', {a.x, a.y, b.x, b.y}, styleText);
    }
    void Write_ZuY(ZuPoint a, ZuPoint b, int16_t headA, int16_t headB, int kind) {
        text_.record('Y', {a.x, a.y, b.x, b.y, headA, headB, kind});
    }
    void Write_ZuK(ZuPoint p, std::string_view sizeText, std::string_view text) {
        text_.record('K', {p.x, p.y}, sizeText);
        text_.line(text);
    }
    // Any line as it stands (for forms the helpers above do not cover).
    void line(std::string_view text);

    // Write_ZuClose: writes the file (temp + rename); RuntimeError(FileError)
    // when it cannot. Without close() nothing is written.
    void Write_ZuClose();
    bool isOpen() const { return text_.isOpen(); }
    // How much of the figure is collected, and dropping what came after
    // such a mark: a part drawn, found in the way of another and drawn
    // again elsewhere leaves only its last drawing.
    std::size_t mark() const { return text_.mark(); }
    void rollBack(std::size_t mark) { text_.rollBack(mark); }
    const std::string& name() const { return name_; }
    const std::filesystem::path& path() const { return text_.path(); }

  private:
    std::string name_;
    CompactText text_;
};

}  // namespace zuv::data
