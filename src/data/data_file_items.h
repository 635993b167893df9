// Internal to the data file reader and writer: the two sides of one record
// layout. The layout of the data file and of its companion is written once,
// as a template over an item stream; LayoutWriter puts each item into the
// file (always the current version), LayoutReader takes it out (any version)
// and names the file, the line and the item in every error.
#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>

#include "data/rounding.h"
#include "platform/record_file.h"
#include "platform/runtime_error.h"

namespace zuv::data {
struct DataFileNumber;
}

namespace zuv::data::file_detail {

// An item's name with up to four indices, formatted only for a message.
struct Item {
    const char* name = "";
    int count = 0;
    int index[4] = {0, 0, 0, 0};
};

inline Item I(const char* name) { return Item{name, 0, {0, 0, 0, 0}}; }
inline Item I(const char* name, int a) { return Item{name, 1, {a, 0, 0, 0}}; }
inline Item I(const char* name, int a, int b) { return Item{name, 2, {a, b, 0, 0}}; }
inline Item I(const char* name, int a, int b, int c) { return Item{name, 3, {a, b, c, 0}}; }
inline Item I(const char* name, int a, int b, int c, int e) { return Item{name, 4, {a, b, c, e}}; }

std::string describe(const Item& item);
// The number item `item` holding `value`, as ForEachDataFileNumber hands it.
DataFileNumber numberOf(const Item& item, double value);
// The item with the caption of its box in the window, where it has one.
std::string itemWithItsBox(const Item& item);

// Composes the whole file as text and converts it to code page 932 once:
// the items are many and short, so converting item by item would cost more
// than everything else of a save.
class LayoutWriter {
  public:
    static constexpr bool reading = false;
    explicit LayoutWriter(std::filesystem::path path) : path_(std::move(path)) {}
    int version() const;

    void i16(int16_t v, const Item&) { integer(v); }
    void i32(int32_t v, const Item&) { integer(v); }
    void dbl(double v, const Item&);
    // A text in double quotes; a text holding a double quote cannot be read
    // back and is an error naming the item and the file.
    void str(const std::string& v, const Item& item);
    void empty(int n = 1) {
        for (int k = 0; k < n; ++k) separator();
    }
    // A header or marker line of the companion file: a text and numbers.
    void header(const char* text, std::initializer_list<int> numbers = {});
    void end() {
        text_ += "\r\n";
        itemsOnLine_ = false;
    }

    const std::filesystem::path& path() const { return path_; }
    // The file's bytes in code page 932 (an error names a text that has no
    // form there).
    std::string bytes() const;

  private:
    void separator() {
        if (itemsOnLine_) text_ += ',';
        itemsOnLine_ = true;
    }
    void integer(long v);

    std::filesystem::path path_;
    std::string text_;
    bool itemsOnLine_ = false;
};

class LayoutReader {
  public:
    static constexpr bool reading = true;
    LayoutReader(RecordReader& in, int version)
        : in_(in), version_(version), recordLine_(in.lineNumber()) {}
    int version() const { return version_; }

    // Each read refuses an item with more than blanks after its closing
    // quote ("abc"def, "12"5), naming the item: the record reader would drop
    // the rest, and the file would open with a changed value that the next
    // save keeps. The writer never writes anything there.
    // An Integer or Long item of a current-version file that is no whole
    // number (2.5) is refused too, rather than rounded: the writer writes
    // whole numbers there. Older versions round it, as their programs did.
    // The common item is read in line (readCommonNumber), any other by the
    // checked reads.
    void i16(int16_t& v, const Item& item) {
        if (!readCommonNumber(item, [&] { return in_.readConvertedWhole(v); })) checked(v, item);
    }
    void i32(int32_t& v, const Item& item) {
        if (!readCommonNumber(item, [&] { return in_.readConvertedWhole(v); })) checked(v, item);
    }
    void dbl(double& v, const Item& item) {
        if (!readCommonNumber(item, [&] {
                return in_.readConvertedNumber(
                    v, [](double x) { return std::fabs(x) <= kLargestStoredMagnitude; });
            }))
            checked(v, item);
    }
    // A text; one holding a double quote (only a text without quotes can)
    // is an error naming the item, as the writer could not save it again.
    void str(std::string& v, const Item& item);
    void empty(int n = 1);
    // Header and marker lines are skipped as whole lines; their texts are not
    // compared.
    void header(const char* text, std::initializer_list<int> numbers = {});
    // Line ends separate items like commas. A file of the current version
    // holds each record on a line of its own, as the writer wrote it, and no
    // blank line (refused naming the line and the item it stands for): a
    // record whose line holds more items than the record has, or that takes
    // items from the next line, is an error naming the line and the item
    // (read on, every item after it would have been taken for the one beside
    // it). Older versions are read as a stream of items.
    void end() {
        if (version_ >= kWholeRecordsFrom) endRecord();
    }

    // An item that later code uses as an index or a count: a value outside
    // lo..hi is an error naming the line where the item was read.
    void check(long value, long lo, long hi, const Item& item) const {
        if (value < lo || value > hi) outOfRange(value, lo, hi, item);
    }
    // The same for a number the calculation takes as it stands.
    void checkNumber(double value, double lo, double hi, const Item& item) const {
        if (!(value >= lo && value <= hi)) outOfRange(value, lo, hi, item);
    }
    // The same for an item whose valid values are the listed ones.
    void checkOneOf(long value, std::initializer_list<long> allowed, const Item& item) const;

    const std::string& fileName() const { return in_.name(); }

  private:
    // The version from which every record stands on its own line.
    static constexpr int kWholeRecordsFrom = 42;
    void endRecord();
    // An item read from a line after its record's own.
    [[noreturn]] void itemOnLaterLine(const Item& item) const;
    void checked(int16_t& v, const Item& item);
    void checked(int32_t& v, const Item& item);
    void checked(double& v, const Item& item);
    // The common item of a current file opened with its numbers converted
    // ahead: a plain number on its record's own line, ending at a comma or
    // the line end, that `read` takes (a whole number within the type for an
    // integer item, a magnitude a stored value holds for a number). No check
    // of the checked reads can refuse such an item (it is neither blank nor
    // empty, has no quote, and needs no rounding), so it is read without
    // them, with the same line and item kept for later messages: true. Any
    // other item is left to the checked reads, nothing read: false.
    template <class Read>
    bool readCommonNumber(const Item& item, Read read) {
        if (version_ < kWholeRecordsFrom || in_.lineNumber() != recordLine_ || !read())
            return false;
        itemLine_ = recordLine_;
        lastItem_ = item;
        return true;
    }
    template <class F>
    auto guarded(const Item& item, F f) {
        itemLine_ = in_.lineNumber();
        if (version_ >= kWholeRecordsFrom && itemLine_ != recordLine_) itemOnLaterLine(item);
        // No record of a current file is a blank line, nor is the version
        // line of any (read with version 0, before the version is known):
        // read as an empty item, a blank line gave its record's first item 0.
        if ((version_ == 0 || version_ >= kWholeRecordsFrom) && in_.atBlankLine())
            fail(ErrorKind::BadData, item, "空行があります");
        lastItem_ = item;
        try {
            return f();
        } catch (const RuntimeError& e) { fail(e.kind(), item, e.what()); }
    }
    [[noreturn]] void fail(ErrorKind kind, const Item& item, const std::string& cause) const;
    // A number item of a current file left empty ("3,,-15"): the writer
    // writes every number, and only the items the layout marks empty are
    // empty. Read as 0, a deleted value opened as 0 and was saved so.
    void refuseEmptyNumber() const;
    // The refusal of an item that went on after its closing quote; `text`
    // is that of a text item between its quotes (null for a number).
    [[noreturn]] void refuseTextAfterQuote(const Item& item, const std::string* text) const;
    // A current file's integer item `v` that was read from a number with a
    // fraction is refused.
    void checkWhole(long v, const Item& item) const {
        if (version_ >= kWholeRecordsFrom && static_cast<double>(v) != in_.lastWholeRead())
            refuseFraction(item);
    }
    [[noreturn]] void refuseFraction(const Item& item) const;
    [[noreturn]] void outOfRange(long value, long lo, long hi, const Item& item) const;
    [[noreturn]] void outOfRange(double value, double lo, double hi, const Item& item) const;

    RecordReader& in_;
    int version_;
    int itemLine_ = 1;
    int recordLine_;  // the line the current record stands on
    Item lastItem_;   // the last item read
};

}  // namespace zuv::data::file_detail
