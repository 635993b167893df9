// The page templates against every kind of block the writers of the main
// program emit, beyond the four bundled samples: data files written by the
// program's own data-file writer, each a sample with the options changed
// that lead the writers to other blocks and fields (side-wall loads
// converted to a uniform load, three decimals, every footing arrangement,
// the conversion of a convex slab load, the other method and edition, a
// breakwater head designed by allowable stresses, ...), calculated in this
// process as zuv-calc calculates them; then every block of every report is
// checked as zuv-view --check checks it: each has its template and each
// field its place.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "data/codes.h"
#include "data/data_file.h"
#include "data/data_session.h"
#include "data/design_data.h"
#include "design/calc_driver.h"
#include "platform/clock.h"
#include "platform/file_ops.h"
#include "platform/prompt.h"
#include "support/sample_data.h"
#include "support/temp_dir.h"
#include "ui/viewer/page_templates.h"
#include "ui/viewer/pdt_document.h"
#include "ui/viewer/template_check.h"

namespace zuv::ui::viewer {
namespace {

namespace fs = std::filesystem;
using data::DesignData;
using namespace data::codes;

struct Variant {
    const char* name;
    const char* sample;
    std::function<void(DesignData&)> edit;
};

void allowableStress(DesignData& d) {
    d.SekkeiHouhou = SekkeiHouhouKbn::Kyoyou;
    d.Kijun2007Sw = KijunKbn::H11;
}

const Variant kVariants[] = {
    // Side-wall loads converted to a uniform load (the earth pressure on
    // the rear wall of the quay wall prints its bottom intensity too), or to
    // a uniform load for inside loads and a trapezoid for outside ones.
    {"quay_wall_side_loads_uniform", "quay_wall",
     [](DesignData& d) { d.SokuhekiKanzan = SokuhekiKanzanKbn::Touhen; }},
    {"quay_wall_side_loads_by_direction", "quay_wall",
     [](DesignData& d) { d.SokuhekiKanzan = SokuhekiKanzanKbn::Betsu; }},
    {"breakwater_side_loads_uniform", "breakwater",
     [](DesignData& d) { d.SokuhekiKanzan = SokuhekiKanzanKbn::Touhen; }},
    // The quay wall's earth pressure on its rear wall is derived in the
    // report under H11 and by allowable stresses.
    {"quay_wall_h11_side_loads_uniform", "quay_wall",
     [](DesignData& d) {
         d.Kijun2007Sw = KijunKbn::H11;
         d.SokuhekiKanzan = SokuhekiKanzanKbn::Touhen;
     }},
    {"quay_wall_allowable_stress_side_loads_by_direction", "quay_wall",
     [](DesignData& d) {
         allowableStress(d);
         d.SokuhekiKanzan = SokuhekiKanzanKbn::Betsu;
     }},
    // Loads and moments printed with three decimals.
    {"quay_wall_three_decimals", "quay_wall",
     [](DesignData& d) { d.KetaKajuu = d.KetaMoment = KetaKbn::Three; }},
    {"breakwater_head_three_decimals", "breakwater_head",
     [](DesignData& d) { d.KetaKajuu = d.KetaMoment = KetaKbn::Three; }},
    // Footings on one side only, seaward or landward, and none at all.
    {"quay_wall_footing_seaward", "quay_wall",
     [](DesignData& d) { d.FootingData(0).Kbn = FootingKbn::Umigawa; }},
    {"quay_wall_footing_landward", "quay_wall",
     [](DesignData& d) { d.FootingData(0).Kbn = FootingKbn::Rikugawa; }},
    {"quay_wall_no_footing", "quay_wall",
     [](DesignData& d) { d.FootingData(0).Kbn = FootingKbn::Nashi; }},
    {"breakwater_footing_with_haunch", "breakwater",
     [](DesignData& d) {
         data::FootingRec& f = d.FootingData(0);
         for (int s = 0; s <= 2; ++s)
             if (f.Haba(s) > 0) f.Hanchi(s) = 0.3;
     }},
    // The convex slab and footing loads moved to their nearer acting point,
    // ignored, or converted as usual.
    {"quay_wall_convex_moved", "quay_wall",
     [](DesignData& d) { d.TotsuShoriTeiban = d.TotsuShoriFooting = TotsuShoriKbn::Idou; }},
    {"quay_wall_convex_ignored", "quay_wall",
     [](DesignData& d) { d.TotsuShoriTeiban = d.TotsuShoriFooting = TotsuShoriKbn::Mushi; }},
    {"breakwater_convex_usual", "breakwater",
     [](DesignData& d) { d.TotsuShoriTeiban = d.TotsuShoriFooting = TotsuShoriKbn::Tsuujou; }},
    // The loads taken per acting position, and per span side.
    {"quay_wall_loads_per_position", "quay_wall",
     [](DesignData& d) { d.SokuhekiKajuuSaiyou = d.TeibanKajuuSaiyou = KajuuSaiyouKbn::IchiMax; }},
    {"breakwater_loads_per_side", "breakwater",
     [](DesignData& d) { d.SokuhekiKajuuSaiyou = d.TeibanKajuuSaiyou = KajuuSaiyouKbn::KataMax; }},
    // The other method and edition: the quay wall (earthquake state,
    // surcharges, dynamic water pressure) and the breakwater head by
    // allowable stresses under H11; the quay wall by limit states under H11.
    {"quay_wall_allowable_stress", "quay_wall", allowableStress},
    {"quay_wall_limit_state_h11", "quay_wall",
     [](DesignData& d) { d.Kijun2007Sw = KijunKbn::H11; }},
    {"breakwater_head_allowable_stress", "breakwater_head", allowableStress},
    {"breakwater_h11_limit_state", "breakwater_h11",
     [](DesignData& d) { d.SekkeiHouhou = SekkeiHouhouKbn::Genkai; }},
    // Shear checked as a bar member and by the 2017 deep-beam model.
    {"quay_wall_shear_bar_member", "quay_wall",
     [](DesignData& d) { d.SendanModel = SendanKbn::Bou; }},
    {"breakwater_shear_deep_2017", "breakwater",
     [](DesignData& d) { d.SendanModel = SendanKbn::Deep2017; }},
    // Fatigue waves strong enough that the check goes on rank by rank.
    {"breakwater_fatigue_by_rank", "breakwater",
     [](DesignData& d) { zuv::test::strengthenFatigueWaves(d, 1.8); }},
};

class ReportVariantsTest : public ::testing::TestWithParam<Variant> {};

TEST_P(ReportVariantsTest, EveryBlockHasItsTemplateAndEveryFieldItsPlace) {
    const Variant& v = GetParam();
    zuv::test::TempDir dir;
    // The variant's data file, written by the data-file writer.
    const fs::path file = dir / (std::string(v.name) + ".zuv");
    {
        auto d = zuv::test::openSample(std::string(v.sample) + ".zuv", dir.path());
        v.edit(*d);
        d->DataFileName = file;
        d->DataFileBase = dir / v.name;
        data::Write_DataFile(*d, {});
    }
    auto d = data::makeDesignData();
    ScriptedPrompt prompt;
    ASSERT_TRUE(data::Open_DataFile(*d, file, prompt));
    const fs::path out = dir / "out";
    fs::create_directories(out);
    d->AppPath = out;
    d->ProgramPath = ZUV_RESOURCE_DIR;
    ASSERT_TRUE(data::Read_Khyo(*d, prompt));
    ASSERT_TRUE(data::Read_NewTek(*d, d->TekkinKikaku, prompt));
    design::CalcFrontEnd frontEnd;
    const FixedClock clock(DateTime{2026, 12, 13, 1, 0, 0});
    ASSERT_EQ(
        design::RunCalculation(*d, design::CalcKind::Automatic, frontEnd, prompt, clock).status,
        design::CalcStatus::Calculated);
    std::vector<PdtDocument> reports;
    for (const fs::path& f : listMatching(out, "*.pdt")) reports.push_back(readPdt(f));
    ASSERT_GE(reports.size(), 5u);
    static const TemplateSet templates =
        TemplateSet::load(fs::path(ZUV_RESOURCE_DIR) / "templates");
    std::string gaps;
    for (const TemplateGap& g : templateGaps(reports, templates)) gaps += describeGap(g) + "\n";
    EXPECT_EQ(gaps, "");
}

INSTANTIATE_TEST_SUITE_P(DataFiles, ReportVariantsTest, ::testing::ValuesIn(kVariants),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zuv::ui::viewer
