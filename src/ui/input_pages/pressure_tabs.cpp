#include "ui/input_pages/pressure_tabs.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <optional>
#include <utility>

#include "data/codes.h"
#include "data/held_decimal.h"
#include "data/rounding.h"
#include "platform/vb_number.h"
#include "ui/binding/binding_rules.h"
#include "ui/binding/input_checks.h"
#include "ui/platform/entry_text.h"

namespace zuv::ui::input_pages {

namespace {

using data::MiSettei;

// An empty row of a distribution: any position below MiSetteiSakai.
constexpr double kEmptyBelow = data::MiSetteiSakai;

// ---------------------------------------------------------------------------
// Layout, in twips.

constexpr int kLabelW = 1620;  // row labels: "法線平行方向" + a side name
constexpr int kHeadY = 270;    // column heads, two lines
constexpr int kFirstRowY = 750;
constexpr int kPitch = 330;

// Captions no handler touches: CapWave(n).
class Captions {
  public:
    explicit Captions(ControlTable& t) : t_(t) {}
    void add(const char* parent, int parentIndex, TwipsRect r, const char* text) {
        t_.add({"CapWave", n_++, ControlKind::Label, parent, parentIndex, r, text});
    }

  private:
    ControlTable& t_;
    int n_ = 0;
};

// FG(19): the design wave height of each wall, ultimate and serviceability.
// FG(20): the wave heights of the internal water pressure at the three tide
// levels, ultimate and serviceability, one column pair per level. The row
// labels of the three levels lie on one another: they name the same walls,
// and whichever levels are shown, the rows keep their names.
void addWaveHeights(ControlTable& t) {
    constexpr int colW19 = 870, colW = 1020, boxW = 810;
    const int rowsH = kFirstRowY + 4 * kPitch + 60;
    const int w19 = 90 + kLabelW + 2 * colW19 + 60;
    t.add({"FG",
           19,
           ControlKind::Frame,
           "FG",
           7,
           {90, 240, w19, rowsH},
           "設計波高HD(H1/3 or Hmax)(m)"});
    for (int s = 0; s < 2; ++s)
        t.add({"Lbl",
               342 + s,
               ControlKind::Label,
               "FG",
               19,
               {90 + kLabelW + s * colW19, kHeadY, colW19, 480},
               s == 0 ? "終局" : "使用"});
    for (int r = 0; r < 4; ++r) {
        const int y = kFirstRowY + r * kPitch;
        t.add({"L波高", r, ControlKind::Label, "FG", 19, {90, y + 45, kLabelW, 240}, ""});
        for (int s = 0; s < 2; ++s)
            t.add({"T波高",
                   4 * s + r,
                   ControlKind::TextBox,
                   "FG",
                   19,
                   {90 + kLabelW + s * colW19 + 30, y, boxW, 300},
                   "0.000",
                   true});
    }
    const int x20 = 90 + w19 + 90;
    t.add({"FG",
           20,
           ControlKind::Frame,
           "FG",
           7,
           {x20, 240, 90 + kLabelW + 6 * colW + 60, rowsH},
           "Hmax"});
    const char* heads[] = {"終局H.W.L", "使用H.W.L", "終局L.W.L",
                           "使用L.W.L", "終局任意",  "使用任意"};
    for (int k = 0; k < 6; ++k)
        t.add({"Lbl",
               344 + k,
               ControlKind::Label,
               "FG",
               20,
               {90 + kLabelW + k * colW, kHeadY, colW, 480},
               heads[k]});
    for (int g = 0; g < 3; ++g)
        for (int r = 0; r < 4; ++r) {
            const int y = kFirstRowY + r * kPitch;
            t.add({"L波高",
                   4 + 4 * g + r,
                   ControlKind::Label,
                   "FG",
                   20,
                   {90, y + 45, kLabelW, 240},
                   ""});
            for (int s = 0; s < 2; ++s)
                t.add({"T波高",
                       8 + 8 * g + 4 * s + r,
                       ControlKind::TextBox,
                       "FG",
                       20,
                       {90 + kLabelW + (2 * g + s) * colW + 30, y, boxW, 300},
                       "0.000",
                       true});
        }
}

// FG(8): the case options of the wave pressure in two blocks (standard and
// head direction; ultimate cases above, serviceability cases below) and the
// ten-row grid of the shown case.
void addWaveGrid(ControlTable& t, Captions& caps) {
    const char* captions[] = {"終局  H.W.L", "終局L.W.L",  "終局H.H.W.L",  "終局 予備",
                              "使用H.W.L",   "使用L.W.L",  "使用H.H.W.L",  "使用 予備",
                              "終局 H.W.L",  "終局L.W.L",  "終局H.H.W.L",  "終局 予備",
                              "使用 H.W.L",  "使用 L.W.L", "使用 H.H.W.L", "使用 予備"};
    constexpr int optW = 1500, optH = 300;
    for (int block = 0; block < 2; ++block) {
        const int y0 = 300 + block * 1080;
        t.add({"LblHKD",
               block,
               ControlKind::Label,
               "FG",
               8,
               {150, y0, 3000, 240},
               block == 0 ? "標準方向" : "堤頭方向"});
        for (int k = 0; k < 8; ++k) {
            const int index = 8 * block + k + 1;
            t.add({"O_th",
                   index,
                   ControlKind::Option,
                   "FG",
                   8,
                   {150 + (k % 4) * optW, y0 + 270 + (k / 4) * 360, optW - 60, optH},
                   captions[index - 1]});
        }
    }
    caps.add("FG", 8, {150, 2520, 6000, 480},
             "※ 入力した強度を解除する場合は位置にスペースか-999を入力してください");
    constexpr int gx = 6480;
    caps.add("FG", 8, {gx + 480, 255, 1500, 240}, "位置(m)");
    caps.add("FG", 8, {gx + 2040, 255, 1800, 240}, "作用力(kN/m2)");
    for (int i = 1; i <= 10; ++i) {
        const int y = 510 + (i - 1) * 315;
        caps.add("FG", 8, {gx, y + 30, 420, 240}, t.keep(std::to_string(i)));
        t.add({"TH2", i, ControlKind::TextBox, "FG", 8, {gx + 480, y, 1500, 300}, "", true});
        t.add({"TP2", i, ControlKind::TextBox, "FG", 8, {gx + 2040, y, 1500, 300}, "0.000", true});
    }
}

// F3(6): the walls checked (FFF(90)), the ground level at depth H with the
// caisson bottom beside it, the seismic coefficient and the formula.
void addDynamicPressure(ControlTable& t, Captions& caps) {
    for (int k = 0; k < 4; ++k)
        t.add({"ChkDoSw",
               k,
               ControlKind::CheckBox,
               "FFF",
               90,
               {150, 330 + k * 360, 5700, 300},
               "法線直角方向側壁"});
    caps.add("FFF", 90, {150, 1800, 5700, 480},
             "※チェックの有無に関わらず設計震度が0ならば検討は行いません");
    caps.add("F3", 6, {90, 2640, 2520, 240}, "水深Hにおける地盤高(m)");
    t.add({"txtDo", 0, ControlKind::TextBox, "F3", 6, {2640, 2595, 1200, 300}, "0.000", true});
    t.add({"Lbl", 340, ControlKind::Label, "F3", 6, {3960, 2640, 4200, 240}, "ｹｰｿﾝ下端標高 (m)"});
    caps.add("F3", 6, {90, 3030, 2520, 240}, "設計震度 k");
    t.add({"txtDo", 1, ControlKind::TextBox, "F3", 6, {2640, 2985, 1200, 300}, "0.000", true});
    caps.add("F3", 6, {90, 3480, 6000, 240}, "H = 設計潮位 - 水深Hにおける地盤高");
    caps.add("F3", 6, {90, 3780, 6000, 240}, "※Pdw = 7/8・k・γw・√(H・y)");
}

// ---------------------------------------------------------------------------

QLineEdit* box(MainContext& c, const char* name, int index = kNoIndex) {
    return c.controls.as<QLineEdit>(name, index);
}
QString text(MainContext& c, const char* name, int index = kNoIndex) {
    return box(c, name, index)->text();
}
bool selected(MainContext& c, const char* name, int index = kNoIndex) {
    return IsSelected(c.controls, name, index);
}
void show(MainContext& c, const char* name, int index, bool shown) {
    c.controls.get(name, index)->setVisible(shown);
}
void caption(MainContext& c, const char* name, int index, const QString& text) {
    SetCaption(c.controls.get(name, index), text);
}

double number(MainContext& c, const char* name, int index) {
    return BoxNumber(text(c, name, index));
}

// The grid of a distribution: its position and intensity boxes.
struct Grid {
    const char* position;
    const char* intensity;
};
constexpr Grid kDoatsu{"TDI", "TDP"};
constexpr Grid kHaatsu{"TH2", "TP2"};

// A number of a row as the input binding shows it: in "0.000", or with
// every decimal it holds when it has more (a data file or an import may
// bring such a value).
QString shownNumber(double v) { return binding::MaskText(v, "0.000"); }

void showRows(MainContext& c, const Grid& g, const data::AtsuBunpuRec& r) {
    for (int i = 1; i <= 10; ++i) {
        if (r.Ichi(i) < kEmptyBelow) {
            box(c, g.position, i)->setText({});
            box(c, g.intensity, i)->setText({});
        } else {
            box(c, g.position, i)->setText(shownNumber(r.Ichi(i)));
            box(c, g.intensity, i)->setText(shownNumber(r.Atsu(i)));
        }
    }
}

// Whether row i still shows what showRows showed for it: then it was not
// edited.
bool rowAsShown(MainContext& c, const Grid& g, const data::AtsuBunpuRec& r, int i) {
    const QString position = text(c, g.position, i), intensity = text(c, g.intensity, i);
    if (r.Ichi(i) < kEmptyBelow) return position.isEmpty() && intensity.isEmpty();
    return position == shownNumber(r.Ichi(i)) && intensity == shownNumber(r.Atsu(i));
}

// Stores the rows of a grid: a row without position is empty (-999, 0);
// `round` gives the stored number of a box's text. A row nobody edited keeps
// its values as they are, so that looking at another case changes no data.
template <class Round>
void storeRows(MainContext& c, const Grid& g, data::AtsuBunpuRec& r, Round round) {
    for (int i = 1; i <= 10; ++i) {
        if (rowAsShown(c, g, r, i)) continue;
        if (text(c, g.position, i).isEmpty()) {
            r.Ichi(i) = MiSettei;
            r.Atsu(i) = 0;
        } else {
            r.Ichi(i) = round(number(c, g.position, i));
            r.Atsu(i) = round(number(c, g.intensity, i));
        }
    }
}

// A switch away from a grid one of whose edited boxes holds a text that no
// case can take is refused as a save refuses it: a text that is no number,
// a number beyond what the data store ("1e305", or beyond a double, "1e400")
// or a number beyond the bound of its item (a pressure of 1E+6 kN/m2, which
// no caisson carries; a position below -990 is no point). The message names
// the box by its tab and caption (binding::EntryRefusal), the option of the
// shown case is selected again without its handler, and the grid stays on
// its case for the text to be corrected. Stored by the switch, such a text
// became 0, or a number that no calculation takes. True when refused.
bool refuseSwitch(MainContext& c, const Grid& g, data::AtsuBunpuRec& r, const char* option,
                  int shownOption) {
    for (int i = 1; i <= 10; ++i) {
        if (rowAsShown(c, g, r, i)) continue;
        for (const auto& [name, item] :
             {std::pair{g.position, &r.Ichi(i)}, std::pair{g.intensity, &r.Atsu(i)}}) {
            QLineEdit* b = box(c, name, i);
            const Entry typed = JudgeEntry(b->text());
            std::optional<binding::RefusalWords> refused;
            if (typed.kind == EntryKind::NoNumber || typed.kind == EntryKind::Beyond)
                refused = binding::EntryRefusal(c.d, b, b->text(), item);
            else if (typed.kind == EntryKind::Number &&
                     !(name == g.position && typed.value < kEmptyBelow))
                refused = binding::BeyondBoundRefusal(c.d, *item, typed.value);
            if (!refused) continue;
            auto* shown = c.controls.as<QAbstractButton>(option, shownOption);
            {
                const QSignalBlocker quiet(shown);
                shown->setChecked(true);
            }
            binding::Refuse(c.prompt, *refused);
            return true;
        }
    }
    return false;
}

// HaatsuHyoujiCase as case (1..8) and direction (0 standard, 1 head).
std::pair<int, int> haatsuCase(int shown) {
    return shown > 8 ? std::pair{shown - 8, 1} : std::pair{shown, 0};
}

void connectGrid(MainContext* c, const Grid& g) {
    for (int i = 1; i <= 10; ++i) {
        QLineEdit* p = box(*c, g.position, i);
        // A box only passed through keeps the value the case holds.
        OnFocus(
            p, [p] { SelectWhole(p); }, [p] { RewriteLeftPosition(p); });
        QLineEdit* a = box(*c, g.intensity, i);
        OnFocus(
            a, [a] { SelectWhole(a); }, [a] { RewriteLeftBox(a, "0.000"); });
    }
}

// A case option runs `handler` when it becomes the selected one.
void onSelected(MainContext& c, const char* name, int index, std::function<void()> handler) {
    auto* b = c.controls.as<QAbstractButton>(name, index);
    QObject::connect(b, &QAbstractButton::toggled, b, [handler = std::move(handler)](bool on) {
        if (on) handler();
    });
}

// Selects option (name, index) before its handler is connected: the look
// the page has when the window opens.
void preselect(MainContext& c, const char* name, int first, int last, int chosen) {
    for (int k = first; k <= last; ++k)
        if (selected(c, name, k)) return;
    c.controls.as<QAbstractButton>(name, chosen)->setChecked(true);
}

class PressureTabsUnit : public PageUnit {
  public:
    void addControls(PageSetTables& tables) override {
        ControlTable& t = tables["ST3"];
        Captions caps(t);
        addWaveHeights(t);
        addWaveGrid(t, caps);
        addDynamicPressure(t, caps);
    }

    void connect(MainContext& c) override {
        MainContext* ctx = &c;
        preselect(c, "O_tD", 0, 3, 0);
        preselect(c, "O_th", 1, 16, 1);
        for (int k = 0; k <= 3; ++k) onSelected(c, "O_tD", k, [ctx, k] { O_tD_Click(*ctx, k); });
        for (int k = 1; k <= 16; ++k) onSelected(c, "O_th", k, [ctx, k] { O_th_Click(*ctx, k); });
        connectGrid(ctx, kDoatsu);
        connectGrid(ctx, kHaatsu);
        // Column heads of two lines: the level's name below the limit state.
        for (int k = 342; k <= 349; ++k) {
            auto* head = c.controls.as<QLabel>("Lbl", k);
            head->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
            head->setWordWrap(true);
        }
    }

    void tabShown(MainContext& c, const std::string& pageSet, int tab) override {
        if (pageSet != "ST3") return;
        if (tab == 2) FitWavePressureTab(c);
        if (tab == 5) FitDynamicPressureTab(c);
    }
};

}  // namespace

QString PositionText(const QString& text) {
    const Entry e = JudgeEntry(text);
    if (e.kind == EntryKind::Blank || (e.kind == EntryKind::Number && e.value < kEmptyBelow))
        return {};
    if (const auto v = NumberToRewrite(text)) return PatternText(*v, "0.000");
    return text;
}

void RewriteLeftPosition(QLineEdit* box) {
    if (KeepsHeldValue(box, "0.000")) return;
    const QString shown = PositionText(box->text());
    const auto typed = NumberToRewrite(box->text());
    if (typed && !shown.isEmpty() && KeepsTypedNumber(box, *typed, BoxNumber(shown))) return;
    box->setText(shown);
}

void ShowDoatsuGrid(MainContext& c) { showRows(c, kDoatsu, c.d.DoatsuBunpu(c.d.DoatsuHyoujiCase)); }

void ShowHaatsuGrid(MainContext& c) {
    const auto [kase, dir] = haatsuCase(c.d.HaatsuHyoujiCase);
    showRows(c, kHaatsu, c.d.HaatsuBunpu(kase, dir));
}

void O_tD_Click(MainContext& c, int index) {
    if (refuseSwitch(c, kDoatsu, c.d.DoatsuBunpu(c.d.DoatsuHyoujiCase), "O_tD",
                     c.d.DoatsuHyoujiCase - 1))
        return;
    // The earth pressure is stored as read.
    storeRows(c, kDoatsu, c.d.DoatsuBunpu(c.d.DoatsuHyoujiCase), [](double v) { return v; });
    c.d.DoatsuHyoujiCase = int16_t(index + 1);
    ShowDoatsuGrid(c);
}

void O_th_Click(MainContext& c, int index) {
    const auto [kase, dir] = haatsuCase(c.d.HaatsuHyoujiCase);
    if (refuseSwitch(c, kHaatsu, c.d.HaatsuBunpu(kase, dir), "O_th", c.d.HaatsuHyoujiCase)) return;
    const int houhou = c.d.MarumeHouhou;
    storeRows(c, kHaatsu, c.d.HaatsuBunpu(kase, dir),
              [houhou](double v) { return data::RoundedEntry(v, 0.001, houhou); });
    c.d.HaatsuHyoujiCase = int16_t(index);
    ShowHaatsuGrid(c);
}

void FitWavePressureTab(MainContext& c) {
    const bool kyoyou = selected(c, "OS", 0);
    const bool quay = selected(c, "O係防", 1);
    const bool head = selected(c, "O函", 1);
    const QString name = text(c, "txtNName");
    const bool named = !name.isEmpty();

    // Everything of FG(7) shown, then hidden by the situation.
    for (int k = 342; k <= 349; ++k) show(c, "Lbl", k, true);
    for (int k = 0; k <= 15; ++k) show(c, "L波高", k, true);
    for (int k = 0; k <= 31; ++k) show(c, "T波高", k, true);

    const QString side1 = text(c, "txtSName", 4), side2 = text(c, "txtSName", 5);
    for (int g = 0; g <= 3; ++g) {
        caption(c, "L波高", 4 * g,
                head ? "法線直角方向" + text(c, "txtSName", 6) : QStringLiteral("法線直角方向"));
        caption(c, "L波高", 4 * g + 1, "法線平行方向" + side1);
        caption(c, "L波高", 4 * g + 2, "法線平行方向" + side2);
        caption(c, "L波高", 4 * g + 3,
                head ? "法線直角方向" + text(c, "txtSName", 7) : QStringLiteral("法線直角方向"));
    }

    for (int k = 342; k <= 349; ++k) caption(c, "Lbl", k, {});
    if (kyoyou) {
        caption(c, "Lbl", 344, "H.W.L");
        caption(c, "Lbl", 346, "L.W.L");
        caption(c, "Lbl", 348, name);
    } else {
        caption(c, "Lbl", 342, "終局");
        caption(c, "Lbl", 343, "使用");
        caption(c, "Lbl", 344, "終局H.W.L");
        caption(c, "Lbl", 345, "使用H.W.L");
        caption(c, "Lbl", 346, "終局L.W.L");
        caption(c, "Lbl", 347, "使用L.W.L");
        caption(c, "Lbl", 348, "終局" + name);
        caption(c, "Lbl", 349, "使用" + name);
    }

    // The allowable-stress method has one wave height per wall and level.
    if (kyoyou) {
        for (int k : {343, 345, 347, 349, 342}) show(c, "Lbl", k, false);
        for (int first : {4, 12, 20, 28})
            for (int k = first; k < first + 4; ++k) show(c, "T波高", k, false);
    }
    // A quay wall has no H.W.L group.
    if (quay) {
        show(c, "Lbl", 344, false);
        for (int k = 4; k <= 7; ++k) show(c, "L波高", k, false);
        for (int k = 8; k <= 11; ++k) show(c, "T波高", k, false);
        if (!kyoyou) {
            show(c, "Lbl", 345, false);
            for (int k = 12; k <= 15; ++k) show(c, "T波高", k, false);
        }
    }
    // A standard caisson has no fourth wall (the trunk end).
    if (!head) {
        for (int k : {3, 7, 11, 15}) show(c, "L波高", k, false);
        for (int k = 3; k <= 31; k += 4) show(c, "T波高", k, false);
    }
    // The named tide level only with a name, and never for a quay wall.
    if (!named || quay) {
        show(c, "Lbl", 348, false);
        for (int k = 12; k <= 15; ++k) show(c, "L波高", k, false);
        for (int k = 24; k <= 27; ++k) show(c, "T波高", k, false);
        if (!kyoyou) {
            show(c, "Lbl", 349, false);
            for (int k = 28; k <= 31; ++k) show(c, "T波高", k, false);
        }
    }

    // The row labels of the three levels lie on one another: the first one
    // shown of a row is drawn, the others under it stay clear.
    for (int r = 0; r < 4; ++r) {
        bool drawn = false;
        for (int g = 0; g < 3; ++g) {
            QWidget* l = c.controls.get("L波高", 4 + 4 * g + r);
            setTextColor(l, drawn ? QColor(0, 0, 0, 0) : QColor(0, 0, 0));
            drawn = drawn || IsShownOnPage(l);
        }
    }

    // The case options.
    for (int k = 1; k <= 16; ++k) show(c, "O_th", k, false);
    const QString ult = kyoyou ? QString() : QStringLiteral("終局");
    auto offer = [&](int index, const QString& text, bool shown) {
        if (!shown) return;
        caption(c, "O_th", index, text);
        show(c, "O_th", index, true);
    };
    for (int dir = 0; dir <= 1; ++dir) {
        const int o = 8 * dir;
        const bool block = dir == 0 || head;
        offer(o + 1, ult + "H.W.L", block);
        offer(o + 2, ult + "L.W.L", block);
        offer(o + 3, ult + name, block && named);
        offer(o + 5, "使用H.W.L", block && !kyoyou);
        offer(o + 6, "使用L.W.L", block && !kyoyou);
        offer(o + 7, "使用" + name, block && !kyoyou && named);
    }
    caption(c, "LblHKD", 0, {});
    caption(c, "LblHKD", 1, {});
    if (head) {
        caption(c, "LblHKD", 0, "標準方向");
        caption(c, "LblHKD", 1, "堤頭方向");
    }

    // A case the situation hides is not edited further: the grid is stored
    // into it and a shown case takes its place.
    const int shown = c.d.HaatsuHyoujiCase;
    if (shown < 1 || shown > 16 || IsShownOnPage(c.controls.get("O_th", shown))) return;
    const int base = shown > 8 ? 8 : 0;
    const int k = shown - base;
    for (int fallback : {k > 4 ? base + k - 4 : 0, base + 1, 1}) {
        if (fallback < 1 || !IsShownOnPage(c.controls.get("O_th", fallback))) continue;
        c.controls.as<QAbstractButton>("O_th", fallback)->setChecked(true);
        return;
    }
}

void FitDynamicPressureTab(MainContext& c) {
    const bool head = selected(c, "O函", 1);
    if (!head) {
        caption(c, "ChkDoSw", 0, "法線直角方向側壁");
        show(c, "ChkDoSw", 3, false);
    } else {
        caption(c, "ChkDoSw", 0, "法線直角方向" + text(c, "txtSName", 6) + "側壁");
        show(c, "ChkDoSw", 3, true);
        caption(c, "ChkDoSw", 3, "法線直角方向" + text(c, "txtSName", 7) + "側壁");
    }
    caption(c, "ChkDoSw", 1, "法線平行方向" + text(c, "txtSName", 4) + "側壁");
    caption(c, "ChkDoSw", 2, "法線平行方向" + text(c, "txtSName", 5) + "側壁");
    // The caisson bottom beside the ground level, for comparison.
    const QString t5 = text(c, "T5");
    QString bottom = t5;
    if (!t5.isEmpty() && IsNumeric(t5.toStdString())) bottom = PatternText(BoxNumber(t5), "0.000");
    caption(c, "Lbl", 340, "ｹｰｿﾝ下端標高 " + bottom + "(m)");
}

std::unique_ptr<PageUnit> makePressureTabsUnit() { return std::make_unique<PressureTabsUnit>(); }

}  // namespace zuv::ui::input_pages
