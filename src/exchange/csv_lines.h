// Helpers shared by the exchange files that engineers open and edit in a
// spreadsheet (the design-load CSV and the moment CSVs): writing records of a
// fixed width that end with the marker "//", and reading such a file back one
// line per record.
//
// The files are written in the comma-separated record convention (texts in
// double quotes). A spreadsheet that saves them again may drop the quotes and
// pad short lines with empty fields; the reader accepts both, so a record is
// one line and its fields are what the line holds. Every error names the
// file and the line, and reading never changes the caller's data: the
// callers read into a copy and apply it only when the whole file was read.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/record_file.h"

namespace zuv::exchange {

// The end-of-record marker of the exchange files.
inline constexpr std::string_view kRecordEnd = "//";

// One record of `width` fields whose last is "//": the items given, then
// empty texts ("") up to width - 1 fields, then the marker.
class MarkedRecord {
  public:
    MarkedRecord(RecordWriter& out, int width) : out_(out), width_(width) {}
    MarkedRecord& text(std::string_view s);
    MarkedRecord& number(double v);
    MarkedRecord& integer(long long v);
    // n empty texts ("").
    MarkedRecord& empty(int n = 1);
    // A number that may be unset: unset is an empty item (nothing between
    // the commas), which a spreadsheet shows as an empty cell.
    MarkedRecord& optional(const std::optional<double>& v);
    // Pads with empty texts and writes the marker; ends the line.
    void end();

  private:
    void count();
    RecordWriter& out_;
    int width_;
    int items_ = 0;
};

// The largest exchange file read: a design-load or moment CSV of every member
// of a caisson is a few hundred KB.
inline constexpr std::uintmax_t kCsvMaxBytes = 16u << 20;

// The lines of an exchange file, read record by record.
class CsvLines {
  public:
    // Reads and decodes the whole file; `what` names the kind of file in
    // messages ("荷重ファイル"). A missing or undecodable file is
    // RuntimeError(FileError / BadData) naming it.
    // Only a regular file of at most kCsvMaxBytes bytes is read (see
    // readTextFile).
    CsvLines(const std::filesystem::path& path, std::string what);

    // The next line as one record of `width` fields: the line must hold
    // "//" as field `width` and nothing but empty fields after it.
    // Returns the fields (at least `width` of them).
    std::vector<std::string> record(int width);
    // The next line split into fields (at least one, maybe empty).
    std::vector<std::string> fields();
    // Skips the next line whole (a heading).
    void skipLine();
    bool atEnd() const { return next_ >= lines_.size(); }
    // The next line is empty or holds nothing but blanks and commas (an empty
    // row of a spreadsheet). The writers write no such line: where the reads
    // above meet one it is refused naming its line ("空行があります"), as a
    // heading skipped or a record read in its place would put every later
    // line one place off. A reader that lets empty rows follow the last
    // record passes them with skipBlankLine.
    bool atBlankLine() const;
    void skipBlankLine() { ++next_; }

    // The 1-based line number of the line read last.
    int line() const { return static_cast<int>(next_); }

    // A number field of the line read last: an empty field is 0, a field
    // that is not a number is an error naming the line (BadData; Overflow for a
    // magnitude beyond a Double), and so is a magnitude beyond what a stored
    // value holds (BadData, data::kLargestStoredMagnitude).
    double number(const std::string& field) const;
    // The same, an empty field being unset.
    std::optional<double> optionalNumber(const std::string& field) const;

    // Fields first to last (0-based) of the record read last are fields the
    // writer leaves empty: text there would be read by nothing and dropped,
    // so it is an error naming the line and the field (BadData).
    void expectEmpty(const std::vector<std::string>& f, int first, int last) const;

    // RuntimeError(BadData): "<what> <file> の <line> 行目: <detail>".
    [[noreturn]] void fail(const std::string& detail) const;
    // The same error of another kind (a number beyond a Double is Overflow).
    [[noreturn]] void fail(ErrorKind kind, const std::string& detail) const;

    const std::filesystem::path& path() const { return path_; }

  private:
    const std::string& nextLine();
    std::filesystem::path path_;
    std::string what_;
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
};

// Splits one line of a record file into its fields. Blanks around a field
// are dropped. A field in double quotes may hold commas, and a doubled quote
// inside stands for one ("a""b" is a"b); a quoted field that has no closing
// quote, or that goes on after it with more than blanks ("abc"def), is
// RuntimeError(BadData) naming the cause (the caller adds the file and the
// line): that text would otherwise be dropped.
std::vector<std::string> splitRecordLine(const std::string& line);

}  // namespace zuv::exchange
