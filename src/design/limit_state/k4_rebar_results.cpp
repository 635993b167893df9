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

// The bar layers of the plans, in their order, as their titles end.
constexpr std::array<const char*, 4> kLayerSuffix = {"－法直方向上側", "－法直方向下側",
                                                     "－法平方向上側", "－法平方向下側"};

// The check direction whose axes a plan of kind `kind` (TeibanAllKbn) is
// labelled by: the standard or the head direction, or both combined.
constexpr int kBothDirections = 2;
int planDirection(int kind) {
    switch (kind) {
        case data::TeibanAllKbn::SyousaTeitou:
        case data::TeibanAllKbn::HaikinTeitou: return data::HoukouKbn::Teitou;
        case data::TeibanAllKbn::HaikinGousei: return kBothDirections;
        default: return data::HoukouKbn::Hyoujun;
    }
}

// One heading and the plans of the four bar layers of plan kind `kind`
// (TeibanAllKbn) in state `joutai`. `heading` is the text after "$N1 ";
// the plans of the chosen bars end their titles in "筋".
void plans(DesignData& d, ReportFile& r, const std::string& heading, int kind, int joutai) {
    const bool bars = kind == data::TeibanAllKbn::HaikinHyoujun ||
                      kind == data::TeibanAllKbn::HaikinTeitou ||
                      kind == data::TeibanAllKbn::HaikinGousei;
    r.indexEntry(1, heading);
    for (int layer = 1; layer <= 4; ++layer) {
        std::string title = heading + kLayerSuffix[static_cast<std::size_t>(layer - 1)];
        if (bars) title += "筋";
        figures::Out_ZuTeibanAll(d, r,
                                 {.kbn = kind,
                                  .shitsu1 = d.Shitsusuu(data::ShitsusuuIchi::Heiko),
                                  .shitsu2 = d.Shitsusuu(data::ShitsusuuIchi::Chokkaku),
                                  .title = title,
                                  .kentouHoukou = planDirection(kind),
                                  .sou = layer,
                                  .joutai = joutai});
    }
}

// The head direction's slab rooms: those of a head caisson whose
// head-direction slab check is not omitted.
bool hasHeadDirectionSlab(const DesignData& d) {
    return data::hasRebarLocation(d, data::RebarLocation{data::HaikinIchi::TeibanFirst, 1});
}

}  // namespace

void Out_TeibanAllSyousa(DesignData& d, ReportFile& r, int joutai, const std::string& standard,
                         const std::string& headDirection) {
    data::Get_HaikinText(d, joutai);
    plans(d, r, standard, data::TeibanAllKbn::SyousaHyoujun, joutai);
    if (hasHeadDirectionSlab(d))
        plans(d, r, headDirection, data::TeibanAllKbn::SyousaTeitou, joutai);
}

void Out_TeibanAllHaikin(DesignData& d, ReportFile& r) {
    const int joutai = data::JoutaiKbn::Syuukyoku;
    if (d.Teitou != data::TeitouKbn::Teitou) {
        plans(d, r, "配筋結果－底版", data::TeibanAllKbn::HaikinHyoujun, joutai);
        return;
    }
    plans(d, r, "配筋結果－底版(法直方向の検討)", data::TeibanAllKbn::HaikinHyoujun, joutai);
    if (!hasHeadDirectionSlab(d)) return;
    plans(d, r, "配筋結果－底版(法平方向の検討)", data::TeibanAllKbn::HaikinTeitou, joutai);
    plans(d, r, "配筋結果－底版(合成)", data::TeibanAllKbn::HaikinGousei, joutai);
}

void Out_K4HaikinKekka(DesignData& d, ReportFile& r) {
    const bool quay = d.Kouzou == data::KouzouKbn::Keisengan;
    const bool h19 = d.Kijun2007Sw == data::KijunKbn::H19;

    moments::Out_HaikinKekka(d, r);

    // Check-value plans per verification case, the standard direction first.
    struct CaseGroup {
        bool when;
        int joutai;
        const char* standard;
        const char* headDirection;
    };
    const CaseGroup groups[] = {
        {true, data::JoutaiKbn::Syuukyoku, "底版－法直方向の検討(終局)",
         "底版－法平方向の検討(終局)"},
        {quay, data::JoutaiKbn::Jishin, "底版－法直方向の検討(終局地震)",
         "底版－法平方向の検討(終局地震)"},
        {true, data::JoutaiKbn::Siyou, "底版－法直方向の検討(使用ひび割れ)",
         "底版－法平方向の検討(使用ひび割れ)"},
        {h19, data::JoutaiKbn::SiyouAsshuku, "底版－法直方向の検討(使用圧縮応力)",
         "底版－法平方向の検討(使用圧縮応力)"},
    };
    for (const CaseGroup& g : groups)
        if (g.when) Out_TeibanAllSyousa(d, r, g.joutai, g.standard, g.headDirection);

    // Plans of the chosen bars (the slice of the ultimate case).
    Out_TeibanAllHaikin(d, r);
}

}  // namespace zuv::design
