// The bottom-slab summary plan "K底All<n>.pzk": a plan of the slab divided
// into its rooms, every room cut into 4 x 4 panels, with the values of one bar
// layer in one state at the grid points (the governing moment and its state;
// the seven texts of a member check; or the bar and its pitch), the dimension
// chains with the spans and room names, the side names, a small index plan of
// all rooms with the two direction arrows and, for the member-check plans, a
// legend. The member-force and member-design reports draw four plans in a
// row, one per bar layer (法直方向上側, 法直方向下側, 法平方向上側, 法平方向下側).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/design_data.h"
#include "data/report_file.h"
#include "moments/slab_summary.h"

namespace zuv::figures {

// Out_ZuTeibanAll: one summary plan. kbn the plan kind (data::TeibanAllKbn:
// the moment summary, the member check or the chosen bars, of the
// normal-perpendicular or the normal-parallel check, the bars also of both
// combined); shitsu1, shitsu2 the rooms along and across the face line
// (1..8); kentouHoukou 0, 1 the check direction, 2 the combination (chooses
// the axis labels); sou the bar layer 1..4; joutai the state 1..4. The
// values come from TeibanSoukatsu(·, ·, joutai, k) with k by kbn. The
// reference line goes into `report`, the figure into the report's folder;
// ZuNoTeibanAll moves on by one. Returns the orientation chosen from the room
// counts: 1 upright, 0 turned on the page.
int Out_ZuTeibanAll(data::DesignData& d, data::ReportFile& report, const moments::TeibanAllZu& zu);

// Get_BanName: label of a room of the index plan: the letter of index 0..7
// (8 gives none), "-" and the number, n + 1 when flag != 0, m - n when 0.
std::string Get_BanName(int letter, int n, int m, int flag);

// A point of a plan figure in figure units.
struct ZuTen {
    int16_t x = 0, y = 0;
};

// Where a text stands against its anchor point.
enum class MojiIchiKbn {
    Chuushin,     // centred on the point both ways
    Owari,        // ends at the point
    SenChuushin,  // centred along its line, the line starting at the point
};

// Cal_MojiIchi: the anchor of a text of size s moved so that the text stands
// at the point as `mode` says; `vertical` for a text turned by 90 degrees,
// which runs toward smaller y. The text is L·s/2 wide for L bytes.
ZuTen Cal_MojiIchi(ZuTen p, int s, std::string_view text, bool vertical, MojiIchiKbn mode);

// Cal_Kaiten: p turned about (a, b) by phi degrees (y downward), the centre
// moved to (c, d). Results outside 16 bits: RuntimeError Overflow.
ZuTen Cal_Kaiten(ZuTen p, int a, int b, int c, int d, double phi);

// Chk_Kisuu: 1 when grid point (i, j) (1-based) carries the values of bar
// layer `layer`, else 0.
int Chk_Kisuu(int i, int j, int layer);

}  // namespace zuv::figures
