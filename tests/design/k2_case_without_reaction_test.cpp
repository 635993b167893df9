// A bottom-slab case without a reaction in its direction combines no loads,
// but the permanent loads of its tide level do not depend on the reaction:
// its tables in K2.pdt print its own water load, slab self-weight and
// footing weights beside their inputs, never zeros nor the values of the
// case before it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calculated_sample.h"
#include "data/codes.h"
#include "platform/text_file.h"
#include "report_fields.h"
#include "support/temp_dir.h"

namespace zuv::design {
namespace {

using Lines = std::vector<std::string>;
using zuv::test::fieldAfter;

// The bundled breakwater, written with the data-file writer, whose wave
// trough at L.W.L (case 6) has no reaction. The case before it, the trough
// at H.W.L, has other water. By hand for L.W.L 0.000 on the bottom -17.000:
//   water F = 10.10 x 17.0 = 171.70;
//   slab D = 22.6 x 0.5 (lid) + 18.0 x 18.2 (fill) + 24.5 x 0.8 (slab),
//     no room surcharge: 11.3 + 327.6 + 19.6 = 358.50;
//   footings (24.5 - 10.1) x 0.7 = 10.08 at the tips and 14.4 x 1.0 =
//     14.40 at the roots, with the armour of 20: 30.08 and 34.40.
TEST(K2CaseWithoutReaction, TheTablesPrintTheCasesOwnPermanentLoads) {
    zuv::test::TempDir dir;
    auto d = zuv::test::writtenSample("breakwater.zuv", dir.path(), "no_reaction.zuv",
                                      [](data::DesignData& m) { m.HanryokuData(6, 0).Haba = 0.0; });
    ASSERT_TRUE(d);
    ASSERT_TRUE(zuv::test::calculate(*d));
    const Lines k2 = readTextLines(dir / "K2.pdt");
    const std::string c6 = "00    終局時 波の谷 L.W.L";
    EXPECT_EQ(fieldAfter(k2, 0, c6, "完底3.pfm", "02"), "0.000");
    EXPECT_EQ(fieldAfter(k2, 0, c6, "完底3.pfm", "03"), "-17.000");
    EXPECT_EQ(fieldAfter(k2, 0, c6, "完底3.pfm", "04"), "10.10");
    EXPECT_EQ(fieldAfter(k2, 0, c6, "完底3.pfm", "05"), "171.70");
    EXPECT_EQ(fieldAfter(k2, 0, c6, "完底1.pfm", "10"), "358.50");
    EXPECT_EQ(fieldAfter(k2, 0, c6, "完底2.pfm", "12"), "30.08");
    EXPECT_EQ(fieldAfter(k2, 0, c6, "完底2.pfm", "13"), "34.40");
}

// The breakwater-head sample with the head direction's wave trough at
// H.W.L (case 5) given no reaction: its water load is the sea water 10.10
// kN/m3 over the depth 1.600 - (-17.000) = 18.6 m, 187.86 kN/m2, as for the
// wave crest at H.W.L before it, and its slab self-weight 358.50.
TEST(K2CaseWithoutReaction, TheHeadDirectionPrintsTheCasesOwnPermanentLoads) {
    zuv::test::TempDir dir;
    auto d = zuv::test::writtenSample("breakwater_head.zuv", dir.path(), "no_reaction.zuv",
                                      [](data::DesignData& m) { m.HanryokuData(5, 1).Haba = 0.0; });
    ASSERT_TRUE(d);
    ASSERT_EQ(d->KentouChoui(1, 1), 1);  // H.W.L is checked in the head direction
    ASSERT_TRUE(zuv::test::calculate(*d));
    const Lines k2 = readTextLines(dir / "K2.pdt");
    const auto head = std::find(k2.begin(), k2.end(), "$M2 底版・フーチング－法線平行方向断面");
    ASSERT_NE(head, k2.end());
    const std::size_t from = static_cast<std::size_t>(head - k2.begin());
    EXPECT_EQ(fieldAfter(k2, from, "00    終局時 波の山 H.W.L", "完底3.pfm", "05"), "187.86");
    EXPECT_EQ(fieldAfter(k2, from, "00    終局時 波の谷 H.W.L", "完底3.pfm", "05"), "187.86");
    EXPECT_EQ(fieldAfter(k2, from, "00    終局時 波の谷 H.W.L", "完底1.pfm", "10"), "358.50");
}

// The allowable-stress breakwater, written with the data-file writer, whose
// wave cases at L.W.L (crest, case 2, and trough, case 6) have no reaction:
// each prints the permanent loads of L.W.L beside their inputs, as the calm
// state beside them does. By hand, L.W.L 0.000 and γw 10.10:
//   water F = 10.10 x (0.000 - bottom): 10.10 x 17.000 = 171.70 on the
//     sample's bottom -17.000, 10.10 x 4.000 = 40.40 on a bottom of -4.000;
//   slab D = 22.60 x 0.500 (lid) + 18.00 x 18.200 (fill) + 24.50 x 0.800
//     (slab), no room surcharge: 11.30 + 327.60 + 19.60 = 358.50;
//   footings (24.50 - 10.10) x 0.700 = 10.08 at the tips and 14.40 x 1.000
//     = 14.40 at the roots, with the armour of 20.000: 30.08 and 34.40,
//     seaward tip and root, then landward root and tip.
TEST(K2CaseWithoutReaction, TheAllowableStressTablesPrintTheCasesOwnPermanentLoads) {
    const struct {
        double bottom;
        const char* bottomText;
        const char* water;
    } bottoms[] = {{-17.0, "-17.000", "171.70"}, {-4.0, "-4.000", "40.40"}};
    for (const auto& b : bottoms) {
        SCOPED_TRACE(b.bottomText);
        zuv::test::TempDir dir;
        auto d = zuv::test::writtenSample("breakwater_h11.zuv", dir.path(), "no_reaction.zuv",
                                          [&](data::DesignData& m) {
                                              m.Hyoukou(data::HyoukouIchi::Katan) = b.bottom;
                                              m.HanryokuData(2, 0).Haba = 0.0;
                                              m.HanryokuData(6, 0).Haba = 0.0;
                                          });
        ASSERT_TRUE(d);
        ASSERT_TRUE(zuv::test::calculate(*d));
        const Lines k2 = readTextLines(dir / "K2.pdt");
        for (const std::string heading : {"01    波の山 L.W.L", "01    波の谷 L.W.L"}) {
            SCOPED_TRACE(heading);
            const auto at = std::find(k2.begin(), k2.end(), heading);
            ASSERT_NE(at, k2.end());
            const std::size_t from = static_cast<std::size_t>(at - k2.begin());
            EXPECT_EQ(fieldAfter(k2, from, heading, "完底3.pfm", "02"), "0.000");
            EXPECT_EQ(fieldAfter(k2, from, heading, "完底3.pfm", "03"), b.bottomText);
            EXPECT_EQ(fieldAfter(k2, from, heading, "完底3.pfm", "04"), "10.10");
            EXPECT_EQ(fieldAfter(k2, from, heading, "完底3.pfm", "05"), b.water);
            EXPECT_EQ(fieldAfter(k2, from, heading, "完底1.pfm", "10"), "358.50");
            EXPECT_EQ(fieldAfter(k2, from, heading, "完底2.pfm", "12"), "30.08");
            EXPECT_EQ(fieldAfter(k2, from, heading, "完底2.pfm", "13"), "34.40");
            // The landward footing: the second table of the case.
            const auto seaward = std::find(at, k2.end(), "$0  完底2.pfm");
            ASSERT_NE(seaward, k2.end());
            const std::size_t after = static_cast<std::size_t>(seaward - k2.begin()) + 1;
            EXPECT_EQ(fieldAfter(k2, after, k2[after], "完底2.pfm", "00"), "港内側付根");
            EXPECT_EQ(fieldAfter(k2, after, k2[after], "完底2.pfm", "12"), "34.40");
            EXPECT_EQ(fieldAfter(k2, after, k2[after], "完底2.pfm", "13"), "30.08");
        }
    }
}

}  // namespace
}  // namespace zuv::design
