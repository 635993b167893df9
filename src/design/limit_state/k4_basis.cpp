#include "design/limit_state/k4_basis.h"

#include <array>
#include <string>
#include <string_view>

#include "data/number_text.h"
#include "design/limit_state/k4_layout.h"
#include "design/limit_state/k4_rows.h"
#include "platform/units.h"

namespace zuv::design {

using namespace k4;
using data::DesignData;
using data::FormatKeta;
using data::ReportFile;

namespace {

// Effective depth d (cm) of a cell of the standard direction.
double depth(const DesignData& d, int point, int line, int location) {
    return d.HaikinYuukouAtsu(point, line, location, 0);
}

// The field numbers of one wall's block, in the order written.
using WallFields = std::array<int, 8>;

// The block of the wall whose first bar layer is `first` (horizontal inner
// bars; then horizontal outer, vertical inner, vertical outer).
void wallDepths(ReportFile& r, const DesignData& d, double ht, const WallFields& f, int wall,
                double thickness, int first) {
    const int hInner = first, hOuter = first + 1, vInner = first + 2, vOuter = first + 3;
    r.field(f[0], d.HekiName(wall));
    r.field(f[1], 5, 1, mToCm(thickness));
    r.field(f[2], 5, 1, depth(d, 2, 1, hOuter));
    r.field(f[3], 5, 1, ht + depth(d, 2, 1, hOuter));
    r.field(f[4], 5, 1, depth(d, 2, 1, vOuter));
    r.field(f[5], 5, 1, ht + depth(d, 2, 1, vOuter));
    r.field(f[6], 5, 1, depth(d, 1, 1, hInner));
    r.field(f[7], 5, 1, depth(d, 1, 1, vInner));
}

// An entered strength or factor by `mask` (of `decimals` decimals, right-
// aligned in the mask's width), or with the decimals it is held with where
// the mask would round it: fyd and f'cd are worked out with it as held.
std::string heldText(double value, std::string_view mask, int decimals) {
    const int n = data::KetaOfValue(value, decimals);
    if (n == decimals) return data::Format_Fugou(value, mask);
    return FormatKeta(static_cast<int>(mask.size()), n, value);
}

// Number of the next serviceability check after the crack width (ⅰ)).
constexpr const char* kCheckNumbers[] = {"ⅱ)", "ⅲ)"};

}  // namespace

void Out_K4YuukouAtsu(const DesignData& d, ReportFile& r) {
    // A third of the haunch (cm), cut down to 0.1 cm: the effective thickness
    // of the outer bars at the wall ends includes it.
    const double ht =
        data::Cal_Marume(d, mToCm(d.Sunpou(data::SunpouIchi::Hanchi)) / 3.0, 0.1, data::MarumeDown);
    auto fk5 = [](double v) { return FormatKeta(5, 1, v); };
    r.heading(1, "有効厚");
    r.block(d.HanchiKouryoMask != 0 ? "有効厚a.pfm" : "有効厚b.pfm");
    // ht = haunch / 3, cut down to 0.1 cm, with the haunch it is worked from.
    r.field(70, data::FormatKetaOfValue(5, 1, mToCm(d.Sunpou(data::SunpouIchi::Hanchi))));
    r.field(71, 4, 1, ht);
    r.field(1, 4, 1, mToCm(d.Sunpou(data::SunpouIchi::KaburiUchiSokuheki)));
    r.field(2, 4, 1, mToCm(d.Sunpou(data::SunpouIchi::KaburiSotoSokuheki)));
    // Front, rear and side wall: name, thickness, the outer bars at point 2
    // with and without the haunch third, the inner bars at point 1.
    wallDepths(r, d, ht, {30, 31, 32, 33, 34, 35, 36, 37}, data::SokuhekiKbn::Zenpeki,
               d.HekiAtsu.Zenpeki, 9);
    wallDepths(r, d, ht, {40, 41, 42, 43, 44, 45, 46, 47}, data::SokuhekiKbn::Kouheki,
               d.HekiAtsu.Kouheki, 17);
    wallDepths(r, d, ht, {60, 0, 3, 20, 4, 21, 5, 6}, data::SokuhekiKbn::Chokkaku,
               d.HekiAtsu.Sokuheki, 1);
    // Bottom slab of room A: which bars lie outside, thickness, covers, the
    // lower bars of both directions on lines Ⅰ and Ⅲ, the upper perpendicular
    // bars on Ⅰ and the upper parallel bars on Ⅲ, all at point 3.
    r.line(d.TeibanHaikinJun == 1 ? "50  直角" : "50  平行");
    r.field(7, fk5(mToCm(d.Sunpou(data::SunpouIchi::Teiban))));
    r.field(8, 4, 1, mToCm(d.Sunpou(data::SunpouIchi::KaburiUeTeiban)));
    r.field(9, 4, 1, mToCm(d.Sunpou(data::SunpouIchi::KaburiShitaTeiban)));
    r.field(10, fk5(depth(d, 3, 1, 52)));
    r.field(22, fk5(depth(d, 3, 3, 52)));
    r.field(11, fk5(depth(d, 3, 1, 54)));
    r.field(23, fk5(depth(d, 3, 3, 54)));
    r.field(12, fk5(depth(d, 3, 1, 51)));
    r.field(13, fk5(depth(d, 3, 3, 53)));
    // The perpendicular partition wall, when the caisson has partitions.
    if (d.Shitsusuu(data::ShitsusuuIchi::Chokkaku) > 1 ||
        d.Shitsusuu(data::ShitsusuuIchi::Heiko) > 1) {
        // Half the partition wall's thickness: two decimals where it has them.
        r.field(14, data::FormatDepthText(depth(d, 2, 1, 43)));
        r.field(15, data::FormatDepthText(ht + depth(d, 2, 1, 43)));
    }
}

void Out_K4SekkeiTi(const DesignData& d, ReportFile& r) {
    const double gs = d.ZairyouKeisuu.Gs;
    const double gc = d.ZairyouKeisuu.Gc;
    const double fyd =
        data::Cal_Marume(d, divide(d.Fyk, gs, "fyd = f'yk/γs"), 0.1, data::MarumeByMethod);
    const double fcd =
        data::Cal_Marume(d, divide(d.Fck, gc, "f'cd = f'ck/γc"), 0.1, data::MarumeByMethod);
    r.heading(1, "部材の検討");
    r.pageBlock("0行.pfm");
    r.block("LG_230A.PFM", "LG_230A.PZK");
    r.field(0, heldText(d.Fyk, "##0.0", 1));
    r.field(1, heldText(gs, "0.00", 2));
    r.field(2, data::Format_Fugou(fyd, "##0.0"));
    r.field(3, heldText(d.Fck, "#0.0", 1));
    r.field(4, heldText(gc, "0.00", 2));
    r.field(5, data::Format_Fugou(fcd, "#0.0"));

    const bool chloride = d.EnkabutsuKentouSw == data::EnkabutsuKbn::Ari;
    if (chloride || d.Kijun2007Sw == data::KijunKbn::H19)
        r.block("CW_DKG17.PFM", "CW_DKG17.PZK");
    else
        r.block("LG_230C.PFM", "LG_230C.PZK");

    // Limit crack width Wlim = coefficient × cover c.
    r.block("LG_230Wlim表.pfm");
    r.field(0, wlimFactorText(d.WlimKeisuuSoto) + "C");
    r.field(1, wlimFactorText(d.WlimKeisuuUchi) + "C");

    int next = 0;
    bool anyFace = false;
    for (int i = 0; i <= 5; ++i)
        if (d.Enka.C0(i) > 0.0001) anyFace = true;
    if (chloride && anyFace) {
        r.block("RCF_HGK32.PFM", "RCF_HGK32.PZK");
        r.field(0, kCheckNumbers[next++]);
        r.block("RCF_HGK52.PFM");
        r.block("RCF_HGK53.PFM", "RCF_HGK53.PZK");
        // The factors and coefficients of Cd and Dd, as they are held.
        r.field(1, factorText(d.Enka.Gcl));
        r.field(2, factorText(d.ZairyouKeisuu.GcSiyou));
        r.field(3, data::FormatKetaOfValue(8, 1, d.Enka.Dk));
        r.field(4, data::FormatKetaOfValue(8, 1, d.Enka.D0));
    }
    if (d.Kijun2007Sw == data::KijunKbn::H19 && d.SekkeiHouhou == data::SekkeiHouhouKbn::Genkai) {
        r.block("LG_SCEX.PFM");
        r.field(0, kCheckNumbers[next]);
    }
}

void Out_K4Kihon(const DesignData& d, ReportFile& r) {
    Out_K4YuukouAtsu(d, r);
    Out_K4SekkeiTi(d, r);
}

}  // namespace zuv::design
