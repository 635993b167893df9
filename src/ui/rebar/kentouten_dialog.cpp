#include "ui/rebar/kentouten_dialog.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <vector>

#include "data/input_checks.h"
#include "ui/main/main_parts.h"
#include "ui/platform/screen_fit.h"

namespace zuv::ui::rebar {

namespace {

// Client area 6165 × 3855 twips.
constexpr int kClientW = 6165;
constexpr int kClientH = 3855;

struct Element {
    int a, b, c;  // moment direction, part, member
};
constexpr Element elementOf(int i) {
    return {i % 4 < 2 ? 1 : 2, i % 2 == 0 ? 1 : 2, i < 4 ? 1 : 2};
}

std::vector<ControlSpec> makeControls() {
    using K = ControlKind;
    std::vector<ControlSpec> c;
    auto add = [&c](const char* name, int index, K kind, const char* parent, int parentIndex,
                    TwipsRect r, const char* caption, bool blue = false) {
        c.push_back({name, index, kind, parent, parentIndex, r, caption, blue});
    };
    add("fraBuzai", 0, K::Frame, "", kNoIndex, pxRect(8, 6, 194, 192), "側壁");
    add("fraBuzai", 1, K::Frame, "", kNoIndex, pxRect(210, 6, 194, 192), "底版");
    for (int m = 0; m <= 1; ++m) {
        for (int a = 0; a <= 1; ++a) {
            const int f = 2 * m + a;
            add("fraMoment", f, K::Frame, "fraBuzai", m, pxRect(8, 18 + 86 * a, 178, 80),
                a == 0 ? "MX" : "MY");
            for (int b = 0; b <= 1; ++b) {
                const int i = 4 * m + 2 * a + b;
                const int y = 20 + 30 * b;
                add("lblBu", i, K::Label, "fraMoment", f, pxRect(8, y + 3, 54, 16),
                    b == 0 ? "スパン部" : "支点部");
                add("cmbK", i, K::ComboBox, "fraMoment", f, pxRect(66, y, 46, 22), "");
                add("lblTo", i, K::Label, "fraMoment", f, pxRect(114, y + 3, 12, 16), "－");
                add("cmbJ", i, K::ComboBox, "fraMoment", f, pxRect(128, y, 42, 22), "");
            }
        }
    }
    add("Label1", kNoIndex, K::Label, "", kNoIndex, pxRect(8, 204, 396, 16),
        "側壁MYのⅠ、Ⅲは隅角部のⅠ'、Ⅲ'を参照します", true);
    add("cmdSyoki", kNoIndex, K::Button, "", kNoIndex, pxRect(8, 224, 110, 26), "規定値に戻す");
    add("cmdOK", kNoIndex, K::Button, "", kNoIndex, pxRect(228, 224, 84, 26), "OK");
    add("cmdCancel", kNoIndex, K::Button, "", kNoIndex, pxRect(318, 224, 84, 26), "ｷｬﾝｾﾙ");
    return c;
}

// Selects list index `k` of a combo box, the last item above its list, and
// nothing for 0 or less (a stored 0 means no choice).
void selectIndex(QComboBox* box, int k) {
    if (k < 0) {
        box->setCurrentIndex(-1);
        return;
    }
    box->setCurrentIndex(std::min(k, box->count() - 1));
}

}  // namespace

std::span<const ControlSpec> kentouTenControls() {
    static const std::vector<ControlSpec> controls = makeControls();
    return controls;
}

KentouTenDialog::KentouTenDialog(data::DesignData& d, bool eightDivisions, QWidget* owner,
                                 Prompt* prompt)
    : QDialog(owner), d_(d), eight_(eightDivisions), prompt_(prompt) {
    setObjectName(QStringLiteral("frm検討点"));
    setWindowTitle(QStringLiteral("検討点の詳細"));
    setFixedSize(twipsToPx(kClientW), twipsToPx(kClientH));
    buildControls(this, kentouTenControls(), controls_);
    auto* ok = controls_.as<QPushButton>("cmdOK");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(controls_.as<QPushButton>("cmdCancel"), &QPushButton::clicked, this,
            [this] { cmdCancel_Click(); });
    connect(controls_.as<QPushButton>("cmdSyoki"), &QPushButton::clicked, this,
            [this] { cmdSyoki_Click(); });
}

QComboBox* KentouTenDialog::cmbK(int i) const { return controls_.as<QComboBox>("cmbK", i); }
QComboBox* KentouTenDialog::cmbJ(int i) const { return controls_.as<QComboBox>("cmbJ", i); }

void KentouTenDialog::Form_Load() {
    fitFixedWindow(*this);
    for (int i = 0; i <= 7; ++i) {
        QComboBox* k = cmbK(i);
        k->clear();
        k->addItems({QStringLiteral("Ⅰ"), QStringLiteral("Ⅱ"), QStringLiteral("Ⅲ")});
        QComboBox* j = cmbJ(i);
        j->clear();
        const int last = i >= 4 ? 5 : eight_ ? 9 : 7;
        for (int n = 1; n <= last; ++n) j->addItem(QString::number(n));
    }
    Set_Kentouten();
}

void KentouTenDialog::Set_Kentouten() {
    std::string corrected;
    for (int i = 0; i <= 7; ++i) {
        const Element e = elementOf(i);
        const int line = d_.KentouTenK(e.a, e.b, e.c), point = d_.KentouTenJ(e.a, e.b, e.c);
        selectIndex(cmbK(i), line - 1);
        // A side-wall point beyond a six-division grid shows its last point "7".
        selectIndex(cmbJ(i), point - 1);
        const std::string name = "「" + data::KentouTenName(e.a, e.b, e.c) + "」";
        if (line > cmbK(i)->count())
            corrected += name + "のモーメント線 " + std::to_string(line) + " → " +
                         cmbK(i)->currentText().toStdString() + "\r";
        if (point > cmbJ(i)->count())
            corrected += name + "の格子点 " + std::to_string(point) + " → " +
                         cmbJ(i)->currentText().toStdString() + "\r";
    }
    if (!corrected.empty() && prompt_)
        prompt_->message(PromptIcon::Information, "検討点の詳細",
                         "次の検討点は選択できる範囲にないため、範囲の最後の点に直しました。\r" +
                             corrected + "OKでこの点が保存されます。");
}

void KentouTenDialog::cmdOK_Click() {
    bool changed = false;
    for (int i = 0; i <= 7; ++i) {
        const Element e = elementOf(i);
        const auto line = static_cast<int16_t>(cmbK(i)->currentIndex() + 1);
        const auto point = static_cast<int16_t>(cmbJ(i)->currentIndex() + 1);
        changed = changed || d_.KentouTenK(e.a, e.b, e.c) != line ||
                  d_.KentouTenJ(e.a, e.b, e.c) != point;
        d_.KentouTenK(e.a, e.b, e.c) = line;
        d_.KentouTenJ(e.a, e.b, e.c) = point;
    }
    // The check points are saved with the data file: a change is unsaved data,
    // asked for before the window closes or other data are opened, as the
    // changes of the other detail dialogs are.
    if (changed) d_.MiHozonFlag = 1;
    accept();
}

void KentouTenDialog::cmdCancel_Click() { reject(); }

void KentouTenDialog::cmdSyoki_Click() {
    const int tip = (eight_ ? 8 : 6) + 1;  // the free edge of the side wall
    struct Default {
        int k, j;
    };
    const Default defaults[8] = {{1, tip}, {1, 1}, {1, tip}, {3, tip},
                                 {1, 3},   {1, 5}, {1, 3},   {3, 3}};
    for (int i = 0; i <= 7; ++i) {
        selectIndex(cmbK(i), defaults[i].k - 1);
        selectIndex(cmbJ(i), defaults[i].j - 1);
    }
}

void cmdKentouten_Click(main::MainContext& c) {
    const auto* eight = qobject_cast<QRadioButton*>(c.controls.find("oM", 2));
    const bool hachi = eight ? eight->isChecked() : c.d.MomentBunkatsu == 8;
    KentouTenDialog dlg(c.d, hachi, c.window, &c.prompt);
    dlg.Form_Load();
    dlg.exec();
}

}  // namespace zuv::ui::rebar
