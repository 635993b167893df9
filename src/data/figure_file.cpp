#include "data/figure_file.h"

#include <stdexcept>

#include "data/compact_text.h"
#include "data/number_text.h"
#include "platform/runtime_error.h"
#include "platform/vb_number.h"

namespace zuv::data {

int16_t ZuCoord(double v) { return zuv::CInt(v); }

std::string ZuTextSize(double w, double h, int angle) {
    char text[4 * 12];
    char* p = putRecordNumber(text, ZuCoord(w));
    p = putRecordNumber(p, ZuCoord(h));
    p = putRecordNumber(p, angle);
    p = putRecordNumber(p, 3);
    return std::string(text, p);
}

std::string ZuTextSizePlan(double w, double h, double angle) {
    std::string s;
    s.reserve(32);
    s += "  ";
    zuv::appendGeneralNumber(s, w);
    s += "  ";
    zuv::appendGeneralNumber(s, h);
    s += ' ';
    zuv::appendGeneralNumber(s, angle);
    s += " 3";
    return s;
}

void Out_ZuSanshou(ReportFile& report, std::string_view marker, std::string_view tpl,
                   std::string_view name) {
    if (tpl.empty()) {
        report.line("$0" + std::string(19, ' ') + std::string(name));
        return;
    }
    if (marker == "$1")
        report.pageBlock(tpl, name);
    else if (marker == "$0")
        report.block(tpl, name);
    else
        throw RuntimeError(ErrorKind::InvalidArgument,
                           "図の参照行: 区分 " + std::string(marker) + " はありません（$0、$1）");
}

void Increment_ZuNo(int16_t& counter) {
    counter = zuv::checkedInt16(static_cast<long long>(counter) + 1);
}

FigureFile::FigureFile(const std::filesystem::path& folder, std::string name,
                       std::string_view title, int n)
    : name_(std::move(name)), text_(folder / name_) {
    text_.line(title);
    text_.line("46 " + std::to_string(n));
}

FigureFile::FigureFile(ReportFile& report, std::string_view marker, std::string_view tpl,
                       std::string name, std::string_view title, int n)
    : name_(std::move(name)), text_(report.folder() / name_) {
    Out_ZuSanshou(report, marker, tpl, name_);
    text_.line(title);
    text_.line("46 " + std::to_string(n));
}

void FigureFile::Write_ZuL(double x1, double y1, double x2, double y2, std::string_view styleText) {
    text_.record('L', {ZuCoord(x1), ZuCoord(y1), ZuCoord(x2), ZuCoord(y2)}, styleText);
}

void FigureFile::Write_ZuQ(double x1, double y1, double x2, double y2) {
    text_.record('Q', {ZuCoord(x1), ZuCoord(y1), ZuCoord(x2), ZuCoord(y2), 0, 1});
}

void FigureFile::Write_ZuY(double x1, double y1, double x2, double y2, double a, double b,
                           int kind) {
    text_.record(
        'Y', {ZuCoord(x1), ZuCoord(y1), ZuCoord(x2), ZuCoord(y2), ZuCoord(a), ZuCoord(b), kind});
}

void FigureFile::Write_ZuK(double x, double y, std::string_view sizeText, std::string_view text) {
    text_.record('K', {ZuCoord(x), ZuCoord(y)}, sizeText);
    text_.line(text);
}

void FigureFile::line(std::string_view text) { text_.line(text); }

void FigureFile::Write_ZuClose() { text_.close(); }

}  // namespace zuv::data
