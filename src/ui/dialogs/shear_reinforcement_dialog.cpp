#include "ui/dialogs/shear_reinforcement_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <algorithm>

#include "data/held_decimal.h"
#include "data/tekkin_table.h"
#include "design/allowable_stress/stress_check.h"
#include "platform/runtime_error.h"
#include "platform/vb_number.h"
#include "ui/platform/command_guard.h"

namespace zuv::ui::dialogs {

namespace {

using K = ControlKind;
constexpr int N = kNoIndex;

constexpr int kLabelLeft = 120, kLabelWidth = 1800;
constexpr int kInputLeft = 1980, kInputWidth = 1020;
constexpr int kButtonLeft = 3120, kButtonWidth = 1020;

const ControlSpec kControls[] = {
    {"Lbl", 0, K::Label, "", N, {kLabelLeft, 165, kLabelWidth, 240}, "せん断補強筋"},
    {"Lbl",
     144,
     K::Label,
     "",
     N,
     {kLabelLeft, 555, kLabelWidth, 240},
     "間隔S(mm)",
     false,
     "補強筋を配置する間隔"},
    {"Tせ", 0, K::TextBox, "", N, {kInputLeft, 510, kInputWidth, 315}, ""},
    {"Lbl",
     145,
     K::Label,
     "",
     N,
     {kLabelLeft, 945, kLabelWidth, 240},
     "角度α",
     false,
     "せん断補強鉄筋と部材軸とのなす角度"},
    {"Tせ", 1, K::TextBox, "", N, {kInputLeft, 900, kInputWidth, 315}, ""},
    {"Lbl", 146, K::Label, "", N, {kLabelLeft, 1335, kLabelWidth, 240}, ""},
    {"Tせ", 2, K::TextBox, "", N, {kInputLeft, 1290, kInputWidth, 315}, ""},
    {"Lbl", 1, K::Label, "", N, {kLabelLeft, 1725, kLabelWidth, 240}, ""},
    {"Lせ", N, K::Label, "", N, {kInputLeft, 1680, kInputWidth, 315}, ""},
    {"cmd_ok", N, K::Button, "", N, {kButtonLeft, 870, kButtonWidth, 375}, "ＯＫ"},
    {"Command2", N, K::Button, "", N, {kButtonLeft, 1650, kButtonWidth, 375}, "キャンセル"},
};

}  // namespace

void ShearReinforcementDialog::SetComboSub(QComboBox* combo, const data::DesignData& d) {
    combo->clear();
    for (int k = 0; k <= d.TekkinKeiSuu - 1; ++k) combo->addItem(QString::number(d.TekkinKei(k)));
    combo->addItem(QStringLiteral("なし"));
}

ShearReinforcementDialog::ShearReinforcementDialog(data::DesignData& d, Prompt& prompt,
                                                   QWidget* parent)
    : DetailDialog(d, "せん断補強筋", 4245, 2145, kControls, prompt, parent, false),
      record_(d.HokyouKinIndex + 1) {
    if (d.HokyouKinIndex < 0 || d.HokyouKinIndex > 1)
        throw RuntimeError(ErrorKind::SubscriptOutOfRange, "せん断補強筋: HokyouKinIndex " +
                                                               std::to_string(d.HokyouKinIndex) +
                                                               " is no footing record (0 or 1)");
    combo_ = new QComboBox(this);
    combo_->setObjectName(QStringLiteral("Combo1"));
    combo_->setGeometry(twipsToPx(TwipsRect{kInputLeft, 105, kInputWidth, 330}));
    controls_.add("Combo1", N, combo_);
    area_ = controls_.as<QLabel>("Lせ");
    area_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    area_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    boxPalette_ = box("Tせ", 2)->palette();
    setTabOrder(combo_, box("Tせ", 0));
    setTabOrder(box("Tせ", 0), box("Tせ", 1));
    setTabOrder(box("Tせ", 1), box("Tせ", 2));

    numberBox(box("Tせ", 0), 0, "間隔S(mm)");
    numberBox(box("Tせ", 1), 0, "角度α");
    // Named by the caption the design method gives it (load).
    numberBox(box("Tせ", 2), 2, "");
    for (int k = 0; k <= 2; ++k)
        connect(box("Tせ", k), &QLineEdit::textChanged, this, [this] { Cal_Tekkinryou(); });
    connect(combo_, &QComboBox::currentIndexChanged, this, [this] { Cal_Tekkinryou(); });
    connectButtons("cmd_ok", "Command2");
    load();
}

bool ShearReinforcementDialog::limitState() const {
    return d_.SekkeiHouhou == data::SekkeiHouhouKbn::Genkai;
}

bool ShearReinforcementDialog::noBar() const {
    const int k = combo_->currentIndex();
    return k < 0 || k >= d_.TekkinKeiSuu;
}

double ShearReinforcementDialog::barArea() const {
    return noBar() ? 0.0 : d_.TekkinMenseki(d_.TekkinKei(combo_->currentIndex()));
}

void ShearReinforcementDialog::load() {
    const data::SendanHokyouRec& h = d_.SendanHokyou(record_);
    SetComboSub(combo_, d_);
    // A diameter that the series lacks selects the next larger one, or the largest.
    combo_->setCurrentIndex(h.Kei < 1 ? d_.TekkinKeiSuu
                                      : data::Get_KeiIndex(h.Kei, d_.TekkinKikaku));
    // A spacing, an angle or a count held with more decimals than its box
    // rewrites (a data file written elsewhere) stays as held unless typed into.
    showPlainHeldNumber("Tせ", 0, h.Kankaku, 0);
    showPlainHeldNumber("Tせ", 1, h.Kakudo, 0);
    auto* caption146 = controls_.as<QLabel>("Lbl", 146);
    auto* caption1 = controls_.as<QLabel>("Lbl", 1);
    if (limitState()) {
        caption146->setText(QStringLiteral("補強筋の本数"));
        caption1->setText(QStringLiteral("Aw(mm2)"));
        showPlainHeldNumber("Tせ", 2, h.Honsuu, 2);
    } else {
        // The area As follows the spacing and the bar: shown, not typed.
        box("Tせ", 2)->setReadOnly(true);
        caption146->setText(QStringLiteral("鉄筋量As(mm2)"));
        caption1->setText(QStringLiteral("必要鉄筋量Ab(mm2)"));
        // The required areas of the last calculation belong to the spacing
        // and the angle stored now; Cal_Tekkinryou shows them for the entries.
        openFactor_ = design::kyoyou::StirrupSetFactor(h.Kankaku, h.Kakudo);
    }
    nameBox(box("Tせ", 2), caption146->text().toStdString());
    Cal_Tekkinryou();
}

double ShearReinforcementDialog::requiredAb(int row) const {
    return design::kyoyou::HitsuyouAbForStirrups(d_, row, record_, openFactor_, number("Tせ", 0),
                                                 number("Tせ", 1));
}

void ShearReinforcementDialog::Cal_Tekkinryou() {
    if (calculating_ || !area_) return;
    // Setting the texts below fires this again; the guard holds the flag until
    // the function is left, however it is left.
    const QScopedValueRollback<bool> busy(calculating_, true);
    // The areas follow each key typed: a spacing or an angle that takes the
    // required area beyond any number (a spacing of hundreds of digits) is
    // told, and the dialog goes on with the boxes as typed, showing no area
    // rather than the one of the entries before.
    if (!guardCommand(prompt_, "せん断補強筋", [this] { showAreas(); })) area_->clear();
}

void ShearReinforcementDialog::showAreas() {
    const double a = barArea();
    if (limitState()) {
        const double n = number("Tせ", 2);
        const double aw = n >= 0.001 && !noBar() ? n * a : 0.0;
        area_->setText(plainText(aw));
    } else {
        const double s = number("Tせ", 0);
        const double as = s >= 0.001 && !noBar() ? 1000.0 / s * a : 0.0;
        // The larger required area of the two check points of this footing,
        // for the spacing and the angle entered, cm2 to mm2.
        const double abCm2 = std::max(requiredAb(1), requiredAb(2));
        area_->setText(plainText(data::Cal_Marume(d_, 100.0 * abCm2, 1.0, 0)));
        const double ab = readNumber(area_->text()).value_or(0.0);
        QLineEdit* t2 = box("Tせ", 2);
        if (ab >= as && ab > 0.0001)
            setTextColor(t2, QColor(255, 0, 0));
        else
            t2->setPalette(boxPalette_);
        t2->setText(plainText(data::Cal_Marume(d_, as, 1.0, 0)));
    }
}

std::optional<Refusal> ShearReinforcementDialog::check() const {
    // With a bar, the numbers must make it reinforcement that crosses the
    // shear cracks. Without one the record provides no reinforcement: the
    // limit-state check then uses none of its numbers, but the allowable-
    // stress check still takes the spacing and the angle for the area the
    // footing requires, s·Ss / (σsa·j·d·(cos α + sin α)), which a spacing of
    // 0 or an angle beyond 90° would make none (a footing beyond τa passing
    // without reinforcement).
    // A count is stored in the limit-state method with or without a bar;
    // beyond the largest a stirrup set may count, no data file holds it.
    if (limitState() && number("Tせ", 2) > data::kLargestStirrupCount)
        return Refusal{box("Tせ", 2), "補強筋の本数\r" + generalNumber(data::kLargestStirrupCount) +
                                          "以下の値を入力してください！"};
    if (noBar() && limitState()) return std::nullopt;
    if (auto r = checkRange(box("Tせ", 0), "間隔S(mm)", Range::Positive)) return r;
    const double alpha = number("Tせ", 1);
    if (alpha <= 0.0 || alpha > 90.0)
        return Refusal{box("Tせ", 1), "角度α\r0を超え90以下の値を入力してください！"};
    if (limitState()) return checkRange(box("Tせ", 2), "補強筋の本数", Range::Positive);
    return std::nullopt;
}

void ShearReinforcementDialog::store() {
    data::SendanHokyouRec& h = d_.SendanHokyou(record_);
    put(h.Kei, noBar() ? 0 : d_.TekkinKei(combo_->currentIndex()));
    put(h.Kankaku, number("Tせ", 0));
    put(h.Kakudo, number("Tせ", 1));
    if (limitState())
        put(h.Honsuu, number("Tせ", 2));
    else {  // As in mm2 per metre, stored in cm2
        // The required areas follow the spacing and the angle stored, so that
        // the footing cells of the bar editor compare the two of one record.
        const double ab1 = requiredAb(1), ab2 = requiredAb(2);
        put(h.Tekkinryou, data::RoundedEntry(number("Tせ", 2) * 0.01, 0.01, d_.MarumeHouhou));
        d_.FootingSendan(1, record_, 1).HitsuyouAb = ab1;
        d_.FootingSendan(2, record_, 1).HitsuyouAb = ab2;
    }
}

}  // namespace zuv::ui::dialogs
