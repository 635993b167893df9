#include "moments/slab_room_moments.h"

#include <cmath>
#include <optional>
#include <utility>

#include "data/room_layout.h"
#include "loads/slab_combinations.h"
#include "moments/moment_check_file.h"
#include "moments/panel_moment.h"
#include "moments/panel_section.h"
#include "moments/room_names.h"

namespace zuv::moments {
using namespace data::codes;

using data::DesignData;
using data::KajuuTenRec;
using data::ReportFile;

std::string teibanRoomLabel(int room, int houkou) {
    return "    " + roomMark(room, houkou, true) + "室";
}

namespace {

// The long state name of a segment label "short:long" (the whole label
// when it has no colon).
std::string longName(const std::string& mei) {
    const auto colon = mei.find(':');
    return colon == std::string::npos ? mei : mei.substr(colon + 1);
}

// Opens a first-state block: "$0" for the section's first block unless it
// opens a new page, "$1" for every later one.
void openBlock(ReportFile& report, const char* tpl, bool& newPage) {
    if (newPage) {
        report.pageBlock(tpl);
    } else {
        report.block(tpl);
        newPage = true;
    }
}

bool part1Present(const KajuuTenRec& a) {
    return std::abs(a.Chi(1)) > 0.0001 || std::abs(a.Chi(0)) > 0.0001;
}
bool part2Present(const KajuuTenRec& b) {
    return std::abs(b.Chi(0)) >= 0.001 || std::abs(b.Chi(1)) >= 0.001;
}

// The plates of one load direction of a room and the table adopted from
// them (left blank when neither state carries load), filled into the room's
// own result `t`, which is fresh: a room holds dozens of moment tables,
// too many to build once more and move.
void roomLoad(const DesignData& d, const KajuuTenRec& A, const KajuuTenRec& B, double Ls, double Lc,
              TeibanLoadMoment& t) {
    t.chi0 = A.Chi(0);
    t.chi1 = A.Chi(1);
    t.labelA = A.Mei;
    t.labelB = B.Mei;
    if (part1Present(A)) {
        t.plateA = Cal_BanMoment(d, BanKbn::Shihen4, Ls, Lc, A.Chi(1), A.Chi(0), A.Mei);
        t.adopted = t.plateA->total;
    }
    if (part2Present(B)) {
        t.plateB = Cal_BanMoment(d, BanKbn::Shihen4, Ls, Lc, B.Chi(1), B.Chi(0), B.Mei);
        t.other = std::move(t.adopted);
        t.adopted = t.plateB->total;
        Cal_MomentSaiyou(d, BanKbn::Shihen4, t.adopted, t.other);
    }
}

// The texts of the blocks of one load direction of a room.
struct LoadBlockTexts {
    std::string room;                  // field 01
    std::string title;                 // field 00 of the first-state block
    std::optional<std::string> state;  // field 02 of the first-state block, when written
    std::string part1;          // the load's name; "－その１" is added with a second state
    std::string part2;          // the second state's name
    const char* part2Template;  // its block template
};

void writeRoomLoad(DesignData& d, ReportFile& report, bool& newPage, const LoadBlockTexts& t,
                   const TeibanLoadMoment& m) {
    if (m.plateA) {
        openBlock(report, "4行.pfm", newPage);
        report.field(0, t.title);
        report.field(1, t.room);
        if (t.state) report.field(2, *t.state);
        report.field(3, t.part1 + (m.plateB ? "－その１" : "") + "(" + longName(m.labelA) + ")");
        Write_BanMoment(d, report, *m.plateA);
    }
    if (m.plateB) {
        report.pageBlock(t.part2Template);
        report.field(1, t.room);
        report.field(3, t.part2 + "(" + longName(m.labelB) + ")");
        Write_BanMoment(d, report, *m.plateB);
        Out_MomentSaiyou(d, report, BanKbn::Shihen4, m.adopted, m.other, 1);
    }
}

}  // namespace

TeibanMomentResult Cal_TeibanMoment(const DesignData& d, int K, int houkou) {
    const int n = data::Get_Shitsusuu(d, houkou);
    const loads::AdoptedSlabLoads adopted = loads::adoptedSlabLoads(
        houkou == HoukouKbn::Hyoujun ? d.TeibanKajuu : d.TeibanKajuuTei, static_cast<int16_t>(K));
    const bool floating =
        data::Chk_FuyuuAri(d) == 1 && (K == JoutaiKbn::Syuukyoku || K == JoutaiKbn::Siyou) &&
        !(d.Kijun2007Sw == KijunKbn::H19 && d.SekkeiHouhou == SekkeiHouhouKbn::Genkai);
    TeibanMomentResult m;
    m.K = K;
    m.houkou = houkou;
    m.rooms.resize(static_cast<std::size_t>(std::max(n, 0)));
    for (int i = 1; i <= n; ++i) {
        TeibanRoomMoment& room = m.rooms[static_cast<std::size_t>(i - 1)];
        room.name = teibanRoomLabel(i, houkou);
        const auto [Ls, Lc] = Get_HekiSpan(d, i, houkou);
        room.Ls = Ls;
        room.Lc = Lc;
        if (floating) {
            const double p =
                d.SekkeiKajuuTi(K == JoutaiKbn::Syuukyoku ? SekkeiKajuuTiIchi::FuyuuTeiban
                                                          : SekkeiKajuuTiIchi::FuyuuTeibanSiyou);
            room.floatPlate = Cal_BanMoment(d, BanKbn::Shihen4, Ls, Lc, p, p, "浮:浮遊時");
        }
        roomLoad(d, adopted.upA.Ten(i), adopted.upB.Ten(i), Ls, Lc, room.up);
        roomLoad(d, adopted.downA.Ten(i), adopted.downB.Ten(i), Ls, Lc, room.down);
    }
    return m;
}

void Set_TeibanMoment(DesignData& d, const TeibanMomentResult& m) {
    for (std::size_t r = 0; r < m.rooms.size(); ++r) {
        const TeibanRoomMoment& room = m.rooms[r];
        const int base = 4 * static_cast<int>(r);
        if (room.floatPlate) d.TeibanBanMoment(base + 3, m.K, m.houkou) = room.floatPlate->total;
        d.TeibanBanMoment(base + 1, m.K, m.houkou) = room.up.adopted;
        d.TeibanBanMoment(base + 2, m.K, m.houkou) = room.down.adopted;
    }
    // The last table of the rooms stays the work table, as after any panel.
    if (!m.rooms.empty()) d.BanMomentWork(0) = m.rooms.back().down.adopted;
}

void Out_TeibanMoment(DesignData& d, ReportFile& report, const TeibanMomentResult& m,
                      bool firstOnNewPage) {
    const int K = m.K;
    bool newPage = firstOnNewPage;
    for (std::size_t r = 0; r < m.rooms.size(); ++r) {
        const TeibanRoomMoment& room = m.rooms[r];
        const std::string& Z = room.name;
        if (room.floatPlate) {
            openBlock(report, "3行.pfm", newPage);
            report.field(1, Z);
            report.field(2, "      浮遊時");
            Write_BanMoment(d, report, *room.floatPlate);
            Out_CsvMoment(d, BanKbn::Shihen4, Z + "-浮", room.floatPlate->total,
                          room.floatPlate->total, K, 0);
        }

        writeRoomLoad(d, report, newPage,
                      {Z, "", K == JoutaiKbn::Jishin ? "" : "      完成後", "    　  上向き荷重",
                       "    　  上向き荷重－その２", "5行.pfm"},
                      room.up);
        Out_CsvMoment(d, BanKbn::Shihen4, Z + "-上", room.up.adopted, room.up.adopted, K, 0);

        // Downward load; in the earthquake state a first room without upward
        // load carries the state's title.
        const std::string title = (K == JoutaiKbn::Jishin && r == 0 &&
                                   std::abs(room.up.chi0) < 0.001 && std::abs(room.up.chi1) < 0.001)
                                      ? "   (ロ)" + d.JishinjiName
                                      : "";
        writeRoomLoad(
            d, report, newPage,
            {Z, title, std::nullopt, "    　下向き荷重", "    　  下向き荷重－その２", "4行.pfm"},
            room.down);
        Out_CsvMoment(d, BanKbn::Shihen4, Z + "-下", room.down.adopted, room.down.adopted, K, 0);
    }
}

}  // namespace zuv::moments
