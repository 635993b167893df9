// Which direction set holds the bars of a rebar location. A breakwater-head
// caisson designs its bottom slab twice, in the standard and in the head
// direction; every other member (the side walls, the partition walls, the
// footing) has one design, that of the standard direction. Every reader of a
// location asked in either set (the layout of the member-design report, the
// judgement of the rebar-edit page, the bar editor, the name in messages)
// reads the cells and gives the name of that one design: a wall asked in the
// head direction is the wall, never the empty cells of a set it has no bars
// in, nor the name of a slab room.
//
// The slab layers are told here by their names as the engineer reads them
// ("底版Ａ室－…", "底版１室－…"), not by their numbers.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "calculated_sample.h"
#include "data/codes.h"
#include "data/rebar_cell.h"
#include "data/rebar_names.h"
#include "design/limit_state/k4_layout.h"
#include "design/rebar_rules/bar_editor.h"
#include "design/rebar_rules/hantei.h"
#include "support/temp_dir.h"

namespace zuv::design {
namespace {

using data::DesignData;
using data::RebarLocation;
using namespace data::codes;

bool startsWith(const std::string& s, const char* lead) { return s.rfind(lead, 0) == 0; }

class RebarSetRule : public ::testing::Test {
  protected:
    void SetUp() override {
        // The head caisson of the samples, judged at a threshold of 1 %: every
        // check point with bars that pass is marked green, which no reader of
        // empty cells (judged red) gives.
        d = zuv::test::calculatedSample("breakwater_head.zuv", dir.path());
        ASSERT_TRUE(d);
        ASSERT_EQ(d->Teitou, TeitouKbn::Teitou);
        d->SikiiTi = 0.01;
    }

    // The layers of the caisson's bottom slab in the standard direction: the
    // locations named "底版" and a room letter.
    bool slabLayer(int loc) const { return startsWith(d->HaikinName(loc), "底版"); }

    zuv::test::TempDir dir;
    std::unique_ptr<DesignData> d;
    ScriptedPrompt prompt;
};

// Every location of the caisson asked in either set: the set whose cells are
// read, the name given, the judgement and the bar editor's cells.
TEST_F(RebarSetRule, EveryReaderTakesTheBarsAndNameOfTheLocationsOneDesign) {
    int slabs = 0, others = 0, othersGreen = 0;
    for (int loc = 0; loc <= HaikinIchi::TeibanLast; ++loc) {
        if (d->HaikinName(loc).empty()) continue;  // no location (33..42, 47..50)
        const bool slab = slabLayer(loc);
        (slab ? slabs : others) += 1;
        for (int set = 0; set <= 1; ++set) {
            SCOPED_TRACE(d->HaikinName(loc) + " asked in set " + std::to_string(set));
            const RebarLocation at{loc, set};
            const int cells = slab ? set : 0;
            const std::string name = slab && set == 1 ? d->HaikinNameTei(loc) : d->HaikinName(loc);
            if (slab && set == 1) {
                // The head direction names its slab rooms by number ("底版１室").
                EXPECT_TRUE(startsWith(name, "底版")) << name;
                EXPECT_NE(name, d->HaikinName(loc));
            }

            EXPECT_EQ(at.cellSet(), cells);
            EXPECT_EQ(at.cell(2, 1), data::RebarCell(2, 1, loc, cells));
            EXPECT_EQ(data::rebarLocationName(*d, at), name);

            // The member-design report's table of the location.
            const k4::K4Layout layout = k4::k4Layout(*d, at);
            EXPECT_EQ(layout.cells, RebarLocation(loc, cells));
            EXPECT_EQ(layout.name, name);

            // The judgement of the check point's button. A wall's cells of set 1
            // hold no bars, which the judgement calls a failure (red).
            const int16_t code = rules::Chk_HaikinHantei(*d, at, rules::Saikeisan::Nashi, prompt);
            EXPECT_EQ(code, rules::Chk_HaikinHantei(*d, RebarLocation(loc, cells),
                                                    rules::Saikeisan::Nashi, prompt));
            if (!slab && set == 1 && code == HanteiKbn::Sikii) ++othersGreen;

            // The bar editor opened on the check point.
            d->KentouTenNo = static_cast<int16_t>(loc);
            d->KentouMen = static_cast<int16_t>(set);
            d->KentouSpan = 0;
            d->KentouBunkatsu = static_cast<int16_t>(slab || loc == 0 ? 4 : d->MomentBunkatsu);
            rules::BarEditorForm form;
            rules::BarEditor editor(*d, prompt, form);
            editor.Form_Load(0, 11);
            EXPECT_EQ(editor.set(), cells);
        }
    }
    // Eight rooms of four layers; the footing, 32 side-wall layers and four
    // partition-wall layers.
    EXPECT_EQ(slabs, 32);
    EXPECT_EQ(others, 37);
    // At a threshold of 1 % most members with bars that pass are marked green,
    // in the head direction as in the standard one.
    EXPECT_GT(othersGreen, 20);
}

}  // namespace
}  // namespace zuv::design
