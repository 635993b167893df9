// The binding of the input pages to the design data model, in the main
// window built with the input pages as the program builds it: a data file
// shown by SetValue and taken back by GetValue is the data file read, item
// for item; the compare sees a single edited box, grid cell, option or list
// of every page set; a box whose text its item cannot hold is refused.
#include <QAbstractButton>
#include <QComboBox>
#include <QPushButton>
#include <algorithm>
#include <regex>
#include <set>

#include "platform/vb_number.h"
#include "ui/binding/binding_rules.h"
#include "ui/binding/input_groups.h"
#include "ui/binding/page_walk.h"

#include "data/calc_prep.h"
#include "data/data_file.h"
#include "data/number_text.h"
#include "input_binding_fixture.h"
#include "support/temp_dir.h"
#include "ui/platform/flex_grid.h"

namespace zuv::ui::binding::test {
namespace {

namespace fs = std::filesystem;
using main::GetMode;

// The first line where the data files of two models differ ("" when none):
// the data file names the item of every line, so a failure says which.
std::string firstDifference(const data::DesignData& a, const data::DesignData& b) {
    zuv::test::TempDir tmp;
    auto write = [&tmp](const data::DesignData& d, const char* name) {
        auto copy = std::make_unique<data::DesignData>(d);
        copy->DataFileName = tmp / (std::string(name) + ".zuv");
        copy->DataFileBase = tmp / name;
        data::Write_DataFile(*copy, {});
        return zuv::test::fileBytes(copy->DataFileName);
    };
    const std::string x = write(a, "a"), y = write(b, "b");
    std::size_t line = 1, start = 0;
    for (std::size_t i = 0; i < std::min(x.size(), y.size()); ++i) {
        if (x[i] != y[i])
            return "line " + std::to_string(line) + ": " +
                   x.substr(start, x.find('\n', i) - start) + " / " +
                   y.substr(start, y.find('\n', i) - start);
        if (x[i] == '\n') ++line, start = i + 1;
    }
    return x.size() == y.size() ? "" : "lengths differ";
}

TEST_F(InputBindingTest, ASampleOpensWithNothingChangedAndItsPageCommands) {
    ASSERT_TRUE(open());
    openByMenu(sample("breakwater"));
    // A limit-state breakwater: 安全係数 and 疲労限界 are offered.
    ASSERT_EQ(window->data().SekkeiHouhou, data::SekkeiHouhouKbn::Genkai);
    ASSERT_EQ(window->data().Kouzou, data::KouzouKbn::Bouhatei);
    EXPECT_TRUE(enabled("mnuInput", 5));
    EXPECT_TRUE(enabled("mnuInput", 6));
    EXPECT_FALSE(window->binding().GetValue(main::GetMode::Compare));
}

// ---------------------------------------------------------------------------
// Round trip: data file -> SetValue -> GetValue (store) -> the model read.

class SampleRoundTrip : public InputBindingTest,
                        public ::testing::WithParamInterface<std::string> {};

TEST_P(SampleRoundTrip, StoringWhatSetValueShowsGivesBackTheModelRead) {
    ASSERT_TRUE(open());
    const fs::path file = sample(GetParam());
    openByMenu(file);
    ASSERT_EQ(window->dlg1FileName().toStdString(), file.string());

    // The same file read by itself, without a window.
    auto read = data::makeDesignData();
    ScriptedPrompt quiet;
    ASSERT_TRUE(data::Open_DataFile(*read, file, quiet));
    // A store derives the footing sides from the entered footing, as every
    // calculation does; the data file holds only the entered values.
    data::DeriveFootingSides(*read);

    EXPECT_FALSE(window->binding().GetValue(GetMode::Compare));
    window->binding().GetValue(GetMode::Store);
    const data::DesignData& got = window->data();
    EXPECT_TRUE(static_cast<const data::InputData&>(got) ==
                static_cast<const data::InputData&>(*read))
        << firstDifference(got, *read);
    EXPECT_TRUE(static_cast<const data::DesignOptions&>(got) ==
                static_cast<const data::DesignOptions&>(*read))
        << firstDifference(got, *read);
    // The names and the units of the output, which the store derives from
    // the decimals options.
    EXPECT_EQ(got.HekiName, read->HekiName);
    EXPECT_EQ(got.UmiRikuName, read->UmiRikuName);
    EXPECT_EQ(got.TeitouTeikanName, read->TeitouTeikanName);
    EXPECT_EQ(got.KajuuTani, read->KetaKajuu == 2 ? 0.01 : 0.001);
    EXPECT_EQ(got.MomentTani, read->KetaMoment == 2 ? 0.01 : 0.001);
    data::DeriveL2JishinAri(*read);
    EXPECT_EQ(got.L2JishinAri, read->L2JishinAri);
    EXPECT_TRUE(prompt.asked.empty()) << prompt.asked.front().text;
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleRoundTrip,
                         ::testing::Values("quay_wall", "breakwater", "breakwater_head",
                                           "breakwater_h11"),
                         [](const auto& info) { return info.param; });

// ---------------------------------------------------------------------------
// Compare: a single edit in any page set is a change; storing it makes the
// controls and the data agree again.

// One edit of the engineer's on the controls of the window.
struct EditCase {
    const char* name;  // page set and control, the test's name
    std::function<void(const ControlRegistry&)> edit;
};

QLineEdit* boxOf(const ControlRegistry& c, const char* name, int index) {
    return c.as<QLineEdit>(name, index);
}
// The number in the box raised by 0.5 (an empty box gets 1).
std::function<void(const ControlRegistry&)> raise(const char* name, int index = kNoIndex) {
    return [name, index](const ControlRegistry& c) {
        QLineEdit* b = boxOf(c, name, index);
        const double v = b->text().isEmpty() ? 0.5 : Val(b->text().toStdString());
        b->setText(QString::fromStdString(data::Format(v + 0.5, "0.000")));
    };
}
// The other option of a pair (first, second) selected.
std::function<void(const ControlRegistry&)> flip(const char* name, int first, int second) {
    return [=](const ControlRegistry& c) {
        const bool firstOn = c.as<QAbstractButton>(name, first)->isChecked();
        c.as<QAbstractButton>(name, firstOn ? second : first)->setChecked(true);
    };
}
std::function<void(const ControlRegistry&)> toggle(const char* name, int index = kNoIndex) {
    return [=](const ControlRegistry& c) {
        auto* b = c.as<QAbstractButton>(name, index);
        b->setChecked(!b->isChecked());
    };
}
// The next entry of a list (the first after the last).
std::function<void(const ControlRegistry&)> nextEntry(const char* name, int index = kNoIndex) {
    return [=](const ControlRegistry& c) {
        auto* l = c.as<QComboBox>(name, index);
        l->setCurrentIndex((l->currentIndex() + 1) % l->count());
    };
}
std::function<void(const ControlRegistry&)> setText(const char* name, int index, const char* text) {
    return [=](const ControlRegistry& c) {
        QWidget* w = c.get(name, index);
        if (auto* b = qobject_cast<QLineEdit*>(w)) b->setText(QString::fromUtf8(text));
        if (auto* l = qobject_cast<QLabel*>(w)) l->setText(QString::fromUtf8(text));
    };
}

const EditCase kEdits[] = {
    {"ST1_ProjectTitle", setText("Txt", 0, "別の業務")},
    {"ST1_HighWaterLevel", raise("TH1", 12)},
    {"ST1_UnitWeightOfSeaWater", raise("T単重", 5)},
    {"ST1_RoundingMethod", flip("O丸め", 1, 2)},
    {"ST1_LoadDecimals", flip("OKetaK", 2, 3)},
    {"ST1_StructureType", flip("O係防", 1, 2)},
    {"ST1_HaunchMaskBox", toggle("ChkH", 3)},
    {"ST1_TideLevelChecked", toggle("Chk検討潮位", 2)},
    {"ST1_WallName", setText("txtSName", 1, "前壁")},
    {"ST1_AddedRoomWeightList", nextEntry("cbo_Extra自重", 0)},
    {"ST1_BarPitchSet", flip("opt_p1", 1, 2)},
    {"ST1_ConcreteStrength", raise("TG", 1)},
    {"ST1_ShrinkageStrain", setText("TG", 7, "0.00099")},
    {"ST2_CaissonTop", raise("T4")},
    {"ST2_CoverInCm", raise("Tか", 0)},
    {"ST2_RoomCountList", nextEntry("cbo_T1")},
    {"ST2_FootingTipHeight", raise("T15")},
    {"ST2_FootingSurcharge", raise("T積載", 31)},
    {"ST3_UpliftBox", raise("T揚", 1)},
    {"ST3_UpliftHeadDirection", raise("B揚", 2)},
    {"ST3_TrapezoidalUplift", toggle("ChkYoDai")},
    {"ST3_ReactionWidth", raise("T反幅", 1)},
    {"ST3_ReactionOuterEdge", raise("T反外", 2)},
    {"ST3_WavePressureCell", raise("TP2", 1)},
    {"ST3_WavePressurePosition", raise("TH2", 2)},
    {"ST3_EarthPressureCell", raise("TDP", 1)},
    {"ST3_DesignWaveHeight", raise("T波高", 0)},
    {"ST3_DynamicPressureWall", toggle("ChkDoSw", 1)},
    {"ST3_RoomSurcharge", raise("T積載", 1)},
    {"ST4_BreakwaterLoadFactor", setText("l_bk", 0, "1.3")},
    {"ST4_BracketedLoadFactor", setText("l_bk", 11, "[0.7]")},
    {"ST4_QuayWallLoadFactor", setText("l_kk", 1, "(1.2)")},
    {"ST4_MemberFactorBox", setText("txt_ks1", 0, "1.35")},
};

class EditedControl : public InputBindingTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(EditedControl, IsAChangeUntilItIsStored) {
    ASSERT_TRUE(open());
    openByMenu(sample("breakwater_head"));
    ASSERT_FALSE(window->binding().GetValue(GetMode::Compare));
    const auto before = std::make_unique<data::DesignData>(window->data());

    GetParam().edit(window->controls());
    EXPECT_TRUE(window->binding().GetValue(GetMode::Compare));
    // A compare leaves the item of the edited control as it was.
    EXPECT_TRUE(window->binding().GetValue(GetMode::Compare));

    // Stored and shown again (as a save does), the controls and the data
    // agree; the data hold the edit.
    EXPECT_FALSE(window->binding().GetValue(GetMode::Store));
    window->binding().SetValue();
    EXPECT_FALSE(window->data() == *before);
    EXPECT_FALSE(window->binding().GetValue(GetMode::Compare));
    EXPECT_TRUE(prompt.asked.empty());
}

INSTANTIATE_TEST_SUITE_P(EveryPageSet, EditedControl, ::testing::ValuesIn(kEdits),
                         [](const auto& info) { return std::string(info.param.name); });

// The threshold box of the rebar-edit page is the one control that is no
// change of the inputs (it only colours the page and the bar editor): a
// compare takes it into the data as a store does and says nothing changed,
// so neither a calculation nor the printing tells of a change for it.
TEST_F(InputBindingTest, TheThresholdBoxIsTakenByACompareAndIsNoChange) {
    ASSERT_TRUE(open());
    openByMenu(sample("breakwater_head"));
    const auto before = std::make_unique<data::DesignData>(window->data());
    ASSERT_DOUBLE_EQ(before->SikiiTi, 1.0);
    setText("txtしきい値", kNoIndex, "50")(window->controls());
    EXPECT_FALSE(window->binding().GetValue(GetMode::Compare));
    EXPECT_DOUBLE_EQ(window->data().SikiiTi, 0.5);
    // Nothing else is taken by the compare.
    window->data().SikiiTi = before->SikiiTi;
    EXPECT_TRUE(window->data() == *before);
    EXPECT_TRUE(prompt.asked.empty());
}

// The H19 box belongs to the limit-state method: choosing the
// allowable-stress method clears it, and the store takes it as it shows,
// so no edition of the limit-state method reaches an allowable-stress
// calculation (its inner loads and its input list read the edition); back
// under the limit-state method the box is ticked again and stored so.
// A data file whose item the reader refuses is told naming the item by the
// box the engineer types it into as well as by its name in the file: a
// crown of 1e301 m (beyond any value a box can hold) used to be told as
// "項目 Hyoukou(1)" alone, where the page calls it 天端高.
TEST_F(InputBindingTest, ARefusedItemOfADataFileIsNamedByItsBoxCaption) {
    ASSERT_TRUE(open());
    auto written = data::makeDesignData();
    ScriptedPrompt quiet;
    ASSERT_TRUE(data::Open_DataFile(*written, sample("breakwater"), quiet));
    written->Hyoukou(data::codes::HyoukouIchi::Tenba) = 1e301;
    written->DataFileName = docs / "crown.zuv";
    written->DataFileBase = docs / "crown";
    data::Write_DataFile(*written, "");
    prompt.asked.clear();
    openByMenu(docs / "crown.zuv");
    ASSERT_FALSE(prompt.asked.empty());
    const std::string told = prompt.asked.back().text;
    EXPECT_NE(told.find((docs / "crown.zuv").string()), std::string::npos) << told;
    EXPECT_NE(told.find("項目 Hyoukou(1)（"), std::string::npos) << told;
    EXPECT_NE(told.find("天端高）:"), std::string::npos) << told;
}

// Every number box of the pages' number tables, typed into with one decimal
// more than its mask shows (ending in 5, where rounding shows) and left,
// shows the number the store keeps, and a store keeps what it shows. A cover
// typed 1.05 (cm, kept to 0.1 cm) used to stay "1.05" on the page and be
// saved as 1.1 without a word.
TEST_F(InputBindingTest, ANumberBoxLeftShowsTheValueTheStoreKeeps) {
    ASSERT_TRUE(open());
    int tried = 0;
    for (const NumberRow* r : NumberBoxes()) {
        QLineEdit* b = box(r->name, r->index);
        // A box the pages hide for the caisson shown takes no typing.
        if (!bringUp(b) || !b->isVisible()) continue;
        const std::string mask = r->mask;
        const auto point = mask.find('.');
        const std::size_t decimals = point == std::string::npos ? 0 : mask.size() - point - 1;
        const QString typed = QString::fromStdString("1." + std::string(decimals, '0') + "5");
        SCOPED_TRACE(std::string(r->name) + "(" + std::to_string(r->index) + ") typed " +
                     typed.toStdString());
        type(b, typed);
        // Left as the engineer leaves it: the tab key takes the focus on.
        QTest::keyClick(b, Qt::Key_Tab);
        QApplication::processEvents();
        ASSERT_FALSE(b->hasFocus());
        const QString shown = b->text();
        ASSERT_FALSE(window->binding().GetValue(GetMode::Store)) << shown.toStdString();
        EXPECT_EQ(shown.toStdString(), MaskText(r->item(*d) / r->scale, r->mask).toStdString());
        EXPECT_DOUBLE_EQ(r->item(*d) / r->scale, Val(shown.toStdString()));
        ++tried;
    }
    EXPECT_GT(tried, 40);
    // The cover of the front wall's outer face: 1.05 cm kept to 0.001 m.
    ASSERT_TRUE(bringUp(box("Tか", 0)));
    type(box("Tか", 0), QStringLiteral("1.05"));
    QTest::keyClick(box("Tか", 0), Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_NE(box("Tか", 0)->text(), QStringLiteral("1.05"));
    EXPECT_EQ(box("Tか", 0)->text().size(), 3);
}

TEST_F(InputBindingTest, TheEditionBoxIsStoredAsItShowsUnderEitherMethod) {
    ASSERT_TRUE(open());
    openByMenu(sample("breakwater"));
    ASSERT_EQ(window->data().Kijun2007Sw, data::KijunKbn::H19);
    struct Step {
        int method;  // option OS selected
        bool ticked;
        int16_t stored;
    };
    const Step steps[] = {{0, false, data::KijunKbn::H11}, {1, true, data::KijunKbn::H19}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.method);
        select("OS", s.method);
        EXPECT_EQ(as<QAbstractButton>("ChkK2007")->isChecked(), s.ticked);
        EXPECT_TRUE(window->binding().GetValue(GetMode::Compare));
        EXPECT_FALSE(window->binding().GetValue(GetMode::Store));
        EXPECT_EQ(window->data().Kijun2007Sw, s.stored);
        EXPECT_EQ(window->data().SekkeiHouhou, s.method);
        EXPECT_FALSE(window->binding().GetValue(GetMode::Compare));
    }
}

// What the pages write into the data themselves is a change too: the grid
// that a switch of the wave-pressure case stores, the factors of a reset.
TEST_F(InputBindingTest, AWavePressureEditCarriedByACaseSwitchIsAChange) {
    ASSERT_TRUE(open());
    openByMenu(sample("breakwater"));
    menu(3);
    pageSet("ST3")->setCurrentIndex(2);
    const int shown = window->data().HaatsuHyoujiCase;
    box("TP2", 1)->setText("99.000");
    select("O_th", shown == 1 ? 2 : 1);
    ASSERT_NE(window->data().HaatsuHyoujiCase, shown);
    EXPECT_TRUE(window->binding().GetValue(GetMode::Compare));
}

TEST_F(InputBindingTest, ResettingTheSafetyFactorsIsAChange) {
    ASSERT_TRUE(open());
    openByMenu(sample("breakwater"));
    const data::SafetyFactors before = window->data();
    prompt.push(PromptAnswer::Ok);
    as<QPushButton>("cmdKS1", 0)->click();  // the H11 edition's factors
    ASSERT_FALSE(static_cast<const data::SafetyFactors&>(window->data()) == before);
    EXPECT_TRUE(window->binding().GetValue(GetMode::Compare));
}

// Switching the bar series to TCVN lowers a bar-size limit beyond its ten
// sizes in the data at once; switching back to JIS keeps the lowered index.
// A file whose upper limit is D41 (index 11 of the twelve JIS sizes) then
// shows D35 (index 9, the last TCVN index) and holds 9 in the model: that is
// a change of the data file, which a save or a calculation must not pass
// over as nothing changed.
TEST_F(InputBindingTest, ABarLimitLoweredByASwitchOfTheSeriesIsAChange) {
    auto m = data::makeDesignData();
    ScriptedPrompt quiet;
    ASSERT_TRUE(data::Open_DataFile(*m, fs::path(ZUV_SAMPLE_DIR) / "breakwater.zuv", quiet));
    ASSERT_EQ(m->TekkinKikaku, data::TekkinKikakuKbn::JIS);
    m->TekkinJougen = 11;  // D41
    const fs::path file = docs / "d41.zuv";
    m->DataFileName = file;
    m->DataFileBase = docs / "d41";
    data::Write_DataFile(*m, {});

    ASSERT_TRUE(open());
    openByMenu(file);
    ASSERT_EQ(window->data().TekkinJougen, 11);
    ASSERT_FALSE(window->binding().GetValue(GetMode::Compare));
    menu(1);
    pageSet("ST1")->setCurrentIndex(1);
    as<QAbstractButton>("OKikaku", 1)->click();
    as<QAbstractButton>("OKikaku", 0)->click();
    ASSERT_EQ(window->data().TekkinJougen, 9);
    ASSERT_EQ(as<QComboBox>("Combo1")->currentText(), "35");
    EXPECT_TRUE(window->binding().GetValue(GetMode::Compare));
}

// ---------------------------------------------------------------------------
// A box whose text its item cannot hold is refused, never stored as 0.

TEST_F(InputBindingTest, ATextInANumberBoxIsRefusedAndStoresNothing) {
    ASSERT_TRUE(open());
    openByMenu(sample("quay_wall"));
    box("T5")->setText("-12.5");  // an edit the store would take
    box("T揚", 1)->setText("abc");
    EXPECT_TRUE(window->binding().GetValue(GetMode::Compare));
    const auto before = std::make_unique<data::DesignData>(window->data());

    // The input checks name it before a calculation ...
    EXPECT_TRUE(window->binding().ChkValue());
    ASSERT_EQ(prompt.asked.size(), 1u);
    // ... and a store refuses it by itself, storing nothing at all.
    EXPECT_TRUE(window->binding().GetValue(GetMode::Store));
    ASSERT_EQ(prompt.asked.size(), 2u);
    EXPECT_EQ(prompt.asked[1].title, "入力エラー");
    EXPECT_EQ(prompt.asked[1].text, "数値として読み取れない入力があります。\r" +
                                        boxName(window->data(), "Youatsu", {1, 0}) + "：「abc」");
    EXPECT_TRUE(window->data() == *before) << "nothing of the store reached the data";
}

// Every box a store reads names itself when it is refused: with a text that
// is no number in every box of the pages of a breakwater-head caisson, the
// store refuses each box it reads by its tab and the caption the ranges give
// the box's item (with its frame, row and column in a table), never by its
// tab alone nor by the item's name in the data file (the fatigue pages by
// their first box): the tab the ranges name is the tab that holds the box.
TEST_F(InputBindingTest, EveryRefusedBoxIsNamedByItsTabAndTheCaptionOfItsItem) {
    ASSERT_TRUE(open());
    openByMenu(sample("breakwater_head"));
    std::set<const QWidget*> texts;
    for (const TextRow* r : NameBoxes()) texts.insert(get(r->name, r->index));
    for (const char* name : {"T防係", "T係係"}) texts.insert(get(name));  // edit boxes of a label
    for (int k : {0, 1}) texts.insert(get("txtEdit", k));                 // the grids' cell editors
    for (QLineEdit* b : window->findChildren<QLineEdit*>())
        if (!texts.count(b) && !b->isReadOnly()) b->setText(QStringLiteral("abc"));
    std::vector<Refusal> refused;
    {
        const auto kept = std::make_unique<InputGroups>(window->data());
        PutBack putBack{*kept, window->data()};
        BindingContext c(window->context());
        Walk w(c.controls, c.d, Pass::Store);
        WalkPages(w, &c);
        refused = w.refused();
    }
    EXPECT_GT(refused.size(), 300u);
    const std::string head = "数値として読み取れない入力があります。\r";
    // No name of the data file: no romanised item with its indexes, no
    // member of a record.
    const std::regex fileItem("[A-Za-z]\\(\\d|[a-z]\\.[A-Z]|[a-z][A-Z][a-z]");
    for (const Refusal& r : refused) {
        SCOPED_TRACE(r.name + "(" + std::to_string(r.index) + ")");
        EXPECT_EQ(r.words.title, "入力エラー");
        std::string page = TabCaptionOf(get(r.name, r.index)).toStdString();
        ASSERT_FALSE(page.empty());
        // The last tab of the design conditions is captioned by the method:
        // a box of the other method is named by the caption the tab has
        // where the box is shown.
        if (page == "限界" && r.words.text.rfind(head + "許容の", 0) == 0) page = "許容";
        ASSERT_EQ(r.words.text.rfind(head + page + "の", 0), 0u) << r.words.text;
        const std::string named = r.words.text.substr((head + page + "の").size());
        const auto bounds = data::itemBounds();
        EXPECT_TRUE(std::any_of(bounds.begin(), bounds.end(), [&](const data::ItemBound& b) {
            return named.find(b.caption) != std::string::npos;
        })) << r.words.text;
        EXPECT_FALSE(std::regex_search(named, fileItem)) << r.words.text;
        EXPECT_TRUE(named.ends_with("：「abc」")) << r.words.text;
    }
    window->binding().SetValue();
}

// A text left on the fatigue pages of a limit-state breakwater, whose pages
// the engineer can no longer open once a switch of the first page chose
// otherwise: the save is not refused over a box that cannot be reached; the
// box shows the data's value again, and what can be stored on those pages
// is stored with the data as it was shown.
TEST_F(InputBindingTest, ATextOnFatiguePagesThatCanNoLongerBeOpenedDoesNotRefuseTheSave) {
    struct Case {
        const char* sample;
        int box;   // HiT index holding the text
        int tide;  // HiT index of the same direction's tide, edited to 2.5
        int direction;
        const char* option;  // selected on the first page
        int index;
    };
    const Case cases[] = {
        {"breakwater", 0, 30, 0, "O係防", 1},      // to a quay wall
        {"breakwater", 31, 30, 0, "OS", 0},        // to the allowable-stress method
        {"breakwater_head", 32, 33, 1, "O函", 0},  // to a standard caisson
    };
    ASSERT_TRUE(open());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sample) + " " + c.option);
        openByMenu(sample(c.sample));
        ASSERT_TRUE(enabled("mnuInput", 6));
        menu(6);
        const QString held = box("HiT", c.box)->text();
        box("HiT", c.box)->setText("abc");
        box("HiT", c.tide)->setText("2.5");
        if (c.direction == 0) as<FlexGrid>("FLG_V", 0)->setTextMatrix(24, 3, "xyz");
        menu(1);
        select(c.option, c.index);
        prompt.asked.clear();
        EXPECT_TRUE(window->save_data_Click());
        EXPECT_TRUE(prompt.asked.empty()) << (prompt.asked.empty() ? "" : prompt.asked[0].text);
        EXPECT_EQ(box("HiT", c.box)->text(), held);
        EXPECT_NE(as<FlexGrid>("FLG_V", 0)->textMatrix(24, 3), QStringLiteral("xyz"));
        EXPECT_EQ(window->data().NamiHirou(c.direction).Choui, 2.5);
        EXPECT_FALSE(window->binding().GetValue(GetMode::Compare));
    }
}

// (text, whether its item can hold it)
struct NumberText {
    const char* text;
    bool held;
};
class NumberTexts : public ::testing::TestWithParam<NumberText> {};

TEST_P(NumberTexts, AreReadWhenTheyAreWhollyOneFiniteNumber) {
    EXPECT_EQ(ReadNumber(QString::fromUtf8(GetParam().text)).has_value(), GetParam().held)
        << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Texts, NumberTexts,
                         ::testing::Values(NumberText{"1.5", true}, NumberText{" -0.25 ", true},
                                           NumberText{"1.5E-3", true},
                                           NumberText{"", true},  // an empty box is 0
                                           NumberText{"　", true}, NumberText{"abc", false},
                                           NumberText{"12abc", false}, NumberText{"1 000", false},
                                           NumberText{"１２", false},  // full-width digits
                                           NumberText{"1E400", false}, NumberText{"nan", false}));

// The threshold box stores a percentage under 1 (0 included) as no
// threshold, 100 %, as the range of the box says and as a data file's ratio
// under 0.01 reads back: what the window saves is what it and zuv-calc judge
// with after reopening, and the box says 100. 95 % stays 0.95.
TEST_F(InputBindingTest, AThresholdUnderOnePercentIsStoredAsNoneAsTheFileReadsIt) {
    ASSERT_TRUE(open());
    const fs::path file = sample("quay_wall");
    openByMenu(file);
    struct Case {
        const char* percent;
        double ratio;
        const char* shown;
    } cases[] = {{"0.5", 1.0, "100"}, {"0", 1.0, "100"}, {"95", 0.95, "95"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        box("txtしきい値")->setText(c.percent);
        ASSERT_TRUE(window->save_data_Click());
        EXPECT_DOUBLE_EQ(window->data().SikiiTi, c.ratio);
        EXPECT_EQ(box("txtしきい値")->text().toStdString(), c.shown);
        auto back = data::makeDesignData();
        ScriptedPrompt quiet;
        ASSERT_TRUE(data::Open_DataFile(*back, file, quiet));
        EXPECT_DOUBLE_EQ(back->SikiiTi, c.ratio);
    }
}

TEST_F(InputBindingTest, ASaveWithARefusedBoxWritesNothing) {
    ASSERT_TRUE(open());
    const fs::path file = sample("quay_wall");
    openByMenu(file);
    const std::string original = zuv::test::fileBytes(file);
    box("T6")->setText("１２");
    EXPECT_FALSE(window->save_data_Click());
    EXPECT_EQ(zuv::test::fileBytes(file), original);
    // The engineer has been told why.
    EXPECT_FALSE(prompt.asked.empty());
    box("T6")->setText("5.000");
}

}  // namespace
}  // namespace zuv::ui::binding::test
