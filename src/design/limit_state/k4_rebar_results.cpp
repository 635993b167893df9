#include "design/limit_state/k4_rebar_results.h"

#include <array>
#include <string>

#include "data/room_layout.h"
#include "data/slab_panels.h"
#include "figures/bottom_slab/summary_plan.h"
#include "moments/rebar_results.h"

namespace zuv::design {

using data::DesignData;
using data::ReportFile;

namespace {

// Plan kinds of the summary plan writer.
constexpr int kCheckStandard = 3;  // check values, normal-perpendicular check
constexpr int kCheckHead = 4;      // check values, normal-parallel check
constexpr int kBarsStandard = 5;   // chosen bars, normal-perpendicular check
constexpr int kBarsHead = 6;       // chosen bars, normal-parallel check
constexpr int kBarsCombined = 7;   // chosen bars of both checks combined

// Direction set argument of the plans.
constexpr int kSetCombined = 2;

constexpr std::array<const char*, 4> kLayerSuffix = {"－法直方向上側", "－法直方向下側",
                                                     "－法平方向上側", "－法平方向下側"};

// One heading and the plans of the four bar layers. `heading` is the text
// after "$N1 "; the bar plans end their titles in "筋".
void plans(DesignData& d, ReportFile& r, const std::string& heading, int kind, int set, int joutai,
           bool bars) {
    r.indexEntry(1, heading);
    for (int layer = 1; layer <= 4; ++layer) {
        std::string title = heading + kLayerSuffix[static_cast<std::size_t>(layer - 1)];
        if (bars) title += "筋";
        figures::Out_ZuTeibanAll(d, r,
                                 {.kbn = kind,
                                  .shitsu1 = d.Shitsusuu(data::ShitsusuuIchi::Heiko),
                                  .shitsu2 = d.Shitsusuu(data::ShitsusuuIchi::Chokkaku),
                                  .title = title,
                                  .kentouHoukou = set,
                                  .sou = layer,
                                  .joutai = joutai});
    }
}

}  // namespace

void Out_K4HaikinKekka(DesignData& d, ReportFile& r) {
    const bool head = d.Teitou == data::TeitouKbn::Teitou;
    const bool headSlab =
        data::hasRebarLocation(d, data::RebarLocation{data::HaikinIchi::TeibanFirst, 1});
    const bool quay = d.Kouzou == data::KouzouKbn::Keisengan;
    const bool h19 = d.Kijun2007Sw == data::KijunKbn::H19;

    moments::Out_HaikinKekka(d, r);

    // Check-value plans per verification case, the standard direction first.
    namespace J = data::JoutaiKbn;
    struct CaseGroup {
        bool when;
        int joutai;
        const char* standard;
        const char* headDir;
    };
    const CaseGroup groups[] = {
        {true, J::Syuukyoku, "底版－法直方向の検討(終局)", "底版－法平方向の検討(終局)"},
        {quay, J::Jishin, "底版－法直方向の検討(終局地震)", "底版－法平方向の検討(終局地震)"},
        {true, J::Siyou, "底版－法直方向の検討(使用ひび割れ)",
         "底版－法平方向の検討(使用ひび割れ)"},
        {h19, J::SiyouAsshuku, "底版－法直方向の検討(使用圧縮応力)",
         "底版－法平方向の検討(使用圧縮応力)"},
    };
    for (const CaseGroup& g : groups) {
        if (!g.when) continue;
        data::Get_HaikinText(d, g.joutai);
        plans(d, r, g.standard, kCheckStandard, data::HoukouKbn::Hyoujun, g.joutai, false);
        if (headSlab) plans(d, r, g.headDir, kCheckHead, data::HoukouKbn::Teitou, g.joutai, false);
    }

    // Plans of the chosen bars (the slice of the ultimate case).
    if (!head) {
        plans(d, r, "配筋結果－底版", kBarsStandard, data::HoukouKbn::Hyoujun, J::Syuukyoku, true);
        return;
    }
    plans(d, r, "配筋結果－底版(法直方向の検討)", kBarsStandard, data::HoukouKbn::Hyoujun,
          J::Syuukyoku, true);
    if (!headSlab) return;
    plans(d, r, "配筋結果－底版(法平方向の検討)", kBarsHead, data::HoukouKbn::Teitou, J::Syuukyoku,
          true);
    plans(d, r, "配筋結果－底版(合成)", kBarsCombined, kSetCombined, J::Syuukyoku, true);
}

}  // namespace zuv::design
