#include "design/limit_state/genkai_chain.h"

#include <algorithm>
#include <memory>

#include "data/rebar_names.h"
#include "design/fatigue/hirou_driver.h"
#include "design/limit_state/k1_design_conditions.h"
#include "design/limit_state/k2_design_loads.h"
#include "design/limit_state/k3_member_forces.h"
#include "design/limit_state/k4_sections.h"

namespace zuv::design {

namespace {

// The name of an abandoned location, as the bar editor names it.
std::string locationName(const data::DesignData& d, const BarPassResult& bars) {
    if (bars.location < 0 || bars.location > data::HaikinIchi::TeibanLast) return "";
    return data::rebarLocationName(d, data::RebarLocation{bars.location, bars.set});
}

// The member design of this build: Out_K4G with the sections of the
// member-design report and, for a breakwater, the fatigue report K5.pdt.
MemberDesignStep memberDesign() {
    return [](ChainContext& c) {
        K4Writers sections(fatigue::hirouBody(c.prompt));
        MemberDesignResult m = Out_K4G(c.d, c.kind, c.prompt, c.clock, sections);
        // Chk_SyousaGenN.csv besides ChkG4.csv.
        for (const auto& f : sections.checkFiles()) m.written.push_back(f);
        return m;
    };
}

}  // namespace

ChainResult runGenkaiChain(ChainContext& c, K2Figures& figures, const MemberDesignStep& k4) {
    c.wrote(Out_K1G(c.d, c.clock));
    c.wrote(Out_K2G(c.d, c.clock, figures));
    c.wroteFigures();
    ExchangeDesignLoads(c);
    c.wrote(Out_K3G(c.d, c.clock));
    c.wroteFigures();
    ExchangeMoments(c);

    const MemberDesignResult m = k4(c);
    // The member design may name a check file twice (its list and the
    // sections' own): each file once.
    for (const auto& f : m.written)
        if (std::find(c.written.begin(), c.written.end(), f) == c.written.end()) c.wrote(f);
    c.wroteFigures();
    // A stopped fatigue report stops the calculation, its files kept.
    if (m.hirouError) throw *m.hirouError;
    ChainResult r;
    if (!m.bars.done) {
        r.outcome = ChainOutcome::MemberDesignFailed;
        r.message = locationName(c.d, m.bars) + "の配筋ができませんでした";
    }
    return r;
}

ChainResult runGenkaiChain(ChainContext& c) {
    auto figures = k2FigureWriters();
    return runGenkaiChain(c, *figures, memberDesign());
}

}  // namespace zuv::design
