#include "platform/record_file.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "platform/file_ops.h"
#include "platform/runtime_error.h"
#include "platform/vb_number.h"

namespace zuv {

namespace {
// The text up to its first line end, "..." marking what follows.
std::string firstLineOf(const std::string& text) {
    const std::size_t end = text.find_first_of("\r\n");
    return end == std::string::npos ? text : text.substr(0, end) + "...";
}
}  // namespace

std::string messageExcerpt(std::string_view text) {
    constexpr std::size_t kShown = 40;
    const std::size_t line = std::min(text.find_first_of("\r\n"), text.size());
    if (line == text.size() && text.size() <= kShown) return std::string(text);
    // Cut at the start of a character, never inside one.
    std::size_t cut = std::min(line, kShown);
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return std::string(text.substr(0, cut)) + "...（全 " + std::to_string(text.size()) +
           " バイト）";
}

// ---- writer ---------------------------------------------------------------

RecordWriter::RecordWriter(std::filesystem::path path, Durability durability)
    : out_(std::move(path), durability) {}

void RecordWriter::separator() {
    if (itemsOnLine_) out_.write(",");
    itemsOnLine_ = true;
}

RecordWriter& RecordWriter::writeString(std::string_view utf8) {
    // The bytes looked at once for both refusals (in UTF-8 the quote, CR and
    // LF stand only for themselves); a quote is told before a line end.
    bool quote = false, lineEnd = false;
    for (const char c : utf8) {
        quote |= c == '"';
        lineEnd |= c == '\r' || c == '\n';
    }
    if (quote)
        throw RuntimeError(ErrorKind::BadData, "文字列 \"" + std::string(utf8) +
                                                   "\" は二重引用符を含むため、ファイル " +
                                                   out_.path().string() + " に書き込めません");
    if (lineEnd)
        throw RuntimeError(ErrorKind::BadData, "文字列 \"" + firstLineOf(std::string(utf8)) +
                                                   "\" は改行を含むため、ファイル " +
                                                   out_.path().string() + " に書き込めません");
    separator();
    quoted_.assign(1, '"');
    quoted_ += utf8;
    quoted_ += '"';
    out_.write(quoted_);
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
    : name_(path.string()) {
    load(path, maxBytes, nullptr);
}

RecordReader::RecordReader(const std::filesystem::path& path, std::uintmax_t maxBytes,
                           const PathLook& seen)
    : name_(path.string()) {
    load(path, maxBytes, &seen);
}

void RecordReader::load(const std::filesystem::path& path, std::uintmax_t maxBytes,
                        const PathLook* seen) {
    if (std::unique_ptr<RecordReader> ahead = RecordReadAhead::take(path, maxBytes)) {
        text_ = std::move(ahead->text_);
        converted_ = std::move(ahead->converted_);
        convertedAhead_ = ahead->convertedAhead_;
    } else {
        text_ = seen ? readTextFile(path, maxBytes, *seen) : readTextFile(path, maxBytes);
    }
}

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

void RecordReader::pastEnd() const {
    // An empty file has no end to go past: it is told as what it is.
    throw RuntimeError(
        ErrorKind::FileError,
        std::string(text_.empty() ? "ファイルが空です" : kPastEnd) + "（ファイル " + name_ + "）");
}

// One item as text, its separator consumed.
std::string RecordReader::rawItem(bool& quoted) {
    if (eof()) pastEnd();
    while (pos_ < text_.size() && isBlank(text_[pos_])) ++pos_;
    std::string item;
    afterQuote_.clear();
    quoted = pos_ < text_.size() && text_[pos_] == '"';
    if (quoted) {
        std::size_t close = text_.find('"', pos_ + 1);
        if (close == std::string::npos) fail("引用符で始まる文字列に閉じる引用符がありません");
        item.assign(text_, pos_ + 1, close - pos_ - 1);
        // A text is one line of a report or a figure wherever it is shown: a
        // line end inside the quotes would break that line in two. No writer
        // of these files writes one.
        if (item.find_first_of("\r\n") != std::string::npos)
            fail("引用符で囲まれた文字列 \"" + firstLineOf(item) + "\" の中に改行があります");
        pos_ = close + 1;
        // Anything between the closing quote and the separator is dropped,
        // and kept aside without the blanks around it.
        const std::size_t after = pos_;
        while (pos_ < text_.size() && text_[pos_] != ',' && !isLineEnd(text_[pos_])) ++pos_;
        std::size_t first = after, last = pos_;
        while (first < last && isBlank(text_[first])) ++first;
        while (last > first && isBlank(text_[last - 1])) --last;
        afterQuote_.assign(text_, first, last - first);
    } else {
        std::size_t start = pos_;
        while (pos_ < text_.size() && text_[pos_] != ',' && !isLineEnd(text_[pos_])) ++pos_;
        item.assign(text_, start, pos_ - start);
        while (!item.empty() && isBlank(item.back())) item.pop_back();
    }
    endItem();
    return item;
}

namespace {

// The plain number item at `begin` (see readPlainNumber) into `v`: the end of
// its text, or null when the item is not one.
const char* plainNumber(const char* const begin, const char* const end, double& v) {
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
    if (q == p) return nullptr;
    int scale = 0;
    if (q < end && *q == '.') {
        p = q + 1;
        q = digits(p);
        if (q == p) return nullptr;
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
        if (p == first) return nullptr;
        scale += down ? -power : power;
        q = p;
    }
    if (q < end && *q != ',' && !isLineEnd(*q)) return nullptr;
    // Longer than any number a writer writes: the general path refuses it.
    if (q - begin > static_cast<std::ptrdiff_t>(kLongestNumberText)) return nullptr;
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
        if (ec != std::errc() || ptr != q) return nullptr;
    }
    return q;
}

bool itemStartsAfter(char c) { return c == ',' || isLineEnd(c); }

}  // namespace

void RecordReader::convertNumbersAhead() {
    converted_.clear();
    nextConverted_ = 0;
    if (text_.size() > std::numeric_limits<std::uint32_t>::max()) return;
    const char* const data = text_.data();
    const char* const end = data + text_.size();
    // Room for an item at every separator, taken at once.
    converted_.reserve(static_cast<std::size_t>(
        1 + std::count_if(text_.begin(), text_.end(), [](char c) { return itemStartsAfter(c); })));
    // Every place an item can start: the beginning, and after each comma and
    // line end (also within a quoted text; a read never asks there).
    for (const char* at = data; at < end;) {
        double v = 0;
        if (const char* q = plainNumber(at, end, v))
            converted_.push_back(Converted{static_cast<std::uint32_t>(at - data),
                                           static_cast<std::uint32_t>(q - data), v});
        while (at < end && !itemStartsAfter(*at)) ++at;
        ++at;
    }
    convertedAhead_ = true;
}

bool RecordReader::readPlainNumber(double& v) {
    if (convertedAhead_ && (pos_ == 0 || itemStartsAfter(text_[pos_ - 1]))) {
        // An item start the conversion ahead looked at: it holds the number,
        // or there is none.
        while (nextConverted_ < converted_.size() && converted_[nextConverted_].at < pos_)
            ++nextConverted_;
        if (nextConverted_ == converted_.size() || converted_[nextConverted_].at != pos_)
            return false;
        const Converted& c = converted_[nextConverted_++];
        afterQuote_.clear();
        v = c.value;
        pos_ = c.end;
        endItem();
        return true;
    }
    const char* const q = plainNumber(text_.data() + pos_, text_.data() + text_.size(), v);
    if (!q) return false;
    afterQuote_.clear();
    pos_ = static_cast<std::size_t>(q - text_.data());
    endItem();
    return true;
}

void RecordReader::refuseTextAfterNumber(int line) const {
    throw RuntimeError(ErrorKind::BadData, "数値の閉じる引用符の後に " + afterQuote_ +
                                               " が続いています（ファイル " + name_ + "、" +
                                               std::to_string(line) + " 行目）");
}

bool RecordReader::atEmptyItem() const {
    std::size_t at = pos_;
    while (at < text_.size() && isBlank(text_[at])) ++at;
    return at == text_.size() || text_[at] == ',' || isLineEnd(text_[at]);
}

bool RecordReader::atBlankLine() const {
    if (eof() || (pos_ > 0 && !isLineEnd(text_[pos_ - 1]))) return false;
    std::size_t at = pos_;
    while (at < text_.size() && isBlank(text_[at])) ++at;
    return at == text_.size() || isLineEnd(text_[at]);
}

bool RecordReader::onlyBlankLinesFollow() {
    while (!eof() && atBlankLine()) readLine();
    return eof();
}

void RecordReader::refuseEmptyNumber() const {
    fail(atBlankLine() ? "空行があります" : "数値の項目が空です");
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
    if (item.size() > kLongestNumberText) {
        line_ = line;
        fail("\"" + messageExcerpt(item) + "\" は数値の項目として長すぎます（" +
             std::to_string(kLongestNumberText) + " 文字まで）");
    }
    if (!IsNumeric(item)) {
        line_ = line;
        fail("\"" + messageExcerpt(item) + "\" は数値ではありません");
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
    if (eof()) pastEnd();
    afterQuote_.clear();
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

namespace {

thread_local RecordReadAhead* tReadAhead = nullptr;

}  // namespace

struct RecordReadAhead::Read {
    std::filesystem::path path;
    std::string key;
    FileState state;
    std::unique_ptr<RecordReader> reader;  // null when the file could not be read
};

RecordReadAhead::RecordReadAhead(std::vector<std::filesystem::path> files) : outer_(tReadAhead) {
    for (auto& f : files) {
        Read r;
        r.key = normalKey(f);
        r.path = std::move(f);
        reads_.push_back(std::move(r));
    }
    thread_ = std::thread([this] {
        for (Read& r : reads_) {
            const std::optional<FileState> before = regularFileState(r.path);
            if (!before) continue;
            try {
                auto reader = std::make_unique<RecordReader>(readTextFile(r.path), r.path.string());
                // Read whole while it did not change.
                if (regularFileState(r.path) != before) continue;
                reader->convertNumbersAhead();
                r.state = *before;
                r.reader = std::move(reader);
            } catch (...) {}  // read by its reader, which tells why it cannot
        }
    });
    tReadAhead = this;
}

RecordReadAhead::UsedHere::UsedHere(RecordReadAhead& ahead) : outer_(tReadAhead) {
    tReadAhead = &ahead;
}

RecordReadAhead::UsedHere::~UsedHere() { tReadAhead = outer_; }

RecordReadAhead::~RecordReadAhead() {
    tReadAhead = outer_;
    if (!waited_) thread_.join();
}

std::unique_ptr<RecordReader> RecordReadAhead::take(const std::filesystem::path& path,
                                                    std::uintmax_t maxBytes) {
    RecordReadAhead* const ahead = tReadAhead;
    if (!ahead) return nullptr;
    if (!ahead->waited_) {
        ahead->thread_.join();
        ahead->waited_ = true;
    }
    const std::string key = normalKey(path);
    for (Read& r : ahead->reads_) {
        if (!r.reader || r.key != key) continue;
        std::unique_ptr<RecordReader> reader = std::move(r.reader);
        if (regularFileState(path) == r.state &&
            static_cast<std::uintmax_t>(r.state.size) <= maxBytes)
            return reader;
        return nullptr;
    }
    return nullptr;
}

}  // namespace zuv
