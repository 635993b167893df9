#include "platform/record_file.h"

#include <charconv>
#include <cstdint>

#include "platform/runtime_error.h"
#include "platform/vb_number.h"

namespace zuv {

// ---- writer ---------------------------------------------------------------

RecordWriter::RecordWriter(std::filesystem::path path, Durability durability)
    : out_(std::move(path), durability) {}

void RecordWriter::separator() {
    if (itemsOnLine_) out_.write(",");
    itemsOnLine_ = true;
}

RecordWriter& RecordWriter::writeString(std::string_view utf8) {
    if (utf8.find('"') != std::string_view::npos)
        throw RuntimeError(ErrorKind::BadData, "文字列 \"" + std::string(utf8) +
                                                   "\" は二重引用符を含むため、ファイル " +
                                                   out_.path().string() + " に書き込めません");
    separator();
    std::string s;
    s.reserve(utf8.size() + 2);
    s += '"';
    s += utf8;
    s += '"';
    out_.write(s);
    return *this;
}

RecordWriter& RecordWriter::writeDouble(double v) {
    separator();
    out_.write(generalNumber(v));
    return *this;
}

RecordWriter& RecordWriter::writeInt(long long v) {
    separator();
    out_.write(std::to_string(v));
    return *this;
}

RecordWriter& RecordWriter::writeEmpty() {
    separator();
    return *this;
}

void RecordWriter::endRecord() {
    out_.newLine();
    itemsOnLine_ = false;
}

void RecordWriter::writeRawLine(std::string_view utf8) {
    if (itemsOnLine_) endRecord();
    out_.writeLine(utf8);
}

void RecordWriter::close() {
    if (itemsOnLine_) endRecord();
    out_.close();
}

void RecordWriter::closeAppending() {
    if (itemsOnLine_) endRecord();
    out_.closeAppending();
}

// ---- reader ---------------------------------------------------------------

RecordReader::RecordReader(const std::filesystem::path& path, std::uintmax_t maxBytes)
    : text_(readTextFile(path, maxBytes)), name_(path.string()) {}

RecordReader::RecordReader(std::string text, std::string name)
    : text_(std::move(text)), name_(std::move(name)) {}

bool RecordReader::eof() const { return pos_ >= text_.size(); }

std::string RecordReader::where(int line) const {
    return "（ファイル " + name_ + "、" + std::to_string(line) + " 行目）";
}

void RecordReader::fail(const std::string& what) const {
    throw RuntimeError(ErrorKind::BadData, what + where(line_));
}

namespace {
// What reading beyond the last item says, as the runtime error of the
// original reader.
constexpr const char* kPastEnd = "ファイルの終わりを越えて読み込もうとしました";
bool isLineEnd(char c) { return c == '\r' || c == '\n'; }
bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

// One item as text, its separator consumed.
std::string RecordReader::rawItem(bool& quoted) {
    if (eof())
        throw RuntimeError(ErrorKind::FileError,
                           std::string(kPastEnd) + "（ファイル " + name_ + "）");
    while (pos_ < text_.size() && isBlank(text_[pos_])) ++pos_;
    std::string item;
    quoted = pos_ < text_.size() && text_[pos_] == '"';
    if (quoted) {
        std::size_t close = text_.find('"', pos_ + 1);
        if (close == std::string::npos) fail("引用符で始まる文字列に閉じる引用符がありません");
        item.assign(text_, pos_ + 1, close - pos_ - 1);
        for (char c : item)
            if (c == '\n') ++line_;
        pos_ = close + 1;
        // Anything between the closing quote and the separator is dropped.
        while (pos_ < text_.size() && text_[pos_] != ',' && !isLineEnd(text_[pos_])) ++pos_;
    } else {
        std::size_t start = pos_;
        while (pos_ < text_.size() && text_[pos_] != ',' && !isLineEnd(text_[pos_])) ++pos_;
        item.assign(text_, start, pos_ - start);
        while (!item.empty() && isBlank(item.back())) item.pop_back();
    }
    endItem();
    return item;
}

void RecordReader::endItem() {
    // The separator: a comma, or the line end.
    endedLine_ = pos_ < text_.size() && isLineEnd(text_[pos_]);
    if (pos_ < text_.size()) {
        if (text_[pos_] == ',') {
            ++pos_;
        } else if (text_[pos_] == '\r') {
            ++pos_;
            if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
            ++line_;
        } else if (text_[pos_] == '\n') {
            ++pos_;
            ++line_;
        }
    }
}

bool RecordReader::readPlainNumber(double& v) {
    const char* const begin = text_.data() + pos_;
    const char* const end = text_.data() + text_.size();
    // The digits of the number as one whole number `whole` (while it has at
    // most 19 of them) times ten to the power `scale`.
    std::uint64_t whole = 0;
    int count = 0;
    const auto digits = [&](const char* p) {
        for (; p < end && isDigit(*p); ++p, ++count)
            if (count < 19) whole = whole * 10 + static_cast<std::uint64_t>(*p - '0');
        return p;
    };
    const char* p = begin;
    const bool negative = p < end && *p == '-';
    if (negative) ++p;
    const char* q = digits(p);
    if (q == p) return false;
    int scale = 0;
    if (q < end && *q == '.') {
        p = q + 1;
        q = digits(p);
        if (q == p) return false;
        scale = -static_cast<int>(q - p);
    }
    if (q < end && (*q == 'E' || *q == 'e')) {
        p = q + 1;
        const bool down = p < end && *p == '-';
        if (p < end && (*p == '+' || *p == '-')) ++p;
        int power = 0;
        const char* first = p;
        for (; p < end && isDigit(*p); ++p)
            if (power < 10000) power = power * 10 + (*p - '0');
        if (p == first) return false;
        scale += down ? -power : power;
        q = p;
    }
    if (q < end && *q != ',' && !isLineEnd(*q)) return false;
    // A whole number below 2^53 and a power of ten up to 10^22 are both exact
    // doubles, so their product or quotient is the correctly rounded value of
    // the text: what from_chars gives. Any other number goes through
    // from_chars itself; out of range (an overflow, or an underflow Val reads
    // as 0) is the general path's to tell.
    constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                       1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (count <= 19 && whole <= (std::uint64_t{1} << 53) && scale >= -22 && scale <= 22) {
        const double m = static_cast<double>(whole);
        v = scale < 0 ? m / kPowersOfTen[-scale] : m * kPowersOfTen[scale];
        if (negative) v = -v;
    } else {
        const auto [ptr, ec] = std::from_chars(begin, q, v);
        if (ec != std::errc() || ptr != q) return false;
    }
    pos_ = static_cast<std::size_t>(q - text_.data());
    endItem();
    return true;
}

std::string RecordReader::readString() {
    bool quoted = false;
    return rawItem(quoted);
}

double RecordReader::readDouble() {
    if (double v = 0.0; readPlainNumber(v)) return v;
    bool quoted = false;
    int line = line_;
    std::string item = rawItem(quoted);
    if (item.empty()) return 0.0;
    if (!IsNumeric(item)) {
        line_ = line;
        fail("\"" + item + "\" は数値ではありません");
    }
    try {
        return Val(item);
    } catch (const RuntimeError& e) {
        // A magnitude beyond a Double ("1e400"): the overflow, at its line.
        throw RuntimeError(ErrorKind::Overflow, std::string(e.what()) + where(line));
    }
}

int16_t RecordReader::readInt16() { return readWhole(CInt); }

int32_t RecordReader::readInt32() { return readWhole(CLng); }

void RecordReader::skipItem() {
    bool quoted = false;
    rawItem(quoted);
}

std::string RecordReader::readLine() {
    if (eof())
        throw RuntimeError(ErrorKind::FileError,
                           std::string(kPastEnd) + "（ファイル " + name_ + "）");
    std::size_t start = pos_;
    while (pos_ < text_.size() && !isLineEnd(text_[pos_])) ++pos_;
    std::string line(text_, start, pos_ - start);
    if (pos_ < text_.size()) {
        if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ++pos_;
        ++pos_;
        ++line_;
    }
    return line;
}

}  // namespace zuv
