#include "ui/dialogs/edition2002_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace zuv::ui::dialogs {

namespace {

using K = ControlKind;
constexpr int N = kNoIndex;

// Rows of the chloride frame: a caption at the left, its box at the right.
constexpr int kBoxLeft = 6780;
constexpr int kBoxWidth = 1035;
constexpr int kLabelWidth = 6540;

const ControlSpec kControls[] = {
    {"FFF", 0, K::Frame, "", N, {120, 60, 8040, 4800}, "使用時－塩化物イオン濃度に関して"},
    {"Lbl",
     0,
     K::Label,
     "FFF",
     0,
     {150, 330, kLabelWidth, 240},
     "鋼材腐食発生限界濃度：Clim(kg/m3)"},
    {"txt_I", 0, K::TextBox, "FFF", 0, {kBoxLeft, 285, kBoxWidth, 315}, ""},
    {"Lbl",
     1,
     K::Label,
     "FFF",
     0,
     {150, 660, kLabelWidth, 480},
     "鋼材位置における塩化物イオン濃度の設計値Cdのばらつきを考慮した安全係数：γcl"},
    {"txt_I", 1, K::TextBox, "FFF", 0, {kBoxLeft, 735, kBoxWidth, 315}, ""},

    // Surface concentrations by member face, with the guide table.
    {"FFF",
     1,
     K::Frame,
     "FFF",
     0,
     {90, 1200, 7860, 1950},
     "コンクリート表面における塩化物イオン濃度：C0(kg/m3)"},
    {"Lbl", 10, K::Label, "FFF", 1, {120, 345, 1050, 240}, "側壁"},
    {"txtC0", 0, K::TextBox, "FFF", 1, {1170, 300, 900, 315}, ""},
    {"Lbl", 11, K::Label, "FFF", 1, {2130, 345, 240, 240}, "内"},
    {"txtC0", 1, K::TextBox, "FFF", 1, {2400, 300, 900, 315}, ""},
    {"Lbl", 12, K::Label, "FFF", 1, {120, 675, 1050, 240}, "底版"},
    {"txtC0", 2, K::TextBox, "FFF", 1, {1170, 630, 900, 315}, ""},
    {"Lbl", 13, K::Label, "FFF", 1, {2130, 675, 240, 240}, "上"},
    {"txtC0", 3, K::TextBox, "FFF", 1, {2400, 630, 900, 315}, ""},
    {"Lbl", 14, K::Label, "FFF", 1, {120, 1005, 1050, 240}, "フーチング"},
    {"txtC0", 4, K::TextBox, "FFF", 1, {1170, 960, 900, 315}, ""},
    {"Lbl", 15, K::Label, "FFF", 1, {120, 1335, 1050, 240}, "隔壁"},
    {"txtC0", 5, K::TextBox, "FFF", 1, {1170, 1290, 900, 315}, ""},
    {"Lbl",
     16,
     K::Label,
     "FFF",
     1,
     {120, 1650, 7500, 240},
     "※部材を検討しない場合は0を入力します",
     true},
    // The guide table: one heading over the distances, the kinds of place in
    // the row below it, the concentrations under them.
    {"lblGuide", 0, K::Label, "FFF", 1, {4500, 300, 3240, 270}, "海岸からの距離(km)"},
    {"lblGuide", 1, K::Label, "FFF", 1, {3660, 570, 840, 270}, "飛沫帯"},
    {"lblGuide", 2, K::Label, "FFF", 1, {4500, 570, 840, 270}, "汀線付近"},
    {"lblGuide", 3, K::Label, "FFF", 1, {5340, 570, 600, 270}, "0.1"},
    {"lblGuide", 4, K::Label, "FFF", 1, {5940, 570, 600, 270}, "0.25"},
    {"lblGuide", 5, K::Label, "FFF", 1, {6540, 570, 600, 270}, "0.5"},
    {"lblGuide", 6, K::Label, "FFF", 1, {7140, 570, 600, 270}, "1.0"},
    {"lblGuide", 7, K::Label, "FFF", 1, {3660, 840, 840, 270}, "13.0"},
    {"lblGuide", 8, K::Label, "FFF", 1, {4500, 840, 840, 270}, "9.0"},
    {"lblGuide", 9, K::Label, "FFF", 1, {5340, 840, 600, 270}, "4.5"},
    {"lblGuide", 10, K::Label, "FFF", 1, {5940, 840, 600, 270}, "3.0"},
    {"lblGuide", 11, K::Label, "FFF", 1, {6540, 840, 600, 270}, "2.0"},
    {"lblGuide", 12, K::Label, "FFF", 1, {7140, 840, 600, 270}, "1.5"},

    {"Lbl",
     3,
     K::Label,
     "FFF",
     0,
     {150, 3285, kLabelWidth, 240},
     "設計耐用年数(一般に100年を上限とする)：ｔ(年)"},
    {"txt_I", 3, K::TextBox, "FFF", 0, {kBoxLeft, 3240, kBoxWidth, 315}, ""},
    {"Lbl",
     4,
     K::Label,
     "FFF",
     0,
     {150, 3615, kLabelWidth, 240},
     "コンクリートの塩化物イオンに対する拡散係数の特性値：Dk(cm2/年)"},
    {"txt_I", 4, K::TextBox, "FFF", 0, {kBoxLeft, 3570, kBoxWidth, 315}, ""},
    {"Lbl",
     5,
     K::Label,
     "FFF",
     0,
     {150, 3945, kLabelWidth, 480},
     "コンクリート中の塩化物イオンの移動に及ぼすひび割れの影響を表す定数(cm2/年)：D0"},
    {"txt_I", 5, K::TextBox, "FFF", 0, {kBoxLeft, 4020, kBoxWidth, 315}, ""},
    {"Lbl",
     6,
     K::Label,
     "FFF",
     0,
     {150, 4470, 7500, 240},
     "※γi、γcに関しては安全係数タブの値を使用します",
     true},

    // The crack-width formula and the choice of K2.
    {"Lbl",
     7,
     K::Label,
     "",
     N,
     {120, 4950, 8040, 240},
     "※このオプションを選択すると、使用限界のひび割れ幅の算定式に下式を採用します",
     true},
    {"Lbl", 8, K::Label, "", N, {360, 5250, 7800, 240}, "w=1.1K1K2K3{4c+0.7(Cφ-φ)[σse/Es+εφ]"},
    {"FFF", 2, K::Frame, "", N, {120, 5550, 5400, 1080}, "ひび割れ幅の算定式中のK2"},
    {"OK2", 0, K::Option, "FFF", 2, {180, 300, 4500, 300}, "K2=15/(f'c+20)+0.7を使用"},
    {"OK2", 1, K::Option, "FFF", 2, {180, 660, 1800, 300}, "入力値を使用"},
    {"txtK2", N, K::TextBox, "FFF", 2, {2100, 645, 975, 315}, ""},
    {"cmdOK", N, K::Button, "", N, {6690, 5640, 1350, 405}, "OK"},
    {"cmdCancel", N, K::Button, "", N, {6690, 6150, 1350, 405}, "ｷｬﾝｾﾙ"},

    // Never shown: k1 and n of the crack-width formula.
    {"FFF", 3, K::Frame, "", N, {120, 60, 8040, 1050}, "使用時－ひび割れ幅に関して"},
    {"Lbl",
     20,
     K::Label,
     "FFF",
     3,
     {150, 330, kLabelWidth, 240},
     "鋼材の表面形状がひび割れに及ぼす影響を表す係数：k1"},
    {"txt_W", 0, K::TextBox, "FFF", 3, {kBoxLeft, 285, kBoxWidth, 315}, ""},
    {"Lbl", 21, K::Label, "FFF", 3, {150, 660, kLabelWidth, 240}, "引張鋼材の段数：n"},
    {"txt_W", 1, K::TextBox, "FFF", 3, {kBoxLeft, 615, kBoxWidth, 315}, ""},
};

// The boxes of txt_I with their decimals (there is no txt_I(2)) and the
// names a text that is no number is refused by: Clim and γcl above the
// surface concentrations, t, Dk and D0 below them.
struct IBox {
    int index;
    int decimals;
    const char* name;
};
constexpr IBox kIBoxesAbove[] = {{0, 2, "鋼材腐食発生限界濃度Clim(kg/m3)"}, {1, 2, "安全係数γcl"}};
constexpr IBox kIBoxesBelow[] = {{3, 1, "設計耐用年数ｔ(年)"},
                                 {4, 2, "拡散係数の特性値Dk(cm2/年)"},
                                 {5, 1, "ひび割れの影響を表す定数D0(cm2/年)"}};
// The member faces of the surface concentrations C0, txtC0(0) to (5).
const char* const kFaces[] = {"側壁外面", "側壁内面", "底版下面", "底版上面", "フーチング", "隔壁"};
std::string faceItem(int k) { return std::string("C0：") + kFaces[k]; }

}  // namespace

Edition2002Dialog::Edition2002Dialog(data::DesignData& d, Prompt& prompt, QWidget* parent)
    : DetailDialog(d, "2002年制定詳細設定", 8280, 6750, kControls, prompt, parent) {
    controls_.get("FFF", 3)->hide();
    for (int k = 0; k <= 12; ++k) {
        auto* cell = controls_.as<QLabel>("lblGuide", k);
        cell->setFrameShape(QFrame::Box);
        cell->setAlignment(Qt::AlignCenter);
    }
    // The ranges of Clim, γcl, t, Dk and D0 reach below the last decimal of
    // their boxes (from 0.00001, or above 0): a number typed keeps its digits.
    // OK judges the boxes in the order they stand, top to bottom.
    for (const IBox& b : kIBoxesAbove)
        numberBox(box("txt_I", b.index), b.decimals, b.name, Digits::Typed);
    for (int k = 0; k <= 5; ++k) numberBox(box("txtC0", k), 3, faceItem(k));
    for (const IBox& b : kIBoxesBelow)
        numberBox(box("txt_I", b.index), b.decimals, b.name, Digits::Typed);
    numberBox(box("txt_W", 0), 2, "k1");
    numberBox(box("txt_W", 1), 0, "引張鋼材の段数n");
    plainBox(box("txtK2"), "K2");
    connectButtons("cmdOK", "cmdCancel");
    load();
}

void Edition2002Dialog::load() {
    const data::EnkabutsuRec& e = d_.Enka;
    // A value held with more decimals than its box keeps (a data file written
    // elsewhere) stays as held unless its box is typed into. k1 and n, whose
    // boxes are never shown, are 1 whenever a data file is read.
    showHeldNumber("txt_I", 0, e.Clim, 2);
    showHeldNumber("txt_I", 1, e.Gcl, 2);
    for (int k = 0; k <= 5; ++k) showHeldNumber("txtC0", k, e.C0(k), 3);
    showHeldNumber("txt_I", 3, e.Nensuu, 1);
    showHeldNumber("txt_I", 4, e.Dk, 2);
    showHeldNumber("txt_I", 5, e.D0, 1);
    showNumber("txt_W", 0, e.K1, 2);
    showNumber("txt_W", 1, e.Dansuu, 0);
    selectOption(controls_, "OK2", {0, 1}, d_.K2NyuuryokuSw);
    // The K2 box keeps its text as typed, so K2 can hold more decimals than
    // the pattern shows: they stay.
    showHeldNumber("txtK2", N, d_.K2Ti, 2);
}

bool Edition2002Dialog::takes(const QLineEdit* b) const {
    // The K2 box counts only where the entered K2 is chosen.
    return b != box("txtK2") || option("OK2", data::K2Kbn::Nyuuryoku)->isChecked();
}

void Edition2002Dialog::store() {
    data::EnkabutsuRec& e = d_.Enka;
    put(e.K1, number("txt_W", 0));
    put(e.Dansuu, number("txt_W", 1));
    put(e.Clim, number("txt_I", 0));
    put(e.Gcl, number("txt_I", 1));
    for (int k = 0; k <= 5; ++k) put(e.C0(k), number("txtC0", k));
    put(e.Nensuu, number("txt_I", 3));
    put(e.Dk, number("txt_I", 4));
    put(e.D0, number("txt_I", 5));
    // No button selected (a code no button stands for): the choice stays.
    if (auto k = selectedOption(controls_, "OK2", {0, 1})) put(d_.K2NyuuryokuSw, *k);
    put(d_.K2Ti, number("txtK2"));
}

}  // namespace zuv::ui::dialogs
