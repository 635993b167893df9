// The fatigue page set ST6 of a breakwater designed by the limit-state
// method: the largest wave of the standard direction in boxes (tab 0) and
// the other wave heights in a grid (tab 1), and the same for the head
// direction of a breakwater-head caisson (tabs 2 and 3). The grids are
// edited through a floating cell editor whose text is written back rounded
// by the grid row's unit.
#include <QLineEdit>
#include <QTabWidget>
#include <algorithm>
#include <cmath>

#include "data/rounding.h"
#include "ui/input_pages/pages.h"
#include "ui/input_pages/pressure_tabs.h"
#include "ui/platform/entry_text.h"
#include "ui/platform/flex_grid.h"
#include "ui/platform/grid_cell_editor.h"

namespace zuv::ui::input_pages {

namespace {

// The fatigue pages reach down to the window's edge: no status bar.
constexpr int kFatiguePageHeight = kPageHeight + 240;
const char* const kCircled[] = {"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧", "⑨", "⑩"};

// The indexes of the boxes of one direction.
struct LargestWave {
    int container;  // FFF(...)
    int tab;
    int cycles, height, tide;
    int position;  // first of ten positions; pressures follow ten later
    int crestUplift, troughUplift;
    int reaction;  // reaction boxes: calm, crest, trough from this index
    bool head;
};

constexpr LargestWave kWaves[] = {
    {25, 0, 0, 31, 30, 1, 25, 26, 24, false},
    {82, 2, 32, 34, 33, 41, 28, 29, 27, true},
};

void addLargestWave(ControlTable& t, const LargestWave& w, int& cap, int& frame) {
    const char* parent = "FFF";
    t.add({parent,
           w.container,
           ControlKind::Container,
           "ST6",
           w.tab,
           {0, 0, kPageWidth, kFatiguePageHeight},
           ""});
    auto label = [&](const char* p, int pi, TwipsRect r, const char* text) {
        t.add({"CapST6", cap++, ControlKind::Label, p, pi, r, text});
    };
    auto hit = [&](int index, const char* p, int pi, TwipsRect r) {
        t.add({"HiT", index, ControlKind::TextBox, p, pi, r, ""});
    };
    label(parent, w.container, {90, 90 + kCaptionDy, 1500, kCaptionHeight}, "n(単位：1000回)");
    hit(w.cycles, parent, w.container, {1620, 90, 1020, kBoxHeight});
    label(parent, w.container, {2790, 90 + kCaptionDy, 1170, kCaptionHeight}, "HD最大(m)");
    hit(w.height, parent, w.container, {3990, 90, 1020, kBoxHeight});
    label(parent, w.container, {5160, 90 + kCaptionDy, 1860, kCaptionHeight},
          "疲労時の設計潮位(m)");
    hit(w.tide, parent, w.container, {7050, 90, 1020, kBoxHeight});

    // Wave-crest pressure points.
    const int points = frame++;
    t.add({"FraST6",
           points,
           ControlKind::Frame,
           parent,
           w.container,
           {60, 510, 3600, 3600},
           "波力（波の山）"});
    label("FraST6", points, {600, 270, 1380, 240}, "位置(m)");
    label("FraST6", points, {2070, 270, 1440, 240}, "作用力(kN/m2)");
    for (int k = 0; k < 10; ++k) {
        const int y = 540 + k * 300;
        label("FraST6", points, {150, y + 30, 420, 240}, kCircled[k]);
        hit(w.position + k, "FraST6", points, {600, y, 1380, 285});
        hit(w.position + 10 + k, "FraST6", points, {2070, y, 1380, 285});
    }
    t.add({"Lbl",
           w.head ? 298 : 62,
           ControlKind::Label,
           parent,
           w.container,
           {60, 4200, 3600, 480},
           "※ 入力した強度を解除する場合は位置にスペースか-999を入力してください"});

    // Uplift at the crest and the trough.
    const int uplift = frame++;
    t.add({"FraST6",
           uplift,
           ControlKind::Frame,
           parent,
           w.container,
           {3780, 510, 3660, 1380},
           "揚圧力(kN/m2)"});
    label("FraST6", uplift, {150, 300 + kCaptionDy, 1200, kCaptionHeight}, "波の山");
    hit(w.crestUplift, "FraST6", uplift, {1380, 300, 1200, kBoxHeight});
    label("FraST6", uplift, {150, 630 + kCaptionDy, 1200, kCaptionHeight}, "波の谷");
    hit(w.troughUplift, "FraST6", uplift, {1380, 630, 1200, kBoxHeight});
    label("FraST6", uplift, {150, 990, 3420, kCaptionHeight}, "※上向き荷重 ＋、下向き荷重 －");

    // Bottom reactions: calm state, crest and trough.
    const int reaction = frame++;
    t.add({"FraST6",
           reaction,
           ControlKind::Frame,
           parent,
           w.container,
           {7560, 510, 4230, 1470},
           "底版反力(kN/m2)"});
    if (w.head) {
        label("FraST6", reaction, {900, 270, 1020, 240}, "堤頭側");
        label("FraST6", reaction, {1980, 270, 1020, 240}, "堤幹側");
    } else {
        t.add({"Lbl", 72, ControlKind::Label, "FraST6", reaction, {900, 270, 1020, 240}, "港外側"});
        t.add(
            {"Lbl", 71, ControlKind::Label, "FraST6", reaction, {1980, 270, 1020, 240}, "港内側"});
    }
    label("FraST6", reaction, {3060, 270, 1110, 240}, "作用幅（m）");
    const char* states[] = {"静穏時", "波の山", "波の谷"};
    for (int k = 0; k < 3; ++k) {
        const int y = 540 + k * 300;
        label("FraST6", reaction, {90, y + 30, 780, 240}, states[k]);
        const char* arrays[] = {"T反外", "T反内", "T反幅"};
        for (int a = 0; a < 3; ++a)
            t.add({arrays[a],
                   w.reaction + k,
                   ControlKind::TextBox,
                   "FraST6",
                   reaction,
                   {900 + a * 1080, y, a == 2 ? 1110 : 1020, 285},
                   ""});
    }
    if (w.head) return;

    // Surcharges of the standard direction, and the choices of the fatigue
    // check.
    t.add({"FFF",
           63,
           ControlKind::Frame,
           parent,
           w.container,
           {3780, 2010, 3660, 2040},
           "積載荷重(kN/m2)"});
    const RowSpec row{"FFF", 63, 150, 1500, 1680, 1200};
    AddRow(t, row, 300, "CapST6", cap++, "隔室", "HiT", 27, "");
    const char* footing[] = {"港外先端", "港外付根", "港内付根", "港内先端"};
    for (int k = 0; k < 4; ++k)
        AddRow(t, row, 300 + (k + 1) * kRowPitch, "CapST6", cap++, footing[k], "HiT", 21 + k, "");
    const int force = frame++;
    t.add({"FraST6",
           force,
           ControlKind::Frame,
           parent,
           w.container,
           {7560, 2100, 4230, 1110},
           "疲労限界に使用する外力"});
    t.add({"OHirou",
           1,
           ControlKind::Option,
           "FraST6",
           force,
           {120, 300, 4020, kBoxHeight},
           "使用時の設計荷重を使用する"});
    t.add({"OHirou",
           2,
           ControlKind::Option,
           "FraST6",
           force,
           {120, 630, 4020, kBoxHeight},
           "疲労限界タブ(現タブ)の入力値から求める"});
    const int points2 = frame++;
    t.add({"FraST6",
           points2,
           ControlKind::Frame,
           parent,
           w.container,
           {7560, 3330, 4230, 780},
           "検討点"});
    t.add({"cmd検討点",
           kNoIndex,
           ControlKind::Button,
           "FraST6",
           points2,
           {150, 300, 1200, 360},
           "詳細"});
}

void addWaveGrid(ControlTable& t, int container, int tab, int index) {
    t.add({"FFF",
           container,
           ControlKind::Container,
           "ST6",
           tab,
           {0, 0, kPageWidth, kFatiguePageHeight},
           ""});
    t.add({"FLG_V", index, ControlKind::Grid, "FFF", container, {60, 60, 11730, 5640}, ""});
    t.add({"txtEdit", index, ControlKind::TextBox, "FFF", container, {60, 60, 850, 195}, ""});
    if (index != 0) return;
    t.add({"Lbl",
           299,
           ControlKind::Label,
           "FFF",
           container,
           {90, 5790, 11640, 240},
           "入力方法 ※1)HDは左から降順に詰める ※2）波力の削除は波力位置に『-999』 "
           "列の削除は反力幅に『0』を入力"});
    t.add({"Lbl",
           300,
           ControlKind::Label,
           "FFF",
           container,
           {90, 6060, 11640, 240},
           "※3) 削除は計算/保存時に反映されます"});
}

// The rounding unit of a grid row: positions, widths, cycles and wave
// heights to 0.001 m; pressures, uplifts and reactions to the load unit of
// the load-decimals option.
double rowUnit(MainContext& c, int row) {
    const bool metres =
        (row <= 18 && row % 2 == 0) || row == 23 || row == 24 || row == 25 || row == 29;
    if (metres) return 0.001;
    return IsSelected(c.controls, "OKetaK", 2) ? 0.01 : 0.001;
}

// Leaving a box of the largest wave, by index group.
// A point elevation is a position as the pressure grids have it (a blank or
// a number below -990 is no point); every other box is a number box. A text
// that is no number stays as typed.
void HiT_LostFocus(QLineEdit* box, int index) {
    const bool position = (index >= 1 && index <= 10) || (index >= 41 && index <= 50);
    // A box only passed through keeps the value held.
    if (position)
        RewriteLeftPosition(box);
    else
        RewriteLeftBox(box, "0.000");
}

class FatigueUnit : public PageUnit {
  public:
    void addControls(PageSetTables& tables) override {
        ControlTable& t = tables["ST6"];
        int cap = 0, frame = 0;
        addLargestWave(t, kWaves[0], cap, frame);
        addWaveGrid(t, 24, 1, 0);
        addLargestWave(t, kWaves[1], cap, frame);
        addWaveGrid(t, 83, 3, 1);
    }

    void connect(MainContext& c) override {
        MainContext* ctx = &c;
        for (int index = 0; index <= 60; ++index) {
            auto* box = qobject_cast<QLineEdit*>(c.controls.find("HiT", index));
            if (!box) continue;
            OnFocus(
                box, [box] { SelectWhole(box); }, [box, index] { HiT_LostFocus(box, index); });
        }
        for (int index : {0, 1}) {
            auto* grid = c.controls.as<FlexGrid>("FLG_V", index);
            auto* editor = c.controls.as<QLineEdit>("txtEdit", index);
            new GridCellEditor(
                grid, editor,
                [ctx, grid](int row, int col, const QString& text, CommitCause) {
                    // A text that is no number, or a number too large for the
                    // cell's pattern, goes into the cell as typed: the save
                    // and the calculation refuse it naming the cell.
                    const auto number = NumberToRewrite(text);
                    if (!number) return text;
                    const double typed = *number;
                    const double v =
                        data::Cal_Marume(typed, rowUnit(*ctx, row), 0, ctx->d.MarumeHouhou);
                    // A cell walked through with Enter keeps a value held with
                    // more decimals than its unit: nothing was typed.
                    if (text == grid->textMatrix(row, col) &&
                        std::fabs(v - typed) > 1e-9 * std::max(1.0, std::fabs(typed)))
                        return QString();
                    const QString shown = PatternText(v, "0.000");
                    // A number its range refuses stays as typed rather than
                    // shown as one it takes: the save and the calculation
                    // refuse it, naming the cell.
                    if (KeepsTypedNumber(grid, row, col, typed, BoxNumber(shown))) return text;
                    return shown;
                },
                grid);
        }
    }
};

QString reactionLabel(const QString& side) {
    return QStringLiteral("反力") + side + QStringLiteral("(kN/m2)");
}

QString sideName(MainContext& c, int index) {
    return c.controls.as<QLineEdit>("txtSName", index)->text();
}

}  // namespace

std::unique_ptr<PageUnit> makeFatigueUnit() { return std::make_unique<FatigueUnit>(); }

void Set_HaryokuGrid(MainContext& c, int index) {
    auto* g = c.controls.as<FlexGrid>("FLG_V", index);
    g->setRedraw(false);
    g->setFixedRows(0);
    g->setCols(16);
    g->setRows(30);
    g->setFixedCols(2);
    const QColor crest(255, 255, 192), crestLabel(128, 255, 255), troughLabel(128, 255, 128);
    for (int row = 0; row < 30; ++row) {
        g->setCellAlignment(row, 0, Qt::AlignCenter);
        QString block;
        if (row <= 23) block = QStringLiteral("山");
        if (row >= 26) block = QStringLiteral("谷");
        g->setTextMatrix(row, 0, block);
        if (!block.isEmpty()) g->setCellBackColor(row, 0, crest);
        QString label;
        if (row <= 19) {
            const int k = row / 2;
            label = (row % 2 == 0 ? QStringLiteral("波力位置") : QStringLiteral("波力作用力")) +
                    QString::fromUtf8(kCircled[k]) +
                    (row % 2 == 0 ? QStringLiteral("(m)") : QStringLiteral("(kN/m2)"));
        } else {
            switch (row) {
                case 20:
                case 26: label = QStringLiteral("揚圧力(kN/m2)"); break;
                case 21:
                case 27:
                    label = index == 0 ? reactionLabel(sideName(c, 4))
                                       : QStringLiteral("反力堤頭側(kN/m2)");
                    break;
                case 22:
                case 28:
                    label = index == 0 ? reactionLabel(sideName(c, 5))
                                       : QStringLiteral("反力堤幹側(kN/m2)");
                    break;
                case 23:
                case 29: label = QStringLiteral("反力幅(m)"); break;
                case 24: label = QStringLiteral("n(単位：1000回)"); break;
                case 25: label = QStringLiteral("HD(m)"); break;
                default: break;
            }
        }
        g->setTextMatrix(row, 1, label);
        if (row <= 23) g->setCellBackColor(row, 1, crestLabel);
        if (row >= 26) g->setCellBackColor(row, 1, troughLabel);
    }
    g->mergeEqualCells(0);
    g->setColWidthTwips(0, 350);
    // The label column is 1800 twips, or as wide as its longest label needs
    // in the font of this screen.
    int labels = 0;
    for (int row = 0; row < 30; ++row)
        labels = std::max(labels, g->fontMetrics().horizontalAdvance(g->textMatrix(row, 1)));
    g->setColWidthTwips(1, std::max(1800, pxToTwips(labels + 12)));
    for (int col = 2; col < 16; ++col) g->setColWidthTwips(col, 850);
    // A value wider than its column (cycles of 1000 and more in "0.000")
    // widens the column rather than being shown cut.
    g->setColumnsGrowToText(true);
    g->setRedraw(true);
}

void AdaptFatiguePages(MainContext& c) {
    QTabWidget* st6 = c.commands.pageSet("ST6");
    const bool head = IsSelected(c.controls, "O函", 1);
    st6->setTabEnabled(0, true);
    st6->setTabEnabled(1, true);
    st6->setTabEnabled(2, head);
    st6->setTabEnabled(3, head);
    const QString outer = sideName(c, 4), inner = sideName(c, 5);
    SetCaption(c.controls.get("Lbl", 72), outer);
    SetCaption(c.controls.get("Lbl", 71), inner);
    auto* g = c.controls.as<FlexGrid>("FLG_V", 0);
    for (int row : {21, 27}) g->setTextMatrix(row, 1, reactionLabel(outer));
    for (int row : {22, 28}) g->setTextMatrix(row, 1, reactionLabel(inner));
    // The fatigue pages reach the bottom edge of the window.
    c.commands.setStatusBarVisible(false);
    st6->setCurrentIndex(0);
}

bool FatigueDirectionReachable(MainContext& c, int direction) {
    // The page commands 疲労限界 follow the method and the structure.
    const bool pages = IsSelected(c.controls, "OS", 1) && IsSelected(c.controls, "O係防", 2);
    return pages && (direction == 0 || IsSelected(c.controls, "O函", 1));
}

}  // namespace zuv::ui::input_pages
