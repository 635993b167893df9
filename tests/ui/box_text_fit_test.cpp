// Numbers at the large end of a harbour caisson's design shown whole in the
// boxes of the input pages: a data file holding them, opened through the
// menu, shows each box's text in full, with no sign or leading digit scrolled
// out of view, and the page keeps its layout. With ZUV_SCREENSHOT_DIR set the
// pages are saved there to be looked at.
#include <QStyle>
#include <QStyleOptionFrame>

#include "data/data_file.h"
#include "input_binding_fixture.h"

namespace zuv::ui::binding::test {
namespace {

namespace fs = std::filesystem;

// The width Qt's line edit paints its text in: the contents of its frame
// less its text margins and two pixels at either side.
int paintRoom(const QLineEdit* box) {
    QStyleOptionFrame o;
    o.initFrom(box);
    o.lineWidth =
        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, box) : 0;
    o.state |= QStyle::State_Sunken;
    const QRect r = box->style()->subElementRect(QStyle::SE_LineEditContents, &o, box);
    return r.marginsRemoved(box->textMargins()).width() - 4;
}

struct Shown {
    const char* box;
    int index;
    const char* text;  // the value in the box's pattern of three decimals
};

// Bottom reactions of a breakwater-head caisson 30 m wide under the largest
// wave, the larger edge value on the outer or inner edge: at the crest of
// H.W.L and of L.W.L in the ultimate and the serviceability state and at
// H.W.L in the calm state, of the standard direction (T) and the head
// direction (B). 999.999 and 987.654 are the widest texts of three figures
// before the point; 1000 and 1234.5 kN/m2 take a fourth.
constexpr Shown kBreakwater[] = {
    {"T反外", 1, "1000.000"}, {"T反内", 2, "999.999"},   {"T反外", 9, "1000.000"},
    {"T反内", 10, "987.654"}, {"T反外", 17, "1234.500"}, {"B反外", 1, "1234.500"},
    {"B反内", 9, "1000.000"}, {"B反外", 17, "1000.000"},
};

class BoxTextFit : public InputBindingTest {
  protected:
    void save(const char* name) {
        const QByteArray dir = qgetenv("ZUV_SCREENSHOT_DIR");
        if (!dir.isEmpty()) window->grab().save(QString::fromUtf8(dir) + '/' + name);
    }
};

TEST_F(BoxTextFit, BottomReactionsOfABreakwaterAreShownWhole) {
    auto m = data::makeDesignData();
    ScriptedPrompt quiet;
    ASSERT_TRUE(data::Open_DataFile(*m, fs::path(ZUV_SAMPLE_DIR) / "breakwater_head.zuv", quiet));
    // Case c of a direction: the larger value on the outer (2) or inner (1)
    // edge, a smaller one of 12.345 on the other, acting over 30 m.
    auto reaction = [&m](int c, int direction, double larger, int side) {
        data::HanryokuRec& r = m->HanryokuData(c, direction);
        r.Dai = larger;
        r.Shou = 12.345;
        r.DaiGawa = side;
        r.Haba = 30.0;
    };
    reaction(1, 0, 1000.0, 2);
    reaction(2, 0, 999.999, 1);
    reaction(9, 0, 1000.0, 2);
    reaction(10, 0, 987.654, 1);
    reaction(17, 0, 1234.5, 2);
    reaction(1, 1, 1234.5, 2);
    reaction(9, 1, 1000.0, 1);
    reaction(17, 1, 1000.0, 2);
    const fs::path file = docs / "large_reactions.zuv";
    m->DataFileName = file;
    m->DataFileBase = docs / "large_reactions";
    data::Write_DataFile(*m, {});

    ASSERT_TRUE(open());
    openByMenu(file);
    ASSERT_EQ(window->dlg1FileName().toStdString(), file.string());
    const QSize windowSize = window->size();
    for (const Shown& s : kBreakwater) {
        SCOPED_TRACE(std::string(s.box) + "(" + std::to_string(s.index) + ")");
        QLineEdit* b = box(s.box, s.index);
        ASSERT_TRUE(bringUp(b));
        ASSERT_TRUE(b->isVisible());
        EXPECT_EQ(b->text().toStdString(), s.text);
        EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()), paintRoom(b));
        // The box stays where the page has it, under its column's caption.
        EXPECT_EQ(b->width(), twipsToPx(780));
    }
    save("reactions_breakwater.png");
    // The head direction's frames.
    ASSERT_TRUE(bringUp(box("B反外", 1)));
    save("reactions_breakwater_head.png");
    EXPECT_EQ(window->size(), windowSize);
}

// Values typed into the boxes of the pages and rewritten in their pattern on
// leaving: the largest levels, surcharges, uplifts and bottom reactions of a
// caisson at the large end, negative where the sign occurs; a load shows the
// value kept to the sample's load unit of 0.01 kN/m2.
struct Typed {
    const char* box;
    int index;
    const char* typed;
    const char* shown;
};

constexpr Typed kTyped[] = {
    {"TH1", 10, "-29.999", "-29.999"}, {"TH1", 12, "30", "30.000"},
    {"T積載", 1, "-650", "-650.000"},  {"T積載", 31, "987.654", "987.650"},
    {"T揚", 1, "1000", "1000.000"},    {"T揚", 9, "876.5", "876.500"},
    {"T反外", 3, "1000", "1000.000"},  {"T反内", 11, "1234.5", "1234.500"},
    {"B反外", 3, "1000", "1000.000"},  {"B反内", 18, "1111.111", "1111.110"},
    {"T反幅", 1, "29.999", "29.999"},  {"B反幅", 17, "30", "30.000"},
};

TEST_F(BoxTextFit, TypedValuesAreShownWholeAfterLeaving) {
    ASSERT_TRUE(open());
    openByMenu(sample("breakwater_head"));
    for (const Typed& t : kTyped) {
        SCOPED_TRACE(std::string(t.box) + "(" + std::to_string(t.index) + ")");
        QLineEdit* b = box(t.box, t.index);
        ASSERT_TRUE(bringUp(b));
        focus(b);
        QTest::keyClick(b, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(b, QString::fromUtf8(t.typed));
        QTest::keyClick(b, Qt::Key_Tab);
        QApplication::processEvents();
        ASSERT_FALSE(b->hasFocus());
        EXPECT_EQ(b->text().toStdString(), t.shown);
        EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()), paintRoom(b));
    }
}

}  // namespace
}  // namespace zuv::ui::binding::test
