#include "ui/dialogs/out_of_frame_dialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "data/held_decimal.h"
#include "platform/vb_number.h"

namespace zuv::ui::dialogs {

namespace {

using K = ControlKind;
constexpr int N = kNoIndex;

const ControlSpec kControls[] = {
    // Effective covers: two additions for each of four faces.
    {"Frame1", N, K::Frame, "", N, {120, 60, 5520, 2520}, "有効かぶり(cm)"},
    {"Chk有効かぶり入力値Sw", N, K::CheckBox, "Frame1", N, {180, 300, 1800, 270}, "入力値を使用"},
    {"Lbl", 4, K::Label, "Frame1", N, {1260, 630, 1800, 240}, "外側"},
    {"Lbl", 0, K::Label, "Frame1", N, {1260, 870, 1800, 240}, "純かぶりに加算"},
    {"Lbl", 5, K::Label, "Frame1", N, {3240, 630, 2160, 240}, "交差側"},
    {"Lbl", 2, K::Label, "Frame1", N, {3240, 870, 2160, 240}, "外側有効かぶりに加算"},
    {"Lbl", 1, K::Label, "Frame1", N, {180, 1215, 1020, 240}, "側壁外側"},
    {"TxtPlusY側壁外側", 0, K::TextBox, "Frame1", N, {1260, 1170, 1050, 300}, ""},
    {"TxtPlusY側壁外側", 1, K::TextBox, "Frame1", N, {3240, 1170, 1050, 300}, ""},
    {"Lbl", 3, K::Label, "Frame1", N, {180, 1545, 1020, 240}, "側壁内側"},
    {"TxtPlusY側壁内側", 0, K::TextBox, "Frame1", N, {1260, 1500, 1050, 300}, ""},
    {"TxtPlusY側壁内側", 1, K::TextBox, "Frame1", N, {3240, 1500, 1050, 300}, ""},
    {"Lbl", 6, K::Label, "Frame1", N, {180, 1875, 1020, 240}, "底板下側"},
    {"TxtPlusY底板下側", 0, K::TextBox, "Frame1", N, {1260, 1830, 1050, 300}, ""},
    {"TxtPlusY底板下側", 1, K::TextBox, "Frame1", N, {3240, 1830, 1050, 300}, ""},
    {"Lbl", 7, K::Label, "Frame1", N, {180, 2205, 1020, 240}, "底板上側"},
    {"TxtPlusY底板上側", 0, K::TextBox, "Frame1", N, {1260, 2160, 1050, 300}, ""},
    {"TxtPlusY底板上側", 1, K::TextBox, "Frame1", N, {3240, 2160, 1050, 300}, ""},

    // The pairing rule of the automatic arrangement.
    {"FFF", 65, K::Frame, "", N, {120, 2700, 1680, 1110}, "自動配筋ルール"},
    {"O自動", 1, K::Option, "FFF", 65, {240, 330, 1260, 300}, "ＯＮ"},
    {"O自動", 2, K::Option, "FFF", 65, {240, 690, 1260, 300}, "ＯＦＦ"},

    // The upper limit of the dynamic water pressure.
    {"FFF", 97, K::Frame, "", N, {1920, 2700, 3720, 1110}, "動水圧－作用範囲 上限高"},
    {"ODojogenSw", 0, K::Option, "FFF", 97, {120, 330, 2280, 300}, "自動(ケーソン天端)"},
    {"Lblケーソン天端", N, K::Label, "FFF", 97, {2460, 360, 1140, 240}, ""},
    {"ODojogenSw", 1, K::Option, "FFF", 97, {120, 690, 2280, 300}, "入力値(標高)"},
    {"TxtgDoJogenHM", N, K::TextBox, "FFF", 97, {2460, 675, 1140, 300}, ""},

    {"cmd_ok", N, K::Button, "", N, {2790, 4950, 1350, 405}, "ＯＫ"},
    {"Command2", N, K::Button, "", N, {4290, 4950, 1350, 405}, "キャンセル"},
};

// The cover arrays by face, top to bottom, with their captions.
struct CoverRow {
    const char* box;
    const char* face;
    zuv::Array1<double, 0, 1> data::DesignData::*item;
};
const CoverRow kCoverRows[] = {
    {"TxtPlusY側壁外側", "側壁外側", &data::DesignData::KaburiKasanSokuhekiSoto},
    {"TxtPlusY側壁内側", "側壁内側", &data::DesignData::KaburiKasanSokuhekiUchi},
    {"TxtPlusY底板下側", "底板下側", &data::DesignData::KaburiKasanTeibanShita},
    {"TxtPlusY底板上側", "底板上側", &data::DesignData::KaburiKasanTeibanUe},
};
const char* const kCoverColumns[] = {"純かぶりに加算", "外側有効かぶりに加算"};
// The name of cover box k of a face in refusals.
std::string coverItem(const CoverRow& r, int k) {
    return std::string("有効かぶり ") + r.face + " " + kCoverColumns[k] + "(cm)";
}

}  // namespace

QString OutOfFrameDialog::topCaption(const QString& T4) {
    const std::string t = T4.toStdString();
    if (!IsNumeric(t)) return T4;
    const std::optional<double> v = readNumber(T4);
    return v ? fixedText(*v, 3) : T4;
}

OutOfFrameDialog::OutOfFrameDialog(data::DesignData& d, Prompt& prompt, const QString& T4,
                                   QWidget* parent)
    : DetailDialog(d, "枠外オプション", 5760, 5475, kControls, prompt, parent) {
    // Tab order: Cancel, OK, the check box, the cover boxes row by row, then
    // the two lower frames.
    std::vector<QWidget*> chain = {controls_.get("Command2"), controls_.get("cmd_ok"),
                                   controls_.get("Chk有効かぶり入力値Sw")};
    for (const CoverRow& r : kCoverRows)
        for (int k = 0; k <= 1; ++k) {
            chain.push_back(box(r.box, k));
            numberBox(box(r.box, k), 1, coverItem(r, k));
        }
    for (QWidget* w :
         {controls_.get("O自動", 1), controls_.get("O自動", 2), controls_.get("ODojogenSw", 0),
          controls_.get("ODojogenSw", 1), controls_.get("TxtgDoJogenHM")})
        chain.push_back(w);
    for (std::size_t k = 0; k + 1 < chain.size(); ++k) setTabOrder(chain[k], chain[k + 1]);
    numberBox(box("TxtgDoJogenHM"), 3, "動水圧－作用範囲 上限高 入力値(標高)");
    connectButtons("cmd_ok", "Command2");
    load(T4);
}

void OutOfFrameDialog::load(const QString& T4) {
    controls_.as<QCheckBox>("Chk有効かぶり入力値Sw")->setChecked(d_.YuukouKaburiSw != 0);
    // A cover or a limit held with more decimals than its box keeps (a data
    // file written elsewhere) stays as held unless its box is typed into.
    for (int k = 0; k <= 1; ++k)
        for (const CoverRow& r : kCoverRows) showHeldNumber(r.box, k, (d_.*r.item)(k), 1);
    selectOption(controls_, "O自動", {1, 2}, d_.JidouHaikinRule);
    selectOption(controls_, "ODojogenSw", {0, 1}, d_.DousuiatsuJougenSw);
    showHeldNumber("TxtgDoJogenHM", N, d_.DousuiatsuJougen, 3);
    controls_.as<QLabel>("Lblケーソン天端")->setText(topCaption(T4));
}

void OutOfFrameDialog::showEvent(QShowEvent* event) {
    DetailDialog::showEvent(event);
    controls_.get("Command2")->setFocus(Qt::TabFocusReason);
}

void OutOfFrameDialog::store() {
    using namespace data::codes;
    put(d_.YuukouKaburiSw, controls_.as<QCheckBox>("Chk有効かぶり入力値Sw")->isChecked()
                               ? YuukouKaburiKbn::Nyuuryoku
                               : YuukouKaburiKbn::Kotei);
    // The additions are stored also while the check box is cleared.
    for (int k = 0; k <= 1; ++k)
        for (const CoverRow& r : kCoverRows) put((d_.*r.item)(k), number(r.box, k));
    // An option array without a selected button (a code no button stands
    // for) keeps its value.
    if (auto k = selectedOption(controls_, "O自動", {1, 2})) put(d_.JidouHaikinRule, *k);
    if (auto k = selectedOption(controls_, "ODojogenSw", {0, 1})) put(d_.DousuiatsuJougenSw, *k);
    // The elevation to 0.001 m by the rounding method of the data, stored
    // also while the automatic limit is chosen; a held elevation whose box
    // was only passed through (it still shows the value in full) is kept.
    const QLineEdit* limit = box("TxtgDoJogenHM");
    if (!showsHeldValue(limit))
        put(d_.DousuiatsuJougen, data::RoundedEntry(number(limit), 0.001, d_.MarumeHouhou));
}

}  // namespace zuv::ui::dialogs
