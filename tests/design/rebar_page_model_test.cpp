// What the rebar-edit page decides without its widgets: the buttons and
// captions of the room layout, the check point handed to the bar editor,
// the threshold, the apply-to-all rows with their undo; and the texts of the
// fatigue result summary.
#include <gtest/gtest.h>

#include "data/codes.h"
#include "data/room_layout.h"
#include "design/limit_state/member_design.h"
#include "design/rebar_rules/hirou_summary.h"
#include "design/rebar_rules/rebar_page_model.h"
#include "ls_fixture.h"
#include "platform/runtime_error.h"

namespace zuv::design::rules {
namespace {

using test::lsCaisson;
using test::setMoment;

TEST(SikiiTiFromText, APercentageWithinZeroAndOne) {
    struct Case {
        const char* text;
        double expected;
    } cases[] = {
        // Under 1 % (no number counts 0) there is no threshold, 1.0; outside
        // 0 to 100 % the ratio is left as it is, for the range to refuse.
        {"95", 0.95}, {"0.5", 1.0}, {"0.99", 1.0}, {"1", 0.01},    {"150", 1.5},
        {"100", 1.0}, {"abc", 1.0}, {"", 1.0},     {" 80 %", 0.8}, {"-20", -0.2},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(SikiiTiFromText(c.text), c.expected) << c.text;
}

TEST(SikiiTiFromText, APercentageWithDecimalsIsTheRatioADataFileGivesBack) {
    // 87.35 / 100 is a hair below 0.8735; the threshold is held as the
    // decimal number the saved data file gives back, as the input page
    // holds it, so that the window judges with the threshold zuv-calc reads.
    EXPECT_EQ(SikiiTiFromText("87.35"), 0.8735);
    EXPECT_EQ(SikiiTiFromText("92.35"), 0.9235);
    EXPECT_EQ(SikiiTiFromText("95.15"), 0.9515);
}

TEST(RebarPage, AStandardCaissonShowsItsFourWallParts) {
    auto d = lsCaisson();  // standard caisson, 2 × 2 rooms
    const char* captions[9][3] = {
        {},
        {"側壁", "", "(港外側)"},
        {"側壁", "", "(港内側)"},
        {"前壁", "", ""},
        {"", "", ""},
        {"後壁", "", ""},
        {"", "", ""},
        {"", "", ""},
        {"", "", ""},
    };
    for (int part = 1; part <= 8; ++part) {
        const WallPartView v = wallPartView(*d, part);
        EXPECT_EQ(v.shown, part == 1 || part == 2 || part == 3 || part == 5) << part;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(v.captions[i], captions[part][i]) << part;
    }
    EXPECT_FALSE(headSlabFrameShown(*d));
    EXPECT_FALSE(checkPointShown(*d, 91));
    EXPECT_TRUE(checkPointShown(*d, 17));
    EXPECT_FALSE(checkPointShown(*d, 13));
}

TEST(RebarPage, AHeadCaissonWithHeadLoadsShowsAllEightParts) {
    auto d = lsCaisson();
    d->Teitou = data::TeitouKbn::Teitou;
    d->Kouzou = data::KouzouKbn::Bouhatei;
    // The head-side wall has a design wave height of its own: head loads.
    d->SekkeiHakou(0, 0) = 8.1;
    d->SekkeiHakou(0, 3) = 10.8;
    ASSERT_EQ(data::Get_ShitsuType(*d, data::TeitouHaatsu::Kouryo), data::ShitsuTypeKbn::TeitouNN);
    EXPECT_EQ(wallPartView(*d, 1).captions[1], "堤頭側");
    EXPECT_EQ(wallPartView(*d, 4).captions[2], "(堤幹側)");
    EXPECT_EQ(wallPartView(*d, 8).captions[0], "側壁");
    EXPECT_EQ(wallPartView(*d, 8).captions[1], "堤幹側");
    EXPECT_TRUE(checkPointShown(*d, 32));
    EXPECT_TRUE(headSlabFrameShown(*d));
    EXPECT_TRUE(checkPointShown(*d, 91));
    d->TeitouTeibanShouryakuSw = data::TeitouTeibanShouryaku::Shouryaku;
    EXPECT_FALSE(checkPointShown(*d, 91));
}

TEST(RebarPage, SlabRowsAndDisabledButtonsFollowTheRooms) {
    auto d = lsCaisson();
    d->Shitsusuu(data::ShitsusuuIchi::Chokkaku) = 3;
    d->Shitsusuu(data::ShitsusuuIchi::Heiko) = 1;
    for (int i = 51; i <= 62; ++i) EXPECT_TRUE(checkPointShown(*d, i)) << i;
    for (int i = 63; i <= 82; ++i) EXPECT_FALSE(checkPointShown(*d, i)) << i;
    EXPECT_FALSE(checkPointEnabled(*d, 43));
    EXPECT_FALSE(checkPointEnabled(*d, 44));
    EXPECT_TRUE(checkPointEnabled(*d, 45));
    EXPECT_TRUE(checkPointShown(*d, 43));  // disabled, still shown
    EXPECT_FALSE(checkPointEnabled(*d, 0));
    d->FootingData(0).Kbn = data::FootingKbn::Rikugawa;
    EXPECT_TRUE(checkPointEnabled(*d, 0));
    // Row 4 of the panel changes the upper cross bars of the three rooms.
    EXPECT_EQ(ikkatsuLocations(*d, 4), (std::vector<int>{51, 55, 59}));
    EXPECT_EQ(ikkatsuLocations(*d, 7), (std::vector<int>{54, 58, 62}));
    // Rows 0..3: the layer of every shown wall part.
    EXPECT_EQ(ikkatsuLocations(*d, 0), (std::vector<int>{1, 5, 9, 17}));
    EXPECT_EQ(ikkatsuLocations(*d, 3), (std::vector<int>{4, 8, 12, 20}));
    // Rows 8..11 belong to the head direction, hidden here.
    EXPECT_TRUE(ikkatsuLocations(*d, 8).empty());
    EXPECT_EQ(checkPointButtons().size(), 33u + 4u + 32u + 32u);
}

TEST(SetKentouTen, HandsTheCheckPointToTheBarEditor) {
    auto d = lsCaisson();
    d->Shitsusuu(data::ShitsusuuIchi::Heiko) = 4;     // along the face line
    d->Shitsusuu(data::ShitsusuuIchi::Chokkaku) = 2;  // across it
    d->MomentBunkatsu = 8;
    struct Case {
        int index;
        int no, men, span, bunkatsu;
    } cases[] = {
        {0, 0, 0, 1, 4},    // footing
        {1, 1, 0, 2, 8},    // part 1 horizontal: rooms across
        {30, 30, 0, 2, 8},  // part 8 horizontal
        {10, 10, 0, 3, 8},  // part 3 horizontal: rooms along, three or more
        {21, 21, 0, 3, 8},  // part 6 horizontal
        {3, 3, 0, 0, 8},    // vertical bars
        {44, 44, 0, 0, 8},  // partition
        {62, 62, 0, 0, 4},  // slab
        {95, 55, 1, 0, 4},  // slab, head direction
    };
    for (const Case& c : cases) {
        Set_KentouTen(*d, c.index);
        EXPECT_EQ(d->KentouTenNo, c.no) << c.index;
        EXPECT_EQ(d->KentouMen, c.men) << c.index;
        EXPECT_EQ(d->KentouSpan, c.span) << c.index;
        EXPECT_EQ(d->KentouBunkatsu, c.bunkatsu) << c.index;
    }
}

// Apply-to-all on the slab of the small caisson (Md 100 kN·m in every cell
// of rooms 1 and 2, upper cross bars 51 and 55): D13 + D13 is the automatic
// arrangement (ratio 0.89); D13 alone fails (1.75); "なし" as second bar
// clears it; undo brings back the automatic bars and the flags.
TEST(ApplyIkkatsu, SetsTheBarOfTheRowAndUndoesIt) {
    auto d = lsCaisson();
    d->TekkinKagen = 2;
    d->SikiiTi = 1.0;
    ScriptedPrompt prompt;
    for (int loc : {51, 55})
        for (int p = 1; p <= 5; ++p)
            for (int l = 1; l <= 3; ++l) setMoment(*d, p, l, loc, 1, 100);
    ASSERT_TRUE(Cal_HaikinAll(*d, CalcKind::Automatic, prompt).done);
    d->HaikinFlag(2, 2, 55, 0) = 1;  // a serviceability mark, kept by every apply
    HaikinBackup backup;

    auto r = Apply_Ikkatsu(*d, backup, 4, 13, 0, true, prompt);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].button, 51);
    EXPECT_EQ(r[1].button, 55);
    EXPECT_EQ(r[0].code, data::HanteiKbn::NG);
    EXPECT_EQ(d->IkkatsuHaikinZumi(4), 1);
    EXPECT_EQ(d->IkkatsuHaikin(4).ShuKei, 13);
    EXPECT_EQ(d->IkkatsuHaikin(4).FukuKei, 0);
    EXPECT_EQ(d->IkkatsuHaikin(4).BaiPitch, 1);
    for (int loc : {51, 55})
        for (int p = 1; p <= 9; ++p)
            for (int l = 1; l <= 5; ++l) {
                EXPECT_EQ(d->HaikinKei(p, l, loc, 0), 13);
                EXPECT_EQ(d->HaikinKei2(p, l, loc, 0), 0);
                EXPECT_TRUE(d->HaikinFlag(p, l, loc, 0) & 2);
            }
    EXPECT_EQ(d->HaikinFlag(2, 2, 55, 0), 3);
    // Other rows' locations are untouched.
    EXPECT_EQ(d->HaikinKei(1, 1, 52, 0), 13);
    EXPECT_EQ(d->HaikinKei2(1, 1, 53, 0), 0);

    // A second apply without double pitch keeps only the mark.
    r = Apply_Ikkatsu(*d, backup, 4, 13, 13, false, prompt);
    EXPECT_EQ(r[0].code, data::HanteiKbn::OK);
    EXPECT_EQ(d->HaikinFlag(2, 2, 55, 0), 1);
    EXPECT_EQ(d->HaikinFlag(1, 1, 51, 0), 0);

    // Undo restores what the last apply saved, as often as asked.
    Apply_Ikkatsu(*d, backup, 4, 13, 0, false, prompt);
    for (int k = 0; k < 2; ++k) {
        r = Undo_Ikkatsu(*d, backup, 4, prompt);
        EXPECT_EQ(r[0].code, data::HanteiKbn::OK);
        EXPECT_EQ(d->HaikinKei2(3, 2, 51, 0), 13);
        EXPECT_DOUBLE_EQ(d->HaikinMudHi(3, 2, 51, 1, 0), 0.89);
    }
}

// A row applied gives every cell it sets the area of its new bars, the cells
// beyond the judged grid too (points 6 to 9 and lines Ⅰ’, Ⅲ’ of a slab
// layer), which no check recalculates; the modified arrangement takes the
// area of the bars a cell holds. Pitch set 25 cm: D13 506.8 mm2/m, at
// double pitch 253.4 -> 253 mm2 = 2.53 cm2; D13 + D13 1013.6 -> 1014 =
// 10.14 cm2. Undone, a cell gets back its bars and their area: none where
// the automatic arrangement placed none.
TEST(ApplyIkkatsu, GivesEveryCellItSetsTheAreaOfItsBars) {
    auto d = lsCaisson();
    d->TekkinKagen = 2;
    ScriptedPrompt prompt;
    for (int loc : {51, 55})
        for (int p = 1; p <= 5; ++p)
            for (int l = 1; l <= 3; ++l) setMoment(*d, p, l, loc, 1, 100);
    ASSERT_TRUE(Cal_HaikinAll(*d, CalcKind::Automatic, prompt).done);
    ASSERT_EQ(d->HaikinKei(7, 4, 51, 0), 0);
    const double automatic = d->TekkinAs(3, 2, 51, 0);
    HaikinBackup backup;

    Apply_Ikkatsu(*d, backup, 4, 13, 0, true, prompt);
    for (auto [p, l] : {std::pair{3, 2}, {7, 4}, {9, 5}, {2, 4}})
        EXPECT_DOUBLE_EQ(d->TekkinAs(p, l, 55, 0), 2.53) << p << "," << l;
    EXPECT_DOUBLE_EQ(d->TekkinAs(7, 4, 51, 0), 2.53);

    Undo_Ikkatsu(*d, backup, 4, prompt);
    EXPECT_EQ(d->HaikinKei(7, 4, 51, 0), 0);
    EXPECT_DOUBLE_EQ(d->TekkinAs(7, 4, 51, 0), 0.0);
    EXPECT_DOUBLE_EQ(d->TekkinAs(3, 2, 51, 0), automatic);

    Apply_Ikkatsu(*d, backup, 4, 13, 13, false, prompt);
    EXPECT_DOUBLE_EQ(d->TekkinAs(7, 4, 51, 0), 10.14);
    EXPECT_DOUBLE_EQ(d->TekkinAs(1, 1, 51, 0), 10.14);
}

// ---------------------------------------------------------------------------
// The fatigue result summary

data::Variant code(double v) { return data::Variant{v}; }

// A standard breakwater with three rooms across the face line and footings
// on both sides.
std::unique_ptr<data::DesignData> breakwater() {
    auto d = lsCaisson();
    d->Kouzou = data::KouzouKbn::Bouhatei;
    d->Shitsusuu(data::ShitsusuuIchi::Chokkaku) = 3;
    d->Shitsusuu(data::ShitsusuuIchi::Heiko) = 2;
    d->FootingData(0).Haba(0) = 1.0;
    d->FootingData(0).Haba(1) = 1.0;
    for (int i = 0; i <= 11; ++i)
        for (int k = 0; k <= 1; ++k) {
            d->HirouHantei(i, k) = code(data::HirouHanteiKbn::OK);
            d->HirouHantei2(i, k) = code(data::HirouHanteiKbn::Nashi);
        }
    return d;
}

TEST(HirouSummary, FillsTheRoomsAndFootingsOfTheStandardDirection) {
    auto d = breakwater();
    d->HirouHantei(2, 0) = code(data::HirouHanteiKbn::OUT);
    d->HirouHantei(4, 0) = code(data::HirouHanteiKbn::OUT);  // the landward footing, n + 1
    d->HirouHantei2(11, 0) = code(data::HirouHanteiKbn::OK);
    const HirouSummaryTexts t = Get_HirouSummary(*d);
    const std::array<std::string, 12> maxWave = {"OK",  "OK",  "OUT", "OK",  "---", "---",
                                                 "---", "---", "---", "OUT", "---", "OK"};
    EXPECT_EQ(t.LblH, maxWave);
    const std::array<std::string, 12> eachWave = {"---", "---", "---", "---", "---", "---",
                                                  "---", "---", "---", "---", "---", "OK"};
    EXPECT_EQ(t.LblH2, eachWave);
    for (int i = 0; i <= 11; ++i) {
        EXPECT_EQ(t.LblH3[i], "---") << i;
        EXPECT_EQ(t.LblH4[i], "---") << i;
    }
}

TEST(HirouSummary, ASeawardFootingOnlyLeavesTheLandwardRowEmpty) {
    auto d = breakwater();
    d->FootingData(0).Haba(1) = 0.0;
    const HirouSummaryTexts t = Get_HirouSummary(*d);
    EXPECT_EQ(t.LblH[0], "OK");
    EXPECT_EQ(t.LblH[9], "---");
}

TEST(HirouSummary, TheHeadDirectionOfAHeadCaisson) {
    auto d = breakwater();
    d->Teitou = data::TeitouKbn::Teitou;
    d->FootingData(1).Haba(0) = 0.5;  // the head direction's own footing record
    d->HirouHantei(11, 1) = code(data::HirouHanteiKbn::OUT);
    d->HirouHantei(3, 1) = code(data::HirouHanteiKbn::OUT);  // n + 1 of two rooms: no footing
    HirouSummaryTexts t = Get_HirouSummary(*d);
    EXPECT_EQ(t.LblH3[11], "OUT");
    EXPECT_EQ(t.LblH3[1], "OK");
    EXPECT_EQ(t.LblH3[2], "OK");
    EXPECT_EQ(t.LblH3[3], "---");
    EXPECT_EQ(t.LblH3[0], "OK");
    EXPECT_EQ(t.LblH3[9], "---");
    EXPECT_EQ(t.LblH4[11], "---");  // code 2 reads as an unfilled cell
    // With the head-direction slab check omitted the rooms stay empty.
    d->TeitouTeibanShouryakuSw = data::TeitouTeibanShouryaku::Shouryaku;
    t = Get_HirouSummary(*d);
    EXPECT_EQ(t.LblH3[11], "OUT");
    EXPECT_EQ(t.LblH3[1], "---");
    EXPECT_EQ(t.LblH3[0], "OK");
}

// A member line the fatigue check never judged reads "---", not "OK"; a code
// outside 0..4 is an error, not a guess.
TEST(HirouSummary, AnUnjudgedLineIsNotShownSatisfied) {
    auto d = breakwater();
    d->HirouHantei(1, 0) = data::Variant{};
    EXPECT_EQ(Get_HirouSummary(*d).LblH[1], "---");
    EXPECT_FALSE(Get_HirouSummary(*d).NotMade[1]);
    d->HirouHantei(1, 0) = code(5);
    EXPECT_THROW(Get_HirouSummary(*d), RuntimeError);
    EXPECT_EQ(hirouText(code(1)), "OUT");
}

// A member line a check of which could not be made reads "---", neither OK
// nor OUT, and says why; one judged or not checked by equivalent cycles
// gives no reason.
TEST(HirouSummary, ALineWhoseCheckWasNotMadeIsNeitherOkNorOut) {
    auto d = breakwater();
    d->HirouHantei(0, 0) = code(data::HirouHanteiKbn::MiKeisan);
    d->HirouHantei2(2, 0) = code(data::HirouHanteiKbn::KajuuNashi);
    const HirouSummaryTexts t = Get_HirouSummary(*d);
    EXPECT_EQ(t.LblH[0], "---");
    EXPECT_EQ(t.LblH2[2], "---");
    EXPECT_TRUE(t.NotMade[0]);
    EXPECT_TRUE(t.NotMade2[2]);
    EXPECT_NE(*t.NotMade[0], *t.NotMade2[2]);
    EXPECT_FALSE(t.NotMade[1]);   // OK
    EXPECT_FALSE(t.NotMade2[1]);  // no equivalent-cycle check
}

}  // namespace
}  // namespace zuv::design::rules
