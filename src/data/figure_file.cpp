#include "data/figure_file.h"

#include <stdexcept>

#include "data/number_text.h"
#include "platform/decimal_digits.h"
#include "platform/runtime_error.h"
#include "platform/vb_number.h"

namespace zuv::data {

int16_t ZuCoord(double v) { return zuv::CInt(v); }

namespace {
// A figure record composed in place: a letter and whole numbers, each after
// one blank. Figures hold a few hundred thousand records a run, so the
// numbers are written digit pair by digit pair into one buffer instead of joining
// temporary strings.
class Record {
  public:
    // Numbers alone, each after a blank.
    Record() = default;
    explicit Record(char kind) { buf_[n_++] = kind; }
    // A coordinate: the value as the figure's 16-bit integer.
    Record& operator<<(double v) { return put(ZuCoord(v)); }
    Record& put(int v) {
        // A blank and the longest int must fit; the records written here hold
        // at most 8 numbers, so this never stops a figure.
        if (n_ + 1 + kLongestInt > sizeof buf_) throw std::length_error("figure record too long");
        buf_[n_++] = ' ';
        if (v < 0) buf_[n_++] = '-';
        const unsigned magnitude = v < 0 ? 0u - static_cast<unsigned>(v) : static_cast<unsigned>(v);
        // Coordinates have at most five digits: counted without a loop.
        std::size_t digits =
            1 + (magnitude >= 10) + (magnitude >= 100) + (magnitude >= 1000) + (magnitude >= 10000);
        for (unsigned bound = 100000; digits < 10 && magnitude >= bound; bound *= 10) ++digits;
        n_ += digits;
        zuv::putWholeBackwards(buf_ + n_, magnitude);
        return *this;
    }
    // The record and `tail` as one line when the tail fits behind it (the
    // style and size texts do), else as the record and then the tail.
    void writeLineWith(zuv::TextFileWriter& out, std::string_view tail) {
        if (tail.size() <= sizeof buf_ - n_) {
            for (const char c : tail) buf_[n_++] = c;
            out.writeLine(text());
            return;
        }
        out.write(text());
        out.writeLine(tail);
    }
    std::string_view text() const { return {buf_, n_}; }

  private:
    static constexpr std::size_t kLongestInt = 11;  // "-2147483648"
    char buf_[96];  // at most 8 numbers of 7 characters and their blanks
    std::size_t n_ = 0;
};
}  // namespace

std::string ZuTextSize(double w, double h, int angle) {
    Record r;
    r << w << h;
    r.put(angle).put(3);
    return std::string(r.text());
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
    : name_(std::move(name)), out_(folder / name_, zuv::Durability::Replaceable) {
    out_.writeLine(title);
    out_.writeLine("46 " + std::to_string(n));
}

FigureFile::FigureFile(ReportFile& report, std::string_view marker, std::string_view tpl,
                       std::string name, std::string_view title, int n)
    : name_(std::move(name)), out_(report.folder() / name_, zuv::Durability::Replaceable) {
    Out_ZuSanshou(report, marker, tpl, name_);
    out_.writeLine(title);
    out_.writeLine("46 " + std::to_string(n));
}

void FigureFile::Write_ZuL(double x1, double y1, double x2, double y2, std::string_view styleText) {
    Record r('L');
    r << x1 << y1 << x2 << y2;
    r.writeLineWith(out_, styleText);
}

void FigureFile::Write_ZuQ(double x1, double y1, double x2, double y2) {
    Record r('Q');
    r << x1 << y1 << x2 << y2;
    r.put(0).put(1);
    out_.writeLine(r.text());
}

void FigureFile::Write_ZuY(double x1, double y1, double x2, double y2, double a, double b,
                           int kind) {
    Record r('Y');
    r << x1 << y1 << x2 << y2 << a << b;
    r.put(kind);
    out_.writeLine(r.text());
}

void FigureFile::Write_ZuK(double x, double y, std::string_view sizeText, std::string_view text) {
    Record r('K');
    r << x << y;
    r.writeLineWith(out_, sizeText);
    out_.writeLine(text);
}

void FigureFile::line(std::string_view text) { out_.writeLine(text); }

void FigureFile::Write_ZuClose() { out_.close(); }

}  // namespace zuv::data
