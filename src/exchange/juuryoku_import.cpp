#include "exchange/juuryoku_import.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "data/calc_prep.h"
#include "data/rounding.h"
#include "platform/file_ops.h"
#include "platform/record_file.h"
#include "platform/runtime_error.h"
#include "platform/vb_number.h"

namespace zuv::exchange {

using data::DesignData;
using namespace data::codes;

namespace {

// Room counts the model holds (Shitsusuu, the room widths and labels A to H),
// pressure points per distribution (AtsuBunpuRec 1 to 10, fatigue points
// Ti(i, 3..12) and Ti(i, 14..23)) and fatigue wave-height ranks (Ti 1 to 15).
constexpr int kMaxRooms = 8;
constexpr int kMaxPoints = 10;
constexpr int kMaxRanks = 15;

// The file read item by item regardless of line ends, with whole-line reads
// where the layout has them. Every error names the file and the line.
// The gravity-type program's files are a few KB; nothing real comes near this.
constexpr std::uintmax_t kJuuryokuMaxBytes = 1u << 20;

class Ksn {
  public:
    explicit Ksn(const std::filesystem::path& path) : path_(path), in_(path, kJuuryokuMaxBytes) {}

    // A number beyond what a stored value holds never enters the design (it
    // would overflow when rounded to its unit, and no data file holds it).
    double number() {
        const int at = in_.lineNumber();
        notBlank();
        const double v = in_.readDouble();
        checkNothingAfterQuote(at, nullptr);
        if (const auto beyond = data::beyondStoredMagnitude(v)) fail(at, *beyond);
        return v;
    }
    // Where the layout compares a code, its integer part counts. The program
    // that writes the file holds its codes in Integers: a number whose
    // integer part does not fit one (-32768 to 32767) is the overflow.
    long code() {
        const int at = in_.lineNumber();
        return codeOf(number(), at);
    }
    long codeOf(double v, int at) const {
        const double whole = std::trunc(v);
        if (!(whole >= -32768.0 && whole <= 32767.0))
            fail(at, "コード " + generalNumber(v) + " が -32768～32767 の範囲にありません",
                 ErrorKind::Overflow);
        return static_cast<long>(whole);
    }
    void skip(int n) {
        for (int i = 0; i < n; ++i) {
            notBlank();
            in_.skipItem();
        }
    }
    std::string line() { return in_.readLine(); }
    void skipLines(int n) {
        for (int i = 0; i < n; ++i) line();
    }
    std::string text() {
        const int at = in_.lineNumber();
        std::string s = in_.readString();
        checkNothingAfterQuote(at, &s);
        return s;
    }

    // A count that indexes the model's arrays: a whole number in lo..hi.
    int count(const char* what, int lo, int hi) {
        const int at = in_.lineNumber();
        const double v = number();
        return checkCount(v, what, lo, hi, at);
    }
    // The same, given on a line of its own.
    int countLine(const char* what, int lo, int hi) {
        const int at = in_.lineNumber();
        std::string s = line();
        s = s.substr(0, s.find(','));
        if (!IsNumeric(s)) fail(at, std::string(what) + " \"" + s + "\" が数値ではありません");
        return checkCount(valueOf(s, at), what, lo, hi, at);
    }

    // The value of a number read as text on line `at`: one beyond a double
    // ("1e400") is refused naming the file and the line, as a field is.
    double valueOf(const std::string& s, int at) const {
        try {
            return Val(s);
        } catch (const RuntimeError& e) { fail(at, e.what(), e.kind()); }
    }

    int lineNumber() const { return in_.lineNumber(); }

    [[noreturn]] void fail(int line, const std::string& detail,
                           ErrorKind kind = ErrorKind::BadData) const {
        throw RuntimeError(kind, "重力式データファイル " + path_.string() + " の " +
                                     std::to_string(line) + " 行目: " + detail);
    }

  private:
    // A field read as a field never stands on a blank line: the program that
    // writes the file writes its fields in records, and its blank lines are
    // lines read whole (a title). Read as an empty field, a blank line gave
    // the field 0 and moved every later field one place on: the file was
    // refused further down for a value that is right where it stands, or,
    // near its end, read with a reaction of other values.
    void notBlank() const {
        if (in_.atBlankLine()) fail(in_.lineNumber(), "空行があります");
    }
    // An item in quotes with more after them ("2.5"3) is refused: the record
    // reader would take what the quotes hold and drop the rest, and a writer
    // of these files writes nothing there. `text` is that of a text item.
    void checkNothingAfterQuote(int at, const std::string* text) const {
        if (in_.textAfterQuote().empty()) return;
        fail(at, (text ? "文字列 \"" + *text + "\" の" : std::string("数値の")) +
                     "閉じる引用符の後に " + in_.textAfterQuote() + " が続いています");
    }
    int checkCount(double v, const char* what, int lo, int hi, int at) const {
        if (v != std::floor(v) || v < lo || v > hi)
            fail(at, std::string(what) + " " + generalNumber(v) + " が " + std::to_string(lo) +
                         "～" + std::to_string(hi) + " の範囲にありません");
        return static_cast<int>(v);
    }
    std::filesystem::path path_;
    RecordReader in_;
};

// A reaction record: two edge values, the width and the side code.
struct Reaction {
    double large, small, width;
    long side;
};
Reaction readReaction(Ksn& f) {
    const double a = f.number();
    const double b = f.number();
    const double w = f.number();
    const long s = f.code();
    return {std::max(a, b), std::min(a, b), w, s};
}
// A breakwater's reaction into its fields; side codes below 3 put the
// larger value at 1, the others at 2.
void store(const Reaction& r, double& large, double& small, double& width, int16_t& side) {
    large = r.large;
    small = r.small;
    width = r.width;
    side = r.side < 3 ? 1 : 2;
}

// A row of the case and fatigue tables: its name line, then seven fields
// k1 to k7 (at 1 to 7), and the line they start on.
struct RowHead {
    std::array<double, 8> k{};
    int line = 0;
};
RowHead rowHead(Ksn& f) {
    f.line();
    RowHead h;
    h.line = f.lineNumber();
    for (int i = 1; i <= 7; ++i) h.k[i] = f.number();
    return h;
}

// An uplift record of three fields; the first is the uplift.
double upliftFirst(Ksn& f) {
    const double u = f.number();
    f.skip(2);
    return u;
}

// The two rows of a wave-height rank: the fatigue state (k1 = 3) at the
// wave crest (k3 = 0), then at the trough (k3 = 1).
enum class Phase { Crest = 0, Trough = 1 };

// Every rank the fatigue row count announces is a crest row and a trough row
// of the fatigue state. A row coded otherwise in that place is not the row
// the rank needs: read on, its rank would go on with the crest or trough
// reaction, points and uplift the data held before (an earlier caisson's,
// which the fatigue check takes), and the rows after it would be read from
// the wrong lines. Such a file is refused at that row.
void expectFatigueRow(const Ksn& f, const RowHead& h, int rank, Phase phase) {
    const long k3Wanted = phase == Phase::Crest ? 0 : 1;
    if (f.codeOf(h.k[1], h.line) == 3 && f.codeOf(h.k[3], h.line) == k3Wanted) return;
    f.fail(h.line, "疲労の波高ランク " + std::to_string(rank) + " の" +
                       (phase == Phase::Crest ? "波の山" : "波の谷") + "の行のコード " +
                       generalNumber(h.k[1]) + "," + generalNumber(h.k[2]) + "," +
                       generalNumber(h.k[3]) + " が 3,*," + std::to_string(k3Wanted) +
                       " ではありません");
}

// The values kept aside while reading and stored at the end.
struct Working {
    int16_t kouzou = 0;
    int16_t houhou = 0;
    std::string title;
    double lwl = 0, rwl = 0;
    double wall = 0, partition = 0;
    double crown = 0, height = 0, bottom = 0, slab = 0, haunch = 0;
    int roomsPerp = 0, roomsPar = 0;
    double endPerp = 0, midPerp = 0, endPar = 0, midPar = 0;
    int layers = 0;
    double lidT = 0, lidW = 0, sandT = 0, sandW = 0;
    double draft = 0, ballastT = 0, ballastW = 0;
    double hakouU = 0, hakouS = 0;  // design wave heights, ultimate and serviceability
};

// Rooms along one direction: the count and the widths; the end room and the
// central room (0 for one or two rooms, the second for three or four, the
// third from five on).
void readRooms(Ksn& f, const char* what, int& rooms, double& endRoom, double& midRoom) {
    rooms = f.count(what, 1, kMaxRooms);
    std::vector<double> w(rooms);
    for (double& x : w) x = f.number();
    endRoom = w[0];
    midRoom = rooms <= 2 ? 0.0 : rooms <= 4 ? w[1] : w[2];
}

// Footing by the gravity-type program's footing code (full import only).
void setFooting(data::FootingRec& ft, long code, double width, double tip, double t) {
    ft.Haba(2) = width;
    ft.SakiTaka(2) = tip;
    switch (code) {
        case 1:
        case 3:
        case 6:  // horizontal footing with a haunch t
            ft.Kbn = code == 1 ? 1 : code == 3 ? 2 : 3;
            ft.NekoneTaka(2) = tip;
            ft.Hanchi(2) = t;
            break;
        case 2:
        case 4:
        case 7:  // sloping footing, t higher at the root
            ft.Kbn = code == 2 ? 1 : code == 4 ? 2 : 3;
            ft.NekoneTaka(2) = tip + t;
            ft.Hanchi(2) = 0;
            break;
        case 5:  // no footing
            ft.Kbn = 0;
            ft.Haba(2) = ft.SakiTaka(2) = ft.NekoneTaka(2) = ft.Hanchi(2) = 0;
            break;
        default: break;  // refused when the file is read
    }
    // The side values follow the entered ones by the footing kind, as the
    // input page derives them.
    data::DeriveFootingSides(ft);
}

void readBreakwater(Ksn& f, int version, int dir, const DesignData& d, int chkK2007,
                    data::InputData& in, Working& w) {
    const int rows = f.count("ケース数", 0, 32767);
    // Rows of wave-height ranks come in crest and trough pairs.
    const int pairsAt = f.lineNumber();
    const int fatigueRows = f.count("疲労の行数", 0, 32767);
    const int pairs = CInt((fatigueRows - 1) / 2.0);
    if (pairs > kMaxRanks)
        f.fail(pairsAt, "疲労の波高ランク数 " + std::to_string(pairs) + " が 0～" +
                            std::to_string(kMaxRanks) + " の範囲にありません");

    for (int r = 0; r < rows; ++r) {
        const RowHead head = rowHead(f);
        const auto& k = head.k;
        const long k1 = f.codeOf(k[1], head.line);
        const long k2 = f.codeOf(k[2], head.line);
        const long k3 = f.codeOf(k[3], head.line);
        const bool level = k2 >= 0 && k2 <= 2;
        int c = 0, slot = 0;  // the row's load case and wave-pressure slot
        if ((k1 == 0 || k1 == 1) && level && (k3 == 0 || k3 == 1)) {
            c = static_cast<int>(8 * k1 + 4 * k3 + 1 + k2);
            slot = k3 == 0 ? static_cast<int>(4 * k1 + 1 + k2) : 0;
        } else if (k1 == 2 && level) {
            c = static_cast<int>(17 + k2);
            slot = 0;
        } else {
            // A row of no load case is refused: taken as the case of the row
            // before, its reaction, points and uplift would overwrite that
            // case's (and before the first case there is none).
            f.fail(head.line, "ケースのコード " + std::to_string(k1) + "," + std::to_string(k2) +
                                  "," + std::to_string(k3) + " がどの荷重ケースにも当たりません");
        }
        auto& h = in.HanryokuData(c, dir);
        store(readReaction(f), h.Dai, h.Shou, h.Haba, h.DaiGawa);
        const int p = f.count("波圧の点数", 0, kMaxPoints);
        auto& wave = in.HaatsuBunpu(slot, dir);
        for (int j = 1; j <= p; ++j) {
            wave.Atsu(j) = f.number();
            wave.Ichi(j) = f.number();
        }
        // The row gives the whole distribution: points a distribution held
        // before, beyond the row's, would be sorted in among its points.
        for (int j = p + 1; j <= kMaxPoints; ++j) {
            wave.Atsu(j) = 0.0;
            wave.Ichi(j) = MiSettei;
        }
        if (c <= 16) {
            const double u1 = f.number();
            const double u2 = f.number();
            f.skip(1);
            in.Youatsu(c, dir) = u1;
            in.Youatsu2(c, dir) = version >= 2 ? u2 : u1;
        } else {
            f.line();
        }
        if (k1 < 3) {
            if (k2 == 0) in.Hyoukou(HyoukouIchi::HWL) = k[4];
            if (k2 == 2) in.Hyoukou(HyoukouIchi::NiniChoui) = k[4];
            if (k2 == 1) w.lwl = k[4];
        }
        if (d.ZenmenHakou == HakouKbn::H13Half || chkK2007 != 1) {
            if (k1 == 0) w.hakouU = k[6];
            if (k1 == 1) w.hakouS = k[6];
        } else if (k3 == 0 && k2 == 1) {
            if (k1 == 0) w.hakouU = k[7];
            if (k1 == 1) w.hakouS = k[7];
        }
    }

    auto& nh = in.NamiHirou(dir);
    nh.Ti(1, 1) = -1;
    for (int i = 1; i <= pairs; ++i) {
        // Wave crest of rank i: its wave height, reaction, pressure points and uplift.
        const RowHead crest = rowHead(f);
        expectFatigueRow(f, crest, i, Phase::Crest);
        nh.Ti(i, 1) = crest.k[7];
        store(readReaction(f), nh.Ti(i, 25), nh.Ti(i, 26), nh.Ti(i, 27), nh.Kbn1(i));
        const int p = f.count("疲労の波圧の点数", 0, kMaxPoints);
        for (int j = 1; j <= p; ++j) {
            nh.Ti(i, 13 + j) = f.number();
            nh.Ti(i, 2 + j) = f.number();
        }
        for (int j = p + 1; j <= kMaxPoints; ++j) {
            nh.Ti(i, 13 + j) = 0.0;
            nh.Ti(i, 2 + j) = MiSettei;
        }
        nh.Ti(i, 24) = upliftFirst(f);
        // Wave trough of rank i: its reaction and uplift; the points are skipped.
        const RowHead trough = rowHead(f);
        expectFatigueRow(f, trough, i, Phase::Trough);
        store(readReaction(f), nh.Hanryoku(i, 1), nh.Hanryoku(i, 2), nh.Hanryoku(i, 3), nh.Kbn2(i));
        f.skipLines(f.count("疲労の波圧の点数", 0, kMaxPoints));
        nh.Hanryoku(i, 0) = upliftFirst(f);
    }
    // The file gives the whole wave table of the direction: a rank beyond its
    // pairs, left with the cycles of the data before, would be checked with
    // the wave heights, points and reactions of an earlier caisson. It is
    // deleted as the fatigue page deletes a rank, and its trough's edge
    // values cleared too. The first rank is always a rank and stays.
    for (int i = std::max(pairs, 1) + 1; i <= kMaxRanks; ++i) {
        data::DeleteWaveRank(nh, i);
        nh.Hanryoku(i, 1) = 0.0;
        nh.Hanryoku(i, 2) = 0.0;
    }

    if (w.houhou == 1) {
        // The fatigue design tide of the limit-state method and the reaction
        // of the calm state at it. A row coded otherwise would leave the
        // tide and reaction of the data before to the fatigue check.
        const RowHead tide = rowHead(f);
        if (f.codeOf(tide.k[1], tide.line) != 4)
            f.fail(tide.line, "疲労の設計潮位の行のコード " + generalNumber(tide.k[1]) +
                                  " が 4 ではありません");
        nh.Choui = tide.k[4];
        store(readReaction(f), nh.Dai, nh.Shou, nh.Haba, nh.Kbn);
        f.skipLines(2);
    }
}

// The companion file: ignored, draught, friction-mat thickness and unit
// weight; nothing when it is missing or cannot be read whole (it ends
// inside its last value, or a number goes on after its closing quote), or
// holds a number no stored value holds.
struct Companion {
    double draft, matT, matW;
};
std::optional<Companion> readCompanion(const std::filesystem::path& ksn) {
    const std::string s = ksn.string();
    const std::filesystem::path wanted(s.substr(0, s.size() >= 4 ? s.size() - 4 : 0) + ".kfu");
    const auto folder =
        wanted.parent_path().empty() ? std::filesystem::path(".") : wanted.parent_path();
    const auto found = findCaseInsensitive(folder, wanted.filename().string());
    if (!found) return std::nullopt;
    try {
        RecordReader r(*found, kJuuryokuMaxBytes);
        // Its fields are written as numbers on its one line: a blank line
        // before them, or a field left empty, would give the draft or the mat
        // 0, or the values one place on, so such a file is one that cannot
        // be read (readNumberAlone refuses an empty field).
        if (r.atBlankLine()) return std::nullopt;
        r.skipItem();
        // A number in quotes with more after them ("7.5"5) would be read up
        // to the quote: the companion cannot be read whole then either.
        const auto number = [&r] { return r.readNumberAlone([&r] { return r.readDouble(); }); };
        Companion c{};
        c.draft = number();
        c.matT = number();
        c.matW = number();
        // The program that writes it ends its line: a file that ends inside
        // the mat's unit weight may have lost digits of it (20 read as 2).
        if (r.eof() && !r.lastItemEndedLine()) return std::nullopt;
        // A value beyond what a stored value holds makes the file as
        // unreadable as a text where a number stands.
        for (double v : {c.draft, c.matT, c.matW})
            if (data::beyondStoredMagnitude(v)) return std::nullopt;
        return c;
    } catch (const RuntimeError&) { return std::nullopt; }
}

}  // namespace

void Read_JuuryokuData(DesignData& d, const std::filesystem::path& ksn, int direction,
                       const data::ControlSnapshot& controls, Prompt& prompt) {
    if (direction != 0 && direction != 1)
        throw RuntimeError(
            ErrorKind::InvalidArgument,
            "取り込みの方向 " + std::to_string(direction) + " はありません（0 か 1）");
    const bool full = direction == 0;
    data::InputData in = d;  // staging copy, applied only when the file was read whole
    Working w;

    try {
        Ksn f(ksn);
        // Head: an optional version marker "#n", then the structure code.
        int version = 0;
        int at = f.lineNumber();
        std::string first = f.text();
        if (!first.empty() && first[0] == '#') {
            std::string digits;
            for (char ch : first)
                if (ch != '#') digits += ch;
            if (!IsNumeric(digits) || f.valueOf(digits, at) < 0 || f.valueOf(digits, at) > 32767)
                f.fail(at, "版番号 \"" + first + "\" が不正です");
            version = static_cast<int>(std::trunc(f.valueOf(digits, at)));
            at = f.lineNumber();
            first = f.text();
        }
        if (!IsNumeric(first)) f.fail(at, "構造形式 \"" + first + "\" が数値ではありません");
        if (std::trunc(f.valueOf(first, at)) == 0) {
            w.kouzou = 1;  // quay wall, limit-state method
            w.houhou = 1;
        } else {
            w.kouzou = 2;  // breakwater
            w.houhou = f.code() == 0 ? 1 : 0;
        }
        // The forces along the face line are those of a breakwater's head: a
        // quay wall's file holds the two reactions of its own load cases,
        // which would land in the head direction's wave-crest cases 1 and 2.
        if (!full && w.kouzou != 2)
            f.fail(at, "係船岸のファイルです。堤頭方向の外力は防波堤のファイルから取り込みます");
        w.title = f.line();
        f.line();
        if (w.kouzou == 1) {
            f.skip(1);
            w.lwl = f.number();
            w.rwl = f.number();
        } else {
            f.skip(3);
        }
        const int footingAt = f.lineNumber();
        const long footingCode = f.code();
        // The codes 1 to 7 name every footing the program designs. Another
        // code would set the width and tip height and leave the kind, root
        // height and haunch of the data before to the new footing.
        if (full && (footingCode < 1 || footingCode > 7))
            f.fail(footingAt, "フーチングのコード " + std::to_string(footingCode) +
                                  " が 1～7 の範囲にありません");
        f.skip(2);
        f.skip(1);
        w.wall = f.number();
        w.partition = f.number();
        f.skip(3);
        if (version >= 1) w.crown = f.number();
        w.height = f.number();
        w.bottom = f.number();
        w.slab = f.number();
        w.haunch = f.number();
        const double footW = f.number();
        const double footTip = f.number();
        const double footT = f.number();
        if (full) setFooting(in.FootingData(0), footingCode, footW, footTip, footT);
        readRooms(f, "法線直角方向の室数", w.roomsPerp, w.endPerp, w.midPerp);
        readRooms(f, "法線平行方向の室数", w.roomsPar, w.endPar, w.midPar);

        // Fill layers: the last but one is the lid, the last the filling sand.
        const int layers = f.countLine("中詰層の数", 0, 100);
        w.layers = layers;
        if (layers >= 3)
            prompt.message(
                PromptIcon::Information, "重力式からデータをインポート",
                "中詰層が３層以上あります。正しく読み込みが行われていない可能性があります。\r"
                "「寸法(1)－厚さ」及び、「設計条件(2)－単位体積重量」をご確認ください。");
        for (int i = 1; i <= layers; ++i) {
            f.line();  // layer name
            if (i == layers - 1) {
                w.lidT = f.number();
                w.lidW = f.number();
                f.skip(2);
            } else if (i == layers) {
                w.sandT = f.number();
                w.sandW = f.number();
                f.skip(1);
                in.KihonJouken.TaniJuuryou(TaniJuuryouIchi::ChuuzumeSuichuu) = f.number();
            } else {
                f.line();
            }
        }
        if (layers == 0 && full) in.KihonJouken.TaniJuuryou(TaniJuuryouIchi::ChuuzumeSuichuu) = 0;
        w.draft = f.number();
        w.ballastT = f.number();
        w.ballastW = f.number();

        if (w.kouzou == 1) {
            for (int c = 1; c <= 2; ++c) {
                const Reaction re = readReaction(f);
                auto& h = in.HanryokuData(c, direction);
                h.Dai = re.large;
                h.Shou = re.small;
                h.Haba = re.width;
                h.DaiGawa = re.side < 3 ? 2 : 1;
            }
        } else {
            readBreakwater(f, version, direction, d, controls.ChkK2007, in, w);
        }
    } catch (const RuntimeError& e) {
        const std::string what = e.what();
        if (what.rfind("重力式データファイル ", 0) == 0) throw;
        throw RuntimeError(e.kind(), "重力式データファイルを読み込めません: " + what);
    }

    if (full) {
        in.GyoumuMei = w.title;
        in.Hyoukou(HyoukouIchi::Tenba) = w.crown;
        in.Hyoukou(HyoukouIchi::Joutan) = w.height + w.bottom;
        in.Hyoukou(HyoukouIchi::Katan) = w.bottom;
        in.Hyoukou(HyoukouIchi::RWL) = w.rwl;
        in.Hyoukou(HyoukouIchi::LWL) = w.lwl;
        // The internal water level stands on the filling sand; without fill it is 0.
        in.Hyoukou(HyoukouIchi::NaibuSuii) = w.layers == 0 ? 0.0 : w.bottom + w.slab + w.sandT;
        in.Hyoukou(HyoukouIchi::Kissui) = w.draft;
        in.Sunpou(SunpouIchi::HashiHeiko) = w.endPar;
        in.Sunpou(SunpouIchi::HashiChokkaku) = w.endPerp;
        in.Sunpou(SunpouIchi::NakaHeiko) = w.midPar;
        in.Sunpou(SunpouIchi::NakaChokkaku) = w.midPerp;
        in.Sunpou(SunpouIchi::Hanchi) = w.haunch;
        in.Sunpou(SunpouIchi::HekiAtsuKyuu) = w.wall;
        in.Sunpou(SunpouIchi::Kakuheki) = w.partition;
        in.Sunpou(SunpouIchi::Teiban) = w.slab;
        in.Sunpou(SunpouIchi::Chuuzume) = w.sandT;
        in.Sunpou(SunpouIchi::Futa) = w.lidT;
        in.Sunpou(SunpouIchi::Ballast1) = w.ballastT;
        in.HekiAtsu.Zenpeki = in.HekiAtsu.Kouheki = in.HekiAtsu.Sokuheki = w.wall;
        in.Shitsusuu(ShitsusuuIchi::Heiko) = static_cast<int16_t>(w.roomsPar);
        in.Shitsusuu(ShitsusuuIchi::Chokkaku) = static_cast<int16_t>(w.roomsPerp);
        in.KihonJouken.TaniJuuryou(TaniJuuryouIchi::Futa) = w.lidW;
        in.KihonJouken.TaniJuuryou(TaniJuuryouIchi::ChuuzumeKuuchuu) = w.sandW;
        in.KihonJouken.TaniJuuryou(TaniJuuryouIchi::Ballast1Fuyuu) = w.ballastW;
        in.SekkeiHakou(0, 1) = w.hakouU;
        in.SekkeiHakou(1, 1) = w.hakouS;
        if (const auto comp = readCompanion(ksn)) {
            in.Hyoukou(HyoukouIchi::Kissui) = comp->draft;
            in.Sunpou(SunpouIchi::Mat) = comp->matT;
            in.KihonJouken.TaniJuuryou(TaniJuuryouIchi::Mat) = comp->matW;
        }
    } else {
        in.SekkeiHakou(0, 0) = w.hakouU;
        in.SekkeiHakou(1, 0) = w.hakouS;
    }

    static_cast<data::InputData&>(d) = std::move(in);
    if (full) {
        d.Kouzou = w.kouzou;
        d.SekkeiHouhou = w.houhou;
    }
}

}  // namespace zuv::exchange
