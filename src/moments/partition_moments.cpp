/*
 * Computes and reports the partition-wall plates of one state. Cal_KakuhekiMoment builds a
 * three-edge plate for each direction that has two or more rooms, keeps the table stored in
 * KakuhekiBanMoment for a direction without walls, and turns lines Ⅰ..Ⅲ of both tables into
 * absolute design moments. Cal_KakuhekiMoment only reads the design data, so Set_KakuhekiMoment
 * must follow it before the stored tables, the work table and HaikinMoment change.
 * Out_KakuhekiMoment then writes the plate sections and the summary figures.
 */
#include "moments/partition_moments.h"

#include <cmath>

#include "moments/moment_check_file.h"
#include "moments/panel_section.h"
#include "moments/wall_summary.h"

namespace zuv::moments {

using data::DesignData;
using data::ReportFile;
using namespace data::codes;

namespace {

// The plate of one direction's partition walls: height Hyoukou(4), width
// the end-room span.
BanMoment partitionPlate(const DesignData& d, double p, double span) {
    // LX is the wall height and LY the span, so λ = height/span; a low wall across a long span can
    // fall below the table's first edge ratio and take the cantilever foot.
    return Cal_BanMoment(d, BanKbn::Kakuheki, d.Hyoukou(HyoukouIchi::HekiTaka), span, p, p, "");
}

// The plate section of one direction, with its rows in the check file.
void writePlate(DesignData& d, ReportFile& report, const BanMoment& plate, int K,
                const char* csvLabel) {
    Write_BanMoment(d, report, plate);
    // The plate's total table is passed as both table arguments.
    Out_CsvMoment(d, BanKbn::Kakuheki, csvLabel, plate.total, plate.total, K, 0);
}

}  // namespace

KakuhekiMomentResult Cal_KakuhekiMoment(const DesignData& d, int K) {
    KakuhekiMomentResult m;
    m.K = K;
    // The ultimate state takes SuetsukeKakuheki; any other state takes the serviceability load.
    m.p = d.SekkeiKajuuTi(K == JoutaiKbn::Syuukyoku ? SekkeiKajuuTiIchi::SuetsukeKakuheki
                                                    : SekkeiKajuuTiIchi::SuetsukeKakuhekiSiyou);
    // The counts cross over: rooms counted along Heiko give walls normal to the face line, and
    // rooms counted along Chokkaku give walls parallel to it.
    m.normalWalls = d.Shitsusuu(ShitsusuuIchi::Heiko) >= 2;
    m.parallelWalls = d.Shitsusuu(ShitsusuuIchi::Chokkaku) >= 2;
    // A direction without walls keeps its stored table, so its design moments come from whatever
    // was stored there before.
    m.tables = {d.KakuhekiBanMoment(1), d.KakuhekiBanMoment(2)};
    if (m.normalWalls) {
        m.normal = partitionPlate(d, m.p, d.Sunpou(SunpouIchi::SpanZenChokkaku));
        m.tables[0] = m.normal.total;
    }
    if (m.parallelWalls) {
        m.parallel = partitionPlate(d, m.p, d.Sunpou(SunpouIchi::SpanHashiHeiko));
        m.tables[1] = m.parallel.total;
    }
    // Design moments: MY on the horizontal bars, MX on the vertical bars.
    for (int j = 1; j <= d.MomentBunkatsu + 1; ++j)
        for (int i = 1; i <= 3; ++i) {
            const auto& a = m.tables[0].Ten(j, i);
            const auto& b = m.tables[1].Ten(j, i);
            auto& md = m.Md.at(static_cast<std::size_t>(j)).at(static_cast<std::size_t>(i));
            // The order MY, MX of the normal walls, then MY, MX of the parallel walls, matches
            // locations 43..46, which Set_KakuhekiMoment relies on.
            md = {std::abs(a.MY), std::abs(a.MX), std::abs(b.MY), std::abs(b.MX)};
        }
    return m;
}

void Set_KakuhekiMoment(DesignData& d, const KakuhekiMomentResult& m) {
    if (m.normalWalls) d.KakuhekiBanMoment(1) = m.tables[0];
    if (m.parallelWalls) d.KakuhekiBanMoment(2) = m.tables[1];
    // The last plate computed stays the work table, as after any panel.
    if (m.parallelWalls)
        Set_BanMoment(d, m.parallel);
    else if (m.normalWalls)
        Set_BanMoment(d, m.normal);
    for (int j = 1; j <= d.MomentBunkatsu + 1; ++j)
        for (int i = 1; i <= 3; ++i) {
            const auto& md = m.Md.at(static_cast<std::size_t>(j)).at(static_cast<std::size_t>(i));
            for (int k = 0; k < 4; ++k)
                d.HaikinMoment(j, i, KakuhekiIchi::ChokkakuYoko + k, m.K, 0) =
                    md[static_cast<std::size_t>(k)];
        }
}

void Out_KakuhekiMoment(DesignData& d, ReportFile& report, const KakuhekiMomentResult& m) {
    const bool header = m.normalWalls || m.parallelWalls;
    // When any wall exists, the K3-S block opens the page and the four-line heading follows on it;
    // when none exists, the heading opens the page itself.
    if (header) report.pageBlock("K3-S.pfm");
    if (header)
        report.block("4行.pfm");
    else
        report.pageBlock("4行.pfm");
    report.field(0, "");
    report.field(1, "    (1)据付時の水位差による等分布荷重");
    report.field(2, "      (a) 法線直角方向隔壁");
    if (!m.normalWalls)
        report.field(3, "      この方向に隔壁はない");
    else
        writePlate(d, report, m.normal, m.K, "隔直");

    if (m.normalWalls)
        report.pageBlock("2行.pfm");
    else
        report.block("2行.pfm");
    report.field(0, "      (b) 法線平行方向隔壁");
    if (!m.parallelWalls)
        report.field(1, "      この方向に隔壁はない");
    else
        writePlate(d, report, m.parallel, m.K, "隔平");

    // Summary figures 4 and 5 are written only for the directions that have walls.
    if (m.normalWalls) Out_ZuKakuhekiSoukatsu(d, report, 4, m.K);
    if (m.parallelWalls) Out_ZuKakuhekiSoukatsu(d, report, 5, m.K);
}

}  // namespace zuv::moments
