#include "design/allowable_stress/kyoyou_chain.h"

namespace zuv::design {

ChainResult runKyoyouChain(ChainContext& c) {
    // TODO: Out_K1Kyo, Out_K2Kyo, ExchangeDesignLoads, Out_K3Kyo,
    // ExchangeMoments, Out_K4Kyo join here in this order.
    (void)c;
    ChainResult r;
    r.outcome = ChainOutcome::NotBuilt;
    r.message = "許容応力度法の帳票はまだ組み込まれていません";
    return r;
}

}  // namespace zuv::design
