#include "design/allowable_stress/slab_wave_loads.h"

#include <array>
#include <string>

#include "loads/slab_combinations.h"
#include "loads/slab_components.h"
#include "loads/slab_load_points.h"
#include "platform/runtime_error.h"

namespace zuv::design::kyoyou {

namespace {

// The permanent components of tide level c (1 H.W.L, 2 L.W.L, 3 the
// arbitrary level): the self-weight with the room surcharge D, the footing
// weights and the water under the slab F, in their records and work values.
// The footing segments carry the submerged footing by its height where it
// stands: the tip height at the outer edge, the root height at the wall, less
// the footing surcharge of the tide level.
void fillPermanentKyo(data::DesignData& d, int c, int direction) {
    std::array<double, 5> footing{};
    for (int pos = 1; pos <= 4; ++pos) footing[pos] = d.FootingSekisai(pos, c, direction);
    loads::fillSelfWeight(d, direction, d.KihonJouken.SekisaiKajuu(c),
                          d.FootingData(direction).Kbn != 0, footing);
    const double level = c == 1 ? d.Hyoukou(data::HyoukouIchi::HWL)
                                : (c == 2 ? d.Hyoukou(data::HyoukouIchi::LWL)
                                          : d.Hyoukou(data::HyoukouIchi::NiniChoui));
    d.KajuuWork(data::KajuuWorkIchi::TeibanSeisui) =
        data::Cal_Marume(d,
                         (level - d.Hyoukou(data::HyoukouIchi::Katan)) *
                             d.KihonJouken.TaniJuuryou(data::TaniJuuryouIchi::Kaisui),
                         d.KajuuTani, data::MarumeByMethod);
    loads::fillHydrostatic(d, direction);
}

}  // namespace

void Set_TeibanKajuuKyo(data::DesignData& d, int N, int direction) {
    // Tide level of the case: 1 H.W.L, 2 L.W.L, 3 the arbitrary level; it
    // chooses the room surcharge, the footing surcharge and the water depth.
    const int c = N <= 4 ? N : N - 4;
    if (c < 1 || c > 3)
        throw RuntimeError(ErrorKind::InvalidArgument, "底版荷重: 波のケース" + std::to_string(N) +
                                                           " は潮位が無く組み合わせられません");
    loads::resetComponents(d, direction);
    fillPermanentKyo(d, c, direction);
    const auto& h = d.HanryokuData(N, direction);
    if (h.Haba < 0.001) {
        // A case without a reaction in this direction combines nothing: its
        // records stay templates. The self-weight, water load and footing
        // weights of its tide level, which its tables print beside their
        // inputs, do not depend on the reaction and stay in the work values.
        d.TeibanJijuuSekisai = loads::slabTemplate(d, direction);
        d.TeibanSeisuiatsu = d.TeibanJijuuSekisai;
        return;
    }
    loads::Cal_KajuuHokan(d, h.Dai, h.Shou, h.Haba, h.DaiGawa, d.TeibanHanryokuHarou, direction);
    const double U1 = d.Youatsu(N, direction), U2 = d.Youatsu2(N, direction);
    loads::Set_KajuuTen(d, U1, d.YouatsuHaniIchi(direction), d.YouatsuHaniHaba(direction),
                        d.TeibanYouatsu, direction, U2);
    loads::Cal_NamiGouseiKajuu(d, direction, U1, U2);
}

}  // namespace zuv::design::kyoyou
