// The input pages in the main window, driven as the engineer drives them:
// switching the design method, edition, structure and caisson kind; showing
// the page sets and their tabs; typing into boxes and leaving them; the
// sketch lines lit while a box has the focus.
#include <QCheckBox>
#include <QStatusBar>
#include <map>

#include "ui/main/page_tour.h"

#include "input_pages_fixture.h"
#include "ui/platform/flex_grid.h"

namespace zuv::ui::input_pages::test {
namespace {

const QColor kBlack = QBColor(0), kYellow = QBColor(14), kWhite = QBColor(15);

// ---------------------------------------------------------------------------
// Page sets and navigation.

TEST_F(InputPagesTest, TheFirstLayoutShowsTheDesignConditionsOnTabZero) {
    d->KeisanZumiFlag = 1;
    ASSERT_TRUE(open());
    EXPECT_FALSE(pageSet("ST1")->isHidden());
    for (const char* st : {"ST2", "ST3", "ST4", "ST5", "ST6"}) EXPECT_TRUE(pageSet(st)->isHidden());
    EXPECT_EQ(pageSet("ST1")->currentIndex(), 0);
    for (int k = 0; k <= 7; ++k) EXPECT_EQ(enabled("F1", k), k == 0) << k;
    EXPECT_EQ(window->data().KeisanZumiFlag, 0);
    // Three rooms in each direction.
    EXPECT_EQ(as<QComboBox>("cbo_T1")->currentText(), QStringLiteral("3"));
    EXPECT_EQ(as<QComboBox>("cbo_T2")->currentText(), QStringLiteral("3"));
}

// Every one-line label of every page is as large as QLabel's own hint would
// make it, measured the way the forms are built (once per caption and type).
TEST_F(InputPagesTest, EveryOneLineLabelIsAsLargeAsItsOwnHint) {
    ASSERT_TRUE(open());
    int labels = 0;
    for (const QLabel* l : window->findChildren<QLabel*>()) {
        if (l->wordWrap()) continue;
        ++labels;
        EXPECT_EQ(oneLineLabelSize(l), l->sizeHint()) << l->objectName().toStdString();
    }
    EXPECT_GT(labels, 200);
}

// The captions of a page are measured when the page is first shown: every
// label of every page the engineer opens, and the page's minimum size (how
// far it scrolls), are then exactly as when every caption is measured while
// the window is built; a page not opened yet keeps its labels as drawn.
TEST_F(InputPagesTest, APageShownLateHasTheLabelsAndSizeOfAPageFittedWhenBuilt) {
    struct Seen {
        std::map<std::string, QRect> labels;  // by page and name
        std::map<std::string, QSize> pages;   // the minimum size of each page
    };
    // Shows every page the engineer can open, in the tour's order, and takes
    // each page's labels and size as shown.
    auto showEveryPage = [this] {
        Seen seen;
        main::tourInputPages(*window, [&](const std::string& name, int k) {
            QWidget* page = get(name, k);
            const std::string at = name + "(" + std::to_string(k) + ") ";
            seen.pages[at] = page->minimumSize();
            for (const QLabel* l : page->findChildren<QLabel*>())
                seen.labels[at + l->objectName().toStdString()] = l->geometry();
        });
        return seen;
    };
    // Every page twice: the second time, after every other has been shown,
    // finds each as the first.
    auto tour = [&showEveryPage] {
        const Seen seen = showEveryPage();
        const Seen again = showEveryPage();
        EXPECT_EQ(again.pages, seen.pages);
        EXPECT_EQ(again.labels, seen.labels);
        return seen;
    };
    labelFit = LabelFit::Now;
    ASSERT_TRUE(open());
    const Seen built = tour();
    std::map<std::string, QRect> drawnAtOnce;
    for (const QLabel* l : get("ST3", 1)->findChildren<QLabel*>())
        drawnAtOnce[l->objectName().toStdString()] = l->geometry();
    window->data().MiHozonFlag = 0;
    window->close();
    window.reset();
    d = data::makeDesignData();

    labelFit = LabelFit::WhenShown;
    ASSERT_TRUE(open());
    // A page not shown yet: its captions not measured, some labels smaller
    // than fitted, no minimum size.
    int unfitted = 0;
    for (const QLabel* l : get("ST3", 1)->findChildren<QLabel*>())
        if (l->geometry() != drawnAtOnce.at(l->objectName().toStdString())) ++unfitted;
    EXPECT_GT(unfitted, 0);
    EXPECT_EQ(get("ST3", 1)->minimumSize(), QSize(0, 0));
    const Seen late = tour();
    EXPECT_GE(built.pages.size(), 10u);
    EXPECT_GE(built.labels.size(), 300u);
    EXPECT_EQ(late.pages, built.pages);
    EXPECT_EQ(late.labels.size(), built.labels.size());
    for (const auto& [name, rect] : built.labels) {
        auto it = late.labels.find(name);
        ASSERT_NE(it, late.labels.end()) << name;
        EXPECT_EQ(it->second, rect) << name;
    }
}

TEST_F(InputPagesTest, AMenuIndexWithoutAPageSetOnlyShowsTheStatusBar) {
    ASSERT_TRUE(open());
    menu(2);
    window->statusBar()->hide();
    pages->mnuInput_Click(window->context(), 4);
    EXPECT_FALSE(window->statusBar()->isHidden());
    EXPECT_FALSE(pageSet("ST2")->isHidden());
    EXPECT_TRUE(pageSet("ST1")->isHidden());
}

TEST_F(InputPagesTest, TheDesignConditionTabsEnableOnlyTheirContainer) {
    ASSERT_TRUE(open());
    QTabWidget* st1 = pageSet("ST1");
    for (int tab = 0; tab <= 5; ++tab) {
        st1->setCurrentIndex(tab);
        for (int k = 0; k <= 7; ++k) EXPECT_EQ(enabled("F1", k), k == tab) << tab << "," << k;
    }
    // Tab 6: the container of the method chosen.
    st1->setCurrentIndex(6);
    EXPECT_TRUE(enabled("F1", 7));
    EXPECT_FALSE(enabled("F1", 6));
    st1->setCurrentIndex(0);
    select("OS", 0);
    st1->setCurrentIndex(6);
    EXPECT_TRUE(enabled("F1", 6));
    EXPECT_FALSE(enabled("F1", 7));
    EXPECT_FALSE(enabled("F1", 0));
}

TEST_F(InputPagesTest, TheBodyDimensionsOpenOnTabZeroWithOneContainerEnabled) {
    ASSERT_TRUE(open());
    pageSet("ST2")->setCurrentIndex(1);
    menu(2);
    EXPECT_FALSE(pageSet("ST2")->isHidden());
    EXPECT_EQ(pageSet("ST2")->currentIndex(), 0);
    EXPECT_TRUE(enabled("F2", 0));
    EXPECT_FALSE(enabled("F2", 1));
    pageSet("ST2")->setCurrentIndex(1);
    EXPECT_FALSE(enabled("F2", 0));
    EXPECT_TRUE(enabled("F2", 1));
    pageSet("ST2")->setCurrentIndex(0);
    EXPECT_TRUE(enabled("F2", 0));
    EXPECT_FALSE(enabled("F2", 1));
}

TEST_F(InputPagesTest, TheCentralRoomsShowFromThreeRoomsInADirection) {
    ASSERT_TRUE(open());
    struct Case {
        int along, across;
        bool shown;
    } cases[] = {{2, 2, false}, {3, 2, true}, {2, 3, true}, {1, 1, false}, {8, 1, true}};
    for (const Case& c : cases) {
        choose("cbo_T1", c.along - 1);
        choose("cbo_T2", c.across - 1);
        menu(2);
        EXPECT_EQ(shown("FFF", 13), c.shown) << c.along << "x" << c.across;
    }
}

TEST_F(InputPagesTest, ShowingTheBodyDimensionsWritesTheOverallWidths) {
    ASSERT_TRUE(open());
    // Two rooms along (end rooms 5.0, partition 0.2, side walls 0.4):
    // 0.4 + 2 x 5.0 + 0.2 + 0.4 = 11.0. Three rooms across with footings on
    // both sides (1.5): 1.5 + 0.5 + 2 x 4.0 + 3.0 + 2 x 0.2 + 0.4 + 1.5 = 15.3.
    choose("cbo_T1", 1);
    choose("cbo_T2", 2);
    choose("Cbo_F", 1);
    box("T6")->setText("5.0");
    box("T7")->setText("4.0");
    box("T8")->setText("9.9");  // no central room along the face line
    box("T9")->setText("3.0");
    box("T11", 0)->setText("0.5");
    box("T11", 1)->setText("0.4");
    box("T11", 2)->setText("0.4");
    box("T12")->setText("0.2");
    box("T14")->setText("1.5");
    menu(2);
    EXPECT_EQ(caption("Lbl", 370), QStringLiteral("法線平行方向 11.000m"));
    EXPECT_EQ(caption("Lbl", 371), QStringLiteral("法線直角方向 15.300m"));
}

// ---------------------------------------------------------------------------
// Design-method and structure switches.

TEST_F(InputPagesTest, TheDesignMethodSwitchesTheMethodTabAndTheFactorPages) {
    ASSERT_TRUE(open());
    select("O係防", 2);
    select("OS", 0);
    EXPECT_EQ(pageSet("ST1")->tabText(6), QStringLiteral("許容"));
    EXPECT_TRUE(shown("F1", 6));
    EXPECT_FALSE(shown("F1", 7));
    EXPECT_FALSE(window->menuItem("mnuInput", 5)->isEnabled());
    EXPECT_FALSE(window->toolbar1Button(5)->isEnabled());
    EXPECT_FALSE(window->menuItem("mnuInput", 6)->isEnabled());
    EXPECT_FALSE(as<QCheckBox>("ChkK2007")->isChecked());
    EXPECT_FALSE(enabled("ChkK2007"));

    select("OS", 1);
    EXPECT_EQ(pageSet("ST1")->tabText(6), QStringLiteral("限界"));
    EXPECT_FALSE(shown("F1", 6));
    EXPECT_TRUE(shown("F1", 7));
    EXPECT_TRUE(window->menuItem("mnuInput", 5)->isEnabled());
    // A limit-state breakwater: the fatigue pages.
    EXPECT_TRUE(window->menuItem("mnuInput", 6)->isEnabled());
    EXPECT_TRUE(window->toolbar1Button(6)->isEnabled());
    EXPECT_TRUE(as<QCheckBox>("ChkK2007")->isChecked());
    EXPECT_TRUE(enabled("ChkK2007"));
}

TEST_F(InputPagesTest, ABreakwaterUnderTheAllowableStressMethodHasNoFatiguePages) {
    ASSERT_TRUE(open());
    select("OS", 0);
    select("O係防", 2);
    EXPECT_FALSE(window->menuItem("mnuInput", 6)->isEnabled());
    select("OS", 1);
    EXPECT_TRUE(window->menuItem("mnuInput", 6)->isEnabled());
    select("O係防", 1);
    EXPECT_FALSE(window->menuItem("mnuInput", 6)->isEnabled());
}

TEST_F(InputPagesTest, TheStructureSwitchesTheWaterLevelsAndTheCaissonKind) {
    ASSERT_TRUE(open());
    breakwaterHead();
    EXPECT_FALSE(shown("TH1", 10));
    EXPECT_TRUE(shown("TH1", 12));
    EXPECT_TRUE(shown("Lbl", 13));
    EXPECT_EQ(caption("Label200"), QStringLiteral("H.W.L"));
    for (const char* name : {"txtNName"}) EXPECT_TRUE(shown(name));
    for (int k : {12, 210, 211}) EXPECT_TRUE(shown("Lbl", k)) << k;
    EXPECT_TRUE(enabled("FFF", 75));
    EXPECT_TRUE(enabled("FFF", 88));
    EXPECT_TRUE(enabled("O堤方", 1));
    EXPECT_TRUE(enabled("Chk堤頭側底版省略"));

    // A quay wall is never a breakwater-head caisson.
    select("O係防", 1);
    EXPECT_TRUE(IsSelected(controls(), "O函", 0));
    EXPECT_FALSE(enabled("FFF", 75));
    EXPECT_FALSE(enabled("O函", 0));
    EXPECT_FALSE(enabled("O函", 1));
    EXPECT_FALSE(enabled("FFF", 88));
    EXPECT_FALSE(enabled("Chk堤頭側底版省略"));
    EXPECT_TRUE(shown("TH1", 10));
    EXPECT_FALSE(shown("TH1", 12));
    EXPECT_EQ(caption("Label200"), QStringLiteral("R.W.L"));
    EXPECT_FALSE(shown("txtNName"));
    EXPECT_FALSE(shown("TH1", 11));
}

TEST_F(InputPagesTest, TheChlorideCheckEnablesItsDetailButton) {
    ASSERT_TRUE(open());
    EXPECT_FALSE(enabled("cmd2002"));
    select("O示方", 2);
    EXPECT_TRUE(enabled("cmd2002"));
    select("O示方", 1);
    EXPECT_FALSE(enabled("cmd2002"));
}

// ---------------------------------------------------------------------------
// External forces.

TEST_F(InputPagesTest, TheExternalForcesOfAQuayWallOpenOnTheReactions) {
    ASSERT_TRUE(open());
    struct Case {
        bool genkai, h19;
        bool earthPressure, dynamicWater;
        const char *l1, *l2;
        bool l2Row;
    } cases[] = {
        {false, false, true, false, "地震時", "", false},
        {true, true, false, true, "L1地震時", "L2地震時", true},
        {true, false, true, false, "L1地震時", "L2地震時", true},
    };
    for (const Case& c : cases) {
        menu(1);
        quayWall(c.genkai);
        if (c.genkai && !c.h19) untick("ChkK2007");
        menu(3);
        QTabWidget* st3 = pageSet("ST3");
        EXPECT_EQ(st3->currentIndex(), 1);
        EXPECT_FALSE(st3->isTabEnabled(0));
        EXPECT_EQ(st3->isTabEnabled(3), c.earthPressure) << c.genkai << c.h19;
        EXPECT_EQ(st3->isTabEnabled(5), c.dynamicWater) << c.genkai << c.h19;
        EXPECT_EQ(caption("Lbl", 103), QString::fromUtf8(c.l1));
        EXPECT_EQ(caption("Lbl", 337), QString::fromUtf8(c.l2));
        for (const char* array : {"T反外", "T反内", "T反幅"}) EXPECT_EQ(shown(array, 23), c.l2Row);
        // The reaction tab enables the quay-wall frame only.
        EXPECT_TRUE(enabled("F3", 4));
        EXPECT_FALSE(enabled("F3", 1));
        EXPECT_TRUE(shown("F3", 3));
        EXPECT_FALSE(shown("F3", 1));
    }
}

TEST_F(InputPagesTest, TheExternalForcesOfABreakwaterOpenOnTheUplift) {
    ASSERT_TRUE(open());
    breakwaterHead();
    menu(3);
    QTabWidget* st3 = pageSet("ST3");
    EXPECT_EQ(st3->currentIndex(), 0);
    EXPECT_TRUE(st3->isTabEnabled(0));
    EXPECT_FALSE(st3->isTabEnabled(3));
    EXPECT_TRUE(st3->isTabEnabled(5));  // H19 ticked
    EXPECT_TRUE(shown("F3", 1));
    EXPECT_TRUE(shown("FG", 8));
    EXPECT_TRUE(enabled("F3", 0));
    for (int k : {1, 2, 3, 4, 5, 6}) EXPECT_FALSE(enabled("F3", k)) << k;
}

TEST_F(InputPagesTest, TheSurchargeRowsFollowTheStructureAndTheNamedTide) {
    ASSERT_TRUE(open());
    quayWall();
    menu(3);
    // Left to right over footing positions 1 to 4, seaward tip first.
    EXPECT_EQ(caption("Lbl", 121), QStringLiteral("海側先端"));
    EXPECT_EQ(caption("Lbl", 124), QStringLiteral("陸側先端"));
    for (int k : {174, 175, 188, 190}) EXPECT_FALSE(shown("Lbl", k));
    EXPECT_TRUE(shown("T積載", 1));
    EXPECT_FALSE(shown("T積載", 11));
    EXPECT_FALSE(shown("T積載", 21));

    menu(1);
    select("O係防", 2);
    box("txtNName")->setText("");
    menu(3);
    EXPECT_EQ(caption("Lbl", 121), QStringLiteral("港外先端"));
    EXPECT_TRUE(shown("Lbl", 175));
    EXPECT_TRUE(shown("T積載", 38));
    EXPECT_FALSE(shown("lblNName", 0));
    EXPECT_FALSE(shown("T積載", 42));
    box("txtNName")->setText("H.H.W.L");
    menu(3);
    EXPECT_TRUE(shown("lblNName", 1));
    EXPECT_EQ(caption("lblNName", 1), QStringLiteral("H.H.W.L"));
    EXPECT_TRUE(shown("T積載", 21));
}

TEST_F(InputPagesTest, TheUpliftFramesFollowMethodAndCaissonKind) {
    ASSERT_TRUE(open());
    struct Case {
        bool genkai, head;
        const char* fg1;
        const char* fg2;  // nullptr: hidden
        const char* fg13;
        const char* fg14;
    } cases[] = {
        {false, false, "揚圧力(kN/m2)", nullptr, nullptr, nullptr},
        {false, true, "揚圧力(kN/m2)－標準方向", nullptr, "揚圧力(kN/m2)－堤頭方向", nullptr},
        {true, false, "終局時の揚圧力(kN/m2)", "使用時の揚圧力(kN/m2)", nullptr, nullptr},
        {true, true, "終局時の揚圧力(kN/m2)－標準方向", "使用時の揚圧力(kN/m2)－標準方向",
         "終局時の揚圧力(kN/m2)－堤頭方向", "使用時の揚圧力(kN/m2)－堤頭方向"},
    };
    for (const Case& c : cases) {
        menu(1);
        select("OS", c.genkai ? 1 : 0);
        select("O係防", 2);
        select("O函", c.head ? 1 : 0);
        menu(3);
        const std::pair<int, const char*> frames[] = {
            {1, c.fg1}, {2, c.fg2}, {13, c.fg13}, {14, c.fg14}};
        for (const auto& [k, title] : frames) {
            EXPECT_EQ(shown("FG", k), title != nullptr) << c.genkai << c.head << " FG " << k;
            if (title) { EXPECT_EQ(caption("FG", k), QString::fromUtf8(title)); }
        }
    }
}

TEST_F(InputPagesTest, TheUpliftRowsFollowTheNamedTideAndTheUpliftShape) {
    ASSERT_TRUE(open());
    breakwaterHead();
    box("txtSName", 4)->setText("港外");
    box("txtSName", 5)->setText("港内");
    box("txtNName")->setText(" ");  // a blank is a name
    menu(3);
    EXPECT_EQ(caption("Lbl", 373), QStringLiteral("港外"));
    EXPECT_EQ(caption("Lbl", 376), QStringLiteral("港内"));
    EXPECT_EQ(caption("lblNName", 7), QStringLiteral(" "));
    EXPECT_TRUE(shown("B揚2", 15));
    box("txtNName")->setText("");
    pageSet("ST3")->setCurrentIndex(1);
    pageSet("ST3")->setCurrentIndex(0);
    EXPECT_EQ(caption("lblNName", 2), QString());
    for (const char* array : {"T揚", "T揚2", "B揚", "B揚2"})
        for (int k : {3, 7, 11, 15}) EXPECT_FALSE(shown(array, k)) << array << k;
    EXPECT_TRUE(shown("T揚", 2));

    // The second edge is entered for a trapezoidal uplift only; its texts stay.
    box("T揚2", 5)->setText("12.000");
    EXPECT_FALSE(enabled("T揚2", 5));
    select("ChkYoDai");
    pageSet("ST3")->setCurrentIndex(1);
    pageSet("ST3")->setCurrentIndex(0);
    for (int k = 1; k <= 16; ++k) {
        EXPECT_TRUE(enabled("T揚2", k)) << k;
        EXPECT_TRUE(enabled("B揚2", k)) << k;
    }
    EXPECT_EQ(box("T揚2", 5)->text(), QStringLiteral("12.000"));
}

TEST_F(InputPagesTest, TheReactionFramesFollowMethodCaissonAndCalmState) {
    ASSERT_TRUE(open());
    struct Case {
        bool genkai, head, calm;
        std::vector<int> shownFrames;
        const char* fg4;
    } cases[] = {
        {false, false, true, {4, 6}, "底版反力(kN/m2)"},
        {false, false, false, {4}, "底版反力(kN/m2)"},
        {false, true, false, {4, 10}, "底版反力(kN/m2)－標準方向"},
        {false, true, true, {4, 6, 10, 12}, "底版反力(kN/m2)－標準方向"},
        {true, false, false, {4, 5, 6}, "終局時の底版反力(kN/m2)"},
        {true, true, false, {4, 5, 6, 10, 11, 12}, "終局時の底版反力(kN/m2)－標準方向"},
    };
    for (const Case& c : cases) {
        menu(1);
        select("OS", c.genkai ? 1 : 0);
        select("O係防", 2);
        select("O函", c.head ? 1 : 0);
        select("O静", c.calm ? 1 : 2);
        menu(3);
        pageSet("ST3")->setCurrentIndex(1);
        for (int k : {4, 5, 6, 10, 11, 12}) {
            const bool expected =
                std::find(c.shownFrames.begin(), c.shownFrames.end(), k) != c.shownFrames.end();
            EXPECT_EQ(shown("FG", k), expected) << c.genkai << c.head << c.calm << " FG " << k;
        }
        EXPECT_EQ(caption("FG", 4), QString::fromUtf8(c.fg4));
        EXPECT_TRUE(enabled("F3", 1));
        EXPECT_FALSE(enabled("F3", 4));
    }
    EXPECT_EQ(caption("FG", 12), QStringLiteral("静穏時の底版反力(kN/m2)－堤頭方向"));
    EXPECT_EQ(caption("FG", 11), QStringLiteral("使用時の底版反力(kN/m2)－堤頭方向"));
}

TEST_F(InputPagesTest, TheReactionTabShowsTheOverallWidthOfTheSlab) {
    ASSERT_TRUE(open());
    // Across: kind 両側 with a 1.5 footing, three rooms 4.0 / 3.0 / 4.0,
    // front 0.5, back 0.4, partitions 0.2: 1.5 + 0.5 + 8.0 + 3.0 + 0.4 + 0.4
    // + 1.5 = 15.3. Along: 0.4 + 3 rooms (5.0, 4.0, 5.0) + 0.4 + 0.4 = 15.2.
    choose("Cbo_F", 1);
    for (const auto& [name, text] :
         std::initializer_list<std::pair<const char*, const char*>>{{"T6", "5.0"},
                                                                    {"T7", "4.0"},
                                                                    {"T8", "4.0"},
                                                                    {"T9", "3.0"},
                                                                    {"T12", "0.2"},
                                                                    {"T14", "1.5"}})
        box(name)->setText(text);
    box("T11", 0)->setText("0.5");
    box("T11", 1)->setText("0.4");
    box("T11", 2)->setText("0.4");
    select("O係防", 2);
    menu(3);
    pageSet("ST3")->setCurrentIndex(1);
    EXPECT_EQ(caption("Lbl底版全体幅"), QStringLiteral("底版全体幅 15.300m"));
    menu(1);
    select("O函", 1);
    menu(3);
    pageSet("ST3")->setCurrentIndex(1);
    EXPECT_EQ(caption("Lbl底版全体幅"),
              QStringLiteral("底版全体幅 [法直方向15.300m]、[法平方向15.200m]"));
}

TEST_F(InputPagesTest, TheNamedTideRowsOfTheReactions) {
    ASSERT_TRUE(open());
    breakwaterHead();
    box("txtNName")->setText("設計潮位");
    menu(3);
    pageSet("ST3")->setCurrentIndex(1);
    for (int k : {4, 5, 6, 10, 11, 12})
        EXPECT_EQ(caption("lblNName", k), QStringLiteral("設計潮位"));
    for (int k : {3, 7, 11, 15, 19}) EXPECT_TRUE(shown("B反幅", k)) << k;
    EXPECT_TRUE(shown("Lbl", 243));
    box("txtNName")->setText("");
    pageSet("ST3")->setCurrentIndex(0);
    pageSet("ST3")->setCurrentIndex(1);
    for (int k : {3, 7, 11, 15, 19}) EXPECT_FALSE(shown("T反外", k)) << k;
    EXPECT_FALSE(shown("Lbl", 50));
    EXPECT_TRUE(shown("T反外", 2));
    EXPECT_EQ(caption("lblNName", 6), QString());
}

TEST_F(InputPagesTest, EarthPressureAndSurchargeTabsOnlySwitchTheirContainers) {
    ASSERT_TRUE(open());
    quayWall(false);
    menu(3);
    const std::pair<int, int> tabs[] = {{3, 3}, {4, 5}, {2, 2}};
    for (const auto& [tab, container] : tabs) {
        pageSet("ST3")->setCurrentIndex(tab);
        for (int k = 0; k <= 6; ++k) EXPECT_EQ(enabled("F3", k), k == container) << tab << k;
    }
}

// ---------------------------------------------------------------------------
// The switches while their pages are on the screen.

TEST_F(InputPagesTest, ATabTakenAwayByASwitchDoesNotStaySelected) {
    ASSERT_TRUE(open());
    breakwaterHead();
    menu(3);
    pageSet("ST3")->setCurrentIndex(5);  // 動水圧, offered under H19
    ASSERT_EQ(pageSet("ST3")->currentIndex(), 5);
    // Data opened or imported into the window switch the edition while the
    // page is shown: the dynamic water pressure is no longer offered.
    untick("ChkK2007");
    EXPECT_FALSE(pageSet("ST3")->isTabEnabled(5));
    EXPECT_EQ(pageSet("ST3")->currentIndex(), 0);
    EXPECT_TRUE(enabled("F3", 0));
    // A tab still offered stays selected.
    pageSet("ST3")->setCurrentIndex(1);
    select("O函", 0);
    EXPECT_EQ(pageSet("ST3")->currentIndex(), 1);
    EXPECT_FALSE(shown("FG", 10));
    // The structure switch to a quay wall: the uplift is no longer offered.
    pageSet("ST3")->setCurrentIndex(0);
    select("O係防", 1);
    EXPECT_FALSE(pageSet("ST3")->isTabEnabled(0));
    EXPECT_EQ(pageSet("ST3")->currentIndex(), 1);
    EXPECT_TRUE(enabled("F3", 4));
}

TEST_F(InputPagesTest, APageSetTakenAwayByASwitchFallsBackToTheDesignConditions) {
    ASSERT_TRUE(open());
    breakwaterHead();
    window->Toolbar1_ButtonClick(6);
    pageSet("ST6")->setCurrentIndex(2);  // the head direction
    select("O函", 0);
    EXPECT_FALSE(pageSet("ST6")->isTabEnabled(2));
    EXPECT_EQ(pageSet("ST6")->currentIndex(), 0);
    select("OS", 0);  // no fatigue check under the allowable-stress method
    EXPECT_TRUE(pageSet("ST6")->isHidden());
    EXPECT_FALSE(pageSet("ST1")->isHidden());
    EXPECT_EQ(window->PageButtonNo(), 1);
    EXPECT_FALSE(window->statusBar()->isHidden());
}

// ---------------------------------------------------------------------------
// The fatigue pages.

TEST_F(InputPagesTest, TheFatiguePagesOfferTheHeadDirectionToAHeadCaisson) {
    ASSERT_TRUE(open());
    breakwaterHead();
    box("txtSName", 4)->setText("沖側");
    box("txtSName", 5)->setText("岸側");
    menu(6);
    QTabWidget* st6 = pageSet("ST6");
    EXPECT_EQ(st6->currentIndex(), 0);
    EXPECT_TRUE(st6->isTabEnabled(3));
    EXPECT_TRUE(window->statusBar()->isHidden());
    EXPECT_EQ(caption("Lbl", 72), QStringLiteral("沖側"));
    EXPECT_EQ(caption("Lbl", 71), QStringLiteral("岸側"));
    auto* g = as<FlexGrid>("FLG_V", 0);
    EXPECT_EQ(g->textMatrix(21, 1), QStringLiteral("反力沖側(kN/m2)"));
    EXPECT_EQ(g->textMatrix(28, 1), QStringLiteral("反力岸側(kN/m2)"));
    menu(1);
    select("O函", 0);
    menu(6);
    EXPECT_FALSE(st6->isTabEnabled(2));
    EXPECT_FALSE(st6->isTabEnabled(3));
    // Any other page set shows the status bar again.
    menu(2);
    EXPECT_FALSE(window->statusBar()->isHidden());
}

TEST_F(InputPagesTest, TheWaveGridsAreLaidOutByDirection) {
    ASSERT_TRUE(open());
    for (int index : {0, 1}) {
        auto* g = as<FlexGrid>("FLG_V", index);
        EXPECT_EQ(g->rows(), 30);
        EXPECT_EQ(g->cols(), 16);
        EXPECT_EQ(g->textMatrix(0, 1), QStringLiteral("波力位置①(m)"));
        EXPECT_EQ(g->textMatrix(19, 1), QStringLiteral("波力作用力⑩(kN/m2)"));
        EXPECT_EQ(g->textMatrix(23, 0), QStringLiteral("山"));
        EXPECT_EQ(g->textMatrix(24, 0), QString());
        EXPECT_EQ(g->textMatrix(29, 0), QStringLiteral("谷"));
        EXPECT_EQ(g->textMatrix(24, 1), QStringLiteral("n(単位：1000回)"));
        EXPECT_EQ(g->cellBackColor(26, 1), QColor(128, 255, 128));
        EXPECT_EQ(g->colWidthTwips(2), 855);  // 850 twips, whole pixels
    }
    EXPECT_EQ(as<FlexGrid>("FLG_V", 0)->textMatrix(22, 1), QStringLiteral("反力港内側(kN/m2)"));
    EXPECT_EQ(as<FlexGrid>("FLG_V", 1)->textMatrix(21, 1), QStringLiteral("反力堤頭側(kN/m2)"));
}

// Scrolled to the last wave ranks, or wrapped there by Enter in the last
// column, the fatigue grid keeps its two caption columns in view at its
// left, as painted: the row captions stand beside every rank typed into.
TEST_F(InputPagesTest, TheFatigueGridKeepsItsRowCaptionsInViewWhenScrolled) {
    ASSERT_TRUE(open());
    breakwaterHead();
    menu(6);
    pageSet("ST6")->setCurrentIndex(1);
    auto* g = as<FlexGrid>("FLG_V", 0);
    QApplication::processEvents();
    const QColor crest(255, 255, 192), crestLabel(128, 255, 255);
    // The block column and the caption column of row 1, where no text is
    // painted: their colours.
    auto captionsPainted = [&] {
        const QImage painted = g->grab().toImage();
        const int f = g->frameWidth();
        const int y = f + g->rowHeight(0) + g->rowHeight(1) / 2;
        const int blockX = f + 2;
        const int captionX = f + g->columnWidth(0) + g->columnWidth(1) - 4;
        return painted.pixelColor(blockX, y) == crest &&
               painted.pixelColor(captionX, y) == crestLabel;
    };
    EXPECT_TRUE(captionsPainted());

    // Scrolled to the last rank.
    g->setLeftCol(g->cols() - 1);
    QApplication::processEvents();
    EXPECT_GT(g->leftCol(), 2);
    EXPECT_TRUE(captionsPainted());
    // The scrolled ranks begin right after the captions.
    EXPECT_EQ(g->viewport()->geometry().left(),
              g->frameWidth() + g->columnWidth(0) + g->columnWidth(1));
    const QByteArray dir = qgetenv("ZUV_SCREENSHOT_DIR");
    if (!dir.isEmpty()) window->grab().save(QString::fromUtf8(dir) + "/fatigue_grid_scrolled.png");

    // Enter in the last column of the last row wraps to rank 1, the captions
    // still beside it.
    g->setFocus();
    g->setCurrent(29, 15);
    QTest::keyClick(g, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(g->col(), 2);
    EXPECT_EQ(g->leftCol(), 2);
    EXPECT_TRUE(captionsPainted());
    // A caption cell never becomes the current cell.
    EXPECT_GE(g->col(), g->fixedCols());
}

TEST_F(InputPagesTest, AGridCellIsWrittenBackRoundedByItsRow) {
    ASSERT_TRUE(open());
    breakwaterHead();
    menu(6);
    pageSet("ST6")->setCurrentIndex(1);
    auto* g = as<FlexGrid>("FLG_V", 0);
    auto* editor = box("txtEdit", 0);
    struct Case {
        int row;
        bool twoDecimals;
        const char* typed;
        const char* cell;
    } cases[] = {
        {1, true, "12.3456", "12.350"},   // pressure, load unit 0.01
        {1, false, "12.3456", "12.346"},  // pressure, load unit 0.001
        {0, true, "12.3456", "12.346"},   // position, always 0.001
        {25, true, "6.5", "6.500"},       // wave height
        {20, true, "abc", "abc"},         // no number: as typed, refused by a save
        {22, true, "nan", "nan"},         // nor is "nan" a number
        {23, true, "1e999", "1e999"},     // a number beyond any bound: as typed
        {21, true, "-3.005", "-3.010"},   // reaction, load unit 0.01, half up
    };
    for (const Case& c : cases) {
        select("OKetaK", c.twoDecimals ? 2 : 3);
        g->setFocus();
        g->setCurrent(c.row, 3);
        // The first key opens the editor with that key; the others go to the
        // editor.
        const QString typed = QString::fromUtf8(c.typed);
        QTest::keyClicks(g, typed.left(1));
        ASSERT_FALSE(editor->isHidden());
        QTest::keyClicks(editor, typed.mid(1));
        QTest::keyClick(editor, Qt::Key_Return);
        EXPECT_EQ(g->textMatrix(c.row, 3), QString::fromUtf8(c.cell)) << c.row << c.typed;
    }
    // An emptied editor keeps the cell's value.
    g->setFocus();
    g->setCurrent(0, 3);
    QTest::keyClick(g, Qt::Key_Space);
    editor->clear();
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(g->textMatrix(0, 3), QStringLiteral("12.346"));
}

TEST_F(InputPagesTest, LeavingALargestWaveBoxRewritesItByItsGroup) {
    ASSERT_TRUE(open());
    breakwaterHead();
    menu(6);
    struct Case {
        int index;
        const char* typed;
        const char* shown;
    } cases[] = {
        {3, "-999", ""},
        {3, "-990", "-990.000"},
        {3, " ", ""},
        {3, "2.5", "2.500"},
        {22, "", ""},
        {12, "", ""},
        {12, "12.3456", "12.346"},
        {0, "3", "3.000"},
        {45, "-991", ""},
        {55, "x", "x"},
        {3, "abc", "abc"},
        {30, "inf", "inf"},
        {31, "1e300", "1e300"},
    };
    for (const Case& c : cases) {
        const int tab = c.index >= 41 ? 2 : 0;
        pageSet("ST6")->setCurrentIndex(tab);
        QLineEdit* b = box("HiT", c.index);
        focus(b);
        EXPECT_EQ(b->selectedText(), b->text());
        b->setText(QString::fromUtf8(c.typed));  // typed over the whole text
        focus(box("HiT", tab == 0 ? 31 : 34));
        EXPECT_EQ(b->text(), QString::fromUtf8(c.shown)) << c.index << " '" << c.typed << "'";
    }
}

// ---------------------------------------------------------------------------
// Section sketch and the dimension boxes of tab 0.

TEST_F(InputPagesTest, TheSectionSketchStartsWithOnlyItsOutlineSeen) {
    ASSERT_TRUE(open());
    for (int k = 0; k <= 24; ++k) EXPECT_EQ(line("Line0", k), kWhite) << k;
    for (int k = 0; k <= 11; ++k) EXPECT_EQ(line("Line107", k), kBlack) << k;
    EXPECT_EQ(line("Line100"), kBlack);
    for (int k = 0; k <= 43; ++k) EXPECT_EQ(line("Line112", k), kBlack) << k;
    for (int k = 0; k <= 6; ++k) EXPECT_EQ(line("Line200", k), kWhite) << k;
    EXPECT_EQ(get("Label203")->palette().color(QPalette::WindowText), kWhite);
}

TEST_F(InputPagesTest, TheSlabThicknessBoxLightsItsArrows) {
    ASSERT_TRUE(open());
    menu(2);
    struct Case {
        const char* typed;
        const char* shown;
    } cases[] = {{"", ""}, {"1.25m", "1.25m"}, {"-2", "-2.000"}, {"abc", "abc"}};
    for (const Case& c : cases) {
        QLineEdit* t13 = box("T13");
        t13->setText(QString::fromUtf8(c.typed));
        focus(t13);
        EXPECT_EQ(t13->selectedText(), t13->text());
        for (int k = 0; k <= 11; ++k) EXPECT_EQ(line("Line107", k), kYellow) << k;
        focus(box("T4"));
        EXPECT_EQ(t13->text(), QString::fromUtf8(c.shown)) << c.typed;
        for (int k = 0; k <= 11; ++k) EXPECT_EQ(line("Line107", k), kBlack) << k;
        // The caisson top's line lit by the box entered.
        EXPECT_EQ(line("Line101"), kYellow);
    }
}

TEST_F(InputPagesTest, TheFootingBoxesLightTheSidesThatHaveAFooting) {
    ASSERT_TRUE(open());
    menu(2);
    struct Case {
        int kind;
        std::vector<int> lit;
    } cases[] = {{1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}}, {2, {0, 1, 2, 3, 4}}, {3, {5, 6, 7, 8, 9}}};
    for (const Case& c : cases) {
        choose("Cbo_F", c.kind);
        for (const auto& [name, lines] : {std::pair<const char*, const char*>{"T14", "Line108"},
                                          {"T15", "Line109"},
                                          {"T16", "Line110"}}) {
            focus(box(name));
            for (int k = 0; k <= 9; ++k) {
                const bool lit = std::find(c.lit.begin(), c.lit.end(), k) != c.lit.end();
                EXPECT_EQ(line(lines, k), lit ? kYellow : kBlack) << c.kind << lines << k;
            }
            focus(box("T13"));
            for (int k = 0; k <= 9; ++k) EXPECT_EQ(line(lines, k), kBlack) << lines << k;
        }
    }
    // The footing haunch changes no line.
    focus(box("T17"));
    for (const char* lines : {"Line108", "Line109", "Line110"})
        for (int k = 0; k <= 9; ++k) EXPECT_EQ(line(lines, k), kBlack);
}

TEST_F(InputPagesTest, TheBottomLevelReachesTheOuterFaceWhereTheSeaSideHasNoFooting) {
    ASSERT_TRUE(open());
    menu(2);
    struct Case {
        int kind;
        QColor footingBottomAtRest;
        bool lightsFootingBottom;
    } cases[] = {{0, kBlack, true}, {3, kBlack, true}, {1, kWhite, false}, {2, kWhite, false}};
    for (const Case& c : cases) {
        choose("Cbo_F", c.kind);
        EXPECT_EQ(line("LineF", 4), c.footingBottomAtRest) << c.kind;
        focus(box("T5"));
        EXPECT_EQ(line("Line102"), kYellow);
        EXPECT_EQ(line("LineF", 4), c.lightsFootingBottom ? kYellow : kWhite) << c.kind;
        focus(box("T4"));
        EXPECT_EQ(line("Line102"), kBlack);
        EXPECT_EQ(line("LineF", 4), c.footingBottomAtRest) << c.kind;
    }
    for (int k = 0; k <= 24; ++k) EXPECT_EQ(line("Line0", k), kWhite);
    for (int k = 0; k <= 8; ++k) EXPECT_EQ(line("Line111", k), kBlack);
}

TEST_F(InputPagesTest, TheFootingKindSwitchesTheFootingOutline) {
    ASSERT_TRUE(open());
    struct Case {
        int kind;
        std::vector<int> white;
        bool boxes;
    } cases[] = {{0, {0, 1}, false},
                 {1, {2, 3, 4, 5, 6, 7}, true},
                 {2, {1, 2, 3, 4}, true},
                 {3, {0, 5, 6, 7}, true}};
    for (const Case& c : cases) {
        choose("Cbo_F", c.kind);
        EXPECT_EQ(shown("FrameF"), c.boxes) << c.kind;
        for (int k = 0; k <= 7; ++k) {
            const bool w = std::find(c.white.begin(), c.white.end(), k) != c.white.end();
            EXPECT_EQ(line("LineF", k), w ? kWhite : kBlack) << c.kind << " item " << k;
        }
    }
}

TEST_F(InputPagesTest, TheFillLidAndMatBoxesLightTheirLayers) {
    ASSERT_TRUE(open());
    menu(2);
    // Filling sand: the top of the sand turns magenta, then light grey for good.
    focus(box("T71"));
    EXPECT_EQ(line("Line0", 13), QBColor(13));
    EXPECT_EQ(line("Line112", 5), QBColor(13));
    EXPECT_EQ(line("Line112", 20), kBlack);
    focus(box("T70"));
    EXPECT_EQ(line("Line0", 17), QBColor(7));
    EXPECT_EQ(line("Line112", 5), kBlack);
    for (int k = 20; k <= 33; ++k) EXPECT_EQ(line("Line112", k), QBColor(10)) << k;
    focus(box("T74"));
    for (int k : {9, 10, 20, 21, 34, 43}) EXPECT_EQ(line("Line112", k), QBColor(10)) << k;
    EXPECT_EQ(line("Line112", 22), kBlack);
    focus(box("T72"));
    EXPECT_EQ(line("Line112", 20), kBlack);
    for (int k = 0; k <= 11; ++k) EXPECT_EQ(line("Line113", k), kYellow) << k;
    // The mat lines of the footing kind: land side only.
    choose("Cbo_F", 3);
    focus(box("T73"));
    for (int k = 0; k <= 6; ++k)
        EXPECT_EQ(line("Line114", k), (k == 0 || k == 2 || k == 3 || k == 4) ? kYellow : kBlack)
            << k;
    for (int k = 0; k <= 11; ++k) EXPECT_EQ(line("Line113", k), kBlack) << k;
    focus(box("T13"));
    for (int k = 0; k <= 6; ++k) EXPECT_EQ(line("Line114", k), kBlack) << k;
    EXPECT_EQ(box("T73")->text(), QStringLiteral("0.000"));
}

// ---------------------------------------------------------------------------
// Room plan, room widths and wall thicknesses of tab 1.

TEST_F(InputPagesTest, TheRoomPlanFollowsTheRoomCounts) {
    ASSERT_TRUE(open());
    menu(2);
    pageSet("ST2")->setCurrentIndex(1);
    auto* pic3 = as<PictureBox>("Pic3");
    EXPECT_EQ(pic3->widthTwips(), 8670);
    EXPECT_EQ(pic3->heightTwips(), 5910);
    choose("cbo_T1", 1);  // two rows along the face line
    choose("cbo_T2", 3);  // four columns across it
    const auto drawing = pic3->drawing();
    ASSERT_EQ(drawing.size(), 4u + 8 * 12);
    // The outline from (579, 1053): see the plan tests.
    EXPECT_EQ(drawing[0].line.p1(), QPointF(579, 1053));
    EXPECT_EQ(drawing[0].color, kWhite);
    EXPECT_EQ(pic3->background(), kBlack);
    // The axis names above and beside the plan.
    EXPECT_EQ(caption("Lbl", 134), QStringLiteral("法線直角方向"));
    EXPECT_EQ(caption("Lbl", 135), QStringLiteral("法線平行方向"));
}

TEST_F(InputPagesTest, TheRoomWidthBoxesMarkTheirRooms) {
    ASSERT_TRUE(open());
    menu(2);
    pageSet("ST2")->setCurrentIndex(1);
    auto* pic3 = as<PictureBox>("Pic3");
    choose("cbo_T1", 2);  // three rows
    choose("cbo_T2", 1);  // two columns
    box("T11", 2)->setText("0.4");
    box("T12")->setText("0.2");
    focus(box("T6"));
    const PlanLayout p = planLayout(3, 2, 8670, 5910, false);
    ASSERT_EQ(pic3->ink().size(), 14u);  // rows 0 and 2
    EXPECT_EQ(pic3->ink()[7].line, rowWidthMark(p, 2)[0].line);
    EXPECT_EQ(pic3->ink()[0].color, kYellow);
    type(box("T6"), "5.5");
    focus(box("T8"));
    EXPECT_EQ(box("T6")->text(), QStringLiteral("5.500"));
    ASSERT_EQ(pic3->ink().size(), 7u);  // row 1 only
    // Leaving T6 refreshed the widths: 0.4 + 2 x 5.5 + 0 + 2 x 0.2 + 0.4.
    EXPECT_EQ(caption("Lbl", 370), QStringLiteral("法線平行方向 12.200m"));
    focus(box("T9"));
    EXPECT_TRUE(pic3->ink().empty());  // no central column with two columns
    type(box("T9"), "abc");
    focus(box("T10"));
    EXPECT_EQ(box("T9")->text(), QStringLiteral("abc"));  // as typed, for a save to refuse
    EXPECT_EQ(pic3->ink().size(), 6u * 4 * 6);            // the haunches of every room
    type(box("T10"), "0.25");
    const QString along = caption("Lbl", 370);
    focus(box("T11", 0));
    EXPECT_EQ(box("T10")->text(), QStringLiteral("0.250"));
    EXPECT_EQ(caption("Lbl", 370), along);  // the haunch changes no width
    EXPECT_EQ(pic3->ink().size(), 6u * 3);  // front wall in each row
}

TEST_F(InputPagesTest, LeavingAWallBoxErasesTheMarksOfAllOuterWalls) {
    ASSERT_TRUE(open());
    menu(2);
    pageSet("ST2")->setCurrentIndex(1);
    auto* pic3 = as<PictureBox>("Pic3");
    choose("cbo_T1", 1);
    choose("cbo_T2", 2);
    focus(box("T11", 1));
    EXPECT_EQ(pic3->ink().size(), 6u * 2);  // back wall in both rows
    focus(box("T12"));
    // Partitions: two across in each of two rows, one down in each of three
    // columns.
    EXPECT_EQ(pic3->ink().size(), 6u * 7);
    type(box("T12"), "x");
    focus(box("T6"));
    EXPECT_EQ(box("T12")->text(), QStringLiteral("x"));  // as typed, for a save to refuse
    EXPECT_EQ(caption("Lbl", 371).left(7), QStringLiteral("法線直角方向 "));
    box("T6")->clearFocus();
    focus(box("T11", 0));
    focus(box("T11", 2));
    EXPECT_EQ(pic3->ink().size(), 6u * 2 * 3);  // both side walls in each column
    leave();
    EXPECT_TRUE(pic3->ink().empty());
}

TEST_F(InputPagesTest, TheOverallWidthRoundsTheFarWallsCentreLine) {
    ASSERT_TRUE(open());
    // One room along, end room 5.000, side walls 0.451: Q = r(0.451 + 5 +
    // 0.2255) = r(5.6765); half up Q = 5.677 and r(5.9025) = 5.903; half to
    // even Q = 5.676 and 5.902 (the plain sum is 5.902).
    choose("cbo_T1", 0);
    choose("cbo_T2", 0);
    box("T6")->setText("5.000");
    box("T11", 2)->setText("0.451");
    box("T12")->setText("0.2");
    struct Case {
        int method;
        const char* width;
    } cases[] = {{2, "5.903"}, {1, "5.902"}};
    for (const Case& c : cases) {
        window->data().MarumeHouhou = int16_t(c.method);
        menu(2);
        EXPECT_EQ(caption("Lbl", 370), QStringLiteral("法線平行方向 ") + c.width + "m") << c.method;
    }
    // Along the face line the footings never count.
    choose("Cbo_F", 1);
    box("T14")->setText("2.0");
    menu(2);
    EXPECT_EQ(caption("Lbl", 370), QStringLiteral("法線平行方向 5.902m"));
}

// ---------------------------------------------------------------------------
// The controls the binding of the pages names.

TEST_F(InputPagesTest, EveryControlOfTheBindingIsRegistered) {
    ASSERT_TRUE(open());
    const std::pair<const char*, std::pair<int, int>> arrays[] = {
        {"T11", {0, 2}},
        {"Tか", {0, 5}},
        {"T積載", {31, 42}},
        {"T単重", {1, 10}},
        {"TH1", {10, 15}},
        {"TDI", {1, 10}},
        {"TDP", {1, 10}},
        {"txtSName", {0, 8}},
        {"T許", {0, 2}},
        {"T反外", {1, 29}},
        {"B反内", {1, 20}},
        {"T揚", {1, 16}},
        {"B揚2", {1, 16}},
        {"OS", {0, 1}},
        {"O係防", {1, 2}},
        {"O幅", {1, 3}},
        {"O四辺", {1, 5}},
        {"OFSSw", {1, 3}},
        {"O※", {0, 2}},
        {"Oφ", {1, 3}},
        {"Oせん断", {0, 2}},
        {"oM", {1, 2}},
        {"opt_p1", {1, 3}},
        {"ChkH", {0, 19}},
        {"Chk検討潮位", {1, 8}},
        {"Chk検討潮位Tei", {1, 8}},
        {"cbo_Extra自重", {0, 1}},
        {"HiT", {0, 34}},
        {"HiT", {41, 60}},
        {"FLG_V", {0, 1}},
        {"O_tD", {0, 3}},
        {"Txt", {100, 101}},
        {"OHirou", {1, 2}},
        {"O示方", {1, 2}},
        {"O鉄", {1, 2}},
    };
    for (const auto& [name, range] : arrays)
        for (int k = range.first; k <= range.second; ++k)
            EXPECT_NE(controls().find(name, k), nullptr) << name << "(" << k << ")";
    for (const char* name : {"T4",         "T5",        "T6",
                             "T7",         "T8",        "T9",
                             "T10",        "T12",       "T13",
                             "T14",        "T15",       "T16",
                             "T17",        "T70",       "T71",
                             "T72",        "T73",       "T74",
                             "txtNName",   "ChkK2007",  "Chk堤頭側底版省略",
                             "ChkYoDai",   "cbo_T1",    "cbo_T2",
                             "Cbo_F",      "Combo1",    "Combo2",
                             "Pic1",       "Pic2",      "Pic3",
                             "Pic6",       "cmd2002",   "cmd2007",
                             "CmdJyousai", "cmd検討点", "Lbl底版全体幅"})
        EXPECT_NE(controls().find(name), nullptr) << name;
    EXPECT_NE(controls().find("Txt", 2), nullptr);
}

}  // namespace
}  // namespace zuv::ui::input_pages::test
