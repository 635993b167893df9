// Sections of K5.pdt: the design-load summary of a member line, the wall and
// bottom-slab fatigue sections, the footing bending and shear fatigue
// sections.
#include "design/fatigue/k5_sections.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <variant>

#include "data/not_computed.h"
#include "data/number_text.h"
#include "data/numeric.h"
#include "data/room_layout.h"
#include "data/rounding.h"
#include "design/fatigue/fatigue_life.h"
#include "design/fatigue/hirou.h"
#include "platform/vb_number.h"

namespace zuv::design::fatigue {

using data::FormatKeta;

namespace {

constexpr int kFirstState = data::HirouJoutaiKbn::Yama;
constexpr int kLastState = data::HirouJoutaiKbn::Seion;
constexpr double kGendo = 2.0e6;  // a life not above this governs
constexpr const char* kNoLife = "  ----×10$U--$Z ";

const char* const kFootingName[3] = {"", "港外側フーチング", "港内側フーチング"};

// The footing side of a footing member line: 0 the seaward one, any other
// value the landward one.
int footingSide(int m) {
    return m == data::HirouBuzaiKbn::UmiFooting ? data::FootingGawaKbn::Umi
                                                : data::FootingGawaKbn::Riku;
}

// The moment numeral of a check point (nothing outside Ⅰ to Ⅲ).
std::string momentNumeral(int line) {
    static const std::array<const char*, 4> kNumeral = {"", "Ⅰ", "Ⅱ", "Ⅲ"};
    return line >= 0 && line <= 3 ? kNumeral[static_cast<std::size_t>(line)] : "";
}

// The labels of the wall or of a bottom-slab room.
struct HekiTeibanLabels {
    std::string dir[3];
    std::string side[3];
    int kind;  // member of KentouTenJ, KentouTenK: 1 side wall, 2 bottom slab
};

HekiTeibanLabels labels(int m, int direction) {
    if (m == data::HirouBuzaiKbn::Sokuheki)
        return {{"", "鉛直方向", "平行方向"}, {"", "内側", "外側"}, 1};
    if (direction == data::HoukouKbn::Hyoujun)
        return {{"", "法線直角方向", "法線平行方向"}, {"", "上側", "下側"}, 2};
    return {{"", "法線平行方向", "法線直角方向"}, {"", "上側", "下側"}, 2};
}

const char* const kPartName[3] = {"", "スパン部", "支点部"};

// The entered γc of the fatigue state, which fd = f'ck/γc takes as held:
// one decimal where that is its value (1.3), else the decimals it has (the
// two its box takes, 1.25, or more that a data file holds), so that fd can
// be worked out from the figure printed beside it.
std::string gammaCText(const data::DesignData& d) {
    return data::FormatKetaOfValue(4, 1, d.ZairyouKeisuu.GcHirou);
}

// The entered γs of the fatigue state, which fud = fuk/γs takes as held: two
// decimals, or the decimals it is held with where two would round it.
std::string gammaSText(const data::DesignData& d) {
    return data::FormatKetaOfValue(5, 2, d.ZairyouKeisuu.GsHirou);
}

// The head of a fatigue-strength table of the wall or a room (template
// `tpl`-1 and -2): the face, the design strength and the material factor,
// then the direction names over the columns.
void strengthHead(data::ReportFile& r, const std::string& tpl, const std::string& side,
                  const std::string& strength, const std::string& gamma,
                  const HekiTeibanLabels& L) {
    r.block(tpl + "-1.pfm");
    r.field(52, side);
    r.field(50, strength);
    r.field(51, gamma);
    r.tableHeader(tpl + "-2.pfm");
    r.block(tpl + "-2.pfm");
    r.field(55, L.dir[1]);
    r.field(56, L.dir[2]);
}

// The eight lines of one state of a stress table (Hirou05-2); a section of
// bars without area has its moments, and the bar ratio of a face whose bars
// have an area, only.
void writeStressRows(const data::DesignData& d, data::ReportFile& r, const data::HirouKekkaRec& R) {
    const bool c = !R.MiKeisan;
    for (int s = kFirstState; s <= kLastState; ++s) {
        r.field(s - 1, 8, d.KetaMoment, R.Md(s));
        r.field(s + 2, data::formatKetaIfComputed(!R.AsMiKeisan, 8, 6, R.P(s)));
        r.field(s + 5, data::formatKetaIfComputed(!R.As2MiKeisan, 8, 6, R.P2(s)));
        r.field(s + 8, data::formatKetaIfComputed(c, 5, 3, R.K(s)));
        r.field(s + 11, data::formatKetaIfComputed(c, 7, 3, R.SigmaC(s)));
        r.field(s + 14, data::formatKetaIfComputed(c, 7, 3, R.SigmaCf(s)));
        r.field(s + 17, data::formatKetaIfComputed(c, 8, 3, R.SigmaSA(s)));
        r.field(s + 20, data::formatKetaIfComputed(c, 8, 3, R.SigmaSB(s)));
    }
}

// The section block of Hirou05-1 (bars and depths of state 1): the area of
// each face whose bars have one.
void writeSectionBars(data::ReportFile& r, const data::HirouKekkaRec& R) {
    r.field(51, data::formatKetaIfComputed(!R.AsMiKeisan, 6, 2, R.As(1)));
    r.field(52, data::formatKetaIfComputed(!R.As2MiKeisan, 6, 2, R.As2(1)));
    r.field(53, 5, 1, R.D(1));
    r.field(54, 5, 1, R.D2(1));
}

// The life text of a check and its mark against 2×10^6, or "---" for a
// check point whose bars have no area (neither a life nor "＞", which reads
// as no check needed).
std::string lifeText(const data::DesignData& d, const data::HirouKekka2Rec& R2, int k);
std::string lifeMark(const data::HirouKekka2Rec& R2, int k);

// The sentence after the sections of a member whose check point `where`
// has bars without area.
void noBendingLifeLine(data::ReportFile& r, const std::string& where) {
    r.block("1行.pfm");
    r.field(0, "   " + where + "：鉄筋量を求められないため、曲げに対する疲労寿命を算定できない");
}

// A display value of the shear reinforcement: a number by FormatKeta, a
// text right-aligned in the width.
std::string formatShown(int width, int decimals, const data::Variant& v) {
    if (const auto* text = std::get_if<std::string>(&v)) {
        const int len = data::Get_ByteLen(*text);
        return len >= width ? *text
                            : std::string(static_cast<std::size_t>(width - len), ' ') + *text;
    }
    const auto* x = std::get_if<double>(&v);
    return FormatKeta(width, decimals, x ? *x : 0.0);
}

// A display value that echoes an entered value (the stirrups' spacing and
// angle, fuk, γs): σwpd, σwrd, fud and the stirrups' life take it as held,
// so it prints with the decimals it has where the field's would round it.
std::string formatEntered(int width, int decimals, const data::Variant& v) {
    if (const auto* x = std::get_if<double>(&v))
        return data::FormatKetaOfValue(width, decimals, *x);
    return formatShown(width, decimals, v);
}

// Fields 09 and 10 of a footing shear life.
void writeShearLife(const data::DesignData& d, data::ReportFile& r, double life) {
    r.field(9, Get_JumyouTextHantei(d, life));
    r.field(10, Get_JumyouHantei(life));
}

}  // namespace

// ---------------------------------------------------------------------------
// Texts

namespace {

// The mantissa (1 to below 10, as split) and the power of ten of a life.
std::pair<double, int> lifePower(double life) {
    auto [mantissa, exponent] = data::Split_Exponent(life);
    // An exact power of ten may split as 10 and one power less: print it as
    // 1 and its own power (a mantissa that only rounds up to 10 stays so).
    if (mantissa >= 10.0) {
        mantissa /= 10.0;
        ++exponent;
    }
    return {mantissa, exponent};
}

std::string powerText(const std::string& mantissa, int exponent) {
    return mantissa + "×10" + "$U" + std::to_string(exponent) + "$Z";
}

}  // namespace

std::string Get_JumyouText(const data::DesignData& d, double life) {
    if (!(life > 0.0)) return kNoLife;
    const auto [mantissa, exponent] = lifePower(life);
    return powerText(FormatKeta(6, 3, data::Cal_Marume(d, mantissa, 0.001, data::MarumeByMethod)),
                     exponent);
}

std::string Get_JumyouTextHantei(const data::DesignData& d, double life) {
    if (!(life > kGendo)) return Get_JumyouText(d, life);
    const auto [mantissa, exponent] = lifePower(life);
    // Above 10^7 every mantissa reads above 2×10^6.
    if (exponent != 6) return Get_JumyouText(d, life);
    double unit = 0.001;
    for (int decimals = 3; decimals <= 9; ++decimals, unit /= 10.0) {
        const std::string shown =
            FormatKeta(6, decimals, data::Cal_Marume(d, mantissa, unit, data::MarumeByMethod));
        // The figure as it reads, against the mantissa 2 of 2×10^6.
        if (Val(shown) > 2.0) return powerText(shown, exponent);
    }
    // Within a thousandth of a cycle of 2×10^6: the next figure above it.
    return powerText(FormatKeta(6, 9, 2.000000001), exponent);
}

std::string Get_JumyouHantei(double life) { return life > 0.0 && life <= kGendo ? "≦" : "＞"; }

namespace {

std::string lifeText(const data::DesignData& d, const data::HirouKekka2Rec& R2, int k) {
    return R2.MiKeisan ? data::notComputedText(8) : Get_JumyouTextHantei(d, R2.N(k));
}

std::string lifeMark(const data::HirouKekka2Rec& R2, int k) {
    return R2.MiKeisan ? std::string(data::kNotComputedText) : Get_JumyouHantei(R2.N(k));
}

}  // namespace

std::string Get_HirouLineName(const data::DesignData& d, int m, int direction) {
    const int n = data::Get_Shitsusuu(d, direction);
    if (m == data::HirouBuzaiKbn::Sokuheki) return WallName(d, direction);
    if (m == data::HirouBuzaiKbn::UmiFooting) return kFootingName[data::FootingGawaKbn::Umi];
    // The landward footing's entry comes after the rooms' and wins over them.
    if (m == n + 1) return kFootingName[data::FootingGawaKbn::Riku];
    if (m >= 1 && m <= n) return "底版" + HeyaName(m, direction);
    return "";
}

// ---------------------------------------------------------------------------
// Design-load summary

void Out_HirouKajuuMatome(const data::DesignData& d, data::ReportFile& r, int m, int direction) {
    const std::string name = Get_HirouLineName(d, m, direction);
    r.block("3行.pfm");
    r.field(0, " 設計荷重のまとめ");
    if (d.HirouGairyokuSw == data::HirouGairyokuKbn::Siyou)
        r.field(1, "  完成後､H.W.L時の" + name + "の合成荷重を下表に示す");
    else
        r.field(1, "  " + name + "の合成荷重を下表に示す");
    r.tableHeader("Hirou03.pfm");
    r.block("Hirou03.pfm");
    const bool wall = m == data::HirouBuzaiKbn::Sokuheki;
    r.field(30, wall ? "内向き" : "上向き");
    r.field(31, wall ? "外向き" : "下向き");
    for (int s = kFirstState; s <= kLastState; ++s) {
        r.field(s, 8, d.KetaKajuu, d.HirouOuryoku(1, 1, s, m));
        r.field(s + 3, 8, d.KetaKajuu, d.HirouOuryoku(1, 2, s, m));
        r.field(s + 6, 8, d.KetaKajuu, d.HirouOuryoku(2, 1, s, m));
        r.field(s + 9, 8, d.KetaKajuu, d.HirouOuryoku(2, 2, s, m));
    }
    r.endTableHeader();
}

// ---------------------------------------------------------------------------
// Side wall and bottom-slab room

void Out_HirouHekiTeiban(const data::DesignData& d, data::ReportFile& r, int m, int direction) {
    const HekiTeibanLabels L = labels(m, direction);
    const HirouZairyou z = Get_HirouZairyou(d);
    // Check points q = 1..4 as (a, b) = (1, 1), (1, 2), (2, 1), (2, 2).
    const int qa[5] = {0, 1, 1, 2, 2};
    const int qb[5] = {0, 1, 2, 1, 2};

    // 1. Moments at the check points.
    r.pageBlock("2行.pfm");
    r.field(1, "モーメントのまとめ");
    const auto directionLines = [&] {
        r.field(30, L.dir[1]);
        r.field(31, L.dir[2]);
    };
    for (int v = 1; v <= 2; ++v) {
        const std::string sideLine = (v == 1 ? "i)" : "ii)") + L.side[v];
        r.block("Hirou04-1.pfm");
        directionLines();
        r.field(90, sideLine);
        for (int q = 1; q <= 4; ++q)
            r.field(19 + q, momentNumeral(d.KentouTenK(qa[q], qb[q], L.kind)) + " " +
                                std::to_string(d.KentouTenJ(qa[q], qb[q], L.kind)));
        r.tableHeader("Hirou04-2.pfm");
        r.block("Hirou04-2.pfm");
        directionLines();
        r.field(90, sideLine);
        for (int q = 1; q <= 4; ++q)
            for (int s = kFirstState; s <= kLastState; ++s)
                r.field(55 + 3 * (q - 1) + s, 8, d.KetaMoment,
                        d.HirouOuryoku2(qa[q] + 2 * (v - 1), qb[q], s));
        r.endTableHeader();
    }

    // 2. Stresses of the doubly reinforced sections.
    for (int a = 1; a <= 2; ++a) {
        r.pageBlock("2行.pfm");
        if (a == 1) r.field(1, "応力度の計算－部材の応力度は複鉄筋として行う");
        for (int b = 1; b <= 2; ++b)
            for (int v = 1; v <= 2; ++v) {
                const data::HirouKekkaRec& R = d.HirouKekka(a + 2 * (v - 1), b);
                // As are the bars of the face the block checks (side v), As'
                // those of the other face; the caption of the bars names them
                // so. The two bar-stress rows hold the bars of the first and
                // of the second face whichever is in tension (SigmaSA and
                // SigmaSB, the stresses the checks of each face take), and
                // are named by those faces.
                r.block("Hirou05-1.pfm");
                r.field(55, L.dir[a] + "－" + kPartName[b] + "(" + L.side[v] + ")");
                r.field(50, data::Format(z.n, "0.0"));
                r.field(60, L.side[v]);
                r.field(61, L.side[3 - v]);
                writeSectionBars(r, R);
                r.tableHeader("Hirou05-2.pfm");
                r.block("Hirou05-2.pfm");
                r.field(60, L.side[1]);
                r.field(61, L.side[2]);
                writeStressRows(d, r, R);
                r.endTableHeader();
            }
    }

    // 3. Fatigue strength and life of the concrete of each face.
    r.pageBlock("2行.pfm");
    r.field(1, " 疲労強度の算定");
    for (int k = 1; k <= 2; ++k) {
        strengthHead(r, "Hirou06", L.side[k], FormatKeta(5, 1, z.fd), gammaCText(d), L);
        for (int a = 1; a <= 2; ++a)
            for (int b = 1; b <= 2; ++b) {
                const int f = 2 * a + b;
                const data::HirouKekka2Rec& R2 = d.HirouKekka2(a, b);
                r.field(f, data::formatKetaIfComputed(!R2.MiKeisan, 8, 3, R2.SigmaR(k)));
                r.field(f + 4, data::formatKetaIfComputed(!R2.MiKeisan, 8, 3, R2.SigmaP(k)));
                r.field(f + 8, lifeText(d, R2, k));
                r.field(f + 20, lifeMark(R2, k));
            }
        r.endTableHeader();
    }

    // 4. Fatigue strength and life of the bars of each face.
    for (int k = 3; k <= 4; ++k) {
        strengthHead(r, "Hirou07", L.side[k - 2], data::Format(z.fud, "0"), gammaSText(d), L);
        for (int a = 1; a <= 2; ++a)
            for (int b = 1; b <= 2; ++b) {
                const int f = 2 * a + b;
                const data::HirouKekka2Rec& R2 = d.HirouKekka2(a, b);
                const bool c = !R2.MiKeisan;
                r.field(f, data::formatKetaIfComputed(c, 8, 3, R2.SigmaR(k)));
                r.field(f + 4, data::formatKetaIfComputed(c, 7, 3, R2.SigmaP(k)));
                // φ and α take no area: those of bars with one are printed.
                r.field(f + 12, data::formatKetaIfComputed(!R2.PhiMiKeisan(k), 4, 1, R2.Phi(k)));
                r.field(f + 16, data::formatKetaIfComputed(!R2.PhiMiKeisan(k), 5, 3, R2.Alpha(k)));
                r.field(f + 8, lifeText(d, R2, k));
                r.field(f + 20, lifeMark(R2, k));
            }
        // The check points without lives close the last table.
        if (k == 4)
            for (int a = 1; a <= 2; ++a)
                for (int b = 1; b <= 2; ++b)
                    if (d.HirouKekka2(a, b).MiKeisan)
                        noBendingLifeLine(r, L.dir[a] + "－" + kPartName[b]);
        r.endTableHeader();
    }
}

// ---------------------------------------------------------------------------
// Footings under bending

void Out_HirouFootingMatome(const data::DesignData& d, data::ReportFile& r, int m) {
    const int s = footingSide(m);
    r.block("2行.pfm");
    r.field(1, std::string("  ") + kFootingName[s]);
    r.tableHeader("Hirou04F.pfm");
    r.block("Hirou04F.pfm");
    for (int t = kFirstState; t <= kLastState; ++t)
        for (int j = 1; j <= 2; ++j) {
            r.field(3 * j + t, 8, d.KetaMoment, d.HirouWork1(j, s, t));
            r.field(3 * j + 10 + t, 8, d.KetaMoment, d.HirouWork3(j, s, t));
        }
    r.endTableHeader();
}

void Out_HirouFootingMage(const data::DesignData& d, data::ReportFile& r, int m) {
    const int s = footingSide(m);
    const HirouZairyou z = Get_HirouZairyou(d);
    const char* const faceName[3] = {"", "(上側)", "(下側)"};

    r.pageBlock("4行.pfm");
    r.field(1, " 応力度の計算");
    r.field(2, "     部材の応力度は複鉄筋として行う");
    for (int f = data::FootingMenKbn::Ue; f <= data::FootingMenKbn::Shita; ++f) {
        const data::HirouKekkaRec& R = d.HirouKekka(f, s);
        r.block("Hirou05-1.pfm");
        r.field(50, data::Format(z.n, "0.0"));
        writeSectionBars(r, R);
        r.field(55, std::string(kFootingName[s]) + faceName[f]);
        // As are the bars of the checked face, As' those of the other. The
        // bar-stress rows hold the upper and the lower bars in both blocks.
        const char* const tension = f == data::FootingMenKbn::Ue ? "上側" : "下側";
        const char* const compression = f == data::FootingMenKbn::Ue ? "下側" : "上側";
        r.field(60, tension);
        r.field(61, compression);
        r.tableHeader("Hirou05-2.pfm");
        r.block("Hirou05-2.pfm");
        r.field(60, "上側");
        r.field(61, "下側");
        writeStressRows(d, r, R);
        r.endTableHeader();
    }

    const data::HirouKekka2Rec& R2 = d.HirouKekka2(1, s);
    r.block("3行.pfm");
    r.field(1, " モーメントに対する疲労寿命");
    r.block("Hirou06F-1.pfm");
    r.field(0, kFootingName[s]);
    r.field(50, 5, 1, z.fd);
    r.field(51, gammaCText(d));
    r.tableHeader("Hirou06F-2.pfm");
    r.block("Hirou06F-2.pfm");
    const bool c = !R2.MiKeisan;
    for (int k = 1; k <= 2; ++k) {
        r.field(k, data::formatKetaIfComputed(c, 8, 3, R2.SigmaR(k)));
        r.field(k + 2, data::formatKetaIfComputed(c, 8, 3, R2.SigmaP(k)));
        r.field(k + 4, lifeText(d, R2, k));
        r.field(k + 6, lifeMark(R2, k));
    }
    r.endTableHeader();

    r.block("Hirou07F-1.pfm");
    r.field(0, kFootingName[s]);
    r.field(50, data::Format(z.fud, "0"));
    r.field(51, gammaSText(d));
    r.tableHeader("Hirou07F-2.pfm");
    r.block("Hirou07F-2.pfm");
    for (int k = 3; k <= 4; ++k) {
        r.field(k - 2, data::formatKetaIfComputed(c, 8, 3, R2.SigmaR(k)));
        r.field(k + 4, data::formatKetaIfComputed(c, 7, 3, R2.SigmaP(k)));
        r.field(k, data::formatKetaIfComputed(!R2.PhiMiKeisan(k), 4, 1, R2.Phi(k)));
        r.field(k + 2, data::formatKetaIfComputed(!R2.PhiMiKeisan(k), 5, 3, R2.Alpha(k)));
        r.field(k + 6, lifeText(d, R2, k));
        r.field(k + 8, lifeMark(R2, k));
    }
    if (R2.MiKeisan) noBendingLifeLine(r, kFootingName[s]);
    r.endTableHeader();
}

// ---------------------------------------------------------------------------
// Footing shear

void Out_HirouFootingSendan(const data::DesignData& d, data::ReportFile& r,
                            const data::RebarCell& cell) {
    const auto [face, side, loc, set] = cell;
    const data::HirouFootingRec& R = d.HirouFooting(face, side);
    if (std::holds_alternative<std::monostate>(R.Hyouji(0))) {
        // The face's bars have no area: there are no values to show, and
        // none may pass as satisfied. The sentence names the face as those
        // of bending name their member.
        r.block("1行.pfm");
        r.field(0, std::string("   ") + kFootingName[side == data::FootingGawaKbn::Riku ? 2 : 1] +
                       (face == data::FootingMenKbn::Ue ? "上側" : "下側") +
                       "：鉄筋量を求められないため、せん断に対する疲労寿命を算定できない");
        return;
    }
    const bool bou = d.SendanModel == data::SendanKbn::Bou;

    // 1. Shear capacity of the concrete section.
    r.block("4行.pfm");
    r.field(1, "   コンクリート断面のみとした場合");
    // The units of the product: N/mm2 × mm × mm gives N; d prints in cm.
    r.field(3, std::string(bou ? "     Vcd = βd･βp･βn･fvcd･bw･d/γb"
                               : "     Vcd = βd･βp･βa･fdd･bw･d/γb") +
                   "   (bw, d は mm として N、Vcd は kN/m)");
    r.tableHeader("Hirou08F.pfm");
    r.block("Hirou08F.pfm");
    r.field(70, bou ? "βn" : "βa");
    r.field(71, bou ? "fvcd" : "fdd");
    r.field(1, 9, 7, R.Pw);
    r.field(2, 7, 5, R.BetaD);
    r.field(3, 7, 5, R.BetaP);
    r.field(4, bou ? FormatKeta(4, 2, R.BetaN) : FormatKeta(7, 5, R.BetaA));
    r.field(5, 6, 3, bou ? R.Fvcd : R.Fdd);
    r.field(6, 4, 0, 1000);
    r.field(7, 5, 1, d.HaikinYuukouAtsu(face + 2, side, loc, set));
    // γb as Vcd divides by it (a data file may hold more decimals than two).
    r.field(8, data::FormatKetaOfValue(4, 2, R.Gb));
    r.field(9, 8, d.KetaMoment, R.Vcd);
    r.endTableHeader();

    // 2. Life of the concrete section under the governing wave state.
    r.block("1行.pfm");
    r.block("Hirou09F-1.pfm");
    r.field(1, R.Joutai == data::HirouJoutaiKbn::Yama ? "波の山" : "波の谷");
    r.field(5, 8, d.KetaMoment, R.Vrmax);
    r.tableHeader("Hirou09F-2.pfm");
    r.block("Hirou09F-2.pfm");
    r.field(2, 8, d.KetaMoment, R.Vcd);
    r.field(3, 8, d.KetaMoment, R.Vpd);
    r.field(4, 8, d.KetaMoment, R.Vrd);
    writeShearLife(d, r, R.N);
    r.endTableHeader();

    // 3. Stresses of the shear reinforcement.
    r.block("3行.pfm");
    r.field(1, "   せん断補強筋を考慮した場合");
    // The shears the stresses are shared by, beside their formulas.
    r.block("Hirou10F-1.pfm");
    r.field(7, 8, d.KetaMoment, R.Vcd);
    r.field(8, 8, d.KetaMoment, R.Vpd);
    r.field(9, 8, d.KetaMoment, R.Vrd);
    r.tableHeader("Hirou10F-2.pfm");
    r.block("Hirou10F-2.pfm");
    static const int kStressForm[7][2] = {{3, 1}, {4, 0}, {6, 1}, {6, 1}, {3, 0}, {8, 3}, {8, 3}};
    // Entered: the spacing (1) and the angle (4).
    static const bool kStressEntered[7] = {false, true, false, false, true, false, false};
    for (int i = 0; i < 7; ++i)
        r.field(i, kStressEntered[i]
                       ? formatEntered(kStressForm[i][0], kStressForm[i][1], R.Hyouji(i))
                       : formatShown(kStressForm[i][0], kStressForm[i][1], R.Hyouji(i)));
    r.endTableHeader();

    // 4. Fatigue strength and life of the shear reinforcement.
    r.block("1行.pfm");
    // σwr and σwp of the life formula, as the stress table prints them.
    r.block("Hirou11F-1.pfm");
    r.field(7, formatShown(kStressForm[5][0], kStressForm[5][1], R.Hyouji(5)));
    r.field(8, formatShown(kStressForm[6][0], kStressForm[6][1], R.Hyouji(6)));
    r.tableHeader("Hirou11F-2.pfm");
    r.block("Hirou11F-2.pfm");
    static const int kStrengthForm[7][2] = {{3, 1}, {4, 1}, {8, 4}, {6, 1}, {4, 2}, {6, 1}, {4, 2}};
    // Entered: fuk (3) and γs (4).
    static const bool kStrengthEntered[7] = {false, false, false, true, true, false, false};
    for (int i = 0; i < 7; ++i)
        r.field(i, kStrengthEntered[i]
                       ? formatEntered(kStrengthForm[i][0], kStrengthForm[i][1], R.Hyouji(i + 7))
                       : formatShown(kStrengthForm[i][0], kStrengthForm[i][1], R.Hyouji(i + 7)));
    writeShearLife(d, r, R.Nw);
    r.endTableHeader();
}

}  // namespace zuv::design::fatigue

namespace zuv::design::fatigue {

// ---------------------------------------------------------------------------
// The sections as the fatigue driver calls them

void K5Sections::kajuuMatome(data::DesignData& d, data::ReportFile& r, int m, int direction) {
    Out_HirouKajuuMatome(d, r, m, direction);
}
void K5Sections::jumyou(data::DesignData& d, int m, int direction) {
    Cal_HirouJumyou(d, m, direction, prompt_);
}
void K5Sections::hekiTeiban(data::DesignData& d, data::ReportFile& r, int m, int direction) {
    Out_HirouHekiTeiban(d, r, m, direction);
}
void K5Sections::footingMatome(data::DesignData& d, data::ReportFile& r, int m, int) {
    Out_HirouFootingMatome(d, r, m);
}
void K5Sections::jumyouF(data::DesignData& d, int m, int) { Cal_HirouJumyouF(d, m, prompt_); }
void K5Sections::footingMage(data::DesignData& d, data::ReportFile& r, int m, int) {
    Out_HirouFootingMage(d, r, m);
}
bool K5Sections::niSFu(data::DesignData& d, const data::RebarCell& cell, int kei, int kei2,
                       const data::SendanHokyouRec& hokyou, int) {
    return Get_NiSFu(d, cell, kei, kei2, hokyou, prompt_);
}
void K5Sections::footingSendan(data::DesignData& d, data::ReportFile& r,
                               const data::RebarCell& cell, int) {
    Out_HirouFootingSendan(d, r, cell);
}
void K5Sections::concrete(data::DesignData& d, data::ReportFile& r, int m, int direction) {
    Out_HirouConcrete(d, r, m, direction);
}
void K5Sections::tekkin(data::DesignData& d, data::ReportFile& r, int m, int direction) {
    Out_HirouTekkin(d, r, m, direction);
}
void K5Sections::sendan(data::DesignData& d, data::ReportFile& r, int m, int direction) {
    Out_HirouSendan(d, r, m, direction);
}

}  // namespace zuv::design::fatigue
