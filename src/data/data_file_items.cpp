#include "data/data_file_items.h"

#include <charconv>

#include "data/item_bounds.h"
#include "data/rounding.h"
#include "platform/cp932.h"
#include "platform/vb_number.h"

namespace zuv::data::file_detail {

// "HaatsuBunpu(%,%).Atsu(%)" takes the indices in place of the '%' marks; a
// plain name gets them appended in parentheses: "Sunpou(3)".
std::string describe(const Item& item) {
    std::string out;
    int used = 0;
    for (const char* p = item.name; *p; ++p) {
        if (*p == '%' && used < item.count)
            out += std::to_string(item.index[used++]);
        else
            out += *p;
    }
    if (used < item.count) {
        out += '(';
        for (int k = used; k < item.count; ++k) {
            if (k > used) out += ',';
            out += std::to_string(item.index[k]);
        }
        out += ')';
    }
    return out;
}

DataFileNumber numberOf(const Item& item, double value) {
    return {
        item.name, item.count, {item.index[0], item.index[1], item.index[2], item.index[3]}, value};
}

// An item as the reader's refusal names it: by its name in the file and, for
// a number the engineer types into a box of the window, by that box's caption
// as well ("Hyoukou(1)（天端高）"), from the one table of the boxes' bounds.
std::string itemWithItsBox(const Item& item) {
    const ItemBound* box = boundOf(numberOf(item, 0.0));
    return box ? describe(item) + "（" + box->caption + "）" : describe(item);
}

int LayoutWriter::version() const { return 42; }

void LayoutWriter::integer(long v) {
    separator();
    char buf[24];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    text_.append(buf, static_cast<std::size_t>(res.ptr - buf));
}

void LayoutWriter::dbl(double v, const Item&) {
    separator();
    text_ += generalNumber(v);
}

void LayoutWriter::str(const std::string& v, const Item& item) {
    if (v.find('"') != std::string::npos)
        throw RuntimeError(ErrorKind::BadData, describe(item) + " の文字列 \"" + v +
                                                   "\" は二重引用符を含むため、ファイル " +
                                                   path_.string() + " に書き込めません");
    // A line end would break the text's line of every report and figure, and
    // the reader refuses the file.
    if (const auto end = v.find_first_of("\r\n"); end != std::string::npos)
        throw RuntimeError(ErrorKind::BadData, describe(item) + " の文字列 \"" + v.substr(0, end) +
                                                   "...\" は改行を含むため、ファイル " +
                                                   path_.string() + " に書き込めません");
    separator();
    text_ += '"';
    text_ += v;
    text_ += '"';
}

void LayoutWriter::header(const char* text, std::initializer_list<int> numbers) {
    str(text, I("header"));
    for (int n : numbers) integer(n);
    end();
}

std::string LayoutWriter::bytes() const { return toCp932(text_, path_.string()); }

void LayoutReader::refuseTextAfterQuote(const Item& item, const std::string* text) const {
    const std::string quoted = text ? "文字列 \"" + *text + "\" の" : std::string();
    fail(ErrorKind::BadData, item,
         quoted + "閉じる引用符の後に " + in_.textAfterQuote() + " が続いています");
}

void LayoutReader::refuseFraction(const Item& item) const {
    fail(ErrorKind::BadData, item,
         "値 " + generalNumber(in_.lastWholeRead()) + " は整数ではありません（整数の項目です）");
}

void LayoutReader::checked(int16_t& v, const Item& item) {
    v = guarded(item, [&] {
        refuseEmptyNumber();
        return in_.readInt16();
    });
    if (!in_.textAfterQuote().empty()) refuseTextAfterQuote(item, nullptr);
    checkWhole(v, item);
}
void LayoutReader::checked(int32_t& v, const Item& item) {
    v = guarded(item, [&] {
        refuseEmptyNumber();
        return in_.readInt32();
    });
    if (!in_.textAfterQuote().empty()) refuseTextAfterQuote(item, nullptr);
    checkWhole(v, item);
}
void LayoutReader::checked(double& v, const Item& item) {
    v = guarded(item, [&] {
        refuseEmptyNumber();
        return in_.readDouble();
    });
    if (!in_.textAfterQuote().empty()) refuseTextAfterQuote(item, nullptr);
    if (const auto beyond = beyondStoredMagnitude(v)) fail(ErrorKind::BadData, item, *beyond);
}
void LayoutReader::refuseEmptyNumber() const {
    if (version_ >= kWholeRecordsFrom && !in_.eof() && in_.atEmptyItem())
        throw RuntimeError(ErrorKind::BadData, "数値の項目が空です");
}
void LayoutReader::str(std::string& v, const Item& item) {
    v = guarded(item, [&] { return in_.readString(); });
    if (!in_.textAfterQuote().empty()) refuseTextAfterQuote(item, &v);
    // A text written by the writer stands in quotes and holds no quote; one
    // that does can only be a text without quotes (ab" or a"b), and the
    // writer could never save it again: the file is refused here, not at its
    // next save.
    if (v.find('"') != std::string::npos)
        fail(ErrorKind::BadData, item,
             "文字列 " + v + " は引用符で囲まれておらず、二重引用符を含んでいます");
}
void LayoutReader::empty(int n) {
    for (int k = 0; k < n; ++k) guarded(I("(empty item)"), [&] { in_.skipItem(); });
}
void LayoutReader::header(const char* text, std::initializer_list<int>) {
    guarded(I(text), [&] { in_.readLine(); });
    recordLine_ = in_.lineNumber();
}

void LayoutReader::endRecord() {
    // The end of the file right after the last item is the file's end
    // checks' to tell (a file cut inside its last value).
    if (!in_.lastItemEndedLine() && !in_.eof())
        throw RuntimeError(ErrorKind::BadData,
                           in_.name() + " の " + std::to_string(recordLine_) + " 行目、項目 " +
                               itemWithItsBox(lastItem_) +
                               ": この項目の後に、この行のレコードにない項目が続いています");
    recordLine_ = in_.lineNumber();
}

void LayoutReader::itemOnLaterLine(const Item& item) const {
    throw RuntimeError(ErrorKind::BadData,
                       in_.name() + " の " + std::to_string(recordLine_) + " 行目、項目 " +
                           itemWithItsBox(item) + ": この行のレコードの項目が足りません（" +
                           std::to_string(in_.lineNumber()) + " 行目の項目が読まれます）");
}

void LayoutReader::checkOneOf(long value, std::initializer_list<long> allowed,
                              const Item& item) const {
    for (long a : allowed)
        if (value == a) return;
    std::string list;
    for (long a : allowed) list += (list.empty() ? "" : "、") + std::to_string(a);
    throw RuntimeError(ErrorKind::BadData, in_.name() + " の " + std::to_string(itemLine_) +
                                               " 行目、項目 " + itemWithItsBox(item) + ": 値 " +
                                               std::to_string(value) + " は " + list +
                                               " のいずれでもありません");
}

void LayoutReader::outOfRange(long value, long lo, long hi, const Item& item) const {
    throw RuntimeError(ErrorKind::BadData, in_.name() + " の " + std::to_string(itemLine_) +
                                               " 行目、項目 " + itemWithItsBox(item) + ": 値 " +
                                               std::to_string(value) + " は " + std::to_string(lo) +
                                               " ～ " + std::to_string(hi) + " の範囲外です");
}

void LayoutReader::outOfRange(double value, double lo, double hi, const Item& item) const {
    throw RuntimeError(ErrorKind::BadData, in_.name() + " の " + std::to_string(itemLine_) +
                                               " 行目、項目 " + itemWithItsBox(item) + ": 値 " +
                                               generalNumber(value) + " は " + generalNumber(lo) +
                                               " ～ " + generalNumber(hi) + " の範囲外です");
}

// The record reader's own message ends with "（ファイル ...）"; the message
// here names the file and the line in front, so that part is dropped.
void LayoutReader::fail(ErrorKind kind, const Item& item, const std::string& cause) const {
    std::string text = cause;
    if (auto at = text.find("（ファイル "); at != std::string::npos) text.erase(at);
    throw RuntimeError(kind, in_.name() + " の " + std::to_string(itemLine_) + " 行目、項目 " +
                                 itemWithItsBox(item) + ": " + text);
}

}  // namespace zuv::data::file_detail
