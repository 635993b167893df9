#include "ui/platform/control_table.h"

#include <gtest/gtest.h>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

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
