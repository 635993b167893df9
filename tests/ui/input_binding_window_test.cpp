// The main window as the engineer uses it with a bundled sample: it opens
// the file, shows its values on every page set, calculates, and saves a
// file byte for byte the same as the one opened (a file of version 42). A
// refused file and a save without an edit lose nothing the pages held.
#include <QComboBox>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

#include "data/data_file.h"
#include "data/data_session.h"
#include "data/number_text.h"
#include "design/rebar_rules/rebar_page_model.h"
#include "input_binding_fixture.h"
#include "platform/cp932.h"
#include "platform/vb_number.h"
#include "support/temp_dir.h"
#include "ui/binding/binding_rules.h"

namespace zuv::ui::binding::test {
namespace {

namespace fs = std::filesystem;
using main::GetMode;

// The first line where two files differ, with its number; "" when none.
std::string firstDifferentLine(const std::string& a, const std::string& b) {
    std::size_t line = 1, start = 0;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        if (a[i] != b[i])
            return std::to_string(line) + ": " + a.substr(start, a.find('\r', i) - start) + " / " +
                   b.substr(start, b.find('\r', i) - start);
        if (a[i] == '\n') ++line, start = i + 1;
    }
    return a.size() == b.size() ? "" : "the lengths differ";
}

std::string masked(double v, const char* mask) { return data::Format(v, mask); }

class SampleInTheWindow : public InputBindingTest,
                          public ::testing::WithParamInterface<std::string> {
  protected:
    std::string text(const char* name, int index = kNoIndex) {
        return input_pages::CaptionOf(get(name, index)).toStdString();
    }
    // Grabs every tab of every page set offered; with ZUV_SCREENSHOT_DIR
    // set the pictures are kept there to be looked at.
    void grabPages() {
        const std::pair<int, const char*> sets[] = {
            {1, "ST1"}, {2, "ST2"}, {3, "ST3"}, {5, "ST4"}, {6, "ST6"}};
        const QByteArray dir = qgetenv("ZUV_SCREENSHOT_DIR");
        for (const auto& [menuIndex, name] : sets) {
            if (!window->menuItem("mnuInput", menuIndex)->isEnabled()) continue;
            menu(menuIndex);
            QTabWidget* tabs = pageSet(name);
            for (int k = 0; k < tabs->count(); ++k) {
                if (!tabs->isTabEnabled(k)) continue;
                tabs->setCurrentIndex(k);
                QApplication::processEvents();
                const QPixmap picture = window->grab();
                EXPECT_FALSE(picture.isNull());
                if (!dir.isEmpty())
                    picture.save(
                        QStringLiteral("%1/bound_%2_%3_%4.png")
                            .arg(QString::fromUtf8(dir), QString::fromStdString(GetParam()), name)
                            .arg(k));
            }
        }
        menu(1);
    }
};

TEST_P(SampleInTheWindow, OpensShowsCalculatesAndSavesTheSameFile) {
    ASSERT_TRUE(open());
    const fs::path file = sample(GetParam());
    ASSERT_EQ(zuv::test::fileBytes(file).substr(0, 4), "42\r\n");
    // The bundled file is what this program writes: saving gives it back.
    const std::string original = zuv::test::fileBytes(file);
    auto read = data::makeDesignData();
    ScriptedPrompt quiet;
    ASSERT_TRUE(data::Open_DataFile(*read, file, quiet));
    openByMenu(file);

    // Every page set shows the file's values in its masks.
    EXPECT_EQ(text("Txt", 0), read->GyoumuMei);                                     // ST1
    EXPECT_EQ(text("TH1", 13), masked(read->Hyoukou(13), "0.000"));                 // ST1 L.W.L
    EXPECT_EQ(text("T単重", 1), masked(read->KihonJouken.TaniJuuryou(1), "0.00"));  // ST1
    EXPECT_EQ(text("T4"), masked(read->Hyoukou(2), "0.000"));                       // ST2
    EXPECT_EQ(text("T13"), masked(read->Sunpou(13), "0.000"));                      // ST2
    EXPECT_EQ(text("Tか", 0), masked(read->Sunpou(14) * 100, "0.0"));               // ST2, cm
    EXPECT_EQ(text("T揚", 1), masked(read->Youatsu(1, 0), "0.000"));                // ST3
    EXPECT_EQ(text("txt_ks1", 7), masked(read->KouzouKeisuu.Syuukyoku, "0.00"));    // ST4
    EXPECT_EQ(text("l_bk", 0), masked(read->AnzenKeisuuB.JojiTeiban_Jijuu, "0.0"));
    EXPECT_EQ(text("l_bk", 1), "(" + masked(read->AnzenKeisuuB.JojiTeiban_JijuuS, "0.0") + ")");
    if (read->SekkeiHouhou == data::SekkeiHouhouKbn::Genkai &&
        read->Kouzou == data::KouzouKbn::Bouhatei) {
        EXPECT_EQ(ReadNumber(QString::fromStdString(text("HiT", 0))),
                  read->NamiHirou(0).Ti(1, 0));  // ST6, cycles of the largest wave
    }
    grabPages();
    EXPECT_FALSE(window->binding().GetValue(GetMode::Compare));

    // A limit-state breakwater ends with the fatigue summary, a modal
    // dialog: it is closed as the engineer closes it. The last timer still
    // fires after this test: it finds the flag it shares cleared and
    // touches nothing (a flag on this test's stack would be gone by then,
    // and the timer went on closing the next test's dialogs).
    const auto calculating = std::make_shared<bool>(true);
    QString summary;
    std::function<void()> closeSummary = [&, calculating] {
        if (!*calculating) return;
        if (QWidget* w = QApplication::activeModalWidget()) {
            summary = w->windowTitle();
            w->close();
        }
        QTimer::singleShot(10, closeSummary);
    };
    QTimer::singleShot(0, closeSummary);
    window->mnuKeiChou_Click(1);
    *calculating = false;
    const bool fatigue = read->SekkeiHouhou == data::SekkeiHouhouKbn::Genkai &&
                         read->Kouzou == data::KouzouKbn::Bouhatei;
    EXPECT_EQ(summary.toStdString(), fatigue ? "疲労強度の照査" : "");
    EXPECT_EQ(window->data().KeisanZumiFlag, 1) << prompt.asked.back().text;
    EXPECT_FALSE(window->binding().GetValue(GetMode::Compare));

    ASSERT_TRUE(window->save_data_Click());
    EXPECT_EQ(firstDifferentLine(zuv::test::fileBytes(file), original), "");
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleInTheWindow,
                         ::testing::Values("quay_wall", "breakwater", "breakwater_head",
                                           "breakwater_h11"),
                         [](const auto& info) { return info.param; });

// ---------------------------------------------------------------------------
// What the engineer entered stays in the window: a file the open command
// refuses leaves the pages and their next overwrite save as they were, and
// an overwrite save without an edit writes the bytes the file held, values
// the pages hide included.

class PagesKeepData : public InputBindingTest {
  protected:
    QComboBox* list(const char* name) { return as<QComboBox>(name); }
};

// A 5 x 4-room caisson with the bar limits D29 and D13, saved; then a file
// of a newer version is refused. The pages still show the rooms and limits,
// nothing differs from the data, and the next overwrite save writes the same
// bytes again.
TEST_F(PagesKeepData, ARefusedOpenLeavesThePagesAndTheNextSaveAsTheyWere) {
    ASSERT_TRUE(open());
    const fs::path file = sample("quay_wall", "five_by_four");
    openByMenu(file);
    list("cbo_T1")->setCurrentText("5");
    list("cbo_T2")->setCurrentText("4");
    list("Combo1")->setCurrentText("29");
    list("Combo2")->setCurrentText("13");
    ASSERT_EQ(list("cbo_T1")->currentText(), QString("5"));
    ASSERT_EQ(list("Combo1")->currentText(), QString("29"));
    ASSERT_TRUE(window->save_data_Click());
    const std::string saved = zuv::test::fileBytes(file);
    ASSERT_EQ(window->data().Shitsusuu(data::ShitsusuuIchi::Heiko), 5);

    main::test::writeCp932(docs / "newer.zuv", "43\r\n");
    openByMenu(docs / "newer.zuv");
    EXPECT_EQ(window->dlg1FileName().toStdString(), file.string());
    EXPECT_EQ(list("cbo_T1")->currentText(), QString("5"));
    EXPECT_EQ(list("cbo_T2")->currentText(), QString("4"));
    EXPECT_EQ(list("Combo1")->currentText(), QString("29"));
    EXPECT_EQ(list("Combo2")->currentText(), QString("13"));
    EXPECT_FALSE(window->binding().GetValue(GetMode::Compare));

    ASSERT_TRUE(window->save_data_Click());
    EXPECT_EQ(firstDifferentLine(zuv::test::fileBytes(file), saved), "");
    EXPECT_EQ(window->data().Shitsusuu(data::ShitsusuuIchi::Heiko), 5);
    EXPECT_EQ(window->data().Shitsusuu(data::ShitsusuuIchi::Chokkaku), 4);
}

// Data files as the program writes them: each bundled sample, and each with
// its footing switched off while the footing values and surcharges stay in
// the file (a caisson without footing whose footing was entered before), and
// two designed by the allowable-stress method whose limit-state inputs, read
// and stored with the rest, stay in the file as they were.
struct FileCase {
    const char* name;
    const char* sample;
    bool footingOff;
    bool allowableStress = false;  // the sample designed by the allowable-stress method
};

void PrintTo(const FileCase& f, std::ostream* os) { *os << f.name; }

const FileCase kFiles[] = {
    {"QuayWall", "quay_wall", false},
    {"Breakwater", "breakwater", false},
    {"BreakwaterHead", "breakwater_head", false},
    {"BreakwaterH11", "breakwater_h11", false},
    {"QuayWallWithoutFooting", "quay_wall", true},
    {"BreakwaterWithoutFooting", "breakwater", true},
    {"BreakwaterHeadWithoutFooting", "breakwater_head", true},
    {"BreakwaterH11WithoutFooting", "breakwater_h11", true},
    {"QuayWallByTheAllowableStressMethod", "quay_wall", false, true},
    {"BreakwaterHeadByTheAllowableStressMethod", "breakwater_head", false, true},
};

class SavedWithoutAnEdit : public InputBindingTest,
                           public ::testing::WithParamInterface<FileCase> {};

TEST_P(SavedWithoutAnEdit, WritesTheBytesTheFileHeld) {
    const FileCase& f = GetParam();
    auto m = data::makeDesignData();
    ScriptedPrompt quiet;
    ASSERT_TRUE(data::Open_DataFile(*m, fs::path(ZUV_SAMPLE_DIR) / (std::string(f.sample) + ".zuv"),
                                    quiet));
    if (f.footingOff) {
        m->FootingData(0).Kbn = data::FootingKbn::Nashi;
        m->FootingData(0).Haba(2) = 1.5;
        m->FootingData(0).SakiTaka(2) = 0.8;
        m->FootingData(0).NekoneTaka(2) = 1.2;
        for (int j = 1; j <= 4; ++j)
            for (int k = 1; k <= 5; ++k) m->FootingSekisai(j, k, 0) = 10.0 * j + k;
    }
    if (f.allowableStress) {
        // The limit-state inputs stay in the file; the method has no edition.
        m->SekkeiHouhou = data::SekkeiHouhouKbn::Kyoyou;
        m->Kijun2007Sw = data::KijunKbn::H11;
    }
    const fs::path file = docs / (std::string(f.name) + ".zuv");
    m->DataFileName = file;
    m->DataFileBase = docs / f.name;
    data::Write_DataFile(*m, {});
    const std::string held = zuv::test::fileBytes(file);

    ASSERT_TRUE(open());
    openByMenu(file);
    ASSERT_EQ(window->dlg1FileName().toStdString(), file.string());
    EXPECT_FALSE(window->binding().GetValue(GetMode::Compare));
    ASSERT_TRUE(window->save_data_Click());
    EXPECT_EQ(firstDifferentLine(zuv::test::fileBytes(file), held), "");
    if (f.footingOff) {
        EXPECT_EQ(window->data().FootingSekisai(1, 1, 0), 11.0);  // kept for the footing to come
    }
}

INSTANTIATE_TEST_SUITE_P(Files, SavedWithoutAnEdit, ::testing::ValuesIn(kFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// An entry of one design method's inputs is kept when the engineer then
// chooses the other method and saves: the file holds it, and switching back
// after reopening shows it. Each case types a value of its own choosing
// (the yield strength f'yk of the limit-state method, the allowable steel
// stress σsa of the allowable-stress method) that no sample holds.
struct OtherMethodEntry {
    const char* name;
    int typedUnder;  // the method (OS index) chosen while typing
    const char* box;
    int index;
    const char* typed;
    const char* shown;  // the box after reopening, the typing method chosen
    double stored;      // the model item after reopening
    std::function<double(const data::DesignData&)> item;
};

void PrintTo(const OtherMethodEntry& e, std::ostream* os) { *os << e.name; }

const OtherMethodEntry kOtherMethodEntries[] = {
    {"YieldStrengthOfTheLimitStateMethod", 1, "TG", 0, "390", "390.0", 390.0,
     [](const data::DesignData& d) { return d.Fyk; }},
    {"SteelStressOfTheAllowableStressMethod", 0, "T許", 0, "200", "200.0", 200.0,
     [](const data::DesignData& d) { return d.KihonJouken.KyoyouOuryoku(1); }},
};

class EntryOfTheOtherMethod : public InputBindingTest,
                              public ::testing::WithParamInterface<OtherMethodEntry> {};

TEST_P(EntryOfTheOtherMethod, IsSavedWithTheFile) {
    const OtherMethodEntry& e = GetParam();
    ASSERT_TRUE(open());
    const fs::path file = sample("breakwater", "methods");
    openByMenu(file);
    select("OS", e.typedUnder);
    QLineEdit* b = box(e.box, e.index);
    ASSERT_TRUE(bringUp(b));
    b->selectAll();
    type(b, e.typed);
    leave();
    select("OS", 1 - e.typedUnder);
    ASSERT_TRUE(window->save_data_Click());

    openByMenu(sample("quay_wall", "another"));
    openByMenu(file);
    ASSERT_EQ(window->data().SekkeiHouhou, 1 - e.typedUnder);
    EXPECT_DOUBLE_EQ(e.item(window->data()), e.stored);
    select("OS", e.typedUnder);
    EXPECT_EQ(b->text().toStdString(), e.shown);
}

INSTANTIATE_TEST_SUITE_P(Entries, EntryOfTheOtherMethod, ::testing::ValuesIn(kOtherMethodEntries),
                         [](const auto& info) { return std::string(info.param.name); });

// A footing width typed before the footing is switched off is kept with
// the file as the hidden box still holds it: switching the footing on again
// after reopening shows it. 2.75 m is a width of this test's own choosing.
TEST_F(InputBindingTest, AFootingWidthTypedBeforeTheFootingIsSwitchedOffIsSaved) {
    ASSERT_TRUE(open());
    const fs::path file = sample("breakwater", "footing");
    openByMenu(file);
    ASSERT_NE(window->data().FootingData(0).Kbn, data::FootingKbn::Nashi);
    const int kind = window->data().FootingData(0).Kbn;
    QLineEdit* width = box("T14");
    ASSERT_TRUE(bringUp(width));
    width->selectAll();
    type(width, "2.75");
    leave();
    as<QComboBox>("Cbo_F")->setCurrentIndex(data::FootingKbn::Nashi);
    ASSERT_TRUE(window->save_data_Click());

    openByMenu(sample("quay_wall", "another"));
    openByMenu(file);
    ASSERT_EQ(window->data().FootingData(0).Kbn, data::FootingKbn::Nashi);
    EXPECT_DOUBLE_EQ(window->data().FootingData(0).Haba(2), 2.75);
    as<QComboBox>("Cbo_F")->setCurrentIndex(kind);
    EXPECT_EQ(width->text().toStdString(), "2.750");
}

// Passing through a box changes no data: a box entered and left without an
// edit keeps the value the data hold, even one with more decimals than the
// box's pattern (as a file imported from the gravity-type program brings
// them). Each value is of this test's own choosing, with one decimal more
// than its pattern shows.
struct HeldValue {
    const char* name;
    int index;
    const char* shown;  // the value held, in full
    std::function<double&(data::DesignData&)> item;
    double value;
};

TEST_F(InputBindingTest, PassingThroughABoxKeepsTheValueHeld) {
    const HeldValue held[] = {
        {"T単重", 1, "24.525",
         [](data::DesignData& d) -> double& { return d.KihonJouken.TaniJuuryou(1); }, 24.525},
        {"TG", 0, "345.25", [](data::DesignData& d) -> double& { return d.Fyk; }, 345.25},
        {"T11", 0, "0.4505", [](data::DesignData& d) -> double& { return d.HekiAtsu.Zenpeki; },
         0.4505},
        {"TP2", 1, "82.4404",
         [](data::DesignData& d) -> double& { return d.HaatsuBunpu(1, 0).Atsu(1); }, 82.4404},
        // The tide level of the fatigue check (limit-state breakwater).
        {"HiT", 30, "0.8125", [](data::DesignData& d) -> double& { return d.NamiHirou(0).Choui; },
         0.8125},
    };
    ASSERT_TRUE(open());
    const fs::path file = sample("breakwater", "held");
    {
        auto m = data::makeDesignData();
        ScriptedPrompt quiet;
        ASSERT_TRUE(data::Open_DataFile(*m, file, quiet));
        ASSERT_GT(m->HaatsuBunpu(1, 0).Ichi(1), -990);  // a point, shown in the grid
        for (const HeldValue& h : held) h.item(*m) = h.value;
        data::Write_DataFile(*m, {});
    }
    openByMenu(file);
    for (const HeldValue& h : held) {
        SCOPED_TRACE(std::string(h.name) + "(" + std::to_string(h.index) + ")");
        QLineEdit* b = box(h.name, h.index);
        ASSERT_TRUE(bringUp(b));
        EXPECT_EQ(b->text().toStdString(), h.shown);
        focus(b);
        b->clearFocus();  // left for no other box
        QApplication::processEvents();
        EXPECT_EQ(b->text().toStdString(), h.shown);
    }
    select("O_th", 2);  // the wave grid's case 1 left
    EXPECT_FALSE(window->binding().GetValue(GetMode::Compare));
    ASSERT_TRUE(window->save_data_Click());
    for (const HeldValue& h : held) EXPECT_EQ(h.item(window->data()), h.value) << h.name;
}

// Looking at the other cases of the pressure grids changes no data: the
// grid a case switch leaves is stored only where it was edited. The file
// (written by the program's writer) holds values with more decimals than
// the boxes' "0.000" (as an import from the gravity-type program brings
// them) and an unset wave point that keeps an intensity; the values are of
// this test's own choosing.
TEST_F(InputBindingTest, LookingThroughThePressureCasesChangesNoData) {
    ASSERT_TRUE(open());
    const fs::path file = sample("breakwater", "cases");
    {
        auto m = data::makeDesignData();
        ScriptedPrompt quiet;
        ASSERT_TRUE(data::Open_DataFile(*m, file, quiet));
        m->HaatsuBunpu(1, 0).Ichi(1) = 2.5;
        m->HaatsuBunpu(1, 0).Atsu(1) = 82.4404;
        m->HaatsuBunpu(1, 0).Ichi(10) = data::MiSettei;
        m->HaatsuBunpu(1, 0).Atsu(10) = 5.0;
        m->DoatsuBunpu(1).Ichi(1) = 1.0625;
        m->DoatsuBunpu(1).Atsu(1) = 12.3456;
        data::Write_DataFile(*m, {});
    }
    openByMenu(file);
    ASSERT_EQ(window->data().HaatsuHyoujiCase, 1);
    ASSERT_EQ(window->data().DoatsuHyoujiCase, 1);
    menu(3);
    for (int k : {2, 3, 1}) select("O_th", k);
    for (int k : {1, 2, 0}) select("O_tD", k);
    QApplication::processEvents();

    const data::DesignData& d = window->data();
    EXPECT_EQ(d.HaatsuBunpu(1, 0).Ichi(1), 2.5);
    EXPECT_EQ(d.HaatsuBunpu(1, 0).Atsu(1), 82.4404);
    EXPECT_EQ(d.HaatsuBunpu(1, 0).Ichi(10), data::MiSettei);
    EXPECT_EQ(d.HaatsuBunpu(1, 0).Atsu(10), 5.0);
    EXPECT_EQ(d.DoatsuBunpu(1).Ichi(1), 1.0625);
    EXPECT_EQ(d.DoatsuBunpu(1).Atsu(1), 12.3456);
    // The boxes show the values the data hold, and nothing counts as changed.
    EXPECT_EQ(box("TP2", 1)->text().toStdString(), "82.4404");
    EXPECT_EQ(box("TDI", 1)->text().toStdString(), "1.0625");
    EXPECT_FALSE(window->binding().GetValue(GetMode::Compare));
}

// A wave pressure typed into the grid is saved rounded to the load unit
// whether the engineer looked at another case before saving or not (the
// switch stores the grid to 0.001 first). The sample takes loads to two
// decimals: 82.446 kN/m2 is 82.45 to the nearest 0.01 under either rounding
// method (not a tie).
TEST_F(InputBindingTest, ATypedWavePressureIsSavedTheSameAfterLookingAtAnotherCase) {
    ASSERT_TRUE(open());
    for (const bool lookElsewhere : {false, true}) {
        SCOPED_TRACE(lookElsewhere ? "another case looked at" : "saved at once");
        const fs::path file = sample("breakwater", lookElsewhere ? "looked" : "direct");
        openByMenu(file);
        ASSERT_EQ(window->data().KetaKajuu, data::KetaKbn::Two);
        ASSERT_EQ(window->data().HaatsuHyoujiCase, 1);
        ASSERT_GT(window->data().HaatsuBunpu(1, 0).Ichi(1), -990);
        QLineEdit* intensity = box("TP2", 1);
        ASSERT_TRUE(bringUp(intensity));
        intensity->selectAll();
        type(intensity, "82.446");
        leave();
        if (lookElsewhere) {
            select("O_th", 2);
            select("O_th", 1);
        }
        ASSERT_TRUE(window->save_data_Click());
        EXPECT_EQ(window->data().HaatsuBunpu(1, 0).Atsu(1), 82.45);
        auto saved = data::makeDesignData();
        ScriptedPrompt quiet;
        ASSERT_TRUE(data::Open_DataFile(*saved, file, quiet));
        EXPECT_EQ(saved->HaatsuBunpu(1, 0).Atsu(1), 82.45);
    }
}

// The same for a point of the earth-pressure grid (a quay wall by the H11
// standard), whose switch stores the boxes as they read once left (in
// "0.000"): 1.0004 m is 1.000 to the nearest 0.001 and 12.3456 kN/m2 is
// 12.35 to the nearest 0.01 under either rounding method (no ties), where
// the box left reads 12.346.
TEST_F(InputBindingTest, ATypedEarthPressureIsSavedTheSameAfterLookingAtAnotherCase) {
    ASSERT_TRUE(open());
    for (const bool lookElsewhere : {false, true}) {
        SCOPED_TRACE(lookElsewhere ? "another case looked at" : "saved at once");
        const fs::path file = sample("quay_wall", lookElsewhere ? "looked" : "direct");
        openByMenu(file);
        ASSERT_EQ(window->data().KetaKajuu, data::KetaKbn::Two);
        ASSERT_EQ(window->data().DoatsuHyoujiCase, 1);
        // The grid is entered for a quay wall of the H11 standard.
        untick("ChkK2007");
        for (const auto& [name, text] : {std::pair{"TDI", "1.0004"}, {"TDP", "12.3456"}}) {
            QLineEdit* b = box(name, 1);
            ASSERT_TRUE(bringUp(b));
            b->selectAll();
            type(b, text);
        }
        leave();
        if (lookElsewhere) {
            select("O_tD", 1);
            select("O_tD", 0);
        }
        ASSERT_TRUE(window->save_data_Click());
        auto saved = data::makeDesignData();
        ScriptedPrompt quiet;
        ASSERT_TRUE(data::Open_DataFile(*saved, file, quiet));
        EXPECT_EQ(saved->DoatsuBunpu(1).Ichi(1), 1.0);
        EXPECT_EQ(saved->DoatsuBunpu(1).Atsu(1), 12.35);
    }
}

// A threshold entered with a decimal (92.5 %, a ratio of 0.925) is shown as
// entered after the save, so the box says what the checks are judged with
// and the rebar-edit page, which takes the box again on its buttons, takes
// the same ratio.
TEST_F(InputBindingTest, AThresholdWithADecimalIsShownAsItIsHeld) {
    ASSERT_TRUE(open());
    openByMenu(sample("breakwater", "threshold"));
    QLineEdit* threshold = box("txtしきい値");
    threshold->setText(QStringLiteral("92.5"));
    ASSERT_TRUE(window->save_data_Click());
    EXPECT_DOUBLE_EQ(window->data().SikiiTi, 0.925);
    EXPECT_EQ(threshold->text().toStdString(), "92.5");
    EXPECT_DOUBLE_EQ(design::rules::SikiiTiFromText(threshold->text().toStdString()), 0.925);
    EXPECT_FALSE(window->binding().GetValue(GetMode::Compare));
}

// The threshold only colours the rebar-edit page and the bar editor: no
// report and no check file reads it. A threshold taken by しきい値を反映, or
// only typed into its box, is no change of the data for the calculation or
// the printing: the rebar-edit page opens again in edit mode, 帳票印刷
// prints the reports without the notice that the data changed, and 自動配筋
// asks the question of data that are saved, not the save question. The data file keeps the
// threshold, so closing still asks before one that no file holds is lost.
struct ThresholdEntry {
    const char* how;
    const char* percent;
    double ratio;
    bool applied;  // しきい値を反映 pressed after typing
};

void PrintTo(const ThresholdEntry& e, std::ostream* os) {
    *os << e.how << " " << e.percent << " %";
}

class ThresholdOnThePage : public InputBindingTest,
                           public ::testing::WithParamInterface<ThresholdEntry> {};

TEST_P(ThresholdOnThePage, IsNoChangeOfTheDataForTheCalculationOrThePrinting) {
    const ThresholdEntry& c = GetParam();
    ASSERT_TRUE(open());
    placeProgram("zuv-view");
    openByMenu(sample("quay_wall"));
    prompt.push(PromptAnswer::Yes);  // 自動配筋による配筋計算を開始します。
    window->menuItem("mnuKeiChou", 1)->trigger();
    ASSERT_EQ(window->data().KeisanZumiFlag, 1);
    window->menuItem("mnuHEdit")->trigger();
    ASSERT_TRUE(get("cmdSikiiTi")->isEnabled());  // edit mode, not read-only

    box("txtしきい値")->setText(QString::fromUtf8(c.percent));
    if (c.applied) as<QPushButton>("cmdSikiiTi")->click();

    // The page opened again stays in edit mode.
    std::size_t asked = prompt.asked.size();
    window->menuItem("mnuHEdit")->trigger();
    EXPECT_EQ(textsFrom(asked), std::vector<std::string>{});
    EXPECT_TRUE(get("cmdSikiiTi")->isEnabled());

    asked = prompt.asked.size();
    const std::size_t started = desktop.started.size();
    window->menuItem("pdt_print")->trigger();
    EXPECT_EQ(textsFrom(asked), std::vector<std::string>{});
    EXPECT_EQ(desktop.started.size(), started + 1);

    asked = prompt.asked.size();
    prompt.push(PromptAnswer::No);
    window->menuItem("mnuKeiChou", 1)->trigger();
    ASSERT_EQ(prompt.asked.size(), asked + 1);
    EXPECT_EQ(prompt.asked.back().title, "計算確認");
    EXPECT_EQ(prompt.asked.back().text,
              "自動配筋による配筋計算を開始します。\r計算を行うと配筋編集結果はクリアされます!\r"
              "計算を実行しますか？");
    EXPECT_DOUBLE_EQ(window->data().SikiiTi, c.ratio);

    // Not in the file yet: closing asks, and Cancel keeps the window.
    prompt.push(PromptAnswer::Cancel);
    EXPECT_FALSE(window->close());
    EXPECT_EQ(prompt.asked.back().text, "データが変更されています、保存しますか？");
    // Saved, nothing is asked any more.
    ASSERT_TRUE(window->save_data_Click());
    asked = prompt.asked.size();
    EXPECT_TRUE(window->close());
    EXPECT_EQ(textsFrom(asked), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(TakenOrTyped, ThresholdOnThePage,
                         ::testing::Values(ThresholdEntry{"Applied", "90", 0.9, true},
                                           ThresholdEntry{"TypedOnly", "80", 0.8, false}),
                         [](const auto& info) { return std::string(info.param.how); });

// A calculation run without saving takes the boxes into the data, each
// rounded to its unit, and shows them as it took them: an uplift typed as
// 12.347 kN/m2 with loads to two decimals is calculated as 12.35 (12.347 to
// the nearest 0.01, not a tie under either rounding method), and the box
// says 12.350, not the 12.347 the calculation did not use.
TEST_F(InputBindingTest, ACalculationWithoutSavingShowsTheValuesItCalculatedWith) {
    ASSERT_TRUE(open());
    openByMenu(sample("breakwater"));
    ASSERT_DOUBLE_EQ(window->data().KajuuTani, 0.01);
    QLineEdit* uplift = box("T揚", 1);
    ASSERT_TRUE(bringUp(uplift));
    uplift->selectAll();
    type(uplift, "12.347");
    leave();
    // Left, the box shows what a store keeps of it.
    ASSERT_EQ(uplift->text().toStdString(), "12.350");

    prompt.push(PromptAnswer::No);  // 保存せず計算実行
    QTimer closer;                  // the fatigue summary closed as the engineer closes it
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget* w = QApplication::activeModalWidget()) w->close();
    });
    closer.start();
    window->menuItem("mnuKeiChou", 1)->trigger();
    closer.stop();
    ASSERT_EQ(window->data().KeisanZumiFlag, 1);
    EXPECT_DOUBLE_EQ(window->data().Youatsu(1, 0), 12.35);
    EXPECT_EQ(uplift->text().toStdString(), "12.350");
    // Shown as stored, the edit still counts as not saved: closing asks.
    EXPECT_FALSE(window->binding().GetValue(GetMode::Compare));
    EXPECT_EQ(window->data().MiHozonFlag, 1);
    // With ZUV_SCREENSHOT_DIR set the uplift page is kept to be looked at.
    const QByteArray dir = qgetenv("ZUV_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        ASSERT_TRUE(bringUp(uplift));
        window->grab().save(QString::fromUtf8(dir) + "/uplift_after_calculation.png");
    }
}

// The hand-over to 不等沈下 takes the caisson's dimensions, covers and options
// from the pages as they stand: an edit not yet stored (no save, no
// calculation since) is what the settlement program gets.
TEST_F(InputBindingTest, TheSettlementHandOverTakesThePagesAsTheyStand) {
    struct Edit {
        const char* box;
        int index;
        const char* typed;
        const char* label;  // of the hand-over record
        double handedOver;  // the typed value in the record's unit
    };
    // Each typed value lies beyond the sample's own, within the checks: a
    // higher top, thicker side walls, a higher footing root, a larger
    // cover (7.5 cm handed over in m: 0.075).
    const Edit edits[] = {
        {"T4", kNoIndex, "31.250", "ケーソン天端(m)", 31.25},
        {"T11", 2, "0.650", "側壁厚(m)", 0.65},
        {"T16", kNoIndex, "2.750", "フーチング付根高(m)", 2.75},
    };
    placeProgram("不等沈下");
    ASSERT_TRUE(open());
    const fs::path file = sample("quay_wall");
    openByMenu(file);
    for (const Edit& e : edits) box(e.box, e.index)->setText(QString::fromUtf8(e.typed));
    box("Tか", 1)->setText(QStringLiteral("7.5"));
    prompt.asked.clear();
    window->mnuFutou_Click();
    EXPECT_TRUE(prompt.asked.empty()) << prompt.asked.front().text;

    // The records of the hand-over file: a number and its label.
    const std::string ftr = fromCp932(zuv::test::fileBytes(docs / "quay_wall.FTR"));
    auto record = [&ftr](const std::string& label) -> std::optional<double> {
        const std::string tail = ",\"" + label + "\"\r\n";
        const std::size_t end = ftr.find(tail);
        if (end == std::string::npos) return std::nullopt;
        const std::size_t start = ftr.rfind('\n', end) + 1;
        return Val(ftr.substr(start, end - start));
    };
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.label);
        EXPECT_EQ(record(e.label), e.handedOver);
    }
    // The covers line follows the line of their names: side wall inner is
    // the second item.
    const std::string namesEnd = "\"フーチング上側\"\r\n";
    const std::size_t names = ftr.find(namesEnd);
    ASSERT_NE(names, std::string::npos);
    const std::string covers = ftr.substr(names + namesEnd.size());
    const std::size_t first = covers.find(',');
    const std::size_t second = covers.find(',', first + 1);
    EXPECT_EQ(Val(covers.substr(first + 1, second - first - 1)), 0.075);
}

}  // namespace
}  // namespace zuv::ui::binding::test
