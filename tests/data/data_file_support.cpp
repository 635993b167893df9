#include "data_file_support.h"

#include <array>
#include <atomic>
#include <cstring>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "platform/cp932.h"

namespace zuv::data::testing {

namespace fs = std::filesystem;

namespace {

// Distinct values 0.25, 0.5, 0.75, ...: exact in binary, at most a few
// significant digits in decimal, so any writer that keeps 15 digits keeps them.
class Counter {
public:
    double next() { return ++k_ * 0.25; }
    int16_t nextInt(int lo, int hi) { return static_cast<int16_t>(lo + (i_++ % (hi - lo + 1))); }

private:
    int k_ = 0;
    int i_ = 0;
};

// A record made only of Doubles, every field a new value.
template <class R>
void fillDoubles(R& rec, Counter& c) {
    static_assert(sizeof(R) % sizeof(double) == 0);
    std::array<double, sizeof(R) / sizeof(double)> v;
    for (double& x : v) x = c.next();
    std::memcpy(static_cast<void*>(&rec), v.data(), sizeof(R));
}

template <class A>
void fillRange(A& a, int from, int to, Counter& c) {
    for (int i = from; i <= to; ++i) a(i) = c.next();
}

}  // namespace

void fillStoredItems(DesignData& d, const ModelKind& kind) {
    Counter c;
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
    d.SokuhekiSayouHaba = 3;
    d.SokuhekiKanzan = 3;
    d.HanchiKouryoMask = 0xF303F;
    d.TeibanHaikinJun = 2;
    d.TekkinPitchCode = 2;
    d.NukedashiHani = 2;
    d.ShihenKeisan = 5;
    d.FootingSendanDanmen = 2;
    d.LwlKentouSw = 1;
    d.TotsuShoriTeiban = 4;
    d.TeibanKajuuSaiyou = 3;
    d.KetaKajuu = 2;
    d.KetaMoment = 3;
    d.NukedashiKajuuSw = 1;
    d.YobiOption1 = 4;
    d.FutsuriaiHoseiSw = 2;
    d.HaatsuMinusShori = 2;
    d.SuetsukeKajuuSw = 1;
    d.TaishouHaikinSw = 1;
    d.TotsuShoriFooting = 3;
    d.JoutaiHyoujiSw = 2;
    d.KajuuMojiSizeSw = 2;
    d.FutaJuuryouSw = 2;
    d.FutsuriaiHoseiSw2 = 2;
    d.LambdaKeisuu = 2;
    d.SeionKentouSw = 1;
    d.MatSeisuiatsuSw = 2;
    d.SiyouKaburiSw = 2;
    d.HirouGairyokuSw = 2;
    d.HirouKoubanSw = 1;
    d.HirouKeiSaiyou = 3;
    d.TekkinKeiSaiyou = 2;
    d.EnkabutsuKentouSw = 2;
    d.JidouHaikinRule = 1;
    d.YouatsuHani = 1;
    d.NukedashiHaba = 1;
    d.GuukakuHaatsuKouryo = 2;
    d.NukedashiIchi = 1;
    d.NaibuSuiatsuSw = 1;
    d.RikugawaSaikaSw = 1;
    d.SokuhekiKajuuSaiyou = 2;
    d.TekkinKikaku = 1;
    d.SikiiTi = 0.75;
    d.TeitouPattern = kind.teitou;
    d.Kijun2007Sw = 1;
    d.ZenmenHakou = 1;
    d.SendanModel = 2;
    d.LySaiyou = 1;
    d.GouseiKajuuKanzan = 1;
    d.K2NyuuryokuSw = 1;
    d.K2Ti = 0.75;
    d.FutsuriaiHosei2007 = 2;
    d.YokoZuMuki = 1;
    d.TeibanZenShutsuryoku = 1;
    d.ZenmenHakouHirou = 1;
    d.TeitouTeibanShouryakuSw = kind.teitou;
    d.KomeMarkHyouji = 2;
    d.HaimenDoatsuSw = 1;
    for (int dir = 0; dir <= 1; ++dir)
        for (int k = 1; k <= 8; ++k) d.KentouChoui(k, dir) = static_cast<int16_t>((k + dir) % 2);

    // Geometry.
    fillRange(d.Hyoukou, 1, 3, c);
    fillRange(d.Hyoukou, 10, 15, c);
    fillRange(d.Sunpou, 1, 5, c);
    fillRange(d.Sunpou, 12, 20, c);
    d.Sunpou(36) = c.next();
    d.Sunpou(38) = c.next();
    d.HekiAtsu = {c.next(), c.next(), c.next()};
    d.Shitsusuu(1) = 3;
    d.Shitsusuu(2) = 8;
    d.KihonJouken.NiniChouiName = "H.H.W.L";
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
    d.MomentBunkatsu = 6;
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
    for (int dir = 0; dir <= 1; ++dir)
        for (int k = 1; k <= 20; ++k)
            d.HanryokuData(k, dir) = {c.next(), c.next(), c.next(), static_cast<int16_t>(1 + k % 2)};
    for (int dir = 0; dir <= 1; ++dir)
        for (int k = 1; k <= 16; ++k) {
            d.Youatsu(k, dir) = c.next();
            d.Youatsu2(k, dir) = c.next();
        }
    d.YouatsuDaikeiSw = 1;
    d.DousuiatsuJibanTaka = c.next();
    d.SekkeiShindo = c.next();
    for (int w = 0; w <= 3; ++w) d.DousuiatsuKentouSw(w) = static_cast<int16_t>(w % 2);
    d.DousuiatsuJougenSw = 1;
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
    fillDoubles(d.AnzenKeisuuK, c);
    fillDoubles(d.AnzenKeisuuB, c);
    auto& z = d.ZairyouKeisuu;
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
        auto& n = d.NamiHirou(dir);
        n.Choui = c.next();
        n.Dai = c.next();
        n.Shou = c.next();
        n.Haba = c.next();
        n.Kbn = static_cast<int16_t>(1 + dir);
        for (int r = 1; r <= 15; ++r) {
            for (int i : {0, 1}) n.Ti(r, i) = c.next();
            for (int i = 3; i <= 12; ++i) n.Ti(r, i) = c.next();
            for (int i = 14; i <= 27; ++i) n.Ti(r, i) = c.next();
            n.Kbn1(r) = c.nextInt(1, 2);
            for (int i = 0; i <= 3; ++i) n.Hanryoku(r, i) = c.next();
            n.Kbn2(r) = c.nextInt(1, 2);
        }
    }
    d.NamiHirou(0).SekisaiShitsu = c.next();
    fillRange(d.NamiHirou(0).Sekisai, 1, 4, c);
    d.NamiHirou(1).SekisaiShitsu = d.NamiHirou(0).SekisaiShitsu;
    for (int a = 1; a <= 4; ++a) d.NamiHirou(1).Sekisai(a) = 0.0;
    for (int a = 1; a <= 2; ++a)
        for (int b2 = 1; b2 <= 2; ++b2)
            for (int p = 1; p <= 2; ++p) {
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
    d.YuukouKaburiSw = 1;
    fillRange(d.KaburiKasanSokuhekiSoto, 0, 1, c);
    fillRange(d.KaburiKasanSokuhekiUchi, 0, 1, c);
    fillRange(d.KaburiKasanTeibanShita, 0, 1, c);
    fillRange(d.KaburiKasanTeibanUe, 0, 1, c);
    fillRange(d.K2Footing, 0, 1, c);
    d.SigmaSlGendo = c.next();

    // Rebar state.
    d.HaikinKekkaFlag = 1;
    d.HaikinHenshuuFlag = 1;
    static constexpr int16_t kDiameters[] = {0, 10, 13, 16, 19, 22, 25, 29, 32, 35, 38, 41};
    for (int set = 0; set <= 1; ++set)
        for (int n = 0; n <= 82; ++n)
            for (int m = 1; m <= 5; ++m)
                for (int r = 1; r <= 9; ++r) {
                    d.TekkinAs(r, m, n, set) = c.next();
                    d.HaikinKei(r, m, n, set) = kDiameters[(r + m + n) % 12];
                    d.HaikinKei2(r, m, n, set) = kDiameters[(r * m + n + set) % 12];
                    d.HaikinFlag(r, m, n, set) = static_cast<int16_t>((r + n + set) % 4);
                }
    for (int i = 1; i <= 2; ++i)
        d.SendanHokyou(i) = {static_cast<int16_t>(10 + 3 * i), c.next(), c.next(), c.next(), 0, 0};
}

ScratchFolder::ScratchFolder(const std::string& tag) {
    static std::atomic<int> serial{0};
    path_ = fs::temp_directory_path() /
            ("zuv_" + tag + "_" + std::to_string(::getpid()) + "_" + std::to_string(serial++));
    fs::remove_all(path_);
    fs::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
}

std::string readFileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeFileBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

void writeTextFile(const fs::path& path, const std::string& utf8) {
    writeFileBytes(path, toCp932(utf8, path.string()));
}

void nameDataFile(DesignData& d, const fs::path& base) {
    d.DataFileBase = base;
    d.DataFileName = fs::path(base) += ".zuv";
}

}  // namespace zuv::data::testing
