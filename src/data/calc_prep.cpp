#include "data/calc_prep.h"

#include <optional>
#include <string>

#include "data/codes.h"
#include "data/data_file.h"
#include "data/data_session.h"
#include "data/item_bounds.h"
#include "data/rounding.h"
#include "platform/runtime_error.h"
#include "platform/vb_number.h"

namespace zuv::data {

namespace {

constexpr double kUnset = -10000.0;  // marker of an unset position or index

int roomCount(double value, const char* what) {
    if (!(value >= 1.0 && value <= 8.0) || value != static_cast<int>(value))
        throw RuntimeError(ErrorKind::BadData, std::string(what) + "の室数は 1 から 8 です（" +
                                                   generalNumber(value) + " は使えません）");
    return static_cast<int>(value);
}

// The template load record of one direction with n rooms: segment 0 the seaward
// footing (or the half wall), 1 .. n the rooms between wall centre lines, n+1
// the landward footing.
void buildTemplate(TeibanKajuuRec& rec, const SlabPositions& x, int n) {
    for (int j = 0; j <= n + 1; ++j) {
        KajuuTenRec& seg = rec.Ten(j);
        for (int i = 0; i <= 2; ++i) {
            seg.X(i) = kUnset;
            seg.Chi(i) = 0.0;
            seg.Moto(i) = 0.0;
            seg.Mei1(i).clear();
            seg.Mei2(i).clear();
        }
        seg.Mei = ":";
    }
    rec.MaxChi = 0.0;
    rec.MinChi = 0.0;
    rec.TenSuu = static_cast<int16_t>(kUnset);
    rec.TotsuIdx = static_cast<int16_t>(kUnset);
    for (int j = 0; j <= n + 1; ++j) {
        rec.Ten(j).X(0) = x(j);
        rec.Ten(j).X(1) = x(j + 1);
    }
    // The footings reach from the slab ends to the walls' outer faces.
    rec.Ten(0).X(1) = x(n + 3);
    rec.Ten(n + 1).X(0) = x(n + 4);
}

}  // namespace

double Get_HaikinInput(const DesignData& d, const ControlSnapshot& c, int direction,
                       SlabPositions& x) {
    const auto r3 = [&](double v) { return Cal_Marume(v, 0.001, 0, d.MarumeHouhou); };
    const auto number = [&](const std::string& text) { return r3(Val(text)); };
    const bool standard = direction == 1;

    int footingKind = 0;
    double footingWidth = 0.0, W1, W2, A, B;
    int n;
    if (standard) {
        footingKind = c.Cbo_F;
        if (footingKind != 0) footingWidth = number(c.T14);
        W1 = number(c.T11[0]);  // front wall
        W2 = number(c.T11[1]);  // rear wall
        A = number(c.T7);
        B = number(c.T9);
        n = roomCount(number(c.cbo_T2), "法線直角方向");
    } else {
        W1 = W2 = number(c.T11[2]);  // side walls
        A = number(c.T6);
        B = number(c.T8);
        n = roomCount(number(c.cbo_T1), "法線平行方向");
    }
    const double P = number(c.T12);
    const double F0 = (footingKind == 1 || footingKind == 2) ? footingWidth : 0.0;  // seaward
    const double F1 = (footingKind == 1 || footingKind == 3) ? footingWidth : 0.0;  // landward

    // Wall centre lines: the rooms next to the first and last wall have the
    // end-room width A, all others the central width B.
    for (int i = 1; i <= n + 1; ++i) {
        double v;
        if (i == 1)
            v = F0 + W1 / 2;
        else if (i <= n)
            v = F0 + W1 + A + (i - 2) * B + (i - 1.5) * P;
        else if (n >= 2)
            v = F0 + W1 + 2 * A + (n - 2) * B + (n - 1) * P + W2 / 2;
        else
            v = F0 + W1 + A + W2 / 2;
        x(i) = r3(v);
    }
    const double L = r3(F1 + W2 / 2 + x(n + 1));
    x(0) = 0.0;
    x(n + 2) = L;
    x(n + 3) = x(1);
    x(n + 4) = x(n + 1);
    if (standard) {
        if (F0 > 0) x(n + 3) = F0;
        if (F1 > 0) x(n + 4) = r3(L - F1);
    }
    return L;
}

void DeriveFootingSides(FootingRec& f) {
    const bool seaward = f.Kbn == FootingKbn::Ryougawa || f.Kbn == FootingKbn::Umigawa;
    const bool landward = f.Kbn == FootingKbn::Ryougawa || f.Kbn == FootingKbn::Rikugawa;
    for (auto* v : {&f.Haba, &f.NekoneTaka, &f.SakiTaka, &f.Hanchi}) {
        (*v)(0) = seaward ? (*v)(2) : 0.0;
        (*v)(1) = landward ? (*v)(2) : 0.0;
    }
}

void DeriveFootingSides(DesignData& d) { DeriveFootingSides(d.FootingData(0)); }

void DeriveL2JishinAri(DesignData& d) {
    const bool limitQuay =
        d.SekkeiHouhou == SekkeiHouhouKbn::Genkai && d.Kouzou == KouzouKbn::Keisengan;
    d.L2JishinAri = limitQuay && d.HanryokuData(3, 0).Haba > 1e-7 ? 1 : 0;
}

void DeriveTekkinPitch(DesignData& d) {
    switch (d.TekkinPitchCode) {
        case PitchKbn::P25: d.TekkinPitch = 25.0; break;
        case PitchKbn::P30: d.TekkinPitch = d.NewTekOptValue > 0.1 ? d.NewTekOptValue : 30.0; break;
        default: d.TekkinPitch = 20.0; break;
    }
}

namespace {
// The rounding unit and number mask of a count of decimals.
struct DecimalUnit {
    double tani;
    const char* mask;
};
DecimalUnit unitOf(int keta) {
    return keta == KetaKbn::Two ? DecimalUnit{0.01, "0.00"} : DecimalUnit{0.001, "0.000"};
}
}  // namespace

void DeriveLoadUnit(DesignData& d) {
    const DecimalUnit u = unitOf(d.KetaKajuu);
    d.KajuuTani = u.tani;
    d.KajuuFormat = u.mask;
}

void DeriveMomentUnit(DesignData& d) {
    const DecimalUnit u = unitOf(d.KetaMoment);
    d.MomentTani = u.tani;
    d.MomentFormat = u.mask;
}

void DeleteWaveRank(NamiHirouRec& rec, int rank) {
    rec.Ti(rank, 0) = 0;
    rec.Ti(rank, 1) = 0;
    for (int k = 3; k <= 12; ++k) rec.Ti(rank, k) = MiSettei;  // no pressure point
    for (int k = 14; k <= 27; ++k) rec.Ti(rank, k) = 0;
    rec.Hanryoku(rank, 0) = 0;
    rec.Hanryoku(rank, 3) = 0;
    rec.Kbn1(rank) = 1;
    rec.Kbn2(rank) = 1;
}

std::bitset<16> WaveRanksOutsideTheirRanges(const NamiHirouRec& rec, int dir) {
    std::bitset<16> outside;
    ForEachWaveRankNumber(rec, dir, [&outside](const DataFileNumber& n) {
        if (judgeBound(n) != BoundVerdict::Within)
            outside.set(static_cast<std::size_t>(n.index[1]));
    });
    outside.reset(1);  // the largest wave is never deleted
    return outside;
}

void DeleteRanksWithoutWidth(DesignData& d) {
    for (int dir = 0; dir <= 1; ++dir) {
        NamiHirouRec& rec = d.NamiHirou(dir);
        // Judged once, when a rank is to go.
        std::optional<std::bitset<16>> outside;
        for (int rank = 2; rank <= 15; ++rank) {
            const double width = rec.Ti(rank, NamiHirouTiIchi::HanryokuHaba);
            if (width > kLeastWaveRankWidth) continue;
            if (width == 0 && rec.Ti(rank, 0) == 0) continue;
            if (!outside) outside = WaveRanksOutsideTheirRanges(rec, dir);
            if (!outside->test(static_cast<std::size_t>(rank))) DeleteWaveRank(rec, rank);
        }
    }
}

void PrepareDesignData(DesignData& d) {
    // The standard edition is a switch of the limit-state method; the
    // allowable-stress method has none (its page shows the box cleared and
    // stores it so), whatever the file holds.
    if (d.SekkeiHouhou == SekkeiHouhouKbn::Kyoyou) d.Kijun2007Sw = KijunKbn::H11;
    // Only a breakwater has a head caisson: a quay wall's page selects the
    // standard caisson and stores it so, whatever the file holds.
    if (d.Kouzou == KouzouKbn::Keisengan) d.Teitou = TeitouKbn::Hyoujun;
    DeriveLoadUnit(d);
    DeriveMomentUnit(d);
    Set_TekkinSeries(d);
    DeriveFootingSides(d);
    DeriveL2JishinAri(d);
    DeriveTekkinPitch(d);
    DeleteRanksWithoutWidth(d);
}

void Set_HaikinShoki(DesignData& d, const ControlSnapshot& c) {
    const auto r3 = [&](double v) { return Cal_Marume(v, 0.001, 0, d.MarumeHouhou); };
    const int nAcross = roomCount(d.Shitsusuu(ShitsusuuIchi::Chokkaku), "法線直角方向");
    const int nAlong = roomCount(d.Shitsusuu(ShitsusuuIchi::Heiko), "法線平行方向");

    // Standard direction (across the face line) and head direction (along it).
    d.TeibanIchi.fill(0.0);
    d.TeibanZenchou(0) = Get_HaikinInput(d, c, 1, d.TeibanIchi);
    buildTemplate(d.TeibanKajuuHina, d.TeibanIchi, nAcross);
    for (int i = 0; i <= 36; ++i) d.TeibanKajuu(i) = d.TeibanKajuuHina;

    d.TeibanIchiTei.fill(0.0);
    d.TeibanZenchou(1) = Get_HaikinInput(d, c, 0, d.TeibanIchiTei);
    buildTemplate(d.TeibanKajuuHinaTei, d.TeibanIchiTei, nAlong);
    for (int i = 0; i <= 36; ++i) d.TeibanKajuuTei(i) = d.TeibanKajuuHinaTei;

    // Uplift range (start and end x). Over the caisson body only, the standard
    // direction leaves out the footings.
    for (int o = 0; o <= 1; ++o) {
        d.YouatsuHaniIchi(o) = 0.0;
        d.YouatsuHaniHaba(o) = d.TeibanZenchou(o);
    }
    if (d.YouatsuHani == YouatsuHaniKbn::Shitsu) {
        d.YouatsuHaniIchi(0) = d.FootingData(0).Haba(0);
        d.YouatsuHaniHaba(0) = r3(d.TeibanZenchou(0) - d.FootingData(0).Haba(1));
    }

    // Wall height from the slab mid-plane to the caisson top.
    d.Hyoukou(HyoukouIchi::HekiTaka) =
        r3(d.Hyoukou(HyoukouIchi::Joutan) - d.Hyoukou(HyoukouIchi::Katan) -
           0.5 * d.Sunpou(SunpouIchi::Teiban));

    // Spans between wall centre lines.
    const double Sw = d.HekiAtsu.Sokuheki, Zw = d.HekiAtsu.Zenpeki, Kw = d.HekiAtsu.Kouheki;
    const double P = d.Sunpou(SunpouIchi::Kakuheki);
    d.Sunpou(SunpouIchi::SpanHashiHeiko) = r3((Sw + P) / 2 + d.Sunpou(SunpouIchi::HashiHeiko));
    if (d.Shitsusuu(ShitsusuuIchi::Heiko) > 2) {
        d.Sunpou(SunpouIchi::SpanNakaHeiko) = r3(P + d.Sunpou(SunpouIchi::NakaHeiko));
    } else if (d.Shitsusuu(ShitsusuuIchi::Heiko) == 2) {
        d.Sunpou(SunpouIchi::SpanNakaHeiko) = d.Sunpou(SunpouIchi::SpanHashiHeiko);
    } else {
        d.Sunpou(SunpouIchi::SpanHashiHeiko) = r3(Sw + d.Sunpou(SunpouIchi::HashiHeiko));
        d.Sunpou(SunpouIchi::SpanNakaHeiko) = d.Sunpou(SunpouIchi::SpanHashiHeiko);
    }
    d.Sunpou(SunpouIchi::SpanZenChokkaku) = r3((Zw + P) / 2 + d.Sunpou(SunpouIchi::HashiChokkaku));
    d.Sunpou(SunpouIchi::SpanKouChokkaku) = r3((Kw + P) / 2 + d.Sunpou(SunpouIchi::HashiChokkaku));
    if (d.Shitsusuu(ShitsusuuIchi::Chokkaku) > 2) {
        d.Sunpou(SunpouIchi::SpanNakaChokkaku) = r3(P + d.Sunpou(SunpouIchi::NakaChokkaku));
    } else if (d.Shitsusuu(ShitsusuuIchi::Chokkaku) == 2) {
        d.Sunpou(SunpouIchi::SpanNakaChokkaku) =
            d.Sunpou(SunpouIchi::SpanZenChokkaku) < d.Sunpou(SunpouIchi::SpanKouChokkaku)
                ? d.Sunpou(SunpouIchi::SpanZenChokkaku)
                : d.Sunpou(SunpouIchi::SpanKouChokkaku);
    } else {
        d.Sunpou(SunpouIchi::SpanZenChokkaku) =
            r3((Kw + Zw) / 2 + d.Sunpou(SunpouIchi::HashiChokkaku));
        d.Sunpou(SunpouIchi::SpanKouChokkaku) = d.Sunpou(SunpouIchi::SpanZenChokkaku);
        d.Sunpou(SunpouIchi::SpanNakaChokkaku) = d.Sunpou(SunpouIchi::SpanZenChokkaku);
    }

    d.KajuuZuMoji = d.KajuuMojiSizeSw == KajuuMojiKbn::Hyoujun ? 50 : 60;

    d.SekkeiKajuuTi.fill(0.0);
    d.KajuuWork.fill(0.0);
}

}  // namespace zuv::data
