#include "data/figure_file.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "data/number_text.h"
#include "platform/cp932.h"
#include "platform/decimal_digits.h"
#include "platform/file_ops.h"
#include "platform/runtime_error.h"
#include "platform/vb_number.h"
#include "platform/write_behind.h"

namespace zuv::data {

int16_t ZuCoord(double v) { return zuv::CInt(v); }

namespace {

// " " and v as printf's "%d" writes it, put at `p`; returns the end.
char* putNumber(char* p, int v) {
    *p++ = ' ';
    if (v < 0) *p++ = '-';
    const unsigned magnitude = v < 0 ? 0u - static_cast<unsigned>(v) : static_cast<unsigned>(v);
    // Coordinates have at most five digits: counted without a loop.
    std::size_t digits =
        1 + (magnitude >= 10) + (magnitude >= 100) + (magnitude >= 1000) + (magnitude >= 10000);
    for (unsigned bound = 100000; digits < 10 && magnitude >= bound; bound *= 10) ++digits;
    p += digits;
    zuv::putWholeBackwards(p, magnitude);
    return p;
}

// The compact form of a figure, one entry per line of its text:
//   'R', the command letter, n (one byte) and n numbers (int32 each), then
//        the entry of a text ('T') that ends the line: the line is the
//        letter, the numbers each after a blank, and that text;
//   'T', the length (uint32) and the bytes of a text in code page 932: the
//        line is the text.
// Each line of the text ends with CR LF.
constexpr char kRecordEntry = 'R';
constexpr char kTextEntry = 'T';
constexpr std::size_t kMostNumbers = 8;  // of a command line
constexpr std::size_t kRoomStep = 4096;  // the compact form grows by at least this

template <class T>
char* putBytes(char* p, T v) {
    std::memcpy(p, &v, sizeof v);
    return p + sizeof v;
}

template <class T>
T takeBytes(std::string_view s, std::size_t& at) {
    T v;
    std::memcpy(&v, s.data() + at, sizeof v);
    at += sizeof v;
    return v;
}

// The text of the compact form `commands` into `text`.
void layOut(std::string_view commands, std::string& text) {
    text.clear();
    text.reserve(commands.size() + commands.size() / 2);
    std::size_t at = 0;
    while (at < commands.size()) {
        if (commands[at++] == kRecordEntry) {
            char line[2 + kMostNumbers * 12];
            char* p = line;
            *p++ = commands[at++];
            const auto n = static_cast<unsigned char>(commands[at++]);
            for (unsigned i = 0; i < n; ++i)
                p = putNumber(p, takeBytes<std::int32_t>(commands, at));
            text.append(line, static_cast<std::size_t>(p - line));
            ++at;  // the text entry that ends the line
        }
        const auto length = takeBytes<std::uint32_t>(commands, at);
        text.append(commands.data() + at, length);
        text += "\r\n";
        at += length;
    }
}

// Writes the figure of the compact form `commands` into `file`: on the
// thread that writes behind the work, or on the figure's own.
void writeFigure(const std::filesystem::path& file, const std::string& commands) {
    // Each thread keeps the text it lays out figures in.
    thread_local std::string text;
    layOut(commands, text);
    zuv::saveAtomically(file, std::string_view(text), zuv::Durability::Replaceable);
}

[[noreturn, gnu::noinline, gnu::cold]] void throwClosed(const std::filesystem::path& path) {
    throw zuv::RuntimeError(zuv::ErrorKind::FileError,
                            "ファイルは閉じられています: " + path.string());
}

}  // namespace

std::string ZuTextSize(double w, double h, int angle) {
    char text[4 * 12];
    char* p = putNumber(text, ZuCoord(w));
    p = putNumber(p, ZuCoord(h));
    p = putNumber(p, angle);
    p = putNumber(p, 3);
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
    : name_(std::move(name)), path_(folder / name_), commands_(zuv::WriteBehind::takeSpare()) {
    line(title);
    line("46 " + std::to_string(n));
}

FigureFile::FigureFile(ReportFile& report, std::string_view marker, std::string_view tpl,
                       std::string name, std::string_view title, int n)
    : name_(std::move(name)),
      path_(report.folder() / name_),
      commands_(zuv::WriteBehind::takeSpare()) {
    Out_ZuSanshou(report, marker, tpl, name_);
    line(title);
    line("46 " + std::to_string(n));
}

void FigureFile::grow(std::size_t n) {
    commands_.resize(std::max(used_ + n + kRoomStep, commands_.size() + commands_.size() / 2));
}

void FigureFile::putText(std::string_view utf8) {
    // Plain ASCII, what most texts of a figure are, as it stands.
    std::string_view bytes = utf8;
    thread_local std::string converted;
    if (!zuv::cp932_detail::isAscii(utf8)) {
        converted.clear();
        zuv::appendCp932(converted, utf8, path_.native());
        bytes = converted;
    }
    char* p = room(1 + sizeof(std::uint32_t) + bytes.size());
    *p++ = kTextEntry;
    p = putBytes(p, static_cast<std::uint32_t>(bytes.size()));
    if (!bytes.empty()) std::memcpy(p, bytes.data(), bytes.size());
}

void FigureFile::record(char kind, std::initializer_list<int> numbers, std::string_view tail) {
    if (!open_) throwClosed(path_);
    if (numbers.size() > kMostNumbers) throw std::length_error("figure record too long");
    const std::size_t size = 3 + sizeof(std::int32_t) * numbers.size();
    char* p = room(size);
    *p++ = kRecordEntry;
    *p++ = kind;
    *p++ = static_cast<char>(numbers.size());
    for (const int v : numbers) p = putBytes(p, static_cast<std::int32_t>(v));
    try {
        putText(tail);
    } catch (...) {
        used_ -= size;  // nothing of the line is kept
        throw;
    }
}

void FigureFile::Write_ZuL(double x1, double y1, double x2, double y2, std::string_view styleText) {
    record('L', {ZuCoord(x1), ZuCoord(y1), ZuCoord(x2), ZuCoord(y2)}, styleText);
}

void FigureFile::Write_ZuQ(double x1, double y1, double x2, double y2) {
    record('Q', {ZuCoord(x1), ZuCoord(y1), ZuCoord(x2), ZuCoord(y2), 0, 1});
}

void FigureFile::Write_ZuY(double x1, double y1, double x2, double y2, double a, double b,
                           int kind) {
    record('Y', {ZuCoord(x1), ZuCoord(y1), ZuCoord(x2), ZuCoord(y2), ZuCoord(a), ZuCoord(b), kind});
}

void FigureFile::Write_ZuK(double x, double y, std::string_view sizeText, std::string_view text) {
    record('K', {ZuCoord(x), ZuCoord(y)}, sizeText);
    line(text);
}

void FigureFile::line(std::string_view text) {
    if (!open_) throwClosed(path_);
    putText(text);
}

void FigureFile::Write_ZuClose() {
    if (!open_) return;
    open_ = false;
    commands_.resize(used_);
    // Written behind the work, the commands go with the write.
    if (!zuv::WriteBehind::hand(path_, commands_, writeFigure)) writeFigure(path_, commands_);
    commands_ = std::string();
}

}  // namespace zuv::data
