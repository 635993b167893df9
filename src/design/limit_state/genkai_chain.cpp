#include "design/limit_state/genkai_chain.h"

namespace zuv::design {

ChainResult runGenkaiChain(ChainContext& c) {
    // TODO(limit-state reports): the column runs, in this order,
    //   Out_K1G (K1.pdt), Out_K2G (K2.pdt), ExchangeDesignLoads(c),
    //   Out_K3G (K3.pdt), ExchangeMoments(c), Out_K4G(c.kind) (K4.pdt, K5.pdt,
    //   ChkG4.csv) and returns MemberDesignFailed when Out_K4G gives -1.
    // Until its reports exist no loads or moments are computed, so nothing
    // of the exchange steps is written either.
    (void)c;
    ChainResult r;
    r.outcome = ChainOutcome::NotBuilt;
    r.message = "限界状態設計法の帳票はまだ組み込まれていません";
    return r;
}

}  // namespace zuv::design
