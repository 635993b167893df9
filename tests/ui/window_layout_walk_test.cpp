// Every page, tab and dialog of the windows at the size it opens, grabbed as
// the engineer sees it: every input inside the window, and every caption
// whole, inside its frame and clear of the controls beside it. The design
// situations are those whose pages differ, the named tide level named as an
// engineer names it ("高潮時潮位", joined to the captions of the wave-pressure
// cases: "終局高潮時潮位" lost its last character) and as the pages were
// drawn for ("H.H.W.L"). With ZUV_SCREENSHOT_DIR set the pictures are saved
// there to be looked at.
#include <QTest>

#include "input_binding_fixture.h"
#include "layout_faults.h"
#include "screenshot.h"
#include "settlement/settlement_fixture.h"
#include "ui/dialogs/edition2002_dialog.h"
#include "ui/dialogs/h19_detail_dialog.h"
#include "ui/dialogs/out_of_frame_dialog.h"
#include "ui/dialogs/shear_reinforcement_dialog.h"
#include "ui/dialogs/surcharge_dialog.h"
#include "ui/main/page_tour.h"
#include "ui/rebar/kentouten_dialog.h"
#include "ui/settlement/settlement_form.h"

namespace zuv::ui::binding::test {
namespace {

// The faults of what `w` shows, each a failure naming `where`; its picture
// saved as `picture`.
void expectWholeLayout(QWidget& w, const QString& picture, const std::string& where) {
    ui::test::saveScreenshot(w.grab(), picture);
    for (const std::string& f : ui::test::layoutFaults(&w)) ADD_FAILURE() << where << ": " << f;
}

struct LayoutSituation {
    const char* name;
    const char* sample;
    int method;  // OS option: 0 allowable stress, 1 limit state
    const char* tideName;
};
void PrintTo(const LayoutSituation& s, std::ostream* os) { *os << s.name; }

const LayoutSituation kLayoutSituations[] = {
    {"QuayWallLimitState", "quay_wall", 1, ""},
    {"QuayWallAllowable", "quay_wall", 0, ""},
    {"BreakwaterLimitState", "breakwater", 1, "高潮時潮位"},
    {"BreakwaterAllowable", "breakwater_h11", 0, "高潮時潮位"},
    {"BreakwaterHeadLimitState", "breakwater_head", 1, "高潮時潮位"},
    {"BreakwaterHeadAsDrawn", "breakwater_head", 1, "H.H.W.L"},
};

class WindowLayoutWalk : public InputBindingTest,
                         public ::testing::WithParamInterface<LayoutSituation> {};

TEST_P(WindowLayoutWalk, EveryPageAndDialogAtItsOpeningSize) {
    const LayoutSituation& s = GetParam();
    ASSERT_TRUE(open());
    openByMenu(sample(s.sample));
    select("OS", s.method);
    box("txtNName")->setText(QString::fromUtf8(s.tideName));
    // The window as it opens: 800 x 600.
    EXPECT_EQ(window->size(), QSize(800, 600));
    int pages = 0;
    main::tourInputPages(*window, [&](const std::string& set, int k) {
        ++pages;
        expectWholeLayout(
            *window, QStringLiteral("%1_%2_%3.png").arg(s.name, QString::fromStdString(set)).arg(k),
            set + " tab " + std::to_string(k));
    });
    EXPECT_GE(pages, 12);

    // The dialogs of the pages and of the bar editor, on the data shown.
    data::DesignData& d = window->data();
    ASSERT_FALSE(window->binding().GetValue(main::GetMode::Store));
    const dialogs::SurchargeWindowState pagesNow{as<QComboBox>("cbo_T2")->currentText(),
                                                 input_pages::IsSelected(controls(), "O係防", 1)};
    std::vector<std::pair<const char*, std::unique_ptr<QDialog>>> shown;
    shown.emplace_back("edition2002", std::make_unique<dialogs::Edition2002Dialog>(d, prompt));
    shown.emplace_back("h19", std::make_unique<dialogs::H19DetailDialog>(d, prompt));
    shown.emplace_back("surcharge",
                       std::make_unique<dialogs::SurchargeDialog>(d, prompt, pagesNow));
    shown.emplace_back("out_of_frame",
                       std::make_unique<dialogs::OutOfFrameDialog>(d, prompt, box("T4")->text()));
    shown.emplace_back("shear", std::make_unique<dialogs::ShearReinforcementDialog>(d, prompt));
    auto points = std::make_unique<rebar::KentouTenDialog>(d, true, window.get(), &prompt);
    points->Form_Load();
    shown.emplace_back("kentouten", std::move(points));
    for (auto& [name, dialog] : shown) {
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        QApplication::processEvents();
        expectWholeLayout(*dialog, QStringLiteral("%1_dialog_%2.png").arg(s.name, name), name);
        dialog->close();
    }
}

INSTANTIATE_TEST_SUITE_P(Situations, WindowLayoutWalk, ::testing::ValuesIn(kLayoutSituations),
                         [](const auto& info) { return std::string(info.param.name); });

// The settlement window opens showing every input, the moment box below the
// grid and its note included (at 800 x 600 they lay below its bottom edge).
TEST(SettlementLayout, TheWindowOpensShowingEveryInputWhole) {
    zuv::test::TempDir work;
    zuv::settlement::test::writeHandOver(work.path(), {});
    SingleInstance instance(QString::fromStdString((work / "不等沈下.lock").string()));
    zuv::settlement::SettlementData data;
    data.AppFolder = work.path();
    ScriptedPrompt prompt;
    FixedClock clock{DateTime{2026, 12, 16, 9, 0, 0}};
    const auto form = settlement::startSettlement(data, instance, prompt, clock);
    ASSERT_NE(form, nullptr);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    EXPECT_EQ(form->width(), 800);
    for (const auto& [name, index] :
         {std::pair{"txtSecretM", kNoIndex}, {"lblSecretM", 0}, {"lblSecretM", 1}}) {
        const QWidget* w = form->controls().get(name, index);
        EXPECT_TRUE(form->rect().contains(QRect(w->mapTo(form.get(), QPoint(0, 0)), w->size())))
            << name << " " << index;
    }
    expectWholeLayout(*form, QStringLiteral("settlement_opened.png"), "settlement");
}

}  // namespace
}  // namespace zuv::ui::binding::test
