// Sequential record files as the original wrote them with Write # and read
// them with Input # and Line Input #: comma-separated items, texts in double
// quotes without any escaping, numbers in plain decimal, empty items as
// nothing between commas, a line end counting as a separator like a comma.
// Files are code page 932 with CR LF line ends (see text_file.h).
#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/runtime_error.h"
#include "platform/text_file.h"

namespace zuv {

// Write #: items of one record are joined by commas; endRecord() ends the line.
class RecordWriter {
  public:
    explicit RecordWriter(std::filesystem::path path, Durability durability = Durability::Durable);

    // "text". The text must not contain a double quote or a line end (it
    // cannot be read back): such a text is RuntimeError(BadData) naming it
    // and the file.
    RecordWriter& writeString(std::string_view utf8);
    // A Double in the general number text (generalNumber): 0.5 -> 0.5, 1E-05.
    RecordWriter& writeDouble(double v);
    // An Integer or Long item: plain decimal, "-" when negative.
    RecordWriter& writeInt(long long v);
    // An empty item (nothing between its commas).
    RecordWriter& writeEmpty();
    // Ends the record: CR LF. A record with no items is an empty line.
    void endRecord();
    // A whole line written as is (Print #), ending any open record first.
    void writeRawLine(std::string_view utf8);

    // Writes the file atomically (TextFileWriter::close). Without close()
    // nothing is written.
    void close();
    // Adds the records to the end of the file instead (TextFileWriter::closeAppending).
    void closeAppending();
    const std::filesystem::path& path() const { return out_.path(); }

  private:
    void separator();
    TextFileWriter out_;
    bool itemsOnLine_ = false;
    std::string quoted_;  // a text item in its quotes, its room kept from item to item
};

// Input # and Line Input # over a whole file decoded into UTF-8.
// After an item the reader consumes its separator: a comma, or the line end
// (an item ends at a comma or a line end, whichever comes first), so eof()
// is true right after the last item of the file. Blanks around unquoted
// items are dropped. Every error names the file and the line.
// The longest number item a reader takes: no number this program writes
// (at most 15 significant digits with sign, point and exponent, as
// "-1.23456789012345E-308", 22 characters) comes near it, and a number
// written with all the 17 digits a double holds, or as the exact decimal of
// 0.1 to 34 places, still fits. A longer item is refused before it is
// converted: a number a megabyte long froze the window and came back in a
// message a megabyte long.
inline constexpr std::size_t kLongestNumberText = 64;

// A text as a message quotes it: whole when it is one line of at most 40
// bytes, else its first 40 bytes (or its first line, cut at a character's
// start) followed by "...（全 N バイト）".
std::string messageExcerpt(std::string_view text);

class RecordReader {
  public:
    // Reads and decodes the file, a regular file of at most `maxBytes` bytes
    // (RuntimeError FileError / BadData; see readTextFile).
    explicit RecordReader(const std::filesystem::path& path,
                          std::uintmax_t maxBytes = kOwnFileMaxBytes);
    // The same for a caller that looked at `path` already (readTextFile with
    // the look).
    RecordReader(const std::filesystem::path& path, std::uintmax_t maxBytes, const PathLook& seen);
    // Over a text already in memory (UTF-8); `name` is used in messages.
    RecordReader(std::string text, std::string name);

    // Converts every number item of the text in the plain form the writers
    // use now, for the reads to take instead of converting it then: a
    // RecordReadAhead does this on its own thread. What the reads give does
    // not change.
    void convertNumbersAhead();

    // EOF(f): true when nothing is left to read.
    bool eof() const;

    // Input # into a String: a quoted item gives the text between the quotes
    // (anything after the closing quote up to the separator is dropped, and
    // kept in textAfterQuote(); a line end between the quotes is
    // RuntimeError(BadData)); an unquoted item the text up to the separator,
    // blanks trimmed.
    std::string readString();
    // Input # into a Double: an empty item is 0; a non-numeric item is
    // RuntimeError(BadData). Accepts "-.5", "1.", "1E-05".
    double readDouble();
    // Input # into an Integer: the number rounded half to even (CInt);
    // out of 16 bits is RuntimeError(Overflow) naming the file and line.
    int16_t readInt16();
    // Input # into a Long (CLng).
    int32_t readInt32();
    // Reads one item and discards it.
    void skipItem();
    // Line Input #: the rest of the current line (whole line when at a line
    // start) without its end, which is consumed.
    std::string readLine();

    // Reading past the end of the file is RuntimeError(FileError)
    // "ファイルの終わりを越えて読み込もうとしました（ファイル NAME）", or
    // "ファイルが空です（ファイル NAME）" when the file is empty; a malformed
    // item is RuntimeError(BadData) ending in "（ファイル NAME、N 行目）".

    int lineNumber() const { return line_; }  // 1-based line of the next read
    // True when the next read starts at the beginning of a line.
    bool atLineStart() const {
        return pos_ == 0 || text_[pos_ - 1] == '\r' || text_[pos_ - 1] == '\n';
    }
    // True when the last item read ended at a line end; false after a comma
    // or at the end of the file (a file cut inside its last item ends so).
    bool lastItemEndedLine() const { return endedLine_; }
    const std::string& name() const { return name_; }
    // What stood between the closing quote of the last item read and its
    // separator, blanks trimmed ("def" after "abc"def): dropped by the read
    // as Input # drops it, kept for a reader that must not lose it. Empty
    // after an unquoted item and after blanks alone.
    const std::string& textAfterQuote() const { return afterQuote_; }
    // A number item read by `read` (one of the reads above) for a file whose
    // writer writes every number, such as a shipped table: one that went on
    // after its closing quote ("-0.0448"5) is RuntimeError(BadData) naming the
    // file and the line, instead of the number in the quotes. So is an empty
    // item, which the reads above take for 0: a blank line in the middle of
    // the file ("空行があります"), or nothing between two commas ("数値の項目
    // が空です"), rather than a 0 that shifts every later value or, read on,
    // a message about the end of the file.
    template <class Read>
    auto readNumberAlone(Read read) {
        const int line = line_;
        if (!eof() && atEmptyItem()) refuseEmptyNumber();
        const auto v = read();
        if (!afterQuote_.empty()) refuseTextAfterNumber(line);
        return v;
    }
    // True when the next item is empty: nothing but blanks before its
    // separator (a comma, a line end or the end of the file).
    bool atEmptyItem() const;
    // True when the next item stands at the start of a line that holds
    // nothing but blanks (a blank line; false at the end of the file).
    bool atBlankLine() const;
    // Reads past blank lines; true when nothing else follows them (the end
    // of the file), false at the first line that holds something.
    bool onlyBlankLinesFollow();
    // The number the last readInt16 or readInt32 read, before it was rounded
    // to a whole number (2.5 for the 2 it gave).
    double lastWholeRead() const { return lastWhole_; }

    // The common item of a file read with its numbers converted ahead, taken
    // at the cost of a look-up: the next item when it is a plain number that
    // was converted ahead, starting right here and ending at a comma or a
    // line end (not at the end of the file), and `accept` takes its value.
    // It is then read as readDouble reads it, and true; otherwise nothing is
    // read, and false, and the item is for the reads above to take.
    template <class Accept>
    bool readConvertedNumber(double& v, Accept accept) {
        const Converted* c = convertedHere();
        if (!c || !accept(c->value)) return false;
        v = c->value;
        takeConverted(*c);
        return true;
    }
    // The same for readInt16 and readInt32: a whole number within `Int`,
    // which they give as it stands.
    template <class Int>
    bool readConvertedWhole(Int& v) {
        double x = 0;
        if (!readConvertedNumber(x, wholeWithin<Int>)) return false;
        v = static_cast<Int>(x);
        lastWhole_ = x;
        return true;
    }

  private:
    // Whether v is a whole number that Int holds as it stands.
    template <class Int>
    static bool wholeWithin(double v) {
        return v >= static_cast<double>(std::numeric_limits<Int>::min()) &&
               v <= static_cast<double>(std::numeric_limits<Int>::max()) &&
               static_cast<double>(static_cast<Int>(v)) == v;
    }
    [[noreturn]] void refuseTextAfterNumber(int line) const;
    [[noreturn]] void refuseEmptyNumber() const;
    [[noreturn]] void pastEnd() const;
    std::string rawItem(bool& quoted);
    // After an item: consumes its separator (a comma or a line end), if any.
    void endItem() {
        if (pos_ >= text_.size()) {
            endedLine_ = false;
            return;
        }
        const char c = text_[pos_];
        endedLine_ = c == '\r' || c == '\n';
        if (c == ',') {
            ++pos_;
        } else if (endedLine_) {
            ++pos_;
            if (c == '\r' && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
            ++line_;
        }
    }
    // A number item in the plain form the writers use ("-0.385", "12",
    // "1.5E-05": a minus, digits, a point with digits, an exponent), ending at
    // its separator: read in place into `v` and consumed. The text is already
    // in the clean form Val converts, so the value is Val's to the bit. False,
    // with nothing consumed, for any other item (blanks, a plus, "1.", ".5",
    // text, a magnitude out of range), which readDouble reads the general way.
    bool readPlainNumber(double& v);
    // A number item converted by `convert` (CInt, CLng); an overflow names
    // the file and the line of the item.
    template <class Convert>
    auto readWhole(Convert convert) {
        const int line = line_;
        const double v = readDouble();
        lastWhole_ = v;
        // A whole number within the type is its own value: nothing to round.
        using Int = decltype(convert(v));
        if (wholeWithin<Int>(v)) return static_cast<Int>(v);
        try {
            return convert(v);
        } catch (const RuntimeError& e) {
            throw RuntimeError(ErrorKind::Overflow, std::string(e.what()) + where(line));
        }
    }
    // "（ファイル NAME、N 行目）", the end of every message that names a line.
    std::string where(int line) const;
    [[noreturn]] void fail(const std::string& what) const;
    // The text of the file: what a RecordReadAhead read of it, else the file
    // read now (with the look at it, when the caller took one).
    void load(const std::filesystem::path& path, std::uintmax_t maxBytes, const PathLook* seen);
    std::string text_;
    std::string name_;
    std::size_t pos_ = 0;
    int line_ = 1;
    bool endedLine_ = false;
    std::string afterQuote_;
    double lastWhole_ = 0.0;
    // The plain numbers converted ahead, by the position of their first
    // character, in the order of the text; the next one not passed yet.
    struct Converted {
        std::uint32_t at, end;  // (a record file is far below 4 GB)
        double value;
    };
    std::vector<Converted> converted_;
    std::size_t nextConverted_ = 0;
    bool convertedAhead_ = false;
    // The number converted ahead that starts at the read position and ends at
    // a comma or a line end, if any; those passed are passed for good.
    const Converted* convertedHere() {
        const std::size_t count = converted_.size();
        std::size_t k = nextConverted_;
        while (k < count && converted_.data()[k].at < pos_) ++k;
        nextConverted_ = k;
        if (k == count) return nullptr;
        const Converted& c = converted_.data()[k];
        return c.at == pos_ && c.end < text_.size() ? &c : nullptr;
    }
    // Reads it, as readPlainNumber does.
    void takeConverted(const Converted& c) {
        ++nextConverted_;
        afterQuote_.clear();
        pos_ = c.end;
        endItem();
    }
};

// Where the records of a table of fixed-size records (a group of the plate
// table, a row of a bar table) begin, for its messages. Each record is
// written on lines of its own: one that begins inside a line after a record
// that began its line means a line from there holds a value too few or too
// many, and every value after it is read one place off, record after record.
// A refusal such a record meets is said with that cause, which would
// otherwise blame a value that is right where it stands.
class RecordStarts {
  public:
    // At the start of each record, before its first value is read.
    void next(const RecordReader& in) {
        line_ = in.lineNumber();
        atLineStart_ = in.atLineStart();
        if (atLineStart_)
            outOfStepFrom_ = 0;
        else if (previousAtLineStart_)
            outOfStepFrom_ = previousLine_;
        previousLine_ = line_;
        previousAtLineStart_ = atLineStart_;
    }
    int line() const { return line_; }  // where the record begins
    bool atLineStart() const { return atLineStart_; }
    // "：<record> が N 行目の途中から始まっています（M 行目から、値が K 個でない行
    // があります）" while the records are out of step, else empty.
    std::string outOfStep(std::string_view record, int values) const {
        if (outOfStepFrom_ == 0) return {};
        return "：" + std::string(record) + "が " + std::to_string(line_) +
               " 行目の途中から始まっています（" + std::to_string(outOfStepFrom_) +
               " 行目から、値が " + std::to_string(values) + " 個でない行があります）";
    }

  private:
    int line_ = 0;
    bool atLineStart_ = false;
    int previousLine_ = 0;
    bool previousAtLineStart_ = false;
    int outOfStepFrom_ = 0;  // the line where the records went out of step, 0 while in step
};

// The record files named here are read and decoded, and their plain numbers
// converted, on a thread of its own while the thread that made it does other
// work (zuv-calc sets its model up meanwhile). While it lives, a RecordReader
// made on that thread for one of these files takes what was read, when the
// file is still the one read (the same file, size and time of change) and
// within the reader's size limit; otherwise, and for a file that could not be
// read, the reader reads the file itself, with its own errors.
class RecordReadAhead {
  public:
    explicit RecordReadAhead(std::vector<std::filesystem::path> files);
    // Waits for the thread.
    ~RecordReadAhead();
    RecordReadAhead(const RecordReadAhead&) = delete;
    RecordReadAhead& operator=(const RecordReadAhead&) = delete;

    // Makes a RecordReadAhead the one of the thread that makes this, for as
    // long as this lives: zuv-calc starts reading before the thread of its
    // calculation exists, which then opens the files. Only one thread takes
    // from a RecordReadAhead at a time.
    class UsedHere {
      public:
        explicit UsedHere(RecordReadAhead& ahead);
        ~UsedHere();
        UsedHere(const UsedHere&) = delete;
        UsedHere& operator=(const UsedHere&) = delete;

      private:
        RecordReadAhead* outer_;
    };

  private:
    friend class RecordReader;
    struct Read;
    // The reader read ahead for `path` on the calling thread, if any.
    static std::unique_ptr<RecordReader> take(const std::filesystem::path& path,
                                              std::uintmax_t maxBytes);
    std::vector<Read> reads_;
    bool waited_ = false;
    std::thread thread_;
    RecordReadAhead* outer_;
};

}  // namespace zuv
