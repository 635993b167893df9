// The windows of the main program and the viewer grabbed as the engineer
// sees them: nothing may be cut. With ZUV_SCREENSHOT_DIR set, the pictures
// are also saved there to be looked at.
#include <QLabel>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include "data/data_session.h"
#include "design/calc_driver.h"
#include "main_window_fixture.h"
#include "screenshot.h"
#include "support/sample_data.h"
#include "ui/main/splash_about.h"
#include "ui/viewer/viewer_window.h"
#include "within_reach.h"

namespace zuv::ui::main::test {
namespace {

// A label shows its whole text when it is at least as wide as the text needs.
void expectWhole(const QLabel* label) {
    EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()))
        << label->text().toStdString();
}

TEST_F(MainWindowTest, TheMainWindowShowsEveryMenuAndButtonWhole) {
    ASSERT_TRUE(start());
    window->show();
    QApplication::processEvents();
    const QPixmap shot = window->grab();
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.size(), QSize(800, 600));
    ui::test::saveScreenshot(shot, "main_window.png");
    // Every toolbar button at least as wide as its icon and caption need.
    for (QToolBar* bar : window->findChildren<QToolBar*>())
        for (QToolButton* b : bar->findChildren<QToolButton*>()) {
            if (!b->isVisible() || b->defaultAction() == nullptr) continue;
            EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
            EXPECT_GE(b->height(), b->sizeHint().height()) << b->text().toStdString();
        }
    // The menu titles fit into the bar.
    QMenuBar* bar = window->menuBar();
    for (QAction* a : bar->actions())
        EXPECT_LE(bar->actionGeometry(a).right(), bar->width()) << a->text().toStdString();
}

// On a screen smaller than 800 x 600 (a 1366 x 768 laptop at a display
// scaling of 150 %; the window tests under QT_SCALE_FACTOR=1.5 have
// 533 x 533 pixels), the main window starts within the screen, its title
// bar on it; its pages scroll.
TEST_F(MainWindowTest, OnASmallScreenTheWindowStartsWithinTheScreen) {
    ASSERT_TRUE(start());
    window->show();
    QApplication::processEvents();
    zuv::ui::screen_check::expectOnTheScreen(*window);
    ui::test::saveScreenshot(window->grab(), "main_window_small_screen.png");
}

TEST(ScreenshotTest, SplashAndAboutShowTheirTextsWhole) {
    SplashWindow splash(QStringLiteral("1.0.0"));
    splash.show();
    const QPixmap s = splash.grab();
    EXPECT_EQ(s.size(), QSize(320, 200));
    ui::test::saveScreenshot(s, "splash.png");
    expectWhole(splash.lblProductName());
    expectWhole(splash.lblVersion());

    FakeDesktop desktop;
    FixedClock clock(DateTime{2026, 12, 12, 0, 0, 0});
    AboutBox about(QStringLiteral("1.0.0"), clock, desktop);
    about.show();
    QApplication::processEvents();
    ui::test::saveScreenshot(about.grab(), "about.png");
    expectWhole(about.lblTitle());
    expectWhole(about.lblVersion());
    for (int k = 0; k < 4; ++k)
        EXPECT_GE(
            about.contactBox(k)->width(),
            about.contactBox(k)->fontMetrics().horizontalAdvance(about.contactBox(k)->text()));
}

TEST(ScreenshotTest, TheViewerShowsAReportWithAFigure) {
    zuv::test::TempDir work;
    auto d = zuv::test::openSample("breakwater_h11.zuv", work.path());
    ScriptedPrompt prompt;
    design::CalcFrontEnd frontEnd;
    FixedClock clock(DateTime{2026, 12, 12, 9, 0, 0});
    ASSERT_EQ(
        design::RunCalculation(*d, design::CalcKind::Automatic, frontEnd, prompt, clock).status,
        design::CalcStatus::Calculated);
    viewer::ViewerWindow v(work.path(), prompt);
    v.openAll();
    v.show();
    // K1: the floating-state figure follows its block.
    ASSERT_TRUE(v.showReport(2));
    const viewer::ReportLayout* layout = v.currentLayout();
    int figure = -1;
    for (int i = 0; i < int(layout->items().size()); ++i)
        if (layout->items()[i].kind == viewer::ItemKind::Figure &&
            layout->items()[i].figureState == viewer::FigureState::Drawn) {
            figure = i;
            break;
        }
    ASSERT_GE(figure, 0);
    v.scrollArea()->verticalScrollBar()->setValue(int(layout->items()[figure].y) - 200);
    QApplication::processEvents();
    const QPixmap shot = v.grab();
    ASSERT_FALSE(shot.isNull());
    ui::test::saveScreenshot(shot, "viewer.png");
}

// On a screen smaller than the viewer's 1100 x 780 (a 1366 x 768 laptop
// leaves 728 below its task bar; the window tests' offscreen screen has
// 800 x 800 pixels, 533 x 533 at a scaling of 150 %), the viewer starts
// within the screen, its status bar on it.
TEST(ScreenshotTest, OnASmallScreenTheViewerStartsWithinTheScreen) {
    zuv::test::TempDir work;
    ScriptedPrompt prompt;
    viewer::ViewerWindow v(work.path(), prompt);
    v.show();
    QApplication::processEvents();
    zuv::ui::screen_check::expectOnTheScreen(v);
    zuv::ui::screen_check::expectWithinReach(v, v.statusBar());
    ui::test::saveScreenshot(v.grab(), "viewer_small_screen.png");
}

}  // namespace
}  // namespace zuv::ui::main::test
