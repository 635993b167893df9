#include "data/report_file.h"

#include <charconv>
#include <cstdio>

#include "data/number_text.h"

namespace zuv::data {

namespace {
std::string rightAligned4(int v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%4d", v);
    return buf;
}

// The field code of a number as printf "%0*d" writes it: at least `width`
// characters, zeros between the sign and the digits.
[[gnu::noinline]] std::string_view zeroPadded(int v, int width, char (&buf)[16]) {
    char digits[12];
    const unsigned magnitude = v < 0 ? 0u - static_cast<unsigned>(v) : static_cast<unsigned>(v);
    const auto end = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
    const int n = static_cast<int>(end - digits);
    int at = 0;
    if (v < 0) buf[at++] = '-';
    for (int i = at + n; i < width; ++i) buf[at++] = '0';
    for (const char* p = digits; p != end; ++p) buf[at++] = *p;
    return std::string_view(buf, static_cast<std::size_t>(at));
}
}  // namespace

std::string Make_DateLine(std::string_view fileName, const zuv::Clock& clock) {
    zuv::DateTime t = clock.now();
    std::string s;
    s += rightAligned4(t.year % 100);
    s += rightAligned4(t.month);
    s += rightAligned4(t.day);
    s += rightAligned4(t.hour);
    s += rightAligned4(t.minute);
    s += rightAligned4(t.second);
    s += std::string(10, ' ');
    s += fileName;
    return s;
}

ReportFile::ReportFile(const std::filesystem::path& folder, std::string fileName,
                       std::string_view title, const zuv::Clock& clock)
    : folder_(folder),
      fileName_(std::move(fileName)),
      out_(folder / fileName_, zuv::Durability::Replaceable) {
    out_.writeLine(title);
    out_.writeLine(Make_DateLine(fileName_, clock));
}

void ReportFile::line(std::string_view text) { out_.writeLine(text); }

void ReportFile::indexEntry(int level, std::string_view text) {
    out_.writeLine("$N" + std::to_string(level) + " " + std::string(text));
}

void ReportFile::heading(int level, std::string_view text) {
    out_.writeLine("$M" + std::to_string(level) + " " + std::string(text));
}

void ReportFile::pageBlock(std::string_view tpl) { out_.writeLine("$1  " + std::string(tpl)); }

void ReportFile::block(std::string_view tpl) { out_.writeLine("$0  " + std::string(tpl)); }

namespace {
// The template padded to 16 characters (not bytes): "4行.pfm" takes ten
// blanks, so the figure name starts in character column 21.
std::string withFigure(std::string_view marker, std::string_view tpl, std::string_view figure) {
    std::string line(marker);
    line += "  ";
    line += tpl;
    const int len = Len(std::string(tpl));
    if (len < 16) line.append(static_cast<std::size_t>(16 - len), ' ');
    line += figure;
    return line;
}
}  // namespace

void ReportFile::block(std::string_view tpl, std::string_view figure) {
    out_.writeLine(withFigure("$0", tpl, figure));
}

void ReportFile::pageBlock(std::string_view tpl, std::string_view figure) {
    out_.writeLine(withFigure("$1", tpl, figure));
}

void ReportFile::closingBlock(std::string_view tpl) {
    out_.writeLine("$0  " + std::string(tpl) + " /F");
}

void ReportFile::tableHeader(std::string_view tpl) { out_.writeLine("$H  " + std::string(tpl)); }

void ReportFile::endTableHeader() { out_.writeLine("$H"); }

void ReportFile::rLine(int number) { out_.writeLine("$R  " + std::to_string(number)); }

void ReportFile::comment(std::string_view text) { out_.writeLine("#" + std::string(text)); }

void ReportFile::field(int number, std::string_view value) {
    startField(number, 2);
    line_ += value;
    out_.writeLine(line_);
}

void ReportFile::field(std::string_view code, std::string_view value) {
    startField(code);
    line_ += value;
    out_.writeLine(line_);
}

void ReportFile::field(int number, int width, int decimals, double value) {
    startField(number, 2);
    appendFormatKeta(line_, width, decimals, value);
    out_.writeLine(line_);
}

void ReportFile::startField(std::string_view code) {
    // Shrinking the line keeps its room; it grows only for a longer code.
    const std::size_t head = code.size() < 4 ? 4 : code.size();
    line_.resize(head);
    char* p = line_.data();
    for (std::size_t i = 0; i < head; ++i) p[i] = i < code.size() ? code[i] : ' ';
}

void ReportFile::startField(int number, int digits) {
    if (digits == 2 && number >= 0 && number < 100) {  // most fields
        line_.resize(4);
        char* p = line_.data();
        p[0] = static_cast<char>('0' + number / 10);
        p[1] = static_cast<char>('0' + number % 10);
        p[2] = ' ';
        p[3] = ' ';
        return;
    }
    char code[16];
    startField(zeroPadded(number, digits, code));
}

void ReportFile::field3(int number, std::string_view value) {
    startField(number, 3);
    line_ += value;
    out_.writeLine(line_);
}

void ReportFile::close() { out_.close(); }

}  // namespace zuv::data
