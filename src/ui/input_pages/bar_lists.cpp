#include "ui/input_pages/bar_lists.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QSignalBlocker>

#include "data/data_session.h"

namespace zuv::ui::input_pages {

namespace {

class BarListsUnit : public PageUnit {
  public:
    void addControls(PageSetTables&) override {}

    void connect(MainContext& c) override {
        MainContext* ctx = &c;
        for (int k = 0; k <= 1; ++k) {
            auto* b = c.controls.as<QAbstractButton>("OKikaku", k);
            QObject::connect(b, &QAbstractButton::toggled, b, [ctx, k](bool on) {
                if (on) pageCommand(*ctx, [ctx, k] { OKikaku_Click(*ctx, k); });
            });
            // Only the engineer's own click makes the results invalid.
            QObject::connect(b, &QAbstractButton::clicked, b, [ctx, b](bool) {
                if (b->isChecked()) ctx->commands.markResultsInvalid();
            });
        }
        // The series at start-up, as the data's default: JIS.
        QSignalBlocker block(c.controls.get("OKikaku", 0));
        c.controls.as<QAbstractButton>("OKikaku", 0)->setChecked(true);
    }
};

}  // namespace

bool SetCombo12(MainContext& c, int16_t k, data::NewTekFailure failure) {
    // A series whose table cannot be read is not taken.
    if (!data::Read_NewTek(c.d, k, c.prompt, failure)) return false;
    const int16_t kept = c.d.TekkinKikaku;
    c.d.TekkinKikaku = k;
    data::Set_TekkinSeries(c.d);  // diameters, areas and the limits lowered for TCVN
    c.d.TekkinKikaku = kept;
    auto* upper = c.controls.as<QComboBox>("Combo1");
    auto* lower = c.controls.as<QComboBox>("Combo2");
    SetComboSub(c, upper);
    SetComboSub(c, lower);
    upper->setCurrentIndex(c.d.TekkinJougen);
    lower->setCurrentIndex(c.d.TekkinKagen);
    return true;
}

void SetComboSub(MainContext& c, QComboBox* combo) {
    combo->clear();
    for (int i = 0; i < c.d.TekkinKeiSuu; ++i) combo->addItem(QString::number(c.d.TekkinKei(i)));
}

void SetComboSubDash(MainContext& c, int st, int ed, QComboBox* combo, int umu_sw) {
    combo->clear();
    for (int i = st; i <= ed; ++i) combo->addItem(QString::number(c.d.TekkinKei(i)));
    if (umu_sw == 1) combo->addItem(QStringLiteral("なし"));
}

void OKikaku_Click(MainContext& c, int index) {
    if (SetCombo12(c, int16_t(index), data::NewTekFailure::KeepsSeries)) return;
    // The table is missing: the option of the series in use comes back.
    auto* previous = c.controls.as<QAbstractButton>("OKikaku", index == 0 ? 1 : 0);
    QSignalBlocker a(previous), b(c.controls.get("OKikaku", index));
    previous->setChecked(true);
}

std::unique_ptr<PageUnit> makeBarListsUnit() { return std::make_unique<BarListsUnit>(); }

}  // namespace zuv::ui::input_pages
