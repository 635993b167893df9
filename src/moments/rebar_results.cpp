/*
 * Writes the rebar-result section of the report: summary figures of bar diameter and pitch for the
 * side walls, for each bottom-slab room in both directions and for the partition walls, followed
 * by footing tables. Each routine first checks that the member design has its first rebar
 * location. If it does not, the routine returns false and writes nothing. Otherwise it opens a
 * figure, fills the heading fields, draws the frame, writes one bar text per cell and closes the
 * figure. Out_HaikinKekka calls the routines in order under their section headings.
 */
#include "moments/rebar_results.h"

#include <array>

#include "data/figure_file.h"
#include "data/not_computed.h"
#include "data/number_text.h"
#include "data/room_layout.h"
#include "moments/room_names.h"
#include "moments/summary_figure.h"
#include "platform/runtime_error.h"

namespace zuv::moments {

using data::DesignData;
using data::FigureFile;
using data::Format;
using data::ReportFile;

// The text is the first diameter, then the second diameter after a comma when it exceeds 0.1, or
// three spaces in its place so that the texts keep one width, then the pitch times 10 after "@".
std::string haikinBarText(const DesignData& d, const data::RebarCell& cell) {
    std::string t = "D" + Format(data::cellOf(d.HaikinKei, cell), "0");
    if (data::cellOf(d.HaikinKei2, cell) > 0.1)
        t += "," + Format(data::cellOf(d.HaikinKei2, cell), "0");
    else
        t += "   ";
    return t + "@" + Format(data::cellOf(d.HaikinPitch, cell) * 10.0, "0");
}

namespace {

struct SidePart {
    // A side-wall part covers four consecutive rebar locations above this base; the cells add
    // their offset s.t to it.
    int a;        // locations a + 1 .. a + 4
    int roomsOf;  // Shitsusuu index of the rooms along the wall
};
// Indexed by the part number 0..7; each entry gives the location base and the Shitsusuu index used
// to count the rooms along that wall.
constexpr std::array<SidePart, 8> kSideParts = {{
    {0, 2},
    {8, 1},
    {16, 1},
    {4, 2},
    {24, 2},
    {12, 1},
    {20, 1},
    {28, 2},
}};

// Whether the caisson has the rebar location: a figure of bars shows only
// the locations the member design chose bars for, never the empty cells of
// one it has not (their "D0 @0" read as walls without bars).
bool has(const DesignData& d, int location, int set) {
    return data::hasRebarLocation(d, data::RebarLocation{location, set});
}

}  // namespace

bool Out_ZuSokuhekiHaikin(const DesignData& d, ReportFile& report, int part) {
    const int n = d.MomentBunkatsu;
    // A part outside 0..7 would index past kSideParts, so it is rejected as SubscriptOutOfRange
    // before any output.
    if (part < 0 || part > 7)
        throw RuntimeError(
            ErrorKind::SubscriptOutOfRange,
            "側壁の配筋結果: 部位 " + std::to_string(part) + " はありません（0 から 7）");
    const SidePart sp = kSideParts[static_cast<std::size_t>(part)];
    if (!has(d, sp.a + 1, 0)) return false;
    const int R = d.Shitsusuu(sp.roomsOf);
    const std::string name = "K総側" + std::to_string(part) + ".pzk";
    FigureFile fig(report, "$0", "5行.pfm", name, name + "  鉄筋のまとめ", 65);
    const std::string& wall = d.HaikinName(sp.a + 1);
    // The heading takes the wall's rebar name up to its first "－"; a name without one falls back
    // to the plain side-wall heading.
    const auto dash = wall.find("－");
    report.field(
        1, dash == std::string::npos ? " 配筋結果－側壁" : " 配筋結果－" + wall.substr(0, dash));
    report.field(2, "    上(左)側：内側の鉄筋");
    report.field(3, "    下(右)側：外側の鉄筋");
    report.field(4, "    (　)付き：隅角部の鉄筋");

    writeSummaryFrame(fig, {n, 900, 2400, 700, "水平", "鉛直", 500.0 * n + 1200, 950, 900});
    forEachSideWallCell(n, 255, [&](const SideWallCell& s) {
        // Span bars are the cells of columns 0 and 2 above the bottom row, excluding the corner
        // bars written in parentheses.
        const bool span = (s.c == 0 || s.c == 2) && s.r < n && !s.paren;
        // A span bar of line Ⅲ needs two rooms along the wall, of line Ⅰ three.
        if (span && R < (s.c == 0 ? 2 : 3)) return;
        // On the bottom row the corner lines take the place of lines Ⅲ and Ⅰ.
        const int l = s.r == n && (s.c == 0 || s.c == 2) ? (s.c == 0 ? 5 : 4) : s.l;
        const std::string T = haikinBarText(d, data::RebarCell{s.p, l, sp.a + s.t, 0});
        writeValueText(fig, s.x, s.y, s.angle, s.paren ? "(" + T + ")" : " " + T);
    });
    fig.Write_ZuClose();
    return true;
}

bool Out_ZuTeibanHaikin(const DesignData& d, ReportFile& report, int room, int houkou) {
    const std::string label = roomMark(room, houkou);
    // Each room owns four locations from 50 on, so room 2 gives first = 54 and locations 55..58.
    const int first = 50 + 4 * (room - 1);
    if (!has(d, first + 1, houkou)) return false;
    const std::string name = "K" + label + "総鉄.pzk";
    FigureFile fig(report, "$0", "5行.pfm", name, name + "  鉄筋結果", 65);
    report.field(1, " 配筋結果－底版" + label + "室");
    report.field(2, "    上(左)側：上側の鉄筋");
    report.field(3, "    下(右)側：下側の鉄筋");

    const char* parallel = "法線平行方向";
    const char* normal = "法線直角方向";
    // The axis labels swap with houkou, so the horizontal axis always names the direction being
    // shown.
    writeSummaryFrame(fig, {4, 700, 2200, 700, houkou == 0 ? parallel : normal,
                            houkou == 0 ? normal : parallel, 3200, 950, 900});
    for (int r = 0; r <= 4; ++r)
        for (int c = 0; c <= 5; ++c)
            for (int g = 1; g <= 2; ++g) {
                // Columns 0..2 use locations first + 3 and first + 4, and columns 3..5 use first +
                // 1 and first + 2; g steps each second text 70 units further.
                const int t = c <= 2 ? g + 2 : g;
                const std::string text =
                    " " + haikinBarText(
                              d, data::RebarCell{5 - r, summaryColumnLine(c), first + t, houkou});
                if (c <= 2)
                    writeValueText(fig, 500.0 * c + 255, 500.0 * r + 830 + 70.0 * g, 0, text);
                else
                    writeValueText(fig, 500.0 * c + 430 + 70.0 * g, 500.0 * r + 1110, 90, text);
            }
    fig.Write_ZuClose();
    return true;
}

bool Out_ZuKakuhekiHaikin(const DesignData& d, ReportFile& report, int kind) {
    const int n = d.MomentBunkatsu;
    // Kind 4 is the normal-wall figure (locations 43 horizontal, 44 vertical); any other kind
    // gives the parallel walls (45, 46).
    const int h = kind == 4 ? 43 : 45;
    const int v = kind == 4 ? 44 : 46;
    if (!has(d, h, 0)) return false;
    const std::string name = std::string(kind == 4 ? "K総鉄隔直" : "K総鉄隔平") + ".pzk";
    FigureFile fig(report, "$1", "2行.pfm", name, name + "  配筋結果", wallFigureSize(n));
    report.field(1, kind == 4 ? " 配筋結果－法線直角方向隔壁" : " 配筋結果－法線平行方向隔壁");

    writeSummaryFrame(fig, {n, 900, 2400, 400, "水平", "鉛直", 500.0 * n + 900, 650, 600});
    for (int r = 0; r <= n; ++r)
        for (int c = 0; c <= 5; ++c) {
            const std::string text =
                " " + haikinBarText(
                          d, data::RebarCell{n + 1 - r, summaryColumnLine(c), c <= 2 ? h : v, 0});
            if (c <= 2)
                writeValueText(fig, 500.0 * c + 255, 500.0 * r + 600, 0, text);
            else
                writeValueText(fig, 500.0 * c + 500, 500.0 * r + 810, 90, text);
        }
    fig.Write_ZuClose();
    return true;
}

bool Out_FootingHaikin(const DesignData& d, ReportFile& report) {
    if (!has(d, data::HaikinIchi::Footing, 0)) return false;
    const int kbn = d.FootingData(0).Kbn;
    // Kbn 3 writes side 2 only, Kbn 2 writes side 1 only, and any other Kbn writes both sides, 1
    // then 2.
    const int first = kbn == 3 ? 2 : 1;
    const int last = kbn == 2 ? 1 : 2;

    report.pageBlock("2行.pfm");
    report.field(1, "上側筋、下側筋");
    report.tableHeader("配筋結果FH.pfm");
    report.block("配筋結果FH.pfm");
    for (int s = first; s <= last; ++s) {
        const std::string& side = d.UmiRikuName(s - 1);
        for (int u = 1; u <= 2; ++u) {
            report.block("配筋結果F.pfm");
            report.field(
                0, u == 1 ? side + "上側"
                          : std::string(static_cast<std::size_t>(data::Get_ByteLen2(side)), ' ') +
                                "下側");
            const int kei = d.HaikinKei(u, s, 0, 0);
            const int kei2 = d.HaikinKei2(u, s, 0, 0);
            // A second diameter is shown only when it is non-zero; a single diameter is padded to
            // about the same width.
            report.field(5, kei2 != 0 ? "D" + Format(kei, "0") + ",D" + Format(kei2, "0")
                                      : "  D" + Format(kei, "0") + "  ");
            report.field(6, 4, 1, d.HaikinPitch(u, s, 0, 0));
        }
    }
    report.endTableHeader();

    report.block("2行.pfm");
    report.field(1, "せん断補強筋");
    report.tableHeader("配筋結果F2H.pfm");
    report.block("配筋結果F2H.pfm");
    for (int s = first; s <= last; ++s) {
        report.block("配筋結果F2.pfm");
        report.field(0, d.UmiRikuName(s - 1));
        const auto& hk = d.SendanHokyou(s);
        // A diameter below 1 is reported as not computed, with dashes in place of the spacing.
        if (hk.Kei < 1) {
            report.field(7, data::kNotComputedText);
            report.field(8, "-----");
        } else {
            report.field(7, "D" + Format(hk.Kei, "0"));
            report.field(8, 5, 0, hk.Kankaku);
        }
    }
    report.endTableHeader();
    return true;
}

// The side-wall and bottom-slab headings are always written. The partition and footing headings
// appear only when locations 43 or 45, or the footing location, exist. The false returns are
// ignored because each routine already skips absent locations.
void Out_HaikinKekka(const DesignData& d, ReportFile& report) {
    report.heading(1, "配筋結果－側壁");
    for (int part = 0; part <= 7; ++part) Out_ZuSokuhekiHaikin(d, report, part);
    report.heading(1, "配筋結果－底版");
    for (int houkou = 0; houkou <= 1; ++houkou)
        for (int room = 1; room <= data::Get_Shitsusuu(d, houkou); ++room)
            Out_ZuTeibanHaikin(d, report, room, houkou);
    if (has(d, 43, 0) || has(d, 45, 0)) {
        report.heading(1, "配筋結果－隔壁");
        Out_ZuKakuhekiHaikin(d, report, 4);
        Out_ZuKakuhekiHaikin(d, report, 5);
    }
    if (has(d, data::HaikinIchi::Footing, 0)) {
        report.heading(1, "配筋結果－フーチング");
        Out_FootingHaikin(d, report);
    }
}

}  // namespace zuv::moments
