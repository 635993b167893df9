#include "data/report_file.h"

#include <charconv>
#include <cmath>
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

// The text of a number field kept for later (ReportFile::field): the code
// (a) with d digits at least, the value right-aligned in b columns with c
// decimals. Only a finite value is kept, which FormatKeta always writes.
namespace {
void makeNumberField(std::string& out, const zuv::LaterLine& line) {
    appendFieldCode(out, line.a, line.d);
    appendFormatKeta(out, line.b, line.c, line.value);
}

// The number of a field code of 1 to 9 digits ("03" is 3, with 2 digits);
// -1 for any other code.
int codeNumber(std::string_view code) {
    if (code.empty() || code.size() > 9) return -1;
    int n = 0;
    for (char ch : code) {
        if (ch < '0' || ch > '9') return -1;
        n = n * 10 + (ch - '0');
    }
    return n;
}
}  // namespace

void ReportFile::field(int number, int width, int decimals, double value) {
    if (std::isfinite(value)) {
        out_.writeLater(zuv::LaterLine{0, &makeNumberField, value, number, width, decimals, 2});
        return;
    }
    // Not a number to write: the formatter stops the report here, as it would
    // have for the report's last field.
    startField(number, 2);
    appendFormatKeta(line_, width, decimals, value);
    out_.writeLine(line_);
}

void ReportFile::field(std::string_view code, int width, int decimals, double value) {
    // A code of digits is the code of its number with as many digits ("000"
    // is 0 with three); only such a code and a finite value are kept.
    const int number = codeNumber(code);
    if (number >= 0 && std::isfinite(value)) {
        out_.writeLater(zuv::LaterLine{0, &makeNumberField, value, number, width, decimals,
                                       static_cast<int>(code.size())});
        return;
    }
    startField(code);
    appendFormatKeta(line_, width, decimals, value);
    out_.writeLine(line_);
}

void appendFieldCode(std::string& out, std::string_view code) {
    out += code;
    if (code.size() < 4) out.append(4 - code.size(), ' ');
}

void appendFieldCode(std::string& out, int number, int digits) {
    if (digits == 2 && number >= 0 && number < 100) {  // most fields
        const char code[4] = {static_cast<char>('0' + number / 10),
                              static_cast<char>('0' + number % 10), ' ', ' '};
        out.append(code, 4);
        return;
    }
    char code[16];
    appendFieldCode(out, zeroPadded(number, digits, code));
}

void ReportFile::startField(std::string_view code) {
    line_.clear();  // keeps its room
    appendFieldCode(line_, code);
}

void ReportFile::startField(int number, int digits) {
    line_.clear();
    appendFieldCode(line_, number, digits);
}

void ReportFile::field3(int number, std::string_view value) {
    startField(number, 3);
    line_ += value;
    out_.writeLine(line_);
}

void ReportFile::close() { out_.close(); }

}  // namespace zuv::data
