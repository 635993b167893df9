#include "data/number_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/cp932.h"
#include "platform/decimal_digits.h"
#include "platform/runtime_error.h"
#include "platform/utf8_text.h"
#include "platform/vb_number.h"

namespace zuv::data {

namespace {

using zuv::kPow10;

// The magnitude of a value rounded half away from zero at `decimals`
// decimals, taken from its 15-significant-digit decimal form, as the digit
// string of the whole number magnitude * 10^decimals (no leading zeros,
// "0" for zero).
std::string roundedDigits(double value, int decimals) {
    if (!std::isfinite(value))
        throw zuv::RuntimeError(zuv::ErrorKind::Overflow,
                                "オーバーフローしました: 有限でない数値は書けません");
    const zuv::Significant15 s = zuv::significant15(std::fabs(value));
    const std::string_view digits(s.digits, 15);
    // Keep the digits down to 10^-decimals: k of them.
    const long k = static_cast<long>(s.exp10) + 1 + decimals;
    std::string kept;
    if (k <= 0) {
        // Every digit lies below the last printed decimal; only k = 0 can
        // round up (to one unit of the last decimal).
        kept = (k == 0 && digits[0] >= '5') ? "1" : "0";
    } else if (k >= static_cast<long>(digits.size())) {
        kept.reserve(static_cast<std::size_t>(k));
        kept = digits;
        kept.append(static_cast<std::size_t>(k) - digits.size(), '0');
    } else {
        kept = digits.substr(0, static_cast<std::size_t>(k));
        if (digits[static_cast<std::size_t>(k)] >= '5') {
            int i = static_cast<int>(kept.size()) - 1;
            while (i >= 0 && kept[i] == '9') kept[i--] = '0';
            if (i < 0)
                kept.insert(kept.begin(), '1');
            else
                ++kept[i];
        }
    }
    const std::size_t nz = kept.find_first_not_of('0');
    if (nz == std::string::npos) return "0";
    kept.erase(0, nz);
    return kept;
}

// The most digits the rounded magnitude of fixedBackwards may have.
constexpr long kShortDigits = 40;
// Room enough before the end for any text of fixedBackwards.
constexpr std::size_t kFixedRoom = kShortDigits + 8;

[[noreturn, gnu::cold, gnu::noinline]] void throwNotFinite() {
    throw zuv::RuntimeError(zuv::ErrorKind::Overflow,
                            "オーバーフローしました: 有限でない数値は書けません");
}

// The first k (1 to 14) of the 15 digits, rounded half up on the rest.
std::uint64_t cutRounded(std::uint64_t digits, long k) {
    const std::uint64_t unit = kPow10[15 - k];
    const std::uint64_t q = digits / unit;
    return digits % unit >= unit / 2 ? q + 1 : q;
}

// n copies of c put in front of `end`; returns where they begin.
char* putRepeated(char* end, char c, int n) {
    for (; n > 0; --n) *--end = c;
    return end;
}

// The text of a rounded magnitude of q·10^zeros units of the last of
// `decimals` decimals (q below 2·10^15), "-" in front when `negative` and
// q is not 0, put in front of `end`; returns where it begins.
[[gnu::noinline]] char* layOutFixed(std::uint64_t q, int zeros, int decimals, bool negative,
                                    char* end) {
    // Zeros at the end of the fraction, then the fraction digits q holds.
    const int fracZeros = zeros < decimals ? zeros : decimals;
    char* p = putRepeated(end, '0', fracZeros);
    const int fracDigits = decimals - fracZeros;
    std::uint64_t whole = q;
    if (fracDigits > 0) {
        // With 19 or more fraction digits q (< 10^19) is all fraction.
        const int shown = fracDigits < 19 ? fracDigits : 19;
        std::uint64_t frac = q;
        whole = 0;
        if (fracDigits < 19) {
            whole = q / kPow10[fracDigits];
            frac = q - whole * kPow10[fracDigits];
        }
        p = zuv::putDigitsBackwards(p, frac, shown);
        p = putRepeated(p, '0', fracDigits - shown);
    }
    if (decimals > 0) *--p = '.';
    // Zeros at the end of the whole part, then its digits (at least one).
    p = putRepeated(p, '0', zeros - fracZeros);
    p = zuv::putWholeBackwards(p, whole);
    if (negative && q != 0) *--p = '-';  // zero has no sign
    return p;
}

// The text of formatFixed(value, decimals) put in front of `end` (room for
// kFixedRoom characters) without building strings, when the rounded
// magnitude has at most kShortDigits digits and decimals is at most that;
// returns where it begins, or nullptr with nothing written otherwise. The
// same rule as roundedDigits: the 15 significant digits rounded half away
// from zero at the last decimal, done here on the digits as one whole number
// n·10^(exp10 - 14): the kept part is n / 10^(15 - k) for the k digits kept,
// rounded up when the dropped part n % 10^(15 - k) is at least half of it.
char* fixedBackwards(double value, int decimals, char* end) {
    if (!std::isfinite(value)) throwNotFinite();
    const zuv::Decimal15 s = zuv::decimal15(std::fabs(value));
    const long k = static_cast<long>(s.exp10) + 1 + decimals;  // digits kept
    if (k > 0 && k < 15 && decimals < 19) {
        // Most numbers: the 15 digits cut and rounded, the kept part (below
        // 10^15) split at the point by one division.
        const std::uint64_t q = cutRounded(s.digits, k);
        char* p = end;
        std::uint64_t whole = q;
        if (decimals > 0) {
            whole = q / kPow10[decimals];
            p = zuv::putDigitsBackwards(p, q - whole * kPow10[decimals], decimals);
            *--p = '.';
        }
        p = zuv::putWholeBackwards(p, whole);
        if (value < 0 && q != 0) *--p = '-';  // zero has no sign
        return p;
    }
    if (k > kShortDigits || decimals > kShortDigits) return nullptr;
    if (k <= 0) {
        // Every digit lies below the last printed decimal; only k = 0 can
        // round up (to one unit of the last decimal).
        const std::uint64_t q = (k == 0 && s.digits >= 5 * kPow10[14]) ? 1 : 0;
        return layOutFixed(q, 0, decimals, value < 0, end);
    }
    if (k >= 15) {
        // Every digit kept, and zeros after them.
        return layOutFixed(s.digits, s.digits == 0 ? 0 : static_cast<int>(k - 15), decimals,
                           value < 0, end);
    }
    // Cut inside the 15 digits with 19 or more decimals: the value is below
    // 10^-5, and the kept part all fraction.
    return layOutFixed(cutRounded(s.digits, k), 0, decimals, value < 0, end);
}

// The last n characters of n blanks + t.
std::string rightAlignCut(const std::string& t, std::size_t n) {
    return zuv::utf8Right(std::string(n, ' ') + t, n);
}

// One element of a number mask.
struct MaskItem {
    enum Kind { Zero, Hash, Point, Literal } kind;
    std::string text;  // for literals
};

struct MaskSection {
    std::vector<MaskItem> items;
    bool grouping = false;
    bool percent = false;
    // Taken from the items once the section is parsed (see measure()).
    std::size_t pointAt = 0;  // index of the first point, items.size() when none
    int intZeros = 0, intPlaces = 0, decPlaces = 0;
    std::vector<MaskItem::Kind> decKinds;  // the digit placeholders after the point
    // Only '0' placeholders, at least one before the point and one after any
    // point ("0", "00", "0.000"): the text is the fixed text of the value with
    // its whole digits padded with zeros to intZeros.
    bool plain = false;

    void measure() {
        pointAt = items.size();
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i].kind == MaskItem::Point) {
                pointAt = i;
                break;
            }
        for (std::size_t i = 0; i < items.size(); ++i) {
            const bool digit = items[i].kind == MaskItem::Zero || items[i].kind == MaskItem::Hash;
            if (!digit) continue;
            if (i < pointAt) {
                ++intPlaces;
                if (items[i].kind == MaskItem::Zero) ++intZeros;
            } else {
                ++decPlaces;
                decKinds.push_back(items[i].kind);
            }
        }
        int points = 0;
        bool onlyZeros = true;
        for (const MaskItem& it : items) {
            if (it.kind == MaskItem::Point) ++points;
            if (it.kind == MaskItem::Hash || it.kind == MaskItem::Literal) onlyZeros = false;
        }
        plain = onlyZeros && !grouping && !percent && intZeros >= 1 &&
                (points == 0 || (points == 1 && decPlaces > 0));
    }
};

std::vector<MaskSection> parseMask(std::string_view mask) {
    std::vector<MaskSection> sections(1);
    std::vector<std::string> ch = zuv::utf8Characters(mask);
    for (std::size_t i = 0; i < ch.size(); ++i) {
        const std::string& c = ch[i];
        MaskSection& sec = sections.back();
        if (c == ";") {
            sections.emplace_back();
        } else if (c == "0") {
            sec.items.push_back({MaskItem::Zero, {}});
        } else if (c == "#") {
            sec.items.push_back({MaskItem::Hash, {}});
        } else if (c == ".") {
            sec.items.push_back({MaskItem::Point, {}});
        } else if (c == ",") {
            sec.grouping = true;  // thousands separator between digit placeholders
        } else if (c == "%") {
            sec.percent = true;
            sec.items.push_back({MaskItem::Literal, "%"});
        } else if (c == "\\") {
            if (i + 1 < ch.size()) sec.items.push_back({MaskItem::Literal, ch[++i]});
        } else if (c == "\"") {
            std::string lit;
            while (++i < ch.size() && ch[i] != "\"") lit += ch[i];
            sec.items.push_back({MaskItem::Literal, lit});
        } else {
            sec.items.push_back({MaskItem::Literal, c});
        }
    }
    for (MaskSection& sec : sections) sec.measure();
    return sections;
}

std::string groupThousands(const std::string& digits) {
    std::string out;
    int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        out.push_back(digits[static_cast<std::size_t>(i)]);
        int left = n - 1 - i;
        if (left > 0 && left % 3 == 0) out.push_back(',');
    }
    return out;
}

// Formats a non-negative magnitude by one section. Sets `isZero` when the
// printed digits are all zero. The rounded digits come from the fixed text
// of the magnitude (fixedBackwards, or formatFixed for a long one).
std::string formatSection(double magnitude, const MaskSection& sec, bool& isZero) {
    if (sec.percent) magnitude *= 100.0;
    char fixed[kFixedRoom];
    char* const fixedEnd = fixed + sizeof fixed;
    std::string longer;
    std::string_view text;
    if (const char* b = fixedBackwards(magnitude, sec.decPlaces, fixedEnd)) {
        text = std::string_view(b, static_cast<std::size_t>(fixedEnd - b));
    } else {
        longer = formatFixed(magnitude, sec.decPlaces);
        text = longer;
    }
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view frac =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    isZero = whole == "0" && frac.find_first_not_of('0') == std::string_view::npos;

    // Integer digits: at least as many as the mask's '0' placeholders; a
    // zero integer part with only '#' placeholders prints nothing.
    std::string ints;
    if (!(whole == "0" && sec.intZeros == 0)) {
        if (static_cast<int>(whole.size()) < sec.intZeros)
            ints.append(static_cast<std::size_t>(sec.intZeros) - whole.size(), '0');
        ints += whole;
    }
    if (sec.grouping) ints = groupThousands(ints);

    // Integer digits go to the placeholders from the right, one each; the
    // leftmost placeholder takes whatever is left.
    const auto& items = sec.items;
    const long L = static_cast<long>(ints.size());
    std::string out;
    out.reserve(items.size() + ints.size() + 4);
    int placesRight = sec.intPlaces;  // placeholders from this item to the point
    for (std::size_t i = 0; i < sec.pointAt; ++i) {
        const MaskItem& it = items[i];
        if (it.kind == MaskItem::Literal) {
            out += it.text;
            continue;
        }
        if (placesRight == sec.intPlaces) {
            const long take = L - (sec.intPlaces - 1);
            if (take > 0) out.append(ints, 0, static_cast<std::size_t>(take));
        } else if (L - placesRight >= 0) {
            out += ints[static_cast<std::size_t>(L - placesRight)];
        }
        --placesRight;
    }
    if (sec.intPlaces == 0 && L > 0) out += ints;  // no integer placeholder: before the point

    if (sec.pointAt < items.size()) {
        // Trailing '#' decimals drop trailing zeros.
        int keep = sec.decPlaces;
        while (keep > 0 && sec.decKinds[static_cast<std::size_t>(keep - 1)] == MaskItem::Hash &&
               frac[static_cast<std::size_t>(keep - 1)] == '0')
            --keep;
        out += '.';
        int d = 0;
        for (std::size_t i = sec.pointAt + 1; i < items.size(); ++i) {
            const MaskItem& it = items[i];
            if (it.kind == MaskItem::Literal) {
                out += it.text;
            } else if (it.kind == MaskItem::Point) {
                out += '.';  // a second point is printed literally
            } else {
                if (d < keep) out += frac[static_cast<std::size_t>(d)];
                ++d;
            }
        }
    }
    return out;
}

}  // namespace

std::string formatAllDecimals(double value, int decimals) {
    if (!std::isfinite(value) || value == 0.0) return formatFixed(value, decimals);
    // The decimals of the last nonzero of the 15 significant digits.
    const zuv::Decimal15 s = zuv::decimal15(std::fabs(value));
    int last = 14;  // the place of the last significant digit below the first
    for (std::uint64_t d = s.digits; last > 0 && d % 10 == 0; d /= 10) --last;
    const int needed = last - s.exp10;
    if (needed > 20) return generalNumber(value);
    return formatFixed(value, std::max(decimals, needed));
}

std::string formatFixed(double value, int decimals) {
    if (decimals < 0) decimals = 0;
    char text[kFixedRoom];
    char* const end = text + sizeof text;
    if (char* b = fixedBackwards(value, decimals, end)) return std::string(b, end);
    const std::string digits = roundedDigits(value, decimals);
    const auto n = digits.size();
    const auto dec = static_cast<std::size_t>(decimals);
    std::string s;
    s.reserve(n + dec + 3);
    if (value < 0 && digits != "0") s += '-';  // a value printed as zero has no sign
    if (n <= dec) {
        // Below one: "0." and the digits behind leading zeros.
        s += '0';
        if (dec > 0) {
            s += '.';
            s.append(dec - n, '0');
            s += digits;
        }
    } else {
        s.append(digits, 0, n - dec);
        if (dec > 0) {
            s += '.';
            s.append(digits, n - dec, dec);
        }
    }
    return s;
}

namespace {

// The parsed form of a mask. A report uses a few dozen masks many thousand
// times each, so each is parsed once per thread and kept.
const std::vector<MaskSection>& parsedMask(std::string_view mask) {
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    thread_local std::unordered_map<std::string, std::vector<MaskSection>, Hash, std::equal_to<>>
        known;
    // A run of texts mostly repeats its mask: the last one found is tried
    // first, by its text.
    thread_local const std::pair<const std::string, std::vector<MaskSection>>* last = nullptr;
    if (last != nullptr && last->first == mask) return last->second;
    if (const auto it = known.find(mask); it != known.end()) {
        last = &*it;
        return it->second;
    }
    if (known.size() >= 4096) {  // masks made up at run time: keep it bounded
        known.clear();
        last = nullptr;
    }
    last = &*known.emplace(std::string(mask), parseMask(mask)).first;
    return last->second;
}

}  // namespace

std::string Format(double value, std::string_view mask) {
    const std::vector<MaskSection>& sections = parsedMask(mask);
    if (sections.size() == 1 && sections[0].items.empty()) {
        // An empty mask: the general number text.
        char buf[64];
        auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
        return std::string(buf, res.ptr);
    }
    if (sections.size() == 1 && sections[0].plain) {
        // The fixed text, its sign as Format puts it (none on a value that
        // prints as zero), with zeros in front of its whole digits up to the
        // mask's count.
        const MaskSection& sec = sections[0];
        char text[kFixedRoom + 32];
        char* const end = text + sizeof text;
        if (char* b = fixedBackwards(value, sec.decPlaces, end)) {
            const bool negative = *b == '-';
            const long whole = (end - b) - negative - (sec.decPlaces > 0 ? sec.decPlaces + 1 : 0);
            const long pad = sec.intZeros - whole;
            if (pad <= 0) return std::string(b, end);
            if (pad + 1 < b - text) {
                if (negative) ++b;
                b -= pad;
                std::memset(b, '0', static_cast<std::size_t>(pad));
                if (negative) *--b = '-';
                return std::string(b, end);
            }
        }
    }
    bool isZero = false;
    if (value < 0 && sections.size() >= 2) { return formatSection(-value, sections[1], isZero); }
    if (value == 0 && sections.size() >= 3) { return formatSection(0.0, sections[2], isZero); }
    std::string s = formatSection(std::fabs(value), sections[0], isZero);
    if (value < 0 && !isZero) s.insert(s.begin(), '-');
    return s;
}

std::string FormatKeta(int width, int decimals, double value) {
    std::string s;
    appendFormatKeta(s, width, decimals, value);
    return s;
}

std::string FormatKetaVerdict(int width, int decimals, double value, double limit, bool exceeded) {
    std::string text = FormatKeta(width, decimals, value);
    if (!exceeded) return text;
    const int d = (decimals >= 0 && decimals <= 9) ? decimals : 10;
    // The figures as printed, compared as the numbers they read.
    const double shownLimit = Val(formatFixed(limit, d));
    if (Val(formatFixed(value, d)) > shownLimit) return text;
    return FormatKeta(width, decimals, shownLimit + std::pow(10.0, -d));
}

namespace {

// The magnitude of formatFixed(value, decimals) for the digits `s` of the
// value, as a whole number R of units of the last of the 15 digits: the
// figure reads R·10^(exp10 - 14). The same rounding as fixedBackwards: the
// 15 digits cut after the last decimal and rounded half up. R is at most
// 10^15 (a carry out of 999...9).
std::uint64_t figureOnDigitScale(const zuv::Decimal15& s, int decimals) {
    const long k = static_cast<long>(s.exp10) + 1 + decimals;  // digits kept
    if (k >= 15) return s.digits;
    if (k <= 0) return (k == 0 && s.digits >= 5 * kPow10[14]) ? kPow10[15] : 0;
    return cutRounded(s.digits, k) * kPow10[15 - k];
}

}  // namespace

int KetaOfValue(double value, int decimals, int maxDecimals) {
    const auto clamp = [](int n) { return (n >= 0 && n <= 9) ? n : 10; };
    const int first = clamp(decimals);
    const int last = std::max(first, clamp(maxDecimals));
    if (std::isfinite(value) && std::fabs(value) < 1e300) {
        // The figures compared on the value's digits, without printing and
        // reading them: two figures read the same number exactly when they
        // are the same decimal. Two different ones differ by at least a unit
        // of the 15th significant digit (R apart by 1 or more, R at most
        // 10^15), a relative step of 1e-15, over four times the spacing of
        // doubles, so their readings differ too. (Near the largest double a
        // figure may read as an overflow: that is left to the texts below.)
        const zuv::Decimal15 s = zuv::decimal15(std::fabs(value));
        const std::uint64_t full = figureOnDigitScale(s, last);
        for (int n = first; n < last; ++n)
            if (figureOnDigitScale(s, n) == full) return n;
        return last;
    }
    // The value as far as the widest figure reads it.
    const double full = Val(formatFixed(value, last));
    for (int n = first; n < last; ++n)
        if (Val(formatFixed(value, n)) == full) return n;
    return last;
}

std::string FormatKetaOfValue(int width, int decimals, double value, int maxDecimals) {
    return FormatKeta(width, KetaOfValue(value, decimals, maxDecimals), value);
}

std::string FormatKetaOfValueWithin(int width, int decimals, double value, int maxDecimals,
                                    int room) {
    int n = KetaOfValue(value, decimals, maxDecimals);
    while (n > decimals && static_cast<int>(formatFixed(value, n).size()) > room) --n;
    return FormatKeta(width, n, value);
}

std::string FormatDepthText(double cm) { return FormatKetaOfValue(5, 1, cm, 2); }

namespace {

// The texts of the figures a thread printed last, by width, decimals and the
// value's bits: a report prints many figures more than once (a cell's bars
// and depth in each of its check tables, a load in several sections), and a
// text found here is the one the formatting gave before. Only texts that fit
// an entry are kept (a usual field).
class RecentFigures {
  public:
    struct Entry {
        std::uint64_t bits = 0;
        std::int16_t width = -1;  // no entry
        std::int8_t decimals = 0;
        std::uint8_t length = 0;
        char text[20];
    };
    static constexpr std::size_t kMostLength = sizeof Entry::text;

    Entry& slot(std::uint64_t bits, int width, int decimals) {
        // Fibonacci hashing of the three: neighbouring values and fields
        // spread over the table.
        const std::uint64_t key =
            bits ^ (static_cast<std::uint64_t>(width) << 8 | static_cast<std::uint64_t>(decimals));
        return entries_[(key * 0x9E3779B97F4A7C15ull) >> (64 - kBits)];
    }

  private:
    static constexpr int kBits = 10;
    std::array<Entry, std::size_t(1) << kBits> entries_{};
};

constinit thread_local RecentFigures tRecentFigures;

}  // namespace

void appendFormatKeta(std::string& out, int width, int decimals, double value) {
    const int d = (decimals >= 0 && decimals <= 9) ? decimals : 10;
    const auto bits = std::bit_cast<std::uint64_t>(value);
    // A width below the text's length puts no blanks, whatever it is.
    const int w = width < 0 ? 0 : width;
    RecentFigures::Entry& known = tRecentFigures.slot(bits, w, d);
    if (known.bits == bits && known.width == w && known.decimals == d) {
        out.append(known.text, known.length);
        return;
    }
    // The text and the blanks before it put together at the end of one
    // buffer and appended at once.
    char text[kFixedRoom + 24];
    char* const end = text + sizeof text;
    char* b = fixedBackwards(value, d, end);
    if (b == nullptr) {
        const std::string longer = formatFixed(value, d);
        if (width > static_cast<int>(longer.size()))
            out.append(static_cast<std::size_t>(width) - longer.size(), ' ');
        out += longer;
        return;
    }
    const auto n = end - b;
    if (width > n) {
        // The few blanks of a usual field in one store of sixteen before the
        // text, of which the last width - n are taken (the text of
        // fixedBackwards leaves at least 24 characters of room before it).
        constexpr std::ptrdiff_t kBlankRun = 16;
        static_assert(sizeof text - kFixedRoom >= static_cast<std::size_t>(kBlankRun));
        if (width - n <= kBlankRun) {
            std::memcpy(b - kBlankRun, "                ", kBlankRun);
            b -= width - n;
        } else if (width - n <= b - text) {
            b -= width - n;
            std::memset(b, ' ', static_cast<std::size_t>(width - n));
        } else {
            out.append(static_cast<std::size_t>(width - n), ' ');
        }
    }
    out.append(b, static_cast<std::size_t>(end - b));
    // Kept when the whole text, its blanks too, was composed here and fits.
    if (end - b >= width && end - b <= static_cast<std::ptrdiff_t>(RecentFigures::kMostLength)) {
        known.bits = bits;
        known.width = static_cast<std::int16_t>(w);
        known.decimals = static_cast<std::int8_t>(d);
        known.length = static_cast<std::uint8_t>(end - b);
        std::memcpy(known.text, b, static_cast<std::size_t>(end - b));
    }
}

std::string FormatKetaKakko(int width, int decimals, double value) {
    int d = (decimals >= 0 && decimals <= 9) ? decimals : 10;
    std::string s = formatFixed(value, d);
    int len = static_cast<int>(s.size());
    if (width < len) return s;
    // Bracketed when the printed number is negative (a value that rounds
    // to zero prints unsigned and is not bracketed).
    if (s[0] == '-' && width - len >= 2)
        return "(" + std::string(static_cast<std::size_t>(width - len - 2), ' ') + s + ")";
    return std::string(static_cast<std::size_t>(width - len), ' ') + s;
}

std::string FormatKakko(double value, bool paren, int ketaMoment) {
    const char* mark1 = paren ? "(" : " ";
    const char* mark2 = paren ? ")" : " ";
    return mark1 + FormatKeta(8, ketaMoment, value) + mark2;
}

std::string Get_Fugou(double value) {
    if (value > 0) return "＋";
    if (value < 0) return "－";
    return "±";
}

std::string Format_Fugou(double value, std::string_view mask) {
    std::size_t n = zuv::utf8Length(mask);
    if (value == 1e-10) return std::string(n, ' ');
    std::string t;
    if (!mask.empty() && mask[0] == '+' && value > 0) {
        t = Format(value, mask);
    } else {
        std::vector<std::string> ch = zuv::utf8Characters(mask);
        std::string m = "#";
        for (std::size_t i = 1; i < ch.size(); ++i) m += ch[i];
        t = mask.empty() ? Format(value, mask) : Format(value, m);
    }
    // A number wider than the mask comes out whole: cutting its leftmost
    // characters would print a wrong number (-1.50 in "0.00" as 1.50).
    if (static_cast<std::size_t>(Len(t)) > n) return t;
    return rightAlignCut(t, n);
}

std::string Format_Fugou(std::string_view text, std::string_view mask) {
    // A text that holds a number is formatted as that number.
    if (const auto number = zuv::numericValue(text)) return Format_Fugou(*number, mask);
    std::size_t n = zuv::utf8Length(mask);
    std::size_t a = text.find_first_not_of(' ');
    if (a == std::string_view::npos) return std::string(n, ' ');
    return rightAlignCut(std::string(text), n);
}

int32_t Get_ByteLen(std::string_view text) { return static_cast<int32_t>(zuv::cp932Length(text)); }

int16_t Get_ByteLen2(std::string_view text) {
    std::size_t n = zuv::cp932Length(text);
    if (n > 32767)
        throw zuv::RuntimeError(zuv::ErrorKind::Overflow,
                                "オーバーフローしました: " + std::to_string(n) + " バイトの文字列");
    return static_cast<int16_t>(n);
}

int32_t Len(std::string_view text) { return static_cast<int32_t>(zuv::utf8Length(text)); }

}  // namespace zuv::data
