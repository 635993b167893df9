#include "ui/dialogs/h19_detail_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace zuv::ui::dialogs {

namespace {

using K = ControlKind;
constexpr int N = kNoIndex;

const ControlSpec kControls[] = {
    // Items that are always verified (information only).
    {"FFF", 1, K::Frame, "", N, {120, 90, 5040, 1230}, "無条件で検討する項目"},
    {"Lbl", 0, K::Label, "FFF", 1, {240, 300, 4680, 240}, "●使用限界－圧縮応力度の検討"},
    {"Lbl",
     1,
     K::Label,
     "FFF",
     1,
     {240, 600, 4680, 240},
     "●使用限界－ひび割れ幅の算定式に以下を採用"},
    {"Lbl", 2, K::Label, "FFF", 1, {600, 900, 4320, 240}, "w=1.1K1K2K3{4c+0.7(Cφ-φ)}[σse/Es+εφ]"},
    {"Lbl", 5, K::Label, "", N, {5280, 180, 5490, 1140}, "", true},

    // Items to choose.
    {"FFF", 2, K::Frame, "", N, {120, 1440, 10650, 4830}, "検討を選択する項目"},
    {"FFF", 3, K::Frame, "FFF", 2, {150, 300, 4875, 1080}, "ひび割れ幅の算定式中のK2"},
    {"OK2", 0, K::Option, "FFF", 3, {180, 300, 4500, 300}, "K2=15/(f'c+20)+0.7を使用"},
    {"OK2", 1, K::Option, "FFF", 3, {180, 660, 1800, 300}, "入力値を使用"},
    {"txtK2", N, K::TextBox, "FFF", 3, {2100, 645, 975, 315}, ""},
    {"FFF", 0, K::Frame, "FFF", 2, {150, 1500, 4875, 1080}, "側壁の前面水位に考慮する波高"},
    {"OHD", 0, K::Option, "FFF", 0, {180, 300, 4500, 300}, "H1/3／２を考慮"},
    {"OHD", 1, K::Option, "FFF", 0, {180, 660, 4500, 300}, "HMax／３を考慮"},
    {"FFF",
     5,
     K::Frame,
     "FFF",
     2,
     {150, 2700, 4875, 1080},
     "側壁の前面水位に考慮する波高－疲労限界"},
    {"OHD_H", 0, K::Option, "FFF", 5, {180, 300, 4500, 300}, "H1/3／２を考慮"},
    {"OHD_H", 1, K::Option, "FFF", 5, {180, 660, 4500, 300}, "HMax／３を考慮"},
    {"FFF", 4, K::Frame, "FFF", 2, {5160, 300, 5340, 3480}, "不釣り合いモーメントの補正について"},
    {"OMHosei", 0, K::Option, "FFF", 4, {180, 300, 5040, 300}, "補正しない"},
    {"OMHosei",
     1,
     K::Option,
     "FFF",
     4,
     {180, 660, 5040, 300},
     "施工時[浮遊時]、永続状態[静穏時]について補正する"},
    {"OMHosei",
     2,
     K::Option,
     "FFF",
     4,
     {180, 1020, 5040, 540},
     "施工時[浮遊時)、永続状態[静穏時]、波浪に関する変動状態[波の谷作用時]について補正する"},
    {"Lbl",
     3,
     K::Label,
     "FFF",
     4,
     {180, 1800, 5040, 240},
     "※だたし、状態が片側にしかない場合は補正しない",
     true},
    {"Lbl",
     6,
     K::Label,
     "FFF",
     4,
     {180, 2130, 5040, 480},
     "例．前壁のみに[波の谷作用時]があり、側壁にはない場合、[波の谷作用時]の補正はしない",
     true},

    {"cmdOK", N, K::Button, "", N, {7860, 6420, 1350, 405}, "OK"},
    {"cmdCancel", N, K::Button, "", N, {9360, 6420, 1350, 405}, "ｷｬﾝｾﾙ"},
};

}  // namespace

const char* const kH19Reminder =
    "※以下の値も適宜設定してください\r"
    "　安全係数→(入力－安全係数)\r"
    "　f'ck(24/30)、ヤング係数Ec(25/28)→(設計条件－限界タブ)\r";

H19DetailDialog::H19DetailDialog(data::DesignData& d, Prompt& prompt, QWidget* parent)
    : DetailDialog(d, "H19基準詳細", 10890, 6960, kControls, prompt, parent) {
    for (const auto& [name, index] :
         {std::pair<const char*, int>{"Lbl", 5}, {"Lbl", 3}, {"Lbl", 6}})
        setGothicFont(controls_.get(name, index));
    breakCaptionAfter(option("OMHosei", 2), "静穏時]、");
    // K2 above 0 keeps the digits typed, as the 2002 dialog's box of the
    // same K2 keeps its text: 0.875 typed was shown and stored 0.88 here.
    numberBox(box("txtK2"), 2, "K2", Digits::Typed);
    connectButtons("cmdOK", "cmdCancel");
    load();
}

void H19DetailDialog::load() {
    controls_.as<QLabel>("Lbl", 5)->setText(captionText(kH19Reminder));
    selectOption(controls_, "OK2", {0, 1}, d_.K2NyuuryokuSw);
    // K2 typed into the 2002 dialog is stored as typed: its decimals stay.
    showHeldNumber("txtK2", N, d_.K2Ti, 2);
    selectOption(controls_, "OHD", {0, 1}, d_.ZenmenHakou);
    selectOption(controls_, "OHD_H", {0, 1}, d_.ZenmenHakouHirou);
    selectOption(controls_, "OMHosei", {0, 1, 2}, d_.FutsuriaiHosei2007);
}

bool H19DetailDialog::takes(const QLineEdit* b) const {
    // An entered K2 of 0 or below would make every crack width 0 or
    // negative; it counts only where the entered K2 is chosen.
    return b != box("txtK2") || option("OK2", data::K2Kbn::Nyuuryoku)->isChecked();
}

void H19DetailDialog::store() {
    // An option array without a selected button (a code no button stands
    // for) keeps its value.
    if (auto k = selectedOption(controls_, "OK2", {0, 1})) put(d_.K2NyuuryokuSw, *k);
    put(d_.K2Ti, number("txtK2"));
    if (auto k = selectedOption(controls_, "OHD", {0, 1})) put(d_.ZenmenHakou, *k);
    if (auto k = selectedOption(controls_, "OHD_H", {0, 1})) put(d_.ZenmenHakouHirou, *k);
    if (auto k = selectedOption(controls_, "OMHosei", {0, 1, 2})) put(d_.FutsuriaiHosei2007, *k);
}

}  // namespace zuv::ui::dialogs
