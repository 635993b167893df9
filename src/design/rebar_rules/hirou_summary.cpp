#include "design/rebar_rules/hirou_summary.h"

#include <cmath>

#include "data/codes.h"
#include "platform/runtime_error.h"

namespace zuv::design::rules {

using data::DesignData;
using namespace data::codes;

namespace {

constexpr int kUmiFootingLabel = 0;
constexpr int kRikuFootingLabel = 9;

bool hasSide(const data::FootingRec& f, int side) { return f.Haba(side) > 0.0001; }

// One column of a direction: the side wall, the rooms (unless omitted) and
// the footings of that direction's footing record.
void fill(const DesignData& d, std::array<std::string, 12>& cells,
          const data::Array2<data::Variant, 0, 11, 0, 1>& codes, int direction, int rooms,
          bool withRooms) {
    const data::FootingRec& f = d.FootingData(direction);
    cells[HirouBuzaiKbn::Sokuheki] = hirouText(codes(HirouBuzaiKbn::Sokuheki, direction));
    if (withRooms)
        for (int i = 1; i <= rooms && i <= 8; ++i) cells[i] = hirouText(codes(i, direction));
    if (hasSide(f, 0))
        cells[kUmiFootingLabel] = hirouText(codes(HirouBuzaiKbn::UmiFooting, direction));
    if (hasSide(f, 1)) cells[kRikuFootingLabel] = hirouText(codes(rooms + 1, direction));
}

}  // namespace

std::string hirouText(const data::Variant& code) {
    if (std::holds_alternative<std::monostate>(code)) return kHirouNashi;
    if (const double* v = std::get_if<double>(&code)) {
        if (*v == HirouHanteiKbn::OK) return "OK";
        if (*v == HirouHanteiKbn::OUT) return "OUT";
        if (*v == HirouHanteiKbn::Nashi) return kHirouNashi;
    }
    throw RuntimeError(
        ErrorKind::SubscriptOutOfRange,
        "疲労の判定コードが不正です（0: OK, 1: OUT, 2: --- のいずれでもありません）");
}

HirouSummaryTexts Get_HirouSummary(const DesignData& d) {
    HirouSummaryTexts t;
    for (auto* col : {&t.LblH, &t.LblH2, &t.LblH3, &t.LblH4}) col->fill(kHirouNashi);
    const int n = d.Shitsusuu(ShitsusuuIchi::Chokkaku);
    fill(d, t.LblH, d.HirouHantei, HoukouKbn::Hyoujun, n, true);
    fill(d, t.LblH2, d.HirouHantei2, HoukouKbn::Hyoujun, n, true);
    if (d.Teitou == TeitouKbn::Teitou) {
        const int m = d.Shitsusuu(ShitsusuuIchi::Heiko);
        const bool rooms = d.TeitouTeibanShouryakuSw != TeitouTeibanShouryaku::Shouryaku;
        fill(d, t.LblH3, d.HirouHantei, HoukouKbn::Teitou, m, rooms);
        fill(d, t.LblH4, d.HirouHantei2, HoukouKbn::Teitou, m, rooms);
    }
    return t;
}

}  // namespace zuv::design::rules
