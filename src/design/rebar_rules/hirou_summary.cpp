/*
 * Turns the stored fatigue verdict codes of each member line and direction into the texts of the
 * fatigue summary, with a reason for each line whose check could not be made. Get_HirouSummary
 * starts four 12-slot columns at kHirouNashi. It then fills them from HirouHantei and HirouHantei2
 * in the standard direction and, for a Teitou structure, in the head direction. fill maps each
 * line to its label slot through hirouText and hirouNotMade.
 */
#include "design/rebar_rules/hirou_summary.h"

#include <cmath>

#include "data/codes.h"
#include "platform/runtime_error.h"

namespace zuv::design::rules {

using data::DesignData;
using namespace data::codes;

namespace {

// The footing lines have label slots of their own: the sea side in slot 0, and the land side in
// slot 9 after at most eight rooms.
constexpr int kUmiFootingLabel = 0;
constexpr int kRikuFootingLabel = 9;

// A side counts only with a width above 0.0001, so a zero width leaves its slot at kHirouNashi.
bool hasSide(const data::FootingRec& f, int side) { return f.Haba(side) > 0.0001; }

// One column of a direction: the side wall, the rooms (unless omitted) and
// the footings of that direction's footing record.
void fill(const DesignData& d, std::array<std::string, 12>& cells,
          std::array<std::optional<std::string>, 12>& notMade,
          const data::Array2<data::Variant, 0, 11, 0, 1>& codes, int direction, int rooms,
          bool withRooms) {
    const data::FootingRec& f = d.FootingData(direction);
    const auto cell = [&](int label, int line) {
        cells[static_cast<std::size_t>(label)] = hirouText(codes(line, direction));
        notMade[static_cast<std::size_t>(label)] = hirouNotMade(codes(line, direction));
    };
    cell(HirouBuzaiKbn::Sokuheki, HirouBuzaiKbn::Sokuheki);
    // Rooms beyond eight have no slot and are dropped; with withRooms false only the side wall and
    // the footings are filled.
    if (withRooms)
        for (int i = 1; i <= rooms && i <= 8; ++i) cell(i, i);
    if (hasSide(f, 0)) cell(kUmiFootingLabel, HirouBuzaiKbn::UmiFooting);
    if (hasSide(f, 1)) cell(kRikuFootingLabel, rooms + 1);
}

}  // namespace

std::string hirouText(const data::Variant& code) {
    if (std::holds_alternative<std::monostate>(code)) return kHirouNashi;
    if (const double* v = std::get_if<double>(&code)) {
        if (*v == HirouHanteiKbn::OK) return "OK";
        if (*v == HirouHanteiKbn::OUT) return "OUT";
        // Codes 3 and 4 show as "---", like code 2; hirouNotMade gives their reason.
        if (*v == HirouHanteiKbn::Nashi || hirouNotMade(code)) return kHirouNashi;
    }
    // A code of any other value, or a variant holding something other than a double, raises this
    // error instead of producing a text.
    throw RuntimeError(ErrorKind::SubscriptOutOfRange,
                       "疲労の判定コードが不正です（0: OK, 1: OUT, 2: ---, 3, 4: 照査できない "
                       "のいずれでもありません）");
}

std::optional<std::string> hirouNotMade(const data::Variant& code) {
    const double* v = std::get_if<double>(&code);
    if (!v) return std::nullopt;
    if (*v == HirouHanteiKbn::MiKeisan)
        return std::string(
            "bars without area (a pair of sizes the bar table lacks) at a check point or a "
            "footing face");
    if (*v == HirouHanteiKbn::KajuuNashi)
        return std::string("no serviceability design loads at H.W.L (H.W.L時の使用時設計荷重)");
    return std::nullopt;
}

HirouSummaryTexts Get_HirouSummary(const DesignData& d) {
    HirouSummaryTexts t;
    // Columns start at kHirouNashi so that the slots fill skips read as not judged: missing rooms,
    // footing sides without width, and the head direction of a structure that is not Teitou.
    for (auto* col : {&t.LblH, &t.LblH2, &t.LblH3, &t.LblH4}) col->fill(kHirouNashi);
    const int n = d.Shitsusuu(ShitsusuuIchi::Chokkaku);
    fill(d, t.LblH, t.NotMade, d.HirouHantei, HoukouKbn::Hyoujun, n, true);
    fill(d, t.LblH2, t.NotMade2, d.HirouHantei2, HoukouKbn::Hyoujun, n, true);
    if (d.Teitou == TeitouKbn::Teitou) {
        const int m = d.Shitsusuu(ShitsusuuIchi::Heiko);
        const bool rooms = d.TeitouTeibanShouryakuSw != TeitouTeibanShouryaku::Shouryaku;
        fill(d, t.LblH3, t.NotMade3, d.HirouHantei, HoukouKbn::Teitou, m, rooms);
        fill(d, t.LblH4, t.NotMade4, d.HirouHantei2, HoukouKbn::Teitou, m, rooms);
    }
    return t;
}

}  // namespace zuv::design::rules
