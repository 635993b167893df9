// Every page of the design conditions, body dimensions, external forces and
// fatigue page sets grabbed for a quay wall and a breakwater-head caisson:
// no caption may be cut. With ZUV_SCREENSHOT_DIR set the pictures are saved
// there to be looked at.
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

#include "input_pages_fixture.h"
#include "label_room.h"
#include "screenshot.h"
#include "ui/main/page_tour.h"

namespace zuv::ui::input_pages::test {
namespace {

// Captions whole: a label, option, check box or frame title at least as wide
// as its text needs, and every control inside its frame.
void expectWholeCaptions(QWidget* page, const QString& where) {
    for (QWidget* w : page->findChildren<QWidget*>()) {
        if (!w->isVisible()) continue;
        const QString name = where + " " + w->objectName();
        if (auto* l = qobject_cast<QLabel*>(w); l && !l->wordWrap()) {
            EXPECT_GE(l->width(), l->fontMetrics().horizontalAdvance(l->text()))
                << name.toStdString();
        } else if (l && !l->text().isEmpty()) {
            // A wrapping caption: tall enough for its lines, and no line of
            // it (a word it cannot break, a number) wider than the label.
            EXPECT_GE(l->height(), l->heightForWidth(l->width())) << name.toStdString();
            EXPECT_GE(ui::test::textRoom(*l).width(), ui::test::wrappedTextWidth(*l))
                << name.toStdString();
        }
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            EXPECT_GE(b->width(), b->sizeHint().width()) << name.toStdString();
        }
        if (auto* g = qobject_cast<QGroupBox*>(w)) {
            EXPECT_GE(g->width(), g->fontMetrics().horizontalAdvance(g->title()) + 16)
                << name.toStdString();
        }
        if (QWidget* p = w->parentWidget(); p && qobject_cast<QGroupBox*>(p)) {
            EXPECT_TRUE(p->rect().contains(w->geometry()))
                << name.toStdString() << " in " << p->objectName().toStdString();
        }
    }
}

class PageScreenshots : public InputPagesTest {
  protected:
    void grabAll(const char* situation) {
        main::tourInputPages(*window, [&](const std::string& name, int k) {
            const QString file =
                QStringLiteral("%1_%2_%3.png").arg(situation, QString::fromStdString(name)).arg(k);
            ui::test::saveScreenshot(window->grab(), file);
            expectWholeCaptions(get(name, k), file);
        });
    }
};

TEST_F(PageScreenshots, QuayWall) {
    ASSERT_TRUE(open());
    quayWall();
    auto d = zuv::test::openSample("quay_wall.zuv", work);
    showDimensions(*d);
    grabAll("quay");
}

TEST_F(PageScreenshots, QuayWallByTheAllowableStressMethod) {
    ASSERT_TRUE(open());
    quayWall(false);
    auto d = zuv::test::openSample("quay_wall.zuv", work);
    showDimensions(*d);
    grabAll("quay_kyoyou");
}

TEST_F(PageScreenshots, BreakwaterHead) {
    ASSERT_TRUE(open());
    breakwaterHead();
    box("txtNName")->setText("H.H.W.L");
    auto d = zuv::test::openSample("breakwater_head.zuv", work);
    showDimensions(*d);
    grabAll("head");
}

}  // namespace
}  // namespace zuv::ui::input_pages::test
