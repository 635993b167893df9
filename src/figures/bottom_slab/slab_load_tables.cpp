/*
 * Writes the blocks of the bottom-slab load-combination tables into an open report. Each writer
 * opens a template block with `pageBlock` or `block` and then fills its numbered fields, so the
 * order of the calls is the order of the blocks in the report. Side names are chosen by structure
 * type and direction, and number formats are fixed per kind of value. Fields whose optional input
 * is absent stay blank, while the block itself is still written. The comparison writer walks the
 * footings and the rooms of a direction and sets out the real load line beside the method's, least
 * and design loads of each face.
 */
#include "figures/bottom_slab/slab_load_tables.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "data/number_text.h"
#include "data/room_layout.h"
#include "loads/convex_conversion.h"
#include "loads/slab_components.h"
#include "loads/span_design_load.h"
#include "moments/room_names.h"

namespace zuv::figures::slab {

using data::DesignData;
using data::FormatKeta;
using data::ReportFile;
namespace U = data::TaniJuuryouIchi;
namespace P = data::FootingIchi;

namespace {

// Number formats of the tables.
std::string loadText(const DesignData& d, double v, int width = 8) {
    // Loads are shown eight wide by default, with the number of decimals the design data sets in
    // `KetaKajuu`.
    return FormatKeta(width, d.KetaKajuu, v);
}
// Lengths and elevations are shown seven wide with three decimals.
std::string lengthText(double v) { return FormatKeta(7, 3, v); }
// A unit weight as entered: two decimals, or the decimals it is held with
// where two would round it (the loads take it as held).
std::string weightText(double v) { return data::FormatKetaOfValue(6, 2, v); }
// Surcharges are shown eight wide with three decimals, independent of `KetaKajuu`.
std::string surchargeText(double v) { return FormatKeta(8, 3, v); }

}  // namespace

// Folds the cases into levels 1 to 4 in groups of four: case 6 gives (5 % 4) + 1 = 2, and cases 4
// and 8 give 4. A case of 0 gives 0, because C++ remainder keeps the sign of the negative
// dividend.
int caseLevel(int loadCase) { return ((loadCase - 1) % 4) + 1; }

SideNames kouzouSides(const DesignData& d) {
    // The Keisengan structure names its sides sea and land; every other structure names them outer
    // and inner harbour.
    if (d.Kouzou == data::KouzouKbn::Keisengan) return {"海側", "陸側"};
    return {"港外側", "港内側"};
}

SideNames reactionSides(const DesignData& d, int direction) {
    // Only a non-Keisengan structure checked in the Teitou direction names its reaction sides head
    // and trunk; all other cases reuse the structure's side names.
    if (d.Kouzou != data::KouzouKbn::Keisengan && direction == data::HoukouKbn::Teitou)
        return {"堤頭側", "堤幹側"};
    return kouzouSides(d);
}

SideNames umiRikuSides(const DesignData& d) { return {d.UmiRikuName(0), d.UmiRikuName(1)}; }

// Both heading texts are indented by two blanks after the page template is opened.
void writeHeading(ReportFile& r, std::string_view tpl, int fieldA, std::string_view a, int fieldB,
                  std::string_view b) {
    r.pageBlock(tpl);
    r.field(fieldA, "  " + std::string(a));
    r.field(fieldB, "  " + std::string(b));
}

// The fields map in order to larger, smaller, width and the side code of the larger value.
ReactionInput reactionOf(const data::HanryokuRec& h) { return {h.Dai, h.Shou, h.Haba, h.DaiGawa}; }

void writeReaction(ReportFile& r, const DesignData& d, std::string_view label,
                   const SideNames& sides, const std::optional<ReactionInput>& values) {
    // The label and the side names are written even when `values` is empty, so the block still
    // appears with its numbers blank.
    r.block("完底4.pfm");
    r.field(10, label);
    r.field(0, sides.outer);
    r.field(1, sides.inner);
    if (!values) return;
    // The load derivation lays the larger value at the outer edge for side
    // code 2 and at the inner edge for every other code; the table shows the
    // values where the calculation put them.
    const bool largerOutside = values->side == 2;
    // With side code 2, larger 120 and smaller 80, field 2 shows 120 and field 3 shows 80; with
    // any other code the two swap, so field 2 shows 80.
    r.field(2, loadText(d, largerOutside ? values->larger : values->smaller, 7));
    r.field(3, loadText(d, largerOutside ? values->smaller : values->larger, 7));
    r.field(4, lengthText(values->width));
}

void writeUplift(ReportFile& r, const DesignData& d, double uplift) {
    r.block("完底7.pfm");
    r.field(0, loadText(d, uplift));
}

// Only levels 1 to 3 name a water level. The spare level 4, which `caseLevel` gives for cases 4
// and 8, returns nullopt, and `writeWater` then leaves the level's name and elevation blank.
std::optional<WaterLevel> caseWaterLevel(const DesignData& d, int level) {
    using namespace data::HyoukouIchi;
    switch (level) {
        case 1: return WaterLevel{"H.W.L", d.Hyoukou(HWL)};
        case 2: return WaterLevel{"L.W.L", d.Hyoukou(LWL)};
        case 3: return WaterLevel{d.KihonJouken.NiniChouiName, d.Hyoukou(NiniChoui)};
        default: return std::nullopt;
    }
}

void writeWater(ReportFile& r, const DesignData& d, const std::optional<WaterLevel>& level,
                const loads::TeibanKajuuTi& ti) {
    r.block("完底3.pfm");
    if (level) {
        r.field(0, "(" + level->name + "時)");
        r.field(1, level->name);
        r.field(2, lengthText(level->elevation));
    }
    // The crown elevation, the seawater unit weight and the hydrostatic value are written whether
    // or not a level is known.
    r.field(3, lengthText(d.Hyoukou(data::HyoukouIchi::Katan)));
    r.field(4, weightText(d.KihonJouken.TaniJuuryou(U::Kaisui)));
    r.field(5, loadText(d, ti.seisui));
}

void writeSelfWeight(ReportFile& r, const DesignData& d, const std::optional<double>& roomSurcharge,
                     const loads::TeibanKajuuTi& ti) {
    using namespace data::SunpouIchi;
    const auto& g = d.KihonJouken.TaniJuuryou;
    r.block("完底1.pfm");
    r.field(0, lengthText(d.Sunpou(Futa)));
    r.field(1, weightText(g(U::Futa)));
    r.field(3, lengthText(d.Sunpou(Chuuzume)));
    r.field(4, weightText(g(U::ChuuzumeKuuchuu)));
    r.field(11, lengthText(d.Sunpou(Ballast1)));
    r.field(12, weightText(g(U::Ballast1)));
    r.field(20, lengthText(d.Sunpou(Ballast2)));
    r.field(21, weightText(g(U::Ballast2)));
    r.field(6, lengthText(d.Sunpou(Teiban)));
    r.field(7, weightText(g(U::Konkuriito)));
    // The room surcharge field is filled only when a surcharge is given.
    if (roomSurcharge) r.field(9, surchargeText(*roomSurcharge));
    // The own weight is shown as a magnitude, whatever its sign in `ti`.
    r.field(10, loadText(d, std::fabs(ti.jijuu)));
}

void writeFooting(ReportFile& r, const DesignData& d, int direction, const SideNames& sides,
                  const std::optional<std::array<double, 5>>& surcharge,
                  const loads::TeibanKajuuTi& ti) {
    const auto& F = d.FootingData(direction);
    // A direction without footing writes nothing, not even the three-line heading.
    if (F.Kbn == data::FootingKbn::Nashi) return;
    r.block("3行.pfm");
    r.field(1, "    自重－フーチング");
    r.field(2, "      自重＋積載荷重");
    const auto& g = d.KihonJouken.TaniJuuryou;
    // One side: its two positions (tip and root in drawing order), their
    // heights and surcharge and own-weight positions.
    const auto side = [&](const std::string& name, const char* first, const char* second, double h1,
                          double h2, int q1, int q2) {
        r.block("完底2.pfm");
        r.field(0, name + first);
        r.field(1, name + second);
        r.field(4, lengthText(h1));
        r.field(5, lengthText(h2));
        r.field(6, weightText(g(U::Konkuriito)));
        r.field(7, weightText(g(U::Kaisui)));
        // Without surcharges the block shows only the heights and unit weights.
        if (!surcharge) return;
        const auto& q = *surcharge;
        r.field(8, surchargeText(q[q1]));
        r.field(9, surchargeText(q[q2]));
        // The total at a position is the magnitude of the footing's own weight there plus the
        // surcharge there; for example, own weight −30 and surcharge 10 show 40.
        r.field(12, loadText(d, std::fabs(ti.footing[q1]) + q[q1]));
        r.field(13, loadText(d, std::fabs(ti.footing[q2]) + q[q2]));
    };
    // A side is written only when its width exceeds 0.0001. The inner side lists the root before
    // the tip, so that both sides read in drawing order.
    if (F.Haba(0) > 0.0001)
        side(sides.outer, "先端", "付根", F.SakiTaka(0), F.NekoneTaka(0), P::UmiSaki, P::UmiNekone);
    if (F.Haba(1) > 0.0001)
        side(sides.inner, "付根", "先端", F.NekoneTaka(1), F.SakiTaka(1), P::RikuNekone,
             P::RikuSaki);
}

void writeConversion(ReportFile& r, const DesignData& d, const data::TeibanKajuuRec& rec,
                     std::string_view text, int direction) {
    // A negative point count means the record has no converted load, and no block is written.
    if (rec.TenSuu < 0) return;
    r.block("1行.pfm");
    r.field(0, "    " + std::string(text));
    // `Cal_TotsuKajuu` works on a local copy, so the caller's record keeps its values while the
    // conversion writes its lines into `r`.
    data::TeibanKajuuRec copy = rec;
    loads::Cal_TotsuKajuu(d, copy, rec.TenSuu, &r, direction);
}

namespace {

// The real load line of a span, its positions from the span's left end and
// a step as its two values, five points a row.
std::vector<std::string> lineRows(const DesignData& d, const loads::SpanLine& line) {
    // Positions are measured from the first point, so the line must hold at least one point.
    std::vector<std::string> rows;
    const double x0 = line.front().X;
    std::string row;
    int onRow = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        std::string t = data::formatFixed(line[i].X - x0, 3) + "m " +
                        data::formatFixed(line[i].Chi, d.KetaKajuu);
        // Two consecutive points whose X differ by at most 1e-9 form a step and are shown as one
        // entry. For example, points (2, 10), (3, 10), (3, 14) and (5, 14) read "0.000m 10…",
        // "1.000m 10…→14…" and "3.000m 14…".
        if (i + 1 < line.size() && std::fabs(line[i + 1].X - line[i].X) <= 1e-9) {
            t += "→" + data::formatFixed(line[i + 1].Chi, d.KetaKajuu);
            ++i;
        }
        // A full row is flushed only when a sixth entry arrives, so the last, possibly short, row
        // is pushed after the loop.
        if (onRow == 5) {
            rows.push_back(row);
            row.clear();
            onRow = 0;
        }
        row += (row.empty() ? "" : "  ") + t;
        ++onRow;
    }
    rows.push_back(row);
    return rows;
}

std::string measureName(loads::FaceComparison::Measure m, loads::Support support) {
    using M = loads::FaceComparison::Measure;
    switch (m) {
        case M::None: break;
        case M::Load: return "荷重";
        // A footing has a single root, so both ends of a footing are named 付根まわり.
        case M::AboutLeft: return support == loads::Support::Walls ? "左端まわり" : "付根まわり";
        case M::AboutRight: return support == loads::Support::Walls ? "右端まわり" : "付根まわり";
    }
    return {};
}

// Where the design load of a face comes from.
std::string designSource(const loads::FaceComparison& c) {
    using S = loads::FaceComparison::Source;
    switch (c.source) {
        case S::Method: return "計算法の値";
        case S::Least: return "最小の換算荷重";
        case S::Larger: return "両端で大きい方";
    }
    return {};
}

// What the method's value falls short of, where the design does not take
// it: the measure, its value and the real one, and the share.
std::string shortfallText(const DesignData& d, const loads::FaceComparison& c,
                          loads::Support support) {
    // No text is written when the design takes the method's value or when nothing falls short.
    if (c.source == loads::FaceComparison::Source::Method ||
        c.shortOf == loads::FaceComparison::Measure::None)
        return {};
    const bool load = c.shortOf == loads::FaceComparison::Measure::Load;
    // The share has one decimal: a value of 45 against a real 60 reads 75.0％. A shortfall in load
    // itself drops the word モーメント.
    return "計算法の値の" + measureName(c.shortOf, support) + (load ? " " : "のモーメント ") +
           data::formatFixed(c.shortHave, d.KetaKajuu) + " は実荷重の " +
           data::formatFixed(c.shortNeed, d.KetaKajuu) + " の " +
           data::formatFixed(100 * c.shortHave / c.shortNeed, 1) + "％";
}

// One face of the comparison block from field `base` on.
void writeFace(ReportFile& r, const DesignData& d, const loads::FaceComparison& c,
               loads::Support support, int base) {
    // Load ordinates are multiplied by the face's sign before formatting, while moments and areas
    // are shown unsigned and ten wide.
    const auto load = [&](double v) { return FormatKeta(9, d.KetaKajuu, c.sign * v); };
    const auto amount = [&](double v) { return FormatKeta(10, d.KetaKajuu, v); };
    // The moments its support keeps: about both walls of a room, about the
    // root of a footing.
    const bool left = support != loads::Support::RootRight;
    const bool right = support != loads::Support::RootLeft;
    const auto trio = [&](int field, const loads::LineMoments& m) {
        r.field(field, amount(m.area));
        if (left) r.field(field + 1, amount(m.aboutLeft));
        if (right) r.field(field + 2, amount(m.aboutRight));
    };
    // A positive sign marks the upward face.
    r.field(base, c.sign > 0 ? "上向き" : "下向き");
    trio(base + 1, c.real);
    // The face uses fields base to base + 17: the real trio, then the method's ends and trio, the
    // least ends and trio, the design ends, the source and the shortfall. With bases 10 and 30 the
    // two faces never share a field.
    r.field(base + 4, load(c.methodEnds[0]));
    r.field(base + 5, load(c.methodEnds[1]));
    trio(base + 6, c.method);
    r.field(base + 9, load(c.leastEnds[0]));
    r.field(base + 10, load(c.leastEnds[1]));
    trio(base + 11, c.least);
    r.field(base + 14, load(c.designEnds[0]));
    r.field(base + 15, load(c.designEnds[1]));
    r.field(base + 16, designSource(c));
    const std::string shortfall = shortfallText(d, c, support);
    if (!shortfall.empty()) r.field(base + 17, shortfall);
}

}  // namespace

void writeComparisons(ReportFile& r, const DesignData& d, const data::TeibanKajuuRec& W,
                      std::string_view title, int direction) {
    const int n = data::Get_Shitsusuu(d, direction);
    // The index runs from 0, the first footing, through rooms 1 to n, to n + 1, the other footing.
    // An index for which `compareFaces` returns no faces writes no block.
    for (int j = 0; j <= n + 1; ++j) {
        const std::vector<loads::FaceComparison> faces = loads::compareFaces(d, W, j, direction);
        if (faces.empty()) continue;
        const std::string name = j == 0       ? d.UmiRikuName(0) + "フーチング"
                                 : j == n + 1 ? d.UmiRikuName(1) + "フーチング"
                                              : moments::roomMark(j, direction, true) + "室";
        const loads::Support support = loads::supportOf(d, j, direction);
        r.block("完底比.pfm");
        r.field(0, std::string(title) + "（" + name + "）");
        const std::vector<std::string> rows = lineRows(d, W.Ten(j).Sen);
        for (std::size_t i = 0; i < rows.size(); ++i)
            r.field(static_cast<int>(1 + std::min<std::size_t>(i, 3)), rows[i]);
        // The moment columns: about each wall of a room, about the root of a
        // footing (its column on the root's side).
        const char* const about = support == loads::Support::Walls ? "左端まわり" : "付根まわり";
        if (support != loads::Support::RootRight) r.field(5, about);
        if (support != loads::Support::RootLeft)
            r.field(6, support == loads::Support::Walls ? "右端まわり" : "付根まわり");
        // The first face fills fields from 10 and any second face fills fields from 30.
        for (std::size_t i = 0; i < faces.size(); ++i)
            writeFace(r, d, faces[i], support, i == 0 ? 10 : 30);
    }
}

void writeRoomSurcharge(ReportFile& r, const DesignData& d, const Array1<double, 0, 7>& values) {
    r.block("1行.pfm");
    r.field(0, "    上載荷重－隔室");
    // Rooms are counted in the Chokkaku direction and named in the standard direction; `values` is
    // zero-based, so room i reads `values(i - 1)`.
    for (int i = 1; i <= d.Shitsusuu(data::ShitsusuuIchi::Chokkaku); ++i) {
        r.block("完底5.pfm");
        r.field(1, moments::roomMark(i, data::HoukouKbn::Hyoujun, true) + "室");
        r.field(0, loadText(d, values(i - 1)));
    }
}

void writeFootingSurcharge(ReportFile& r, const DesignData& d, int direction, int surchargeCase) {
    const auto& F = d.FootingData(direction);
    if (F.Kbn == data::FootingKbn::Nashi) return;
    r.block("1行.pfm");
    r.field(0, "    上載荷重－フーチング");
    // The surcharges come from the given case rather than from a stored record, and the sides
    // follow the same width test and position order as `writeFooting`.
    const auto q = loads::footingSurcharge(d, surchargeCase, direction);
    const auto side = [&](const std::string& name, const char* first, const char* second, int q1,
                          int q2) {
        r.block("完底6.pfm");
        r.field(0, name + first);
        r.field(1, name + second);
        r.field(4, loadText(d, q[q1]));
        r.field(5, loadText(d, q[q2]));
    };
    if (F.Haba(0) > 0.0001) side(d.UmiRikuName(0), "先端", "付根", P::UmiSaki, P::UmiNekone);
    if (F.Haba(1) > 0.0001) side(d.UmiRikuName(1), "付根", "先端", P::RikuNekone, P::RikuSaki);
}

}  // namespace zuv::figures::slab
