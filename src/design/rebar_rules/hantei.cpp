#include "design/rebar_rules/hantei.h"

#include <limits>

#include "data/codes.h"
#include "data/not_computed.h"
#include "data/room_layout.h"
#include "data/tekkin_table.h"
#include "design/allowable_stress/stress_check.h"
#include "design/limit_state/section_checks.h"
#include "platform/prompt.h"

namespace zuv::design::rules {

using data::DesignData;
using namespace data::codes;

namespace {

constexpr int kFooting = HaikinIchi::Footing;

bool isPartition(int loc) {
    return loc >= HaikinIchi::KakuhekiFirst && loc <= HaikinIchi::KakuhekiLast;
}

// The horizontal side-wall bars (inner and outer layer of each wall part).
bool isHorizontalWall(int loc) {
    return loc >= HaikinIchi::SokuhekiFirst && loc <= HaikinIchi::SokuhekiLast &&
           (loc - 1) % 4 <= 1;
}

// Whether the pull-out of a partition acts on the cell's point: everywhere
// but above point 1 of the vertical bars when it acts on the bond part at the
// slab only.
bool pullOutJudged(const DesignData& d, int p, int loc) {
    return !((loc == 44 || loc == 46) && p != 1 && d.NukedashiHani == NukedashiHaniKbn::Teiban);
}

// A pair of sizes the bar table holds, whose checks the member design made:
// only then do the check values of the cell describe its bars.
bool tabulated(const DesignData& d, const data::RebarCell& cell) {
    return data::checksMade(d, cell) &&
           data::Get_TekkinMenseki(d, data::cellOf(d.HaikinKei, cell),
                                   data::cellOf(d.HaikinKei2, cell), d.TekkinPitchCode) > 0.0;
}

// A cell without bars of tabulated area (or a partition without area): no
// check value describes it.
void noBars(CellHantei& c) { c.add({HanteiCheck::Bars, 0.0, 0.0, HanteiKbn::NG}); }

void kyoyouCell(DesignData& d, CellHantei& c, const data::RebarCell& cell, Saikeisan recalc,
                Prompt& prompt) {
    const auto [p, l, loc, set] = cell;
    const double sigmaSa = d.KihonJouken.KyoyouOuryoku(KyoyouOuryokuIchi::SigmaSa);
    if (loc != kFooting && recalc == Saikeisan::Ari)
        kyoyou::Get_Sigma1(d, cell, d.HaikinKei(p, l, loc, set), d.HaikinKei2(p, l, loc, set));
    if (!tabulated(d, cell)) return noBars(c);
    c = sectionHantei(d, cell, JishinMage::Nashi);
    if (loc == kFooting) {
        // The required shear reinforcement must stay below the provided one.
        if (const auto v = footingStirrupHantei(d, cell)) c.add(*v);
    } else if (isPartition(loc) && pullOutJudged(d, p, loc)) {
        const double as = d.TekkinAs(p, l, loc, set);
        if (as <= 0.0) return noBars(c);
        kyoyou::Cal_NukedashiSigma(d, loc, as);
        c.add(d, HanteiCheck::PullOutStress, sigmaSa, d.NukedashiSigma(loc - 42));
    }
}

void genkaiCell(DesignData& d, CellHantei& c, const data::RebarCell& cell, Saikeisan recalc,
                Prompt& prompt) {
    const auto [p, l, loc, set] = cell;
    const bool quay = d.Kouzou == KouzouKbn::Keisengan;
    if (loc != kFooting && recalc == Saikeisan::Ari) {
        const int k1 = d.HaikinKei(p, l, loc, set);
        const int k2 = d.HaikinKei2(p, l, loc, set);
        Get_Mud1(d, cell, k1, k2);
        Get_W1(d, cell, k1, k2, prompt);
    }
    if (!tabulated(d, cell)) return noBars(c);
    // The earthquake checks belong to quay walls only.
    c = sectionHantei(d, cell, quay ? JishinMage::Ari : JishinMage::Nashi);
    if (loc == kFooting) {
        // A shear capacity not computed (bars without area) is no check made.
        if (d.FootingSendan(p, l, JoutaiKbn::Syuukyoku).MiKeisan) return noBars(c);
        c.add(d, HanteiCheck::Shear, 1.0, d.FootingSendan(p, l, JoutaiKbn::Syuukyoku).Hi);
        const double sigmaWpd = d.FootingSendan(p, l, JoutaiKbn::Siyou).SigmaWpd;
        c.add(
            {HanteiCheck::StirrupStress, sigmaWpd, d.SigmaSlGendo,
             Chk_HanteiFugou(d.SigmaSlGendo, HanteiFugou::Lt, sigmaWpd, d.SikiiTi, HanteiKbn::OK)});
        if (quay)
            c.add(d, HanteiCheck::ShearQuake, 1.0, d.FootingSendan(p, l, JoutaiKbn::Jishin).Hi);
    } else if (isPartition(loc)) {
        const double as = d.TekkinAs(p, l, loc, set);
        if (as <= 0.0) return noBars(c);
        Set_NukedashiAs(d, loc, as);
        if (pullOutJudged(d, p, loc))
            c.add(d, HanteiCheck::PullOut, 1.0, d.NukedashiKajuu(loc - 42).Hi);
    }
}

// Folds the code of one cell into the code of the check point.
int16_t fold(int16_t point, int16_t cell) {
    if (point == HanteiKbn::NG || cell == HanteiKbn::NG) return HanteiKbn::NG;
    if (point == HanteiKbn::Sikii || cell == HanteiKbn::Sikii) return HanteiKbn::Sikii;
    return HanteiKbn::OK;
}

}  // namespace

std::optional<HanteiValue> footingStirrupHantei(const DesignData& d, const data::RebarCell& cell) {
    const data::FootingSendanRec& fs = d.FootingSendan(cell.p, cell.l, JoutaiKbn::Syuukyoku);
    const data::SendanHokyouRec& hk = d.SendanHokyou(cell.l);
    if (fs.HitsuyouAb > 0.0001)
        return HanteiValue{HanteiCheck::ShearBars, fs.HitsuyouAb, hk.Tekkinryou,
                           Chk_Hantei(d, HanteiKbn::OK, hk.Tekkinryou, fs.HitsuyouAb, d.SikiiTi)};
    if (fs.Ss > 0.0 && !(kyoyou::StirrupSetFactor(hk.Kankaku, hk.Kakudo) > 0.0))
        return HanteiValue{HanteiCheck::StirrupsMissing, fs.Ss, 0.0, HanteiKbn::NG};
    return std::nullopt;
}

int16_t Chk_Hantei(const DesignData& d, int16_t prior, double limit, double value, double ratio) {
    if (prior == HanteiKbn::NG) return HanteiKbn::NG;
    const int16_t kept = prior == HanteiKbn::Sikii ? HanteiKbn::Sikii : HanteiKbn::OK;
    if (d.SekkeiHouhou != SekkeiHouhouKbn::Kyoyou) {
        if (value > limit) return HanteiKbn::NG;
        if (value > limit * ratio) return HanteiKbn::Sikii;
        return kept;
    }
    // An allowable stress is not reached: equality fails.
    if (value >= limit) return HanteiKbn::NG;
    return kept;
}

int16_t Chk_HanteiFugou(double limit, HanteiFugou sign, double value, double ratio, int16_t prior) {
    if (prior == HanteiKbn::NG) return HanteiKbn::NG;
    auto holds = [sign, value](double against) {
        switch (sign) {
            case HanteiFugou::Lt: return value < against;
            case HanteiFugou::Le: return value <= against;
            case HanteiFugou::Gt: return value > against;
            case HanteiFugou::Ge: return value >= against;
        }
        return false;
    };
    int16_t r = HanteiKbn::OK;
    if (!holds(limit * ratio)) r = holds(limit) ? HanteiKbn::Sikii : HanteiKbn::NG;
    if (r == HanteiKbn::OK && prior == HanteiKbn::Sikii) r = HanteiKbn::Sikii;
    return r;
}

int Get_HanteiCode(int column, int columnCount, int loc) {
    if (!isHorizontalWall(loc)) return column;
    if (columnCount == 3) {
        static constexpr int kMap[] = {0, 4, 2, 5};
        if (column >= 1 && column <= 3) return kMap[column];
    } else if (columnCount == 4) {
        static constexpr int kMap[] = {0, 4, 2, 3, 5};
        if (column >= 1 && column <= 4) return kMap[column];
    }
    return column;
}

HanteiCells hanteiCells(const DesignData& d, int loc) {
    HanteiCells c;
    if (loc == kFooting) {
        c.lastPoint = 2;
        switch (d.FootingData(0).Kbn) {
            case FootingKbn::Ryougawa: c.lines = {1, 2}; break;
            case FootingKbn::Umigawa: c.lines = {1}; break;
            case FootingKbn::Rikugawa: c.lines = {2}; break;
            default: break;
        }
        return c;
    }
    c.lastPoint = data::isSlabLocation(loc) ? 5 : d.MomentBunkatsu + 1;
    int count = 3;
    if (isHorizontalWall(loc)) {
        // Wall parts 1, 2, 7 and 8 span the rooms across the face line, parts
        // 3 to 6 those along it; a span of several rooms has its middle lines.
        const int part = (loc - 1) / 4 + 1;
        const bool across = part <= 2 || part >= 7;
        const int rooms = d.Shitsusuu(across ? ShitsusuuIchi::Chokkaku : ShitsusuuIchi::Heiko);
        count = rooms == 2 ? 4 : rooms > 2 ? 5 : 3;
    }
    for (int k = 1; k <= count; ++k) c.lines.push_back(Get_HanteiCode(k, count, loc));
    return c;
}

void CellHantei::add(const HanteiValue& check) {
    checks.push_back(check);
    code = fold(code, check.code);
}

void CellHantei::add(const DesignData& d, HanteiCheck kind, double limit, double value) {
    add({kind, value, limit, Chk_Hantei(d, HanteiKbn::OK, limit, value, d.SikiiTi)});
}

CellHantei sectionHantei(const DesignData& d, const data::RebarCell& cell, JishinMage quake) {
    const auto [p, l, loc, set] = cell;
    CellHantei c;
    // Room for the section's checks and those a member adds, taken once.
    c.checks.reserve(8);
    if (d.SekkeiHouhou == SekkeiHouhouKbn::Kyoyou) {
        c.add(d, HanteiCheck::SteelStress, d.KihonJouken.KyoyouOuryoku(KyoyouOuryokuIchi::SigmaSa),
              d.HaikinSigmaSKyo(p, l, loc, set));
        c.add(d, HanteiCheck::ConcreteStress,
              d.KihonJouken.KyoyouOuryoku(KyoyouOuryokuIchi::SigmaCa),
              d.HaikinSigmaCKyo(p, l, loc, set));
        return c;
    }
    c.add(d, HanteiCheck::Bending, 1.0, d.HaikinMudHi(p, l, loc, JoutaiKbn::Syuukyoku, set));
    if (quake == JishinMage::Ari)
        c.add(d, HanteiCheck::BendingQuake, 1.0, d.HaikinMudHi(p, l, loc, JoutaiKbn::Jishin, set));
    // The two faces of the footing have covers of their own and so limits of
    // their own; the one stored for the footing is that of whichever face was
    // asked last (the lower bars after the bar pass and the report).
    const double wlim =
        loc == data::HaikinIchi::Footing ? Get_FootingWlim(d, p, set) : d.HaikinWlim(loc, set);
    c.add(d, HanteiCheck::CrackWidth, wlim, d.HaikinW(p, l, loc, set));
    c.add(d, HanteiCheck::Chloride, 1.0, d.EnkaKekka(p, l, loc, set).Hi);
    c.add(d, HanteiCheck::Compression, 0.4 * d.Fck, d.HaikinSigmaGc(p, l, loc, set));
    return c;
}

CellHantei Chk_CellHantei(DesignData& d, const data::RebarCell& cell, Saikeisan recalc,
                          Prompt& prompt) {
    CellHantei c;
    if (d.SekkeiHouhou == SekkeiHouhouKbn::Kyoyou)
        kyoyouCell(d, c, cell, recalc, prompt);
    else
        genkaiCell(d, c, cell, recalc, prompt);
    return c;
}

int16_t Chk_HaikinHantei(DesignData& d, const data::RebarLocation& at, Saikeisan recalc,
                         Prompt& prompt) {
    const HanteiCells cells = hanteiCells(d, at.loc);
    int16_t code = HanteiKbn::OK;
    for (int p = 1; p <= cells.lastPoint; ++p)
        for (int l : cells.lines)
            code = fold(code, Chk_CellHantei(d, at.cell(p, l), recalc, prompt).code);
    return code;
}

double HanteiValue::ratio() const {
    if (kind == HanteiCheck::Bars) return std::numeric_limits<double>::infinity();
    if (limit > 0.0) return value / limit;
    return value > 0.0 ? std::numeric_limits<double>::infinity() : 0.0;
}

const char* hanteiCheckName(HanteiCheck kind) {
    switch (kind) {
        case HanteiCheck::Bars: return "鉄筋の組合せ（配筋テーブルにない）";
        case HanteiCheck::Bending: return "曲げ耐力 γi・Md/Mud";
        case HanteiCheck::BendingQuake: return "地震時の曲げ耐力 γi・Md/Mud";
        case HanteiCheck::CrackWidth: return "ひび割れ幅 W/Wlim";
        case HanteiCheck::Chloride: return "塩化物イオン γi・Cd/Clim";
        case HanteiCheck::Compression: return "圧縮応力度 σ'c/0.4f'ck";
        case HanteiCheck::Shear: return "せん断耐力 γi・Vd/Vyd";
        case HanteiCheck::StirrupStress: return "せん断補強鉄筋の応力度 σwpd/σsl";
        case HanteiCheck::ShearQuake: return "地震時のせん断耐力 γi・Vd/Vyd";
        case HanteiCheck::PullOut: return "抜け出し γi・Td/Tud";
        case HanteiCheck::SteelStress: return "鉄筋応力度 σs/σsa";
        case HanteiCheck::ConcreteStress: return "コンクリート応力度 σc/σca";
        case HanteiCheck::ShearBars: return "せん断補強鉄筋量 必要Ab/配置Ab";
        case HanteiCheck::PullOutStress: return "抜け出しの鉄筋応力度 σs/σsa";
        case HanteiCheck::StirrupsMissing:
            return "せん断補強鉄筋（間隔・角度から必要量が求まらない）Ss";
    }
    return "";
}

HanteiColor hanteiColor(int16_t code) {
    switch (code) {
        case HanteiKbn::NG: return HanteiColor::Red;
        case HanteiKbn::Sikii: return HanteiColor::Green;
        default: return HanteiColor::ButtonFace;
    }
}

std::vector<data::RebarLocation> hanteiCheckPoints(const DesignData& d) {
    return data::rebarLocations(d);
}

ButtonHantei rejudged(DesignData& d, const data::RebarLocation& at, Prompt& prompt) {
    ButtonHantei b{buttonOf(at), at, Chk_HaikinHantei(d, at, Saikeisan::Ari, prompt), {}};
    // The footing is judged on its stored values.
    if (at.loc == kFooting) return b;
    // The cells the recalculation met with bars without area, as it marked
    // them (a cell without bars has none to name).
    const HanteiCells cells = hanteiCells(d, at.loc);
    for (int p = 1; p <= cells.lastPoint; ++p)
        for (int l : cells.lines) {
            const data::RebarCell c = at.cell(p, l);
            if (data::barsWithoutArea(d, c)) b.notChecked.push_back(c);
        }
    return b;
}

std::vector<ButtonHantei> Set_HanteiAll(DesignData& d, Prompt& prompt) {
    std::vector<ButtonHantei> out;
    for (const data::RebarLocation& at : hanteiCheckPoints(d))
        out.push_back({buttonOf(at), at, Chk_HaikinHantei(d, at, Saikeisan::Nashi, prompt), {}});
    return out;
}

}  // namespace zuv::design::rules
