// The design-condition page set ST1. Tab 0 holds the switches that decide
// what the rest of the input asks for (design method and edition,
// structure, caisson kind, head-side layout), the tide and water levels and
// their sketch Pic2. Tabs 1 to 5 hold the calculation options, tab 6 the
// inputs of the design method: the allowable-stress items (container F1(6))
// or the limit-state items (F1(7)), one of the two shown.
#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

#include "data/item_bounds.h"
#include "ui/input_pages/names_and_options.h"
#include "ui/input_pages/pages.h"
#include "ui/platform/picture_box.h"

namespace zuv::ui::input_pages {

namespace {

// Vertical step between rows of option buttons in a frame, used by Column::options and by the
// boxes of the limit-state tab. For example, two rows make a frame kFrameFirstRow + 2 × 270 + 60
// high.
constexpr int kOptionPitch = 270;
// The note on the strain εφ and the exponent label above it.
constexpr int kEpsNote = 498, kEpsExponent = 499;

// One option button: the index it gets in its control array and its caption. The index is given
// explicitly, so a frame's buttons may start at 0 or 1 and may skip numbers.
struct Opt {
    int index;
    const char* caption;
};

// Frames stacked in a column of a container, each below the last.
class Column {
  public:
    // x and width stay fixed for every frame of the column; only y moves down. y starts at the 60
    // top margin unless a caller passes a lower start, as tab 5 does. The column keeps a reference
    // to the table, so it is used only while the table lives.
    Column(ControlTable& t, const char* parent, int parentIndex, int x, int width, int y = 60)
        : t_(t), parent_(parent), parentIndex_(parentIndex), x_(x), width_(width), y_(y) {}

    // A frame `height` high at the next place of the column.
    void frame(const char* name, int index, const char* caption, int height) {
        // The frame is added to the column's own container, at the column's current y.
        t_.add({name,
                index,
                ControlKind::Frame,
                parent_,
                parentIndex_,
                {x_, y_, width_, height},
                caption});
        // Leaves a 60 gap before the next frame. For example, a 720-high frame at y 60 puts the
        // next frame at 840.
        y_ += height + 60;
    }

    // A frame of option buttons, `perRow` to a row.
    void options(const char* frameName, int frameIndex, const char* caption, const char* option,
                 std::initializer_list<Opt> opts, int perRow = 1) {
        // Ceiling division gives the number of rows. For example, 5 options at 2 per row give (5 +
        // 1) / 2 = 3 rows.
        const int rows = (int(opts.size()) + perRow - 1) / perRow;
        // The height covers the first-row offset, one pitch per row and a 60 bottom margin. Going
        // through frame() also advances the column past this frame.
        frame(frameName, frameIndex, caption, kFrameFirstRow + rows * kOptionPitch + 60);
        // The frame keeps 120 of margin on each side, and the rest is split evenly among the
        // buttons of a row. For example, width 5850 with 2 per row gives 2805 per slot, and each
        // button is 60 narrower, 2745.
        const int w = (width_ - 240) / perRow;
        int k = 0;
        for (const Opt& o : opts) {
            // Buttons fill a row left to right and then go down: column k % perRow, row k /
            // perRow. The control index comes from the Opt, not from k.
            t_.add({option,
                    o.index,
                    ControlKind::Option,
                    frameName,
                    frameIndex,
                    {120 + (k % perRow) * w, kFrameFirstRow + (k / perRow) * kOptionPitch, w - 60,
                     285},
                    o.caption});
            ++k;
        }
    }

    int width() const { return width_; }

  private:
    ControlTable& t_;
    const char* parent_;
    int parentIndex_;
    int x_, width_, y_;
};

// Builds container F1(0) on tab 0 of ST1 and adds every control of that tab in place. Nothing here
// uses the shared FraST1 counter.
void addConditionsTab(ControlTable& t) {
    t.add({"F1", 0, ControlKind::Container, "ST1", 0, {0, 0, kPageWidth, kPageHeight}, ""});
    // Running index of this tab's CapST1 captions. The other tabs start their captions at 100,
    // 200, 300 and 400, so the indexes of one tab stay clear of the others'.
    int cap = 0;
    t.add({"CapST1",
           cap++,
           ControlKind::Label,
           "F1",
           0,
           {90, 60 + kCaptionDy, 900, 240},
           "業務名称"});
    t.add({"Txt", 0, ControlKind::TextBox, "F1", 0, {1020, 60, 6330, kBoxHeight}, ""});

    // The design-method frame. OS(0) is allowable stress and OS(1) is limit state. OS_Click turns
    // this choice into the caption and container of tab 6.
    t.add({"FFF", 0, ControlKind::Frame, "F1", 0, {60, 450, 3300, 1350}, "設計法"});
    t.add({"OS", 0, ControlKind::Option, "FFF", 0, {120, 300, 3060, 285}, "許容応力度法"});
    t.add({"OS", 1, ControlKind::Option, "FFF", 0, {120, 600, 3060, 285}, "限界状態設計法"});
    // OS_Click leaves this box ticked and enabled under limit state, and unticked and disabled
    // under allowable stress.
    t.add({"ChkK2007",
           kNoIndex,
           ControlKind::CheckBox,
           "FFF",
           0,
           {120, 930, 1740, 285},
           "H19基準を採用"});
    // No handler is connected to this button anywhere in this unit.
    t.add({"cmd2007",
           kNoIndex,
           ControlKind::Button,
           "FFF",
           0,
           {1890, 900, 1290, 345},
           "H19基準詳細"});

    // The facility options use indexes 1 and 2, not 0. Index 1 is the quay wall, and every handler
    // tests for a quay wall with index == 1 or selected(…, 1).
    t.add({"FFF", 1, ControlKind::Frame, "F1", 0, {60, 1890, 3300, 960}, "施設"});
    t.add({"O係防", 1, ControlKind::Option, "FFF", 1, {120, 300, 3060, 285}, "係船岸（護岸）"});
    t.add({"O係防", 2, ControlKind::Option, "FFF", 1, {120, 600, 3060, 285}, "防波堤"});

    // OKeibou_Click disables this whole frame for a quay wall and forces O函(0).
    t.add({"FFF",
           75,
           ControlKind::Frame,
           "F1",
           0,
           {60, 2940, 3300, 1290},
           "函の検討方法 ※防波堤のみ有効"});
    // O函(1) is the head caisson. Only that choice enables frame 88, the O堤方 pair and the slab-skip
    // box, through OKan_Click.
    t.add({"O函", 0, ControlKind::Option, "FFF", 75, {120, 300, 3060, 285}, "通常"});
    t.add({"O函", 1, ControlKind::Option, "FFF", 75, {120, 600, 3060, 285}, "堤頭函として検討"});
    t.add({"Chk堤頭側底版省略",
           kNoIndex,
           ControlKind::CheckBox,
           "FFF",
           75,
           {120, 900, 3120, 285},
           "堤頭方向の底版の検討を省略する"});

    t.add({"FFF", 88, ControlKind::Frame, "F1", 0, {60, 4320, 3300, 660}, "堤頭側の設定"});
    t.add({"O堤方", 0, ControlKind::Option, "FFF", 88, {120, 300, 1500, 285}, "パターンA"});
    t.add({"O堤方", 1, ControlKind::Option, "FFF", 88, {1680, 300, 1500, 285}, "パターンB"});

    // Tide and water levels: the design level of the completed slab is the
    // R.W.L of a quay wall or the H.W.L of a breakwater, in one place.
    t.add({"FFF", 18, ControlKind::Frame, "F1", 0, {3450, 450, 3900, 2820}, "潮位、水位、喫水"});
    // One RowSpec is shared by the level rows so that their captions and boxes line up in the same
    // columns.
    const RowSpec level{"FFF", 18, 120, 2550, 2730, 1020};
    int y = kFrameFirstRow;
    // The R.W.L row and the H.W.L row are placed at the same y, since y is not advanced between
    // them. OKeibou_Click shows exactly one of the two pairs, so they share one place.
    AddRow(t, level, y, "Lbl", 11, "R.W.L(m) 完成後底版の設計水位", "TH1", 10, "0.000");
    AddRow(t, level, y, "Lbl", 13, "H.W.L(m) 完成後底版の設計水位", "TH1", 12, "0.000");
    // The TH1 indexes do not follow the Lbl indexes. TH1(10) goes with Lbl(11) for R.W.L, TH1(12)
    // with Lbl(13) for H.W.L, and TH1(11) with Lbl(12) for the arbitrary level. The handlers pair
    // them the same way.
    AddRow(t, level, y += kRowPitch, "Lbl", 12, "任意潮位(m)", "TH1", 11, "0.000");
    // The name row has its own narrower RowSpec. Its box is the single control txtNName.
    AddRow(t, {"FFF", 18, 120, 1200, 1380, 2370}, y += kRowPitch, "Lbl", 210, "名称", "txtNName",
           kNoIndex, "");
    // This note is hidden, together with the arbitrary level and its name, when the facility is a
    // quay wall.
    t.add({"Lbl",
           211,
           ControlKind::Label,
           "FFF",
           18,
           {120, (y += kRowPitch) + kCaptionDy, 3660, kCaptionHeight},
           "※任意潮位は名称が空白の場合は検討しません"});
    AddRow(t, level, y += kRowPitch, "CapST1", cap++, "L.W.L(m) 完成後側壁の設計水位", "TH1", 13,
           "0.000");
    AddRow(t, level, y += kRowPitch, "CapST1", cap++, "完成後の内部水位(m)", "TH1", 14, "0.000");
    AddRow(t, level, y += kRowPitch, "CapST1", cap++, "喫水(m)", "TH1", 15, "0.000");
    // The caisson outline in Pic2 is drawn by the paint handler set in connect. The level marks
    // below are separate line and label controls, so they can be recoloured and recaptioned.
    t.add({"Pic2", kNoIndex, ControlKind::Picture, "F1", 0, {7440, 450, 4350, 5400}, ""});
    // The level marks of the sketch: a level line, a triangle and three
    // short lines under it, with the level's name above.
    struct Mark {
        // n numbers the controls Line<n> and Label<n>. y is the level's height in the sketch, xa
        // to xb is the span of the level line, and xs is the centre x of the triangle.
        int n;
        int y, xa, xb, xs;
        int labelX;
        const char* caption;
    };
    // The caption of mark 200 is only the starting one. OKeibou_Click later changes it to R.W.L or
    // H.W.L according to the facility.
    const Mark marks[] = {
        {200, 1500, 150, 1500, 1050, 150, "R.W.L"},
        {201, 2000, 150, 1500, 1050, 150, "設計"},
        {202, 2550, 150, 1500, 1050, 150, "L.W.L"},
        {203, 3000, 3300, 4200, 3750, 3360, "喫水"},
        {204, 2400, 1650, 3150, 2400, 1680, "完成後の内部水位"},
    };
    const QColor white = QBColor(15);
    for (const Mark& m : marks) {
        const std::string line = "Line" + std::to_string(m.n);
        // line is local to the loop body, so the table is handed the pointer that t.keep returns
        // instead of line's own buffer.
        const char* name = t.keep(line);
        // Segments are the level line, the triangle's top and two sides meeting at (xs, y), and
        // three shrinking ticks below. For mark 200 (y 1500, xs 1050): the line runs 150 to 1500
        // at y 1500, the triangle top runs 960 to 1140 at y 1350, and the ticks are 975–1125 at y
        // 1560, 1000–1100 at y 1610 and 1025–1075 at y 1660.
        const int s[7][4] = {{m.xa, m.y, m.xb, m.y},
                             {m.xs - 90, m.y - 150, m.xs + 90, m.y - 150},
                             {m.xs - 90, m.y - 150, m.xs, m.y},
                             {m.xs + 90, m.y - 150, m.xs, m.y},
                             {m.xs - 75, m.y + 60, m.xs + 75, m.y + 60},
                             {m.xs - 50, m.y + 110, m.xs + 50, m.y + 110},
                             {m.xs - 25, m.y + 160, m.xs + 25, m.y + 160}};
        // The seven segments become indexes 0 to 6 of Line<n>. initialLook recolours exactly these
        // indexes.
        for (int k = 0; k < 7; ++k)
            t.line({name, k, "Pic2", kNoIndex, s[k][0], s[k][1], s[k][2], s[k][3], white});
        // The name sits 420 above its level line.
        t.add({t.keep("Label" + std::to_string(m.n)),
               kNoIndex,
               ControlKind::Label,
               "Pic2",
               kNoIndex,
               {m.labelX, m.y - 420, 1440, 240},
               m.caption});
    }
}

// Tab 1 is built from three columns at x 60, 3420 and 6780. Its frames have fixed FFF indexes, so
// it does not take the shared FraST1 counter.
void addOptionsTab1(ControlTable& t) {
    t.add({"F1", 1, ControlKind::Container, "ST1", 1, {0, 0, kPageWidth, kPageHeight}, ""});
    int cap = 100;
    Column a(t, "F1", 1, 60, 3300);
    a.options("FFF", 37, "小数点以下桁数－荷重", "OKetaK",
              {{2, "小数点以下２桁まで"}, {3, "小数点以下３桁まで"}});
    a.options("FFF", 39, "小数点以下桁数－モーメント", "OKetaM",
              {{2, "小数点以下２桁まで"}, {3, "小数点以下３桁まで"}});
    a.options("FFF", 51, "丸めの方法", "O丸め", {{1, "五捨五入"}, {2, "四捨五入"}}, 2);
    a.options("FFF", 15, "モーメント分割数", "oM", {{1, "６"}, {2, "８"}}, 2);
    // A frame with no options, so its text box is added by hand at the frame's first row.
    a.frame("FFF", 4, "中詰静止土圧係数", 720);
    t.add({"Txt", 1, ControlKind::TextBox, "FFF", 4, {120, 300, 1200, kBoxHeight}, "0.00"});

    Column b(t, "F1", 1, 3420, 3300);
    b.options("FFF", 16, "鉄筋ﾋﾟｯﾁ(cm)", "opt_p1",
              {{1, "12.5/25/50"}, {2, "15/30/60"}, {3, "10/20/40"}});
    b.frame("FFF", 10, "使用鉄筋径", 1050);
    const RowSpec bars{"FFF", 10, 120, 900, 1080, 1500};
    // The same row helper is used for a combo box by passing the control kind. The two rows hold
    // the upper and lower limit of the bar diameter.
    AddRow(t, bars, kFrameFirstRow, "CapST1", cap++, "上限", "Combo1", kNoIndex, "",
           ControlKind::ComboBox);
    AddRow(t, bars, kFrameFirstRow + kRowPitch, "CapST1", cap++, "下限", "Combo2", kNoIndex, "",
           ControlKind::ComboBox);
    // The height fits exactly the ten weight rows at a 300 pitch. It must change together with the
    // length of weights.
    b.frame("FFF", 17, "単位体積重量(kN/m3)", kFrameFirstRow + 10 * 300 + 90);
    // The friction mat is shown last.
    struct Weight {
        // index is the element of the T単重 array. tip is the note on where the weight is used, or
        // empty when there is none.
        int index;
        const char* caption;
        const char* tip;
    };
    // The display order differs from the index order: index 8 is listed last, after 9 and 10. Each
    // box is reached by its T単重 index, not by its position.
    const Weight weights[] = {
        {1, "鉄筋コンクリート", ""},
        {2, "ふた", ""},
        {3, "中詰砂（空中）", "完成後底版－自重の計算に使用"},
        {4, "中詰砂（水中）", "完成後側壁－内部土圧の計算に使用"},
        {5, "海水", ""},
        {6, "ﾊﾞﾗｽﾄ材１(浮遊時)", "浮遊時底版－自重の計算に使用"},
        {7, "ﾊﾞﾗｽﾄ材１(完成後)", "完成後底版－自重の計算に使用"},
        {9, "ﾊﾞﾗｽﾄ材２(浮遊時)", "浮遊時底版－自重の計算に使用"},
        {10, "ﾊﾞﾗｽﾄ材２(完成後)", "完成後底版－自重の計算に使用"},
        {8, "摩擦増大マット", "浮遊時底版－自重の計算に使用"},
    };
    int y = kFrameFirstRow;
    for (const Weight& w : weights) {
        // The caption is placed 30 below the box's top so that its text lines up with the box.
        t.add(
            {"CapST1", cap++, ControlKind::Label, "FFF", 17, {120, y + 30, 1860, 240}, w.caption});
        t.add({"T単重",
               w.index,
               ControlKind::TextBox,
               "FFF",
               17,
               {2040, y, 1080, 285},
               "0.00",
               false,
               w.tip});
        y += 300;
    }

    // Names of the walls, the sides and the ends.
    Column c(t, "F1", 1, 6780, 5010);
    c.frame("FFF", 87, "壁の名称等", 5100);
    // The boxes hold the set of the button "防波堤で初期化" when the window
    // opens.
    const char* const* names = DefaultWallNames(1);
    t.add({"CapST1", cap++, ControlKind::Label, "FFF", 87, {120, 270, 3000, 240}, "壁の名称"});
    const char* circled[] = {"①", "②", "③", "④"};
    for (int k = 0; k < 4; ++k) {
        const int yy = 540 + k * 300;
        t.add(
            {"CapST1", cap++, ControlKind::Label, "FFF", 87, {150, yy + 30, 300, 240}, circled[k]});
        // The four wall names are txtSName(0) to txtSName(3), at a 300 pitch from y 540.
        t.add({"txtSName", k, ControlKind::TextBox, "FFF", 87, {480, yy, 3600, 285}, names[k]});
    }
    t.add({"CapST1",
           cap++,
           ControlKind::Label,
           "FFF",
           87,
           {120, 1800, 4500, 240},
           "②と③をまとめる場合の名称"});
    // txtSName(8) holds the combined name of walls ② and ③. Indexes 4 to 7 follow below as two
    // pairs.
    t.add({"txtSName", 8, ControlKind::TextBox, "FFF", 87, {480, 2070, 3600, 285}, names[8]});
    t.add({"CapST1",
           cap++,
           ControlKind::Label,
           "FFF",
           87,
           {120, 2460, 4500, 240},
           "海側・陸側／港外側・港内側"});
    t.add({"txtSName", 4, ControlKind::TextBox, "FFF", 87, {480, 2730, 1740, 285}, names[4]});
    t.add({"txtSName", 5, ControlKind::TextBox, "FFF", 87, {2340, 2730, 1740, 285}, names[5]});
    t.add(
        {"CapST1", cap++, ControlKind::Label, "FFF", 87, {120, 3120, 4500, 240}, "堤頭側・堤幹側"});
    t.add({"txtSName", 6, ControlKind::TextBox, "FFF", 87, {480, 3390, 1740, 285}, names[6]});
    t.add({"txtSName", 7, ControlKind::TextBox, "FFF", 87, {2340, 3390, 1740, 285}, names[7]});
    // The default sets, stacked in the order 1, 0, 2.
    const std::pair<int, const char*> buttons[] = {
        {1, "防波堤で初期化"}, {0, "係船岸(従来)で初期化"}, {2, "係船岸で初期化"}};
    // Each button's control index is its set number, and the buttons are stacked at y 3810, 4200
    // and 4590 in the order 1, 0, 2.
    for (int k = 0; k < 3; ++k)
        t.add({"cmdSName",
               buttons[k].first,
               ControlKind::Button,
               "FFF",
               87,
               {480, 3810 + k * 390, 3000, 345},
               buttons[k].second});
}

// Frames that no handler names are FraST1(frame++).
void addOptionsTab2(ControlTable& t, int& frame) {
    // Side walls.
    t.add({"F1", 2, ControlKind::Container, "ST1", 2, {0, 0, kPageWidth, kPageHeight}, ""});
    // From here on each tab has a left column 5820 wide and a right column at 5940. frame is
    // shared by tabs 2 to 6, so each FraST1 index depends on how many frames all earlier calls
    // took. Adding or moving a FraST1 frame renumbers every later one.
    Column a(t, "F1", 2, 60, 5820);
    a.options("FraST1", frame++, "完成後側壁の換算作用幅", "O幅",
              {{1, "内部水位～底版中心"},
               {2, "天端～底版中心"},
               {3, "波圧－天端～、その他－内部水位～"}});
    a.options("FraST1", frame++, "完成後側壁設計荷重の換算方法", "O壁換算",
              {{1, "等分布荷重"}, {2, "台形分布荷重"}, {3, "内－等分布、波圧－台形"}});
    // A frame with a fixed FFF index does not take a number from the counter.
    a.options("FFF", 73, "側壁波圧作用時、各状態からの設計荷重の採用方法", "O荷重比較S",
              {{1, "スパン両端で比較→最大１"},
               {2, "作用位置ごとに比較→最大１"},
               {3, "スパン片側ごとに比較→最大２"}});
    a.options("FraST1", frame++, "側壁波圧作用時において合計荷重がマイナス値になった場合",
              "O波荷重", {{1, "無視"}, {2, "三角形分布荷重"}}, 2);
    a.options("FraST1", frame++, "背面土圧作用時の後壁の設計荷重", "O背面土圧Sw",
              {{0, "完成後の内部荷重と比較する"}, {1, "考慮しない"}}, 2);
    Column b(t, "F1", 2, 5940, 5850);
    // Five options at two per row make three rows. The last row holds one button.
    b.options("FraST1", frame++, "完成後側壁外側からの荷重作用時(波圧、主働土圧)のモーメント計算",
              "O四辺",
              {{1, "三辺のみ"},
               {2, "三辺＋四辺(比例配分)"},
               {3, "三辺＋四辺(計算値)"},
               {4, "四辺のみ(比例配分)"},
               {5, "四辺のみ(計算値)"}},
              2);
    b.options("FraST1", frame++, "法線直角方向側壁の隅角部Ⅲのモーメント", "O側M",
              {{1, "波圧(土圧)を考慮する"}, {2, "波圧(土圧)を考慮しない"}}, 2);
    b.options("FraST1", frame++, "側壁隅角部の不釣合モーメント補正(Ⅲ軸について)", "O補正",
              {{1, "通常の補正を行う"}, {2, "内側筋－補正する、外側筋－補正しない"}});
    b.options("FraST1", frame++, "側壁隅角部の不釣合モーメント補正(法直方向室数が1の場合)",
              "O補正2", {{1, "通常の補正を行う"}, {2, "法直方向室数が1の場合の処理を行う"}});
    b.options("FraST1", frame++, "法線平行方向側壁陸側の内部水圧(係船岸のみ)", "O内部水圧",
              {{0, "L.W.Lとの水位差"}, {1, "R.W.Lとの水位差"}}, 2);
    b.options("FraST1", frame++, "完成後の法線平行方向側壁陸側の上載荷重", "O陸側載荷重",
              {{0, "入力値を考慮する"}, {1, "考慮しない"}}, 2);
}

void addOptionsTab3(ControlTable& t, int& frame) {
    // Bottom slab and footing.
    t.add({"F1", 3, ControlKind::Container, "ST1", 3, {0, 0, kPageWidth, kPageHeight}, ""});
    // Both slab and footing frames take this list. The list's backing array lives as long as the
    // local list does, so it can be passed twice.
    const std::initializer_list<Opt> totsu = {{1, "凸の等分布"},
                                              {2, "凸を近い方に振って台形"},
                                              {3, "凸を無視"},
                                              {4, "凸も通常の換算方法"}};
    Column a(t, "F1", 3, 60, 5820);
    a.options("FraST1", frame++, "合成荷重に凸型が発生した場合の処理－底版", "O凸T", totsu, 2);
    a.options("FraST1", frame++, "合成荷重に凸型が発生した場合の処理－フーチング", "O凸F", totsu,
              2);
    // This is a fixed FFF index in the middle of counted frames. It does not shift the FraST1
    // numbering.
    a.options("FFF", 89, "合成荷重に変化点がある場合の換算ルール－底版、フーチング", "O底換算",
              {{0, "台形荷重に換算"}, {1, "等分布荷重に換算"}}, 2);
    a.options("FraST1", frame++, "底版－各状態からの設計荷重の採用方法", "O荷重比較T",
              {{1, "スパン両端で比較→最大１"},
               {2, "作用位置ごとに比較→最大１"},
               {3, "スパン片側ごとに比較→最大２"}});
    a.options("FraST1", frame++, "底版鉄筋の配筋順", "OTH",
              {{1, "法線直角方向鉄筋が外側"}, {2, "法線平行方向鉄筋が外側"}});
    Column b(t, "F1", 3, 5940, 5850);
    b.options("FraST1", frame++, "摩擦増大マット考慮時の静水圧－底版", "O摩",
              {{1, "静水圧Sf=(喫水高+余裕高)×海水単重"},
               {2, "静水圧Sf=(喫水高+余裕高-摩擦増大マット厚)×海水単重"}});
    b.options("FraST1", frame++, "ふたの重量", "Oふた",
              {{1, "水中重量で計算"}, {2, "空中重量で計算"}}, 2);
    b.options("FFF", 93, "フーチングのせん断力の検討(限界状態のみ)", "Oせん断",
              {{0, "棒部材として検討"},
               {1, "ディープビーム(示方書2002)として検討"},
               {2, "ディープビーム(示方書2017)として検討"}});
    b.options(
        "FraST1", frame++, "フーチングのせん断力の検討断面", "OFSSw",
        {{1, "ﾌｰﾁﾝｸﾞ幅"}, {2, "ﾌｰﾁﾝｸﾞ幅－付根高/2"}, {3, "ﾌｰﾁﾝｸﾞ幅－付根高/2(ｺﾝｸﾘｰﾄ標準示方書)"}});
    b.options("FraST1", frame++, "L.W.L時の検討（防波堤のみ）※現在未使用", "OLWL",
              {{1, "検討する"}, {2, "検討しない"}}, 2);
}

void addOptionsTab4(ControlTable& t, int& frame) {
    // Partition walls, moment tables and the haunch in the effective depth.
    t.add({"F1", 4, ControlKind::Container, "ST1", 4, {0, 0, kPageWidth, kPageHeight}, ""});
    Column a(t, "F1", 4, 60, 5820);
    a.options("FraST1", frame++, "隔壁－底版の抜け出しの作用範囲(鉛直筋)", "ONukeR",
              {{1, "付着部のみ"}, {2, "鉛直筋全体"}}, 2);
    a.options("FraST1", frame++, "隔壁－側壁との抜け出しの作用力の検討位置", "ONukeL2",
              {{0, "底版１／２"}, {1, "底版１／２からＬ／２上"}}, 2);
    a.options("FraST1", frame++, "隔壁－底版の抜け出し計算に使用する荷重", "ONukeP",
              {{1, "最大荷重"}, {2, "平均荷重"}}, 2);
    a.options("FraST1", frame++, "隔壁－底版との抜け出しの作用幅LX", "ONukeW",
              {{0, "最大のスパン(基準の方法)"}, {1, "両側のスパンの平均値"}}, 2);
    a.options("FraST1", frame++, "辺長比λとモーメント係数", "Oλ",
              {{1, "λに最も近い係数表を採用"}, {2, "λの近似値(係数表から比例配分)を採用"}});
    a.options("FraST1", frame++, "モーメント計算時のLyの採用ルール", "OLySel",
              {{0, "大きい方を採用(従来)"}, {1, "小さい方を採用"}}, 2);
    // One check box per bit of the haunch mask: the members by rows, the
    // points (ends, middle) and moment lines by columns.
    Column b(t, "F1", 4, 5940, 5850);
    // The height is seven rows at a 300 pitch plus margins, one row for each member in rows.
    b.frame("FFF", 47, "有効厚にハンチ/3を考慮する箇所", kFrameFirstRow + 7 * 300 + 90);
    struct HaunchRow {
        const char* member;
        // Each entry is the ChkH index, which is also the bit of the haunch mask. -1 means the
        // column has no box.
        int bits[3];
    };
    // The bits are not in screen order. The second slab direction uses 12, 16 and 13, and the
    // first uses 17 to 19, so a box's position says nothing about its bit. The footing has only
    // two boxes.
    const HaunchRow rows[] = {
        {"側壁 水平筋", {0, 1, 2}},     {"側壁 鉛直筋", {3, 4, 5}},
        {"隔壁 水平筋", {6, 7, 8}},     {"隔壁 鉛直筋", {9, 10, 11}},
        {"底版 第1方向", {17, 18, 19}}, {"底版 第2方向", {12, 16, 13}},
        {"フーチング", {14, 15, -1}},
    };
    const char* points[] = {"端部Ⅰ・Ⅱ", "端部Ⅲ", "中間Ⅲ"};
    const char* footing[] = {"曲げ断面", "せん断断面"};
    int cap = 200;
    for (int r = 0; r < 7; ++r) {
        // Rows are 300 apart. The boxes of a row sit at x 1680, 3060 and 4440.
        const int y = kFrameFirstRow + r * 300;
        t.add({"CapST1",
               cap++,
               ControlKind::Label,
               "FFF",
               47,
               {120, y + 30, 1500, 240},
               rows[r].member});
        for (int k = 0; k < 3; ++k) {
            // This skips the footing's third column. footing[] is therefore only read at indexes 0
            // and 1.
            if (rows[r].bits[k] < 0) continue;
            t.add({"ChkH",
                   rows[r].bits[k],
                   ControlKind::CheckBox,
                   "FFF",
                   47,
                   {1680 + k * 1380, y, 1320, 285},
                   r == 6 ? footing[k] : points[k]});
        }
    }
}

void addOptionsTab5(ControlTable& t, int& frame) {
    // Tide levels checked, room loads and the output.
    t.add({"F1", 5, ControlKind::Container, "ST1", 5, {0, 0, kPageWidth, kPageHeight}, ""});
    Column top(t, "F1", 5, 60, 11730);
    // The tide frame takes its counter number before the columns below take theirs, so its index
    // comes first on this tab.
    const int tide = frame++;
    // The height is the first-row offset, a 240 heading row, two direction rows at 300 and a 90
    // margin.
    top.frame("FraST1", tide, "検討潮位", kFrameFirstRow + 240 + 2 * 300 + 90);
    int cap = 300;
    // Two group headings, over boxes 1 to 4 at x 1500 and over boxes 5 to 8 at x 5100.
    t.add({"CapST1", cap++, ControlKind::Label, "FraST1", tide, {1500, 270, 3000, 240}, "終局"});
    t.add({"CapST1", cap++, ControlKind::Label, "FraST1", tide, {5100, 270, 3000, 240}, "使用"});
    const char* levels[] = {"H.W.L", "L.W.L", "任意", "予備"};
    const char* lists[] = {"Chk検討潮位", "Chk検討潮位Tei"};
    const char* directions[] = {"標準方向", "堤頭方向"};
    // Row 0 fills Chk検討潮位 and row 1 fills Chk検討潮位Tei, each with indexes 1 to 8.
    for (int d = 0; d < 2; ++d) {
        const int y = 540 + d * 300;
        t.add({"CapST1",
               cap++,
               ControlKind::Label,
               "FraST1",
               tide,
               {120, y + 30, 1200, 240},
               directions[d]});
        for (int k = 1; k <= 8; ++k) {
            // The spare levels 4 and 8 are kept but not offered.
            const int x = k <= 4 ? 1500 + (k - 1) * 1200 : 5100 + (k - 5) * 1200;
            t.add({lists[d],
                   k,
                   ControlKind::CheckBox,
                   "FraST1",
                   tide,
                   {x, y, 1140, 285},
                   levels[(k - 1) % 4]});
        }
    }
    // This is the y the top column reaches after its one frame: its 60 start, the tide frame's
    // height and the 60 gap. The two columns below start level there.
    const int below = 60 + kFrameFirstRow + 240 + 2 * 300 + 90 + 60;
    Column a(t, "F1", 5, 60, 5820, below);
    const int extra = frame++;
    // A fixed 1620-high frame holding two rows of room and load, plus a note below.
    a.frame("FraST1", extra, "隔室自重に追加する荷重(kN/m2)", 1620);
    t.add({"CapST1", cap++, ControlKind::Label, "FraST1", extra, {1080, 270, 1200, 240}, "作用室"});
    t.add(
        {"CapST1", cap++, ControlKind::Label, "FraST1", extra, {2400, 270, 1500, 240}, "作用荷重"});
    for (int k = 0; k < 2; ++k) {
        const int y = 540 + k * kRowPitch;
        t.add({"CapST1",
               cap++,
               ControlKind::Label,
               "FraST1",
               extra,
               {120, y + kCaptionDy, 900, 240},
               k == 0 ? "箇所1" : "箇所2"});
        // The items are the lines of the text, 0 to 8. The note below gives their meaning: 0 adds
        // nothing and 1 to 8 name the rooms.
        t.add({"cbo_Extra自重",
               k,
               ControlKind::ComboBox,
               "FraST1",
               extra,
               {1080, y, 1200, kBoxHeight},
               "0\n1\n2\n3\n4\n5\n6\n7\n8"});
        // The indexes 100 and 101 keep these boxes apart from Txt(0) on tab 0 and Txt(1) on tab 1.
        t.add({"Txt",
               100 + k,
               ControlKind::TextBox,
               "FraST1",
               extra,
               {2400, y, 1200, kBoxHeight},
               "0.000"});
    }
    t.add({"CapST1",
           cap++,
           ControlKind::Label,
           "FraST1",
           extra,
           {120, 1230, 5500, 240},
           "作用室 0：追加しない、1～8：A室～H室"});
    Column b(t, "F1", 5, 5940, 5850, below);
    b.options("FraST1", frame++, "モーメント総括に状態を表示する", "OZo",
              {{1, "表示する"}, {2, "表示しない"}}, 2);
    b.options("FraST1", frame++, "荷重図－荷重値の文字サイズ", "OMoji",
              {{1, "標準(100%)"}, {2, "やや大きめ(120%)"}}, 2);
    b.options("FraST1", frame++, "横向きの図の向き", "OYoko", {{0, "標準"}, {1, "180度回転"}}, 2);
    b.options("FraST1", frame++, "配筋結果の出力－底版", "O底版全出力",
              {{0, "間引いて出力"}, {1, "全格子点を出力"}}, 2);
}

// Builds both versions of tab 6. Container F1(6) holds the allowable-stress inputs, and F1(7),
// added to the same tab 6, holds the limit-state inputs. OS_Click shows one of the two and
// ST1_Click enables it. The FraST1 frames here take the last numbers of the shared counter.
void addMethodTab(ControlTable& t, int& frame) {
    // Allowable-stress items.
    t.add({"F1", 6, ControlKind::Container, "ST1", 6, {0, 0, kPageWidth, kPageHeight}, ""});
    Column a(t, "F1", 6, 60, 5820);
    // Three input rows at kRowPitch plus a 60 margin.
    a.frame("FFF", 21, "許容応力度(N/mm2)", kFrameFirstRow + 3 * kRowPitch + 60);
    const RowSpec allow{"FFF", 21, 120, 1800, 1980, 1200};
    const char* stresses[] = {"鉄筋(σsa)", "ｺﾝｸﾘｰﾄ(σca)", "せん断(τa)"};
    int cap = 400;
    // T許(0) to T許(2). Only the shear stress starts with two decimals.
    for (int k = 0; k < 3; ++k)
        AddRow(t, allow, kFrameFirstRow + k * kRowPitch, "CapST1", cap++, stresses[k], "T許", k,
               k == 2 ? "0.00" : "0.0");
    a.options("FFF", 32, "配筋方法※現在未使用", "O対称", {{1, "対称配筋"}, {2, "非対称配筋"}}, 2);
    a.options("FFF", 34, "据付時隔壁の荷重", "O据付",
              {{1, "長期荷重（Ｐ＝Ｐ／１．５）に換算する"}, {2, "短期荷重(Ｐはそのまま)とする"}});
    a.options("FFF", 60, "静穏時の検討(底版、フーチング)をする(防波堤のみ)", "O静",
              {{1, "検討する"}, {2, "検討しない"}}, 2);

    // Limit-state items.
    t.add({"F1", 7, ControlKind::Container, "ST1", 6, {0, 0, kPageWidth, kPageHeight}, ""});
    Column l(t, "F1", 7, 60, 5820);
    // Adds one frame with a caption and a TG box per row. extraRows reserves room for rows that
    // the caller adds by hand afterwards. The caption counter cap is shared with the surrounding
    // code through the lambda's capture by reference.
    auto boxes = [&](const char* frameName, int frameIndex, const char* caption,
                     std::initializer_list<std::pair<int, const char*>> rows, const char* pattern,
                     int labelWidth, int extraRows = 0) {
        // Rows at the pitch of the options, for the tab holds many frames.
        l.frame(frameName, frameIndex, caption,
                kFrameFirstRow + (int(rows.size()) + extraRows) * kOptionPitch + 90);
        int y = kFrameFirstRow;
        for (const auto& [index, label] : rows) {
            t.add({"CapST1",
                   cap++,
                   ControlKind::Label,
                   frameName,
                   frameIndex,
                   {120, y + 15, labelWidth, kCaptionHeight},
                   label});
            // The box text is the given pattern, passed through t.keep so the table gets a pointer
            // from it.
            t.add({"TG",
                   index,
                   ControlKind::TextBox,
                   frameName,
                   frameIndex,
                   {180 + labelWidth, y, 1200, kOptionPitch - 15},
                   t.keep(pattern)});
            y += kOptionPitch;
        }
    };
    boxes("FFF", 54, "材料強度",
          {{0, "鉄筋の引張降伏強度 f'yk(N/mm2)"},
           {6, "鉄筋の引張強度 fuk(N/mm2)"},
           {1, "ｺﾝｸﾘｰﾄの圧縮降伏強度 f'ck(N/mm2)"}},
          "0.0", 3600);
    // One extra row leaves room for the Young's modulus ratio line added just below.
    boxes("FFF", 23, "ヤング係数(kN/mm2)", {{4, "Es：鉄筋"}, {5, "Ec：ｺﾝｸﾘｰﾄ"}}, "0.0", 1800, 1);
    // The third row of frame 23, with the same +15 offset the lambda gives its captions. It works
    // out to kFrameFirstRow + 540 + 15.
    const int ny = kFrameFirstRow + 2 * kOptionPitch + 15;
    t.add({"CapST1",
           cap++,
           ControlKind::Label,
           "FFF",
           23,
           {120, ny, 2700, 240},
           "ヤング係数比 n =Es/Ec"});
    t.add({"CapST1", cap++, ControlKind::Label, "FFF", 23, {2880, ny, 240, 240}, "="});
    // Lbl(333) starts with a dashed text in the value place after the "=".
    t.add({"Lbl", 333, ControlKind::Label, "FFF", 23, {3180, ny, 1200, 240}, "------"});
    boxes("FFF", 56, "使用限界",
          {{2, "下(外)筋の許容ひび割れ幅Wlimの係数"},
           {3, "上(内)筋の許容ひび割れ幅Wlimの係数"},
           {10, "使用限界－鉄筋応力度の増加量の制限値(N/mm2)"}},
          "0.0", 4140);
    // The k2 of each footing, captioned with the range the checks take
    // (the input checks and zuv-calc refuse a k2 outside it in these words),
    // its boxes under those of the serviceability limits.
    const std::string k2Range =
        " " + data::rangeText(*data::boundOf(data::itemNumber("K2Footing", {0})));
    boxes("FFF", 65, "使用限界－変動荷重の頻度の影響を考慮するための係数k2",
          {{11, t.keep("港外側(海側)フーチングのk2" + k2Range)},
           {12, t.keep("港内側(陸側)フーチングのk2" + k2Range)}},
          "0.0", 4140);
    l.options("FFF", 94, "※マークの表示方法", "O※",
              {{0, "使用限界で決定した箇所に表示(従来)"},
               {1, "終局安全率＜使用ひび割れ幅比の箇所"},
               {2, "表示しない"}});

    Column r(t, "F1", 7, 5940, 5850);
    // The height covers the caption line, three rows at a 300 pitch and the two-line note below
    // them.
    r.frame("FFF", 62, "コンクリートの収縮およびクリープ等によるひび割れ幅の増加　",
            kFrameFirstRow + 240 + 3 * 300 + 330);
    t.add({"CapST1",
           cap++,
           ControlKind::Label,
           "FFF",
           62,
           {120, 270, 3000, 240},
           "を考慮するための数値εφ"});
    struct Eps {
        // member is empty for the second box of a pair, and face is empty for members that have a
        // single box.
        const char* member;
        const char* face;
        int index;
    };
    const Eps eps[] = {{"側壁", "外側", 7}, {"", "内側", 14},      {"底版", "下側", 8},
                       {"", "上側", 15},    {"フーチング", "", 9}, {"隔壁", "", 16}};
    for (int k = 0; k < 6; ++k) {
        // Two boxes per row. For example, k = 3 gives row 1 at y 840 and the right column, with x
        // offset 2820.
        const int y = 540 + (k / 2) * 300, x = (k % 2) * 2820;
        const Eps& e = eps[k];
        // A space is inserted only when both member and face are present. For example, the slab's
        // first box reads "底版 下側" and the footing's box reads "フーチング".
        const std::string caption =
            std::string(e.member) + (*e.member && *e.face ? " " : "") + e.face;
        t.add({"CapST1",
               cap++,
               ControlKind::Label,
               "FFF",
               62,
               {120 + x, y + 30, 1500, 240},
               t.keep(*e.member ? caption : std::string("　　 ") + e.face)});
        t.add(
            {"TG", e.index, ControlKind::TextBox, "FFF", 62, {1500 + x, y, 1200, 285}, "0.00000"});
    }
    // The note with the exponent of 10 set above the line after "10"
    // (placed when the font is known).
    t.add({"CapST1",
           kEpsNote,
           ControlKind::Label,
           "FFF",
           62,
           {120, 1470, 4800, 240},
           "※考慮する場合、一般の場合150x10　(0.00015)程度"});
    // Its place here is only a starting point. placeExponent moves it once the note's font can be
    // measured.
    t.add({"CapST1", kEpsExponent, ControlKind::Label, "FFF", 62, {2460, 1410, 300, 240}, "-6"});
    // The height fits one option row, the two formula lines of 240 and a margin.
    r.frame("FFF", 64, "下記計算式中の鉄筋径φの採用値", kFrameFirstRow + 300 + 2 * 240 + 90);
    t.add({"O鉄", 1, ControlKind::Option, "FFF", 64, {120, 300, 2700, 285}, "公称直径を使用"});
    t.add({"O鉄", 2, ControlKind::Option, "FFF", 64, {2880, 300, 2700, 285}, "呼び径を使用"});
    t.add({"CapST1",
           cap++,
           ControlKind::Label,
           "FFF",
           64,
           {120, 630, 5550, 240},
           "使用限界：W=k1{4C+0.7(Cφ-φ)}[σse/Es+εφ]"});
    t.add({"CapST1",
           cap++,
           ControlKind::Label,
           "FFF",
           64,
           {120, 870, 5550, 240},
           "疲労限界：α=k0(0.81-0.003φ)"});
    r.options("FraST1", frame++, "疲労限界－コンクリート応力度(σc)が交番する場合", "O交",
              {{1, "交番する場合０にする"}, {2, "交番する場合０にしない"}}, 2);
    r.options("FraST1", frame++, "疲労限界－径の異なる交互配筋の場合のφの採用ルール", "Oφ",
              {{1, "小さい方の径を採用"}, {2, "大きい方の径を採用"}, {3, "主筋の径を採用"}}, 2);
    // The fixed-height frame for the chloride check. OShihou_Click enables cmd2002 for any O示方
    // index other than 1.
    r.frame("FFF", 66, "塩化物イオンの検討※基準ではケーソンでの検討の記述はありません", 660);
    t.add({"O示方", 1, ControlKind::Option, "FFF", 66, {120, 300, 1200, 285}, "しない"});
    t.add({"O示方", 2, ControlKind::Option, "FFF", 66, {1380, 300, 1200, 285}, "する"});
    t.add({"cmd2002",
           kNoIndex,
           ControlKind::Button,
           "FFF",
           66,
           {2760, 255, 2100, 345},
           "塩化物イオン詳細"});
    r.options("FFF", 41, "使用限界のかぶりC", "OC", {{1, "入力値"}, {2, "最小かぶり"}}, 2);
}

// A control of another unit's page set (the rebar-edit pages), when this
// build has it.
void ifPresent(MainContext& c, const char* name, int index,
               const std::function<void(QWidget*)>& f) {
    // find yields null when the control does not exist, and then f is not called. show and enable
    // below use get, only for controls this unit creates.
    if (QWidget* w = c.controls.find(name, index)) f(w);
}

bool selected(MainContext& c, const char* name, int index) {
    return IsSelected(c.controls, name, index);
}

void show(MainContext& c, const char* name, int index, bool shown) {
    // The control must exist, since the result of get is used directly.
    c.controls.get(name, index)->setVisible(shown);
}

void enable(MainContext& c, const char* name, int index, bool enabled) {
    c.controls.get(name, index)->setEnabled(enabled);
}

// Selects option or ticks check box (name, index) as the form design does.
void select(MainContext& c, const char* name, int index) {
    // The control must be an option or a check box, because the cast result is used unchecked.
    // Checking it emits toggled, so any handler connected through onSelect runs.
    qobject_cast<QAbstractButton*>(c.controls.get(name, index))->setChecked(true);
}

// The caisson of the water-level sketch: walls, bottom slab, footings and
// the mound it stands on, sea side at the left.
void drawWaterLevelSketch(std::vector<Stroke>& out) {
    const QColor white = QBColor(15);
    // Outer walls at x 1500 and 3300 run from y 900 to 4200. The inner faces at 1650 and 3150 meet
    // the slab top at y 3900. The footings slope out to x 1200 and 3600, the base is at y 4200,
    // and the mound slopes down to the left to y 4650.
    const int segs[][4] = {
        {1500, 900, 1500, 4200},  {3300, 900, 3300, 4200},  {1650, 900, 1650, 3900},
        {3150, 900, 3150, 3900},  {1500, 900, 1650, 900},   {3150, 900, 3300, 900},
        {1650, 3900, 3150, 3900}, {1200, 4050, 1500, 3975}, {1200, 4050, 1200, 4200},
        {3600, 4050, 3300, 3975}, {3600, 4050, 3600, 4200}, {1200, 4200, 3600, 4200},
        {150, 4650, 750, 4650},   {750, 4650, 1200, 4200},  {3600, 4200, 4200, 4200},
    };
    for (const auto& s : segs) out.push_back({QLineF(s[0], s[1], s[2], s[3]), white});
}

// The exponent "-6" stands above the end of "150x10" in the note on εφ.
void placeExponent(MainContext& c) {
    auto* note = c.controls.as<QLabel>("CapST1", kEpsNote);
    auto* exponent = c.controls.as<QLabel>("CapST1", kEpsExponent);
    // The pixel width of the note text up to "10" gives the x where the exponent starts. The note
    // is measured in its own font.
    const int x = note->x() + note->fontMetrics().horizontalAdvance(
                                  QStringLiteral("※考慮する場合、一般の場合150x10"));
    QFont small = exponent->font();
    // The exponent is set in a 9-pixel font and resized to fit before it is moved. It ends up 1
    // pixel right of that x and 5 pixels above the note's top.
    small.setPixelSize(9);
    exponent->setFont(small);
    exponent->adjustSize();
    exponent->move(x + 1, note->y() - 5);
}

// Builds page set ST1 in addControls. connect then wires it up and brings its controls into line
// with the starting choices, and initialLook colours the sketch marks. The free handlers after the
// class keep the pages consistent as choices change.
class DesignConditionsUnit : public PageUnit {
  public:
    // The calls must keep this order. The FraST1 indexes come from the shared counter, and the
    // handlers and other code find frames by those indexes.
    void addControls(PageSetTables& tables) override {
        ControlTable& t = tables["ST1"];
        int frame = 0;
        addConditionsTab(t);
        addOptionsTab1(t);
        addOptionsTab2(t, frame);
        addOptionsTab3(t, frame);
        addOptionsTab4(t, frame);
        addOptionsTab5(t, frame);
        addMethodTab(t, frame);
    }

    void connect(MainContext& c) override {
        MainContext* ctx = &c;
        // k takes the values 4 and 8, the spare tide levels, in both direction rows.
        for (int k = 4; k <= 8; k += 4) {
            show(c, "Chk検討潮位", k, false);
            show(c, "Chk検討潮位Tei", k, false);
        }
        // The form's design state: the default data set's choices.
        for (const auto& [name, index] :
             std::initializer_list<std::pair<const char*, int>>{{"OS", 1},
                                                                {"ChkK2007", kNoIndex},
                                                                {"O係防", 1},
                                                                {"O函", 0},
                                                                {"O堤方", 0},
                                                                {"O示方", 1},
                                                                {"OKetaK", 2},
                                                                {"OKetaM", 2},
                                                                {"O丸め", 2},
                                                                {"oM", 2},
                                                                {"opt_p1", 3},
                                                                {"O静", 2},
                                                                {"OHirou", 1}})
            if (c.controls.find(name, index)) select(c, name, index);
        // Radio buttons emit toggled both for the button turned off and for the one turned on.
        // Filtering on `on` runs each handler once per change. Using b as the context ties the
        // connection's lifetime to the button.
        auto onSelect = [&c](const char* name, int index, std::function<void()> handler) {
            auto* b = qobject_cast<QAbstractButton*>(c.controls.get(name, index));
            QObject::connect(b, &QAbstractButton::toggled, b,
                             [handler = std::move(handler)](bool on) {
                                 if (on) handler();
                             });
        };
        for (int k : {0, 1}) onSelect("OS", k, [ctx, k] { OS_Click(*ctx, k); });
        for (int k : {1, 2}) onSelect("O係防", k, [ctx, k] { OKeibou_Click(*ctx, k); });
        for (int k : {0, 1}) onSelect("O函", k, [ctx, k] { OKan_Click(*ctx, k); });
        for (int k : {1, 2}) onSelect("O示方", k, [ctx, k] { OShihou_Click(*ctx, k); });
        // Called in connect, after the controls exist, because it measures the note with the
        // label's font.
        placeExponent(c);
        c.controls.as<PictureBox>("Pic2")->setPaintHandler(drawWaterLevelSketch);
        // Bring the pages into line with the design state.
        OS_Click(c, selected(c, "OS", 0) ? 0 : 1);
        OKeibou_Click(c, selected(c, "O係防", 1) ? 1 : 2);
        OKan_Click(c, selected(c, "O函", 1) ? 1 : 0);
        OShihou_Click(c, selected(c, "O示方", 2) ? 2 : 1);
    }

    void initialLook(MainContext& c) override {
        // The level marks of the water-level sketch rest in white.
        for (int n = 200; n <= 204; ++n) {
            const std::string line = "Line" + std::to_string(n);
            for (int k = 0; k <= 6; ++k) c.controls.setLineColor(line, k, QBColor(15));
            setTextColor(c.controls.get("Label" + std::to_string(n)), QBColor(15));
        }
    }
};

}  // namespace

std::unique_ptr<PageUnit> makeDesignConditionsUnit() {
    return std::make_unique<DesignConditionsUnit>();
}

// Enables only the container of the current tab. On tab 6, the allowable-stress container is
// enabled when OS(0) is selected and the limit-state one otherwise. For example, tab 3 enables
// only F1(3) and leaves F1(6) and F1(7) disabled.
void ST1_Click(MainContext& c) {
    const int tab = c.commands.pageSet("ST1")->currentIndex();
    for (int k = 0; k <= 5; ++k) enable(c, "F1", k, k == tab);
    const bool methodTab = tab == 6;
    const bool kyoyou = selected(c, "OS", 0);
    enable(c, "F1", 6, methodTab && kyoyou);
    enable(c, "F1", 7, methodTab && !kyoyou);
}

// Relabels tab 6 and shows the container of the chosen method. Page command 5 follows limit state
// alone, and page command 6 also needs a breakwater, which is the same rule OKeibou_Click applies.
void OS_Click(MainContext& c, int index) {
    const bool genkai = index == 1;
    c.commands.pageSet("ST1")->setTabText(6,
                                          genkai ? QStringLiteral("限界") : QStringLiteral("許容"));
    show(c, "F1", 6, !genkai);
    show(c, "F1", 7, genkai);
    c.commands.setPageCommandEnabled(5, genkai);
    c.commands.setPageCommandEnabled(6, genkai && selected(c, "O係防", 2));
    // The box is enabled before its tick is set. It ends ticked and enabled under limit state, and
    // unticked and disabled under allowable stress.
    auto* h19 = c.controls.as<QCheckBox>("ChkK2007");
    h19->setEnabled(true);
    h19->setChecked(genkai);
    if (!genkai) h19->setEnabled(false);
    // These controls belong to the rebar-edit pages, so they are touched only when this build
    // creates them.
    for (const auto& [name, index2] : {std::pair<const char*, int>{"Lbl", 271},
                                       {"txtしきい値", kNoIndex},
                                       {"cmdSikiiTi", kNoIndex},
                                       {"Lbl", 36}})
        ifPresent(c, name, index2, [genkai](QWidget* w) { w->setVisible(genkai); });
}

void ShowRoomANote(MainContext& c) {
    // The room-A note on the rebar-edit pages changes with the facility, when that page set is
    // present.
    const bool quay = selected(c, "O係防", 1);
    ifPresent(c, "Lbl", 10, [quay](QWidget* w) {
        SetCaption(w, quay ? QStringLiteral("※海側の室をＡ室とする")
                           : QStringLiteral("※港外側の室をＡ室とする"));
    });
}

// Switches the level inputs between the quay-wall and breakwater layouts and renames mark 200 to
// match. It also limits the caisson method to the normal case for a quay wall.
void OKeibou_Click(MainContext& c, int index) {
    const bool quay = index == 1;
    show(c, "Lbl", 11, quay);
    show(c, "TH1", 10, quay);
    show(c, "Lbl", 13, !quay);
    show(c, "TH1", 12, !quay);
    SetCaption(c.controls.get("Label200"),
               quay ? QStringLiteral("R.W.L") : QStringLiteral("H.W.L"));
    ShowRoomANote(c);
    // The same rule as in OS_Click: page command 6 is on only for a breakwater under limit state.
    c.commands.setPageCommandEnabled(6, !quay && selected(c, "OS", 1));
    show(c, "Lbl", 12, !quay);
    show(c, "Lbl", 210, !quay);
    show(c, "txtNName", kNoIndex, !quay);
    show(c, "TH1", 11, !quay);
    show(c, "Lbl", 211, !quay);
    enable(c, "FFF", 75, !quay);
    // A quay wall is never a breakwater-head caisson.
    if (quay && !selected(c, "O函", 0)) select(c, "O函", 0);
    enable(c, "O函", 0, !quay);
    enable(c, "O函", 1, !quay);
}

void OKan_Click(MainContext& c, int index) {
    // Any index other than 0 counts as a head caisson. Frames 78 and 79 belong to another page set
    // and are changed only when present.
    const bool head = index != 0;
    ifPresent(c, "FFF", 78, [head](QWidget* w) {
        SetCaption(w, head ? QStringLiteral("底版－標準方向") : QStringLiteral("底版"));
    });
    ifPresent(c, "FFF", 79, [head](QWidget* w) { w->setVisible(head); });
    enable(c, "FFF", 88, head);
    enable(c, "O堤方", 0, head);
    enable(c, "O堤方", 1, head);
    enable(c, "Chk堤頭側底版省略", kNoIndex, head);
}

// cmd2002 is disabled only when O示方(1) is chosen. Any other index enables it.
void OShihou_Click(MainContext& c, int index) { enable(c, "cmd2002", kNoIndex, index != 1); }

}  // namespace zuv::ui::input_pages
