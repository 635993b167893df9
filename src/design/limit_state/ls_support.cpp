/*
 * Provides the shared helpers of the limit-state section checks: cell names for error messages,
 * the cells of a location, guarded division, ultimate strengths, bar areas and spacings, and the
 * shrinkage strain by location. cellName feeds the messages of divide, which ultimateStrengths
 * uses for its material factors, so a failing cell is named in the error. The helpers only read
 * DesignData, except storeBarsNotComputed, which writes the bars, spacing and not-computed mark of
 * one cell.
 */
#include "design/limit_state/ls_support.h"

#include <array>

#include "data/not_computed.h"
#include "data/rebar_names.h"
#include "data/tekkin_table.h"
#include "platform/runtime_error.h"
#include "platform/units.h"

namespace zuv::design {

namespace {
// Index 0 is unused so that moment line l reads kLineName[l] directly.
constexpr std::array<const char*, 6> kLineName = {"", "Ⅰ", "Ⅱ", "Ⅲ", "Ⅰ’", "Ⅲ’"};
}

// Point 0 names the location alone; for example p 3, l 2 gives the location name followed by " 点3
// Ⅱ".
std::string cellName(const data::DesignData& d, const data::RebarCell& cell) {
    const auto [p, l, loc, set] = cell;
    if (loc == data::HaikinIchi::Footing) {
        const std::string side = l >= 1 && l <= 2 ? d.UmiRikuName(l - 1) : std::to_string(l);
        if (p == 0) return d.HaikinName(0);
        const std::string face = p == 1 ? "上面" : p == 2 ? "下面" : "点" + std::to_string(p);
        return d.HaikinName(0) + " " + side + " " + face;
    }
    if (p == 0) return data::rebarLocationName(d, cell.location());
    const std::string line =
        l >= 1 && l <= 5 ? kLineName[static_cast<std::size_t>(l)] : "線" + std::to_string(l);
    return data::rebarLocationName(d, cell.location()) + " 点" + std::to_string(p) + " " + line;
}

}  // namespace zuv::design

namespace zuv::design::ls {

bool nukedashiActs(const data::DesignData& d, int p, int loc) {
    // This is false only for vertical partition-wall bars (44, 46) away from point 1 when
    // NukedashiHani is 1.
    return !(isKakuhekiEnchoku(loc) && p != 1 && d.NukedashiHani == 1);
}

CellRange cellRange(const data::DesignData& d, int loc, int16_t footingKbn) {
    CellRange r;
    // Walls have one more point than moment divisions; MomentBunkatsu 4 gives points 1..5.
    const int wallPoints = d.MomentBunkatsu + 1;
    if (loc == data::HaikinIchi::Footing) {
        r.lastPoint = 2;
        switch (footingKbn) {
            case data::FootingKbn::Ryougawa: r.lines = {1, 2}; break;
            case data::FootingKbn::Umigawa: r.lines = {1}; break;
            case data::FootingKbn::Rikugawa: r.lines = {2}; break;
            // An unknown footing kind leaves the lines empty, so the caller visits no cells.
            default: break;
        }
    } else if (isSokuheki(loc)) {
        r.lastPoint = wallPoints;
        r.lines = {1, 2, 3, 4, 5};
    } else if (isKakuheki(loc)) {
        r.lastPoint = wallPoints;
        r.lines = {1, 2, 3};
    } else if (data::isSlabLocation(loc)) {
        r.lastPoint = 5;
        r.lines = {1, 2, 3};
    }
    // The limit of 9 points rejects MomentBunkatsu above 8 on walls.
    if (r.lastPoint > 9)
        throw RuntimeError(ErrorKind::BadData,
                           "モーメント分割数が範囲外です: " + std::to_string(d.MomentBunkatsu));
    return r;
}

double divide(const data::DesignData& d, double a, double b, const data::RebarCell& cell,
              const char* what) {
    // Only an exact zero throws; a tiny divisor still divides.
    if (b == 0.0)
        throw RuntimeError(ErrorKind::DivisionByZero,
                           cellName(d, cell) + ": " + what + "が0です（0で除算）");
    return a / b;
}

Strengths ultimateStrengths(const data::DesignData& d, const data::RebarCell& cell) {
    Strengths s;
    s.fyd = R(d, divide(d, d.Fyk, d.ZairyouKeisuu.Gs, cell, "材料係数γs"), 0.1);
    s.fcd = R(d, divide(d, d.Fck, d.ZairyouKeisuu.Gc, cell, "材料係数γc"), 0.1);
    // With the 1000 mm strip width this is 1.7·1000·f'cd; for example f'cd 20.0 gives C 34000.
    s.C = R(d, 1700.0 * s.fcd, 1);
    return s;
}

double designMoment(const data::DesignData& d, const data::RebarCell& cell, int k) {
    const auto [p, l, loc, set] = cell;
    return kNmToNmm(d.HaikinMoment(p, l, loc, k, set).value_or(0.0));
}

double tableArea(const data::DesignData& d, const data::RebarCell& cell, int kei1, int kei2) {
    double as = data::Get_TekkinMenseki(d, static_cast<int16_t>(kei1), static_cast<int16_t>(kei2),
                                        d.TekkinPitchCode);
    // The area is halved before rounding, so a double pitch rounds the half area.
    if (baiPitch(d, cell)) as /= 2.0;
    return R(d, as, 1);
}

double standardSpacing(const data::DesignData& d, int kei2, bool doublePitch) {
    double cs = d.TekkinPitch;
    // Any second bar size of 1 or more halves the pitch; for example a 25 cm pitch gives 12.5, and
    // a double pitch brings it back to 25.
    if (kei2 >= 0.1) cs /= 2.0;
    if (doublePitch) cs *= 2.0;
    return cs;
}

int16_t largestRow(const data::DesignData& d, const data::RebarLocation& at) {
    const int16_t dmax = d.TekkinKei(d.TekkinJougen);
    const double a = data::Get_TekkinMenseki(d, dmax, dmax, d.TekkinPitchCode);
    // A zero or negative area skips the lookup and goes straight to the error below.
    const int16_t row = a > 0 ? data::Sel_Tekkin(d, a, d.TekkinPitchCode) : int16_t{0};
    if (row == 0)
        throw RuntimeError(ErrorKind::BadData,
                           data::rebarLocationName(d, at) + ": 鉄筋組合せ表に最大鉄筋径D" +
                               std::to_string(dmax) + "の2本組の配筋がありません");
    return row;
}

double epsCsd(const data::DesignData& d, int loc) {
    if (loc == data::HaikinIchi::Footing) return d.EpsFooting;
    // loc % 2 picks the layer: element 0 for even codes and element 1 for odd ones.
    if (isSokuheki(loc)) return d.EpsSokuheki(loc % 2);
    if (isKakuheki(loc)) return d.EpsKakuheki;
    if (data::isSlabLocation(loc)) return d.EpsTeiban(loc % 2);
    return 0.0;
}

void storeBarsNotComputed(data::DesignData& d, const data::RebarCell& c, int kei1, int kei2) {
    data::cellOf(d.HaikinKei, c) = static_cast<int16_t>(kei1);
    data::cellOf(d.HaikinKei2, c) = static_cast<int16_t>(kei2);
    // The bars and spacing are stored first so the cell still shows what was tried after
    // Set_MiKeisan marks it.
    data::cellOf(d.HaikinPitch, c) = standardSpacing(d, kei2, baiPitch(d, c));
    data::Set_MiKeisan(d, c);
}

}  // namespace zuv::design::ls
