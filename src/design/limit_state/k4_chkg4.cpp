#include "design/limit_state/k4_chkg4.h"

#include <string>
#include <vector>

#include "data/not_computed.h"
#include "data/number_text.h"
#include "data/room_layout.h"
#include "design/limit_state/k4_layout.h"
#include "platform/record_file.h"

namespace zuv::design {

using namespace k4;
using data::DesignData;
using data::FormatKeta;

namespace {

enum class BlockKind { Ultimate, Service };

// Loop orders of the blocks: moment lines (outer) and points (inner).
enum class Order { WallHorizontal, WallVertical, SlabParallel, SlabPerpendicular };

struct Block {
    const char* title;
    bool quayOnly;
    BlockKind kind;
    int caseIndex;  // ultimate blocks: 1 ordinary, 3 earthquake
    int location;
    Order order;
};

using BK = BlockKind;
using O = Order;

// The 48 blocks in the order written.
const std::vector<Block> kBlocks = {
    {"前壁水平外側", false, BK::Ultimate, 1, 10, O::WallHorizontal},
    {"前壁水平内側", false, BK::Ultimate, 1, 9, O::WallHorizontal},
    {"前壁鉛直外側", false, BK::Ultimate, 1, 12, O::WallVertical},
    {"前壁鉛直内側", false, BK::Ultimate, 1, 11, O::WallVertical},
    {"側壁水平外側", true, BK::Ultimate, 1, 2, O::WallHorizontal},
    {"側壁水平内側", true, BK::Ultimate, 1, 1, O::WallHorizontal},
    {"側壁鉛直外側", true, BK::Ultimate, 1, 4, O::WallVertical},
    {"側壁鉛直内側", true, BK::Ultimate, 1, 3, O::WallVertical},
    {"動水圧－前壁水平外側", true, BK::Ultimate, 3, 10, O::WallHorizontal},
    {"動水圧－前壁水平内側", true, BK::Ultimate, 3, 9, O::WallHorizontal},
    {"動水圧－前壁鉛直外側", true, BK::Ultimate, 3, 12, O::WallVertical},
    {"動水圧－前壁鉛直内側", true, BK::Ultimate, 3, 11, O::WallVertical},
    {"動水圧－側壁水平外側", true, BK::Ultimate, 3, 2, O::WallHorizontal},
    {"動水圧－側壁水平内側", true, BK::Ultimate, 3, 1, O::WallHorizontal},
    {"動水圧－側壁鉛直外側", true, BK::Ultimate, 3, 4, O::WallVertical},
    {"動水圧－側壁鉛直内側", true, BK::Ultimate, 3, 3, O::WallVertical},
    {"底版A法平下側", false, BK::Ultimate, 1, 54, O::SlabParallel},
    {"底版A法平上側", false, BK::Ultimate, 1, 53, O::SlabParallel},
    {"底版A法直下側", false, BK::Ultimate, 1, 52, O::SlabPerpendicular},
    {"底版A法直上側", false, BK::Ultimate, 1, 51, O::SlabPerpendicular},
    {"底版B法平下側", true, BK::Ultimate, 1, 58, O::SlabParallel},
    {"底版B法平上側", true, BK::Ultimate, 1, 57, O::SlabParallel},
    {"底版B法直下側", true, BK::Ultimate, 1, 56, O::SlabPerpendicular},
    {"底版B法直上側", true, BK::Ultimate, 1, 55, O::SlabPerpendicular},
    {"地震時－底版A法平下側", true, BK::Ultimate, 3, 54, O::SlabParallel},
    {"地震時－底版A法平上側", true, BK::Ultimate, 3, 53, O::SlabParallel},
    {"地震時－底版A法直下側", true, BK::Ultimate, 3, 52, O::SlabPerpendicular},
    {"地震時－底版A法直上側", true, BK::Ultimate, 3, 51, O::SlabPerpendicular},
    {"地震時－底版B法平下側", true, BK::Ultimate, 3, 58, O::SlabParallel},
    {"地震時－底版B法平上側", true, BK::Ultimate, 3, 57, O::SlabParallel},
    {"地震時－底版B法直下側", true, BK::Ultimate, 3, 56, O::SlabPerpendicular},
    {"地震時－底版B法直上側", true, BK::Ultimate, 3, 55, O::SlabPerpendicular},
    {"前壁水平外側", false, BK::Service, 0, 10, O::WallHorizontal},
    {"前壁水平内側", false, BK::Service, 0, 9, O::WallHorizontal},
    {"前壁鉛直外側", false, BK::Service, 0, 12, O::WallVertical},
    {"前壁鉛直内側", false, BK::Service, 0, 11, O::WallVertical},
    {"側壁水平外側", true, BK::Service, 0, 2, O::WallHorizontal},
    {"側壁水平内側", true, BK::Service, 0, 1, O::WallHorizontal},
    {"側壁鉛直外側", true, BK::Service, 0, 4, O::WallVertical},
    {"側壁鉛直内側", true, BK::Service, 0, 3, O::WallVertical},
    {"底版A室法平下側", false, BK::Service, 0, 54, O::SlabParallel},
    {"底版A室法平上側", false, BK::Service, 0, 53, O::SlabParallel},
    {"底版A室法直下側", false, BK::Service, 0, 52, O::SlabPerpendicular},
    {"底版A室法直上側", false, BK::Service, 0, 51, O::SlabPerpendicular},
    {"底版B室法平下側", true, BK::Service, 0, 58, O::SlabParallel},
    {"底版B室法平上側", true, BK::Service, 0, 57, O::SlabParallel},
    {"底版B室法直下側", true, BK::Service, 0, 56, O::SlabPerpendicular},
    {"底版B室法直上側", true, BK::Service, 0, 55, O::SlabPerpendicular},
};

struct Cell {
    int line;
    int point;
};

std::vector<Cell> cellsOf(const DesignData& d, Order order) {
    std::vector<Cell> cells;
    const int top = d.MomentBunkatsu + 1;
    auto add = [&](std::initializer_list<int> lines, std::vector<int> points) {
        for (int l : lines)
            for (int p : points) cells.push_back({l, p});
    };
    std::vector<int> down;
    switch (order) {
        case Order::WallHorizontal:
            for (int p = top; p >= 2; --p) down.push_back(p);
            if (d.Kouzou == data::KouzouKbn::Keisengan)
                add({5, 4}, down);
            else
                add({3, 1}, down);
            break;
        case Order::WallVertical:
            for (int p = top; p >= 1; --p) down.push_back(p);
            add({3, 2, 1}, down);
            break;
        case Order::SlabParallel: add({3, 1}, {2, 3, 4}); break;
        case Order::SlabPerpendicular: add({2, 1}, {1, 3, 5}); break;
    }
    return cells;
}

// "Ⅲ'-9": the line label and the point number.
std::string cellLabel(const Cell& c) {
    static const char* const labels[] = {"", "Ⅰ", "Ⅱ", "Ⅲ", "Ⅰ'", "Ⅲ'"};
    return std::string(labels[c.line]) + "-" + std::to_string(c.point);
}

// Whether the caisson has a block's location: every block is of the standard
// direction, so room B of the slab (locations 55 to 58) exists only with two
// or more rooms across the face line; the walls and room A always exist.
bool locationExists(const DesignData& d, int location) {
    return data::hasRebarLocation(d, data::RebarLocation{location, 0});
}

void writeUltimate(RecordWriter& w, const DesignData& d, const Block& b, bool exists) {
    w.writeString("Md").writeString("Mud").writeString("γi･Md/Mud");
    w.endRecord();
    for (const Cell& c : cellsOf(d, b.order)) {
        w.writeString(cellLabel(c));
        if (!exists) {
            for (int i = 0; i < 3; ++i) w.writeString(data::notComputedText(3));
        } else {
            const int p = c.point, l = c.line, loc = b.location, k = b.caseIndex;
            w.writeString(ketaOrNa(8, d.KetaMoment, d.HaikinMoment(p, l, loc, k, 0)));
            if (ultimateChecked(d, data::RebarCell{p, l, loc, 0}, k)) {
                w.writeString(FormatKeta(8, 3, d.HaikinMud(p, l, loc, k, 0)));
                w.writeString(FormatKeta(4, 2, d.HaikinMudHi(p, l, loc, k, 0)));
            } else {
                w.writeString(data::notComputedText(8)).writeString(data::notComputedText(4));
            }
        }
        w.endRecord();
    }
}

void writeService(RecordWriter& w, const DesignData& d, const Block& b, bool exists) {
    w.writeString("Ms(W)").writeString("W").writeString("Ms(σc)").writeString("γi･γc");
    w.endRecord();
    // The compression-stress check belongs to the H19 standard only.
    const bool compression = d.Kijun2007Sw == data::KijunKbn::H19;
    for (const Cell& c : cellsOf(d, b.order)) {
        w.writeString(cellLabel(c));
        if (!exists) {
            for (int i = 0; i < 4; ++i) w.writeString(data::notComputedText(3));
        } else {
            const int p = c.point, l = c.line, loc = b.location;
            const bool crack = checked(d, data::RebarCell{p, l, loc, 0}, data::JoutaiKbn::Siyou);
            const bool permanent = compression && checked(d, data::RebarCell{p, l, loc, 0},
                                                          data::JoutaiKbn::SiyouAsshuku);
            w.writeString(ketaOrNa(8, d.KetaMoment, d.HaikinMoment(p, l, loc, 2, 0)));
            w.writeString(crack ? FormatKeta(6, 4, d.HaikinW(p, l, loc, 0))
                                : data::notComputedText(6));
            w.writeString(compression ? ketaOrNa(8, d.KetaMoment, d.HaikinMoment(p, l, loc, 4, 0))
                                      : data::notComputedText(8));
            w.writeString(permanent ? FormatKeta(6, 2, d.HaikinSigmaGc(p, l, loc, 0))
                                    : data::notComputedText(6));
        }
        w.endRecord();
    }
}

}  // namespace

std::filesystem::path Out_ChkG4(const DesignData& d) {
    RecordWriter w(d.AppPath / kChkG4, Durability::Replaceable);
    const bool quay = d.Kouzou == data::KouzouKbn::Keisengan;
    for (const Block& b : kBlocks) {
        if (b.quayOnly && !quay) continue;
        w.writeRawLine(b.title);
        const bool exists = locationExists(d, b.location);
        if (b.kind == BlockKind::Ultimate)
            writeUltimate(w, d, b, exists);
        else
            writeService(w, d, b, exists);
    }
    w.close();
    return w.path();
}

}  // namespace zuv::design
