/*
 * Builds the data a file round-trip test needs: a design record filled with distinct, recognizable
 * values, and the exact text that each older program version wrote for that record.
 * fillStoredItems sets the record's items from one Counter, so each number taken from the counter
 * differs from the others, and a misplaced field in a reader shows as a wrong value.
 * oldDataFileText and oldCompanionText then render that record through OldText, adding or dropping
 * groups of lines by version number. writeTextFile stores such text as CP932 bytes, and linesOf
 * and joinLines let a test split the text into CRLF lines, edit single lines, and put them back
 * together.
 */
#include "data_file_support.h"

#include <unistd.h>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/cp932.h"
#include "platform/vb_number.h"
#include "support/temp_dir.h"

namespace zuv::data::testing {

namespace fs = std::filesystem;

namespace {

// Distinct values 0.25, 0.5, 0.75, ...: exact in binary, at most a few
// significant digits in decimal, so any writer that keeps 15 digits keeps them.
class Counter {
  public:
    explicit Counter(int start) : k_(start) {}
    // Pre-increments, so a counter built with start s first yields (s + 1) * 0.25; for example,
    // start 0 gives 0.25, 0.5, 0.75.
    double next() { return ++k_ * 0.25; }
    // Cycles through lo..hi on its own index: nextInt(1, 3) gives 1, 2, 3, 1, ... Calls with
    // different ranges share that index, so each call continues from where the previous one
    // stopped.
    int16_t nextInt(int lo, int hi) { return static_cast<int16_t>(lo + (i_++ % (hi - lo + 1))); }

  private:
    int k_ = 0;
    // Advanced only by nextInt and independent of k_, so drawing integers never uses up a double
    // value.
    int i_ = 0;
};

// A record made only of Doubles, every field a new value.
template <class R>
void fillDoubles(R& rec, Counter& c) {
    // The record is treated as a plain array of doubles, so its size must be a whole number of
    // doubles.
    static_assert(sizeof(R) % sizeof(double) == 0);
    std::array<double, sizeof(R) / sizeof(double)> v;
    for (double& x : v) x = c.next();
    // Writes every byte of the record in one copy, so each double member gets the next counter
    // value in member order.
    std::memcpy(static_cast<void*>(&rec), v.data(), sizeof(R));
}

// Assigns a(from) through a(to), both ends included, through the container's call operator;
// indices outside the range keep their earlier values.
template <class A>
void fillRange(A& a, int from, int to, Counter& c) {
    for (int i = from; i <= to; ++i) a(i) = c.next();
}

}  // namespace

// Sets the record's stored items group by group: names, options, geometry, external forces,
// materials, fatigue input and rebar state. Each double comes from one counter whose first value
// is (start + 1) * 0.25, so two calls with different starts give different records. The option
// values that depend on the model come from kind.
void fillStoredItems(DesignData& d, const ModelKind& kind, int start) {
    Counter c(start);
    d.GyoumuMei = "岸壁ケーソン, 第1工区";  // a comma inside a text
    const char* walls[] = {"法線直角方向側壁", "前壁", "後壁", "堤幹側側壁", "平行壁"};
    for (int k = 0; k <= 4; ++k) d.HekiName(k) = walls[k];
    d.UmiRikuName(0) = "海側";
    d.UmiRikuName(1) = "陸側";
    d.TeitouTeikanName(0) = "堤頭側";
    d.TeitouTeikanName(1) = "堤幹側";

    // Options, each a valid code that differs from the fallback of its list
    // where the list allows.
    d.SekkeiHouhou = kind.sekkeiHouhou;
    d.Kouzou = kind.kouzou;
    d.Teitou = kind.teitou;
    d.MarumeHouhou = kind.marume;
    d.SokuhekiSayouHaba = SayouHabaKbn::Betsu;
    d.SokuhekiKanzan = SokuhekiKanzanKbn::Betsu;
    d.HanchiKouryoMask = 0xF303F;
    d.TeibanHaikinJun = TeibanHaikinJunKbn::HeikoSoto;
    d.TekkinPitchCode = PitchKbn::P30;
    d.NukedashiHani = NukedashiHaniKbn::Zentai;
    d.ShihenKeisan = ShihenKeisanKbn::KeisanShihen;
    d.FootingSendanDanmen = SendanDanmenKbn::HanTaka;
    d.LwlKentouSw = 1;
    d.TotsuShoriTeiban = TotsuShoriKbn::Tsuujou;
    d.TeibanKajuuSaiyou = KajuuSaiyouKbn::KataMax;
    d.KetaKajuu = KetaKbn::Two;
    d.KetaMoment = KetaKbn::Three;
    d.NukedashiKajuuSw = NukedashiKajuuKbn::Saidai;
    d.YobiOption1 = 4;
    d.FutsuriaiHoseiSw = FutsuriaiHoseiKbn::Uchi;
    d.HaatsuMinusShori = HaatsuMinusKbn::Sankaku;
    d.SuetsukeKajuuSw = 1;
    d.TaishouHaikinSw = 1;
    d.TotsuShoriFooting = TotsuShoriKbn::Mushi;
    d.JoutaiHyoujiSw = JoutaiHyoujiKbn::Shinai;
    d.KajuuMojiSizeSw = KajuuMojiKbn::Ookii;
    d.FutaJuuryouSw = FutaJuuryouKbn::Kuuchuu;
    d.FutsuriaiHoseiSw2 = FutsuriaiHosei2Kbn::Okikae;
    d.LambdaKeisuu = LambdaKeisuuKbn::Hokan;
    d.SeionKentouSw = SeionKentouKbn::Suru;
    d.MatSeisuiatsuSw = MatSeisuiatsuKbn::MatHiku;
    d.SiyouKaburiSw = SiyouKaburiKbn::Saishou;
    d.HirouGairyokuSw = 2;
    d.HirouKoubanSw = 1;
    d.HirouKeiSaiyou = 3;
    d.TekkinKeiSaiyou = 2;
    d.EnkabutsuKentouSw = EnkabutsuKbn::Ari;
    d.JidouHaikinRule = JidouHaikinRuleKbn::On;
    d.YouatsuHani = YouatsuHaniKbn::Zentai;
    d.NukedashiHaba = NukedashiHabaKbn::Heikin;
    d.GuukakuHaatsuKouryo = GuukakuHaatsuKbn::Shinai;
    d.NukedashiIchi = NukedashiIchiKbn::Hanbun;
    d.NaibuSuiatsuSw = NaibuSuiatsuKbn::RWL;
    d.RikugawaSaikaSw = RikugawaSaikaKbn::Mushi;
    d.SokuhekiKajuuSaiyou = KajuuSaiyouKbn::IchiMax;
    d.TekkinKikaku = TekkinKikakuKbn::TCVN;
    d.SikiiTi = 0.75;
    d.TeitouPattern = kind.teitou;
    d.Kijun2007Sw = KijunKbn::H19;
    d.ZenmenHakou = HakouKbn::HmaxThird;
    d.SendanModel = SendanKbn::Deep2017;
    d.LySaiyou = LySaiyouKbn::Chiisai;
    d.GouseiKajuuKanzan = GouseiKanzanKbn::Touhen;
    d.K2NyuuryokuSw = K2Kbn::Nyuuryoku;
    d.K2Ti = 0.75;
    d.FutsuriaiHosei2007 = FutsuriaiHosei2007Kbn::HaTei;
    d.YokoZuMuki = YokoZuMukiKbn::Hanten;
    d.TeibanZenShutsuryoku = TeibanShutsuryokuKbn::Zenten;
    d.ZenmenHakouHirou = HakouKbn::HmaxThird;
    d.TeitouTeibanShouryakuSw = kind.teitou;
    d.KomeMarkHyouji = KomeMarkKbn::Nashi;
    d.HaimenDoatsuSw = 1;
    // Alternates the flags by direction: direction 0 gets 1,0,1,... for k = 1..8, and direction 1
    // gets 0,1,0,...
    for (int dir = 0; dir <= 1; ++dir)
        for (int k = 1; k <= 8; ++k) d.KentouChoui(k, dir) = static_cast<int16_t>((k + dir) % 2);

    // Geometry.
    fillRange(d.Hyoukou, 1, 3, c);
    // Only indices 1–3 and 10–15 are set; these are the Hyoukou items the old file layout writes.
    fillRange(d.Hyoukou, 10, 15, c);
    fillRange(d.Sunpou, 1, 5, c);
    fillRange(d.Sunpou, 12, 20, c);
    d.Sunpou(SunpouIchi::Mat) = c.next();
    d.Sunpou(SunpouIchi::Ballast2) = c.next();
    d.HekiAtsu = {c.next(), c.next(), c.next()};
    // The room counts are fixed integers, not counter values.
    d.Shitsusuu(ShitsusuuIchi::Heiko) = 3;
    d.Shitsusuu(ShitsusuuIchi::Chokkaku) = 8;
    d.KihonJouken.NiniChouiName = "H.H.W.L";
    // Only footing 0 is filled, and only index 2 of its per-side arrays; the old writer reads
    // exactly these.
    auto& f = d.FootingData(0);
    f.Kbn = 2;
    f.Haba(2) = c.next();
    f.SakiTaka(2) = c.next();
    f.NekoneTaka(2) = c.next();
    f.KaburiShita = c.next();
    f.KaburiUe = c.next();
    f.Hanchi(2) = c.next();
    for (int b = 1; b <= 5; ++b)
        for (int a = 1; a <= 4; ++a) d.FootingSekisai(a, b, 0) = c.next();
    d.ChuuzumeSeishiDoatsuKeisuu = c.next();
    fillRange(d.KihonJouken.TaniJuuryou, 1, 10, c);
    fillRange(d.JousaiSokuhekiJoji, 0, 1, c);
    fillRange(d.JousaiSokuhekiJishin, 0, 1, c);
    fillRange(d.JousaiTeibanJoji, 0, 7, c);
    fillRange(d.JousaiTeibanJishin, 0, 7, c);
    fillRange(d.KihonJouken.SekisaiKajuu, 1, 3, c);
    d.TsuikaJijuuShitsu(0) = 2;
    d.TsuikaJijuuShitsu(1) = 8;
    fillRange(d.TsuikaJijuu, 0, 1, c);
    d.MomentBunkatsu = BunkatsuSuu::Six;
    d.TekkinJougen = 9;  // TCVN: 10 sizes
    d.TekkinKagen = 1;

    // External forces.
    for (int s = 0; s <= 1; ++s)
        for (int w = 0; w <= 3; ++w) d.SekkeiHakou(s, w) = c.next();
    for (int s = 0; s <= 1; ++s)
        for (int w = 0; w <= 3; ++w)
            for (int t = 0; t <= 2; ++t) d.SekkeiHakouNaibu(s, w, t) = c.next();
    for (int dir = 0; dir <= 1; ++dir)
        for (int k = 1; k <= 8; ++k) {
            fillRange(d.HaatsuBunpu(k, dir).Atsu, 1, 10, c);
            fillRange(d.HaatsuBunpu(k, dir).Ichi, 1, 10, c);
        }
    for (int k = 1; k <= 4; ++k) {
        fillRange(d.DoatsuBunpu(k).Atsu, 1, 10, c);
        fillRange(d.DoatsuBunpu(k).Ichi, 1, 10, c);
    }
    // The last member alternates between 2 and 1, starting with 2 at k = 1 (1 + 1 % 2 = 2).
    for (int dir = 0; dir <= 1; ++dir)
        for (int k = 1; k <= 20; ++k)
            d.HanryokuData(k, dir) = {c.next(), c.next(), c.next(),
                                      static_cast<int16_t>(1 + k % 2)};
    for (int dir = 0; dir <= 1; ++dir)
        for (int k = 1; k <= 16; ++k) {
            d.Youatsu(k, dir) = c.next();
            d.Youatsu2(k, dir) = c.next();
        }
    d.YouatsuDaikeiSw = 1;
    d.DousuiatsuJibanTaka = c.next();
    d.SekkeiShindo = c.next();
    for (int w = 0; w <= 3; ++w) d.DousuiatsuKentouSw(w) = static_cast<int16_t>(w % 2);
    d.DousuiatsuJougenSw = DousuiatsuJougenKbn::Nyuuryoku;
    d.DousuiatsuJougen = c.next();

    // Materials and factors.
    fillRange(d.KihonJouken.KyoyouOuryoku, 1, 3, c);
    d.Fyk = c.next();
    d.Fuk = c.next();
    d.Fck = c.next();
    d.WlimKeisuuSoto = c.next();
    d.WlimKeisuuUchi = c.next();
    fillRange(d.EpsSokuheki, 0, 1, c);
    fillRange(d.EpsTeiban, 0, 1, c);
    d.EpsKakuheki = c.next();
    d.EpsFooting = c.next();
    d.Es = c.next();
    d.Ec = c.next();
    // Both safety-factor records are made only of doubles, so each member gets the next counter
    // value in declaration order.
    fillDoubles(d.AnzenKeisuuK, c);
    fillDoubles(d.AnzenKeisuuB, c);
    auto& z = d.ZairyouKeisuu;
    // The fourth member is set to 0.0 and takes no counter step; the other six get consecutive
    // values.
    z = {c.next(), c.next(), c.next(), 0.0, c.next(), c.next(), c.next()};
    auto& b = d.BuzaiKeisuu;
    b.Mage = c.next();
    b.MageJishin = c.next();
    b.SendanConc = c.next();
    b.SendanConcJishin = c.next();
    b.SendanHokyou = c.next();
    b.SendanHokyouJishin = c.next();
    b.MageSiyou = c.next();
    b.MageHirou = c.next();
    auto& k = d.KouzouKeisuu;
    k.Jishin = c.next();
    k.Syuukyoku = c.next();
    k.Siyou = c.next();
    k.Hirou = c.next();

    // Fatigue input of both directions; the head direction's surcharges are
    // those that reading derives (the rooms of direction 0, no footing).
    for (int dir = 0; dir <= 1; ++dir) {
        // Direction 0 is filled first and then direction 1, so the two directions never share a
        // value.
        auto& n = d.NamiHirou(dir);
        n.Choui = c.next();
        n.Dai = c.next();
        n.Shou = c.next();
        n.Haba = c.next();
        n.Kbn = static_cast<int16_t>(1 + dir);
        // Ti indices 2 and 13 are skipped; writeRanks writes neither of them.
        for (int r = 1; r <= 15; ++r) {
            for (int i : {0, 1}) n.Ti(r, i) = c.next();
            for (int i = 3; i <= 12; ++i) n.Ti(r, i) = c.next();
            for (int i = 14; i <= 27; ++i) n.Ti(r, i) = c.next();
            // Kbn1 and Kbn2 each take a 1 or a 2 from the shared integer cycle, so they alternate
            // through the ranks.
            n.Kbn1(r) = c.nextInt(1, 2);
            for (int i = 0; i <= 3; ++i) n.Hanryoku(r, i) = c.next();
            n.Kbn2(r) = c.nextInt(1, 2);
        }
    }
    d.NamiHirou(0).SekisaiShitsu = c.next();
    fillRange(d.NamiHirou(0).Sekisai, 1, 4, c);
    // Direction 1 mirrors direction 0's surcharge room and has zero surcharges, matching what
    // reading derives for it.
    d.NamiHirou(1).SekisaiShitsu = d.NamiHirou(0).SekisaiShitsu;
    for (int a = 1; a <= 4; ++a) d.NamiHirou(1).Sekisai(a) = 0.0;
    for (int a = 1; a <= 2; ++a)
        for (int b2 = 1; b2 <= 2; ++b2)
            for (int p = 1; p <= 2; ++p) {
                // Both calls draw from the same integer index, so K and J move through their
                // cycles together. For example, a K value of 1 is followed by a J value that is
                // one step further on.
                d.KentouTenK(a, b2, p) = c.nextInt(1, 3);
                d.KentouTenJ(a, b2, p) = c.nextInt(1, 7);
            }
    auto& e = d.Enka;
    e.K1 = 1.0;  // reading always sets k1 and the layer count to 1
    e.Dansuu = 1.0;
    e.Gcl = c.next();
    e.Clim = c.next();
    e.Nensuu = c.next();
    e.Dk = c.next();
    e.D0 = c.next();
    fillRange(e.C0, 0, 5, c);
    d.YuukouKaburiSw = YuukouKaburiKbn::Nyuuryoku;
    fillRange(d.KaburiKasanSokuhekiSoto, 0, 1, c);
    fillRange(d.KaburiKasanSokuhekiUchi, 0, 1, c);
    fillRange(d.KaburiKasanTeibanShita, 0, 1, c);
    fillRange(d.KaburiKasanTeibanUe, 0, 1, c);
    fillRange(d.K2Footing, 0, 1, c);
    d.SigmaSlGendo = c.next();

    // Rebar state.
    d.HaikinKekkaFlag = 1;
    d.HaikinHenshuuFlag = 1;
    // Index 0 is 0, so some cells get a zero diameter; the table has 12 entries, which matches the
    // % 12 below.
    static constexpr int16_t kDiameters[] = {0, 10, 13, 16, 19, 22, 25, 29, 32, 35, 38, 41};
    // The areas stay within what a companion may hold (0 to 10 000 cm2): the
    // counter's values modulo 8192, still distinct over the 7 470 cells (a
    // span of some 1 900).
    for (int set = 0; set <= 1; ++set)
        for (int n = 0; n <= 82; ++n)
            for (int m = 1; m <= 5; ++m)
                for (int r = 1; r <= 9; ++r) {
                    d.TekkinAs(r, m, n, set) = std::fmod(c.next(), 8192.0);
                    // For example, r = 1, m = 1, n = 0 gives index 2, so the diameter is 13;
                    // HaikinKei2 uses a different mix of the indices, so the two usually differ.
                    d.HaikinKei(r, m, n, set) = kDiameters[(r + m + n) % 12];
                    d.HaikinKei2(r, m, n, set) = kDiameters[(r * m + n + set) % 12];
                    // The flags take values 0 to 3.
                    d.HaikinFlag(r, m, n, set) = static_cast<int16_t>((r + n + set) % 4);
                }
    // The stirrup counts stay within what a companion may hold (at most
    // 1000): the counter's values modulo 512, still distinct from each other.
    for (int i = 1; i <= 2; ++i) {
        // The first member is 13 for i = 1 and 16 for i = 2. Three counter values follow, and the
        // last two members are zero.
        d.SendanHokyou(i) = {static_cast<int16_t>(10 + 3 * i), c.next(), c.next(), c.next(), 0, 0};
        d.SendanHokyou(i).Honsuu = std::fmod(d.SendanHokyou(i).Honsuu, 512.0);
    }
}

// The UTF-8 text is converted to CP932 before writing, so the file holds the bytes a reader of the
// old format sees.
void writeTextFile(const fs::path& path, const std::string& utf8) {
    test::writeBytes(path, toCp932(utf8, path.string()));
}

void nameDataFile(DesignData& d, const fs::path& base) {
    d.DataFileBase = base;
    // Appends the extension with no separator: a base of dir/case gives dir/case.zuv.
    d.DataFileName = fs::path(base) += ".zuv";
}

}  // namespace zuv::data::testing

// ---- files of older versions -------------------------------------------------
//
// What the program of each version wrote, group by group, from the history of
// the file layout. Written apart from the reader: a fault of the reader's
// version rules shows as a mismatch here.

namespace zuv::data::testing {

namespace {

// Builds comma-separated text one field at a time; end closes the line with CRLF. For example,
// i(3).s("a").blank().end() gives 3,"a", followed by CRLF.
class OldText {
  public:
    // Numbers are formatted by generalNumber; integers go through std::to_string.
    OldText& n(double v) { return item(generalNumber(v)); }
    OldText& i(long v) { return item(std::to_string(v)); }
    // Wraps the text in double quotes exactly as given.
    OldText& s(const std::string& v) { return item("\"" + v + "\""); }
    // Adds an empty field, which shows as two adjacent commas or a trailing comma.
    OldText& blank() { return item(""); }
    template <class A>
    OldText& range(const A& a, int from, int to) {
        for (int k = from; k <= to; ++k) n(a(k));
        return *this;
    }
    // Resetting first_ keeps the next line from starting with a comma.
    void end() {
        text_ += "\r\n";
        first_ = true;
    }
    // Moves the accumulated text out; call it once, after the last end.
    std::string take() { return std::move(text_); }

  private:
    // Puts a comma before every field except the first of a line.
    OldText& item(const std::string& v) {
        if (!first_) text_ += ',';
        text_ += v;
        first_ = false;
        return *this;
    }
    std::string text_;
    bool first_ = true;
};

// Bar diameters of the two series by step (the size lists of the input page).
int diameterOf(int step, int series) {
    // Indexed by step: series 0 uses the 12-entry list and any other series uses the 10-entry
    // list, so a step past the chosen list's end is out of range.
    static const int kJis[] = {6, 10, 13, 16, 19, 22, 25, 29, 32, 35, 38, 41};
    static const int kTcvn[] = {10, 12, 14, 16, 18, 20, 22, 25, 28, 32};
    return series == 0 ? kJis[step] : kTcvn[step];
}

// Writes four lines per rank, 60 in all. The first line pairs Ti(3+p) with Ti(14+p) for p = 0..9.
// Then come Ti 24–27 with Kbn1, then Ti 0 and 1, then the four Hanryoku values with Kbn2.
void writeRanks(OldText& t, const NamiHirouRec& n) {
    for (int r = 1; r <= 15; ++r) {
        for (int p = 0; p <= 9; ++p) t.n(n.Ti(r, 3 + p)).n(n.Ti(r, 14 + p));
        t.end();
        for (int k = 24; k <= 27; ++k) t.n(n.Ti(r, k));
        t.i(n.Kbn1(r));
        t.end();
        t.n(n.Ti(r, 0)).n(n.Ti(r, 1));
        t.end();
        for (int k = 0; k <= 3; ++k) t.n(n.Hanryoku(r, k));
        t.i(n.Kbn2(r));
        t.end();
    }
}

}  // namespace

// Renders the record as version v of the program wrote it, group by group. Each if adds, drops or
// reshapes a line from the version where the layout changed. The version number is the first line
// and a fixed value is the last.
std::string oldDataFileText(const DesignData& m, int v) {
    OldText t;
    // The version number stands alone on the first line.
    t.i(v).end();
    if (v >= 32) t.s(m.GyoumuMei).end();
    // From version 24 the first four wall names and the four side names share one line; version 25
    // adds the fifth wall name to the end of it.
    if (v >= 24) {
        for (int k = 0; k <= 3; ++k) t.s(m.HekiName(k));
        t.s(m.UmiRikuName(0)).s(m.UmiRikuName(1));
        t.s(m.TeitouTeikanName(0)).s(m.TeitouTeikanName(1));
        if (v >= 25) t.s(m.HekiName(4));
        t.end();
    }
    t.i(m.SekkeiHouhou).i(m.Kouzou).i(m.SokuhekiSayouHaba).i(m.SokuhekiKanzan);
    t.i(m.HanchiKouryoMask).i(m.TeibanHaikinJun).i(m.TekkinPitchCode).i(m.NukedashiHani);
    t.i(m.ShihenKeisan).i(m.FootingSendanDanmen).end();
    t.i(m.LwlKentouSw).i(m.TotsuShoriTeiban).i(m.TeibanKajuuSaiyou).i(m.KetaKajuu);
    t.i(m.KetaMoment).i(m.NukedashiKajuuSw).i(m.YobiOption1).i(m.FutsuriaiHoseiSw);
    t.i(m.HaatsuMinusShori).i(m.MarumeHouhou).end();
    t.i(m.SuetsukeKajuuSw).i(m.TaishouHaikinSw).i(m.TotsuShoriFooting).i(m.JoutaiHyoujiSw);
    t.i(m.KajuuMojiSizeSw).i(m.FutaJuuryouSw).i(m.FutsuriaiHoseiSw2).i(m.LambdaKeisuu);
    t.i(m.SeionKentouSw).i(m.MatSeisuiatsuSw).end();
    t.i(m.SiyouKaburiSw).i(m.HirouGairyokuSw).i(m.HirouKoubanSw).i(m.HirouKeiSaiyou);
    t.i(m.TekkinKeiSaiyou).i(m.EnkabutsuKentouSw).i(m.JidouHaikinRule).i(m.YouatsuHani);
    t.i(m.NukedashiHaba).i(m.GuukakuHaatsuKouryo).end();
    // Each of these option lines appears only from its version on; an older file simply lacks the
    // line.
    if (v >= 17) {
        t.i(m.NukedashiIchi).i(m.NaibuSuiatsuSw).i(m.RikugawaSaikaSw).i(m.SokuhekiKajuuSaiyou);
        t.i(m.TekkinKikaku).n(m.SikiiTi).i(m.Teitou).i(m.TeitouPattern).i(m.Kijun2007Sw);
        t.i(m.ZenmenHakou).end();
    }
    if (v >= 28) {
        t.i(m.SendanModel).i(m.LySaiyou).i(m.GouseiKajuuKanzan).i(m.K2NyuuryokuSw).n(m.K2Ti);
        t.i(m.FutsuriaiHosei2007).i(m.YokoZuMuki).i(m.TeibanZenShutsuryoku);
        t.i(m.ZenmenHakouHirou).i(m.TeitouTeibanShouryakuSw).end();
    }
    if (v >= 32) {
        t.i(m.KomeMarkHyouji).i(m.HaimenDoatsuSw);
        // Eight empty fields follow the two values on this line.
        for (int k = 0; k < 8; ++k) t.blank();
        t.end();
    }
    if (v >= 19) {
        // Version 19 writes only direction 0; from version 21 direction 1 follows on the same
        // line.
        for (int dir = 0; dir <= (v >= 21 ? 1 : 0); ++dir)
            for (int k = 1; k <= 8; ++k) t.i(m.KentouChoui(k, dir));
        t.end();
    }
    t.range(m.Hyoukou, 1, 3).end();
    t.range(m.Sunpou, 1, 4).end();
    t.n(m.Sunpou(SunpouIchi::Hanchi));
    // Versions up to 33 carry one wall-thickness value here; from 34 the three thicknesses get
    // their own line below instead.
    if (v <= 33) t.n(m.Sunpou(SunpouIchi::HekiAtsuKyuu));
    t.range(m.Sunpou, 12, 20);
    if (v >= 11) t.n(m.Sunpou(SunpouIchi::Mat));
    if (v >= 16) t.n(m.Sunpou(SunpouIchi::Ballast2));
    t.end();
    if (v >= 34) t.n(m.HekiAtsu.Zenpeki).n(m.HekiAtsu.Kouheki).n(m.HekiAtsu.Sokuheki).end();
    t.i(m.Shitsusuu(ShitsusuuIchi::Heiko)).i(m.Shitsusuu(ShitsusuuIchi::Chokkaku)).end();
    t.range(m.Hyoukou, 10, 15);
    if (v >= 16) t.s(m.KihonJouken.NiniChouiName);
    t.end();
    const auto& f = m.FootingData(0);
    if (v >= 16) t.i(f.Kbn);
    t.n(f.Haba(2)).n(f.SakiTaka(2)).n(f.NekoneTaka(2)).n(f.KaburiShita);
    if (v >= 5) t.n(f.KaburiUe);
    if (v >= 12) t.n(f.Hanchi(2));
    t.end();
    auto sekisai = [&](int b) {
        // Before version 8 the four values of a row are written in reverse order: a = 1 writes
        // column 4.
        for (int a = 1; a <= 4; ++a) t.n(m.FootingSekisai(v >= 8 ? a : 5 - a, b, 0));
        t.end();
    };
    // From version 16 five rows are written. Versions 14–15 skip row 3. Older versions write row
    // 1, and from version 4 also rows 4 and 5.
    if (v >= 16) {
        for (int b = 1; b <= 5; ++b) sekisai(b);
    } else if (v >= 14) {
        for (int b : {1, 2, 4, 5}) sekisai(b);
    } else {
        sekisai(1);
        if (v >= 4) {
            sekisai(4);
            sekisai(5);
        }
    }
    t.n(m.ChuuzumeSeishiDoatsuKeisuu).end();
    // The count grows with the version: 10 values from 16, 8 from 11, 7 from 6, otherwise 6. For
    // example, v = 12 writes items 1–8.
    t.range(m.KihonJouken.TaniJuuryou, 1, v >= 16 ? 10 : v >= 11 ? 8 : v >= 6 ? 7 : 6).end();
    if (v >= 33) {
        t.range(m.JousaiSokuhekiJoji, 0, 1).end();
        t.range(m.JousaiSokuhekiJishin, 0, 1).end();
        for (int u = 0; u <= 7; ++u) t.n(m.JousaiTeibanJoji(u)).n(m.JousaiTeibanJishin(u)).end();
    } else {
        t.n(m.JousaiSokuhekiJoji(0)).n(m.JousaiSokuhekiJishin(0)).end();
    }
    t.range(m.KihonJouken.SekisaiKajuu, 1, v >= 16 ? 3 : v >= 14 ? 2 : 1).end();
    // The upper bound is 1 from version 37, 0 for versions 35–36 and −1 before, so there are two
    // lines, one line, or none.
    for (int e = 0; e <= (v >= 37 ? 1 : v >= 35 ? 0 : -1); ++e)
        t.i(m.TsuikaJijuuShitsu(e)).n(m.TsuikaJijuu(e)).end();
    t.i(m.MomentBunkatsu).end();
    // Up to version 19 the bar limits are stored as diameters in millimetres; later versions store
    // the step index itself.
    if (v <= 19)
        t.i(diameterOf(m.TekkinJougen, m.TekkinKikaku))
            .i(diameterOf(m.TekkinKagen, m.TekkinKikaku));
    else
        t.i(m.TekkinJougen).i(m.TekkinKagen);
    // Versions 1 and 2 carry an extra 0 at the end of this line.
    if (v <= 2) t.i(0);
    t.end();
    // Eight values from version 21, six for versions 18–20, and two before that.
    if (v >= 21) {
        for (int s = 0; s <= 1; ++s)
            for (int w = 0; w <= 3; ++w) t.n(m.SekkeiHakou(s, w));
    } else if (v >= 18) {
        for (int s = 0; s <= 1; ++s)
            for (int w = 0; w <= 2; ++w) t.n(m.SekkeiHakou(s, w));
    } else {
        t.n(m.SekkeiHakou(0, 1)).n(m.SekkeiHakou(1, 1));  // the front wall's heights
    }
    t.end();
    if (v >= 28) {
        for (int s = 0; s <= 1; ++s)
            for (int w = 0; w <= 3; ++w)
                for (int k = 0; k <= 2; ++k) t.n(m.SekkeiHakouNaibu(s, w, k));
        t.end();
    }
    auto bunpu = [&](const AtsuBunpuRec& b) {
        t.range(b.Atsu, 1, 10).end();
        t.range(b.Ichi, 1, 10).end();
    };
    // From version 16 all eight cases of direction 0 are written, and from 21 those of direction 1
    // follow. Older files keep cases 1, 2, 5 and 6 only.
    if (v >= 16) {
        for (int dir = 0; dir <= (v >= 21 ? 1 : 0); ++dir)
            for (int c = 1; c <= 8; ++c) bunpu(m.HaatsuBunpu(c, dir));
    } else {
        for (int c : {1, 2, 5, 6}) bunpu(m.HaatsuBunpu(c, 0));
    }
    if (v >= 13)
        for (int c = 1; c <= 4; ++c) bunpu(m.DoatsuBunpu(c));
    auto hanryoku = [&](const HanryokuRec& h) {
        t.n(h.Haba).n(h.Dai).n(h.Shou).i(h.DaiGawa).end();
    };
    // The case numbers kept before version 16: all ten for the reaction lines, and the first eight
    // for the uplift lines.
    const int oldCases[] = {1, 2, 5, 6, 9, 10, 13, 14, 17, 18};
    if (v >= 16) {
        for (int c = 1; c <= 20; ++c) hanryoku(m.HanryokuData(c, 0));
    } else {
        for (int c : oldCases) hanryoku(m.HanryokuData(c, 0));
    }
    if (v >= 22)
        for (int c = 1; c <= 20; ++c) hanryoku(m.HanryokuData(c, 1));
    // Each uplift line is the value followed by two empty fields.
    auto uplift = [&](double u) { t.n(u).blank().blank().end(); };
    if (v >= 16) {
        for (int c = 1; c <= 16; ++c) uplift(m.Youatsu(c, 0));
    } else {
        for (int k = 0; k < 8; ++k) uplift(m.Youatsu(oldCases[k], 0));
    }
    if (v >= 22)
        for (int c = 1; c <= 16; ++c) uplift(m.Youatsu(c, 1));
    if (v >= 26) {
        t.i(m.YouatsuDaikeiSw).end();
        for (int dir = 0; dir <= 1; ++dir)
            for (int c = 1; c <= 16; ++c) uplift(m.Youatsu2(c, dir));
    }
    if (v >= 28) {
        t.n(m.DousuiatsuJibanTaka).n(m.SekkeiShindo);
        if (v >= 29)
            for (int w = 0; w <= 3; ++w) t.i(m.DousuiatsuKentouSw(w));
        if (v >= 42) t.i(m.DousuiatsuJougenSw).n(m.DousuiatsuJougen);
        t.end();
    }
    t.range(m.KihonJouken.KyoyouOuryoku, 1, 3).end();
    t.n(m.Fyk);
    if (v >= 2) t.n(m.Fuk);
    t.n(m.Fck).n(m.WlimKeisuuSoto).n(m.WlimKeisuuUchi);
    if (v >= 14) t.n(m.EpsSokuheki(0)).n(m.EpsTeiban(0)).n(m.EpsKakuheki);
    t.n(m.Es).n(m.Ec);
    if (v >= 42) t.n(m.EpsSokuheki(1)).n(m.EpsTeiban(1)).n(m.EpsFooting);
    t.end();
    const auto& k = m.AnzenKeisuuK;
    t.n(k.JojiTeiban_Jijuu).n(k.JojiTeiban_JijuuS).end();
    t.n(k.JojiTeiban_Seisuiatsu).n(k.JojiTeiban_SeisuiatsuS).end();
    t.n(k.JojiSokuheki_NaibuSuiatsu).n(k.JojiSokuheki_NaibuSuiatsuS).end();
    t.n(k.JojiSokuheki_NaibuDoatsu).n(k.JojiSokuheki_NaibuDoatsuS).end();
    t.n(k.JojiTeiban_TeibanHanryoku).n(k.JojiTeiban_TeibanHanryokuS).end();
    t.n(k.JojiTeiban_Jousai).n(k.JojiTeiban_JousaiS).end();
    t.n(k.JishinTeiban_Jijuu).end();
    t.n(k.JishinTeiban_Seisuiatsu).end();
    t.n(k.JishinTeiban_Jousai).end();
    t.n(k.JishinTeiban_JishinHanryoku).end();
    if (v >= 27) {
        t.n(k.JishinSokuheki_NaibuSuiatsu).end();
        t.n(k.JishinSokuheki_NaibuDoatsu).end();
        t.n(k.JishinSokuheki_Dousuiatsu).end();
    }
    t.n(k.FuyuuTeiban_Jijuu).n(k.FuyuuTeiban_JijuuS).end();
    t.n(k.SuetsukeKakuheki_Suetsuke).n(k.SuetsukeKakuheki_SuetsukeS).end();
    t.n(k.FuyuuTeiban_Seisuiji).n(k.FuyuuTeiban_SeisuijiS).end();
    t.n(k.FuyuuSokuheki_Seisuiji).n(k.FuyuuSokuheki_SeisuijiS).end();
    // The 43 breakwater factors in record order, in lines of these sizes.
    std::array<double, 43> b;
    // Ensures the record is exactly 43 doubles, so the copy below reads its members in declaration
    // order.
    static_assert(sizeof(AnzenKeisuuBRec) == sizeof b);
    std::memcpy(b.data(), static_cast<const void*>(&m.AnzenKeisuuB), sizeof b);
    std::size_t at = 0;
    // Nineteen lines whose sizes add up to 43, so each factor is written exactly once.
    for (int size : {2, 2, 2, 2, 2, 3, 3, 2, 2, 3, 2, 3, 3, 2, 2, 2, 2, 2, 2}) {
        for (int x = 0; x < size; ++x) t.n(b[at++]);
        t.end();
    }
    const auto& z = m.ZairyouKeisuu;
    t.n(z.Gc).n(z.GcSiyou).n(z.GcHirou).n(z.Gs).n(z.GsSiyou).n(z.GsHirou).end();
    const auto& bz = m.BuzaiKeisuu;
    t.n(bz.Mage).n(bz.MageJishin).n(bz.SendanConc).n(bz.SendanConcJishin);
    if (v >= 10) t.n(bz.SendanHokyou).n(bz.SendanHokyouJishin);
    t.n(bz.MageSiyou).n(bz.MageHirou).end();
    const auto& kz = m.KouzouKeisuu;
    t.n(kz.Jishin).n(kz.Syuukyoku).n(kz.Siyou).n(kz.Hirou).blank().blank().blank().blank().end();
    // The second direction appears from version 23. Only direction 0 carries the surcharge line,
    // the check points and the Enka block.
    for (int dir = 0; dir <= (v >= 23 ? 1 : 0); ++dir) {
        const auto& n = m.NamiHirou(dir);
        t.n(n.Choui).n(n.Dai).n(n.Shou).n(n.Haba).i(n.Kbn).end();
        if (dir == 0 && v >= 14) t.n(n.SekisaiShitsu).range(n.Sekisai, 1, 4).end();
        writeRanks(t, n);
        if (dir == 0 && v >= 14) {
            // The file order has the third index outermost, unlike the filling order, giving eight
            // lines of a K and J pair.
            for (int c = 1; c <= 2; ++c)
                for (int a = 1; a <= 2; ++a)
                    for (int bb = 1; bb <= 2; ++bb)
                        t.i(m.KentouTenK(a, bb, c)).i(m.KentouTenJ(a, bb, c)).end();
        }
        if (dir == 0 && v >= 16) {
            const auto& e = m.Enka;
            // K1 and Dansuu are written as stored; fillStoredItems holds both at 1.0.
            t.n(e.K1).n(e.Dansuu).n(e.Gcl).n(e.Clim).n(e.Nensuu).n(e.Dk).n(e.D0).end();
            t.range(e.C0, 0, 5).end();
        }
    }
    if (v >= 40) {
        t.i(m.YuukouKaburiSw).end();
        t.range(m.KaburiKasanSokuhekiSoto, 0, 1).end();
        t.range(m.KaburiKasanSokuhekiUchi, 0, 1).end();
        t.range(m.KaburiKasanTeibanShita, 0, 1).end();
        t.range(m.KaburiKasanTeibanUe, 0, 1).end();
        t.blank().blank().end();
    }
    if (v >= 41) {
        t.range(m.K2Footing, 0, 1).end();
        t.n(m.SigmaSlGendo).end();
    }
    // Every version ends with this same single-value line.
    t.i(2007).end();
    return t.take();
}

// Renders the rebar companion text of version v. It holds the two flags, rebar set 0, a fixed
// block of check values before version 16, the state flags from version 3, and the footing shear
// bars from version 9. Set 1 with its flags follows from version 23.
std::string oldCompanionText(const DesignData& m, int v) {
    OldText t;
    // The member count depends on the version: indices 0–40 before version 10, 0–52 through
    // version 22, and 0–82 after that.
    const int last = v < 10 ? 40 : v <= 22 ? 52 : 82;
    // Each member gets a header line, then for each of 5 columns three lines of 9 values: areas,
    // diameters and second diameters.
    auto bars = [&](int set) {
        for (int n = 0; n <= last; ++n) {
            t.s("部材情報").i(0).i(n).end();
            for (int c = 1; c <= 5; ++c) {
                for (int r = 1; r <= 9; ++r) t.n(m.TekkinAs(r, c, n, set));
                t.end();
                for (int r = 1; r <= 9; ++r) t.i(m.HaikinKei(r, c, n, set));
                t.end();
                for (int r = 1; r <= 9; ++r) t.i(m.HaikinKei2(r, c, n, set));
                t.end();
            }
        }
    };
    auto flags = [&](int set) {
        t.s("状態部分開始").end();
        for (int n = 0; n <= last; ++n) {
            t.s("部材状態").i(n).end();
            for (int c = 1; c <= 5; ++c) {
                for (int r = 1; r <= 9; ++r) t.i(m.HaikinFlag(r, c, n, set));
                t.end();
            }
        }
    };
    t.i(m.HaikinKekkaFlag).i(m.HaikinHenshuuFlag).end();
    bars(0);
    if (v <= 15) {
        // Two blocks of check values that later versions no longer keep.
        for (int block = 0; block < 2; ++block)
            for (int n = 0; n <= last; ++n) {
                t.s("部材情報").i(block).i(n).end();
                for (int line = 0; line < 15; ++line) {
                    for (int r = 1; r <= 9; ++r) t.n(0.5 * r + line);
                    t.end();
                }
            }
    }
    if (v >= 3) flags(0);
    if (v >= 9) {
        t.s("フーチングのせん断補強筋に関して").end();
        for (int i = 1; i <= 2; ++i) {
            const auto& s = m.SendanHokyou(i);
            t.i(s.Kei).n(s.Kankaku).n(s.Honsuu).n(s.Kakudo).end();
        }
    }
    if (v >= 23) {
        bars(1);
        flags(1);
    }
    return t.take();
}

// Splits the text at each CRLF and leaves the separators out; text ending in CRLF gives no empty
// last line, and empty text gives no lines.
std::vector<std::string> linesOf(const std::string& bytes) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t end = bytes.find("\r\n", at);
        lines.push_back(bytes.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

// Puts CRLF after every line, so joinLines(linesOf(x)) gives back x when x ends in CRLF.
std::string joinLines(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& l : lines) bytes += l + "\r\n";
    return bytes;
}

}  // namespace zuv::data::testing
