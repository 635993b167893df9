// Pull-out of the partition walls: the load on the rooms beside a partition
// wall pulls it out of the bottom slab and the side walls; its horizontal and
// vertical bars carry the pull-out force T in the ultimate limit state:
//     Tud = As·fyd / γb,   γi·T / Tud ≤ 1,
// a check of the ultimate limit state of the limit-state method of the
// technical standards for port and harbour facilities
// (港湾の施設の技術上の基準), H11 or H19 (2007) edition; T is the pull-out
// force of the design loads (partition_pullout.h).
#include <optional>
#include <string>

#include "data/not_computed.h"
#include "data/number_text.h"
#include "data/rebar_names.h"
#include "design/limit_state/k4_layout.h"
#include "design/limit_state/ls_support.h"
#include "design/limit_state/section_checks.h"
#include "platform/runtime_error.h"
#include "platform/units.h"

namespace zuv::design {

using namespace ls;

namespace {

// The capacity (N per metre) of the provided area (cm2 per metre) of a
// partition location with the member factor of its pull-out check.
double capacity(const data::DesignData& d, int loc, double area) {
    const data::NukedashiRec& rec = d.NukedashiKajuu(loc - 42);
    if (area <= 0.0)
        throw RuntimeError(ErrorKind::DivisionByZero,
                           data::rebarLocationName(d, data::RebarLocation{loc, 0}) +
                               ": 配筋されていません（抜け出しの照査）");
    const double fyd = R(
        d, divide(d, d.Fyk, d.ZairyouKeisuu.Gs, data::RebarCell{0, 0, loc, 0}, "材料係数γs"), 0.1);
    return divide(d, 100.0 * area * fyd, rec.Gb, data::RebarCell{0, 0, loc, 0},
                  "抜け出しの部材係数γb（終局計算前）");
}

// The cells of a partition location the pull-out acts on: points
// 1..MomentBunkatsu+1 (point 1 only for the vertical bars where the pull-out
// acts on the bond part alone) and the lines Ⅰ to Ⅲ of set 0. Of them, the
// first cell with the largest provided area, and the first with the smallest
// area above 0, which the judgement of the cells fails first.
struct PullOutCell {
    int p = 1, l = 1;
    double area = 0;
};
struct PullOutCells {
    PullOutCell largest, smallest;
    // The first cell of bars without area (the bar table lacks them): its
    // pull-out was not checked.
    std::optional<PullOutCell> notMade;
};
PullOutCells pullOutCells(const data::DesignData& d, int loc) {
    PullOutCells c;
    const int last = isKakuhekiEnchoku(loc) && d.NukedashiHani == 1 ? 1 : d.MomentBunkatsu + 1;
    for (int p = 1; p <= last; ++p)
        for (int l = 1; l <= 3; ++l) {
            if (!c.notMade && data::barsWithoutArea(d, data::RebarCell{p, l, loc, 0}))
                c.notMade = PullOutCell{p, l, 0.0};
            const double area = d.TekkinAs(p, l, loc, 0);
            if (area > c.largest.area) c.largest = {p, l, area};
            if (area > 0.0 && (c.smallest.area == 0.0 || area < c.smallest.area))
                c.smallest = {p, l, area};
        }
    return c;
}

std::string barText(const data::DesignData& d, int p, int l, int loc) {
    std::string t = "D" + std::to_string(d.HaikinKei(p, l, loc, 0));
    if (d.HaikinKei2(p, l, loc, 0) > 0) t += ",D" + std::to_string(d.HaikinKei2(p, l, loc, 0));
    return t;
}

// The spacing of the bars of a cell as the pull-out table prints it (cm).
double printedSpacing(const data::DesignData& d, int p, int l, int loc) {
    const bool oneSize = d.HaikinKei2(p, l, loc, 0) == 0;
    const bool bai = baiPitch(d, data::RebarCell{p, l, loc, 0});
    if (oneSize && bai) return d.TekkinPitch * 2.0;
    if (!oneSize && !bai) return d.TekkinPitch / 2.0;
    return d.TekkinPitch;
}

void writeRow(data::DesignData& d, data::ReportFile& report, int loc, const char* label) {
    using data::FormatKeta;
    using data::FormatKetaVerdict;
    data::NukedashiRec& rec = d.NukedashiKajuu(loc - 42);
    // The row stands for the largest bars while every cell the pull-out acts
    // on carries it; when one does not (bars set smaller in the editor), the
    // wall fails there, and the row shows that cell, the smallest area, so
    // that the ratio printed is the one that fails. Otherwise a cell of bars
    // without area (the bar table lacks them) is a check not made: the row
    // shows it, "---" for its area, Tud and ratio, never the pass of the
    // other cells.
    const PullOutCells cells = pullOutCells(d, loc);
    PullOutCell c = cells.largest;
    bool fails = false;
    if (cells.largest.area > 0.0 || !cells.notMade) {
        if (cells.smallest.area > 0.0 &&
            R(d, kNToN(rec.Td) * rec.Gi / capacity(d, loc, cells.smallest.area), 0.001) > 1.0) {
            c = cells.smallest;
            fails = true;
        }
        const double cap = capacity(d, loc, c.area);
        rec.Hi = R(d, kNToN(rec.Td) * rec.Gi / cap, 0.001);
        rec.Tud = R(d, nToKN(cap), 0.001);
    }
    const bool notMade = cells.notMade && !fails;
    if (notMade) c = *cells.notMade;
    rec.HitsuyouAs = R(d, rec.HitsuyouAs, 0.01);

    report.block("G抜出.pfm");
    report.field(0, label);
    report.field(1, 8, d.KetaKajuu, rec.Td);
    report.field(2, 4, 2, rec.Gb);
    report.field(3, 4, 2, rec.Gi);
    report.field(4, 5, 2, rec.HitsuyouAs);
    report.field(5, barText(d, c.p, c.l, loc));
    report.field(6, 4, 1, printedSpacing(d, c.p, c.l, loc));
    if (notMade) {
        report.field(7, data::notComputedText(5));
        report.field(8, data::notComputedText(8));
        report.field(9, data::notComputedText(4));
        return;
    }
    report.field(7, 5, 2, c.area);
    report.field(8, 8, 3, rec.Tud);
    // A ratio over 1 never reads as 1.00.
    report.field(9, FormatKetaVerdict(4, 2, rec.Hi, 1.0, rec.Hi > 1.0));
}

}  // namespace

void Set_NukedashiAs(data::DesignData& d, int loc, double area) {
    data::NukedashiRec& rec = d.NukedashiKajuu(loc - 42);
    const double cap = capacity(d, loc, area);
    rec.Hi = R(d, kNToN(rec.Td) * rec.Gi / cap, 0.001);
    rec.Tud = R(d, nToKN(cap), 0.01);
}

void Out_Nukedashi(data::DesignData& d, data::ReportFile& report) {
    struct Group {
        bool exists;
        const char* name;
        int first;
    };
    const Group groups[] = {
        {d.Shitsusuu(data::ShitsusuuIchi::Heiko) >= 2, " 法線直角方向隔壁", 43},
        {d.Shitsusuu(data::ShitsusuuIchi::Chokkaku) >= 2, " 法線平行方向隔壁", 45}};
    if (!groups[0].exists && !groups[1].exists) return;

    report.pageBlock("4行.pfm");
    report.field(0, " 隔壁の抜け出し荷重に対する検討");
    report.field(1, "  抜け出し荷重に対しては終局限界状態について検討する");
    for (const Group& g : groups) {
        if (!g.exists) continue;
        report.block("1行.pfm");
        report.field(0, g.name);
        report.tableHeader("G抜出H.pfm");
        report.block("G抜出H.pfm");
        writeRow(d, report, g.first, "水平鉄筋");
        writeRow(d, report, g.first + 1, "鉛直鉄筋");
        // The locations whose pull-out was not checked close the table.
        for (int loc : {g.first, g.first + 1})
            if (pullOutCells(d, loc).notMade) {
                report.block("1行.pfm");
                report.field(0, "   " + data::rebarLocationName(d, data::RebarLocation{loc, 0}) +
                                    "：鉄筋量を求められないため、抜け出しに対する照査を行えない");
            }
        report.endTableHeader();
        report.block("1行.pfm");
    }
}

}  // namespace zuv::design
