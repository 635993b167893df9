#include "ui/platform/control_table.h"

#include <gtest/gtest.h>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <vector>

#include "platform/runtime_error.h"
#include "ui/platform/flex_grid.h"

namespace zuv::ui {
namespace {

const ControlSpec kSample[] = {
    {"FFF", 2, ControlKind::Frame, "", kNoIndex, {2370, 1020, 3255, 585}, "検討方法"},
    {"OS", 0, ControlKind::Option, "FFF", 2, {90, 270, 705, 180}, "許容"},
    {"OS", 1, ControlKind::Option, "FFF", 2, {900, 270, 2205, 180}, "限界"},
    {"txtDN",
     kNoIndex,
     ControlKind::TextBox,
     "",
     kNoIndex,
     {1320, 480, 915, 270},
     "10",
     false,
     "最初に決定してください。"},
    {"LblF", 0, ControlKind::Label, "", kNoIndex, {150, 510, 300, 195}, "分割数の説明文", true},
    {"Lbl",
     9,
     ControlKind::Label,
     "",
     kNoIndex,
     {150, 900, 600, 405},
     "二行に折り返す長い説明文の例です"},
    {"FLG_V", kNoIndex, ControlKind::Grid, "", kNoIndex, {60, 1650, 11835, 5955}, ""},
};

TEST(ControlTable, BuildsWidgetsFoundByNameAndIndex) {
    QWidget form;
    ControlRegistry reg;
    buildControls(&form, kSample, reg);
    EXPECT_EQ(reg.size(), std::size(kSample));

    auto* frame = reg.as<QGroupBox>("FFF", 2);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->title(), QStringLiteral("検討方法"));
    // Options sit in their frame, at the frame-relative twips position.
    auto* os1 = reg.as<QRadioButton>("OS", 1);
    ASSERT_NE(os1, nullptr);
    EXPECT_EQ(os1->parentWidget(), frame);
    EXPECT_EQ(os1->pos(), QPoint(60, 18));  // 900 / 15, 270 / 15
    EXPECT_EQ(os1->text(), QStringLiteral("限界"));
    // Options of one frame exclude each other.
    reg.as<QRadioButton>("OS", 0)->setChecked(true);
    os1->setChecked(true);
    EXPECT_FALSE(reg.as<QRadioButton>("OS", 0)->isChecked());

    auto* dn = reg.as<QLineEdit>("txtDN");
    ASSERT_NE(dn, nullptr);
    EXPECT_EQ(dn->text(), QStringLiteral("10"));
    EXPECT_EQ(dn->toolTip(), QStringLiteral("最初に決定してください。"));
    EXPECT_EQ(dn->objectName(), QStringLiteral("txtDN"));
    EXPECT_EQ(reg.get("LblF", 0)->objectName(), QStringLiteral("LblF(0)"));
    EXPECT_EQ(reg.get("LblF", 0)->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_NE(reg.as<FlexGrid>("FLG_V"), nullptr);

    EXPECT_EQ(reg.find("OS", 2), nullptr);
    EXPECT_THROW(reg.get("OS", 2), RuntimeError);
    EXPECT_THROW(reg.get("txtDN", 0), RuntimeError);  // not a control array
}

TEST(ControlTable, LabelsKeepTheirTextWhole) {
    QWidget form;
    ControlRegistry reg;
    buildControls(&form, kSample, reg);
    // Drawn one line high (195 twips): stays one line, widens to its text.
    auto* one = reg.as<QLabel>("LblF", 0);
    EXPECT_FALSE(one->wordWrap());
    EXPECT_GE(one->width(), one->fontMetrics().horizontalAdvance(one->text()));
    EXPECT_EQ(one->y(), 34);  // 510 / 15: the top is kept
    // Drawn two lines high (405 twips): wraps within its width, grows down.
    auto* two = reg.as<QLabel>("Lbl", 9);
    EXPECT_TRUE(two->wordWrap());
    EXPECT_EQ(two->width(), 40);  // 600 / 15
    EXPECT_GE(two->height(), two->heightForWidth(40));
}

// A caption met again is sized for the font of the label that shows it: the
// same caption in a frame of twice the type size needs a label twice as
// large, and each label is as large as a label of its own built alone.
TEST(ControlTable, ARepeatedCaptionIsFittedToTheFontOfEachLabel) {
    const char* caption = "波の山 H.W.L";
    QWidget form;
    QFont small = form.font();
    small.setPixelSize(12);
    form.setFont(small);
    auto* large = new QWidget(&form);
    QFont big = small;
    big.setPixelSize(24);
    large->setFont(big);
    ControlRegistry reg;
    reg.add("FBig", kNoIndex, large);
    // Drawn one line high and narrower than the caption, thrice in each font.
    std::vector<ControlSpec> rows;
    for (int k = 0; k < 6; ++k)
        rows.push_back({"Lbl",
                        k,
                        ControlKind::Label,
                        k % 2 ? "FBig" : "",
                        kNoIndex,
                        {0, 300 * k, 150, 195},
                        caption});
    buildControls(&form, rows, reg);

    // The same label built alone, in each font.
    auto alone = [&](QWidget* parent) {
        QWidget scratch;
        scratch.setFont(parent->font());
        ControlRegistry own;
        const ControlSpec row{"Lbl",  0, ControlKind::Label, "", kNoIndex, {0, 0, 150, 195},
                              caption};
        buildControls(&scratch, std::span(&row, 1), own);
        return own.get("Lbl", 0)->size();
    };
    const QSize smallAlone = alone(&form);
    const QSize bigAlone = alone(large);
    ASSERT_GT(bigAlone.width(), smallAlone.width() * 3 / 2);
    for (int k = 0; k < 6; ++k) {
        auto* l = reg.as<QLabel>("Lbl", k);
        EXPECT_EQ(l->size(), k % 2 ? bigAlone : smallAlone) << k;
        EXPECT_GE(l->width(), l->fontMetrics().horizontalAdvance(l->text())) << k;
        EXPECT_GE(l->height(), l->fontMetrics().height()) << k;
    }
}

// A one-line label is as large as QLabel's own hint makes it, whatever its
// caption (kana and kanji, units, an ampersand, a tab, two lines, spaces,
// nothing at all, rich text), alignment, type or trimmings: building a form
// sizes its labels by this size instead of the hint.
TEST(ControlTable, AOneLineLabelIsAsLargeAsItsOwnHint) {
    const char* const captions[] = {"波の山", "H.W.L",       "kN/m²",         "&A 上",
                                    "a\tb",   "二行\n目",    "  (m)  ",       "",
                                    "ﾊﾝｶｸ",   "<b>太字</b>", "x<sup>2</sup>", "安全係数 Fs ≧ 1.2"};
    struct Look {
        int pixelSize;
        bool bold;
        Qt::Alignment align;
        int margin;
        int indent;
        QFrame::Shape frame;
    };
    const Look looks[] = {
        {0, false, Qt::AlignLeft | Qt::AlignTop, 0, -1, QFrame::NoFrame},  // as a form's label
        {12, false, Qt::AlignLeft | Qt::AlignTop, 0, -1, QFrame::NoFrame},
        {24, true, Qt::AlignLeft | Qt::AlignTop, 0, -1, QFrame::NoFrame},
        {0, false, Qt::AlignCenter, 0, -1, QFrame::NoFrame},
        {0, false, Qt::AlignRight | Qt::AlignBottom, 0, -1, QFrame::NoFrame},
        {0, false, Qt::AlignLeft | Qt::AlignTop, 3, -1, QFrame::NoFrame},
        {0, false, Qt::AlignLeft | Qt::AlignTop, 0, 6, QFrame::NoFrame},
        {0, false, Qt::AlignLeft | Qt::AlignTop, 0, -1, QFrame::Box},
    };
    for (const Look& look : looks)
        for (const char* caption : captions) {
            QLabel l(QString::fromUtf8(caption));
            l.setAlignment(look.align);
            l.setMargin(look.margin);
            l.setIndent(look.indent);
            l.setFrameShape(look.frame);
            if (look.pixelSize > 0) {
                QFont f = l.font();
                f.setPixelSize(look.pixelSize);
                f.setBold(look.bold);
                l.setFont(f);
            }
            EXPECT_EQ(oneLineLabelSize(&l), l.sizeHint())
                << caption << " " << look.pixelSize << " align " << int(look.align) << " margin "
                << look.margin << " indent " << look.indent;
        }
}

// Boxes of the same text in types of different size or weight are each
// fitted to their own type: a measured width is never taken for another type.
TEST(ControlTable, TheSameTextIsFittedToTheTypeOfEachBox) {
    const QString text = QStringLiteral("-12345.678");
    QWidget form;
    QFont regular = form.font();
    regular.setPixelSize(12);
    QFont bold = regular;
    bold.setBold(true);
    QFont large = regular;
    large.setPixelSize(14);
    // What a box's frame and margins take from its width, in the regular type.
    int frame = 0;
    {
        QWidget scratch;
        scratch.setFont(regular);
        ControlRegistry reg;
        const ControlSpec row{"txt", 0, ControlKind::TextBox, "", kNoIndex, {0, 0, 1500, 270}, ""};
        buildControls(&scratch, std::span(&row, 1), reg);
        const auto* box = reg.as<QLineEdit>("txt", 0);
        frame = box->width() - textRoomOf(box);
    }
    // Each box is drawn as wide as its text in the regular type needs, so
    // the regular one fits as it is and the bold and the large ones are
    // condensed; in turn on one form, twice over.
    const int room = QFontMetrics(regular).horizontalAdvance(text);
    const QByteArray caption = text.toUtf8();
    form.show();
    const ControlSpec row{"txt",
                          0,
                          ControlKind::TextBox,
                          "",
                          kNoIndex,
                          {0, 0, pxToTwips(room + frame), 270},
                          caption.constData()};
    for (int round = 0; round < 2; ++round)
        for (const QFont& f : {regular, bold, large}) {
            const std::string what = f.toString().toStdString() + " round " + std::to_string(round);
            auto* holder = new QWidget(&form);
            holder->setFont(f);
            ControlRegistry reg;
            buildControls(holder, std::span(&row, 1), reg);
            holder->show();
            const auto* box = reg.as<QLineEdit>("txt", 0);
            ASSERT_TRUE(box->isVisible()) << what;
            ASSERT_EQ(textRoomOf(box), room) << what;
            const int stretch = box->font().stretch();
            const int percent = stretch == QFont::AnyStretch ? 100 : stretch;
            QFont drawn = f;
            drawn.setStretch(percent);
            EXPECT_LE(QFontMetrics(drawn).horizontalAdvance(text), room) << what;
            if (f == regular)
                EXPECT_EQ(percent, 100) << what;
            else
                EXPECT_LT(percent, 100) << what;
        }
}

// A box out of sight is fitted when it comes into sight: a box whose text
// changed while its page was hidden (never shown yet, or hidden again) shows
// the same type, condensed as far, as a box that was in sight all along.
TEST(ControlTable, ABoxHiddenWhileItsTextChangedIsFittedWhenShown) {
    const ControlSpec row{"txt", 0, ControlKind::TextBox, "", kNoIndex, {0, 0, 900, 270}, ""};
    const QString texts[] = {QStringLiteral("-12345.678"), QStringLiteral("1.5"),
                             QStringLiteral("-987654321098765432109876.54321")};
    auto build = [&row](QWidget& form) {
        form.resize(200, 100);
        ControlRegistry reg;
        buildControls(&form, std::span(&row, 1), reg);
        return reg.as<QLineEdit>("txt", 0);
    };
    // In a box 60 px wide the first text is condensed, the second fits as it
    // is and the third does not fit even condensed (shown from its start).
    QWidget shownForm, hiddenForm;
    QLineEdit* shown = build(shownForm);
    QLineEdit* hidden = build(hiddenForm);
    // Neither box takes the focus when its form is shown and activated: a box
    // with the focus keeps its cursor where the engineer types.
    shown->setFocusPolicy(Qt::NoFocus);
    hidden->setFocusPolicy(Qt::NoFocus);
    shownForm.show();
    for (const QString& text : texts) {
        shown->setText(text);
        hidden->setText(text);
        ASSERT_FALSE(hidden->isVisible());
        hiddenForm.show();
        EXPECT_EQ(hidden->font(), shown->font()) << text.toStdString();
        EXPECT_EQ(hidden->cursorPosition(), shown->cursorPosition()) << text.toStdString();
        const int stretch = hidden->font().stretch();
        if (text == texts[0]) { EXPECT_LT(stretch == QFont::AnyStretch ? 100 : stretch, 100); }
        if (text == texts[2]) { EXPECT_EQ(hidden->cursorPosition(), 0); }
        hiddenForm.hide();
    }
}

// A label fitted when shown takes, when its page is first shown, exactly the
// size a label fitted when built has, and the page the minimum size its
// children took when built: one-line and wrapping captions alike, and also
// when the caption or type changed or the label was resized in between (a
// label fitted when built keeps its size when relabelled, and the size it
// was given when resized).
TEST(ControlTable, ALabelFittedWhenShownTakesTheSizeItWouldHaveTakenWhenBuilt) {
    struct Row {
        const char* caption;
        int width, height;  // twips as drawn
    };
    const Row table[] = {
        {"波の山", 150, 195},
        {"H.W.L", 150, 195},
        {"&A 上", 150, 195},
        {"a\tb", 150, 195},
        {"二行\n目", 150, 195},
        {"  (m)  ", 3000, 195},
        {"ﾊﾝｶｸ 安全係数 Fs ≧ 1.2", 600, 195},
        {"二行に折り返す長い説明文の例です", 600, 405},
        {"A very long caption that wraps over several lines", 900, 405},
        {"波の山 H.W.L kN/m²\n改行のあとの行", 1200, 600},
        // The last reaches furthest right and down: the page's size.
        {"右下の見出し", 150, 195},
    };
    std::vector<ControlSpec> rows{
        {"Page", kNoIndex, ControlKind::Container, "", kNoIndex, {0, 0, 15000, 15000}, ""}};
    const int last = int(std::size(table)) - 1;
    for (int k = 0; k <= last; ++k)
        rows.push_back({"Lbl",
                        k,
                        ControlKind::Label,
                        "Page",
                        kNoIndex,
                        {k == last ? 6000 : 120 * k, k == last ? 9000 : 450 * k, table[k].width,
                         table[k].height},
                        table[k].caption});
    struct Built {
        QWidget form;
        ControlRegistry reg;
        QWidget* page = nullptr;
        QLabel* label(int k) const { return reg.as<QLabel>("Lbl", k); }
    };
    Built now, shown;
    for (Built* b : {&now, &shown}) {
        QFont f = b->form.font();
        f.setPixelSize(12);
        b->form.setFont(f);
    }
    buildControls(&now.form, rows, now.reg, LabelFit::Now);
    buildControls(&shown.form, rows, shown.reg, LabelFit::WhenShown);
    now.page = now.reg.get("Page");
    shown.page = shown.reg.get("Page");
    // The page's size as the window takes it from a page built at once.
    const QRect used = now.page->childrenRect();
    for (Built* b : {&now, &shown}) fitMinimumSizeWhenShown(b->page);
    EXPECT_EQ(now.page->minimumSize(), QSize(used.right() + 1, used.bottom() + 1));

    // Before the pages are shown: a caption replaced by a longer one, a
    // label given a larger type, one resized.
    const int relabelled = 0, retyped = 7, resized = 1;
    for (Built* b : {&now, &shown}) {
        b->label(relabelled)->setText(QStringLiteral("ずっと長い見出しに替わった"));
        QFont big = b->label(retyped)->font();
        big.setPixelSize(20);
        b->label(retyped)->setFont(big);
        b->label(resized)->resize(90, 30);
    }
    // Nothing measured while the page is out of sight.
    EXPECT_EQ(shown.label(2)->size(), QSize(10, 13));
    EXPECT_EQ(shown.label(7)->size(), QSize(40, 27));
    EXPECT_EQ(shown.page->minimumSize(), QSize(0, 0));

    shown.form.show();
    now.form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown.form));
    for (int k = 0; k < int(std::size(table)); ++k) {
        EXPECT_EQ(shown.label(k)->geometry(), now.label(k)->geometry()) << table[k].caption;
        EXPECT_EQ(shown.label(k)->wordWrap(), now.label(k)->wordWrap()) << table[k].caption;
    }
    EXPECT_EQ(shown.label(resized)->size(), QSize(90, 30));
    // Every one-line caption whole, every wrapping one as tall as its lines.
    for (int k = 0; k < int(std::size(table)); ++k) {
        const QLabel* l = now.label(k);
        if (k == relabelled || k == retyped || k == resized) continue;
        if (l->wordWrap()) {
            EXPECT_GE(l->height(), l->heightForWidth(l->width())) << table[k].caption;
        } else {
            EXPECT_EQ(l->size().expandedTo(l->sizeHint()), l->size()) << table[k].caption;
        }
    }
    EXPECT_EQ(shown.page->minimumSize(), now.page->minimumSize());
    // The far label counted at its fitted size, wider than drawn.
    const QRect far = now.label(last)->geometry();
    EXPECT_GT(far.width(), 150 / 15);
    EXPECT_EQ(now.page->minimumSize(), QSize(far.right() + 1, far.bottom() + 1));
}

// A box built from a table is as a line edit made with its text: the same
// text, the cursor after it, nothing modified and nothing to undo; and the
// engineer's typing is undone back to that text.
TEST(ControlTable, ABoxHoldsItsInitialTextAsALineEditMadeWithIt) {
    for (const char* caption : {"0.00", "", "波の山 H.W.L", "-12.5"}) {
        const ControlSpec row{"T",    0, ControlKind::TextBox, "", kNoIndex, {0, 0, 900, 270},
                              caption};
        QWidget form;
        ControlRegistry reg;
        buildControls(&form, std::span(&row, 1), reg);
        auto* box = reg.as<QLineEdit>("T", 0);
        QLineEdit made(QString::fromUtf8(caption));
        EXPECT_EQ(box->text(), made.text()) << caption;
        EXPECT_EQ(box->displayText(), made.displayText()) << caption;
        EXPECT_EQ(box->cursorPosition(), made.cursorPosition()) << caption;
        EXPECT_EQ(box->isModified(), made.isModified()) << caption;
        EXPECT_EQ(box->isUndoAvailable(), made.isUndoAvailable()) << caption;
        EXPECT_EQ(box->isRedoAvailable(), made.isRedoAvailable()) << caption;
        EXPECT_FALSE(box->isUndoAvailable()) << caption;
        box->insert(QStringLiteral("7"));
        box->undo();
        EXPECT_EQ(box->text(), QString::fromUtf8(caption)) << caption;
    }
}

TEST(ControlTable, ControlDefinedTwiceIsRefused) {
    const ControlSpec twice[] = {
        {"txtA", kNoIndex, ControlKind::TextBox, "", kNoIndex, {0, 0, 150, 150}, ""},
        {"txtA", kNoIndex, ControlKind::TextBox, "", kNoIndex, {0, 0, 150, 150}, ""},
    };
    QWidget form;
    ControlRegistry reg;
    EXPECT_THROW(buildControls(&form, twice, reg), RuntimeError);
}

}  // namespace
}  // namespace zuv::ui
