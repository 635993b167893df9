#include "moments/slab_room_moments.h"

#include <cmath>
#include <optional>

#include "data/room_layout.h"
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

// Opens a first-state block: "$0" for the section's first block, else "$1".
void openBlock(ReportFile& report, const char* tpl, int& firstBlock) {
    if (firstBlock == 0) {
        report.block(tpl);
        firstBlock = 1;
    } else {
        report.pageBlock(tpl);
    }
}

bool part1Present(const KajuuTenRec& a) {
    return std::abs(a.Chi(1)) > 0.0001 || std::abs(a.Chi(0)) > 0.0001;
}
bool part2Present(const KajuuTenRec& b) {
    return std::abs(b.Chi(0)) >= 0.001 || std::abs(b.Chi(1)) >= 0.001;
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

// The plate of one load direction of a room, leaving the adopted table in
// BanMomentWork(0) (blank when neither state carries load).
void roomLoad(DesignData& d, ReportFile& report, int& firstBlock, const LoadBlockTexts& t,
              const KajuuTenRec& A, const KajuuTenRec& B, double Ls, double Lc) {
    auto& work = d.BanMomentWork(0);
    work = {};
    const bool two = part2Present(B);
    if (part1Present(A)) {
        openBlock(report, "4行.pfm", firstBlock);
        report.field(0, t.title);
        report.field(1, t.room);
        if (t.state) report.field(2, *t.state);
        report.field(3, t.part1 + (two ? "－その１" : "") + "(" + longName(A.Mei) + ")");
        Cal_BanMoment(d, &report, BanKbn::Shihen4, Ls, Lc, A.Chi(1), A.Chi(0), A.Mei);
    }
    if (two) {
        data::MomentHyouRec saved = work;
        report.pageBlock(t.part2Template);
        report.field(1, t.room);
        report.field(3, t.part2 + "(" + longName(B.Mei) + ")");
        Cal_BanMoment(d, &report, BanKbn::Shihen4, Ls, Lc, B.Chi(1), B.Chi(0), B.Mei);
        Cal_MomentSaiyou(d, &report, 2, work, saved, 1);
    }
}

}  // namespace

int Out_TeibanMoment(DesignData& d, ReportFile& report, int K, int houkou, int& firstBlock) {
    const int n = data::Get_Shitsusuu(d, houkou);
    const int r0 = 21 + 4 * (K - 1);
    const auto& loads = houkou == 0 ? d.TeibanKajuu : d.TeibanKajuuTei;
    auto& work = d.BanMomentWork(0);

    for (int i = 1; i <= n; ++i) {
        const std::string Z = teibanRoomLabel(i, houkou);
        work = {};
        const auto [Ls, Lc] = Get_HekiSpan(d, i, houkou);

        // Floating state (not in the H19 limit-state method, whose floating
        // state has its own section).
        if (data::Chk_FuyuuAri(d) == 1 && (K == 1 || K == 2) &&
            !(d.Kijun2007Sw == KijunKbn::H19 && d.SekkeiHouhou == SekkeiHouhouKbn::Genkai)) {
            const double p = d.SekkeiKajuuTi(K == 1 ? SekkeiKajuuTiIchi::FuyuuTeiban
                                                    : SekkeiKajuuTiIchi::FuyuuTeibanSiyou);
            openBlock(report, "3行.pfm", firstBlock);
            report.field(1, Z);
            report.field(2, "      浮遊時");
            Cal_BanMoment(d, &report, BanKbn::Shihen4, Ls, Lc, p, p, "浮:浮遊時");
            d.TeibanBanMoment(4 * (i - 1) + 3, K, houkou) = work;
            Out_CsvMoment(d, 2, Z + "-浮", work, work, K, 0);
        }

        // Upward load.
        const KajuuTenRec& upA = loads(r0).Ten(i);
        roomLoad(d, report, firstBlock,
                 {Z, "", K == 3 ? "" : "      完成後", "    　  上向き荷重",
                  "    　  上向き荷重－その２", "5行.pfm"},
                 upA, loads(r0 + 1).Ten(i), Ls, Lc);
        d.TeibanBanMoment(4 * (i - 1) + 1, K, houkou) = work;
        Out_CsvMoment(d, 2, Z + "-上", work, work, K, 0);

        // Downward load; in the earthquake state a first room without upward
        // load carries the state's title.
        const std::string title =
            (K == 3 && i == 1 && std::abs(upA.Chi(0)) < 0.001 && std::abs(upA.Chi(1)) < 0.001)
                ? "   (ロ)" + d.JishinjiName
                : "";
        roomLoad(
            d, report, firstBlock,
            {Z, title, std::nullopt, "    　下向き荷重", "    　  下向き荷重－その２", "4行.pfm"},
            loads(r0 + 2).Ten(i), loads(r0 + 3).Ten(i), Ls, Lc);
        d.TeibanBanMoment(4 * (i - 1) + 2, K, houkou) = work;
        Out_CsvMoment(d, 2, Z + "-下", work, work, K, 0);
    }
    return 0;
}

}  // namespace zuv::moments
