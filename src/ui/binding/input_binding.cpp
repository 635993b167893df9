#include "ui/binding/input_binding.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <cmath>
#include <memory>
#include <vector>

#include "data/item_bounds.h"
#include "ui/binding/binding_context.h"
#include "ui/binding/binding_rules.h"
#include "ui/binding/input_checks.h"
#include "ui/binding/input_groups.h"
#include "ui/binding/page_walk.h"
#include "ui/binding/wave_fatigue_binding.h"
#include "ui/input_pages/page_kit.h"
#include "ui/input_pages/pressure_tabs.h"
#include "ui/platform/entry_text.h"

namespace zuv::ui::binding {

namespace {

using main::GetMode;

// What the pages write into the data model themselves, behind the binding:
// a switch of the pressure case stores the grid it leaves, the reset
// buttons of the safety factors write the factors of an edition, and a
// switch of the bar series to TCVN lowers a bar-size limit beyond its ten
// sizes (which a switch back to JIS keeps). The compare holds them against
// what was last shown or stored.
struct PageWrittenItems {
    Array2<data::AtsuBunpuRec, 0, 8, 0, 1> HaatsuBunpu;
    Array1<data::AtsuBunpuRec, 0, 4> DoatsuBunpu;
    data::SafetyFactors factors;
    int16_t TekkinJougen, TekkinKagen;

    explicit PageWrittenItems(const data::DesignData& d)
        : HaatsuBunpu(d.HaatsuBunpu),
          DoatsuBunpu(d.DoatsuBunpu),
          factors(d),
          TekkinJougen(d.TekkinJougen),
          TekkinKagen(d.TekkinKagen) {}
    bool operator==(const PageWrittenItems&) const = default;
};

// The pressures that a switch of the shown case stored since the pages last
// showed or stored the data (`shown`) are entries of the engineer's: they
// are rounded as an entry stored from the grid is (intensities to the load
// unit, positions to 0.001), so that a value typed and saved comes out the
// same whether another case was looked at before or not (the switches
// store to 0.001, or as the boxes read once left). The values the data held
// are kept as they are.
void roundPressureEntries(Walk& w, const PageWrittenItems& shown) {
    auto& d = w.d();
    auto entry = [&w](data::AtsuBunpuRec& r, const data::AtsuBunpuRec& was, int j) {
        if (r.Atsu(j) != was.Atsu(j)) r.Atsu(j) = w.round(r.Atsu(j), Unit::Load);
        if (r.Ichi(j) != was.Ichi(j) && r.Ichi(j) >= data::MiSetteiSakai)
            r.Ichi(j) = w.round(r.Ichi(j), Unit::Thousandth);
    };
    for (int j = 1; j <= 10; ++j) {
        for (int k = 1; k <= 8; ++k)
            for (int dir = 0; dir <= 1; ++dir)
                entry(d.HaatsuBunpu(k, dir), shown.HaatsuBunpu(k, dir), j);
        for (int c = 1; c <= 4; ++c) entry(d.DoatsuBunpu(c), shown.DoatsuBunpu(c), j);
    }
}

// A number box the engineer typed into and left shows the value a store
// keeps of it, as the pages would show it after a save and an open: the
// item's unit and the rounding chosen on the pages (a typed 1.05 in a box
// kept to 0.1 shows 1.1, or 1.0 where the pages round down; an uplift of
// 32.157 kept to the load unit 0.01 shows 32.160), so that a save or a
// calculation never takes another number than the box shows. A box left as
// it was entered (a value of a data file with more decimals than the box's
// mask, kept as it is) and a text that leaving the box keeps as typed (a
// blank, a text that is no number, a number too large to spell: refused by
// the store, naming the box) are left alone, and so is a box whose value
// the pages show as no number (the intensity of a pressure point whose
// position is still to be typed).
void showKeptValue(main::MainContext& c, QLineEdit* box) {
    const QString text = box->text();
    if (input_pages::LeftAsEntered(box) || !NumberToRewrite(text)) return;
    std::optional<QString> kept;
    {
        const auto before = std::make_unique<InputGroups>(c.d);
        PutBack putBack{*before, c.d};
        BindingContext b(c);
        Walk store(c.controls, c.d, Pass::Store);
        WalkPages(store, &b);
        // A number the store refuses as typed (outside its range, kept as
        // one within it) stays as typed, for the save and the calculation
        // to refuse in the words of its range.
        if (store.refusalOf(box)) return;
        Walk show(c.controls, c.d, Pass::Show);
        WalkPages(show, &b);
        kept = show.shownText(box);
    }
    if (kept && *kept != text && NumberToRewrite(*kept)) box->setText(*kept);
}

// Whether the range of the item at `item` refuses `typed` as typed and
// takes `kept` (data::refusedAsTyped), judged on the data as a store of the
// pages would leave them: with the method, the members and the switches the
// pages show, not yet stored (the materials of the limit-state method are
// read only where the pages choose it).
bool refusedAsTypedOnThePages(main::MainContext& c, const double& item, double typed, double kept) {
    const auto before = std::make_unique<InputGroups>(c.d);
    PutBack putBack{*before, c.d};
    BindingContext b(c);
    Walk store(c.controls, c.d, Pass::Store);
    WalkPages(store, &b);
    return data::refusedAsTyped(c.d, item, typed, kept).has_value();
}

// Every box of the walk, the fatigue pages' too, shows its kept value when
// left. The boxes are those a walk's Show records; the fatigue pages' are
// listed without reading the pages, so that a grid's edit being opened
// stays open.
void showKeptValuesWhenLeft(main::MainContext& c) {
    static const char* const kInstalled = "zuvShowsKeptValue";
    BindingContext b(c);
    Walk show(c.controls, c.d, Pass::Show);
    WalkPages(show, nullptr);
    listWaveFatigueBoxes(b, show);
    for (const QWidget* shown : show.shownBoxes()) {
        auto* box = qobject_cast<QLineEdit*>(const_cast<QWidget*>(shown));
        if (!box || box->property(kInstalled).toBool()) continue;
        box->setProperty(kInstalled, true);
        input_pages::OnFocus(box, nullptr, [&c, box] { showKeptValue(c, box); });
        // Leaving the box keeps a number its item's range refuses that its
        // pattern would show as one the range takes.
        if (const double* item = show.shownItem(box))
            input_pages::SetTypedRangeJudge(box, [&c, item](int, int, double typed, double kept) {
                return refusedAsTypedOnThePages(c, *item, typed, kept);
            });
    }
    judgeWaveFatigueCells(b);
}

// Gives the boxes their kept-value handlers when the first box takes the
// focus after the pages showed data: no box is left before one is entered,
// and the walk that finds the boxes (every page, the fatigue ranks too)
// then costs nothing at start-up.
class KeptValueHandlers : public QObject {
  public:
    explicit KeptValueHandlers(main::MainContext& c) : c_(c) {}
    ~KeptValueHandlers() override { disarm(); }

    // Installs the handlers at the next box entered.
    void arm() {
        if (armed_ || !qApp) return;
        qApp->installEventFilter(this);
        armed_ = true;
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn && qobject_cast<QLineEdit*>(watched)) {
            disarm();
            showKeptValuesWhenLeft(c_);
        }
        return false;
    }

  private:
    void disarm() {
        if (armed_ && qApp) qApp->removeEventFilter(this);
        armed_ = false;
    }

    main::MainContext& c_;
    bool armed_ = false;
};

class PageBinding : public main::InputBinding {
  public:
    explicit PageBinding(main::MainContext& c)
        : c_(c), b_(c), model_(main::makeModelBinding(c)), shown_(c.d), keptValues_(c) {}

    bool GetValue(GetMode mode) override {
        if (mode == GetMode::Store) return !Store();
        return Compare();
    }

    void SetValue() override {
        // The pressure grids show the cases of the data before any switch is
        // selected, so a case switch that a selection raises stores the
        // data's own values and never what the grids showed before.
        input_pages::ShowHaatsuGrid(c_);
        input_pages::ShowDoatsuGrid(c_);
        Walk w(c_.controls, c_.d, Pass::Load);
        WalkPages(w, &b_);
        // The page commands follow the design method and structure of the
        // data, as the frame's binding switches them.
        model_->SetValue();
        shown_ = PageWrittenItems(c_.d);
        // The pages are built by the time they first show data.
        keptValues_.arm();
    }

    bool ChkValue() override {
        restoreUnreachableWaveFatigue(b_);
        // The readable inputs come first: a trial store of every page, the
        // fatigue pages with the rest (a box of a tab that is disabled now,
        // the head direction of a caisson that is no longer a breakwater
        // head, is stored all the same, and a text left there would refuse
        // the calculation's own store).
        return chkInputValues(b_);
    }
    bool ChkStorable() override {
        restoreUnreachableWaveFatigue(b_);
        return chkStorableInputs(b_);
    }

    // The calculation reads the data model, which the store has just
    // brought into line with the controls.
    data::ControlSnapshot controlSnapshot() override { return model_->controlSnapshot(); }
    // The hand-over reads the pages as they stand: the boxes' texts, the
    // lists and the options selected now.
    data::ControlSnapshot controlsShown() override {
        auto& controls = c_.controls;
        auto text = [&controls](const char* name, int index = kNoIndex) {
            QWidget* w = controls.get(name, index);
            if (auto* box = qobject_cast<QLineEdit*>(w)) return box->text().toStdString();
            if (auto* list = qobject_cast<QComboBox*>(w)) return list->currentText().toStdString();
            return std::string();
        };
        // The option of first..last selected; 0 when none is.
        auto option = [&controls](const char* name, int first, int last) {
            for (int i = first; i <= last; ++i)
                if (controls.as<QAbstractButton>(name, i)->isChecked()) return i;
            return 0;
        };
        data::ControlSnapshot s;
        s.cbo_T1 = text("cbo_T1");
        s.cbo_T2 = text("cbo_T2");
        s.T4 = text("T4");
        s.T5 = text("T5");
        s.T6 = text("T6");
        s.T7 = text("T7");
        s.T8 = text("T8");
        s.T9 = text("T9");
        s.T10 = text("T10");
        for (int k = 0; k < 3; ++k) s.T11[k] = text("T11", k);
        s.T12 = text("T12");
        s.T13 = text("T13");
        s.T72 = text("T72");
        s.Cbo_F = controls.as<QComboBox>("Cbo_F")->currentIndex();
        s.T14 = text("T14");
        s.T15 = text("T15");
        s.T16 = text("T16");
        s.T17 = text("T17");
        for (int k = 0; k < 6; ++k) s.T_ka[k] = text("Tか", k);
        s.opt_p1 = option("opt_p1", 1, 3);
        s.oM = option("oM", 1, 2);
        s.OTH = option("OTH", 1, 2);
        s.O_marume = option("O丸め", 1, 2);
        s.ChkK2007 = controls.as<QAbstractButton>("ChkK2007")->isChecked() ? 1 : 0;
        return s;
    }
    int lowerBarLimitShown() override { return model_->lowerBarLimitShown(); }

  private:
    // The controls are walked into the data in place; the groups a store
    // can change are kept first and put back when a box could not be held
    // (or the walk failed): a refused box leaves the whole data as it was.
    // False when a box was refused.
    bool Store() {
        restoreUnreachableWaveFatigue(b_);
        std::vector<Refusal> refused;
        {
            const auto before = std::make_unique<InputGroups>(c_.d);
            PutBack putBack{*before, c_.d};
            Walk w(c_.controls, c_.d, Pass::Store);
            WalkPages(w, &b_);
            roundPressureEntries(w, shown_);
            refused = w.refused();
            if (refused.empty()) putBack.dismiss();
        }
        if (!refused.empty()) {
            Refuse(c_.prompt, refused.front().words);
            return false;
        }
        shown_ = PageWrittenItems(c_.d);
        return true;
    }

    bool Compare() {
        const bool pagesWrote = !(PageWrittenItems(c_.d) == shown_);
        Walk w(c_.controls, c_.d, Pass::Compare);
        WalkPages(w, &b_);
        const bool differs = pagesWrote || w.differs();
        // Nothing differed: what the compare stored again is what is shown.
        if (!differs) shown_ = PageWrittenItems(c_.d);
        return differs;
    }

    main::MainContext& c_;
    BindingContext b_;
    std::unique_ptr<main::InputBinding> model_;
    PageWrittenItems shown_;
    KeptValueHandlers keptValues_;
};

}  // namespace

std::unique_ptr<main::InputBinding> makeInputBinding(main::MainContext& c) {
    return std::make_unique<PageBinding>(c);
}

}  // namespace zuv::ui::binding
