#include "ui/platform/caption_fit.h"

#include <gtest/gtest.h>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <memory>

namespace zuv::ui {
namespace {

// What a fitting left of a control: its width, the stretch of its type (100
// for a type asking none) and its tool tip.
struct CaptionFitted {
    int width;
    int stretch;
    QString toolTip;
    bool operator==(const CaptionFitted&) const = default;
};

// A label or an option drawn 60 px wide with `caption` in `type`, a box
// beginning `room` px to its right, fitted to its caption.
CaptionFitted fittedCaption(bool option, const char* caption, int room, const QFont& type) {
    QWidget form;
    form.resize(600, 100);
    QWidget* w = option ? static_cast<QWidget*>(new QRadioButton(QString::fromUtf8(caption), &form))
                        : new QLabel(QString::fromUtf8(caption), &form);
    w->setFont(type);
    w->setGeometry(10, 10, 60, 13);
    auto* next = new QLineEdit(&form);
    next->setGeometry(10 + room, 10, 50, 13);
    fitCaption(w);
    const int stretch = w->font().stretch();
    return {w->width(), stretch == QFont::AnyStretch ? 100 : stretch, w->toolTip()};
}

// The window's type asks for no stretch, and its captions are measured in it
// as they are drawn: they fit exactly as in that type asking for 100 %, the
// type they were measured in before (which loads its glyphs once more): as
// wide where the room lets them grow, condensed as far where it does not,
// and with the same tool tip where even the narrowest type is too wide.
TEST(CaptionFit, TheWindowsTypeFitsACaptionAsItsUnstretchedTypeDoes) {
    struct Case {
        bool option;
        const char* caption;
        int room;
    };
    const Case cases[] = {
        {false, "終局高潮時潮位", 300},
        {false, "終局高潮時潮位", 70},
        {false, "※任意潮位は名称が空白の場合は検討しません", 190},
        {false, "※任意潮位は名称が空白の場合は検討しません", 120},
        {false, "H.H.W.L (m)", 45},
        {true, "使用高潮時潮位", 300},
        {true, "使用高潮時潮位", 80},
    };
    QFont window(QStringLiteral("Noto Sans CJK JP"));
    window.setPixelSize(12);
    ASSERT_EQ(window.stretch(), QFont::AnyStretch);
    QFont unstretched = window;
    unstretched.setStretch(QFont::Unstretched);
    int condensed = 0, grown = 0;
    for (const Case& c : cases) {
        const CaptionFitted drawn = fittedCaption(c.option, c.caption, c.room, window);
        EXPECT_EQ(drawn, fittedCaption(c.option, c.caption, c.room, unstretched))
            << c.caption << " in " << c.room << " px";
        if (drawn.stretch < 100) ++condensed;
        if (drawn.width > 60) ++grown;
    }
    // The cases reach both ways of fitting.
    EXPECT_GE(condensed, 3);
    EXPECT_GE(grown, 3);
}

}  // namespace
}  // namespace zuv::ui
