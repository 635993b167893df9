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
// the end-room span; kept in KakuhekiBanMoment(table).
void partitionPlate(DesignData& d, ReportFile& report, int K, double p, double span, int table,
                    const char* csvLabel) {
    Cal_BanMoment(d, &report, BanKbn::Kakuheki, d.Hyoukou(HyoukouIchi::HekiTaka), span, p, p, "");
    d.KakuhekiBanMoment(table) = d.BanMomentWork(0);
    Out_CsvMoment(d, 3, csvLabel, d.BanMomentWork(0), d.BanMomentWork(0), K, 0);
}

}  // namespace

void Out_KakuhekiMoment(DesignData& d, ReportFile& report, int K) {
    const double p = d.SekkeiKajuuTi(K == 1 ? SekkeiKajuuTiIchi::SuetsukeKakuheki
                                            : SekkeiKajuuTiIchi::SuetsukeKakuhekiSiyou);
    const bool normalWalls = d.Shitsusuu(ShitsusuuIchi::Heiko) >= 2;  // walls across the face line
    const bool parallelWalls = d.Shitsusuu(ShitsusuuIchi::Chokkaku) >= 2;  // walls along it

    const bool header = normalWalls || parallelWalls;
    if (header) report.pageBlock("K3-S.pfm");
    if (header)
        report.block("4行.pfm");
    else
        report.pageBlock("4行.pfm");
    report.field(0, "");
    report.field(1, "    (1)据付時の水位差による等分布荷重");
    report.field(2, "      (a) 法線直角方向隔壁");
    if (!normalWalls) {
        report.field(3, "      この方向に隔壁はない");
    } else {
        partitionPlate(d, report, K, p, d.Sunpou(SunpouIchi::SpanZenChokkaku), 1, "隔直");
    }

    if (normalWalls)
        report.pageBlock("2行.pfm");
    else
        report.block("2行.pfm");
    report.field(0, "      (b) 法線平行方向隔壁");
    if (!parallelWalls) {
        report.field(1, "      この方向に隔壁はない");
    } else {
        partitionPlate(d, report, K, p, d.Sunpou(SunpouIchi::SpanHashiHeiko), 2, "隔平");
    }

    // Design moments: MY on the horizontal bars, MX on the vertical bars.
    for (int j = 1; j <= d.MomentBunkatsu + 1; ++j)
        for (int i = 1; i <= 3; ++i) {
            const auto& a = d.KakuhekiBanMoment(1).Ten(j, i);
            const auto& b = d.KakuhekiBanMoment(2).Ten(j, i);
            d.HaikinMoment(j, i, 43, K, 0) = std::abs(a.MY);
            d.HaikinMoment(j, i, 44, K, 0) = std::abs(a.MX);
            d.HaikinMoment(j, i, 45, K, 0) = std::abs(b.MY);
            d.HaikinMoment(j, i, 46, K, 0) = std::abs(b.MX);
        }

    if (d.Shitsusuu(ShitsusuuIchi::Heiko) > 1) Out_ZuKakuhekiSoukatsu(d, report, 4, K);
    if (d.Shitsusuu(ShitsusuuIchi::Chokkaku) > 1) Out_ZuKakuhekiSoukatsu(d, report, 5, K);
}

}  // namespace zuv::moments
