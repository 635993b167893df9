// The bundled samples prepared for the member design as a calculation
// prepares them, with design moments of the size their loads give; shared by
// the member-design tests and the benchmark tools/bench_member_design.
#pragma once

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "data/calc_prep.h"
#include "data/control_snapshot.h"
#include "data/design_data.h"
#include "data/effective_depth.h"
#include "data/rebar_names.h"
#include "platform/prompt.h"
#include "support/sample_data.h"

namespace zuv::design::test {

// Design moments of the sample's members of the size its loads give (the
// member-force report fills them in a whole calculation): a wall of height H
// under the pressure of sea water at its foot, a slab and a partition under
// the pressures below, each moment rising along the member and differing per
// moment line; the footing a cantilever of its width under a 300 kN/m2
// reaction, with its shear forces.
inline void sampleMoments(data::DesignData& d) {
    const double span = std::max(
        {d.Sunpou(data::SunpouIchi::SpanHashiHeiko), d.Sunpou(data::SunpouIchi::SpanZenChokkaku),
         d.Sunpou(data::SunpouIchi::SpanNakaHeiko), d.Sunpou(data::SunpouIchi::SpanNakaChokkaku)});
    const double wallP =
        10.1 * (d.Hyoukou(data::HyoukouIchi::Joutan) - d.Hyoukou(data::HyoukouIchi::Katan));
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

// A sample opened (with the shipped tables) and prepared as the calculation
// prepares it, with the design moments above; outputs go to `work`. Nothing
// when the effective depths stop the calculation.
inline std::unique_ptr<data::DesignData> preparedSample(const std::string& file,
                                                        const std::filesystem::path& work,
                                                        Prompt& prompt) {
    auto d = zuv::test::openSample(file, work);
    data::DeriveTekkinPitch(*d);
    data::DeriveFootingSides(*d);
    data::Set_HaikinName(*d);
    if (data::Cal_YuukouAtsu(*d, prompt) != 0) return nullptr;
    data::Set_HaikinShoki(*d, data::controlSnapshotFromModel(*d));
    sampleMoments(*d);
    return d;
}

}  // namespace zuv::design::test
