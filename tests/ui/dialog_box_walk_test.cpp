// Every box of every detail dialog walked as the engineer walks it:
//  - a text typed into it is refused by OK with a message that names the box
//    by its caption ("間隔S(mm)：「1.2x」"), the dialog staying open and the
//    data as they were (the dialogs said only "「1.2x」", and which of the
//    dialog's boxes held it was for the engineer to find);
//  - a number typed with more decimals than the box shows is, once the box
//    is left, what OK stores: the data written by the program's writer and
//    read again, the dialog opened on them shows the same text;
//  - a number typed just beyond the range of its item, which the box's
//    decimals would show within it (K2 typed 10.004 showed 10.00 and was
//    stored so), stays as typed, and OK refuses it in the words of its
//    range, as the calculation and zuv-calc refuse it.
#include <functional>
#include <set>

#include "bound_words.h"
#include "dialog_fixture.h"
#include "ui/dialogs/edition2002_dialog.h"
#include "ui/dialogs/h19_detail_dialog.h"
#include "ui/dialogs/out_of_frame_dialog.h"
#include "ui/dialogs/shear_reinforcement_dialog.h"
#include "ui/dialogs/surcharge_dialog.h"

namespace zuv::ui::dialogs::test {
namespace {

using data::DesignData;

// A box of a dialog and the caption by which a refusal names it.
struct NamedBox {
    std::string name;
    int index;
    std::string caption;
};

// A dialog as its button opens it on the data of a sample, its OK button and
// its boxes.
struct WalkedDialog {
    const char* title;
    const char* sample;
    std::function<std::unique_ptr<DetailDialog>(DesignData&, Prompt&)> make;
    const char* ok;
    std::vector<NamedBox> boxes;
};

std::vector<NamedBox> surchargeBoxes() {
    std::vector<NamedBox> boxes;
    const char* states[] = {"常時", "地震時"};
    const char* walls[] = {"法直側壁", "法平側壁"};
    for (int k = 0; k <= 3; ++k)
        boxes.push_back(
            {"TxtSJ", k, std::string("側壁検討時 ") + states[k / 2] + " " + walls[k % 2]});
    for (int k = 0; k <= 15; ++k)
        boxes.push_back({"TxtTJ", k,
                         std::string("底版検討時 ") + states[k / 8] + " " +
                             std::string(1, char('A' + k % 8)) + "室"});
    const char* positions[] = {"海側先端", "海側付根", "陸側付根", "陸側先端"};
    for (int k = 0; k <= 7; ++k)
        boxes.push_back(
            {"TxtFJ", k,
             std::string("フーチング検討時 ") + states[k / 4] + " " + positions[k % 4]});
    return boxes;
}

std::vector<NamedBox> coverBoxes() {
    std::vector<NamedBox> boxes;
    const char* faces[] = {"側壁外側", "側壁内側", "底板下側", "底板上側"};
    const char* columns[] = {"純かぶりに加算", "外側有効かぶりに加算"};
    for (const char* face : faces)
        for (int k = 0; k <= 1; ++k)
            boxes.push_back({std::string("TxtPlusY") + face, k,
                             std::string("有効かぶり ") + face + " " + columns[k] + "(cm)"});
    boxes.push_back({"TxtgDoJogenHM", kNoIndex, "動水圧－作用範囲 上限高 入力値(標高)"});
    return boxes;
}

std::vector<WalkedDialog> walkedDialogs() {
    const SurchargeWindowState quay{QStringLiteral("8"), true};
    return {
        {"2002年制定詳細設定",
         "breakwater.zuv",
         [](DesignData& d, Prompt& p) { return std::make_unique<Edition2002Dialog>(d, p); },
         "cmdOK",
         {{"txt_I", 0, "鋼材腐食発生限界濃度Clim(kg/m3)"},
          {"txt_I", 1, "安全係数γcl"},
          {"txtC0", 0, "C0：側壁外面"},
          {"txtC0", 1, "C0：側壁内面"},
          {"txtC0", 2, "C0：底版下面"},
          {"txtC0", 3, "C0：底版上面"},
          {"txtC0", 4, "C0：フーチング"},
          {"txtC0", 5, "C0：隔壁"},
          {"txt_I", 3, "設計耐用年数ｔ(年)"},
          {"txt_I", 4, "拡散係数の特性値Dk(cm2/年)"},
          {"txt_I", 5, "ひび割れの影響を表す定数D0(cm2/年)"},
          {"txtK2", kNoIndex, "K2"}}},
        {"H19基準詳細",
         "quay_wall.zuv",
         [](DesignData& d, Prompt& p) { return std::make_unique<H19DetailDialog>(d, p); },
         "cmdOK",
         {{"txtK2", kNoIndex, "K2"}}},
        {"上載荷重詳細", "quay_wall.zuv",
         [quay](DesignData& d, Prompt& p) { return std::make_unique<SurchargeDialog>(d, p, quay); },
         "cmd_ok", surchargeBoxes()},
        {"枠外オプション", "quay_wall.zuv",
         [](DesignData& d, Prompt& p) {
             return std::make_unique<OutOfFrameDialog>(d, p, QStringLiteral("1.5"));
         },
         "cmd_ok", coverBoxes()},
        {"せん断補強筋 (限界状態設計法)",
         "quay_wall.zuv",
         [](DesignData& d, Prompt& p) { return std::make_unique<ShearReinforcementDialog>(d, p); },
         "cmd_ok",
         {{"Tせ", 0, "間隔S(mm)"}, {"Tせ", 1, "角度α"}, {"Tせ", 2, "補強筋の本数"}}},
        {"せん断補強筋 (許容応力度法)",
         "breakwater_h11.zuv",
         [](DesignData& d, Prompt& p) { return std::make_unique<ShearReinforcementDialog>(d, p); },
         "cmd_ok",
         // The area As is computed from the spacing and the bar: no input.
         {{"Tせ", 0, "間隔S(mm)"}, {"Tせ", 1, "角度α"}}},
    };
}

// A number typed into a box of a walked dialog, refused by OK in the words
// of the range of the box's item, as the calculation and zuv-calc refuse
// the same value in a data file.
struct RangeCase {
    const char* dialog;  // the title of a walked dialog
    const char* box;
    int index;
    const char* typed;  // as the box shows it once left
    const char* item;   // the item of the data file and its indexes
    std::initializer_list<int> indexes;
};

class DialogBoxWalk : public DialogTest {
  protected:
    void expectRefusedInTheWordsOfItsRange(const RangeCase& c) {
        SCOPED_TRACE(std::string(c.dialog) + " " + c.box + " " + c.typed);
        const std::vector<WalkedDialog> dialogs = walkedDialogs();
        const auto w = std::ranges::find_if(
            dialogs, [&](const WalkedDialog& w) { return std::string(w.title) == c.dialog; });
        ASSERT_NE(w, dialogs.end());
        open(w->sample);
        keep();
        const auto f = w->make(*d, prompt);
        show(*f);
        QLineEdit* box = f->box(c.box, c.index);
        type(box, QString::fromUtf8(c.typed));
        EXPECT_EQ(box->text(), QString::fromUtf8(c.typed));
        grabAndCheck(*f, (std::string("typed_beyond_") + c.item + ".png").c_str());
        prompt.asked.clear();
        click(f->controls().get(w->ok));
        const std::string words =
            ui::test::boundWords(*d, c.item, c.indexes, QString::fromUtf8(c.typed).toDouble());
        ASSERT_NE(words, "");
        expectRefusedByItsRange(*f, box, words);
    }
};

TEST_F(DialogBoxWalk, ATextInAnyBoxIsRefusedNamingTheBox) {
    for (const WalkedDialog& w : walkedDialogs()) {
        open(w.sample);
        keep();
        {
            // The table holds every box the engineer can type into.
            const auto f = w.make(*d, prompt);
            show(*f);
            std::set<std::string> typable, walked;
            for (const QLineEdit* b : f->findChildren<QLineEdit*>())
                if (b->isVisible() && b->isEnabled() && !b->isReadOnly())
                    typable.insert(b->objectName().toStdString());
            for (const NamedBox& b : w.boxes)
                walked.insert(b.index == kNoIndex ? b.name
                                                  : b.name + "(" + std::to_string(b.index) + ")");
            EXPECT_EQ(typable, walked) << w.title;
        }
        for (const NamedBox& b : w.boxes) {
            SCOPED_TRACE(std::string(w.title) + " " + b.caption);
            const auto f = w.make(*d, prompt);
            show(*f);
            QLineEdit* box = f->box(b.name, b.index);
            ASSERT_TRUE(box->isVisible() && box->isEnabled());
            prompt.asked.clear();
            type(box, QStringLiteral("1.2x"));
            EXPECT_EQ(box->text(), QStringLiteral("1.2x"));
            click(f->controls().get(w.ok));
            expectRefused(*f, box,
                          "数値として読み取れない入力があります。\r" + b.caption + "：「1.2x」");
            // Beyond what a data file holds, named as well.
            type(box, QStringLiteral("1e999"));
            click(f->controls().get(w.ok));
            expectRefused(*f, box, b.caption + "\r数値が大きすぎます！");
        }
    }
}

TEST_F(DialogBoxWalk, ABoxLeftShowsTheNumberOkStoresAndTheFileKeeps) {
    for (const WalkedDialog& w : walkedDialogs()) {
        SCOPED_TRACE(w.title);
        open(w.sample);
        std::vector<QString> shown;
        {
            const auto f = w.make(*d, prompt);
            show(*f);
            for (std::size_t k = 0; k < w.boxes.size(); ++k) {
                const NamedBox& b = w.boxes[k];
                // Four decimals, beyond those of every box, from 1.2346 to
                // 9.2346: within the range of every item (K2 and γcl to 10,
                // an angle to 90 degrees).
                const double typed = double(k % 9 + 1) + 0.2346;
                type(f->box(b.name, b.index), QString::number(typed, 'f', 4));
                shown.push_back(f->box(b.name, b.index)->text());
            }
            prompt.asked.clear();
            click(f->controls().get(w.ok));
            ASSERT_EQ(f->result(), QDialog::Accepted)
                << (prompt.asked.empty() ? "" : prompt.asked[0].text);
        }
        const auto again = writtenAndRead();
        const auto f = w.make(*again, prompt);
        show(*f);
        for (std::size_t k = 0; k < w.boxes.size(); ++k) {
            const NamedBox& b = w.boxes[k];
            EXPECT_EQ(f->box(b.name, b.index)->text(), shown[k])
                << b.caption << ": left showing " << shown[k].toStdString()
                << ", opened on the file showing " << f->box(b.name, b.index)->text().toStdString();
        }
    }
}

TEST_F(DialogBoxWalk, ANumberItsDecimalsWouldBringWithinItsRangeIsRefusedByOk) {
    const RangeCase cases[] = {
        {"H19基準詳細", "txtK2", kNoIndex, "10.004", "K2Ti", {}},
        {"2002年制定詳細設定", "txt_I", 1, "10.004", "Enka.Gcl", {}},
        {"2002年制定詳細設定", "txtC0", 2, "1000.0004", "Enka.C0", {2}},
        {"枠外オプション", "TxtPlusY側壁外側", 0, "10000.04", "KaburiKasanSokuhekiSoto", {0}},
        {"枠外オプション", "TxtgDoJogenHM", kNoIndex, "1000.0004", "DousuiatsuJougen", {}},
        {"上載荷重詳細", "TxtTJ", 1, "5000.0004", "JousaiTeibanJoji", {1}},
    };
    for (const RangeCase& c : cases) expectRefusedInTheWordsOfItsRange(c);
}

// Each dialog whose boxes store items of the data file refuses a number
// below the range of the item and one above it in the words of that range.
// The covers refused a negative addition in words of their own
// ("有効かぶり 側壁外側 純かぶりに加算(cm)\r負の値は無効です！") and the K2 of
// H19基準詳細 an entered one of 0 or less ("K2\r０以下の値は無効です！"), a
// negative one not at all while K2 is worked out; above their ranges
// the K2, the covers, the upper limit of the dynamic water pressure and the
// surcharges were stored, and the calculation refused them. A surcharge
// below 0, within the range of a load the data file takes, is the dialog's
// own refusal ("負の値は無効です！").
TEST_F(DialogBoxWalk, ANumberBelowOrAboveTheRangeOfItsItemIsRefusedInItsWords) {
    const RangeCase cases[] = {
        {"H19基準詳細", "txtK2", kNoIndex, "-0.50", "K2Ti", {}},
        {"H19基準詳細", "txtK2", kNoIndex, "10.50", "K2Ti", {}},
        {"枠外オプション", "TxtPlusY側壁外側", 0, "-0.1", "KaburiKasanSokuhekiSoto", {0}},
        {"枠外オプション", "TxtPlusY底板上側", 1, "10000.1", "KaburiKasanTeibanUe", {1}},
        {"枠外オプション", "TxtgDoJogenHM", kNoIndex, "-1000.001", "DousuiatsuJougen", {}},
        {"枠外オプション", "TxtgDoJogenHM", kNoIndex, "2000.000", "DousuiatsuJougen", {}},
        {"上載荷重詳細", "TxtSJ", 2, "5000.001", "JousaiSokuhekiJishin", {0}},
        {"上載荷重詳細", "TxtFJ", 7, "-6000.000", "FootingSekisai", {4, 5, 0}},
    };
    for (const RangeCase& c : cases) expectRefusedInTheWordsOfItsRange(c);
}

}  // namespace
}  // namespace zuv::ui::dialogs::test
