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

// The marker lines are composed in line_ too: a report writes tens of
// thousands of them (a block and a comment for every row of a table).
void ReportFile::markerLine(std::string_view marker, std::string_view text, std::string_view tail) {
    line_.assign(marker);
    line_ += text;
    line_ += tail;
    out_.writeLine(line_);
}

void ReportFile::numberedLine(std::string_view marker, int number, std::string_view gap,
                              std::string_view text) {
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    line_.assign(marker);
    line_.append(digits, static_cast<std::size_t>(end - digits));
    line_ += gap;
    line_ += text;
    out_.writeLine(line_);
}

void ReportFile::indexEntry(int level, std::string_view text) {
    numberedLine("$N", level, " ", text);
}

void ReportFile::heading(int level, std::string_view text) { numberedLine("$M", level, " ", text); }

void ReportFile::pageBlock(std::string_view tpl) { markerLine("$1  ", tpl); }

void ReportFile::block(std::string_view tpl) { markerLine("$0  ", tpl); }

// The template padded to 16 characters (not bytes): "4行.pfm" takes ten
// blanks, so the figure name starts in character column 21.
void ReportFile::figureLine(std::string_view marker, std::string_view tpl,
                            std::string_view figure) {
    line_.assign(marker);
    line_ += "  ";
    line_ += tpl;
    const int len = Len(tpl);
    if (len < 16) line_.append(static_cast<std::size_t>(16 - len), ' ');
    line_ += figure;
    out_.writeLine(line_);
}

void ReportFile::block(std::string_view tpl, std::string_view figure) {
    figureLine("$0", tpl, figure);
}

void ReportFile::pageBlock(std::string_view tpl, std::string_view figure) {
    figureLine("$1", tpl, figure);
}

void ReportFile::closingBlock(std::string_view tpl) { markerLine("$0  ", tpl, " /F"); }

void ReportFile::tableHeader(std::string_view tpl) { markerLine("$H  ", tpl); }

void ReportFile::endTableHeader() { out_.writeLine("$H"); }

void ReportFile::rLine(int number) { numberedLine("$R  ", number, "", ""); }

void ReportFile::comment(std::string_view text) { markerLine("#", text); }

void ReportFile::keepWithNext() { comment(kKeepWithNextMark); }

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

void ReportFile::field(std::string_view code, int width, int decimals, double value) {
    startField(code);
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
