#include "design/not_computed_notice.h"

#include "data/codes.h"
#include "data/not_computed.h"
#include "data/rebar_names.h"
#include "design/calc_driver.h"
#include "design/limit_state/section_checks.h"  // cellName

namespace zuv::design {

std::vector<NotComputedPlace> notComputedPlaces(const data::DesignData& d) {
    std::vector<NotComputedPlace> places;
    data::RebarLocation last{-1, -1};
    for (const data::RebarCell& c : data::cellsNotComputed(d)) {
        if (c.loc == data::HaikinIchi::Footing) {
            places.push_back({cellName(d, c), 1, true});
            continue;
        }
        if (places.empty() || !(c.location() == last) || places.back().footingFace)
            places.push_back({data::rebarLocationName(d, c.location()), 0, false});
        last = c.location();
        ++places.back().cells;
    }
    return places;
}

PromptRequest notComputedNotice(const std::vector<NotComputedPlace>& places) {
    PromptRequest q;
    q.icon = PromptIcon::Exclamation;
    q.buttons = PromptButtons::Ok;
    q.title = kAppTitle;
    q.text =
        "次の箇所の鉄筋は配筋テーブルにない組合せのため、鉄筋量を求められず、照査を行えません"
        "でした（報告書には「---」と記載）。\r";
    for (std::size_t i = 0; i < places.size() && i < kNoticePlaces; ++i) {
        const NotComputedPlace& p = places[i];
        q.text += "  " + p.name;
        if (!p.footingFace) q.text += "（" + std::to_string(p.cells) + "点）";
        q.text += "\r";
    }
    if (places.size() > kNoticePlaces)
        q.text += "  ほか " + std::to_string(places.size() - kNoticePlaces) + " か所\r";
    q.text += kNotComputedAdvice;
    return q;
}

}  // namespace zuv::design
