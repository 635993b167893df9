#include "ui/dialogs/surcharge_dialog.h"

#include <QLineEdit>

#include "platform/vb_number.h"

namespace zuv::ui::dialogs {

namespace {

using K = ControlKind;
constexpr int N = kNoIndex;

const ControlSpec kControls[] = {
    // Side-wall check: one column per wall direction.
    {"FFF", 0, K::Frame, "", N, {120, 60, 3600, 1230}, "側壁検討時"},
    {"Lbl", 30, K::Label, "FFF", 0, {960, 270, 1170, 240}, "法直側壁"},
    {"Lbl", 31, K::Label, "FFF", 0, {2250, 270, 1170, 240}, "法平側壁"},
    {"Lbl", 1, K::Label, "FFF", 0, {120, 570, 780, 240}, "常時"},
    {"TxtSJ", 0, K::TextBox, "FFF", 0, {960, 525, 1170, 315}, ""},
    {"TxtSJ", 1, K::TextBox, "FFF", 0, {2250, 525, 1170, 315}, ""},
    {"Lbl", 0, K::Label, "FFF", 0, {120, 900, 780, 240}, "地震時"},
    {"TxtSJ", 2, K::TextBox, "FFF", 0, {960, 855, 1170, 315}, ""},
    {"TxtSJ", 3, K::TextBox, "FFF", 0, {2250, 855, 1170, 315}, ""},
    {"Label1",
     N,
     K::Label,
     "",
     N,
     {3960, 240, 4500, 480},
     "※防波堤の場合考慮可能なのは側壁検討時－地震時のみです",
     true},

    // Bottom-slab check: one column per room.
    {"FFF", 1, K::Frame, "", N, {120, 1380, 8385, 1230}, "底版検討時"},
    {"Lbl", 2, K::Label, "FFF", 1, {120, 570, 780, 240}, "常時"},
    {"Lbl", 3, K::Label, "FFF", 1, {120, 900, 780, 240}, "地震時"},
    {"Lbl", 4, K::Label, "FFF", 1, {960, 270, 900, 240}, "A室"},
    {"Lbl", 5, K::Label, "FFF", 1, {1875, 270, 900, 240}, "B室"},
    {"Lbl", 6, K::Label, "FFF", 1, {2790, 270, 900, 240}, "C室"},
    {"Lbl", 7, K::Label, "FFF", 1, {3705, 270, 900, 240}, "D室"},
    {"Lbl", 8, K::Label, "FFF", 1, {4620, 270, 900, 240}, "E室"},
    {"Lbl", 9, K::Label, "FFF", 1, {5535, 270, 900, 240}, "F室"},
    {"Lbl", 10, K::Label, "FFF", 1, {6450, 270, 900, 240}, "G室"},
    {"Lbl", 11, K::Label, "FFF", 1, {7365, 270, 900, 240}, "H室"},
    {"TxtTJ", 0, K::TextBox, "FFF", 1, {960, 525, 900, 315}, ""},
    {"TxtTJ", 1, K::TextBox, "FFF", 1, {1875, 525, 900, 315}, ""},
    {"TxtTJ", 2, K::TextBox, "FFF", 1, {2790, 525, 900, 315}, ""},
    {"TxtTJ", 3, K::TextBox, "FFF", 1, {3705, 525, 900, 315}, ""},
    {"TxtTJ", 4, K::TextBox, "FFF", 1, {4620, 525, 900, 315}, ""},
    {"TxtTJ", 5, K::TextBox, "FFF", 1, {5535, 525, 900, 315}, ""},
    {"TxtTJ", 6, K::TextBox, "FFF", 1, {6450, 525, 900, 315}, ""},
    {"TxtTJ", 7, K::TextBox, "FFF", 1, {7365, 525, 900, 315}, ""},
    {"TxtTJ", 8, K::TextBox, "FFF", 1, {960, 855, 900, 315}, ""},
    {"TxtTJ", 9, K::TextBox, "FFF", 1, {1875, 855, 900, 315}, ""},
    {"TxtTJ", 10, K::TextBox, "FFF", 1, {2790, 855, 900, 315}, ""},
    {"TxtTJ", 11, K::TextBox, "FFF", 1, {3705, 855, 900, 315}, ""},
    {"TxtTJ", 12, K::TextBox, "FFF", 1, {4620, 855, 900, 315}, ""},
    {"TxtTJ", 13, K::TextBox, "FFF", 1, {5535, 855, 900, 315}, ""},
    {"TxtTJ", 14, K::TextBox, "FFF", 1, {6450, 855, 900, 315}, ""},
    {"TxtTJ", 15, K::TextBox, "FFF", 1, {7365, 855, 900, 315}, ""},

    // Footing check: the positions 1 to 4 from left to right.
    {"FFF", 2, K::Frame, "", N, {120, 2700, 5400, 1230}, "フーチング検討時"},
    {"Lbl", 13, K::Label, "FFF", 2, {120, 570, 780, 240}, "常時"},
    {"Lbl", 12, K::Label, "FFF", 2, {120, 900, 780, 240}, "地震時"},
    {"Lbl", 44, K::Label, "FFF", 2, {960, 270, 1050, 240}, "海側先端"},
    {"Lbl", 43, K::Label, "FFF", 2, {2040, 270, 1050, 240}, "海側付根"},
    {"Lbl", 42, K::Label, "FFF", 2, {3120, 270, 1050, 240}, "陸側付根"},
    {"Lbl", 40, K::Label, "FFF", 2, {4200, 270, 1050, 240}, "陸側先端"},
    {"TxtFJ", 0, K::TextBox, "FFF", 2, {960, 525, 1050, 315}, ""},
    {"TxtFJ", 1, K::TextBox, "FFF", 2, {2040, 525, 1050, 315}, ""},
    {"TxtFJ", 2, K::TextBox, "FFF", 2, {3120, 525, 1050, 315}, ""},
    {"TxtFJ", 3, K::TextBox, "FFF", 2, {4200, 525, 1050, 315}, ""},
    {"TxtFJ", 4, K::TextBox, "FFF", 2, {960, 855, 1050, 315}, ""},
    {"TxtFJ", 5, K::TextBox, "FFF", 2, {2040, 855, 1050, 315}, ""},
    {"TxtFJ", 6, K::TextBox, "FFF", 2, {3120, 855, 1050, 315}, ""},
    {"TxtFJ", 7, K::TextBox, "FFF", 2, {4200, 855, 1050, 315}, ""},

    {"cmd_ok", N, K::Button, "", N, {6930, 2880, 1350, 405}, "ＯＫ"},
    {"Command2", N, K::Button, "", N, {6930, 3390, 1350, 405}, "キャンセル"},
};

// Captions of the boxes in refusals.
const char* const kSideWalls[] = {"法直側壁", "法平側壁"};
const char* const kFootingPositions[] = {"海側先端", "海側付根", "陸側付根", "陸側先端"};
const char* const kStates[] = {"常時", "地震時"};

std::string roomName(int room) { return std::string(1, char('A' + room)) + "室"; }

// The names of the boxes in refusals: the frame, the state and the column.
std::string sideWallItem(int k) {
    return std::string("側壁検討時 ") + kStates[k / 2] + " " + kSideWalls[k % 2];
}
std::string slabItem(int k) {
    return std::string("底版検討時 ") + kStates[k / 8] + " " + roomName(k % 8);
}
std::string footingItem(int k) {
    return std::string("フーチング検討時 ") + kStates[k / 4] + " " + kFootingPositions[k % 4];
}

}  // namespace

int SurchargeDialog::shownRooms(const QString& cbo_T2) {
    const std::optional<double> v = readNumber(cbo_T2);
    if (!v || !IsNumeric(cbo_T2.toStdString()) || *v != int(*v) || *v < 1 || *v > 8) return 8;
    return int(*v);
}

SurchargeDialog::SurchargeDialog(data::DesignData& d, Prompt& prompt,
                                 const SurchargeWindowState& window, QWidget* parent)
    : DetailDialog(d, "上載荷重詳細", 8625, 4890, kControls, prompt, parent) {
    // Tab order: the side-wall boxes, the slab boxes, the footing boxes, OK, Cancel.
    std::vector<QWidget*> chain;
    for (int k = 0; k <= 3; ++k) chain.push_back(box("TxtSJ", k));
    for (int k = 0; k <= 15; ++k) chain.push_back(box("TxtTJ", k));
    for (int k = 0; k <= 7; ++k) chain.push_back(box("TxtFJ", k));
    chain.push_back(controls_.get("cmd_ok"));
    chain.push_back(controls_.get("Command2"));
    for (std::size_t k = 0; k + 1 < chain.size(); ++k) setTabOrder(chain[k], chain[k + 1]);
    for (int k = 0; k <= 3; ++k) numberBox(box("TxtSJ", k), 3, sideWallItem(k));
    for (int k = 0; k <= 15; ++k) numberBox(box("TxtTJ", k), 3, slabItem(k));
    for (int k = 0; k <= 7; ++k) numberBox(box("TxtFJ", k), 3, footingItem(k));
    connectButtons("cmd_ok", "Command2");
    load(window);
}

void SurchargeDialog::load(const SurchargeWindowState& window) {
    using namespace data::codes;
    // A surcharge held with more than three decimals (a data file written
    // elsewhere) stays as held unless its box is typed into; the hidden and
    // locked boxes keep it too.
    for (int k = 0; k <= 1; ++k) {
        showHeldNumber("TxtSJ", k, d_.JousaiSokuhekiJoji(k), 3);
        showHeldNumber("TxtSJ", k + 2, d_.JousaiSokuhekiJishin(k), 3);
    }
    const int n = shownRooms(window.cbo_T2);
    for (int i = 0; i <= 7; ++i) {
        showHeldNumber("TxtTJ", i, d_.JousaiTeibanJoji(i), 3);
        showHeldNumber("TxtTJ", i + 8, d_.JousaiTeibanJishin(i), 3);
        const bool shown = i <= n - 1;
        controls_.get("Lbl", i + 4)->setVisible(shown);
        box("TxtTJ", i)->setVisible(shown);
        box("TxtTJ", i + 8)->setVisible(shown);
    }
    for (int j = FootingIchi::UmiSaki; j <= FootingIchi::RikuSaki; ++j) {
        showHeldNumber("TxtFJ", j - 1, d_.FootingSekisai(j, FootingSekisaiCase::FootingJoji, 0), 3);
        showHeldNumber("TxtFJ", j + 3, d_.FootingSekisai(j, FootingSekisaiCase::FootingJishin, 0),
                       3);
    }
    // A breakwater takes only the earthquake surcharges of the side walls;
    // the locked boxes still show their values.
    if (!window.quayWall) {
        box("TxtSJ", 0)->setEnabled(false);
        box("TxtSJ", 1)->setEnabled(false);
        controls_.get("FFF", 1)->setEnabled(false);
        controls_.get("FFF", 2)->setEnabled(false);
    }
}

void SurchargeDialog::showEvent(QShowEvent* event) {
    DetailDialog::showEvent(event);
    // The focus on the first box that takes input, as the tab order goes.
    for (int k = 0; k <= 3; ++k)
        if (box("TxtSJ", k)->isEnabled()) {
            box("TxtSJ", k)->setFocus(Qt::TabFocusReason);
            break;
        }
}

std::optional<Refusal> SurchargeDialog::check() const {
    // A surcharge is a load on the fill and the slab: it cannot be negative.
    // Only boxes the engineer can reach are checked; the others hold what
    // the data held.
    const auto open = [](const QLineEdit* b) { return b->isEnabled() && !b->isHidden(); };
    for (int k = 0; k <= 3; ++k) {
        QLineEdit* b = box("TxtSJ", k);
        if (!open(b)) continue;
        if (auto r = checkRange(b, sideWallItem(k), Range::NonNegative)) return r;
    }
    for (int k = 0; k <= 15; ++k) {
        QLineEdit* b = box("TxtTJ", k);
        if (!open(b)) continue;
        if (auto r = checkRange(b, slabItem(k), Range::NonNegative)) return r;
    }
    for (int k = 0; k <= 7; ++k) {
        QLineEdit* b = box("TxtFJ", k);
        if (!open(b)) continue;
        if (auto r = checkRange(b, footingItem(k), Range::NonNegative)) return r;
    }
    return std::nullopt;
}

void SurchargeDialog::store() {
    using namespace data::codes;
    // Every box, hidden and locked ones included.
    for (int k = 0; k <= 1; ++k) {
        put(d_.JousaiSokuhekiJoji(k), number("TxtSJ", k));
        put(d_.JousaiSokuhekiJishin(k), number("TxtSJ", k + 2));
    }
    for (int i = 0; i <= 7; ++i) {
        put(d_.JousaiTeibanJoji(i), number("TxtTJ", i));
        put(d_.JousaiTeibanJishin(i), number("TxtTJ", i + 8));
    }
    for (int j = FootingIchi::UmiSaki; j <= FootingIchi::RikuSaki; ++j) {
        put(d_.FootingSekisai(j, FootingSekisaiCase::FootingJoji, 0), number("TxtFJ", j - 1));
        put(d_.FootingSekisai(j, FootingSekisaiCase::FootingJishin, 0), number("TxtFJ", j + 3));
    }
}

}  // namespace zuv::ui::dialogs
