#include "printed_formulas.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <set>
#include <sstream>
#include <tuple>
#include <utility>

#include "ui/viewer/block_rows.h"
#include "ui/viewer/marked_text.h"
#include "ui/viewer/template_check.h"

namespace zuv::formulas {

namespace fs = std::filesystem;
using ui::viewer::Element;
using ui::viewer::ElementKind;
using ui::viewer::FieldAlign;
using ui::viewer::PageTemplate;

// ---------------------------------------------------------------------------
// Text

namespace {

// The characters of a laid-out row, and the text of characters, as the
// viewer reads them.
std::u32string decode(std::string_view s) { return ui::viewer::codePoints(s); }
std::string encode(std::u32string_view s) { return ui::viewer::utf8Text(s); }
std::string encode(char32_t c) { return ui::viewer::utf8Text(std::u32string_view(&c, 1)); }

constexpr char32_t kOpen = 0xE000;
constexpr char32_t kClose = 0xE001;
// Marks around the value of a name field ("@names"): a word, whatever it holds.
constexpr char32_t kNameOpen = 0xE003;
constexpr char32_t kNameClose = 0xE004;
// A column mark: the text after it stands at the column of the character
// after the mark (kColumn0 + column), where the page places it; a mark
// behind the text before it ends that text there (a value condensed into
// the room of its row).
constexpr char32_t kAt = 0xE002;
constexpr char32_t kColumn0 = 0xE100;

// The markup of the reports read as text, in the runs the viewer draws
// (markedRuns): raised text written "^{…}", lowered text joined to what it
// lowers ("σ$Ss$Z" reads "σs", "Ｄ\\D0" reads "Ｄ0").
std::string readMarkup(const std::string& text) {
    if (text.find_first_of("$\\") == std::string::npos) return text;
    std::string out;
    for (const ui::viewer::TextRun& run : ui::viewer::markedRuns(QString::fromStdString(text))) {
        const std::string t = run.text.toStdString();
        out += run.shift == ui::viewer::RunShift::Raised ? "^{" + t + "}" : t;
    }
    return out;
}

// The columns a laid-out text takes on the page: the "^{…}" of raised text
// takes none of its own, as the markers it stands for take none.
int pageColumns(const std::string& text) {
    int n = ui::viewer::displayColumns(text);
    for (char c : text)
        if (c == '^' || c == '{' || c == '}') --n;
    return n;
}

std::string trimmed(const std::string& s) {
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

std::string columnMark(int column) {
    return encode(kAt) + encode(kColumn0 + static_cast<char32_t>(std::clamp(column, 0, 255)));
}

}  // namespace

std::vector<std::string> layoutRows(const PageTemplate& t, const Element& e) {
    // A text of the row where the page places it: a value as valueSpan
    // places it, `drawn` columns of its own `natural` where it is condensed.
    struct Piece {
        double from;
        std::string text;
        bool value;
        double drawn;
        int natural;
    };
    const auto places = ui::viewer::placeFields(t, e.fields);
    const std::string shown = ui::viewer::shownRows(t, e, places);
    std::vector<std::vector<Piece>> rows(shown.size());
    for (const auto& x : t.texts)
        if (x.row >= 0 && x.row < t.rows && shown[std::size_t(x.row)] == '1') {
            std::string text = readMarkup(x.text);
            const int w = pageColumns(text);
            rows[std::size_t(x.row)].push_back(
                {double(x.column), std::move(text), false, double(w), w});
        }
    for (const auto& [f, place, already] : places) {
        if (!place || shown[std::size_t(place->row)] != '1' ||
            f->value.find_first_not_of(' ') == std::string::npos)
            continue;
        // The blanks around a value are its field's: the value stands in its
        // field's column as its alignment says.
        std::string v = trimmed(readMarkup(f->value));
        const int w = pageColumns(v);
        const auto [left, right] = ui::viewer::freeColumns(t, *place);
        const auto span =
            ui::viewer::valueSpan(place->column, place->width, place->align, left, right, w, 0.5);
        const bool name =
            std::find(t.nameFields.begin(), t.nameFields.end(), f->code) != t.nameFields.end();
        if (name) v = encode(kNameOpen) + v + encode(kNameClose);
        rows[std::size_t(place->row)].push_back({span.from, std::move(v), !name, span.width, w});
    }
    std::vector<std::string> out;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (shown[r] != '1') continue;
        auto& row = rows[r];
        std::stable_sort(row.begin(), row.end(),
                         [](const Piece& a, const Piece& b) { return a.from < b.from; });
        std::string line;
        int width = 0;
        for (const auto& p : row) {
            const int at = static_cast<int>(std::floor(p.from + 1e-9));
            if (width > 0) {
                const int gap = std::max(1, at - width);
                line += std::string(static_cast<std::size_t>(gap), ' ');
                width += gap;
            } else if (at > 0) {
                line += std::string(static_cast<std::size_t>(at), ' ');
                width = at;
            }
            if (p.value) line += kValueOpen;
            line += p.text;
            if (p.value) line += kValueClose;
            width += p.natural;
            // A value condensed into the room of its row ends where the room does.
            if (p.drawn < p.natural) line += columnMark(width = static_cast<int>(p.from + p.drawn));
        }
        out.push_back(line);
    }
    return out;
}

std::string shownRow(const std::string& row) {
    std::string out;
    const std::u32string s = decode(row);
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == kAt) {
            ++i;
            continue;
        }
        if (s[i] != kOpen && s[i] != kClose && s[i] != kNameOpen && s[i] != kNameClose)
            out += encode(s[i]);
    }
    return out;
}

std::string verdictName(Verdict v) {
    switch (v) {
        case Verdict::Holds: return "holds";
        case Verdict::Loose: return "loose";
        case Verdict::False: return "false";
        case Verdict::Unbound: return "unbound";
        case Verdict::Unfinished: return "unfinished";
        case Verdict::Unreadable: return "unreadable";
        case Verdict::Untrue: return "untrue";
    }
    return "?";
}

int CheckResult::uncheckedCount() const {
    int n = 0;
    for (const auto& [tpl, c] : perTemplate) n += c.unchecked;
    return n;
}

int CheckResult::checkedCount() const {
    int n = 0;
    for (const auto& [tpl, c] : perTemplate) n += c.checked;
    return n;
}

int CheckResult::readNothingCount() const {
    int n = 0;
    for (const auto& [tpl, c] : perTemplate) n += c.readNothing;
    return n;
}

void CheckResult::add(const CheckResult& o) {
    for (const auto& [k, c] : o.perTemplate) {
        TemplateCount& t = perTemplate[k];
        t.checked += c.checked;
        t.unchecked += c.unchecked;
        t.faults += c.faults;
        t.loose += c.loose;
        t.blocks += c.blocks;
        t.readNothing += c.readNothing;
    }
    faults.insert(faults.end(), o.faults.begin(), o.faults.end());
    loose.insert(loose.end(), o.loose.begin(), o.loose.end());
    for (const auto& [k, m] : o.unchecked)
        for (const auto& [f, n] : m) unchecked[k][f] += n;
    blocks += o.blocks;
    reports += o.reports;
}

// ---------------------------------------------------------------------------
// Intervals

namespace {

struct Iv {
    double lo = 0, hi = 0;
    static Iv exact(double v) { return {v, v}; }
    static Iv all() {
        return {-std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
    }
    bool bounded() const { return std::isfinite(lo) && std::isfinite(hi); }
    double mid() const { return bounded() ? (lo + hi) / 2 : std::nan(""); }
};

Iv operator+(Iv a, Iv b) { return {a.lo + b.lo, a.hi + b.hi}; }
Iv operator-(Iv a, Iv b) { return {a.lo - b.hi, a.hi - b.lo}; }
Iv operator-(Iv a) { return {-a.hi, -a.lo}; }
Iv operator*(Iv a, Iv b) {
    const double p[] = {a.lo * b.lo, a.lo * b.hi, a.hi * b.lo, a.hi * b.hi};
    return {*std::min_element(p, p + 4), *std::max_element(p, p + 4)};
}
Iv operator/(Iv a, Iv b) {
    if (b.lo <= 0 && b.hi >= 0) return Iv::all();
    return a * Iv{1 / b.hi, 1 / b.lo};
}
Iv ivAbs(Iv a) {
    if (a.lo >= 0) return a;
    if (a.hi <= 0) return -a;
    return {0, std::max(-a.lo, a.hi)};
}
bool integral(Iv e) { return e.lo == e.hi && e.lo == std::floor(e.lo) && std::fabs(e.lo) <= 64; }
Iv ivPow(Iv b, Iv e) {
    // Integer exponents of any base; otherwise a positive base.
    if (integral(e)) {
        const int n = static_cast<int>(e.lo);
        Iv r = Iv::exact(1);
        for (int i = 0; i < std::abs(n); ++i) r = r * b;
        if (n % 2 == 0 && b.lo < 0 && b.hi > 0) r.lo = std::max(r.lo, 0.0);
        if (n < 0) r = Iv::exact(1) / r;
        return r;
    }
    if (b.lo <= 0) return Iv::all();
    const double p[] = {std::pow(b.lo, e.lo), std::pow(b.lo, e.hi), std::pow(b.hi, e.lo),
                        std::pow(b.hi, e.hi)};
    return {*std::min_element(p, p + 4), *std::max_element(p, p + 4)};
}
// Two readings of a number agree when their intervals meet (a hair of slack
// for the binary fractions of the arithmetic). Both are bounded: what an
// unbounded reading gives is not known (see gives).
bool meet(Iv a, Iv b) {
    const double slack =
        1e-9 * std::max({1.0, std::fabs(a.lo), std::fabs(a.hi), std::fabs(b.lo), std::fabs(b.hi)});
    return a.lo <= b.hi + slack && b.lo <= a.hi + slack;
}

std::string fmt(double v) {
    if (!std::isfinite(v)) return v > 0 ? "∞" : "-∞";
    std::ostringstream o;
    o.precision(6);
    o << v;
    return o.str();
}

std::string fmt(Iv v) {
    if (v.lo == v.hi) return fmt(v.lo);
    if (!v.bounded()) return "(any value)";
    return fmt(v.mid()) + " [" + fmt(v.lo) + ", " + fmt(v.hi) + "]";
}

// The values a number printed as `v` to a last digit of `unit` stands for:
// those the program's rounding prints so, under either of its methods, and
// those its formatting prints so. The program rounds a value's magnitude and
// puts the sign back: half up as Int(y + 0.501), so that a fraction of the
// unit from 0.499 goes up (24.99 kN/m² = 0.02499 N/mm² prints 0.03), or
// half to even with a tie band from 0.4999 to 0.5001; its formatting rounds
// the decimal form half away from zero. A printed 0 stands for magnitudes
// that go down under every rule.
Iv printedReading(double v, double unit) {
    const double down = 0.5001 * unit;  // the most a magnitude rounded down sheds
    const double up = 0.501 * unit;     // the most a magnitude rounded up gains
    const double m = std::fabs(v);
    if (m == 0) return {-down, down};
    const Iv magnitude{m - up, m + down};
    return v < 0 ? -magnitude : magnitude;
}

// The reading of a number printed as `v` (rounded: `rounded`) no further
// from it than kTightTolerance of it: a value that holds with the printed
// numbers taken so holds as printed; one that needs them taken further holds
// only within the looseness of their digits (a factor printed "1.0" taken
// as 1.05).
Iv tightReading(double v, Iv rounded) {
    const double room = kTightTolerance * std::fabs(v);
    return {std::max(rounded.lo, v - room), std::min(rounded.hi, v + room)};
}

// ---------------------------------------------------------------------------
// Units: a number's unit gives its value in newtons and metres, so that a
// formula of values in several units (M in kN・m, X in cm, I in cm4, σ in
// N/mm2) is evaluated as a checker converts them.

struct Unit {
    const char* text;
    double scale;  // to N and m
    int force, length;
    bool dimensioned;
};

// Longest first where one begins another.
const Unit kUnits[] = {
    {"kN・m/m", 1e3, 1, 0, true},   {"kN·m/m", 1e3, 1, 0, true},
    {"kN・m", 1e3, 1, 1, true},     {"kN·m", 1e3, 1, 1, true},
    {"MN・m", 1e6, 1, 1, true},     {"MN·m", 1e6, 1, 1, true},
    {"kN/m^{3}", 1e3, 1, -3, true}, {"kN/m^{2}", 1e3, 1, -2, true},
    {"kN/m2", 1e3, 1, -2, true},    {"kN/mm^{2}", 1e9, 1, -2, true},
    {"kN/m", 1e3, 1, -1, true},     {"N/mm^{2}", 1e6, 1, -2, true},
    {"N/mm2", 1e6, 1, -2, true},    {"kN", 1e3, 1, 0, true},
    {"MN", 1e6, 1, 0, true},        {"cm^{2}/m", 1e-4, 0, 1, true},
    {"mm^{2}/m", 1e-6, 0, 1, true}, {"cm^{2}/年", 1, 0, 0, false},
    {"mm^{2}", 1e-6, 0, 2, true},   {"cm^{2}", 1e-4, 0, 2, true},
    {"m^{2}", 1, 0, 2, true},       {"cm^{3}", 1e-6, 0, 3, true},
    {"m^{3}", 1, 0, 3, true},       {"cm^{4}", 1e-8, 0, 4, true},
    {"m^{4}", 1, 0, 4, true},       {"mm", 1e-3, 0, 1, true},
    {"cm", 1e-2, 0, 1, true},       {"m", 1, 0, 1, true},
    {"N", 1, 1, 0, true},           {"%", 1, 0, 0, false},
    {"°", 1, 0, 0, false},          {"千回", 1, 0, 0, false},
    {"回", 1, 0, 0, false},         {"年", 1, 0, 0, false},
    {"kg/m^{3}", 1, 0, 0, false},   {"本", 1, 0, 0, false},
};

// A printed value with its unit, and its reading within kTightTolerance
// (none: the value as read, an exact number or one worked out).
struct Quantity {
    Iv raw;
    const Unit* unit = nullptr;
    std::optional<Iv> tight = std::nullopt;
};
Iv tightOf(const Quantity& q) { return q.tight ? *q.tight : q.raw; }

// ---------------------------------------------------------------------------
// Tokens

enum class Tk {
    Num,
    Sym,
    Op,
    LParen,
    RParen,
    Bar,
    Caret,
    LBrace,
    RBrace,
    Eq,
    Arrow,
    Cmp,
    Func,
    Unit,
    Word,
    Sep
};

struct Token {
    Tk kind = Tk::Word;
    std::string text;
    char op = 0;  // Op: + - * /   Cmp: < > l (≦) g (≧)
    Iv value;     // Num
    Iv tight;     // Num: the value within kTightTolerance of the printed one
    bool printed = false;
    bool space = false;       // a blank before it
    int gap = 0;              // how many
    int col = 0, endCol = 0;  // its columns on the row
    const Unit* unit = nullptr;
    bool name = false;  // Word: a name of the folder, text whatever it holds
};

bool isGreek(char32_t c) {
    return (c >= 0x391 && c <= 0x3A9) || (c >= 0x3B1 && c <= 0x3C9) || c == 0x3D5;
}
bool isLatin(char32_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isFullLatin(char32_t c) {
    return (c >= 0xFF21 && c <= 0xFF3A) || (c >= 0xFF41 && c <= 0xFF5A);
}
bool isLetter(char32_t c) { return isLatin(c) || isGreek(c) || isFullLatin(c); }
bool isDigit(char32_t c) { return c >= '0' && c <= '9'; }
bool isPrime(char32_t c) { return c == '\'' || c == 0x2019 || c == 0x2032; }
bool isSpace(char32_t c) { return c == ' ' || c == 0x3000 || c == '\t'; }

int opOf(char32_t c) {
    switch (c) {
        case '+':
        case 0xFF0B: return '+';
        case 0x2212:
        case 0xFF0D: return '-';
        case 0xD7:
        case '*':
        case 0x30FB:
        case 0xFF65:
        case 0xB7: return '*';
        case '/':
        case 0xFF0F:
        case 0xF7: return '/';
        default: return 0;
    }
}

int cmpOf(char32_t c) {
    switch (c) {
        case '<':
        case 0xFF1C: return '<';
        case '>':
        case 0xFF1E: return '>';
        case 0x2266:
        case 0x2264: return 'l';
        case 0x2267:
        case 0x2265: return 'g';
        default: return 0;
    }
}

bool isSep(char32_t c) {
    return c == ',' || c == 0xFF0C || c == 0x3001 || c == ';' || c == 0xFF1B || c == ':' ||
           c == 0xFF1A || c == 0x3002;
}

bool startsWith(std::u32string_view s, std::size_t i, std::u32string_view p) {
    return i <= s.size() && s.substr(i).substr(0, p.size()) == p;
}

// A character of a symbol wherever it stands.
bool symbolLetter(char32_t c) { return isLetter(c) || isDigit(c) || isPrime(c) || c == '_'; }

// Does a symbol's character continue at s[i]?
bool symbolChar(const std::u32string& s, std::size_t i) {
    const char32_t c = s[i];
    if (symbolLetter(c)) return true;
    // "H.W.L": a point between letters
    return c == '.' && i + 1 < s.size() && isLetter(s[i + 1]) && i > 0 && isLetter(s[i - 1]);
}

const Unit* unitAt(const std::u32string& s, std::size_t i, std::size_t& len) {
    for (const Unit& u : kUnits) {
        const std::u32string t = decode(u.text);
        if (!startsWith(s, i, t)) continue;
        const std::size_t e = i + t.size();
        if (e < s.size() && (symbolChar(s, e) || s[e] == '^')) continue;
        len = t.size();
        return &u;
    }
    return nullptr;
}

int columnsOf(char32_t c) {
    if (c == kOpen || c == kClose || c == kNameOpen || c == kNameClose || c == '^' || c == '{' ||
        c == '}')
        return 0;
    return ui::viewer::displayColumns(c);
}

// A row read into tokens: each reading below reads one kind of text at the
// character it stands at (and what it joins), and says whether it read it;
// the first that reads a character reads it, in the order of `lex`.
// The names of a folder, as characters: text wherever a row prints them.
using NameList = std::vector<std::u32string>;

class RowLexer {
  public:
    RowLexer(const std::string& row, const NameList* names) : s_(decode(row)), names_(names) {}

    std::vector<Token> tokens() {
        while (i_ < s_.size()) {
            const std::size_t at = i_;
            const bool read = readMark() || readBlank() || readName() || readLeftOut() ||
                              readNumber() || readUnit() || readProductX() || readSumName() ||
                              readLetters() || readListDot();
            // Every character is read: what no reading takes (and a reading
            // that took nothing) is a sign or a word of the page.
            if (!read || i_ == at) readSign();
        }
        return std::move(out_);
    }

  private:
    char32_t at(std::size_t k) const { return k < s_.size() ? s_[k] : 0; }
    bool after(Tk kind) const { return !out_.empty() && out_.back().kind == kind; }
    // Whether the text just read is joined to a word before it.
    bool joinedToWord() const { return !space_ && after(Tk::Word); }

    // The columns of s_[from, to).
    int width(std::size_t from, std::size_t to) const {
        int w = 0;
        for (std::size_t k = from; k < to; ++k) w += columnsOf(s_[k]);
        return w;
    }
    // A token of s_[i_, to), read to `to`.
    void push(Token t, std::size_t to) {
        if (t.text.empty()) t.text = encode(std::u32string_view(s_).substr(i_, to - i_));
        t.space = space_;
        t.gap = gap_;
        t.col = col_;
        t.endCol = col_ + width(i_, to);
        col_ = t.endCol;
        space_ = false;
        gap_ = 0;
        out_.push_back(std::move(t));
        i_ = to;
    }
    // Text joined to the token before it (a word's digits, "底版A室"), read to `to`.
    void join(std::size_t to) {
        out_.back().text += encode(std::u32string_view(s_).substr(i_, to - i_));
        col_ += width(i_, to);
        out_.back().endCol = col_;
        i_ = to;
    }

    // The marks of the laid-out row: a value's bounds, and a column mark
    // (where the page places what follows; one behind the text before it
    // condenses that text to end there).
    bool readMark() {
        const char32_t c = s_[i_];
        if (c == kNameOpen) {
            std::size_t k = i_ + 1;
            while (k < s_.size() && s_[k] != kNameClose) ++k;
            Token t;
            t.kind = Tk::Word;
            t.name = true;
            t.text = encode(std::u32string_view(s_).substr(i_ + 1, k - i_ - 1));
            push(std::move(t), std::min(k + 1, s_.size()));
            return true;
        }
        if (c == kOpen || c == kClose) {
            inValue_ = c == kOpen;
            if (inValue_) textFirst_ = out_.size(), textCol_ = col_;
            ++i_;
            return true;
        }
        if (c != kAt || i_ + 1 >= s_.size()) return false;
        const int to = static_cast<int>(s_[i_ + 1] - kColumn0);
        if (to < col_ && col_ > textCol_) {
            const double scale = double(std::max(to - textCol_, 0)) / (col_ - textCol_);
            for (std::size_t k = textFirst_; k < out_.size(); ++k) {
                out_[k].col = textCol_ + static_cast<int>((out_[k].col - textCol_) * scale);
                out_[k].endCol = textCol_ + static_cast<int>((out_[k].endCol - textCol_) * scale);
            }
        }
        col_ = to;
        textFirst_ = out_.size(), textCol_ = col_;
        i_ += 2;
        return true;
    }

    // A name of the folder (a job title, a wall's name) is a word, whatever
    // it holds ("No.1-2 (A)", "前壁(2-1)"): the longest that stands here,
    // across the marks of the values it is printed in. A name is what a
    // report prints in a value, never the template's own text: a wall named
    // "AS" leaves the "AS'+" and "γS・AS+" of a formula symbols. Nor is it
    // part of a longer symbol of the value ("AS" of "AS1").
    bool readName() {
        if (!names_ || !inValue_) return false;
        std::size_t before = i_;
        while (before > 0 && (s_[before - 1] == kOpen || s_[before - 1] == kClose)) --before;
        for (const std::u32string& name : *names_) {
            if (name[0] != s_[i_]) continue;
            if (before > 0 && symbolLetter(name.front()) && symbolLetter(s_[before - 1])) continue;
            std::size_t k = i_, m = 0;
            bool inValue = inValue_;
            while (m < name.size() && k < s_.size()) {
                if (s_[k] == kOpen || s_[k] == kClose) {
                    inValue = s_[k++] == kOpen;
                    continue;
                }
                if (s_[k] != name[m]) break;
                ++k, ++m;
            }
            if (m < name.size()) continue;
            std::size_t next = k;
            while (next < s_.size() && (s_[next] == kOpen || s_[next] == kClose)) ++next;
            if (next < s_.size() && symbolLetter(name.back()) &&
                (symbolLetter(s_[next]) || s_[next] == '+' || s_[next] == 0x2212))
                continue;
            // A symbol a statement names ("{52} = A = …" printing "AS+"),
            // whatever name it equals.
            while (next < s_.size() && (isSpace(s_[next]) || s_[next] == kClose)) ++next;
            if (next < s_.size() && (s_[next] == '=' || s_[next] == 0xFF1D)) continue;
            if (joinedToWord()) {
                // the word before goes on with the name
                out_.back().text += encode(name);
                col_ += width(i_, k);
                out_.back().endCol = col_;
                i_ = k;
            } else {
                Token t;
                t.kind = Tk::Word;
                t.name = true;
                t.text = encode(name);
                push(std::move(t), k);
            }
            inValue_ = inValue;
            return true;
        }
        return false;
    }

    bool readBlank() {
        if (!isSpace(s_[i_])) return false;
        space_ = true;
        const int w = columnsOf(s_[i_]);
        gap_ += w;
        col_ += w;
        ++i_;
        return true;
    }

    // A run of dashes stands for a value not given ("---", "----×10^{--}"):
    // printed, a value the page leaves out, which bounds nothing; in the
    // text of a template, a word.
    bool readLeftOut() {
        if (s_[i_] != '-' || at(i_ + 1) != '-') return false;
        std::size_t k = i_;
        while (k < s_.size() && s_[k] == '-') ++k;
        if (inValue_ && startsWith(s_, k, kTimesTenTo)) {
            std::size_t m = k + kTimesTenTo.size();
            while (m < s_.size() && s_[m] == '-') ++m;
            if (m < s_.size() && s_[m] == '}') k = m + 1;
        }
        Token t;
        t.kind = inValue_ ? Tk::Num : Tk::Word;
        t.printed = inValue_;
        t.value = Iv::all();
        t.tight = Iv::all();
        push(std::move(t), k);
        return true;
    }

    // A number, with its sign where the minus stands before it alone, and
    // its power of ten ("4.377×10^{8}"); digits joined to a word are the
    // word's ("底版A室2", "函.1", "ケーソンNo.3"), its points between digits too.
    bool readNumber() {
        const char32_t c = s_[i_];
        const bool afterOperand =
            !space_ && (after(Tk::Num) || after(Tk::Sym) || after(Tk::RParen) ||
                        after(Tk::RBrace) || after(Tk::Unit) || after(Tk::Bar));
        const bool sign = c == '-' && (isDigit(at(i_ + 1)) || at(i_ + 1) == '.') && !afterOperand;
        if (!isDigit(c) && !sign && !(c == '.' && isDigit(at(i_ + 1)))) return false;
        if (!sign && joinedToWord()) {
            std::size_t k = i_;
            while (k < s_.size() && (isDigit(s_[k]) || (s_[k] == '.' && isDigit(at(k + 1))))) ++k;
            join(k);
            return true;
        }
        std::size_t k = sign ? i_ + 1 : i_;
        std::string digits;
        while (k < s_.size() && isDigit(s_[k])) digits += static_cast<char>(s_[k++]);
        int decimals = 0;
        if (at(k) == '.' && isDigit(at(k + 1))) {
            digits += '.';
            ++k;
            while (k < s_.size() && isDigit(s_[k])) {
                digits += static_cast<char>(s_[k++]);
                ++decimals;
            }
        }
        double v = std::stod(digits.empty() ? "0" : digits);
        if (sign) v = -v;
        double scale = 1;
        if (startsWith(s_, k, kTimesTenTo)) {
            std::size_t m = k + kTimesTenTo.size();
            std::string ex;
            if (at(m) == '-' || at(m) == 0x2212) ex += '-', ++m;
            while (m < s_.size() && isDigit(s_[m])) ex += static_cast<char>(s_[m++]);
            if (at(m) == '}' && !ex.empty() && ex != "-") {
                scale = std::pow(10.0, std::stoi(ex));
                k = m + 1;
            }
        }
        Token t;
        t.kind = Tk::Num;
        t.printed = inValue_;
        // A whole number printed where the text puts a divisor ("1/ 3": the
        // 3 of "d = HD × 1/3") is a count, exact.
        const bool exact = !inValue_ || (decimals == 0 && scale == 1 && afterFractionBar());
        t.value = exact ? Iv::exact(v) : printedReading(v, std::pow(10.0, -decimals));
        t.tight = exact ? t.value : tightReading(v, t.value);
        t.value = t.value * Iv::exact(scale);
        t.tight = t.tight * Iv::exact(scale);
        push(std::move(t), k);
        return true;
    }
    // Whether the text read last is the "1/" of a fraction, in the
    // template's text: what follows is the fraction's denominator.
    bool afterFractionBar() const {
        const std::size_t n = out_.size();
        if (n < 2) return false;
        const Token& bar = out_[n - 1];
        const Token& one = out_[n - 2];
        return bar.kind == Tk::Op && bar.op == '/' && !bar.space && one.kind == Tk::Num &&
               !one.printed && one.value.lo == 1 && one.value.hi == 1;
    }

    // A unit after a number or a closing bracket, or alone in brackets.
    bool readUnit() {
        const bool afterNumber = after(Tk::Num) || after(Tk::RParen) || after(Tk::Unit);
        if (!afterNumber && !after(Tk::LParen)) return false;
        std::size_t len = 0;
        const Unit* u = unitAt(s_, i_, len);
        if (!u) return false;
        const std::size_t e = i_ + len;
        if (!afterNumber && at(e) != ')' && at(e) != 0xFF09) return false;
        Token t;
        t.kind = Tk::Unit;
        t.unit = u;
        push(std::move(t), e);
        return true;
    }

    // "0.0035x7": a product written with the letter x.
    bool readProductX() {
        if (s_[i_] != 'x' || space_ || !after(Tk::Num) ||
            !(isDigit(at(i_ + 1)) || at(i_ + 1) == kOpen))
            return false;
        Token t;
        t.kind = Tk::Op;
        t.op = '*';
        push(std::move(t), i_ + 1);
        return true;
    }

    // "Σn・As", "ΣH": the name of a sum, up to a blank, "=" or an operator
    // outside brackets ("2ΣP/H" is ΣP over H); "・" joins the factors of what
    // is summed. "Σn/N", the damage by Miner's rule, a sum of ratios, is a name.
    bool readSumName() {
        if (s_[i_] != 0x3A3) return false;
        std::size_t k = i_ + 1;
        if (startsWith(s_, i_, U"Σn/N")) {
            k = i_ + 4;
        } else {
            if (k >= s_.size() || isSpace(s_[k]) || s_[k] == '=') return false;
            int depth = 0;
            auto ends = [](char32_t x) {
                return x == ')' || x == 0xFF09 || x == '-' || (opOf(x) && x != 0x30FB);
            };
            while (k < s_.size() && !isSpace(s_[k]) && s_[k] != '=' && s_[k] != 0xFF1D &&
                   s_[k] != kClose && (depth > 0 || !ends(s_[k]))) {
                if (s_[k] == '(' || s_[k] == 0xFF08) ++depth;
                if (s_[k] == ')' || s_[k] == 0xFF09) --depth;
                ++k;
            }
        }
        Token t;
        t.kind = Tk::Sym;
        push(std::move(t), k);
        return true;
    }

    // Letters: joined to a word they are the word's; else a symbol ("γw",
    // "H.W.L", "AS'+" before "=", "H1/3", "A(Ⅲ)" a value of a line) or a
    // function of what follows it ("log σr", "ln x").
    bool readLetters() {
        if (!isLetter(s_[i_])) return false;
        std::size_t k = i_;
        while (k < s_.size() && symbolChar(s_, k)) ++k;
        if (joinedToWord()) {
            join(k);
            return true;
        }
        // "H1/3": the significant wave height is a name, not a division
        if (startsWith(s_, i_, U"H1/3")) k = i_ + 4;
        // "AS'+ =": a sign closing a symbol's index (the end of a value the
        // name is printed in may stand between)
        std::size_t after = k + 1;
        while (at(after) == kClose) ++after;
        if ((at(k) == '+' || at(k) == 0x2212) && isSpace(at(after))) {
            std::size_t m = after;
            while (m < s_.size() && isSpace(s_[m])) ++m;
            if (at(m) == '=' || at(m) == 0xFF1D || (opOf(at(m)) && at(m) != 0x30FB)) ++k;
        }
        std::u32string name;
        for (std::size_t m = i_; m < k; ++m) name += isPrime(s_[m]) ? U'\'' : s_[m];
        k = readLineOf(k, name);
        Token t;
        t.kind = Tk::Sym;
        t.text = encode(name);
        if (t.text == "log10") t.text = "log";
        if (t.text == "log" || t.text == "ln" || t.text == "exp" || t.text == "erf")
            t.kind = Tk::Func;
        push(std::move(t), k);
        return true;
    }
    // "A(Ⅲ)", "A'(Ⅰ')" (the line's numeral a field value, blanks beside
    // it): the value of a line, named by the line. Returns where the name ends.
    std::size_t readLineOf(std::size_t k, std::u32string& name) const {
        if (at(k) != '(' && at(k) != 0xFF08) return k;
        std::size_t m = k + 1;
        std::u32string line;
        while (m < s_.size() &&
               (s_[m] == kOpen || s_[m] == kClose || (s_[m] >= 0x2160 && s_[m] <= 0x216B) ||
                isPrime(s_[m]) || isSpace(s_[m]))) {
            if (s_[m] != kOpen && s_[m] != kClose && !isSpace(s_[m]))
                line += isPrime(s_[m]) ? U'\'' : s_[m];
            ++m;
        }
        if (line.empty() || (at(m) != ')' && at(m) != 0xFF09)) return k;
        name += U"(" + line + U")";
        return m + 1;
    }

    // "自重・積載荷重": a middle dot between words lists them.
    bool readListDot() {
        const char32_t n = at(i_ + 1);
        if (s_[i_] != 0x30FB || !joinedToWord() || i_ + 1 >= s_.size() || isSpace(n) ||
            isLetter(n) || isDigit(n) || n == '(' || n == 0xFF08 || n == kOpen)
            return false;
        join(i_ + 1);
        return true;
    }

    // An operator, a comparison, a bracket, "=", "→", "√", a separator; any
    // other character is a word of the page, joined to the word before it.
    void readSign() {
        const char32_t c = s_[i_];
        Token t;
        if (const int op = opOf(c); op || c == '-') {
            t.kind = Tk::Op;
            t.op = static_cast<char>(op ? op : '-');
        } else if (const int cmp = cmpOf(c)) {
            t.kind = Tk::Cmp;
            t.op = static_cast<char>(cmp);
        } else if (c == '(' || c == 0xFF08) {
            t.kind = Tk::LParen;
        } else if (c == ')' || c == 0xFF09) {
            t.kind = Tk::RParen;
        } else if (c == '|' || c == 0xFF5C) {
            t.kind = Tk::Bar;
        } else if (c == '^') {
            t.kind = Tk::Caret;
        } else if (c == '{') {
            t.kind = Tk::LBrace;
        } else if (c == '}') {
            t.kind = Tk::RBrace;
        } else if (c == '=' || c == 0xFF1D) {
            t.kind = Tk::Eq;
        } else if (c == 0x2192) {
            t.kind = Tk::Arrow;
        } else if (c == 0x221A) {
            t.kind = Tk::Func;
            t.text = "sqrt";
        } else if (isSep(c)) {
            t.kind = Tk::Sep;
        } else if (joinedToWord()) {
            join(i_ + 1);
            return;
        } else {
            t.kind = Tk::Word;
        }
        push(std::move(t), i_ + 1);
    }

    static constexpr std::u32string_view kTimesTenTo = U"×10^{";

    const std::u32string s_;
    const NameList* names_;
    std::vector<Token> out_;
    std::size_t i_ = 0;
    bool inValue_ = false;
    bool space_ = true;  // a blank before what is read next (the row's start counts)
    int gap_ = 0;        // its columns
    int col_ = 0;
    // The first token of the text since the last value or column mark, and
    // its column: a mark behind it condenses that text to end at the mark.
    std::size_t textFirst_ = 0;
    int textCol_ = 0;
};

std::vector<Token> lex(const std::string& row, const NameList* names = nullptr) {
    return RowLexer(row, names).tokens();
}

// Whether a name is kept as text wherever printed: one of two characters or
// more with a letter or a character of words (a kana, a kanji, a full-width
// letter) in it. A name of digits and signs alone ("1/2") could be any
// number of the page, and stays read as it reads.
bool isKeptName(const std::u32string& name) {
    if (name.size() < 2) return false;
    return std::any_of(name.begin(), name.end(), [](char32_t c) {
        return isLetter(c) || (c >= 0x3040 && c != 0x3000 && !opOf(c) && !cmpOf(c) &&
                               !(c >= 0xFF08 && c <= 0xFF1F) && c != 0x30FB);
    });
}

// The names kept as text, longest first, without repeats.
NameList nameList(const std::vector<std::string>& names) {
    NameList out;
    for (const std::string& n : names) {
        const std::u32string c = decode(n);
        if (isKeptName(c) && std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
    }
    std::stable_sort(out.begin(), out.end(), [](const std::u32string& a, const std::u32string& b) {
        return a.size() > b.size();
    });
    return out;
}

// ---------------------------------------------------------------------------
// Expressions

struct Node {
    enum Kind { Num, Sym, Neg, Bin, Pow, Abs, Fn } kind = Num;
    Iv value;
    Iv tight;              // Num: the value within kTightTolerance of the printed one
    bool printed = false;  // a Num of a field's value
    const Unit* unit = nullptr;
    std::string name;  // Sym, Fn
    char op = 0;
    std::vector<Node> kids;

    static Node of(Kind k, std::vector<Node> kids, char op = 0, std::string name = {}) {
        Node n;
        n.kind = k;
        n.kids = std::move(kids);
        n.op = op;
        n.name = std::move(name);
        return n;
    }
};

struct Parsed {
    Node node;
    int end = 0;        // token after the expression
    int operators = 0;  // binary operators and functions
    std::set<std::string> symbols;
    std::vector<std::pair<std::string, int>> labels;  // names of numbers inside it (token)
    bool ok = false;
};

// Expressions: sums of products of powers; implied products where nothing
// stands between ("2A", "0.85(…)"); "|x|", "log x", "√x"; a number with its
// unit, or named by the words or symbol before it ("底面 -17.000",
// "γw 10.10"); a word stands for a value where an operator joins it
// ("全高 － Y").
class Parser {
  public:
    Parser(const std::vector<Token>& t, int end) : t_(t), end_(end) {}
    // The longest expression starting at `i`.
    Parsed at(int i) {
        Parsed p;
        pos_ = i;
        ops_ = 0;
        symbols_.clear();
        labels_.clear();
        std::optional<Node> n = expr();
        if (!n) return p;
        p.node = std::move(*n);
        p.end = pos_;
        p.operators = ops_;
        p.symbols = symbols_;
        p.labels = labels_;
        p.ok = true;
        return p;
    }

  private:
    const Token* peek(int k = 0) const {
        return pos_ + k < end_ && pos_ + k >= 0 ? &t_[pos_ + k] : nullptr;
    }
    bool is(Tk k, int off = 0) const {
        const Token* t = peek(off);
        return t && t->kind == k;
    }
    bool isOp(char op) const { return is(Tk::Op) && peek()->op == op; }
    void skipUnits() {
        while (is(Tk::Unit)) ++pos_;
    }

    std::optional<Node> expr() {
        const int start = pos_;
        std::optional<Node> left;
        if (isOp('-') || isOp('+')) {
            const char op = peek()->op;
            ++pos_;
            auto r = term();
            if (!r) return fail(start);
            left = op == '-' ? Node::of(Node::Neg, {std::move(*r)}) : std::move(*r);
        } else {
            left = term();
            if (!left) return fail(start);
        }
        while (isOp('+') || isOp('-')) {
            const int at = pos_;
            const char op = peek()->op;
            ++pos_;
            auto r = term();
            if (!r) {
                pos_ = at;
                break;
            }
            ++ops_;
            left = Node::of(Node::Bin, {std::move(*left), std::move(*r)}, op);
        }
        return left;
    }

    std::optional<Node> term() {
        auto left = power();
        if (!left) return std::nullopt;
        for (;;) {
            if (isOp('*') || isOp('/')) {
                const int at = pos_;
                const char op = peek()->op;
                ++pos_;
                auto r = power();
                if (!r) {
                    pos_ = at;
                    break;
                }
                ++ops_;
                left = Node::of(Node::Bin, {std::move(*left), std::move(*r)}, op);
                continue;
            }
            const Token* n = peek();
            if (n && !n->space &&
                (n->kind == Tk::Sym || n->kind == Tk::LParen || n->kind == Tk::Func)) {
                const int at = pos_;
                auto r = power();
                if (!r) {
                    pos_ = at;
                    break;
                }
                ++ops_;
                left = Node::of(Node::Bin, {std::move(*left), std::move(*r)}, '*');
                continue;
            }
            break;
        }
        return left;
    }

    std::optional<Node> power() {
        auto base = unary();
        if (!base) return std::nullopt;
        if (!is(Tk::Caret)) return base;
        const int at = pos_;
        ++pos_;
        std::optional<Node> e;
        if (is(Tk::LBrace)) {
            ++pos_;
            e = expr();
            if (!e || !is(Tk::RBrace)) {
                pos_ = at;
                return base;
            }
            ++pos_;
        } else {
            e = primary();
            if (!e) {
                pos_ = at;
                return base;
            }
        }
        ++ops_;
        skipUnits();
        return Node::of(Node::Pow, {std::move(*base), std::move(*e)});
    }

    std::optional<Node> unary() {
        if (isOp('-')) {
            const int at = pos_;
            ++pos_;
            auto r = unary();
            if (!r) {
                pos_ = at;
                return std::nullopt;
            }
            return Node::of(Node::Neg, {std::move(*r)});
        }
        return primary();
    }

    std::optional<Node> number() {
        const Token& t = *peek();
        Node n;
        n.kind = Node::Num;
        n.value = t.value;
        n.tight = t.tight;
        n.printed = t.printed;
        ++pos_;
        if (is(Tk::Unit)) n.unit = peek()->unit;
        skipUnits();
        return n;
    }

    Node symbol(const std::string& name) {
        ++pos_;
        symbols_.insert(name);
        Node n;
        n.kind = Node::Sym;
        n.name = name;
        return n;
    }

    std::optional<Node> primary() {
        const Token* t = peek();
        if (!t) return std::nullopt;
        switch (t->kind) {
            case Tk::Num: return number();
            case Tk::Word: {
                // A number named by the words before it ("底面 -17.000")
                if (is(Tk::Num, 1)) {
                    labels_.push_back({t->text, pos_ + 1});
                    ++pos_;
                    return number();
                }
                const bool joined = (is(Tk::Op, -1) && pos_ > 0) || is(Tk::Op, 1);
                if (joined) return symbol(t->text);
                return std::nullopt;
            }
            case Tk::Sym: {
                // A number named by its symbol ("γw 10.10"): the symbol is its name.
                if (is(Tk::Num, 1) && peek(1)->space && peek(1)->gap <= 2) {
                    labels_.push_back({t->text, pos_ + 1});
                    ++pos_;
                    return number();
                }
                return symbol(t->text);
            }
            case Tk::LParen: {
                const int at = pos_;
                ++pos_;
                auto e = expr();
                if (!e || !is(Tk::RParen)) {
                    pos_ = at;
                    return std::nullopt;
                }
                ++pos_;
                skipUnits();
                return e;
            }
            case Tk::Bar: {
                const int at = pos_;
                ++pos_;
                auto e = expr();
                if (!e || !is(Tk::Bar)) {
                    pos_ = at;
                    return std::nullopt;
                }
                ++pos_;
                ++ops_;
                return Node::of(Node::Abs, {std::move(*e)});
            }
            case Tk::Func: {
                const int at = pos_;
                const std::string name = t->text;
                ++pos_;
                std::optional<Node> e = primary();
                if (!e) {
                    pos_ = at;
                    return std::nullopt;
                }
                ++ops_;
                return Node::of(Node::Fn, {std::move(*e)}, 0, name);
            }
            default: return std::nullopt;
        }
    }

    std::optional<Node> fail(int start) {
        pos_ = start;
        return std::nullopt;
    }

    const std::vector<Token>& t_;
    int end_;
    int pos_ = 0;
    int ops_ = 0;
    std::set<std::string> symbols_;
    std::vector<std::pair<std::string, int>> labels_;
};

// A symbol's values: one a column of its table row, or one for all.
using Values = std::vector<Quantity>;
using Bindings = std::map<std::string, Values>;

std::optional<Quantity> lookup(const Bindings& b, const std::string& name, std::size_t col) {
    const auto it = b.find(name);
    if (it == b.end() || it->second.empty()) return std::nullopt;
    if (it->second.size() == 1) return it->second[0];
    if (col < it->second.size()) return it->second[col];
    return std::nullopt;
}

// A value in newtons and metres with its dimension, or none where the
// formula mixes dimensions (a value without a unit counts as a number).
struct Si {
    Iv v;
    int force = 0, length = 0;
    bool ok = true;
};

// `v` (the value of `q` or a reading of it) in newtons and metres by q's unit.
Si siOf(const Quantity& q, Iv v) {
    if (q.unit && q.unit->dimensioned)
        return {v * Iv::exact(q.unit->scale), q.unit->force, q.unit->length};
    return {v, 0, 0};
}
Si siOf(const Quantity& q) { return siOf(q, q.raw); }

struct Evaluation {
    Iv raw;  // the printed numbers as they stand
    Si si;   // the printed numbers in newtons and metres
    std::set<std::string> unbound;
    // The same with each printed number within kTightTolerance of its value.
    Iv tightRaw = Iv::all();
    Si tightSi = {Iv::all(), 0, 0, false};
};

void collectSymbols(const Node& n, std::set<std::string>& out) {
    if (n.kind == Node::Sym) out.insert(n.name);
    for (const auto& k : n.kids) collectSymbols(k, out);
}

// Formulas the page states for symbols it prints no value of ("k =
// √(2nP + (nP)²) － nP" before a table without a column k): a symbol
// without a value is evaluated by its formula.
using Definitions = std::map<std::string, const Node*>;

class Evaluator {
  public:
    // `fresh`: the values of the row being read, newer than any formula.
    Evaluator(const Bindings& b, std::size_t col, const Definitions* defs = nullptr,
              const std::map<std::string, long>* boundAt = nullptr,
              const std::set<std::string>* fresh = nullptr)
        : b_(b), col_(col), defs_(defs), boundAt_(boundAt), fresh_(fresh) {}
    Evaluation run(const Node& n) {
        const Both v = walk(n);
        tight_ = true;
        const Both t = walk(n);
        tight_ = false;
        return {v.raw, v.si, unbound_, t.raw, t.si};
    }

  private:
    // The value the page names `name` by; none where the page states a
    // formula for it whose own values it named anew since (h1 = e1/2 after
    // another corner's e1).
    std::optional<Quantity> find(const std::string& name) {
        auto q = lookup(b_, name, col_);
        if (q && defs_ && boundAt_ && !(fresh_ && fresh_->count(name))) {
            const auto d = defs_->find(name);
            const auto at = boundAt_->find(name);
            if (d != defs_->end() && at != boundAt_->end()) {
                std::set<std::string> inputs;
                collectSymbols(*d->second, inputs);
                for (const auto& in : inputs) {
                    const auto t = boundAt_->find(in);
                    if (t != boundAt_->end() && t->second > at->second) return std::nullopt;
                }
            }
        }
        return q;
    }

    // "bd", "nP": a product of two one-letter symbols, where the page gives
    // each (by a value or a formula) and none of the whole name.
    std::vector<std::string> letters(const std::string& name) const {
        // Two letters at most: "fuk" is a strength, not f・u・k
        const auto cps = decode(name);
        if (cps.size() != 2 ||
            !std::all_of(cps.begin(), cps.end(), [](char32_t c) { return isLatin(c); }))
            return {};
        std::vector<std::string> out;
        for (char32_t c : cps) {
            const std::string one = encode(c);
            if (!lookup(b_, one, col_) && !definition(one)) return {};
            out.push_back(one);
        }
        return out;
    }

    // A node's value read both ways in one walk: as the printed numbers
    // stand, and in newtons and metres with its dimension.
    struct Both {
        Iv raw;
        Si si;
    };
    static Si noDimension() { return {Iv::all(), 0, 0, false}; }

    Both walk(const Node& n) {
        switch (n.kind) {
            case Node::Num: {
                const Iv v = tight_ ? n.tight : n.value;
                return {v, siOf({v, n.unit})};
            }
            case Node::Sym: return symbol(n.name);
            case Node::Neg: {
                Both a = walk(n.kids[0]);
                a.raw = -a.raw;
                a.si.v = -a.si.v;
                return a;
            }
            case Node::Abs: {
                Both a = walk(n.kids[0]);
                a.raw = ivAbs(a.raw);
                a.si.v = ivAbs(a.si.v);
                return a;
            }
            case Node::Pow: {
                const Both b = walk(n.kids[0]), e = walk(n.kids[1]);
                return {ivPow(b.raw, e.raw), power(b.si, e.si)};
            }
            case Node::Fn: {
                Both a = walk(n.kids[0]);
                a.raw = fn(n.name, a.raw);
                if (!a.si.ok || a.si.force || a.si.length)
                    a.si = noDimension();
                else
                    a.si.v = fn(n.name, a.si.v);
                return a;
            }
            case Node::Bin: {
                const Both l = walk(n.kids[0]), r = walk(n.kids[1]);
                return {arithmetic(n.op, l.raw, r.raw), arithmetic(n.op, l.si, r.si)};
            }
        }
        return {Iv::all(), noDimension()};
    }

    // The value the page names a symbol by; else the formula it states for
    // it; else a product of two letters each given ("bd"); else none.
    Both symbol(const std::string& name) {
        if (auto q = find(name)) {
            const Iv v = tight_ ? tightOf(*q) : q->raw;
            return {v, siOf(*q, v)};
        }
        if (const Node* d = definition(name)) {
            ++depth_;
            const Both v = walk(*d);
            --depth_;
            return v;
        }
        if (const auto ls = letters(name); !ls.empty()) {
            Both prod{Iv::exact(1), {Iv::exact(1), 0, 0}};
            for (const auto& l : ls) {
                const Both f = symbol(l);
                prod.raw = prod.raw * f.raw;
                if (!prod.si.ok) continue;
                prod.si = f.si.ok ? Si{prod.si.v * f.si.v, prod.si.force + f.si.force,
                                       prod.si.length + f.si.length}
                                  : noDimension();
            }
            return prod;
        }
        unbound_.insert(name);
        return {Iv::all(), noDimension()};
    }

    static Iv arithmetic(char op, Iv l, Iv r) {
        switch (op) {
            case '+': return l + r;
            case '-': return l - r;
            case '*': return l * r;
            default: return l / r;
        }
    }
    // Sums of one dimension; products and quotients add and take theirs.
    static Si arithmetic(char op, const Si& l, const Si& r) {
        if (!l.ok || !r.ok) return noDimension();
        switch (op) {
            case '+':
            case '-':
                if (l.force != r.force || l.length != r.length) return noDimension();
                return {arithmetic(op, l.v, r.v), l.force, l.length};
            case '*': return {l.v * r.v, l.force + r.force, l.length + r.length};
            default: return {l.v / r.v, l.force - r.force, l.length - r.length};
        }
    }
    // A power of a dimension by a whole exponent without one.
    static Si power(Si b, const Si& e) {
        if (!b.ok || !e.ok || e.force || e.length) return noDimension();
        if (b.force || b.length) {
            if (!integral(e.v)) return noDimension();
            b.force *= static_cast<int>(e.v.lo);
            b.length *= static_cast<int>(e.v.lo);
        }
        b.v = ivPow(b.v, e.v);
        return b;
    }

    static Iv fn(const std::string& name, Iv a) {
        if (name == "log") return a.lo > 0 ? Iv{std::log10(a.lo), std::log10(a.hi)} : Iv::all();
        if (name == "ln") return a.lo > 0 ? Iv{std::log(a.lo), std::log(a.hi)} : Iv::all();
        if (name == "sqrt") return a.lo >= 0 ? Iv{std::sqrt(a.lo), std::sqrt(a.hi)} : Iv::all();
        if (name == "exp") return {std::exp(a.lo), std::exp(a.hi)};
        if (name == "erf") return {std::erf(a.lo), std::erf(a.hi)};
        return Iv::all();
    }

    const Node* definition(const std::string& name) const {
        if (!defs_ || depth_ > 8) return nullptr;
        const auto it = defs_->find(name);
        return it == defs_->end() ? nullptr : it->second;
    }

    const Bindings& b_;
    std::size_t col_;
    const Definitions* defs_;
    const std::map<std::string, long>* boundAt_;
    const std::set<std::string>* fresh_;
    int depth_ = 0;
    bool tight_ = false;  // each printed number within kTightTolerance of its value
    std::set<std::string> unbound_;
};

// What the printed numbers say of a printed value.
enum class Outcome {
    Holds,   // some reading of them, each within kTightTolerance of its printed
             // value and within its rounding, gives it
    Loose,   // only a reading of one further from its printed value does
    Fails,   // none within their rounding does
    Unknown  // they bound the result nowhere (a printed 0.00 under a divisor,
             // the logarithm of a value that may be 0 or below): not checked
};

// Does a value read as `raw` (`si` in newtons and metres) give `want`: as
// the printed numbers stand, or converted to newtons and metres where the
// units of both say how?
bool meets(Iv raw, const Si& si, const Quantity& want) {
    if (meet(raw, want.raw)) return true;
    if (!si.ok || !si.v.bounded()) return false;
    const Si w = siOf(want);
    // A wall's and a slab's values are per metre of their width: a strip of
    // 1 m (bw = 1000 mm) gives a force in kN where the page says kN/m.
    if (want.unit && want.unit->dimensioned)
        return w.force == si.force && std::abs(w.length - si.length) <= 1 && meet(si.v, w.v);
    return si.force == 0 && si.length == 0 && meet(si.v, want.raw);
}

// Does an evaluation give `want`? The printed value stands for what its
// digits round from (the program rounds a value once, where it prints it);
// the numbers a formula is evaluated with stand for what they round from
// too, but within kTightTolerance of their printed values for the value to
// hold as printed.
Outcome gives(const Evaluation& e, const Quantity& want) {
    if (!e.raw.bounded() || !want.raw.bounded()) return Outcome::Unknown;
    if (!meets(e.raw, e.si, want)) return Outcome::Fails;
    return e.tightRaw.bounded() && meets(e.tightRaw, e.tightSi, want) ? Outcome::Holds
                                                                      : Outcome::Loose;
}

// The columns an expression reads: the most values a symbol of it holds.
std::size_t columnsOf(const Node& n, const Bindings& b) {
    std::size_t c = 1;
    if (n.kind == Node::Sym) {
        const auto it = b.find(n.name);
        if (it != b.end()) c = std::max(c, it->second.size());
    }
    for (const auto& k : n.kids) c = std::max(c, columnsOf(k, b));
    return c;
}

// "ws・L = 87.20 × 3.923": a formula and the same formula with its numbers
// put in name the symbols' values by their places.
bool sameShape(const Node& f, const Node& v, std::map<std::string, Quantity>& values) {
    if (f.kind == Node::Sym) {
        if (v.kind == Node::Sym) return v.name == f.name;
        if (v.kind == Node::Num) {
            values[f.name] = {v.value, v.unit, v.tight};
            return true;
        }
        if (v.kind == Node::Neg && v.kids[0].kind == Node::Num) {
            values[f.name] = {-v.kids[0].value, v.kids[0].unit, -v.kids[0].tight};
            return true;
        }
        return false;
    }
    // "(左端 + 中央)" put in as "(-265.000 - 265.000)": the value of 中央 is -265.000
    if (f.kind == Node::Bin && v.kind == Node::Bin && f.kids.size() == 2 && v.kids.size() == 2 &&
        ((f.op == '+' && v.op == '-') || (f.op == '-' && v.op == '+')) &&
        f.kids[1].kind == Node::Sym && v.kids[1].kind == Node::Num) {
        if (!sameShape(f.kids[0], v.kids[0], values)) return false;
        values[f.kids[1].name] = {-v.kids[1].value, v.kids[1].unit, -v.kids[1].tight};
        return true;
    }
    if (f.kind != v.kind || f.op != v.op || f.name != v.name || f.kids.size() != v.kids.size())
        return false;
    for (std::size_t i = 0; i < f.kids.size(); ++i)
        if (!sameShape(f.kids[i], v.kids[i], values)) return false;
    return true;
}

bool isNumber(const Node& n) {
    return n.kind == Node::Num || (n.kind == Node::Neg && n.kids[0].kind == Node::Num);
}
bool isPrintedNumber(const Node& n) {
    return isNumber(n) && (n.kind == Node::Num ? n.printed : n.kids[0].printed);
}
Quantity numberOf(const Node& n) {
    return n.kind == Node::Num ? Quantity{n.value, n.unit, n.tight}
                               : Quantity{-n.kids[0].value, n.kids[0].unit, -n.kids[0].tight};
}

// The text of tokens [from, to); `marked`: a name between the marks of a
// name, so that the text read again reads it as one word.
std::string textOf(const std::vector<Token>& t, int from, int to, bool marked = false) {
    std::string s;
    for (int i = from; i < to; ++i) {
        if (i > from && t[i].space) s += ' ';
        s += marked && t[i].name ? encode(kNameOpen) + t[i].text + encode(kNameClose) : t[i].text;
    }
    return s;
}

// A printed number both ways: within its rounding, and within
// kTightTolerance of its value too.
struct Both {
    Iv raw, tight;
};
Both operator+(Both a, Both b) { return {a.raw + b.raw, a.tight + b.tight}; }
Both operator-(Both a, Both b) { return {a.raw - b.raw, a.tight - b.tight}; }
Both operator*(Both a, Both b) { return {a.raw * b.raw, a.tight * b.tight}; }
Both operator/(Both a, Both b) { return {a.raw / b.raw, a.tight / b.tight}; }

// A cell of a table's heading: the text over a column, and what it names.
struct Heading {
    int from = 0, to = 0;  // columns
    std::string text;
    std::string symbol;           // the value's name ("A", "S" of "S=A・y")
    std::optional<Node> formula;  // what the value is ("A・y", "γi・σ'c")
    std::string formulaText;
    // "Σn・As": the value is the one of the row before plus the formula;
    // with "(下から)" under it, the one of the row after (summed upward)
    bool running = false;
    bool upward = false;
    const Unit* unit = nullptr;  // "bw(mm)": the unit of the column's values
    bool inWords = false;        // named in words ("断面積"), not by a symbol
};

}  // namespace

// ---------------------------------------------------------------------------
// Reading the rows

struct ReportChecker::State {
    std::string report;
    // The names of the folder and of the blocks read, text wherever printed.
    NameList names;
    std::vector<std::string> nameTexts;
    CheckResult result;
    Bindings bound;
    struct Pending {
        std::string symbol;
        Node formula;
        std::string text;
        std::string tpl;
        bool used = false;  // checked on a table's rows, and kept for the rows after
        // checked on a value the page named, and kept for the values the
        // blocks after it name with each of its symbols anew, to the end of
        // the derivation ("M = (2・p1 ＋ p2)・w² / 6" stated once over the
        // sides of the footings, each a block naming w, p1, p2 and M)
        bool again = false;
    };
    std::vector<Pending> pending;
    // A formula stated ahead of the groups it holds for ("ps = p1 － (p1 －
    // p2)・v / w" over a member's groups), whose value a group prints before
    // the block that names the group's own p2: where it does not hold with a
    // value named in a block before (another group's p2), it is read again
    // once the blocks that follow name each such symbol anew, within a few
    // blocks; where they do not, it stands at fault.
    struct Reread {
        Node formula;
        std::string name, what, tpl, row;
        int line = 0;
        Quantity want;
        std::set<std::string> waiting;
        std::string verdict;  // what it gave with the values before
        int blocksLeft = kRereadBlocks;
    };
    static constexpr int kRereadBlocks = 4;
    std::vector<Reread> rereads;
    long blockBegan = 0;
    void reread(Reread& r, bool expired);
    void expireRereads(bool all);
    // Every formula the page has stated for a symbol, the last one a symbol.
    std::map<std::string, Node> definitions;
    // The headings of the table being read, a list a heading row.
    std::vector<std::vector<Heading>> headings;
    std::string headerTemplate;
    // The value of each summing column in the row before (by its heading).
    std::map<std::string, Quantity> sums;  // by the heading's column and text
    // The total of each named column of the table being read ("ΣNeq" of a
    // column Neq): named when the table ends, for the value printed under it.
    std::map<std::string, Quantity> columnTotals;
    std::set<std::string> totals;  // those of the table just ended
    int totalsFor = -1;            // the block after it, which may print them
    // The rows of each upward sum, checked from the last row when its table ends.
    struct UpwardRow {
        Quantity value;
        Node part;
        Bindings with;
        std::string row, tpl;
        int line = 0;
        std::set<std::string> fresh;
    };
    std::map<std::string, std::vector<UpwardRow>> upward;
    void checkUpward();
    // The names of the columns of the tables read so far: a value of a row
    // of one table is no value of a row of another.
    std::set<std::string> columnSymbols;
    // The values of the rows of the block being read, under their columns:
    // a block of two rows (a point's moments, then their corrections) reads
    // the first row's values in the second.
    Bindings blockColumns;
    // The names of the columns of the row being read (see Evaluator).
    std::set<std::string> freshNames;
    // When each symbol took its value, and when the table being read
    // began: a column's name keeps a value given within its table (its
    // header's "γi = 1.00"), not one of another table's rows or blocks.
    long clock = 0;
    std::map<std::string, long> boundAt;
    // The row each symbol took its value on: a formula stated for a symbol
    // takes its place where its inputs were named on a later row (values of
    // one row, "Vrd 830.990 … Vpd 0.000", are of one thing).
    long rowsRead = 0;
    std::map<std::string, long> boundOnRow;
    long tableBegan = 0;

    const BlockText* block = nullptr;
    std::string row;
    // Statements whose symbols the block names only on a later row (the
    // wave's drop d under the water level it raises): read at the block's end.
    struct Deferred {
        Node formula;
        std::string text, name, row;
        Values want;
        Bindings with;
        bool local = false;
    };
    std::vector<Deferred> deferred;
    bool atBlockEnd = false;

    // Every formula the page has stated but the one of `name` (a value is
    // not evaluated by the formula stated for it).
    Definitions definitionsExcept(const std::string& name) const {
        Definitions defs;
        for (const auto& [symbol, formula] : definitions)
            if (symbol != name) defs[symbol] = &formula;
        return defs;
    }
    static std::string givesText(Iv gives, Iv printed) {
        return " gives " + fmt(gives) + ", printed " + fmt(printed);
    }
    // Whether `name` is the total of a column of the table just ended, and
    // the block being read the one after it.
    bool isColumnTotal(const std::string& name) const {
        return result.blocks == totalsFor && totals.count(name);
    }

    // Statements found so far: a block in which none is found is one the
    // checker read nothing in.
    long statements = 0;
    long formulasStated = 0;  // formulas stated without a value, checked where it is given

    void count(Verdict v, const std::string& what) {
        auto& c = result.perTemplate[block->tpl];
        ++statements;
        if (v == Verdict::Loose) {
            ++c.loose;
            result.loose.push_back({v, report, block->line, block->tpl, shownRow(row), what});
            return;
        }
        ++c.checked;
        if (v == Verdict::Holds) return;
        ++c.faults;
        result.faults.push_back({v, report, block->line, block->tpl, shownRow(row), what});
    }
    // A statement of template `tpl` the printed numbers cannot decide: not
    // checked, and never counted as holding.
    // `why`: the reason, listed with it.
    void uncheck(const std::string& tpl, const std::string& what, const std::string& why) {
        ++statements;
        ++result.perTemplate[tpl].unchecked;
        ++result.unchecked[tpl][what + "   (" + why + ")"];
    }
    // Counts a statement by what the printed numbers say of it.
    void count(Outcome o, const std::string& what, const std::string& gave) {
        switch (o) {
            case Outcome::Unknown:
                uncheck(block->tpl, what, "the printed numbers bound it nowhere");
                break;
            case Outcome::Loose:
                count(Verdict::Loose,
                      what + gave +
                          ": only with a printed number taken further from its value than " +
                          fmt(kTightTolerance * 100) + " %");
                break;
            case Outcome::Holds: count(Verdict::Holds, what + gave); break;
            case Outcome::Fails: count(Verdict::False, what + gave); break;
        }
    }

    // The values the page has named each symbol by in the derivation being
    // read (the S and S' blocks of each state and the ΔS block that
    // continues them): a number a formula puts in for a symbol ("ΔS = S' －
    // S = 26.26 － 8.08") is one of them.
    std::map<std::string, Values> named;

    // A number put in for a symbol of a formula where the formula stands
    // beside it with its numbers ("S' － S = 26.26 － 8.08"): where the page
    // names the symbol's value in the derivation, the number is that value
    // (a statement of its own, false where the number is another's) and the
    // symbol is taken at it; where it names none, the number names it.
    void putIn(const std::string& symbol, const Quantity& v) {
        const auto it = named.find(symbol);
        if (it == named.end()) {
            bind(symbol, {v}, true, false);
            return;
        }
        std::string printed;
        for (const Quantity& q : it->second) {
            const Outcome o = gives({v.raw, siOf(v), {}, tightOf(v), siOf(v, tightOf(v))}, q);
            if (o == Outcome::Fails) {
                printed += (printed.empty() ? "" : ", ") + fmt(q.raw);
                continue;
            }
            const std::string what = symbol + " put in as " + fmt(v.raw);
            if (o == Outcome::Unknown)
                uncheck(block->tpl, what, "the printed numbers bound it nowhere");
            else
                count(Verdict::Holds, what);
            bind(symbol, {q}, true, false);
            return;
        }
        count(Verdict::False, symbol + " put in as " + fmt(v.raw) + ", where the page names " +
                                  symbol + " " + printed);
    }

    // A symbol the chain of a statement names again with a value ("正の部分の
    // 合計 AS'+ = A = 774.40" after "合計 A = … = 704.00"): where the page named
    // it in the derivation, the value is the one it named it by last (a
    // statement of its own, false where it is another); where it named none,
    // the value names it.
    void nameAgain(const std::string& symbol, const Quantity& v) {
        const auto it = named.find(symbol);
        if (it == named.end() || it->second.empty()) {
            bind(symbol, {v});
            return;
        }
        const Quantity q = it->second.back();
        const Outcome o = gives({v.raw, siOf(v), {}, tightOf(v), siOf(v, tightOf(v))}, q);
        count(o, symbol + " = " + fmt(v.raw),
              ", where the page names " + symbol + " " + fmt(q.raw));
        bind(symbol, {v});
    }

    // Whether the block being read has named each symbol of `f` but `name`.
    bool namedInBlock(const Node& f, const std::string& name) {
        std::set<std::string> symbols;
        collectSymbols(f, symbols);
        return std::all_of(symbols.begin(), symbols.end(), [&](const std::string& x) {
            const auto at = boundAt.find(x);
            return x == name || (at != boundAt.end() && at->second > blockBegan);
        });
    }

    // A value the page names: the symbol holds it from here on, and a formula
    // stated for it before is evaluated.
    // `checks`: a value a template states ("N = 1" of a condition, "n = 15")
    // names the symbol but is no value a formula stated before must give.
    // `byName`: the page names the symbol by this value (not a number a
    // formula puts in for it).
    void bind(const std::string& symbol, Values v, bool checks = true, bool byName = true) {
        if (byName) {
            auto& values = named[symbol];
            values.insert(values.end(), v.begin(), v.end());
        }
        for (auto it = pending.begin(); checks && it != pending.end();) {
            if (it->symbol != symbol) {
                ++it;
                continue;
            }
            const Pending p = *it;
            if (p.again && !namedInBlock(p.formula, symbol)) {
                ++it;
                continue;
            }
            it->used = it->again = true;
            ++it;
            checkAgainst(p.formula, p.text, symbol, v, true);
        }
        bound[symbol] = std::move(v);
        boundAt[symbol] = ++clock;
        boundOnRow[symbol] = rowsRead;
        for (auto it = rereads.begin(); it != rereads.end();) {
            if (!it->waiting.erase(symbol) || !it->waiting.empty()) {
                ++it;
                continue;
            }
            Reread r = std::move(*it);
            it = rereads.erase(it);
            reread(r, false);
        }
    }

    // Evaluates `f` column by column against `v`. `later`: a formula stated
    // before its value; where the page names no value of a symbol of it, it
    // stays unchecked rather than at fault (its symbols stand for a table's
    // columns, not for one value).
    void checkAgainst(const Node& f, const std::string& text, const std::string& name,
                      const Values& v, bool later = false, const Bindings* with = nullptr) {
        // One value is no value of each column of a block before ("φ  12.7
        // 19.1 19.1" of the members of another table).
        Bindings trimmed;
        const Bindings* use = with ? with : &bound;
        if (!with && v.size() == 1) {
            std::set<std::string> symbols;
            collectSymbols(f, symbols);
            for (const auto& sym : symbols) {
                const auto it = bound.find(sym);
                if (it == bound.end() || it->second.size() < 2 || boundAt[sym] > blockBegan)
                    continue;
                if (use != &trimmed) trimmed = bound, use = &trimmed;
                trimmed.erase(sym);
            }
        }
        const Bindings& b = *use;
        const std::size_t cols = std::max(v.size(), columnsOf(f, b));
        const std::string what = (name.empty() ? "" : name + " = ") + text;
        const Definitions defs = definitionsExcept(name);
        for (std::size_t c = 0; c < cols; ++c) {
            const Evaluation e = Evaluator(b, c, &defs, &boundOnRow, &freshNames).run(f);
            if (v.size() > 1 && c >= v.size()) continue;
            const Quantity& want = v.size() == 1 ? v[0] : v[c];
            std::string names;
            for (const auto& u : e.unbound) names += (names.empty() ? "" : ", ") + u;
            if (later && !with && v.size() == 1 && e.unbound.empty() &&
                gives(e, want) == Outcome::Fails) {
                // Named before this block, by another group: read again with
                // the values the blocks after it name.
                std::set<std::string> symbols, waiting;
                collectSymbols(f, symbols);
                for (const auto& sym : symbols) {
                    const auto at = boundAt.find(sym);
                    if (sym != name && at != boundAt.end() && at->second <= blockBegan)
                        waiting.insert(sym);
                }
                if (!waiting.empty()) {
                    rereads.push_back({f, name, what, block->tpl, row, block->line, want, waiting,
                                       givesText(e.raw, want.raw)});
                    continue;
                }
            }
            if (!e.unbound.empty() && later) {
                uncheck(block->tpl, what, "no value printed for " + names);
                continue;
            }
            if (!e.unbound.empty() && !atBlockEnd && !later) {
                deferred.push_back(
                    {f, text, name, row, v, with ? *with : Bindings{}, with != nullptr});
                return;
            }
            if (!e.unbound.empty()) {
                count(Verdict::Unbound, what + ": no value printed for " + names);
                continue;
            }
            count(gives(e, want), what,
                  givesText(e.raw, want.raw) +
                      (cols > 1 ? " (column " + std::to_string(c + 1) + ")" : ""));
        }
    }

    // A formula the page states anew for `symbol` ("p' = As'/bd" beside a
    // row of values, after "p' = p" of a footing's loads) takes the place of
    // the one stated before: that one, not yet checked, stays unchecked.
    void restate(const std::string& symbol, const Node& formula) {
        for (auto it = pending.begin(); it != pending.end();)
            if (it->symbol == symbol) {
                if (!it->used)
                    uncheck(it->tpl, it->symbol + " = " + it->text,
                            "stated anew before a value of " + it->symbol + " was printed");
                it = pending.erase(it);
            } else {
                ++it;
            }
        definitions[symbol] = formula;
    }

    // Tables whose rows are named by a line and a point ("線", "点": the
    // moments of a plate), related by their captions: the tables captioned
    // "(i)" and "(ii)" summed by one captioned "(i)+(ii)の合計", the two
    // results compared by one captioned "…を比較した採用値".
    struct KeyedTable {
        enum Kind { Plain, Sum, Adopted } kind = Plain;
        std::string caption;
        std::string label;  // "i" of a table captioned "(i)…"
        // By row ("Ⅰ:9"), the values by column ("MX", "MX'" the one under
        // "(他方)" beside MX), each as printed.
        struct Value {
            Quantity q;
            std::string text;
        };
        std::map<std::string, std::map<std::string, Value>> rows;
        std::vector<std::shared_ptr<KeyedTable>> from;  // summed or compared
        std::string line;                               // of the row before
    };
    std::shared_ptr<KeyedTable> keyed;                 // the table being read
    std::vector<std::shared_ptr<KeyedTable>> results;  // tables not yet summed or compared
    std::string caption;                               // the text of the last block of text alone
    void keyedTableStart();
    void keyedTableEnd();
    bool readKeyedRow(const std::vector<Token>& t,
                      const std::vector<std::pair<int, const Heading*>>& cells,
                      const std::vector<Heading>& hs);

    // The crack widths of a member ("W" and "Wlim=k×c" over the rows of its
    // crack-width table), by the member its caption names: a formula a later
    // table of the member evaluates on its rows ("Dd = γc・Dk +
    // (w/l)(w/Wlim)²・D0" over the chloride rows) takes the crack width w and
    // its limit Wlim of the row of the same position. Wlim is printed on one
    // row of each column group ("Ⅰ 9" and the rows "8" … "1" after it) or on
    // each row.
    struct CrackWidths {
        struct Row {
            Quantity w;
            std::optional<Quantity> wlim;  // printed on the row
            std::string wlimText;
            int group = 0;  // the row that opens its column group
        };
        std::map<std::string, std::size_t> at;  // by position (positionKey)
        std::vector<Row> rows;
    };
    // The crack-width tables read, by their member's caption.
    std::map<std::string, std::vector<std::shared_ptr<CrackWidths>>> crackTables;
    std::shared_ptr<CrackWidths> crackReading;  // the crack-width table being read
    std::string tableCaption;                   // the caption of the table being read
    // The positions of the rows of the table being read, as positionKey
    // counts them.
    std::map<std::string, int> positionsSeen;
    std::string groupLabel;
    void crackTableStart();

    // The corrected corner moments adopted ("採用値 線Ⅰ' は、修正前の線Ⅰより
    // 絶対値が小さくなるときは修正前の値とする", and where the page states it,
    // the rule of line Ⅲ'): the rule stated (0 none, 1 line Ⅰ', 2 line Ⅰ' and
    // line Ⅲ'), and by point ("9'") the moments before and after the
    // correction of the correction table read last, as printed.
    int cornerRule = 0;
    long cornerTable = -1;
    std::map<std::string, std::map<std::string, double>> cornerRows;
    void readCornerRule(const std::vector<std::string>& rows);
    bool readCornerRow(const std::vector<Token>& t,
                       const std::vector<std::pair<int, const Heading*>>& cells);
    std::string positionKey(const std::vector<Token>& t, const std::vector<Heading>& hs,
                            bool& opensGroup);
    void readCrackRow(const std::vector<Token>& t,
                      const std::vector<std::pair<int, const Heading*>>& cells,
                      const std::string& key, bool opensGroup);
    std::string crackWidthsOf(const std::string& key, Bindings& with);

    // The resultants of the parts of a load ("Da1 … 合力 (p1+p2)・h/2 =
    // 352.50", a block each), and the block of the last: their sum is the
    // resultant the block right after them names ("主働土圧の合力 Da =
    // 各区分の合力の和 = …", "外側の合力 P = …").
    std::vector<Both> parts;
    long partsBlock = -1;
    void addPart(const Quantity& q) {
        if (partsBlock != result.blocks && partsBlock != result.blocks - 1) parts.clear();
        parts.push_back({q.raw, tightOf(q)});
        partsBlock = result.blocks;
    }
    void checkPartsSum(const std::string& what, const Quantity& want) {
        if (parts.empty() || partsBlock != result.blocks - 1) {
            uncheck(block->tpl, what,
                    "no resultants of parts printed in the blocks right before it");
        } else {
            Both sum{Iv::exact(0), Iv::exact(0)};
            for (const Both& p : parts) sum = sum + p;
            countWorked(what + " (" + std::to_string(parts.size()) + " parts)", sum.raw, sum.tight,
                        want);
        }
        parts.clear();
        partsBlock = -1;
    }

    // The comparison of a span's design load with its real load (the load
    // line of a room or a footing of the slab): see readLoadComparison.
    void readLoadComparison(const std::vector<std::string>& rows);
    // A relation the reading of a block evaluates on values it computes
    // itself (`gives` the value both ways: as the printed numbers stand
    // within their rounding, and each within kTightTolerance), against the
    // value `want` printed in the row being read.
    void countWorked(const std::string& what, Iv gives, Iv tight, const Quantity& want) {
        const Evaluation e{gives, {Iv::all(), 0, 0, false}, {}, tight, {Iv::all(), 0, 0, false}};
        count(formulas::gives(e, want), what, givesText(gives, want.raw));
    }

    // The cracked section of the rows of a table of Md, d and As headed by
    // the modular ratio n (the crack-width and compression tables of the
    // limit-state member design): σse, j and σ'c of each row.
    bool readCrackedSection(const std::vector<Token>& t,
                            const std::vector<std::pair<int, const Heading*>>& cells,
                            std::vector<bool>& used);

    class RowReading;
    void checkRow(const std::string& row, bool inTable);
    bool checkTableRow(const std::vector<Token>& t, std::vector<bool>& used);
};

namespace {

// The unit written after token i, if any.
const Unit* unitAfter(const std::vector<Token>& t, int i) {
    return i + 1 < static_cast<int>(t.size()) && t[i + 1].kind == Tk::Unit ? t[i + 1].unit
                                                                           : nullptr;
}

// A count in a table ("× 2": two footings): an operator that opens its cell
// before a whole number.
bool countCell(const std::vector<Token>& t, int i) {
    return t[i].kind == Tk::Op && t[i].op == '*' &&
           (i == 0 || t[i].gap >= 2 || t[i - 1].kind == Tk::Word) &&
           i + 1 < static_cast<int>(t.size()) && t[i + 1].kind == Tk::Num && t[i + 1].printed &&
           t[i + 1].text.find('.') == std::string::npos;
}

// The cells of a row: tokens two or more columns apart start a new one.
// A heading of one blank ("bw(mm) d(cm)") ends where a name follows a
// closing bracket or a word.
std::vector<std::pair<int, int>> cellsOf(const std::vector<Token>& t) {
    std::vector<std::pair<int, int>> cells;
    for (int i = 0; i < static_cast<int>(t.size()); ++i) {
        const bool nameAfter = i > 0 && t[i].space && t[i].kind == Tk::Sym &&
                               (t[i - 1].kind == Tk::RParen || t[i - 1].kind == Tk::Word);
        if (cells.empty() || t[i].col - t[i - 1].endCol >= 2 || nameAfter)
            cells.push_back({i, i + 1});
        else
            cells.back().second = i + 1;
    }
    return cells;
}

Heading headingOf(const std::vector<Token>& t, int from, int to) {
    Heading h;
    h.from = t[from].col;
    h.to = t[to - 1].endCol;
    h.text = textOf(t, from, to);
    int end = to;
    // "(kN・m)": the unit of the column
    if (end - from >= 3 && t[end - 1].kind == Tk::RParen && t[end - 2].kind == Tk::Unit &&
        t[end - 3].kind == Tk::LParen) {
        h.unit = t[end - 2].unit;
        end -= 3;
    }
    if (end - from >= 3 && t[from].kind == Tk::Sym && t[from + 1].kind == Tk::Eq) {
        h.symbol = t[from].text;
        Parser p(t, end);
        Parsed f = p.at(from + 2);
        if (f.ok && f.end == end && (f.operators > 0 || !f.symbols.empty())) {
            h.formula = f.node;
            h.formulaText = textOf(t, from + 2, end);
        }
    } else if (end - from == 1 && t[from].kind == Tk::Word) {
        h.symbol = t[from].text;  // a column named in words ("断面積")
        h.inWords = true;
    } else if (from < end) {
        Parser p(t, end);
        Parsed f = p.at(from);
        if (f.ok && f.node.kind == Node::Sym && f.operators == 0) {
            h.symbol = f.node.name;
        } else if (f.ok && f.end == end && f.operators > 0) {
            h.formula = f.node;
            h.formulaText = textOf(t, from, end);
        }
    }
    return h;
}

// The headings of a header's rows. A heading continued in the row under it
// ("γi・Md" over "/Mud") is one heading; "Σ" before a heading sums its
// column down the table.
std::vector<std::vector<Heading>> headingsOf(const std::vector<std::string>& rows,
                                             const NameList* names) {
    std::vector<std::vector<Token>> lexed;
    for (const auto& r : rows) {
        auto t = lex(r, names);
        const bool values = std::any_of(
            t.begin(), t.end(), [](const Token& k) { return k.kind == Tk::Num && k.printed; });
        if (!values && !t.empty()) lexed.push_back(std::move(t));
    }
    std::vector<std::vector<std::pair<int, int>>> cells;
    for (const auto& t : lexed) cells.push_back(cellsOf(t));
    std::vector<std::vector<Heading>> out(lexed.size());
    for (std::size_t r = 0; r < lexed.size(); ++r) {
        const auto& t = lexed[r];
        for (const auto& [from, to] : cells[r]) {
            if (from < 0) continue;  // joined to the heading above it
            // (a job title over the list of inputs is a word, not a formula
            // of the column under it)
            std::string text = textOf(t, from, to, true);
            // The cell under it that begins with an operator goes on with it,
            // and one that begins with "=" says what it is ("MX" over
            // "=kX・w・L²").
            if (r + 1 < lexed.size())
                for (auto& [f2, t2] : cells[r + 1]) {
                    const auto& u = lexed[r + 1];
                    if (f2 < 0 || (u[f2].kind != Tk::Op && u[f2].kind != Tk::Eq)) continue;
                    const int overlap = std::min(t[to - 1].endCol, u[t2 - 1].endCol) -
                                        std::max(t[from].col, u[f2].col);
                    if (overlap <= 0) continue;
                    text += textOf(u, f2, t2, true);
                    f2 = -1;
                }
            const bool running = text.rfind("Σ", 0) == 0 && text.size() > 2;
            if (running) text = text.substr(2);
            const auto joined = lex(text);
            if (joined.empty()) continue;
            Heading h = headingOf(joined, 0, static_cast<int>(joined.size()));
            h.from = t[from].col;
            h.to = t[to - 1].endCol;
            h.running = running;
            out[r].push_back(std::move(h));
        }
    }
    // "(下から)" under a sum: it sums from the table's last row upward.
    for (std::size_t r = 0; r + 1 < out.size(); ++r)
        for (Heading& h : out[r]) {
            if (!h.running) continue;
            for (std::size_t below = r + 1; below < out.size(); ++below)
                for (const Heading& u : out[below])
                    if (std::min(h.to, u.to) - std::max(h.from, u.from) > 0 &&
                        u.text.find("下から") != std::string::npos)
                        h.upward = true;
        }
    // A row of units in brackets under the names: each unit is the unit of
    // the column it stands under.
    for (std::size_t r = 1; r < out.size(); ++r)
        for (const Heading& u : out[r]) {
            if (!u.unit || !u.symbol.empty() || u.formula) continue;
            for (std::size_t above = r; above-- > 0;) {
                Heading* best = nullptr;
                int most = 0;
                for (Heading& h : out[above]) {
                    const int overlap = std::min(h.to, u.to) - std::max(h.from, u.from);
                    if (overlap > most && (!h.symbol.empty() || h.formula))
                        best = &h, most = overlap;
                }
                if (best) {
                    if (!best->unit) best->unit = u.unit;
                    break;
                }
            }
        }
    return out;
}

// The value `t[v]` under heading `h`: in the unit printed after it, else in
// its column's.
Quantity valueUnder(const std::vector<Token>& t, int v, const Heading& h) {
    const Unit* u = unitAfter(t, v);
    return {t[v].value, u ? u : h.unit, t[v].tight};
}

// Whether two expressions are the same: the same symbols, numbers and
// operators in the same places.
bool sameNode(const Node& a, const Node& b) {
    if (a.kind != b.kind || a.op != b.op || a.name != b.name || a.kids.size() != b.kids.size())
        return false;
    if (a.kind == Node::Num && (a.value.lo != b.value.lo || a.value.hi != b.value.hi)) return false;
    for (std::size_t i = 0; i < a.kids.size(); ++i)
        if (!sameNode(a.kids[i], b.kids[i])) return false;
    return true;
}

// `f` with each part that is `part` read as the symbol `name`; whether any was.
bool readAs(Node& f, const Node& part, const std::string& name) {
    if (sameNode(f, part)) {
        f = Node::of(Node::Sym, {}, 0, name);
        return true;
    }
    bool any = false;
    for (Node& k : f.kids) any = readAs(k, part, name) || any;
    return any;
}

// Whether a heading of a table is one `is` takes.
bool anyHeading(const std::vector<std::vector<Heading>>& headings,
                const std::function<bool(const Heading&)>& is) {
    for (const auto& row : headings)
        if (std::any_of(row.begin(), row.end(), is)) return true;
    return false;
}

// A crack-width table: its columns the crack width W and its limit Wlim.
bool namesCrackWidths(const std::vector<std::vector<Heading>>& headings) {
    return anyHeading(headings, [](const Heading& h) { return h.symbol == "W"; }) &&
           anyHeading(headings, [](const Heading& h) { return h.symbol == "Wlim"; });
}

}  // namespace

void ReportChecker::State::crackTableStart() {
    tableCaption = caption;
    positionsSeen.clear();
    groupLabel.clear();
    crackReading.reset();
    if (!namesCrackWidths(headings)) return;
    crackReading = std::make_shared<CrackWidths>();
    crackTables[caption].push_back(crackReading);
}

// The position a row of a table stands for, by the label in its first
// column ("Ⅰ 9", then "8" … "1" of the same column group, "港外側上", "下"):
// a label that begins with a digit is of the column group the row before
// it opened; a position printed again is counted ("下" of each side). Empty
// where the row prints no label.
std::string ReportChecker::State::positionKey(const std::vector<Token>& t,
                                              const std::vector<Heading>& hs, bool& opensGroup) {
    opensGroup = false;
    if (hs.empty()) return {};
    int first = hs[0].from, second = std::numeric_limits<int>::max();
    for (const Heading& h : hs) first = std::min(first, h.from);
    for (const Heading& h : hs)
        if (h.from > first) second = std::min(second, h.from);
    std::string label;
    for (const Token& k : t)
        if (k.col < second) label += k.text;
    if (label.empty()) return {};
    opensGroup = !isDigit(static_cast<unsigned char>(label[0]));
    if (opensGroup) groupLabel = label;
    std::string key = opensGroup ? label : groupLabel + "/" + label;
    return key + "#" + std::to_string(++positionsSeen[key]);
}

// A row of a crack-width table: its crack width W, and the limit Wlim
// where the row prints it ("0.0040×5.0=0.0200": the value after "=").
void ReportChecker::State::readCrackRow(const std::vector<Token>& t,
                                        const std::vector<std::pair<int, const Heading*>>& cells,
                                        const std::string& key, bool opensGroup) {
    CrackWidths& c = *crackReading;
    CrackWidths::Row r;
    bool w = false;
    for (const auto& [v, h] : cells) {
        if (h->symbol == "W" && !w) {
            r.w = valueUnder(t, v, *h);
            w = true;
        }
        // The value after "=" ends the row, past the heading's columns.
        const int last = static_cast<int>(t.size()) - 1;
        if (h->symbol == "Wlim" && v < last && t[last].kind == Tk::Num && t[last].printed &&
            t[last - 1].kind == Tk::Eq) {
            r.wlim = valueUnder(t, last, *h);
            r.wlimText = t[last].text;
        }
    }
    if (!w || key.empty()) return;
    r.group = opensGroup || c.rows.empty() ? static_cast<int>(c.rows.size()) : c.rows.back().group;
    c.at[key] = c.rows.size();
    c.rows.push_back(std::move(r));
}

// The crack width w and its limit Wlim of the position `key` of the member
// of the table being read, put in `with`; or why there are none.
std::string ReportChecker::State::crackWidthsOf(const std::string& key, Bindings& with) {
    const auto tables = crackTables.find(tableCaption);
    if (tableCaption.empty() || tables == crackTables.end())
        return "no crack-width table of its member before it";
    if (tables->second.size() > 1) return "more than one crack-width table of its member";
    const CrackWidths& c = *tables->second.front();
    const auto at = key.empty() ? c.at.end() : c.at.find(key);
    if (at == c.at.end()) return "no row of its position in the crack-width table of its member";
    const CrackWidths::Row& r = c.rows[at->second];
    std::optional<Quantity> limit = r.wlim;
    if (!limit) {
        // The limit printed on a row of its column group, one value only.
        std::set<std::string> printed;
        for (const CrackWidths::Row& o : c.rows)
            if (o.group == r.group && o.wlim) {
                printed.insert(o.wlimText);
                limit = o.wlim;
            }
        if (printed.size() != 1) return "no one Wlim of its column group in the crack-width table";
    }
    with["w"] = {r.w};
    with["Wlim"] = {*limit};
    freshNames.insert("w");
    freshNames.insert("Wlim");
    return {};
}

namespace {

// The cracked section of a singly reinforced rectangular section a metre wide
// under the moment Md (the strip of a wall, a slab or a footing the
// limit-state member design takes), with the modular ratio n = Es/Ec:
//     p = As/(b・d), k = √(2np + (np)²) － np, j = 1 － k/3,
//     σse = Md/(As・j・d), σ'c = 2・Md/(k・j・b・d²),
// the bar stress of the crack-width table and the lever-arm ratio and the
// concrete stress of the compression table. Their pages state none of it
// (the crack width's figure starts from σse): the checker knows it, as an
// engineer checking the tables does.
struct CrackedSection {
    Node p, k, j, sigmaSe, sigmaC;
    const Unit* metre = nullptr;
    static const CrackedSection& get() {
        static const CrackedSection c;
        return c;
    }
    // The formula "name = text" as its text reads.
    static Node formula(const char* text) {
        const std::vector<Token> t = lex(text);
        Parser parser(t, static_cast<int>(t.size()));
        return parser.at(0).node;
    }

  private:
    CrackedSection()
        : p(formula("As/(b・d)")),
          k(formula("√(2・n・p + (n・p)^{2}) － n・p")),
          j(formula("1 － k/3")),
          sigmaSe(formula("Md/(As・j・d)")),
          sigmaC(formula("2・Md/(k・j・b・d^{2})")) {
        for (const Unit& u : kUnits)
            if (std::string(u.text) == "m") metre = &u;
    }
};

// What the printed numbers say of `want`, the value evaluated in newtons and
// metres by the units of its inputs (the numbers as they stand, of kN・m, cm
// and cm², give no N/mm²).
Outcome givesInUnits(const Evaluation& e, const Quantity& want) {
    if (!e.si.ok || !e.si.v.bounded() || !want.raw.bounded()) return Outcome::Unknown;
    const Si w = siOf(want);
    const auto meetsWant = [&](const Si& si) {
        return si.ok && si.v.bounded() && si.force == w.force && si.length == w.length &&
               meet(si.v, w.v);
    };
    if (!meetsWant(e.si)) return Outcome::Fails;
    return meetsWant(e.tightSi) ? Outcome::Holds : Outcome::Loose;
}

}  // namespace

bool ReportChecker::State::readCrackedSection(
    const std::vector<Token>& t, const std::vector<std::pair<int, const Heading*>>& cells,
    std::vector<bool>& used) {
    // The first value under each column named by a symbol, as printed.
    std::map<std::string, std::pair<int, Quantity>> at;
    for (const auto& [v, h] : cells)
        if (!h->formula && !h->symbol.empty() && !at.count(h->symbol))
            at[h->symbol] = {v, valueUnder(t, v, *h)};
    // Md, d and As on the row, n named in the table's head (not a ratio of
    // a table before it), and no formula the page states for what is read.
    const auto n = bound.find("n");
    if (!at.count("Md") || !at.count("d") || !at.count("As") || n == bound.end() ||
        n->second.size() != 1 || boundAt["n"] < tableBegan)
        return false;
    const CrackedSection& c = CrackedSection::get();
    const Bindings with = {{"Md", {at["Md"].second}},
                           {"d", {at["d"].second}},
                           {"As", {at["As"].second}},
                           {"n", n->second},
                           {"b", {Quantity{Iv::exact(1), c.metre, Iv::exact(1)}}}};
    const Definitions defs = {{"p", &c.p}, {"k", &c.k}, {"j", &c.j}};
    const std::string section =
        "   (j = 1 － k/3, k = √(2np + (np)^{2}) － np, p = As/(b・d), b = 1 m, "
        "n = " +
        fmt(n->second[0].raw) + ")";
    const std::pair<const char*, const Node*> read[] = {
        {"σse", &c.sigmaSe}, {"j", &c.j}, {"σ'c", &c.sigmaC}};
    const char* const texts[] = {"Md/(As・j・d)", "1 － k/3", "2・Md/(k・j・b・d^{2})"};
    bool any = false;
    for (std::size_t i = 0; i < std::size(read); ++i) {
        const auto [name, f] = read[i];
        const auto v = at.find(name);
        if (v == at.end() || definitions.count(name)) continue;
        const Quantity& want = v->second.second;
        const Evaluation e = Evaluator(with, 0, &defs).run(*f);
        used[static_cast<std::size_t>(v->second.first)] = true;
        // What it gives in the unit of the printed value.
        const double scale = want.unit && want.unit->dimensioned ? want.unit->scale : 1.0;
        count(givesInUnits(e, want), std::string(name) + " = " + texts[i] + section,
              givesText(e.si.v * Iv::exact(1 / scale), want.raw));
        any = true;
    }
    return any;
}

namespace {

Both exact(double v) { return {Iv::exact(v), Iv::exact(v)}; }
Both magnitude(Both a) { return {ivAbs(a.raw), ivAbs(a.tight)}; }
Both hull(Both a, Both b) {
    return {{std::min(a.raw.lo, b.raw.lo), std::max(a.raw.hi, b.raw.hi)},
            {std::min(a.tight.lo, b.tight.lo), std::max(a.tight.hi, b.tight.hi)}};
}
// Each bound the larger of the two.
Both maxOf(Both a, Both b) {
    return {{std::max(a.raw.lo, b.raw.lo), std::max(a.raw.hi, b.raw.hi)},
            {std::max(a.tight.lo, b.tight.lo), std::max(a.tight.hi, b.tight.hi)}};
}
Both numberAt(const Token& t) { return {t.value, t.tight}; }

// The load of a span and its moments about the span's two ends.
struct SpanMoments {
    Both load, left, right;
};

// A trapezoid a (left end) … b (right end) over L:
//     load = (a + b)・L/2, about the left end L²(a + 2b)/6, about the right
//     end L²(2a + b)/6.
SpanMoments trapezoid(Both a, Both b, Both L) {
    return {(a + b) * L / exact(2), L * L * (a + exact(2) * b) / exact(6),
            L * L * (exact(2) * a + b) / exact(6)};
}

// The part of one direction of a load line, its points (x from the span's
// left end, w; a step a second point at the same x) as printed: the values
// of that sign in magnitude, 0 where it has the other, the line crossing zero
// inside a segment. Its load and moments, segment by segment: a trapezoid
// where both ends are of the direction, a triangle to the crossing where one
// is; a value printed 0.00 may be of either sign, and the segment is then
// either.
struct LinePoint {
    Both x, w;
    bool step = false;  // the second value at the x of the point before
};
SpanMoments linePart(const std::vector<LinePoint>& points, double sign) {
    SpanMoments m{exact(0), exact(0), exact(0)};
    if (points.size() < 2) return m;
    const Both x0 = points.front().x, end = points.back().x;
    const auto add = [&](const SpanMoments& s) {
        m.load = m.load + s.load;
        m.left = m.left + s.left;
        m.right = m.right + s.right;
    };
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        if (points[i + 1].step) continue;
        const Both xa = points[i].x, xb = points[i + 1].x;
        const Both h = xb - xa;
        const Both a = points[i].w * exact(sign), b = points[i + 1].w * exact(sign);
        // The segment's part: a trapezoid from its left end, moved to it.
        const auto shifted = [&](Both from, Both length, Both p, Both q) {
            SpanMoments s = trapezoid(p, q, length);
            s.left = s.left + s.load * (from - x0);
            s.right = s.right + s.load * (end - from - length);
            return s;
        };
        const bool aIn = a.raw.lo >= 0, bIn = b.raw.lo >= 0;
        const bool aOut = a.raw.hi <= 0, bOut = b.raw.hi <= 0;
        if (aOut && bOut) continue;
        if (aIn && bIn) {
            add(shifted(xa, h, a, b));
        } else if (aIn && bOut) {
            // down to zero at z = h・a/(a − b)
            add(shifted(xa, h * a / (a - b), a, exact(0)));
        } else if (aOut && bIn) {
            const Both z = h * b / (b - a);
            add(shifted(xb - z, z, exact(0), b));
        } else {
            // an end that may be of either sign: anything from none of the
            // segment to all of it
            const SpanMoments all = shifted(xa, h, maxOf(a, exact(0)), maxOf(b, exact(0)));
            add({hull(exact(0), all.load), hull(exact(0), all.left), hull(exact(0), all.right)});
        }
    }
    return m;
}

}  // namespace

// "設計荷重と実荷重の比較": the load line of a span ("荷重の線 0.000m -175.57
// 0.630m -177.03 3.367m -39.89→39.89 4.325m 70.04"), then for each direction
// (上向き, 下向き) the load and the moments about the span's ends (the
// columns "左端まわり", "右端まわり"; "付根まわり" of a footing, about the end
// its column stands for) of the real load, the part of the line of that
// direction; of the method's trapezoid and the least one, each from its two
// end values over the span (the line's length); the design load's ends, those
// of the row it names ("計算法の値", "最小の換算荷重", or "両端で大きい方" each
// end the larger); and where the method's value falls short, its share of the
// real one ("計算法の値の右端まわりのモーメント 1094.72 は実荷重の 1221.68 の
// 89.6％").
void ReportChecker::State::readLoadComparison(const std::vector<std::string>& rows) {
    std::vector<std::vector<Token>> t;
    for (const auto& r : rows) t.push_back(lex(r, &names));
    const auto word = [](const Token& k, const char* w) {
        return k.kind == Tk::Word && k.text == w;
    };
    std::size_t r = 0;
    while (r < t.size() && !(!t[r].empty() && word(t[r][0], "荷重の線"))) ++r;
    if (r == t.size()) return;
    // The load line, to the row of headings.
    std::vector<LinePoint> points;
    std::size_t headingRow = r;
    for (; headingRow < t.size(); ++headingRow) {
        const auto& k = t[headingRow];
        if (std::any_of(k.begin(), k.end(), [&](const Token& x) { return word(x, "荷重"); })) break;
        for (std::size_t i = 0; i + 2 < k.size(); ++i) {
            if (k[i].kind != Tk::Num || !k[i].printed || k[i + 1].kind != Tk::Unit ||
                std::string(k[i + 1].unit->text) != "m" || k[i + 2].kind != Tk::Num)
                continue;
            points.push_back({numberAt(k[i]), numberAt(k[i + 2])});
            if (i + 4 < k.size() && k[i + 3].kind == Tk::Arrow && k[i + 4].kind == Tk::Num)
                points.push_back({numberAt(k[i]), numberAt(k[i + 4]), true});
        }
    }
    if (headingRow == t.size() || points.size() < 2) return;
    const Both L = points.back().x - points.front().x;
    // The columns of the load and of the moments about each end.
    struct Column {
        int from, to;
        std::string name;
        int measure;  // 0 the load, 1 about the left end, 2 about the right end
    };
    std::vector<Column> columns;
    int loadEnd = 0;
    for (const Token& k : t[headingRow]) {
        if (word(k, "荷重")) {
            columns.push_back({k.col, k.endCol, k.text, 0});
            loadEnd = k.endCol;
        } else if (word(k, "左端まわり")) {
            columns.push_back({k.col, k.endCol, k.text, 1});
        } else if (word(k, "右端まわり")) {
            columns.push_back({k.col, k.endCol, k.text, 2});
        } else if (word(k, "付根まわり")) {
            // the column just after the load's is about the left end
            columns.push_back({k.col, k.endCol, k.text, k.col <= loadEnd + 3 ? 1 : 2});
        }
    }
    const auto columnOf = [&](const Token& v) -> const Column* {
        const Column* best = nullptr;
        int most = 0;
        for (const Column& c : columns) {
            const int overlap = std::min(c.to, v.endCol) - std::max(c.from, v.col);
            if (overlap > most) best = &c, most = overlap;
        }
        return best;
    };
    // The rows of each direction.
    double sign = 0;
    std::string direction;
    struct Printed {
        bool ends = false;
        Both a, b;
        std::string aText, bText;
        std::map<int, std::pair<Quantity, std::string>> measures;
    };
    std::map<std::string, Printed> printed;  // by row ("実荷重", "計算法の値" …)
    const auto quantity = [](const Token& k) { return Quantity{k.value, nullptr, k.tight}; };
    const auto what = [&](const std::string& rowName, const std::string& rest) {
        return direction + (rowName.empty() ? "" : " " + rowName) + " " + rest;
    };
    for (std::size_t i = headingRow + 1; i < t.size(); ++i) {
        const auto& k = t[i];
        row = rows[i];
        std::size_t at = 0;
        if (!k.empty() && (word(k[0], "上向き") || word(k[0], "下向き"))) {
            direction = k[0].text;
            sign = direction == "上向き" ? 1 : -1;
            printed.clear();
            at = 1;
        }
        if (at >= k.size() || k[at].kind != Tk::Word || sign == 0) continue;
        const std::string name = k[at].text;
        // "計算法の値の右端まわりのモーメント 1094.72 は実荷重の 1221.68 の 89.6％"
        if (name.rfind("計算法の値の", 0) == 0) {
            int measure = -1;
            for (const Column& c : columns)
                if (name.find(c.name) != std::string::npos && (c.measure != 0 || measure < 0))
                    measure = c.measure;
            std::vector<int> nums;
            for (std::size_t j = at; j < k.size(); ++j)
                if (k[j].kind == Tk::Num && k[j].printed) nums.push_back(static_cast<int>(j));
            const auto method = printed.find("計算法の値"), real = printed.find("実荷重");
            if (nums.size() != 3 || measure < 0 || method == printed.end() ||
                real == printed.end() || !method->second.measures.count(measure) ||
                !real->second.measures.count(measure)) {
                uncheck(block->tpl, what("", trimmed(shownRow(rows[i]))),
                        "the rows of its measure are not printed before it");
                continue;
            }
            const Token &have = k[nums[0]], &need = k[nums[1]], &share = k[nums[2]];
            countWorked(what("計算法の値", name + " " + have.text + " = the row's"),
                        method->second.measures[measure].first.raw,
                        tightOf(method->second.measures[measure].first), quantity(have));
            countWorked(what("実荷重", "of " + name + " " + need.text + " = the row's"),
                        real->second.measures[measure].first.raw,
                        tightOf(real->second.measures[measure].first), quantity(need));
            const Both ratio = numberAt(have) / numberAt(need) * exact(100);
            countWorked(what("", have.text + " / " + need.text + " × 100 = " + share.text + "％"),
                        ratio.raw, ratio.tight, quantity(share));
            continue;
        }
        if (name != "実荷重" && name != "計算法の値" && name != "最小の換算荷重" &&
            name != "設計荷重")
            continue;
        Printed p;
        std::vector<std::size_t> values;
        for (std::size_t j = at + 1; j < k.size(); ++j) {
            // Two ends: the printed number before "～" is no value of a column.
            if (word(k[j], "～") && !values.empty() && values.back() == j - 1 && j + 1 < k.size() &&
                k[j + 1].kind == Tk::Num) {
                p.ends = true;
                p.a = magnitude(numberAt(k[j - 1]));
                p.b = magnitude(numberAt(k[j + 1]));
                p.aText = k[j - 1].text;
                p.bText = k[j + 1].text;
                values.pop_back();
                ++j;
                continue;
            }
            if (k[j].kind == Tk::Num && k[j].printed) values.push_back(j);
        }
        for (std::size_t j : values)
            if (const Column* c = columnOf(k[j]))
                p.measures[c->measure] = {quantity(k[j]), c->name};
        if (name == "設計荷重") {
            // The ends of the row it names, or each the larger of the two.
            std::string source;
            for (std::size_t j = at + 1; j < k.size(); ++j)
                if (k[j].kind == Tk::Word && k[j].text != "～") source = k[j].text;
            const auto method = printed.find("計算法の値"), least = printed.find("最小の換算荷重");
            if (!p.ends || method == printed.end() || least == printed.end() ||
                !method->second.ends || !least->second.ends)
                continue;
            for (int end = 0; end < 2; ++end) {
                const Printed& m = method->second;
                const Printed& l = least->second;
                const Both mine = end == 0 ? p.a : p.b;
                Both from;
                if (source == "計算法の値")
                    from = end == 0 ? m.a : m.b;
                else if (source == "最小の換算荷重")
                    from = end == 0 ? l.a : l.b;
                else if (source == "両端で大きい方")
                    from = end == 0 ? maxOf(m.a, l.a) : maxOf(m.b, l.b);
                else {
                    uncheck(block->tpl, what("設計荷重", std::string(end == 0 ? "左端" : "右端")),
                            "no rule of the row it names (" + source + ") is known");
                    continue;
                }
                countWorked(what("設計荷重",
                                 std::string(end == 0 ? "左端" : "右端") + " = " + source + "の"),
                            from.raw, from.tight, Quantity{mine.raw, nullptr, mine.tight});
            }
            printed[name] = p;
            continue;
        }
        // The load and the moments, of the real line or of the trapezoid.
        const SpanMoments worked = name == "実荷重" ? linePart(points, sign)
                                   : p.ends         ? trapezoid(p.a, p.b, L)
                                                    : SpanMoments{};
        if (name != "実荷重" && !p.ends) continue;
        const char* const formulas[] = {"(a + b)・L/2", "L^{2}(a + 2b)/6", "L^{2}(2a + b)/6"};
        for (const auto& [measure, value] : p.measures) {
            const Both& v = measure == 0 ? worked.load : measure == 1 ? worked.left : worked.right;
            const std::string f = name == "実荷重"
                                      ? "the line's part of its direction"
                                      : std::string(formulas[measure]) + " (a = " + p.aText +
                                            ", b = " + p.bText + ", L = " + fmt(L.raw.mid()) + ")";
            countWorked(what(name, value.second + " = " + f), v.raw, v.tight, value.first);
        }
        printed[name] = p;
    }
}

void ReportChecker::State::readCornerRule(const std::vector<std::string>& rows) {
    std::string text;
    for (const auto& r : rows) text += shownRow(r);
    if (text.find("線Ⅰ' は、修正前の線Ⅰより絶対値が小さくなるときは修正前の値とする") ==
        std::string::npos)
        return;
    cornerRule =
        text.find("線Ⅲ' は、A(Ⅲ)、B(Ⅲ) が異符号のときは修正前の値") == std::string::npos ? 1 : 2;
}

// A row of the correction table (its second row: the corrected moments
// A'(Ⅰ') … B'(Ⅰ'), the first row's A(Ⅰ) … B(Ⅰ) read with it) is kept by its
// point; a row of the adopted moments A(Ⅰ') … B(Ⅰ') of the same point holds
// what the rule stated adopts: on line Ⅰ' the corrected moment, or the
// uncorrected one where the corrected is smaller in magnitude; on line Ⅲ' the
// corrected moment, or by the second rule the uncorrected ones where A(Ⅲ)
// and B(Ⅲ) are of opposite signs, each wall's larger in magnitude where both
// are 0 or above, and otherwise the one of A(Ⅲ) and B(Ⅲ) larger in magnitude
// on both walls. The moments compared as printed.
bool ReportChecker::State::readCornerRow(const std::vector<Token>& t,
                                         const std::vector<std::pair<int, const Heading*>>& cells) {
    // The printed numbers, kept as their digits say ("---" none).
    std::map<std::string, double> v;
    for (const auto& [at, h] : cells) {
        const Token& k = t[static_cast<std::size_t>(at)];
        if (!h->symbol.empty() && !h->formula && !v.count(h->symbol) && k.value.bounded())
            v[h->symbol] = k.value.mid();
    }
    const auto has = [&](std::initializer_list<const char*> names) {
        return std::all_of(names.begin(), names.end(), [&](const char* n) { return v.count(n); });
    };
    if (t.size() < 2) return false;
    const std::string point = t[0].text + (t[1].text == "'" && !t[1].space ? "'" : "");
    if (has({"A'(Ⅰ')", "A'(Ⅲ')", "B'(Ⅲ')", "B'(Ⅰ')"})) {
        for (const char* before : {"A(Ⅰ)", "A(Ⅲ)", "B(Ⅲ)", "B(Ⅰ)"}) {
            const auto b = blockColumns.find(before);
            if (b == blockColumns.end() || b->second.size() != 1 || !b->second[0].raw.bounded())
                return false;
            v[before] = b->second[0].raw.mid();
        }
        if (cornerTable != tableBegan) cornerRows.clear();
        cornerTable = tableBegan;
        cornerRows[point] = v;
        return false;
    }
    if (!has({"A(Ⅰ')", "A(Ⅲ')", "B(Ⅲ')", "B(Ⅰ')"})) return false;
    const auto c = cornerRows.find(point);
    const std::string what = "the moments adopted at " + point;
    if (cornerRule == 0 || c == cornerRows.end()) {
        uncheck(block->tpl, what,
                cornerRule == 0 ? "no rule of adoption stated before it"
                                : "no correction of the point before it");
        return true;
    }
    const auto& m = c->second;
    // The larger in magnitude; the first where they are as large.
    const auto larger = [](double a, double b) { return std::fabs(b) > std::fabs(a) ? b : a; };
    std::map<std::string, double> adopted;
    adopted["A(Ⅰ')"] = larger(m.at("A'(Ⅰ')"), m.at("A(Ⅰ)"));
    adopted["B(Ⅰ')"] = larger(m.at("B'(Ⅰ')"), m.at("B(Ⅰ)"));
    adopted["A(Ⅲ')"] = m.at("A'(Ⅲ')");
    adopted["B(Ⅲ')"] = m.at("B'(Ⅲ')");
    if (cornerRule == 2) {
        const double a = m.at("A(Ⅲ)"), b = m.at("B(Ⅲ)");
        if ((a > 0 && b < 0) || (a < 0 && b > 0)) {
            adopted["A(Ⅲ')"] = a;
            adopted["B(Ⅲ')"] = b;
        } else if (a >= 0 && b >= 0) {
            adopted["A(Ⅲ')"] = larger(m.at("A'(Ⅲ')"), a);
            adopted["B(Ⅲ')"] = larger(m.at("B'(Ⅲ')"), b);
        } else {
            adopted["A(Ⅲ')"] = adopted["B(Ⅲ')"] = larger(b, a);
        }
    }
    for (const auto& [name, value] : adopted) {
        // (readings of numbers of the same digits: equal where the digits are)
        const double printed = v.at(name);
        count(std::fabs(printed - value) < 1e-9 * std::max(1.0, std::fabs(value)) ? Verdict::Holds
                                                                                  : Verdict::False,
              what + ": " + name + " " + fmt(printed) + ", the rule adopts " + fmt(value));
    }
    return true;
}

// A row of a table: each value under the heading of its column; a heading
// that is a formula ("S=A・y", "γi・σ'c") is evaluated with the values of
// the row under the headings it names.

bool ReportChecker::State::checkTableRow(const std::vector<Token>& t, std::vector<bool>& used) {
    // The values a symbol names ("分配係数 e1 = 0.472", "e1 = 0.333、0.497"
    // in the header's own block) are no values of a column.
    std::vector<int> values;
    bool named = false;
    for (int i = 0; i < static_cast<int>(t.size()); ++i) {
        if (t[i].kind != Tk::Num || !t[i].printed) continue;
        named = (i >= 2 && t[i - 1].kind == Tk::Eq && t[i - 2].kind == Tk::Sym) ||
                (named && i >= 2 && t[i - 1].kind == Tk::Sep && t[i - 2].kind == Tk::Num);
        if (!named) values.push_back(i);
    }
    if (values.size() < 2) return false;
    // A row of totals ("合計") is no member's row: the formulas over the
    // columns are of the members.
    if (!t.empty() && t[0].kind == Tk::Word && (t[0].text == "合計" || t[0].text == "計"))
        return true;
    auto under = [&](const std::vector<Heading>& hs, int v) -> const Heading* {
        // The heading it stands under most, the nearer by their middles.
        const Heading* best = nullptr;
        int bestOverlap = 0;
        int bestOff = 0;
        for (const auto& h : hs) {
            const int overlap = std::min(h.to, t[v].endCol) - std::max(h.from, t[v].col);
            const int off = std::abs((h.from + h.to) - (t[v].col + t[v].endCol));
            if (overlap > bestOverlap || (overlap == bestOverlap && overlap > 0 && off < bestOff))
                best = &h, bestOverlap = overlap, bestOff = off;
        }
        // Under none: the heading that begins nearest where the value
        // begins, a column or two aside ("H" over a field a column right).
        if (!best) {
            int nearest = 3;
            for (const auto& h : hs)
                if (std::abs(h.from - t[v].col) < nearest)
                    best = &h, nearest = std::abs(h.from - t[v].col);
        }
        return best;
    };
    // The heading row over the most of the row's values, by the headings
    // that name a value, a symbol before a name in words ("Neq" under
    // "等価繰返し回数").
    const std::vector<Heading>* chosen = nullptr;
    // (values under it, named by a symbol or formula, named at all)
    std::tuple<int, int, int> most{1, 0, 0};
    for (const auto& hs : headings) {
        std::tuple<int, int, int> n{0, 0, 0};
        for (int v : values)
            if (const Heading* h = under(hs, v)) {
                ++std::get<0>(n);
                if ((!h->symbol.empty() && !h->inWords) || h->formula) ++std::get<1>(n);
                if (!h->symbol.empty() || h->formula) ++std::get<2>(n);
            }
        if (n > most) chosen = &hs, most = n;
    }
    if (!chosen) return false;
    for (const auto& h : *chosen)
        if (!h.symbol.empty()) columnSymbols.insert(h.symbol);
    Bindings local = bound;
    for (const auto& name : columnSymbols)
        if (boundAt[name] < tableBegan) local.erase(name);
    // Values side by side named before the table ("α  0.772  0.753 …" of
    // the members of a block before) are no values of this table's rows.
    for (auto it = local.begin(); it != local.end();)
        if (it->second.size() > 1 && boundAt[it->first] < tableBegan)
            it = local.erase(it);
        else
            ++it;
    for (const auto& [k, v] : blockColumns) local[k] = v;
    freshNames.clear();
    for (const auto& [k, v] : blockColumns) freshNames.insert(k);
    std::vector<std::pair<int, const Heading*>> cells;
    // Whether a formula was read on the row: a row whose columns say nothing
    // of each other may still be named on its left ("σr  2.668  0.285").
    bool checked = false;
    for (int v : values) {
        const Heading* h = under(*chosen, v);
        if (!h) continue;
        cells.push_back({v, h});
        if (!h->symbol.empty()) {
            local[h->symbol] = {valueUnder(t, v, *h)};
            const std::string total = "Σ" + h->symbol;
            const auto seen = columnTotals.find(total);
            if (seen == columnTotals.end())
                columnTotals[total] = local[h->symbol][0];
            else
                seen->second = {seen->second.raw + t[v].value, seen->second.unit,
                                tightOf(seen->second) + t[v].tight};
            blockColumns[h->symbol] = local[h->symbol];
            freshNames.insert(h->symbol);
        }
    }
    if (keyed && readKeyedRow(t, cells, *chosen)) checked = true;
    if (readCrackedSection(t, cells, used)) checked = true;
    if (readCornerRow(t, cells)) checked = true;
    bool opensGroup = false;
    const std::string position = positionKey(t, *chosen, opensGroup);
    if (crackReading) readCrackRow(t, cells, position, opensGroup);
    // A formula stated above the table for the value of one of its columns
    // ("Vcd = βd･βp･βa･fdd･bw･d/γb" over a table with a column Vcd): each
    // row's value.
    for (auto& p : pending)
        for (const auto& [v, h] : cells)
            if (h->symbol == p.symbol && !h->formula) {
                p.used = true;
                checked = true;
                used[static_cast<std::size_t>(v)] = true;
                const Quantity value = valueUnder(t, v, *h);
                // A column headed by a formula of no value the page gives
                // ("w/l": a ratio printed as one number) names its values:
                // that part of the formula is the row's value of the column.
                Node f = p.formula;
                Bindings with;
                for (const auto& [v2, h2] : cells) {
                    if (!h2->formula || !h2->symbol.empty() || h2 == h) continue;
                    std::set<std::string> names;
                    collectSymbols(*h2->formula, names);
                    if (std::any_of(names.begin(), names.end(),
                                    [&](const std::string& n) { return local.count(n) > 0; }))
                        continue;
                    if (!readAs(f, *h2->formula, h2->text)) continue;
                    with[h2->text] = {valueUnder(t, v2, *h2)};
                    freshNames.insert(h2->text);
                }
                // The crack width w and its limit Wlim, outside a crack-width
                // table: those of the crack-width table of the row's member
                // and position.
                std::set<std::string> symbols;
                collectSymbols(f, symbols);
                if (!crackReading && symbols.count("w") && symbols.count("Wlim")) {
                    const std::string why = crackWidthsOf(position, with);
                    if (!why.empty()) {
                        uncheck(block->tpl, p.symbol + " = " + p.text, why);
                        continue;
                    }
                }
                if (with.empty()) {
                    checkAgainst(p.formula, p.text, p.symbol, {value}, true, &local);
                    continue;
                }
                for (const auto& [k, q] : local) with.emplace(k, q);
                checkAgainst(f, p.text, p.symbol, {value}, true, &with);
            }
    for (const auto& [v, h] : cells) {
        if (!h->formula) continue;
        used[static_cast<std::size_t>(v)] = true;
        const Quantity value = valueUnder(t, v, *h);
        const Evaluation e = Evaluator(local, 0).run(*h->formula);
        // A heading none of whose symbols the page gives a value of is the
        // column's name ("w/c"), not a formula.
        std::set<std::string> named;
        collectSymbols(*h->formula, named);
        if (!named.empty() && e.unbound.size() == named.size()) continue;
        checked = true;
        const std::string key = std::to_string(h->from) + h->text;
        if (h->running && h->upward) {
            upward[key].push_back(
                {value, *h->formula, local, row, block->tpl, block->line, freshNames});
            continue;
        }
        if (h->running) {
            // Each value is the one above it plus the row's own part.
            const auto before = sums.find(key);
            Node sum = *h->formula;
            Bindings withBefore = local;
            if (before != sums.end()) {
                withBefore["Σbefore"] = {before->second};
                sum =
                    Node::of(Node::Bin, {Node::of(Node::Sym, {}, 0, "Σbefore"), *h->formula}, '+');
            }
            sums[key] = value;
            checkAgainst(sum, "Σ" + h->formulaText, h->symbol, {value}, false, &withBefore);
            continue;
        }
        checkAgainst(*h->formula, h->formulaText, h->symbol, {value}, false, &local);
    }
    freshNames.clear();
    return checked;
}

namespace {

// The labels a caption sums ("(i)+(ii)の合計": i, ii), or none.
std::vector<std::string> summedLabels(const std::string& caption) {
    std::vector<std::string> labels;
    const std::u32string c = decode(caption);
    std::size_t i = c.find_first_not_of(U" \u3000");
    while (i != std::u32string::npos && i < c.size() && (c[i] == '(' || c[i] == 0xFF08)) {
        std::size_t e = i + 1;
        while (e < c.size() && c[e] != ')' && c[e] != 0xFF09) ++e;
        if (e >= c.size()) return {};
        labels.push_back(encode(c.substr(i + 1, e - i - 1)));
        i = e + 1;
        if (i < c.size() && (c[i] == '+' || c[i] == 0xFF0B))
            ++i;
        else
            break;
    }
    const bool sum = labels.size() >= 2 && caption.find("の合計") != std::string::npos;
    return sum ? labels : std::vector<std::string>{};
}

// The label of a caption "(i)等分布荷重による断面力": "i".
std::string captionLabel(const std::string& caption) {
    const std::u32string c = decode(caption);
    const std::size_t i = c.find_first_not_of(U" \u3000");
    if (i == std::u32string::npos || (c[i] != '(' && c[i] != 0xFF08)) return {};
    const std::size_t e = c.find_first_of(U")\uFF09", i);
    return e == std::u32string::npos ? std::string() : encode(c.substr(i + 1, e - i - 1));
}

bool namesLineAndPoint(const std::vector<std::vector<Heading>>& headings) {
    return anyHeading(headings, [](const Heading& h) { return h.text == "線"; }) &&
           anyHeading(headings, [](const Heading& h) { return h.text == "点"; });
}

}  // namespace

void ReportChecker::State::keyedTableStart() {
    keyed.reset();
    if (!namesLineAndPoint(headings)) return;
    keyed = std::make_shared<KeyedTable>();
    keyed->caption = caption;
    if (const auto labels = summedLabels(caption); !labels.empty()) {
        // The tables summed: those of its labels last read, not yet summed.
        keyed->kind = KeyedTable::Sum;
        for (const std::string& label : labels) {
            for (auto it = results.rbegin(); it != results.rend(); ++it)
                if ((*it)->label == label) {
                    keyed->from.push_back(*it);
                    results.erase(std::next(it).base());
                    break;
                }
        }
        if (keyed->from.size() != labels.size()) keyed->from.clear();
    } else if (caption.find("比較") != std::string::npos &&
               caption.find("採用値") != std::string::npos) {
        // The two results before it, compared.
        keyed->kind = KeyedTable::Adopted;
        for (int k = 0; k < 2 && !results.empty(); ++k) {
            keyed->from.insert(keyed->from.begin(), results.back());
            results.pop_back();
        }
        if (keyed->from.size() != 2) keyed->from.clear();
    } else {
        keyed->label = captionLabel(caption);
    }
}

void ReportChecker::State::keyedTableEnd() {
    if (keyed) results.push_back(keyed);
    keyed.reset();
}

// A row of a table named by its line and point: its values by column, and
// what its caption says of them.
bool ReportChecker::State::readKeyedRow(const std::vector<Token>& t,
                                        const std::vector<std::pair<int, const Heading*>>& cells,
                                        const std::vector<Heading>& hs) {
    // The line: a word under "線", else the line of the row before.
    for (const Token& k : t)
        if (k.kind == Tk::Word)
            for (const Heading& h : hs)
                if (h.text == "線" && std::min(h.to, k.endCol) - std::max(h.from, k.col) > 0)
                    keyed->line = k.text;
    std::string point;
    std::map<std::string, KeyedTable::Value> values;
    std::string left;  // the column left of a "(他方)"
    for (const auto& [v, h] : cells) {
        const KeyedTable::Value value{{t[v].value, nullptr, t[v].tight}, t[v].text};
        if (h->text == "点") {
            point = t[v].text;
        } else if (!h->symbol.empty()) {
            left = h->symbol;
            values[left] = value;
        } else if (h->text == "(他方)" && !left.empty()) {
            values[left + "'"] = value;
        }
    }
    if (point.empty() || keyed->line.empty()) return false;
    const std::string key = keyed->line + ":" + point;
    keyed->rows[key] = values;
    if (keyed->kind == KeyedTable::Plain) return false;
    const std::string where = keyed->line + point + " ";
    // A value of the row in a table it is worked from, or none.
    auto in = [&](const KeyedTable& from,
                  const std::string& column) -> std::optional<KeyedTable::Value> {
        const auto r = from.rows.find(key);
        if (r == from.rows.end()) return std::nullopt;
        const auto c = r->second.find(column);
        if (c == r->second.end()) return std::nullopt;
        return c->second;
    };
    bool read = false;
    for (const auto& [column, printed] : values) {
        if (column.back() == '\'') continue;
        const Quantity& value = printed.q;
        read = true;
        if (keyed->from.empty()) {
            uncheck(block->tpl, where + column + ": " + keyed->caption,
                    "the tables it is worked from are not found");
            continue;
        }
        // The row's value in each table it is worked from.
        std::vector<std::pair<const KeyedTable*, KeyedTable::Value>> sources;
        for (const auto& f : keyed->from)
            if (const auto q = in(*f, column)) sources.push_back({f.get(), *q});
        const bool all = sources.size() == keyed->from.size();
        if (keyed->kind == KeyedTable::Sum) {
            // The sum of the tables summed, row by row.
            Iv sum = Iv::exact(0), tight = Iv::exact(0);
            std::string terms;
            for (const auto& [f, q] : sources) {
                sum = sum + q.q.raw;
                tight = tight + tightOf(q.q);
                terms += (terms.empty() ? "(" : " + (") + f->label + ") " + q.text;
            }
            const std::string what = where + column + " = " + terms;
            if (!all) {
                uncheck(block->tpl, what, "a table summed has no such row");
                continue;
            }
            count(gives({sum, {sum, 0, 0}, {}, tight, {tight, 0, 0}}, value), what,
                  State::givesText(sum, value.raw));
            continue;
        }
        // The value adopted of the two compared: the larger in magnitude of
        // one sign; of one of each sign, both, the other under "(他方)".
        std::vector<KeyedTable::Value> candidates;
        for (const auto& [f, q] : sources) {
            candidates.push_back(q);
            if (const auto o = in(*f, column + "'")) candidates.push_back(*o);
        }
        std::string listed;
        for (const auto& c : candidates) listed += (listed.empty() ? "" : ", ") + c.text;
        const std::string what = where + column + " adopted of " + listed;
        if (!all) {
            uncheck(block->tpl, what, "a table compared has no such row");
            continue;
        }
        // The values as printed, compared as the numbers their digits say
        // (a value adopted is printed as it was).
        const auto number = [](const KeyedTable::Value& v) { return std::stod(v.text); };
        double most = 0, least = 0;
        for (const auto& c : candidates)
            most = std::max(most, number(c)), least = std::min(least, number(c));
        const auto other = values.find(column + "'");
        const double main = number(printed);
        bool holds;
        if (most > 0 && least < 0)
            holds = other != values.end() && ((main == least && number(other->second) == most) ||
                                              (main == most && number(other->second) == least));
        else
            holds = other == values.end() && main == (most > 0 ? most : least);
        count(holds ? Verdict::Holds : Verdict::False,
              what + ": printed " + printed.text +
                  (other != values.end() ? ", the other " + other->second.text : ""));
    }
    return read;
}

// One row read by the readings of what a row says, in order: a row of a
// table under its headings, numbers named by the word or symbol before
// them, a row named on its left or the statements its "=" joins,
// arithmetic the row leaves unfinished, and its comparisons.
class ReportChecker::State::RowReading {
  public:
    RowReading(State& s, const std::string& row, bool inTable)
        : s_(s), t_(lex(row, &s.names)), n_(static_cast<int>(t_.size())), used_(t_.size(), false) {
        s_.row = row;
        ++s_.rowsRead;
        underHeadings_ = inTable && s_.checkTableRow(t_, used_);
    }

    void read() {
        readNamedNumbers();
        std::vector<int> joints;
        for (int i = 0; i < n_; ++i)
            if (t_[i].kind == Tk::Eq || t_[i].kind == Tk::Arrow) joints.push_back(i);
        if (joints.empty())
            readRowNamedOnItsLeft();
        else
            readStatements(joints);
        readUnfinishedArithmetic();
        readComparisons();
    }

  private:
    // A member of a chain of statements "a = b = … = 12.3".
    struct Member {
        Parsed p;
        int from;
    };

    void markUsed(int from, int to) {
        for (int i = std::max(0, from); i < std::min(n_, to); ++i)
            used_[static_cast<std::size_t>(i)] = true;
    }
    Quantity quantityAt(int i) const { return {t_[i].value, unitAfter(t_, i), t_[i].tight}; }
    void bindLabels(const Parsed& p) {
        for (const auto& [name, tok] : p.labels) s_.bind(name, {quantityAt(tok)});
    }
    std::string text(int from, int to) const { return textOf(t_, from, to); }

    // The longest expression that ends at `to`; "上端 = …": a word before
    // "=" names the value.
    std::optional<Member> tail(int from, int to) const {
        for (int i = from; i < to; ++i) {
            Parser p(t_, to);
            Parsed r = p.at(i);
            if (r.ok && r.end == to) return Member{r, i};
        }
        if (to - 1 >= from && t_[to - 1].kind == Tk::Word && to < n_ && t_[to].kind == Tk::Eq) {
            Parsed w;
            w.node = Node::of(Node::Sym, {}, 0, t_[to - 1].text);
            w.end = to;
            w.ok = true;
            return Member{w, to - 1};
        }
        return std::nullopt;
    }

    // The printed values of a row in [from, to) (not those a comparison
    // compares with), and their tokens.
    Values rowValues(int from, int to, std::vector<int>& at) const {
        Values vals;
        for (int i = from; i < to; ++i)
            if (t_[i].kind == Tk::Num && t_[i].printed && !(i > 0 && t_[i - 1].kind == Tk::Cmp)) {
                vals.push_back(quantityAt(i));
                at.push_back(i);
            }
        return vals;
    }

    // "喫水 8.500 m", "γw 10.10": a number named by the word or symbol before it.
    void readNamedNumbers() {
        for (int i = 0; i + 1 < n_; ++i)
            if (t_[i + 1].kind == Tk::Num && t_[i + 1].printed && t_[i + 1].space &&
                (t_[i].kind == Tk::Word || (t_[i].kind == Tk::Sym && t_[i + 1].gap <= 2)))
                s_.bind(t_[i].text, {quantityAt(i + 1)});
    }

    // A row of values named on its left: "σr (N/mm2)  2.668  0.285" names
    // σr, "3/4・σc  1.2  1.4" states a formula of each value, "疲労寿命 N
    // 4.377×10^8" names its last symbol.
    void readRowNamedOnItsLeft() {
        int first = -1;
        for (int i = 0; i < n_ && first < 0; ++i)
            if (t_[i].kind == Tk::Num && t_[i].printed) first = i;
        bool operatorBetween = false;
        for (int i = std::max(first, 0); i < n_; ++i)
            if (t_[i].kind == Tk::Op && !countCell(t_, i)) operatorBetween = true;
        if (first <= 0 || operatorBetween || underHeadings_) return;
        std::vector<int> at;
        Values vals = rowValues(first, n_, at);
        // The label, and the unit in brackets it gives the values.
        int labelEnd = first;
        const Unit* unit = nullptr;
        while (labelEnd > 0) {
            const Tk k = t_[labelEnd - 1].kind;
            if (k == Tk::Word || k == Tk::Unit) {
                --labelEnd;
                continue;
            }
            if (k == Tk::RParen && labelEnd >= 3 && t_[labelEnd - 2].kind == Tk::Unit &&
                t_[labelEnd - 3].kind == Tk::LParen) {
                unit = t_[labelEnd - 2].unit;
                labelEnd -= 3;
                continue;
            }
            break;
        }
        if (unit)
            for (auto& q : vals)
                if (!q.unit) q.unit = unit;
        if (auto m = tail(0, labelEnd)) {
            markUsed(m->from, labelEnd);
            if (m->p.node.kind == Node::Sym)
                s_.bind(m->p.node.name, vals);
            else if (m->p.operators > 0)
                s_.checkAgainst(m->p.node, text(m->from, labelEnd), "", vals);
            for (int i : at) used_[static_cast<std::size_t>(i)] = true;
        } else if (labelEnd < first) {
            for (int i = first - 1; i >= 0; --i)
                if (t_[i].kind == Tk::Sym) {
                    s_.bind(t_[i].text, vals);
                    break;
                }
        }
    }

    // The segments a row's "=" and "→" part, read into chains of members
    // (see closeChain); "→" equates only arithmetic to the number after it.
    void readStatements(const std::vector<int>& joints) {
        int segStart = 0;
        for (std::size_t j = 0; j <= joints.size(); ++j) {
            const int segEnd = j < joints.size() ? joints[j] : n_;
            const int next = j + 1 < joints.size() ? joints[j + 1] : n_;
            if (j == 0) {
                if (auto m = tail(segStart, segEnd)) chain_.push_back(*m);
            } else {
                if (t_[joints[j - 1]].kind == Tk::Arrow &&
                    !(!chain_.empty() && chain_.back().p.operators > 0))
                    closeChain();
                readSegment(segStart, segEnd, j < joints.size() ? next : -1);
            }
            segStart = segEnd + 1;
        }
        closeChain();
    }

    // The segment [from, to) after an "=", `next` the end of the segment
    // after it (-1: none).
    void readSegment(int from, int to, int next) {
        Parser p(t_, to);
        Parsed r = p.at(from);
        if (r.ok && r.end == to) {
            chain_.push_back({r, from});
        } else if (r.ok && (t_[r.end].kind == Tk::Op || t_[r.end].kind == Tk::Caret)) {
            readPastItsOperator(from, to, next);
        } else if (r.ok) {
            chain_.push_back({r, from});
            if (readRowOfAFormula(r, from, to, next < 0)) return;
            closeChain();
            if (auto m = tail(r.end, to)) chain_.push_back(*m);
        } else {
            readEmptyTerm(from, to);
            closeChain();
            if (auto m = tail(from, to)) chain_.push_back(*m);
        }
    }

    // "28.74 × 1.0 + × = 36.82": the formula does not read past an
    // operator; the value after it is the value of what could not be read.
    void readPastItsOperator(int from, int to, int next) {
        const int start = chain_.empty() ? from : chain_.front().from;
        s_.count(Verdict::Unreadable, text(start, to) + ": does not read past its operator");
        markUsed(start, to < n_ ? to + 1 : to);
        chain_.clear();
        if (next < 0) return;
        Parser q(t_, next);
        Parsed v = q.at(to + 1);
        if (v.ok && isNumber(v.node)) markUsed(to + 1, v.end);
    }

    // "= + × =": a term left empty.
    void readEmptyTerm(int from, int to) {
        if (from >= to || t_[from].kind != Tk::Op || chain_.empty()) return;
        s_.count(Verdict::Unreadable, text(chain_.front().from, to) + ": a term is empty");
        markUsed(chain_.front().from, to);
        chain_.clear();
    }

    // "p = As/bd  0.0023  0.0045": a formula naming a row of values (the
    // last segment of its row), each value the formula's.
    bool readRowOfAFormula(const Parsed& r, int from, int to, bool last) {
        std::vector<int> at;
        const Values vals = rowValues(r.end, to, at);
        bool onlyValues = !vals.empty();
        for (int i = r.end; i < to; ++i)
            if (t_[i].kind != Tk::Num && t_[i].kind != Tk::Unit && t_[i].kind != Tk::Word)
                onlyValues = false;
        if (!onlyValues || vals.size() < 2 || isNumber(r.node) || chain_.size() != 2 ||
            chain_[0].p.node.kind != Node::Sym || !last)
            return false;
        const std::string& name = chain_[0].p.node.name;
        markUsed(chain_[0].from, to);
        s_.restate(name, r.node);
        s_.checkAgainst(r.node, text(from, r.end), name, vals);
        s_.bind(name, vals);
        chain_.clear();
        return true;
    }

    // The statements of a chain, by what ends it: a printed value (each
    // member gives the next printed number after it), a constant ("n =
    // 15"), or a formula stated for a symbol without its value.
    void closeChain() {
        if (chain_.empty()) return;
        const Member& last = chain_.back();
        if (chain_.size() >= 2 && isPrintedNumber(last.p.node))
            readValuedChain();
        else if (chain_.size() == 2 && chain_[0].p.node.kind == Node::Sym && isNumber(last.p.node))
            readConstant();
        else if (chain_.size() >= 2 && chain_[0].p.node.kind == Node::Sym)
            readFormulaStated();
        else
            for (const auto& m : chain_) bindLabels(m.p);
        chain_.clear();
    }

    // "Neq = ΣNeq" of chain members a and b: the total of the column Neq of
    // the table above, a value to give; Neq under the table is that total,
    // not a row's value its rows' formula gives.
    bool totalOf(std::size_t a, std::size_t b) const {
        const Node& x = chain_[a].p.node;
        const Node& y = chain_[b].p.node;
        return x.kind == Node::Sym && y.kind == Node::Sym && "Σ" + x.name == y.name &&
               s_.isColumnTotal(y.name);
    }

    // "ΔS = S' － S = 26.26 － 8.08 = 18.18": the numbers put in for the
    // symbols of a formula beside it, then each member against the next
    // printed number after it (a symbol is named by it).
    void readValuedChain() {
        const Member& last = chain_.back();
        markUsed(last.from, last.p.end);
        for (std::size_t k = 0; k + 2 < chain_.size(); ++k) {
            std::map<std::string, Quantity> put;
            if (!chain_[k].p.symbols.empty() &&
                sameShape(chain_[k].p.node, chain_[k + 1].p.node, put))
                for (const auto& [name, v] : put)
                    if (!chain_[k + 1].p.symbols.count(name)) s_.putIn(name, v);
        }
        for (std::size_t k = 0; k + 1 < chain_.size(); ++k) {
            const Member& m = chain_[k];
            std::size_t j = k + 1;
            while (!isPrintedNumber(chain_[j].p.node)) ++j;
            const Quantity want = numberOf(chain_[j].p.node);
            markUsed(m.from, m.p.end);
            bindLabels(m.p);
            const bool total = k > 0 && totalOf(k - 1, k);
            const bool totalNamed = k + 1 < chain_.size() && totalOf(k, k + 1);
            // "合力 p・h/2 = 1.82": the resultant of a part of a load; "外側の
            // 合力 P = …", "各区分の合力の和 = …": the sum of the parts before.
            if (k == 0 && m.from > 0 && t_[m.from - 1].kind == Tk::Word &&
                t_[m.from - 1].text == "合力")
                s_.addPart(want);
            if (m.p.node.kind == Node::Sym &&
                (m.p.node.name == "各区分の合力の和" ||
                 (k == 0 && m.from > 0 && t_[m.from - 1].kind == Tk::Word &&
                  t_[m.from - 1].text == "外側の合力"))) {
                s_.checkPartsSum(
                    m.p.node.name + " = " + fmt(want.raw) + " = the sum of the parts' 合力", want);
                if (k == 0) s_.bind(m.p.node.name, {want});
                continue;
            }
            if (m.p.node.kind == Node::Sym && !total) {
                if (k > 0)
                    s_.nameAgain(m.p.node.name, want);
                else
                    s_.bind(m.p.node.name, {want}, !totalNamed);
                continue;
            }
            s_.checkAgainst(m.p.node, text(m.from, m.p.end), "", {want});
        }
        bindLabels(last.p);
    }

    // "n = 15": a constant the page states.
    void readConstant() {
        markUsed(chain_[0].from, chain_.back().p.end);
        s_.bind(chain_[0].p.node.name, {numberOf(chain_.back().p.node)}, false);
    }

    // "ΔS = S' － S" without a value: the symbol's value comes later; numbers
    // joined by operators with no value after them are left unfinished.
    void readFormulaStated() {
        markUsed(chain_[0].from, chain_.back().p.end);
        const Member& f = chain_[1];
        for (const auto& m : chain_) bindLabels(m.p);
        if (f.p.symbols.empty() && f.p.operators > 0) {
            s_.count(Verdict::Unfinished, text(f.from, f.p.end) + " has no value after it");
        } else if (f.p.operators > 0 || !f.p.symbols.empty()) {
            const std::string& name = chain_[0].p.node.name;
            s_.restate(name, f.p.node);
            s_.pending.push_back({name, f.p.node, text(f.from, f.p.end), s_.block->tpl});
            ++s_.formulasStated;
        }
    }

    // "41.906 ×1.0  0.000 ×1.0": numbers joined by an operator with no value
    // after them, and operators with an empty term ("+ ×").
    void readUnfinishedArithmetic() {
        auto operand = [&](int k) {
            return k >= 0 && k < n_ &&
                   (t_[k].kind == Tk::Num || t_[k].kind == Tk::Sym || t_[k].kind == Tk::RParen);
        };
        for (int i = 0; i < n_; ++i) {
            if (used_[static_cast<std::size_t>(i)] || t_[i].kind != Tk::Op || countCell(t_, i))
                continue;
            // An operator in a column of its own in a table read by its
            // headings ("前段の値  +  断面積" under a formula that says what
            // the row's values make) marks the columns, not a sum left
            // unfinished.
            if (underHeadings_ && t_[i].gap >= 2 && i + 1 < n_ && t_[i + 1].gap >= 2) continue;
            int l = i - 1;
            while (l >= 0 && t_[l].kind == Tk::Unit) --l;
            int r = i + 1;
            if (r + 1 < n_ && (t_[r].kind == Tk::Word || t_[r].kind == Tk::Sym) &&
                t_[r + 1].kind == Tk::Num)
                ++r;
            const bool numbers = l >= 0 && t_[l].kind == Tk::Num && r < n_ &&
                                 t_[r].kind == Tk::Num && (t_[l].printed || t_[r].printed);
            const bool empty =
                operand(l) && (i + 1 >= n_ || t_[i + 1].kind == Tk::Op || t_[i + 1].kind == Tk::Eq);
            if (numbers) {
                s_.count(Verdict::Unfinished,
                         text(l, r + 1) + ": arithmetic without a value after it");
                markUsed(l, r + 1);
            } else if (empty) {
                s_.count(Verdict::Unreadable, text(l, std::min(n_, i + 2)) + ": a term is empty");
            }
        }
    }

    // "0.0017 ＜ 1.0", "1.23 ≦ σca = 5.0": each comparison holds; a value
    // the page leaves out ("--- ＞ 1.0") is compared with nothing.
    void readComparisons() {
        for (int i = 0; i < n_; ++i) {
            if (t_[i].kind != Tk::Cmp) continue;
            int l = i - 1;
            while (l >= 0 && t_[l].kind == Tk::Unit) --l;
            int r = i + 1;
            if (r + 1 < n_ && t_[r].kind == Tk::Sym && t_[r + 1].kind == Tk::Eq) r += 2;
            if (r + 1 < n_ && t_[r].kind == Tk::Word && t_[r + 1].kind == Tk::Num) ++r;
            if (l < 0 || r >= n_ || t_[l].kind != Tk::Num || t_[r].kind != Tk::Num) continue;
            if (!t_[l].value.bounded() || !t_[r].value.bounded()) {
                s_.uncheck(s_.block->tpl, text(l, r + 1), "the printed numbers bound it nowhere");
                continue;
            }
            Si a = siOf(quantityAt(l)), c = siOf(quantityAt(r));
            if (a.force != c.force || a.length != c.length) a.v = t_[l].value, c.v = t_[r].value;
            bool ok = true;
            switch (t_[i].op) {
                case '<': ok = a.v.lo < c.v.hi; break;
                case '>': ok = a.v.hi > c.v.lo; break;
                case 'l': ok = a.v.lo <= c.v.hi; break;
                case 'g': ok = a.v.hi >= c.v.lo; break;
            }
            s_.count(ok ? Verdict::Holds : Verdict::Untrue, text(l, r + 1));
        }
    }

    State& s_;
    const std::vector<Token> t_;
    const int n_;
    std::vector<bool> used_;
    bool underHeadings_ = false;
    std::vector<Member> chain_;
};

void ReportChecker::State::checkRow(const std::string& rowText, bool inTable) {
    RowReading(*this, rowText, inTable).read();
}

ReportChecker::ReportChecker(std::string report, std::vector<std::string> names)
    : s_(std::make_unique<State>()) {
    s_->report = std::move(report);
    s_->result.reports = 1;
    s_->nameTexts = std::move(names);
    s_->names = nameList(s_->nameTexts);
}

ReportChecker::~ReportChecker() = default;

void ReportChecker::tableStart(const BlockText& header) {
    s_->checkUpward();
    s_->headerTemplate = header.tpl;
    s_->headings = headingsOf(header.rows, &s_->names);
    // The block just before the header leads the table ("Vrd = 830.990
    // Vpd = 0.000 … Vcd = 1519.986" over the ranks of a footing): its values
    // are the table's.
    s_->tableBegan = s_->blockBegan;
    s_->sums.clear();
    s_->columnTotals.clear();
    s_->keyedTableStart();
    s_->crackTableStart();
}

// An upward sum, from the table's last row: each value is the row's own part
// plus the value of the row after it.
void ReportChecker::State::checkUpward() {
    for (auto& [key, rows] : upward) {
        for (std::size_t k = rows.size(); k-- > 0;) {
            UpwardRow& r = rows[k];
            Node sum = r.part;
            if (k + 1 < rows.size()) {
                r.with["Σafter"] = {rows[k + 1].value};
                sum = Node::of(Node::Bin, {r.part, Node::of(Node::Sym, {}, 0, "Σafter")}, '+');
            }
            const BlockText b{r.tpl, r.line, {}};
            block = &b;
            row = r.row;
            freshNames = r.fresh;
            checkAgainst(sum, "Σ(下から) " + key.substr(key.find_first_not_of("0123456789")), "",
                         {r.value}, false, &r.with);
            freshNames.clear();
            block = nullptr;
        }
    }
    upward.clear();
}

// A formula read again with the values the blocks after it named; where
// they never came (`expired`), what it gave with the values before.
void ReportChecker::State::reread(Reread& r, bool expired) {
    const BlockText at{r.tpl, r.line, {}};
    const BlockText* was = block;
    const std::string wasRow = row;
    block = &at;
    row = r.row;
    if (expired) {
        count(Verdict::False, r.what + r.verdict);
    } else {
        const Definitions defs = definitionsExcept(r.name);
        const Evaluation e = Evaluator(bound, 0, &defs, &boundOnRow).run(r.formula);
        if (!e.unbound.empty())
            count(Verdict::False, r.what + r.verdict);
        else
            count(gives(e, r.want), r.what,
                  givesText(e.raw, r.want.raw) + " with the values named after it");
    }
    block = was;
    row = wasRow;
}

void ReportChecker::State::expireRereads(bool all) {
    for (auto it = rereads.begin(); it != rereads.end();) {
        if (!all && --it->blocksLeft > 0) {
            ++it;
            continue;
        }
        Reread r = std::move(*it);
        it = rereads.erase(it);
        reread(r, true);
    }
}

void ReportChecker::derivationStart(bool heading) {
    s_->named.clear();
    if (!heading) return;
    auto& p = s_->pending;
    p.erase(std::remove_if(p.begin(), p.end(), [](const State::Pending& x) { return x.again; }),
            p.end());
}

void ReportChecker::tableEnd() {
    s_->keyedTableEnd();
    s_->crackReading.reset();
    s_->tableCaption.clear();
    s_->checkUpward();
    s_->headings.clear();
    s_->headerTemplate.clear();
    s_->totals.clear();
    for (const auto& [name, total] : s_->columnTotals) {
        s_->bind(name, {total}, false);
        s_->totals.insert(name);
    }
    s_->totalsFor = s_->result.blocks + 1;
    s_->columnTotals.clear();
}

CheckResult ReportChecker::finish() {
    s_->checkUpward();
    s_->expireRereads(true);
    for (const auto& p : s_->pending)
        if (!p.used)
            s_->uncheck(p.tpl, p.symbol + " = " + p.text,
                        "no value of " + p.symbol + " printed after it in the report");
    s_->pending.clear();
    return std::move(s_->result);
}

void ReportChecker::block(const BlockText& b) {
    State& s = *s_;
    s.expireRereads(false);
    // The names a block prints in its name fields are text from here on.
    if (!b.names.empty()) {
        s.nameTexts.insert(s.nameTexts.end(), b.names.begin(), b.names.end());
        s.names = nameList(s.nameTexts);
    }
    const long statementsBefore = s.statements, statedBefore = s.formulasStated;
    s.block = &b;
    s.blockBegan = s.clock;
    s.blockColumns.clear();
    ++s.result.blocks;
    const bool inTable = !s.headings.empty();
    // A block of the header's own template writes the names its headings
    // take from fields ("βa", "fdd"): the headings are read from it.
    if (inTable && b.tpl == s.headerTemplate) {
        std::vector<std::string> headingRows;
        for (const std::string& row : b.rows) {
            const auto t = lex(row, &s.names);
            if (std::none_of(t.begin(), t.end(),
                             [](const Token& k) { return k.kind == Tk::Num && k.printed; }))
                headingRows.push_back(row);
        }
        auto own = headingsOf(headingRows, &s.names);
        if (!own.empty()) s.headings = std::move(own);
    }
    // A row that begins with an operator goes on with the row before it.
    std::vector<std::string> rows;
    for (const std::string& row : b.rows) {
        const std::vector<Token> t = lex(row, &s.names);
        // The heading rows of the table's own template stand over the table once.
        if (inTable && b.tpl == s.headerTemplate &&
            std::none_of(t.begin(), t.end(),
                         [](const Token& k) { return k.kind == Tk::Num && k.printed; }))
            continue;
        // ("= 1.1 × 459.89 + …" under the formula it puts numbers in, too)
        if (!rows.empty() && t.size() > 1 &&
            ((t[0].kind == Tk::Op && (t[0].op == '+' || t[0].op == '-') && t[1].space) ||
             t[0].kind == Tk::Eq))
            rows.back() += " " + row;
        else
            rows.push_back(row);
    }
    // A block of text alone outside a table captions the tables after it
    // ("(i)等分布荷重による断面力", "(i)+(ii)の合計").
    if (!inTable) {
        std::string text;
        bool values = false;
        for (const std::string& row : rows) {
            const auto t = lex(row, &s.names);
            values = values || std::any_of(t.begin(), t.end(), [](const Token& k) {
                         return k.kind == Tk::Num && k.printed;
                     });
            const std::string shown = trimmed(shownRow(row));
            if (!shown.empty()) text += (text.empty() ? "" : " ") + shown;
        }
        if (!values && !text.empty()) s.caption = text;
    }
    // A block with headings over its values, outside a table ("pw  βd …
    // Vcd (kN/m)" over a row of values): its own headings.
    bool ownHeadings = false;
    if (!inTable) {
        // The rows above the first row of values, each of two headings or more.
        std::vector<std::string> headingRows;
        bool valuesAfter = false;
        for (const std::string& row : rows) {
            const auto t = lex(row, &s.names);
            const bool values = std::any_of(
                t.begin(), t.end(), [](const Token& k) { return k.kind == Tk::Num && k.printed; });
            if (values) {
                valuesAfter = !headingRows.empty();
                break;
            }
            if (cellsOf(t).size() >= 2) headingRows.push_back(row);
        }
        if (valuesAfter) {
            s.tableBegan = s.clock;
            s.headings = headingsOf(headingRows, &s.names);
            ownHeadings = !s.headings.empty();
        }
    }
    if (!inTable) {
        s.readLoadComparison(rows);
        s.readCornerRule(rows);
    }
    for (const std::string& row : rows) s.checkRow(row, inTable || ownHeadings);
    s.atBlockEnd = true;
    for (const auto& d : std::exchange(s.deferred, {})) {
        s.row = d.row;
        if (d.local) {
            Bindings with = d.with;
            for (const auto& [k, v] : s.bound) with.emplace(k, v);
            s.checkAgainst(d.formula, d.text, d.name, d.want, false, &with);
        } else {
            s.checkAgainst(d.formula, d.text, d.name, d.want);
        }
    }
    s.atBlockEnd = false;
    if (ownHeadings) s.headings.clear();
    s.block = nullptr;
    TemplateCount& c = s.result.perTemplate[b.tpl];
    ++c.blocks;
    if (s.statements == statementsBefore && s.formulasStated == statedBefore) ++c.readNothing;
}

CheckResult checkRows(const std::vector<std::string>& rows, const std::string& tpl) {
    ReportChecker c("rows");
    BlockText b;
    b.tpl = tpl;
    for (const auto& r : rows) {
        std::string row;
        for (char ch : r) {
            if (ch == '[')
                row += kValueOpen;
            else if (ch == ']')
                row += kValueClose;
            else
                row += ch;
        }
        b.rows.push_back(row);
    }
    c.block(b);
    return c.finish();
}

namespace {

// The values of the name fields of block `e` laid out by `t`.
std::vector<std::string> blockNames(const PageTemplate& t, const Element& e) {
    std::vector<std::string> out;
    if (t.nameFields.empty()) return out;
    for (const auto& f : e.fields)
        if (std::find(t.nameFields.begin(), t.nameFields.end(), f.code) != t.nameFields.end()) {
            std::string v = trimmed(readMarkup(f.value));
            if (!v.empty()) out.push_back(std::move(v));
        }
    return out;
}

}  // namespace

std::vector<std::string> namesOf(const fs::path& folder, const ui::viewer::TemplateSet& templates) {
    std::vector<std::string> names;
    for (const fs::path& file : ui::viewer::listReports(folder))
        for (const Element& e : ui::viewer::readPdt(file).elements) {
            if (e.kind != ElementKind::Block) continue;
            if (const PageTemplate* t = templates.find(e.text)) {
                auto n = blockNames(*t, e);
                names.insert(names.end(), n.begin(), n.end());
            }
        }
    return names;
}

CheckResult checkFolder(const fs::path& folder, const ui::viewer::TemplateSet& templates) {
    CheckResult all;
    const auto names = namesOf(folder, templates);
    for (const fs::path& file : ui::viewer::listReports(folder))
        all.add(checkReport(file, templates, names));
    return all;
}

CheckResult checkReport(const fs::path& file, const ui::viewer::TemplateSet& templates,
                        const std::vector<std::string>& names) {
    const ui::viewer::PdtDocument doc = ui::viewer::readPdt(file);
    ReportChecker checker((file.parent_path().filename() / file.filename()).string(), names);
    // A framed block of headings alone that the report does not declare
    // a table's header (the ranks of a footing's shear) heads the rows
    // of one template that follow it.
    bool declared = false, implicit = false;
    std::string rowTemplate;
    auto endImplicit = [&] {
        if (implicit) checker.tableEnd();
        implicit = false;
    };
    for (const Element& e : doc.elements) {
        switch (e.kind) {
            // What a report states of its method ("σs = M / (As・j・d)"
            // before the tables of its members) holds under the headings
            // that follow: a heading ends only a table it heads.
            case ElementKind::Heading:
            case ElementKind::IndexEntry:
                endImplicit();
                checker.derivationStart();
                break;
            case ElementKind::TableStart:
                endImplicit();
                declared = true;
                if (const PageTemplate* t = templates.find(e.text)) {
                    Element header = e;
                    header.fields.clear();
                    checker.tableStart({e.text, e.line, layoutRows(*t, header)});
                }
                break;
            case ElementKind::TableEnd:
                declared = false;
                checker.tableEnd();
                break;
            case ElementKind::Block:
                if (e.pageOpening) checker.derivationStart(false);
                if (const PageTemplate* t = templates.find(e.text)) {
                    if (implicit && !rowTemplate.empty() && e.text != rowTemplate)
                        endImplicit();
                    else if (implicit && rowTemplate.empty())
                        rowTemplate = e.text;
                    const BlockText b{e.text, e.line, layoutRows(*t, e), blockNames(*t, e)};
                    // (a head whose fields name its constants, "n = 7.1"
                    // over the footing's crack widths, heads the rows too
                    // where its last row is of headings alone)
                    if (!declared && !implicit && t->frame && b.rows.size() >= 2 &&
                        (e.fields.empty() || b.rows.back().find(kValueOpen) == std::string::npos)) {
                        implicit = true;
                        rowTemplate.clear();
                        checker.tableStart(b);
                    }
                    checker.block(b);
                }
                break;
            default: break;
        }
    }
    endImplicit();
    return checker.finish();
}

}  // namespace zuv::formulas
