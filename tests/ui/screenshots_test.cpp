// The windows of the main program and the viewer grabbed as the engineer
// sees them: nothing may be cut. With ZUV_SCREENSHOT_DIR set, the pictures
// are also saved there to be looked at.
#include <QLabel>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>

#include "data/data_session.h"
#include "design/calc_driver.h"
#include "main_window_fixture.h"
#include "support/sample_data.h"
#include "ui/main/splash_about.h"
#include "ui/viewer/viewer_window.h"

namespace zuv::ui::main::test {
namespace {

void save(const QPixmap& picture, const char* name) {
    const QByteArray dir = qgetenv("ZUV_SCREENSHOT_DIR");
    if (!dir.isEmpty()) picture.save(QString::fromUtf8(dir) + '/' + name);
}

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
    save(shot, "main_window.png");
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

TEST(ScreenshotTest, SplashAndAboutShowTheirTextsWhole) {
    SplashWindow splash(QStringLiteral("1.0.0"));
    splash.show();
    const QPixmap s = splash.grab();
    EXPECT_EQ(s.size(), QSize(320, 200));
    save(s, "splash.png");
    expectWhole(splash.lblProductName());
    expectWhole(splash.lblVersion());

    FakeDesktop desktop;
    FixedClock clock(DateTime{2026, 12, 12, 0, 0, 0});
    AboutBox about(QStringLiteral("1.0.0"), clock, desktop);
    about.show();
    QApplication::processEvents();
    save(about.grab(), "about.png");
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
    save(shot, "viewer.png");
}

}  // namespace
}  // namespace zuv::ui::main::test
