#include "design/allowable_stress/kyoyou_chain.h"

#include "design/allowable_stress/kyoyou_reports.h"
#include "design/calc_driver.h"

namespace zuv::design {

ChainResult runKyoyouChain(ChainContext& c) {
    using namespace kyoyou;
    c.wrote(Out_K1Kyo(c.d, c.clock));
    for (const auto& f : Out_K2Kyo(c.d, c.clock)) c.wrote(f);
    c.wroteFigures();
    ExchangeDesignLoads(c);
    c.wrote(Out_K3Kyo(c.d, c.clock));
    c.wroteFigures();
    ExchangeMoments(c);
    const HaikinMode mode = c.kind == CalcKind::Automatic ? HaikinMode::Jidou : HaikinMode::Shuusei;
    const K4Result k4 = Out_K4Kyo(c.d, c.prompt, mode, c.clock);
    ChainResult r;
    if (!k4.ok) {
        r.outcome = ChainOutcome::MemberDesignFailed;
        r.message = k4.message;
        return r;
    }
    for (const auto& f : k4.written) c.wrote(f);
    c.wroteFigures();
    return r;
}

}  // namespace zuv::design
