/*
 * Gathers the side-wall load plumbing: a pressure polyline is copied from an earth, wave or
 * fatigue table into the shared work arrays SotoKajuuIchi and SotoKajuuKyoudo, integrated between
 * two elevations into segments and resultants, and printed. The fill pressure is derived and
 * stored here as well. Intermediate values go into KajuuWork and KajuuWorkI for the report and
 * later steps. A polyline must be loaded before integrateOutside, which sorts and clips the work
 * arrays in place, so they need reloading before a second integration.
 */
#include "loads/side_wall_frame.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/number_text.h"
#include "data/room_layout.h"
#include "loads/side_wall_loads.h"
#include "platform/runtime_error.h"

namespace zuv::loads {

using namespace detail;
using namespace data::codes;

namespace {
// A point at MiSetteiSakai or below is an empty point of a table (stored as
// MiSettei).
constexpr double kNoPoint = MiSetteiSakai;

// Adds the ten intensities of the polyline currently in the work arrays.
double intensitySum(const DesignData& d) {
    double sum = 0.0;
    for (int i = 1; i <= 10; ++i) sum += d.SotoKajuuKyoudo(i);
    return sum;
}
}  // namespace

// Returns 1 when the selected table carries a load; otherwise it zeroes the first design top and
// bottom and returns -1. Either way the polyline is left loaded in the work arrays.
int16_t Get_HaatsuTable(DesignData& d, int k, NaiatsuKeisanKbn mode, int direction) {
    bool carries;
    if (mode == NaiatsuKeisanKbn::Hirou || mode == NaiatsuKeisanKbn::Seion) {
        loadFatiguePolyline(d, k, direction);
        // Fatigue and Seion tables are judged by their intensity sum; other wave tables by
        // haatsuTableCarriesLoad.
        carries = intensitySum(d) >= 0.00001;
    } else {
        loadPolyline(d, d.HaatsuBunpu(k, direction));
        carries = data::haatsuTableCarriesLoad(d, k, direction);
    }
    if (carries) return 1;
    d.KajuuWork(KajuuWorkIchi::SekkeiUe) = 0.0;
    d.KajuuWork(KajuuWorkIchi::SekkeiShita) = 0.0;
    return -1;
}

int16_t Get_DoatsuTable(DesignData& d, int a, int b) {
    loadPolyline(d, doatsuTable(d, a, b));
    if (intensitySum(d) >= 0.00001) return 1;
    // An empty earth table clears every design top and bottom slot from SekkeiUe through
    // SekkeiShita2, not just the first pair.
    for (int s = KajuuWorkIchi::SekkeiUe; s <= KajuuWorkIchi::SekkeiShita2; ++s)
        d.KajuuWork(s) = 0.0;
    return -1;
}

namespace detail {

// Case a and state b map to tables 1 to 4: (1,1)→1, (2,1)→2, (1,2)→3, (2,2)→4. Anything outside
// 1..2 throws.
const data::AtsuBunpuRec& doatsuTable(const DesignData& d, int a, int b) {
    if (a < 1 || a > 2 || b < 1 || b > 2)
        throw RuntimeError(ErrorKind::InvalidArgument, "土圧分布: 載荷ケース" + std::to_string(a) +
                                                           "・状態" + std::to_string(b) +
                                                           " の表はありません (1～2, 1～2)");
    return d.DoatsuBunpu(a + 2 * (b - 1));
}

void loadPolyline(DesignData& d, const data::AtsuBunpuRec& table) {
    for (int i = 1; i <= 10; ++i) {
        d.SotoKajuuIchi(i) = table.Ichi(i);
        d.SotoKajuuKyoudo(i) = table.Atsu(i);
    }
}

// Row rank of the direction's wave record holds the elevations in columns 3 to 12 and the
// intensities in columns 14 to 23.
void loadFatiguePolyline(DesignData& d, int rank, int direction) {
    const data::NamiHirouRec& wave = d.NamiHirou(direction);
    for (int i = 1; i <= 10; ++i) {
        d.SotoKajuuIchi(i) = wave.Ti(rank, i + 2);
        d.SotoKajuuKyoudo(i) = wave.Ti(rank, i + 13);
    }
}

FillPressure computeFillPressure(const DesignData& d, double frontLevel, double roomLength,
                                 double qRoom, double qWall, double zMid) {
    FillPressure fp;
    fp.lid = lidState(d, frontLevel);
    fp.qRoom = qRoom;
    fp.qWall = qWall;
    const double zi = d.Hyoukou(HyoukouIchi::NaibuSuii);
    const double K0 = d.ChuuzumeSeishiDoatsuKeisuu;
    // Below the depth of one room length the filling arches and its pressure
    // stays constant; a filling lower than that grows linearly all the way.
    // A filling whose top lies at or below the lower edge of the wall loads
    // has no height on the wall: no linear part, no constant part, no
    // resultant (a negative depth would turn the fill pressure into a pull).
    const double hi = zi - zMid;
    if (hi <= 0.0)
        fp.L = 0.0;
    else
        fp.L = hi >= roomLength ? roomLength : roundLength(d, hi);
    // Example: zi = 5, zMid = 1 and a room length of 3 give hi = 4, L = 3 and rest = 1.
    fp.rest = std::max(0.0, roundLength(d, zi - fp.L - zMid));
    fp.D1 = roundLoad(
        d, (qRoom + qWall + fp.lid.tSub * fp.lid.gammaSub + fp.lid.gammaDry * fp.lid.tDry) * K0);
    fp.D2 = roundLoad(
        d, d.KihonJouken.TaniJuuryou(TaniJuuryouIchi::ChuuzumeSuichuu) * fp.L * K0 + fp.D1);
    // Trapezoid over L plus the constant D2 over rest. With D1 = 5, D2 = 20, L = 3 and rest = 1:
    // 12.5·3 + 20 = 57.5.
    fp.area = roundLoad(d, (fp.D1 + fp.D2) * 0.5 * fp.L + fp.rest * fp.D2);
    // A fill top below the slab mid-plane puts no fill pressure at the lower edge.
    fp.atLowerEdge = zi >= zMid ? fp.D2 : 0.0;
    return fp;
}

// Stores the results in the work slots, where the report and later steps read them.
void storeFillPressure(DesignData& d, const FillPressure& fp) {
    d.KajuuWork(KajuuWorkIchi::ChuuzumeD1) = fp.D1;
    d.KajuuWork(KajuuWorkIchi::ChuuzumeD2) = fp.D2;
    d.KajuuWork(KajuuWorkIchi::ChuuzumeTeiTaka) = fp.rest;
    d.KajuuWork(KajuuWorkIchi::ChuuzumeGouryoku) = fp.area;
}

void writeFillBlock(ReportFile& r, const DesignData& d, const FillPressure& fp) {
    writeFillHeading(r, d);
    writeFillSketch(r, d, {fp.lid, fp.qWall, fp.qRoom, 3, fp.D1, fp.L, fp.D2, fp.rest, fp.area});
}

Integration integrateOutside(DesignData& d, double zTop, double zMid, Edge edge) {
    auto& y = d.SotoKajuuIchi;
    auto& p = d.SotoKajuuKyoudo;
    // Bubble sort from the top down; equal elevations keep their order and
    // the empty points (-999) end up last.
    for (int t = 9; t >= 1; --t) {
        for (int i = 1; i <= t; ++i) {
            if (y(i + 1) > y(i)) {
                std::swap(y(i), y(i + 1));
                std::swap(p(i), p(i + 1));
            }
        }
    }
    // Only points above kNoPoint count. When the first point is empty, the stored count is 1 and
    // the loop below yields no segment.
    int n = 0;
    for (int i = 1; i <= 10; ++i)
        if (y(i) > kNoPoint) ++n;
    if (y(1) <= kNoPoint) n = 1;
    d.KajuuWorkI(KajuuWorkIIchi::TenSuu) = static_cast<int16_t>(n);
    d.KajuuWorkI(KajuuWorkIIchi::BunkatsuBan) = 0;

    Integration result;
    for (int i = 1; i <= n - 1; ++i) {
        double y1 = y(i), y2 = y(i + 1), p1 = p(i), p2 = p(i + 1);
        // A segment is used only if part of it lies below zTop and part above zMid. Zero-height
        // segments are skipped, which also avoids dividing by zero in the interpolation.
        const bool belowTop = y1 < zTop || y2 < zTop;
        const bool aboveMid = y1 > zMid || y2 > zMid;
        if (!belowTop || !aboveMid) continue;
        if (std::fabs(y1 - y2) < 0.00001) continue;
        // Linear interpolation at zTop, written back into the work arrays. Example: (6, 0)–(2, 8)
        // cut at 4 gives 8 − 8·2/4 = 4.
        if (y1 > zTop && y2 < zTop) {
            p1 = roundLoad(d, p2 + (p1 - p2) * (zTop - y2) / (y1 - y2));
            y1 = zTop;
            y(i) = y1;
            p(i) = p1;
        }
        bool lowerClipped = false;
        // The write-back of zMid makes the next segment start at zMid, so it fails aboveMid and is
        // skipped.
        if (y1 > zMid && y2 < zMid) {
            p2 = roundLoad(d, p2 + (p1 - p2) * (zMid - y2) / (y1 - y2));
            y2 = zMid;
            y(i + 1) = y2;
            p(i + 1) = p2;
            lowerClipped = true;
        }
        // The edge pressure comes from the segment touching the chosen bound. If no segment
        // touches it, result.edge keeps its initial value.
        if (edge == Edge::Top && std::fabs(y1 - zTop) < 0.00001) result.edge = p1;
        if (edge == Edge::Bottom && (lowerClipped || std::fabs(y2 - zMid) < 0.00001))
            result.edge = p2;

        d.KajuuWork(KajuuWorkIchi::BunkatsuWa) = roundLoad(d, p1 + p2);
        d.KajuuWork(KajuuWorkIchi::BunkatsuTaka) = roundLength(d, y1 - y2);
        // Trapezoid resultant, rounded, with the running total rounded again. Continuing the
        // example, cutting at 3 gives p2 = 6, so the force is (4 + 6)·0.5·1 = 5.
        const double force = roundLoad(d, d.KajuuWork(KajuuWorkIchi::BunkatsuWa) * 0.5 *
                                              d.KajuuWork(KajuuWorkIchi::BunkatsuTaka));
        result.total = roundLoad(d, result.total + force);
        d.KajuuWorkI(KajuuWorkIIchi::BunkatsuBan) =
            static_cast<int16_t>(d.KajuuWorkI(KajuuWorkIIchi::BunkatsuBan) + 1);
        // at() throws std::out_of_range if the segments outnumber the array's capacity.
        result.segments.at(static_cast<std::size_t>(result.count++)) = {
            p1, p2, d.KajuuWork(KajuuWorkIchi::BunkatsuWa),
            d.KajuuWork(KajuuWorkIchi::BunkatsuTaka), force};
    }
    return result;
}

void writeIntegration(ReportFile& r, const DesignData& d, const Integration& in,
                      std::string_view labelPrefix) {
    using data::FormatKeta;
    for (int i = 0; i < in.count; ++i) {
        const Segment& g = in.segments.at(static_cast<std::size_t>(i));
        const std::string label = std::string(labelPrefix) + std::to_string(i + 1);
        // A constant segment prints one pressure, and one with both ends positive prints both. Any
        // other segment, such as one with an end at zero or below, prints the end sum instead.
        if (std::fabs(g.p1 - g.p2) < 0.00001) {
            r.block("H_Da1.pfm");
            r.line(label);
            r.field(1, fkLoad(d, 8, g.p1));
            r.field(2, 8, 3, g.height);
            r.field(3, fkLoad(d, 8, g.force));
        } else if (g.p1 >= 0.00001 && g.p2 >= 0.00001) {
            r.block("H_Da3.pfm");
            r.line(label);
            r.field(1, fkLoad(d, 8, g.p1));
            r.field(2, fkLoad(d, 8, g.p2));
            r.field(3, 8, 3, g.height);
            r.field(4, fkLoad(d, 8, g.force));
        } else {
            r.block("H_Da2.pfm");
            r.line(label);
            r.field(1, fkLoad(d, 8, g.sum));
            r.field(2, 8, 3, g.height);
            r.field(3, fkLoad(d, 8, g.force));
        }
    }
}

}  // namespace detail
}  // namespace zuv::loads
