// The bundled samples prepared for the member design as a calculation
// prepares them, with design moments of the size their loads give; shared by
// the member-design tests and the benchmark tools/bench_member_design.
#pragma once

#include <algorithm>
#include <memory>
#include <string>

#include "data/calc_prep.h"
#include "data/control_snapshot.h"
#include "data/data_session.h"
#include "data/design_data.h"
#include "data/effective_depth.h"
#include "data/rebar_names.h"
#include "data/tekkin_table.h"
#include "platform/prompt.h"

namespace zuv::design::test {

// Design moments of the sample's members of the size its loads give (the
// member-force report fills them in a whole calculation): a wall of height H
// under the pressure of sea water at its foot, a slab and a partition under
// the pressures below, each moment rising along the member and differing per
// moment line; the footing a cantilever of its width under a 300 kN/m2
// reaction, with its shear forces.
inline void sampleMoments(data::DesignData& d) {
    const double span = std::max({d.Sunpou(21), d.Sunpou(22), d.Sunpou(23), d.Sunpou(24)});
    const double wallP = 10.1 * (d.Hyoukou(2) - d.Hyoukou(3));
    const int wallPoints = d.MomentBunkatsu + 1;
    const bool quay = d.Kouzou == data::KouzouKbn::Keisengan;
    auto put = [&](int loc, int points, int lines, double base, int set) {
        for (int p = 1; p <= points; ++p)
            for (int l = 1; l <= lines; ++l) {
                const double m = base * (0.3 + 0.7 * p / points) * (1.0 + 0.1 * (l - 1));
                d.HaikinMoment(p, l, loc, 1, set) = m;
                d.HaikinMoment(p, l, loc, 2, set) = 0.6 * m;
                if (quay) d.HaikinMoment(p, l, loc, 3, set) = 0.8 * m;
                d.HaikinMoment(p, l, loc, 4, set) = 0.4 * m;
            }
    };
    for (int loc = 1; loc <= 32; ++loc) put(loc, wallPoints, 5, 0.04 * wallP * span * span, 0);
    for (int loc = 43; loc <= 46; ++loc) put(loc, wallPoints, 3, 0.02 * 30.0 * span * span, 0);
    for (int set = 0; set <= 1; ++set)
        for (int loc = 51; loc <= 82; ++loc) put(loc, 5, 3, 0.05 * 150.0 * span * span, set);
    const double w = d.FootingData(0).Haba(2);
    for (int p = 1; p <= 2; ++p)
        for (int side = 1; side <= 2; ++side)
            for (int k = 1; k <= 4; ++k) {
                const double f = k == 2 ? 0.6 : k == 4 ? 0.4 : 1.0;
                d.HaikinMoment(p, side, 0, k, 0) = f * 300.0 * w * w / 2.0;
                d.FootingSendan(p, side, k).S = f * 300.0 * w;
                d.FootingSendan(p, side, k).Vd = f * 300.0 * w * 0.8;
            }
    for (int k = 1; k <= 4; ++k) {
        d.NukedashiKajuu(k).Td = 60.0;
        d.NukedashiKajuu(k).Kbn = 1;
    }
}

// The side values of the footing as the input page derives them from the
// entered ones: both sides with Kbn 1, the seaward side with 2, the landward
// side with 3.
inline void footingSides(data::DesignData& d) {
    auto& f = d.FootingData(0);
    for (int side = 0; side <= 1; ++side) {
        const bool exists =
            f.Kbn == data::FootingKbn::Ryougawa ||
            f.Kbn == (side == 0 ? data::FootingKbn::Umigawa : data::FootingKbn::Rikugawa);
        f.Haba(side) = exists ? f.Haba(2) : 0.0;
        f.NekoneTaka(side) = exists ? f.NekoneTaka(2) : 0.0;
        f.SakiTaka(side) = exists ? f.SakiTaka(2) : 0.0;
        f.Hanchi(side) = exists ? f.Hanchi(2) : 0.0;
    }
}

// A sample opened and prepared as the calculation prepares it, with the
// design moments above.
inline std::unique_ptr<data::DesignData> preparedSample(const std::string& file, Prompt& prompt) {
    auto d = data::makeDesignData();
    if (!data::Open_DataFile(*d, std::string(ZUV_SAMPLE_DIR "/") + file, prompt)) return nullptr;
    d->ProgramPath = ZUV_RESOURCE_DIR;
    if (!data::Read_NewTek(*d, d->TekkinKikaku, prompt)) return nullptr;
    d->TekkinPitch = 20.0;  // the pitch set of both samples: 10/20/40 cm
    footingSides(*d);
    data::Set_HaikinName(*d);
    if (data::Cal_YuukouAtsu(*d, prompt) != 0) return nullptr;
    data::Set_HaikinShoki(*d, data::controlSnapshotFromModel(*d));
    sampleMoments(*d);
    return d;
}

}  // namespace zuv::design::test
