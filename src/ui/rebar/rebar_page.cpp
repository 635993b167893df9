#include "ui/rebar/rebar_page.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <cmath>
#include <memory>
#include <vector>

#include "data/codes.h"
#include "design/not_computed_notice.h"
#include "design/rebar_rules/hantei.h"
#include "platform/vb_number.h"
#include "ui/binding/binding_rules.h"
#include "ui/binding/input_checks.h"
#include "ui/main/bar_combos.h"
#include "ui/platform/command_guard.h"
#include "ui/platform/entry_text.h"

namespace zuv::ui::rebar {

namespace rules = design::rules;
using data::DesignData;

namespace {

// Columns of the check-point buttons (wall parts, slab rooms) and of the panel.
constexpr int columnX(int k) { return 64 + 61 * k; }
constexpr int kButtonW = 60;
constexpr int kButtonH = 26;
constexpr int rowY(int firstRow, int r) { return firstRow + 28 * r; }

// The column of wall part k: the parts every caisson has first (the side
// walls, the front and the rear wall; of a head caisson those on the head
// side), then the trunk-side parts of a head caisson.
constexpr int kPartColumn[9] = {0, 0, 1, 2, 4, 3, 5, 6, 7};
constexpr int kPanelX = 556;

// Captions of the rooms: the standard direction counts from the seaward
// side, the head direction from the head side.
constexpr const char* kRoomHyoujun[8] = {"A室", "B室", "C室", "D室", "E室", "F室", "G室", "H室"};
constexpr const char* kRoomTeitou[8] = {"１室", "２室", "３室", "４室",
                                        "５室", "６室", "７室", "８室"};

std::vector<ControlSpec> makeControls() {
    using K = ControlKind;
    std::vector<ControlSpec> c;
    auto add = [&c](const char* name, int index, K kind, const char* parent, int parentIndex,
                    TwipsRect r, const char* caption) {
        c.push_back({name, index, kind, parent, parentIndex, r, caption});
    };
    // One panel row: main bar, second bar, double pitch, apply, undo.
    auto panelRow = [&](const char* frame, int frameIndex, int row, int y) {
        add("Cmb主", row, K::ComboBox, frame, frameIndex, pxRect(kPanelX, y + 2, 54, 22), "");
        add("Cmb副", row, K::ComboBox, frame, frameIndex, pxRect(kPanelX + 56, y + 2, 62, 22), "");
        add("chkBai", row, K::CheckBox, frame, frameIndex, pxRect(kPanelX + 122, y + 4, 18, 18),
            "");
        add("Cmd反映", row, K::Button, frame, frameIndex, pxRect(kPanelX + 144, y, 40, kButtonH),
            "反映");
        add("Cmd戻す", row, K::Button, frame, frameIndex, pxRect(kPanelX + 186, y, 40, kButtonH),
            "戻す");
    };
    auto panelHeadings = [&](const char* frame, int frameIndex, int first, int y) {
        add("lblGrp", first, K::Label, frame, frameIndex, pxRect(kPanelX, y, 54, 14), "主筋");
        add("lblGrp", first + 1, K::Label, frame, frameIndex, pxRect(kPanelX + 56, y, 54, 14),
            "副筋");
        add("lblGrp", first + 2, K::Label, frame, frameIndex, pxRect(kPanelX + 110, y, 50, 14),
            "倍ピッチ");
        add("lblGrp", first + 3, K::Label, frame, frameIndex, pxRect(kPanelX + 162, y, 66, 14),
            "←方向一括");
    };

    // 配筋編集(1): the side walls, the partition walls and the footing.
    add("fra_ts", 0, K::Frame, "ST5", 0, pxRect(2, 2, 790, 250), "");
    add("lblGrp", 0, K::Label, "fra_ts", 0, pxRect(6, 20, 54, 16), "側壁");
    for (int k = 1; k <= 8; ++k) {
        const int x = columnX(kPartColumn[k]);
        add("Lbl_sk", 3 * k - 3, K::Label, "fra_ts", 0, pxRect(x, 4, kButtonW, 16), "");
        add("Lbl_sk", 3 * k - 2, K::Label, "fra_ts", 0, pxRect(x, 20, kButtonW, 16), "");
        add("Lbl_sk", 3 * k - 1, K::Label, "fra_ts", 0, pxRect(x, 36, kButtonW, 16), "");
        for (int r = 0; r < 4; ++r)
            add("cmd_TS", 4 * k - 3 + r, K::Button, "fra_ts", 0,
                pxRect(x, rowY(56, r), kButtonW, kButtonH), r % 2 == 0 ? "内側鉄筋" : "外側鉄筋");
    }
    add("lblGrp", 1, K::Label, "fra_ts", 0, pxRect(6, 76, 54, 16), "水平鉄筋");
    add("lblGrp", 2, K::Label, "fra_ts", 0, pxRect(6, 132, 54, 16), "鉛直鉄筋");
    panelHeadings("fra_ts", 0, 3, 36);
    for (int r = 0; r < 4; ++r) panelRow("fra_ts", 0, r, rowY(56, r));

    add("lblGrp", 7, K::Label, "fra_ts", 0, pxRect(6, 184, 48, 16), "隔壁");
    add("lblGrp", 8, K::Label, "fra_ts", 0, pxRect(64, 184, 60, 16), "直角方向");
    add("cmd_TS", 43, K::Button, "fra_ts", 0, pxRect(130, 178, 70, kButtonH), "水平鉄筋");
    add("cmd_TS", 44, K::Button, "fra_ts", 0, pxRect(204, 178, 70, kButtonH), "鉛直鉄筋");
    add("lblGrp", 9, K::Label, "fra_ts", 0, pxRect(64, 214, 60, 16), "平行方向");
    add("cmd_TS", 45, K::Button, "fra_ts", 0, pxRect(130, 208, 70, kButtonH), "水平鉄筋");
    add("cmd_TS", 46, K::Button, "fra_ts", 0, pxRect(204, 208, 70, kButtonH), "鉛直鉄筋");
    add("lblGrp", 10, K::Label, "fra_ts", 0, pxRect(300, 184, 72, 16), "フーチング");
    add("cmd_TS", 0, K::Button, "fra_ts", 0, pxRect(376, 178, 70, kButtonH), "上下鉄筋");
    // The threshold of the limit-state judgement, in percent, and what it does.
    add("Lbl", 271, K::Label, "fra_ts", 0, pxRect(300, 214, 72, 16), "しきい値(%)");
    add("txtしきい値", kNoIndex, K::TextBox, "fra_ts", 0, pxRect(376, 210, 40, 22), "");
    add("cmdSikiiTi", kNoIndex, K::Button, "fra_ts", 0, pxRect(422, 208, 110, kButtonH),
        "しきい値を反映");
    // What green means, and what a threshold below 1 % is: none, 100 %, as
    // the range of the box says and a data file's ratio under 0.01 reads.
    add("Lbl", 36, K::Label, "fra_ts", 0, pxRect(540, 206, 246, 32),
        "※緑色：限界値×しきい値を超えた照査点\n※しきい値1%未満は100%（しきい値なし）");

    // 配筋編集(2): the bottom slab, standard direction and head direction.
    add("FFF", 78, K::Frame, "ST5", 1, pxRect(2, 2, 790, 186), "底版");
    add("FFF", 79, K::Frame, "ST5", 1, pxRect(2, 194, 790, 186), "底版－堤頭方向");
    for (int set = 0; set <= 1; ++set) {
        const char* frame = "FFF";
        const int fi = set == 0 ? 78 : 79;
        const int g = 11 + 7 * set;  // group labels of the frame
        for (int k = 0; k < 8; ++k) {
            const int x = columnX(k);
            add("Lbl_sk", 24 + 8 * set + k, K::Label, frame, fi, pxRect(x, 20, kButtonW, 14),
                set == 0 ? kRoomHyoujun[k] : kRoomTeitou[k]);
            for (int r = 0; r < 4; ++r)
                add("cmd_TS", 51 + 4 * k + r + 40 * set, K::Button, frame, fi,
                    pxRect(x, rowY(36, r), kButtonW, kButtonH),
                    r % 2 == 0 ? "上側鉄筋" : "下側鉄筋");
        }
        // The first two layers of a room carry the plate's MX: the bars of the
        // normal-perpendicular direction in the standard direction, those of
        // the normal-parallel direction in the head direction (the names of
        // the locations and the member-design report say the same).
        add("lblGrp", g, K::Label, frame, fi, pxRect(6, 56, 54, 16),
            set == 0 ? "法直方向" : "法平方向");
        add("lblGrp", g + 1, K::Label, frame, fi, pxRect(6, 112, 54, 16),
            set == 0 ? "法平方向" : "法直方向");
        add("lblGrp", g + 2, K::Label, frame, fi, pxRect(6, 20, 54, 14), "底版");
        panelHeadings(frame, fi, g + 3, 20);
        for (int r = 0; r < 4; ++r) panelRow(frame, fi, 4 + 4 * set + r, rowY(36, r));
        // Which room is room A (its caption follows the structure type) and
        // which is room 1.
        if (set == 0)
            add("Lbl", 10, K::Label, frame, fi, pxRect(64, 152, 300, 16), "※港外側（海側）がＡ室");
        else
            add("lblNote", 1, K::Label, frame, fi, pxRect(64, 152, 300, 16), "※堤頭側が１室");
    }
    return c;
}

QColor hanteiQColor(QWidget* button, int16_t code) {
    switch (rules::hanteiColor(code)) {
        case rules::HanteiColor::Red: return QColor(255, 0, 0);
        case rules::HanteiColor::Green: return QColor(0, 255, 0);
        case rules::HanteiColor::ButtonFace: break;
    }
    return QApplication::palette(button).color(QPalette::Button);
}

}  // namespace

std::span<const ControlSpec> rebarPageControls() {
    static const std::vector<ControlSpec> controls = makeControls();
    return controls;
}

RebarEditPage::RebarEditPage(DesignData& d, Prompt& prompt, QTabWidget* st5,
                             ControlRegistry& controls, RebarPageHost host)
    : QObject(st5), d_(d), prompt_(prompt), controls_(controls), host_(std::move(host)), st5_(st5) {
    buildControls(st5);
    connectHandlers();
}

void RebarEditPage::buildControls(QTabWidget* st5) {
    // The tab pages are registered by the window as ("ST5", 0) and ("ST5", 1);
    // a page standing alone registers its own.
    for (int k = 0; k < 2; ++k)
        if (!controls_.find("ST5", k)) controls_.add("ST5", k, st5->widget(k));
    // The page is opened after a calculation, if at all: its captions are
    // measured when it is first shown.
    ui::buildControls(st5, rebarPageControls(), controls_, LabelFit::WhenShown);
    for (int i = 0; i <= 39; ++i)
        controls_.as<QLabel>("Lbl_sk", i)->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    for (int i : rules::checkPointButtons()) cmd_TS(i)->setAutoFillBackground(true);
}

void RebarEditPage::connectHandlers() {
    for (int i : rules::checkPointButtons())
        connect(cmd_TS(i), &QPushButton::clicked, this, [this, i] { cmd_TS_Click(i); });
    for (int row = 0; row <= 11; ++row) {
        connect(controls_.as<QPushButton>("Cmd反映", row), &QPushButton::clicked, this,
                [this, row] { CmdHanei_Click(row); });
        connect(controls_.as<QPushButton>("Cmd戻す", row), &QPushButton::clicked, this,
                [this, row] { CmdModosu_Click(row); });
    }
    connect(controls_.as<QPushButton>("cmdSikiiTi"), &QPushButton::clicked, this,
            [this] { cmdSikiiTi_Click(); });
}

QPushButton* RebarEditPage::cmd_TS(int index) const {
    return controls_.as<QPushButton>("cmd_TS", index);
}
QComboBox* RebarEditPage::CmbShu(int row) const { return controls_.as<QComboBox>("Cmb主", row); }
QComboBox* RebarEditPage::CmbFuku(int row) const { return controls_.as<QComboBox>("Cmb副", row); }

void RebarEditPage::Set_HanteiColor(int16_t code, int button) {
    QPushButton* b = cmd_TS(button);
    QPalette p = b->palette();
    p.setColor(QPalette::Button, hanteiQColor(b, code));
    b->setPalette(p);
}

bool RebarEditPage::guarded(const std::function<void()>& command) {
    const auto backup = std::make_unique<rules::HaikinBackup>(backup_);
    if (guardModelCommand(d_, prompt_, "配筋編集", command)) return true;
    backup_ = *backup;
    return false;
}

void RebarEditPage::Set_HanteiAll() {
    std::vector<rules::ButtonHantei> judged;
    if (!guarded([&] { judged = rules::Set_HanteiAll(d_, prompt_); })) return;
    for (const rules::ButtonHantei& r : judged) Set_HanteiColor(r.code, r.button);
}

void RebarEditPage::afterBarEditor() {
    const data::RebarLocation at{d_.KentouTenNo, d_.KentouMen};
    int16_t code = 0;
    if (!guarded([&] { code = rules::Chk_HaikinHantei(d_, at, rules::Saikeisan::Nashi, prompt_); }))
        return;
    Set_HanteiColor(code, rules::buttonOf(at));
}

// The captions and the buttons shown for the caisson's room layout.
void RebarEditPage::layoutForCaisson() {
    controls_.get("FFF", 79)->setVisible(rules::headSlabFrameShown(d_));
    for (int part = 1; part <= 8; ++part) {
        const rules::WallPartView v = rules::wallPartView(d_, part);
        for (int i = 0; i < 3; ++i)
            controls_.as<QLabel>("Lbl_sk", 3 * part - 3 + i)
                ->setText(QString::fromStdString(v.captions[i]));
    }
    for (int set = 0; set <= 1; ++set)
        for (int k = 0; k < 8; ++k)
            controls_.get("Lbl_sk", 24 + 8 * set + k)->setVisible(rules::slabRoomShown(d_, set, k));
    for (int i : rules::checkPointButtons()) {
        // Visibility of a head-direction button follows its frame as well.
        const bool shown = i >= 91 ? rules::slabRoomShown(d_, 1, data::slabRoomOf(i - 40))
                                   : rules::checkPointShown(d_, i);
        cmd_TS(i)->setVisible(shown);
    }
    // The threshold belongs to the limit-state method.
    const bool genkai = d_.SekkeiHouhou == data::SekkeiHouhouKbn::Genkai;
    for (const auto& [name, index] : {std::pair<const char*, int>{"Lbl", 271},
                                      {"txtしきい値", kNoIndex},
                                      {"cmdSikiiTi", kNoIndex},
                                      {"Lbl", 36}})
        controls_.get(name, index)->setVisible(genkai);
}

// The panel rows: the diameters within the bar limits and the last setting.
void RebarEditPage::fillPanel() {
    const auto [lower, upper] =
        host_.barLimits ? host_.barLimits() : std::pair<int, int>{d_.TekkinKagen, d_.TekkinJougen};
    for (int row = 0; row <= 11; ++row) {
        const data::IkkatsuHaikinRec& rec = d_.IkkatsuHaikin(row);
        controls_.as<QCheckBox>("chkBai", row)->setChecked(rec.BaiPitch == 1);
        QComboBox* shu = CmbShu(row);
        QComboBox* fuku = CmbFuku(row);
        main::SetComboSubDash(d_, lower, upper, shu, false);
        main::SetComboSubDash(d_, lower, upper, fuku, true);
        shu->setCurrentIndex(0);
        const int s = shu->findText(QString::number(rec.ShuKei));
        if (s >= 0) shu->setCurrentIndex(s);
        const int f = rec.FukuKei != 0 ? fuku->findText(QString::number(rec.FukuKei)) : -1;
        fuku->setCurrentIndex(f >= 0 ? f : fuku->count() - 1);
    }
}

void RebarEditPage::setEditable(bool on) {
    for (int i : rules::checkPointButtons()) cmd_TS(i)->setEnabled(on);
    for (int row = 0; row <= 11; ++row) {
        controls_.get("Cmd反映", row)->setEnabled(on);
        controls_.get("Cmd戻す", row)->setEnabled(on);
    }
    controls_.get("cmdSikiiTi")->setEnabled(on);
}

void RebarEditPage::mnuHEdit_Click() {
    if (host_.hideInputPages) host_.hideInputPages();
    st5_->setCurrentIndex(0);
    controls_.get("fra_ts", 0)->setVisible(true);
    layoutForCaisson();
    setEditable(true);
    for (int i : rules::checkPointButtons()) Set_HanteiColor(data::HanteiKbn::OK, i);
    for (int i : {43, 44, 45, 46, 0})
        if (!rules::checkPointEnabled(d_, i)) cmd_TS(i)->setEnabled(false);
    fillPanel();
    // Until the input binding shows it, the box shows the stored threshold.
    auto* box = controls_.as<QLineEdit>("txtしきい値");
    if (box->text().trimmed().isEmpty()) box->setText(binding::ThresholdText(d_.SikiiTi));
    st5_->setVisible(true);

    const bool changed = host_.inputChanged && host_.inputChanged();
    if (!changed) {
        Set_HanteiAll();
        for (int row = 0; row <= 11; ++row)
            controls_.get("Cmd戻す", row)->setEnabled(d_.IkkatsuHaikinZumi(row) == 1);
        return;
    }
    prompt_.message(PromptIcon::Exclamation, "",
                    "計算後にデータが変更されています。\r修正無効モードになります。");
    setEditable(false);
}

void RebarEditPage::cmd_TS_Click(int index) {
    if (!takeSikiiTi()) return;
    rules::Set_KentouTen(d_, index);
    if (host_.openBarEditor) host_.openBarEditor();
}

bool RebarEditPage::takeSikiiTi() {
    QLineEdit* box = controls_.as<QLineEdit>("txtしきい値");
    const QString text = box->text();
    const Entry typed = JudgeEntry(text);
    if (typed.kind == EntryKind::NoNumber || typed.kind == EntryKind::Beyond) {
        binding::Refuse(prompt_, binding::EntryRefusal(d_, box, text, &d_.SikiiTi));
        return false;
    }
    // A percentage outside the range of the threshold is refused in its
    // words, never taken as another.
    if (const auto refused = binding::ThresholdRefusal(d_, typed.value)) {
        binding::Refuse(prompt_, *refused);
        return false;
    }
    d_.SikiiTi = rules::SikiiTiFromText(text.toStdString());
    // The box says the threshold the page judges by: 100 for an entry
    // below 1 %, which is none.
    if (const QString shown = binding::ThresholdText(d_.SikiiTi);
        binding::ReadNumber(shown) != binding::ReadNumber(text))
        box->setText(shown);
    return true;
}

void RebarEditPage::cmdSikiiTi_Click() {
    // A threshold whose judgement stopped with an error is not taken: the
    // buttons keep the colours of the one before.
    std::vector<rules::ButtonHantei> judged;
    bool taken = false;
    if (!guarded([&] {
            taken = takeSikiiTi();
            if (taken) judged = rules::Set_HanteiAll(d_, prompt_);
        }) ||
        !taken)
        return;
    for (const rules::ButtonHantei& r : judged) Set_HanteiColor(r.code, r.button);
}

void RebarEditPage::CmdHanei_Click(int row) {
    // The row's locations are judged by the threshold of the box, taken as
    // every button of the page takes it.
    if (!takeSikiiTi()) return;
    const int main = static_cast<int>(Val(CmbShu(row)->currentText().toStdString()));
    // "なし" reads as no second bar.
    const int second = static_cast<int>(Val(CmbFuku(row)->currentText().toStdString()));
    const bool bai = controls_.as<QCheckBox>("chkBai", row)->isChecked();
    // The row is applied to all its locations or to none: an error in the
    // judgement of one leaves the bars, the backups and the row's setting as
    // they were, and nothing to undo.
    std::vector<rules::ButtonHantei> judged;
    if (!guarded(
            [&] { judged = rules::Apply_Ikkatsu(d_, backup_, row, main, second, bai, prompt_); }))
        return;
    for (const rules::ButtonHantei& r : judged) Set_HanteiColor(r.code, r.button);
    controls_.get("Cmd戻す", row)->setEnabled(true);
    tellBarsWithoutArea(judged);
}

void RebarEditPage::CmdModosu_Click(int row) {
    if (!takeSikiiTi()) return;
    // Undone for all the row's locations or for none, as applied.
    std::vector<rules::ButtonHantei> judged;
    if (!guarded([&] { judged = rules::Undo_Ikkatsu(d_, backup_, row, prompt_); })) return;
    for (const rules::ButtonHantei& r : judged) Set_HanteiColor(r.code, r.button);
    tellBarsWithoutArea(judged);
}

void RebarEditPage::tellBarsWithoutArea(const std::vector<rules::ButtonHantei>& judged) {
    design::BarsWithoutArea met;
    for (const rules::ButtonHantei& r : judged)
        met.notChecked.insert(met.notChecked.end(), r.notChecked.begin(), r.notChecked.end());
    if (!met.empty()) prompt_.ask(design::barsWithoutAreaNotice(d_, met));
}

}  // namespace zuv::ui::rebar
