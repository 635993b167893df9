#include "data/effective_depth.h"

#include <algorithm>
#include <array>
#include <string>

#include "data/rounding.h"
#include "platform/units.h"

namespace zuv::data {

namespace {

// Message boxes that give no title of their own carry the application title.
constexpr const char* kTitle = "ゼフトラ2";

constexpr int kRows = 9;   // points along the member, 1 to 9
constexpr int kLines = 5;  // moment lines Ⅰ, Ⅱ, Ⅲ, Ⅰ’, Ⅲ’

// Bar layers of one concrete face: a0 from the cover line to the centre of the
// outer layer, a1 between the centres of the outer and the inner layer (cm).
struct FaceLayers {
    double a0;
    double a1;
};

// The entered pairs are used for every value of the switch but 0, as its
// check box "入力値を使用" shows it (ticked for any value but 0), so that a
// calculation uses the additions the window says are in use.
template <class Pair>
FaceLayers faceLayers(const DesignData& d, const Pair& entered) {
    if (d.YuukouKaburiSw != YuukouKaburiKbn::Kotei) return {entered(0), entered(1)};
    return {1.0, 2.0};
}

// The side-wall part of a location 1 to 32 takes the thickness of its wall (cm):
// parts 0, 1, 6, 7 the perpendicular side walls, 2 and 3 the front wall, 4 and 5
// the rear wall.
double sideWallThickness(const DesignData& d, int m) {
    const int part = (m - 1) / 4;
    if (part == 2 || part == 3) return mToCm(d.HekiAtsu.Zenpeki);
    if (part == 4 || part == 5) return mToCm(d.HekiAtsu.Kouheki);
    return mToCm(d.HekiAtsu.Sokuheki);
}

// Whether a slab location 51 to 82 lies in the outer layer of its face. In set 0
// the first bar direction (51+4r, 52+4r) is 法線直角方向, in set 1 法線平行方向;
// `TeibanHaikinJun` 1 puts the 法線直角方向 bars outside, 2 the 法線平行方向 bars.
bool slabOuterLayer(const DesignData& d, int m, int set) {
    const bool firstDirection = (m - 51) % 4 < 2;
    const bool perpendicularOutside = d.TeibanHaikinJun == TeibanHaikinJunKbn::ChokkakuSoto;
    const bool firstIsPerpendicular = set == 0;
    return firstDirection == (firstIsPerpendicular == perpendicularOutside);
}

// --- The haunch mask -------------------------------------------------------
// A set bit of `HanchiKouryoMask` adds haunch/3 to the cells it names, in the
// effective depth of the layer on the face away from the haunch and in the
// member thickness on both faces.

enum class Rows { First, SecondOn, Ends, Middle };        // p = 1, p >= 2, p in {1,5}, p in {2,3,4}
enum class Lines { None, I_II_I2, I_II, III, III_III2 };  // l sets of the mask table
enum class Group {
    SideHorizontal,
    SideVertical,
    PartitionHorizontal,
    PartitionVertical,
    SlabFirst,
    SlabSecond
};

struct HaunchRule {
    int bit;
    Group group;
    Rows rows;
    Lines depthLines;
    Lines thicknessLines;  // None: the thickness is not raised
};

constexpr std::array<HaunchRule, 18> kHaunchRules = {{
    {0, Group::SideHorizontal, Rows::First, Lines::I_II_I2, Lines::I_II_I2},
    {1, Group::SideHorizontal, Rows::First, Lines::III_III2, Lines::III_III2},
    {2, Group::SideHorizontal, Rows::SecondOn, Lines::III_III2, Lines::III_III2},
    {3, Group::SideVertical, Rows::First, Lines::I_II, Lines::I_II_I2},
    {4, Group::SideVertical, Rows::First, Lines::III, Lines::III_III2},
    {5, Group::SideVertical, Rows::SecondOn, Lines::III, Lines::III_III2},
    {6, Group::PartitionHorizontal, Rows::First, Lines::I_II, Lines::None},
    {7, Group::PartitionHorizontal, Rows::First, Lines::III, Lines::None},
    {8, Group::PartitionHorizontal, Rows::SecondOn, Lines::III, Lines::None},
    {9, Group::PartitionVertical, Rows::First, Lines::I_II, Lines::None},
    {10, Group::PartitionVertical, Rows::First, Lines::III, Lines::None},
    {11, Group::PartitionVertical, Rows::SecondOn, Lines::III, Lines::None},
    {12, Group::SlabSecond, Rows::Ends, Lines::I_II_I2, Lines::I_II_I2},
    {13, Group::SlabSecond, Rows::Middle, Lines::III, Lines::III},
    {16, Group::SlabSecond, Rows::Ends, Lines::III_III2, Lines::III_III2},
    {17, Group::SlabFirst, Rows::Ends, Lines::I_II_I2, Lines::I_II_I2},
    {18, Group::SlabFirst, Rows::Ends, Lines::III_III2, Lines::III_III2},
    {19, Group::SlabFirst, Rows::Middle, Lines::III, Lines::III},
}};

bool rowMatches(Rows rows, int p) {
    switch (rows) {
        case Rows::First: return p == 1;
        case Rows::SecondOn: return p >= 2;
        case Rows::Ends: return p == 1 || p == 5;
        case Rows::Middle: return p >= 2 && p <= 4;
    }
    return false;
}

bool lineMatches(Lines lines, int l) {
    switch (lines) {
        case Lines::None: return false;
        case Lines::I_II_I2: return l == 1 || l == 2 || l == 4;
        case Lines::I_II: return l == 1 || l == 2;
        case Lines::III: return l == 3;
        case Lines::III_III2: return l == 3 || l == 5;
    }
    return false;
}

bool maskBit(const DesignData& d, int bit) { return ((d.HanchiKouryoMask >> bit) & 1) != 0; }

// Locations of a group: those whose effective depth takes the haunch (the layer
// away from the haunch) and those whose member thickness takes it.
struct GroupCells {
    std::array<int, 2> depthOffsets;  // offsets within the group's block of four
    int depthCount;
    std::array<int, 2> thicknessOffsets;
    int thicknessCount;
    int first, step, blocks;  // block starts: first, first+step, ...
    int sets;                 // 1: set 0 only, 2: both sets
};

GroupCells cellsOf(Group g) {
    switch (g) {
        // side walls: blocks 4k+1 .. 4k+4, k = 0 to 7
        case Group::SideHorizontal: return {{1, 0}, 1, {0, 1}, 2, 1, 4, 8, 1};  // 4k+2; 4k+1, 4k+2
        case Group::SideVertical: return {{3, 0}, 1, {2, 3}, 2, 1, 4, 8, 1};    // 4k+4; 4k+3, 4k+4
        case Group::PartitionHorizontal: return {{0, 2}, 2, {0, 0}, 0, 43, 4, 1, 1};  // 43, 45
        case Group::PartitionVertical:
            return {{0, 2}, 2, {0, 0}, 0, 44, 4, 1, 1};  // 44, 46
        // slab: blocks 51+4r .. 54+4r, r = 0 to 7, both sets
        case Group::SlabFirst: return {{1, 0}, 1, {0, 1}, 2, 51, 4, 8, 2};   // 52+4r; 51+4r, 52+4r
        case Group::SlabSecond: return {{3, 0}, 1, {2, 3}, 2, 51, 4, 8, 2};  // 54+4r; 53+4r, 54+4r
    }
    return {};
}

void applyHaunch(DesignData& d, double H, bool partitions) {
    for (const HaunchRule& rule : kHaunchRules) {
        if (!maskBit(d, rule.bit)) continue;
        const bool partitionRule =
            rule.group == Group::PartitionHorizontal || rule.group == Group::PartitionVertical;
        if (partitionRule && !partitions) continue;  // one room each way: no partition walls
        const GroupCells c = cellsOf(rule.group);
        for (int b = 0; b < c.blocks; ++b) {
            const int base = c.first + c.step * b;
            for (int s = 0; s < c.sets; ++s) {
                for (int p = 1; p <= kRows; ++p) {
                    if (!rowMatches(rule.rows, p)) continue;
                    for (int l = 1; l <= kLines; ++l) {
                        if (lineMatches(rule.depthLines, l)) {
                            for (int i = 0; i < c.depthCount; ++i)
                                d.HaikinYuukouAtsu(p, l, base + c.depthOffsets[i], s) += H;
                        }
                        if (lineMatches(rule.thicknessLines, l)) {
                            for (int i = 0; i < c.thicknessCount; ++i)
                                d.HaikinBuzaiAtsu(p, l, base + c.thicknessOffsets[i], s) += H;
                        }
                    }
                }
            }
        }
    }
}

// --- The members -------------------------------------------------------------

// Depth, thickness and face-to-bar distance of one bar layer of a wall or slab
// face, for every cell of the location in one set.
void setLayer(DesignData& d, int m, int s, double thickness, double cover, FaceLayers f,
              bool outerLayer) {
    const double depth = thickness - (cover + f.a0) - (outerLayer ? 0.0 : f.a1);
    for (int p = 1; p <= kRows; ++p) {
        for (int l = 1; l <= kLines; ++l) {
            d.HaikinYuukouAtsu(p, l, m, s) = depth;
            d.HaikinBuzaiAtsu(p, l, m, s) = thickness;
        }
    }
    // The outer layer's bar diameter is taken as 2·a0.
    d.TekkinKaburi(m, s) = outerLayer ? cover : cover + 2.0 * f.a0;
}

// Fixed face-to-bar distances of the serviceability check with minimum covers.
double minimumCoverDistance(bool outerFace, bool outerLayer) {
    if (outerFace) return outerLayer ? 7.0 : 9.0;
    return outerLayer ? 5.0 : 7.0;
}

void sideWalls(DesignData& d) {
    const FaceLayers inner = faceLayers(d, d.KaburiKasanSokuhekiUchi);
    const FaceLayers outer = faceLayers(d, d.KaburiKasanSokuhekiSoto);
    const double cInner = mToCm(d.Sunpou(SunpouIchi::KaburiUchiSokuheki));
    const double cOuter = mToCm(d.Sunpou(SunpouIchi::KaburiSotoSokuheki));
    for (int m = 1; m <= 32; ++m) {
        const int k = (m - 1) % 4 + 1;  // 1, 3 inner face; 2, 4 outer face; 1, 2 outer layer
        const bool outerFace = k % 2 == 0;
        const bool outerLayer = k <= 2;
        setLayer(d, m, 0, sideWallThickness(d, m), outerFace ? cOuter : cInner,
                 outerFace ? outer : inner, outerLayer);
        if (d.SiyouKaburiSw == SiyouKaburiKbn::Saishou)
            d.TekkinKaburi(m, 0) = minimumCoverDistance(outerFace, outerLayer);
    }
}

void bottomSlab(DesignData& d) {
    const FaceLayers upper = faceLayers(d, d.KaburiKasanTeibanUe);
    const FaceLayers lower = faceLayers(d, d.KaburiKasanTeibanShita);
    const double cUpper = mToCm(d.Sunpou(SunpouIchi::KaburiUeTeiban));
    const double cLower = mToCm(d.Sunpou(SunpouIchi::KaburiShitaTeiban));
    const double t = mToCm(d.Sunpou(SunpouIchi::Teiban));
    for (int s = 0; s <= 1; ++s) {
        for (int m = HaikinIchi::TeibanFirst; m <= HaikinIchi::TeibanLast; ++m) {
            const bool lowerFace = (m - 51) % 2 == 1;  // 52+4r, 54+4r
            const bool outerLayer = slabOuterLayer(d, m, s);
            setLayer(d, m, s, t, lowerFace ? cLower : cUpper, lowerFace ? lower : upper,
                     outerLayer);
            if (d.SiyouKaburiSw == SiyouKaburiKbn::Saishou)
                d.TekkinKaburi(m, s) = minimumCoverDistance(lowerFace, outerLayer);
        }
    }
}

// Partition walls carry one central bar layer: d = P/2.
void partitionWalls(DesignData& d, bool partitions) {
    const double half = mToCm(d.Sunpou(SunpouIchi::Kakuheki)) / 2.0;
    for (int m = 43; m <= 46; ++m) {
        if (partitions) {
            for (int p = 1; p <= kRows; ++p)
                for (int l = 1; l <= kLines; ++l) d.HaikinYuukouAtsu(p, l, m, 0) = half;
        }
        d.TekkinKaburi(m, 0) = half;
    }
}

// Footing, location 0, set 0: line l = side + 1 (side 0 seaward, 1 landward);
// rows 1, 2 the bending section at the wall face (upper, lower bars), rows 3, 4
// the shear section (upper, lower bars).
void footing(DesignData& d, const std::array<double, 2>& FH) {
    const FootingRec& f = d.FootingData(0);
    for (int side = 0; side <= 1; ++side) {
        d.HaikinBuzaiAtsu(1, side + 1, 0, 0) = mToCm(f.NekoneTaka(side));
        d.HaikinBuzaiAtsu(2, side + 1, 0, 0) = mToCm(f.NekoneTaka(side));
    }
    if (f.Kbn == 0) return;
    const double coverUpper = mToCm(f.KaburiUe);
    const double coverLower = mToCm(f.KaburiShita);
    for (int side = 0; side <= 1; ++side) {
        const double width = mToCm(f.Haba(side));
        if (width <= 0.0001) continue;  // no footing on this side
        const int l = side + 1;
        const double root = mToCm(f.NekoneTaka(side));
        const double tip = mToCm(f.SakiTaka(side));
        d.HaikinYuukouAtsu(1, l, 0, 0) = root - (coverUpper + 1.0);
        d.HaikinYuukouAtsu(2, l, 0, 0) = root - (coverLower + 1.0);
        if (maskBit(d, 14)) d.HaikinYuukouAtsu(2, l, 0, 0) += FH[side];
        // Shear section: at the wall face, or at root/2 from it on the tapering
        // footing. A footing narrower than root/2 ends before that: its section
        // stands at the tip, as its loads take it (the tip's load, no shear),
        // with the tip's height. Carried on beyond the tip, the taper gave a
        // height the footing has nowhere (root 100, tip 60, width 30 cm:
        // 33.3 cm), or one below zero that stopped the run as too thin.
        double h = root;
        if (d.FootingSendanDanmen != SendanDanmenKbn::Hekimen)
            h = Cal_Marume(root - std::min(root / 2.0, width) / width * (root - tip), 0.1, 0,
                           d.MarumeHouhou);
        d.HaikinYuukouAtsu(3, l, 0, 0) = h - (coverUpper + 1.0);
        d.HaikinYuukouAtsu(4, l, 0, 0) = h - (coverLower + 1.0);
        if (maskBit(d, 15)) d.HaikinYuukouAtsu(4, l, 0, 0) += FH[side];
    }
}

}  // namespace

int16_t Cal_YuukouAtsu(DesignData& d, Prompt& prompt) {
    // Cells no step below writes keep 1.0 and so never fail the check.
    for (int s = 0; s <= 1; ++s)
        for (int m = 0; m <= 82; ++m)
            for (int l = 1; l <= kLines; ++l)
                for (int p = 1; p <= kRows; ++p) d.HaikinYuukouAtsu(p, l, m, s) = 1.0;

    // Haunch additions: a third of the haunch, rounded down to 0.1 cm.
    const double H = Cal_Marume(d.Sunpou(SunpouIchi::Hanchi) * 100.0 / 3.0, 0.1, 4, d.MarumeHouhou);
    const std::array<double, 2> FH = {
        Cal_Marume(d.FootingData(0).Hanchi(0) * 100.0 / 3.0, 0.1, 4, d.MarumeHouhou),
        Cal_Marume(d.FootingData(0).Hanchi(1) * 100.0 / 3.0, 0.1, 4, d.MarumeHouhou)};

    const bool partitions =
        d.Shitsusuu(ShitsusuuIchi::Heiko) >= 2 || d.Shitsusuu(ShitsusuuIchi::Chokkaku) >= 2;
    sideWalls(d);
    bottomSlab(d);
    partitionWalls(d, partitions);
    footing(d, FH);
    applyHaunch(d, H, partitions);

    for (int p = 1; p <= kRows; ++p) {
        for (int l = 1; l <= kLines; ++l) {
            for (int m = 0; m <= 82; ++m) {
                for (int s = 0; s <= 1; ++s) {
                    if (d.HaikinYuukouAtsu(p, l, m, s) < 1.0) {
                        prompt.ask({PromptIcon::Exclamation, PromptButtons::Ok, kTitle,
                                    d.HaikinName(m) + "\r" + "有効厚が足りません！", 1});
                        return -1;
                    }
                }
            }
        }
    }
    return 0;
}

}  // namespace zuv::data
