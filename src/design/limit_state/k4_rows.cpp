#include "design/limit_state/k4_rows.h"

#include <optional>
#include <string_view>

#include "data/not_computed.h"
#include "data/number_text.h"
#include "design/limit_state/k4_layout.h"
#include "design/limit_state/section_checks.h"

namespace zuv::design::k4 {

using data::DesignData;
using data::ReportFile;

namespace {

// A number field (FormatKeta) when `shown`, else "---" in its width
// (data::notComputedText); the value is taken only when shown.
template <class Value>
void numberOrNa(ReportFile& r, int field, int width, int decimals, bool shown, Value value) {
    if (shown)
        r.field(field, width, decimals, value());
    else
        r.field(field, data::notComputedText(width));
}

// Fields 05 to 07: the bars, their spacing and their area (none for bars
// the bar table lacks).
void barFields(ReportFile& r, const DesignData& d, int p, int c, int loc, int s,
               const std::string& bars) {
    const bool b = hasBars(d, data::RebarCell{p, c, loc, s});
    r.field(5, bars);
    numberOrNa(r, 6, 4, 1, b, [&] { return d.HaikinPitch(p, c, loc, s); });
    numberOrNa(r, 7, 5, 2, b && !data::barsWithoutArea(d, data::RebarCell{p, c, loc, s}),
               [&] { return d.TekkinAs(p, c, loc, s); });
}

// The design moment of the cell in `state` (ketaOrNa).
void momentField(ReportFile& r, int field, const DesignData& d, int p, int c, int loc, int state,
                 int s) {
    const std::optional<double> m = d.HaikinMoment(p, c, loc, state, s);
    numberOrNa(r, field, 8, d.KetaMoment, m.has_value(), [&] { return *m; });
}

// The effective depth (cm) with one decimal, or two where it has them: the
// bars in the middle of a partition wall lie at half its thickness, which
// the thickness (0.001 m) can leave at 11.25 cm.
void depthField(ReportFile& r, int field, const DesignData& d, int p, int c, int loc, int s) {
    r.field(field, data::FormatDepthText(d.HaikinYuukouAtsu(p, c, loc, s)));
}

}  // namespace

std::string rowBars(const DesignData& d, const data::RebarCell& cell) {
    return hasBars(d, cell) ? barText(d, cell) : data::kNotComputedText;
}

void ultimateFields(ReportFile& r, const DesignData& d, const data::RebarCell& cell, int jcase,
                    const std::string& bars) {
    // Named, not bound as a structured binding: the lambdas below use them,
    // which clang before 16 refuses for a structured binding.
    const int p = cell.p, c = cell.l, loc = cell.loc, s = cell.set;
    const bool ok = ultimateChecked(d, cell, jcase);
    momentField(r, 2, d, p, c, loc, jcase, s);
    depthField(r, 3, d, p, c, loc, s);
    // The required area takes the moment only: bars without area have it
    // too.
    numberOrNa(r, 4, 5, 2, ok || (data::barsWithoutArea(d, cell) && asked(d, cell, jcase)),
               [&] { return d.TekkinAsn(p, c, loc, jcase, s); });
    barFields(r, d, p, c, loc, s, bars);
    numberOrNa(r, 8, 8, 3, ok, [&] { return d.HaikinMud(p, c, loc, jcase, s); });
    numberOrNa(r, 9, 4, 2, ok, [&] { return d.HaikinMudHi(p, c, loc, jcase, s); });
}

void crackFields(ReportFile& r, const DesignData& d, const data::RebarCell& cell,
                 const std::string& bars) {
    // Named, not bound as a structured binding: the lambdas below use them,
    // which clang before 16 refuses for a structured binding.
    const int p = cell.p, c = cell.l, loc = cell.loc, s = cell.set;
    const bool ok = checked(d, cell, data::JoutaiKbn::Siyou);
    momentField(r, 2, d, p, c, loc, data::JoutaiKbn::Siyou, s);
    depthField(r, 3, d, p, c, loc, s);
    barFields(r, d, p, c, loc, s, bars);
    numberOrNa(r, 8, 8, 3, ok, [&] { return d.HaikinSigmaSe(p, c, loc, s); });
    numberOrNa(r, 9, 6, 4, ok, [&] { return d.HaikinW(p, c, loc, s); });
}

ChlorideConstants chlorideConstants(const DesignData& d, double c0) {
    // t, C0 and Clim enter Cd and γi·Cd/Clim as they are held: printed with
    // the decimals they have (their boxes take 0.1 year, 0.001 and 0.01
    // kg/m3; a data file may hold more) where the table's would round them.
    return {data::FormatKetaOfValue(3, 0, d.Enka.Nensuu), data::FormatKetaOfValue(6, 2, c0),
            data::FormatKetaOfValue(6, 2, d.Enka.Clim)};
}

void chlorideFields(ReportFile& r, const DesignData& d, const data::RebarCell& cell,
                    const ChlorideConstants& constants) {
    const auto [p, c, loc, s] = cell;
    // The chloride check follows the crack width of the serviceability state.
    const bool ok = checked(d, cell, data::JoutaiKbn::Siyou);
    const data::EnkaKekkaRec& e = d.EnkaKekka(p, c, loc, s);
    numberOrNa(r, 2, 8, 6, ok, [&] { return e.WL; });
    numberOrNa(r, 3, 8, 6, ok, [&] { return e.Dd; });
    numberOrNa(r, 5, 6, 1, ok, [&] { return e.Kaburi; });
    r.field(6, constants.life);
    r.field(7, constants.c0);
    numberOrNa(r, 8, 8, 6, ok, [&] { return e.Cd; });
    r.field(9, constants.limit);
    numberOrNa(r, 10, 9, 2, ok, [&] { return e.Hi; });
}

void compressionFields(ReportFile& r, const DesignData& d, const data::RebarCell& cell,
                       const std::string& bars) {
    const auto [p, c, loc, s] = cell;
    const double gi = d.KouzouKeisuu.Siyou;
    const double limit = 0.4 * d.Fck;
    momentField(r, 2, d, p, c, loc, data::JoutaiKbn::SiyouAsshuku, s);
    depthField(r, 3, d, p, c, loc, s);
    barFields(r, d, p, c, loc, s, bars);
    if (checked(d, cell, data::JoutaiKbn::SiyouAsshuku)) {
        const double giSigma = d.HaikinSigmaGc(p, c, loc, s);
        r.field(8, 5, 3, d.HaikinSigma(p, c, loc, s));
        // σ'c = γi·σ'c / γi; a zero factor leaves γi·σ'c itself.
        r.field(9, 6, 2, gi != 0.0 ? giSigma / gi : giSigma);
        // A stress judged "＞" never prints as the figure of its limit.
        const char* mark = compressionMark(giSigma, limit);
        r.field(10, data::FormatKetaVerdict(6, 2, giSigma, limit, std::string_view(mark) == "＞"));
        r.field(11, mark);
    } else {
        r.field(8, data::notComputedText(5));
        r.field(9, data::notComputedText(6));
        r.field(10, data::notComputedText(6));
        r.field(11, data::kNotComputedText);
    }
    r.field(12, 6, 2, limit);
}

void compressionHead(ReportFile& r, const DesignData& d) {
    // γi·σ'c is worked out with γi as it is held.
    r.field(50, factorText(d.KouzouKeisuu.Siyou));
    r.field(60, 5, 1, youngRatio(d));
    // f'ck of the limit 0.4・f'ck, as entered.
    r.field(61, data::FormatKetaOfValue(5, 1, d.Fck));
}

namespace {

// The entered K2 as the crack widths use it: to 0.01 when that is its value
// (0.9 prints 0.90), else with the decimals it was entered with (0.875), so
// that a crack width worked out from the printed K2 is the one printed.
std::string k2Text(const DesignData& d) {
    if (data::KetaOfValue(d.K2Ti, 2) == 2)
        return data::FormatKeta(5, 2, data::Cal_Marume(d, d.K2Ti, 0.01, 0));
    return data::FormatKetaOfValue(5, 2, d.K2Ti);
}

}  // namespace

void crackHead(ReportFile& r, const DesignData& d) {
    if (data::crackK2Entered(d)) r.field(70, "K2 = " + k2Text(d) + "、");
    r.field(60, 5, 1, youngRatio(d));
}

void ultimateHead(ReportFile& r, const DesignData& d, int jcase) {
    // γi as the check takes it.
    r.field(50, factorText(ultimateStructureFactor(d, jcase)));
}

void chlorideHead(ReportFile& r, const DesignData& d) {
    r.field(50, factorText(d.KouzouKeisuu.Siyou));
    r.field(51, factorText(d.Enka.Gcl));
}

std::string factorText(double factor) { return data::FormatKetaOfValue(4, 2, factor); }

std::string wlimFactorText(double k) {
    const int decimals = data::KetaOfValue(k, 4);
    return decimals == 4 ? data::Format(k, "0.0000") : data::formatFixed(k, decimals);
}

void notMadeNote(ReportFile& r, const DesignData& d, const K4Layout& k, const char* check) {
    bool any = false;
    for (int c : k.columns)
        for (int p = 1; p <= k.points; ++p)
            any = any || data::barsWithoutArea(d, k.cells.cell(p, c));
    if (!any) return;
    r.block("1行.pfm");
    r.field(0, "   " + k.name + "：---の点は鉄筋量を求められないため、" + check +
                   "に対する照査を行えない");
}

std::string footingNotMadeText(const DesignData& d, int row, int side, const char* check) {
    return "   " + d.UmiRikuName(side - 1) + (row == 1 ? "上側" : "下側") +
           "：鉄筋量を求められないため、" + check + "に対する照査を行えない";
}

double youngRatio(const DesignData& d) {
    return data::Cal_Marume(d, divide(d.Es, d.Ec, "n = Es/Ec"), 0.1, data::MarumeByMethod);
}

}  // namespace zuv::design::k4
