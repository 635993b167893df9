#include "exchange/csv_lines.h"

#include <algorithm>

#include "data/rounding.h"
#include "platform/runtime_error.h"
#include "platform/text_file.h"
#include "platform/vb_number.h"

namespace zuv::exchange {

// ---- writing -----------------------------------------------------------------

void MarkedRecord::count() {
    if (++items_ > width_ - 1)
        throw RuntimeError(ErrorKind::InvalidArgument,
                           "項目数 " + std::to_string(width_) + " のレコードに項目が多すぎます");
}

MarkedRecord& MarkedRecord::text(std::string_view s) {
    count();
    out_.writeString(s);
    return *this;
}

MarkedRecord& MarkedRecord::number(double v) {
    count();
    out_.writeDouble(v);
    return *this;
}

MarkedRecord& MarkedRecord::integer(long long v) {
    count();
    out_.writeInt(v);
    return *this;
}

MarkedRecord& MarkedRecord::empty(int n) {
    for (int i = 0; i < n; ++i) text("");
    return *this;
}

MarkedRecord& MarkedRecord::optional(const std::optional<double>& v) {
    count();
    if (v)
        out_.writeDouble(*v);
    else
        out_.writeEmpty();
    return *this;
}

void MarkedRecord::end() {
    while (items_ < width_ - 1) text("");
    out_.writeString(kRecordEnd);
    out_.endRecord();
}

// ---- reading -----------------------------------------------------------------

namespace {
constexpr const char* kNoClosingQuote = "引用符で始まる文字列に閉じる引用符がありません";
bool isBlank(char c) { return c == ' ' || c == '\t'; }
}  // namespace

std::vector<std::string> splitRecordLine(const std::string& line) {
    std::vector<std::string> out;
    std::size_t pos = 0;
    for (;;) {
        while (pos < line.size() && isBlank(line[pos])) ++pos;
        std::string field;
        if (pos < line.size() && line[pos] == '"') {
            // A quoted field runs to the quote that is not doubled; a doubled
            // quote inside stands for one quote, as a spreadsheet writes it.
            for (++pos;; ++pos) {
                if (pos == line.size()) throw RuntimeError(ErrorKind::BadData, kNoClosingQuote);
                if (line[pos] != '"') {
                    field += line[pos];
                } else if (pos + 1 < line.size() && line[pos + 1] == '"') {
                    field += '"';
                    ++pos;
                } else {
                    break;
                }
            }
            ++pos;
            // Blanks may follow the closing quote; anything else would be
            // dropped, and the field read shortened ("12.5"3 as 12.5).
            const std::size_t after = pos;
            while (pos < line.size() && line[pos] != ',') ++pos;
            std::size_t first = after, last = pos;
            while (first < last && isBlank(line[first])) ++first;
            while (last > first && isBlank(line[last - 1])) --last;
            if (first < last)
                throw RuntimeError(ErrorKind::BadData,
                                   "文字列 \"" + field + "\" の閉じる引用符の後に " +
                                       line.substr(first, last - first) + " が続いています");
        } else {
            const std::size_t start = pos;
            while (pos < line.size() && line[pos] != ',') ++pos;
            field.assign(line, start, pos - start);
            while (!field.empty() && isBlank(field.back())) field.pop_back();
        }
        out.push_back(std::move(field));
        if (pos == line.size()) return out;
        ++pos;  // the comma; a line ending in one ends with an empty field
    }
}

CsvLines::CsvLines(const std::filesystem::path& path, std::string what)
    : path_(path), what_(std::move(what)), lines_(readTextLines(path, kCsvMaxBytes)) {}

void CsvLines::fail(const std::string& detail) const { fail(ErrorKind::BadData, detail); }

void CsvLines::fail(ErrorKind kind, const std::string& detail) const {
    throw RuntimeError(
        kind, what_ + " " + path_.string() + " の " + std::to_string(line()) + " 行目: " + detail);
}

const std::string& CsvLines::nextLine() {
    if (atEnd())
        throw RuntimeError(ErrorKind::BadData,
                           what_ + " " + path_.string() +
                               (lines_.empty() ? std::string(" は空です")
                                               : " は " + std::to_string(lines_.size()) +
                                                     " 行目で終わっていて、データが足りません"));
    if (atBlankLine()) {
        ++next_;
        fail("空行があります");
    }
    return lines_[next_++];
}

bool CsvLines::atBlankLine() const {
    if (atEnd()) return false;
    const std::string& line = lines_[next_];
    return std::all_of(line.begin(), line.end(), [](char c) { return isBlank(c) || c == ','; });
}

std::vector<std::string> CsvLines::fields() {
    const std::string& text = nextLine();
    try {
        return splitRecordLine(text);
    } catch (const RuntimeError& e) { fail(e.what()); }
}

std::vector<std::string> CsvLines::record(int width) {
    std::vector<std::string> f = fields();
    const auto size = static_cast<int>(f.size());
    if (size < width || f[width - 1] != kRecordEnd) {
        fail("項目が " + std::to_string(width) + " 個で \"//\" で終わる行のはずが、" +
             std::to_string(size) + " 個の項目があり、" + std::to_string(width) + " 番目が \"" +
             (size >= width ? f[width - 1] : std::string()) + "\" です");
    }
    for (int i = width; i < size; ++i)
        if (!f[i].empty()) fail("\"//\" の後に項目 \"" + f[i] + "\" があります");
    return f;
}

void CsvLines::skipLine() { nextLine(); }

void CsvLines::expectEmpty(const std::vector<std::string>& f, int first, int last) const {
    for (int i = first; i <= last && i < static_cast<int>(f.size()); ++i)
        if (!f[i].empty())
            fail(std::to_string(i + 1) + " 番目の項目は読み込まれない空欄ですが、\"" + f[i] +
                 "\" があります");
}

double CsvLines::number(const std::string& field) const {
    if (field.empty()) return 0.0;
    if (!IsNumeric(field)) fail("\"" + field + "\" は数値ではありません");
    double v = 0.0;
    try {
        v = Val(field);
    } catch (const RuntimeError& e) {
        // A magnitude beyond a Double ("1e400") is the overflow, as in every
        // file read, with the file and the line.
        fail(e.kind(), e.what());
    }
    // A load or moment is rounded to its unit before it is used; a magnitude
    // beyond what a stored value holds would overflow there, and no data
    // file could hold it afterwards.
    if (const auto beyond = data::beyondStoredMagnitude(v)) fail(*beyond);
    return v;
}

std::optional<double> CsvLines::optionalNumber(const std::string& field) const {
    if (field.empty()) return std::nullopt;
    return number(field);
}

}  // namespace zuv::exchange
