/*
 * Builds and runs the safety-factor page set ST4. It holds two load-factor tables, quay wall
 * (l_kk) and breakwater (l_bk), laid out from the static label and row lists, and a third tab of
 * txt_ks1 boxes for the structure, member and material factors. kBouhatei and kKeisengan tie each
 * label index to its display form and to a field of the design data, and ShowFactorPage,
 * CopyFactorPage and chosenFactor all walk those same lists. A factor is edited by clicking its
 * label, which stores the selection in the data and copies the number to the table's box, then
 * pressing 変更, which writes the checked value back into the label only. CopyFactorPage in Store
 * mode is what moves label and box values into the data model.
 */
#include "ui/input_pages/safety_factors.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "data/defaults.h"
#include "data/input_checks.h"
#include "data/rounding.h"
#include "ui/binding/binding_rules.h"
#include "ui/binding/input_checks.h"
#include "ui/platform/entry_text.h"

namespace zuv::ui::input_pages {

namespace {

using data::AnzenKeisuuBRec;
using data::AnzenKeisuuKRec;
using F = FactorForm;

// Breakwater labels l_bk. Each entry gives the label index, its form and the field of AnzenKeisuuB
// it shows. The forms follow the legend of the setting row: plain for ultimate, parentheses for
// serviceability, brackets for ultimate with direction considered. All 43 entries carry a field,
// and chosenFactor and CopyFactorPage dereference it without a null test.
constexpr BouhateiFactorLabel kBouhatei[] = {
    {0, F::Plain, &AnzenKeisuuBRec::JojiTeiban_Jijuu},
    {1, F::Paren, &AnzenKeisuuBRec::JojiTeiban_JijuuS},
    {2, F::Plain, &AnzenKeisuuBRec::JojiTeiban_Seisuiatsu},
    {3, F::Paren, &AnzenKeisuuBRec::JojiTeiban_SeisuiatsuS},
    {4, F::Plain, &AnzenKeisuuBRec::JojiTeiban_TeibanHanryoku},
    {5, F::Paren, &AnzenKeisuuBRec::JojiTeiban_TeibanHanryokuS},
    {6, F::Plain, &AnzenKeisuuBRec::JojiSokuheki_NaibuDoatsu},
    {7, F::Paren, &AnzenKeisuuBRec::JojiSokuheki_NaibuDoatsuS},
    {8, F::Plain, &AnzenKeisuuBRec::JojiSokuheki_NaibuSuiatsu},
    {9, F::Paren, &AnzenKeisuuBRec::JojiSokuheki_NaibuSuiatsuS},
    {10, F::Plain, &AnzenKeisuuBRec::NamiTeiban_Jijuu},
    {11, F::Bracket, &AnzenKeisuuBRec::NamiTeiban_JijuuD},
    {12, F::Paren, &AnzenKeisuuBRec::NamiTeiban_JijuuS},
    {13, F::Plain, &AnzenKeisuuBRec::NamiTeiban_Seisuiatsu},
    {14, F::Bracket, &AnzenKeisuuBRec::NamiTeiban_SeisuiatsuD},
    {15, F::Paren, &AnzenKeisuuBRec::NamiTeiban_SeisuiatsuS},
    {16, F::Plain, &AnzenKeisuuBRec::NamiTeiban_TeibanHanryoku},
    {17, F::Bracket, &AnzenKeisuuBRec::NamiTeiban_TeibanHanryokuD},
    {18, F::Paren, &AnzenKeisuuBRec::NamiTeiban_TeibanHanryokuS},
    {19, F::Plain, &AnzenKeisuuBRec::NamiTeiban_Youatsu},
    {20, F::Bracket, &AnzenKeisuuBRec::NamiTeiban_YouatsuD},
    {21, F::Paren, &AnzenKeisuuBRec::NamiTeiban_YouatsuS},
    {22, F::Plain, &AnzenKeisuuBRec::NamiTeiban_HanryokuHendou},
    {23, F::Bracket, &AnzenKeisuuBRec::NamiTeiban_HanryokuHendouD},
    {24, F::Paren, &AnzenKeisuuBRec::NamiTeiban_HanryokuHendouS},
    {25, F::Plain, &AnzenKeisuuBRec::NamiYamaSokuheki_NaibuDoatsu},
    {26, F::Paren, &AnzenKeisuuBRec::NamiYamaSokuheki_NaibuDoatsuS},
    {27, F::Plain, &AnzenKeisuuBRec::NamiYamaSokuheki_Haryoku},
    {28, F::Paren, &AnzenKeisuuBRec::NamiYamaSokuheki_HaryokuS},
    {29, F::Plain, &AnzenKeisuuBRec::NamiTaniSokuheki_NaibuDoatsu},
    {30, F::Paren, &AnzenKeisuuBRec::NamiTaniSokuheki_NaibuDoatsuS},
    {31, F::Plain, &AnzenKeisuuBRec::NamiTaniSokuheki_NaibuSuiatsu},
    {32, F::Paren, &AnzenKeisuuBRec::NamiTaniSokuheki_NaibuSuiatsuS},
    {33, F::Plain, &AnzenKeisuuBRec::NamiTaniSokuheki_SuiatsuHendou},
    {34, F::Paren, &AnzenKeisuuBRec::NamiTaniSokuheki_SuiatsuHendouS},
    {35, F::Plain, &AnzenKeisuuBRec::FuyuuTeiban_Jijuu},
    {36, F::Paren, &AnzenKeisuuBRec::FuyuuTeiban_JijuuS},
    {37, F::Plain, &AnzenKeisuuBRec::FuyuuTeiban_Seisuiatsu},
    {38, F::Paren, &AnzenKeisuuBRec::FuyuuTeiban_SeisuiatsuS},
    {39, F::Plain, &AnzenKeisuuBRec::FuyuuSokuheki_Seisuiatsu},
    {40, F::Paren, &AnzenKeisuuBRec::FuyuuSokuheki_SeisuiatsuS},
    {41, F::Plain, &AnzenKeisuuBRec::SuetsukeKakuheki_SeisuiatsuSa},
    {42, F::Paren, &AnzenKeisuuBRec::SuetsukeKakuheki_SeisuiatsuSaS},
};

// Quay-wall labels l_kk. A Dash entry has no field and shows "(-)" for good: isDash gives it that
// text when the control is created, and every loop here that reads or writes data skips it by
// testing field.
constexpr KeisenganFactorLabel kKeisengan[] = {
    {0, F::Plain, &AnzenKeisuuKRec::JojiTeiban_Jijuu},
    {1, F::Paren, &AnzenKeisuuKRec::JojiTeiban_JijuuS},
    {2, F::Plain, &AnzenKeisuuKRec::JojiTeiban_Seisuiatsu},
    {3, F::Paren, &AnzenKeisuuKRec::JojiTeiban_SeisuiatsuS},
    {4, F::Plain, &AnzenKeisuuKRec::JojiTeiban_TeibanHanryoku},
    {5, F::Paren, &AnzenKeisuuKRec::JojiTeiban_TeibanHanryokuS},
    {6, F::Plain, &AnzenKeisuuKRec::JojiTeiban_Jousai},
    {7, F::Paren, &AnzenKeisuuKRec::JojiTeiban_JousaiS},
    {8, F::Plain, &AnzenKeisuuKRec::JojiSokuheki_NaibuSuiatsu},
    {9, F::Paren, &AnzenKeisuuKRec::JojiSokuheki_NaibuSuiatsuS},
    {10, F::Plain, &AnzenKeisuuKRec::JojiSokuheki_NaibuDoatsu},
    {11, F::Paren, &AnzenKeisuuKRec::JojiSokuheki_NaibuDoatsuS},
    {12, F::Plain, &AnzenKeisuuKRec::JishinTeiban_Jijuu},
    {13, F::Dash, nullptr},
    {14, F::Plain, &AnzenKeisuuKRec::JishinTeiban_Seisuiatsu},
    {15, F::Dash, nullptr},
    {16, F::Plain, &AnzenKeisuuKRec::JishinTeiban_Jousai},
    {17, F::Dash, nullptr},
    {18, F::Plain, &AnzenKeisuuKRec::JishinTeiban_JishinHanryoku},
    {19, F::Dash, nullptr},
    {20, F::Plain, &AnzenKeisuuKRec::FuyuuTeiban_Jijuu},
    {21, F::Paren, &AnzenKeisuuKRec::FuyuuTeiban_JijuuS},
    {22, F::Plain, &AnzenKeisuuKRec::FuyuuTeiban_Seisuiji},
    {23, F::Paren, &AnzenKeisuuKRec::FuyuuTeiban_SeisuijiS},
    {24, F::Plain, &AnzenKeisuuKRec::FuyuuSokuheki_Seisuiji},
    {25, F::Paren, &AnzenKeisuuKRec::FuyuuSokuheki_SeisuijiS},
    {26, F::Plain, &AnzenKeisuuKRec::SuetsukeKakuheki_Suetsuke},
    {27, F::Paren, &AnzenKeisuuKRec::SuetsukeKakuheki_SuetsukeS},
    {28, F::Plain, &AnzenKeisuuKRec::JishinSokuheki_NaibuSuiatsu},
    {29, F::Dash, nullptr},
    {30, F::Plain, &AnzenKeisuuKRec::JishinSokuheki_NaibuDoatsu},
    {31, F::Dash, nullptr},
    {32, F::Plain, &AnzenKeisuuKRec::JishinSokuheki_Dousuiatsu},
    {33, F::Dash, nullptr},
};

// ---------------------------------------------------------------------------
// Layout of the load-factor tables, in twips. A cell holds its labels one
// above the other, in index order.

constexpr int kLine = 210;      // one label line
constexpr int kStateW = 960;    // column 状態
constexpr int kMemberW = 2250;  // column 部材 with its remark
constexpr int kColW = 830;      // one load component
constexpr int kTableLeft = 60;
constexpr int kTableTop = 270;
// The first table row therefore starts at 270 + 420 = 690 twips inside its frame.
constexpr int kHeadH = 2 * kLine;  // the two lines of the column heads

// A cell holds the load column it sits in (0 is the first column right of 部材) and the label
// indices stacked from its top edge.
struct Cell {
    int col;
    std::vector<int> labels;
};
// A row is rowLines lines high, so its member and remark captions always fit.
struct Row {
    const char* state;  // "" continues the state of the row above
    const char* member;
    const char* remark;
    std::vector<Cell> cells;
};
struct Head {
    const char* line1;  // "" under a head that spans two columns
    const char* line2;
};

// Ten quay-wall columns. The tenth has an empty first line, so addFactorTable stretches the ninth
// head's first line over both columns and gives each column its own second line.
const Head kKeisenganHeads[] = {
    {"自重", ""},
    {"静水圧", ""},
    {"永久荷重", "底版反力"},
    {"地震時の", "底版反力"},
    {"上載荷重", ""},
    {"内部水圧", ""},
    {"内部土圧", ""},
    {"動水圧", ""},
    {"施工荷重時", "据付時"},
    {"", "静水時"},
};

// Cell columns index kKeisenganHeads: {3, {18, 19}} puts labels 18 and 19 under "地震時の 底版反力". Every
// cell here stacks two labels, so each row is two lines high.
const Row kKeisenganRows[] = {
    {"常時",
     "底版",
     "(上載荷重は底版反力分含)",
     {{0, {0, 1}}, {1, {2, 3}}, {2, {4, 5}}, {4, {6, 7}}}},
    {"", "側壁", "", {{5, {8, 9}}, {6, {10, 11}}}},
    {"地震時",
     "底版",
     "(上載荷重は地震時の値)",
     {{0, {12, 13}}, {1, {14, 15}}, {3, {18, 19}}, {4, {16, 17}}}},
    {"", "側壁", "", {{5, {28, 29}}, {6, {30, 31}}, {7, {32, 33}}}},
    {"施工時", "底版", "(浮遊時)", {{0, {20, 21}}, {9, {22, 23}}}},
    {"", "側壁", "(浮遊時)", {{9, {24, 25}}}},
    {"", "隔壁", "(据付時)", {{8, {26, 27}}}},
};

// No breakwater head has an empty first line, so none spans two columns.
const Head kBouhateiHeads[] = {
    {"自重", ""},           {"静水圧", ""},         {"常時", "底版反力"}, {"揚圧力", ""},
    {"底版反力", "変動分"}, {"内部土圧", ""},       {"常時", "内部水圧"}, {"内部水圧", "変動分"},
    {"波力", ""},           {"隔室間", "静水圧差"},
};

// The 波力作用時 bottom-slab cells stack three labels (plain, bracket, paren), which makes that row
// three lines high. The row with empty state, member and remark adds a second group of side-wall
// labels under the same state.
const Row kBouhateiRows[] = {
    {"常時", "底版", "", {{0, {0, 1}}, {1, {2, 3}}, {2, {4, 5}}}},
    {"", "側壁", "", {{5, {6, 7}}, {6, {8, 9}}}},
    {"波力作用時",
     "底版",
     "",
     {{0, {10, 11, 12}},
      {1, {13, 14, 15}},
      {2, {16, 17, 18}},
      {3, {19, 20, 21}},
      {4, {22, 23, 24}}}},
    {"", "側壁", "", {{5, {25, 26}}, {8, {27, 28}}}},
    {"", "", "", {{5, {29, 30}}, {6, {31, 32}}, {7, {33, 34}}}},
    {"施工時", "底版", "(浮遊時)", {{0, {35, 36}}, {1, {37, 38}}}},
    {"", "側壁", "(浮遊時)", {{1, {39, 40}}}},
    {"", "隔壁", "(据付時)", {{9, {41, 42}}}},
};

// A quay-wall label of no factor: "(-)" from the start, never filled.
bool isDash(std::string_view label, int index) {
    // Only the quay-wall table has dashes. An index missing from the list is not a dash.
    if (label != "l_kk") return false;
    for (const auto& l : kKeisengan)
        if (l.index == index) return l.form == FactorForm::Dash;
    return false;
}

// The height is at least two lines, for the member and remark captions, or else the tallest label
// stack: a three-label cell gives three lines (630 twips).
int rowLines(const Row& r) {
    std::size_t n = 2;
    for (const Cell& c : r.cells) n = std::max(n, c.labels.size());
    return int(n);
}

// Fixed captions of the page: CapST4(n).
class Captions {
  public:
    // All captions share the running index n_, so CapST4 numbers follow the order of calls.
    // centred_ is the unit's own list: it is filled here and read when the controls are connected.
    Captions(ControlTable& t, std::vector<int>& centred) : t_(t), centred_(centred) {}
    void add(const char* parent, int parentIndex, TwipsRect r, const char* text) {
        t_.add({"CapST4", n_++, ControlKind::Label, parent, parentIndex, r, text});
    }
    // A caption centred in its cell of a table.
    void cell(const char* parent, int parentIndex, TwipsRect r, const char* text) {
        centred_.push_back(n_);
        add(parent, parentIndex, r, text);
    }
    // A band behind a row of a table (RowST4), shaded or white.
    void band(int frame, TwipsRect r, bool shaded) {
        // Bands are counted apart from the captions, under the name RowST4. The indices of the
        // shaded bands are kept for the palette that connect sets.
        if (shaded) shaded_.push_back(bands_);
        t_.add({"RowST4", bands_++, ControlKind::Container, "FFF", frame, r, ""});
    }
    ControlTable& table() { return t_; }
    int bands() const { return bands_; }
    std::vector<int> shaded() const { return shaded_; }

  private:
    ControlTable& t_;
    std::vector<int>& centred_;
    std::vector<int> shaded_;
    int n_ = 0;
    int bands_ = 0;
};

// One load-factor table in frame (FFF, frame): heads, row captions, labels
// `label`; returns the height used below the frame's caption.
int addFactorTable(Captions& caps, int frame, const char* label, std::span<const Head> heads,
                   std::span<const Row> rows) {
    ControlTable& t = caps.table();
    // 60 + 960 + 2250 = 3270 twips: the x of load column 0.
    const int colLeft = kTableLeft + kStateW + kMemberW;
    caps.cell("FFF", frame, {kTableLeft, kTableTop, kStateW, kHeadH}, "状態");
    caps.cell("FFF", frame, {kTableLeft + kStateW, kTableTop, kMemberW, kHeadH}, "部材（備考）");
    for (int k = 0; k < int(heads.size()); ++k) {
        const int x = colLeft + k * kColW;
        if (*heads[k].line1 == '\0') continue;  // under the head of the column before
        // A head spans when the next head's first line is empty. Its first line then gets two
        // column widths (1660 twips), and the next head's second line goes under the second
        // column.
        const bool spans = k + 1 < int(heads.size()) && *heads[k + 1].line1 == '\0';
        caps.cell("FFF", frame, {x, kTableTop, spans ? 2 * kColW : kColW, kLine}, heads[k].line1);
        caps.cell("FFF", frame, {x, kTableTop + kLine, kColW, kLine}, heads[k].line2);
        if (spans)
            caps.cell("FFF", frame, {x + kColW, kTableTop + kLine, kColW, kLine},
                      heads[k + 1].line2);
    }
    int y = kTableTop + kHeadH;
    // Bands behind the rows, every other one shaded, under the captions.
    {
        int yb = y;
        // Band r is shaded when r is odd, that is the second, fourth and later rows.
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const int h = rowLines(rows[r]) * kLine;
            // A band starts right of the state column, so a state caption spanning several rows
            // lies on no band. It is as wide as the member column plus all the load columns.
            caps.band(frame, {kTableLeft + kStateW, yb, kMemberW + int(heads.size()) * kColW, h},
                      r % 2 == 1);
            yb += h;
        }
    }
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const Row& row = rows[r];
        const int h = rowLines(row) * kLine;
        // A non-empty state gets one caption as tall as its own row plus every following row whose
        // state is empty. For the quay-wall "常時", the bottom-slab and side-wall rows of two lines
        // each give 840 twips.
        if (*row.state) {
            int span = h;
            for (std::size_t q = r + 1; q < rows.size() && *rows[q].state == '\0'; ++q)
                span += rowLines(rows[q]) * kLine;
            caps.cell("FFF", frame, {kTableLeft, y, kStateW, span}, row.state);
        }
        // The member goes on the row's first line and the remark on its second, so a three-line
        // row leaves its third caption line empty.
        caps.cell("FFF", frame, {kTableLeft + kStateW, y, kMemberW, kLine}, row.member);
        caps.cell("FFF", frame, {kTableLeft + kStateW, y + kLine, kMemberW, kLine}, row.remark);
        // Each label is placed at its column's x, k lines down the row. Its text starts empty,
        // waiting for ShowFactorPage, except for quay-wall dashes, which get "(-)".
        for (const Cell& c : row.cells)
            for (std::size_t k = 0; k < c.labels.size(); ++k)
                t.add({label,
                       c.labels[k],
                       ControlKind::Label,
                       "FFF",
                       frame,
                       {colLeft + c.col * kColW, y + int(k) * kLine, kColW, kLine},
                       isDash(label, c.labels[k]) ? "(-)" : ""});
        y += h;
    }
    // The returned y is the bottom of the last row in frame coordinates, the same sum tableHeight
    // gives for the same rows.
    return y;
}

// The row of the table's edit box: caption, edit box, "変更", legend, note.
constexpr int kSettingRowH = 480;
// Callers place this row at the table height + 30, inside the 480 twips they add to the frame. The
// box and button names (T係係/b_kk, T防係/b_bk) are the ones TableParts later looks up.
void addSettingRow(Captions& caps, int frame, int y, const char* box, const char* button,
                   const char* legend, const char* note) {
    ControlTable& t = caps.table();
    caps.add("FFF", frame, {kTableLeft, y + 105, 1440, 240}, "荷重係数の設定");
    t.add({box, kNoIndex, ControlKind::TextBox, "FFF", frame, {1560, y + 75, 900, 300}, "", true});
    t.add({button, kNoIndex, ControlKind::Button, "FFF", frame, {2580, y + 45, 1200, 360}, "変更"});
    caps.add("FFF", frame, {3960, y, 7650, 240}, legend);
    caps.add("FFF", frame, {3960, y + 240, 7650, 240}, note);
}

// For the quay-wall rows: seven rows of two lines = 2940 twips, so 270 + 420 + 2940 = 3630. For
// the breakwater rows: seventeen lines = 3570 twips, so 4260.
int tableHeight(std::span<const Row> rows) {
    int h = kTableTop + kHeadH;
    for (const Row& r : rows) h += rowLines(r) * kLine;
    return h;
}

// Tab "係数３": one box with its caption.
void addBox(ControlTable& t, int frame, int index, int x, int y) {
    // Every factor box has the name txt_ks1. Its index both places it and, through txt_ks1Field,
    // chooses its data field.
    t.add({"txt_ks1", index, ControlKind::TextBox, "FFF", frame, {x, y, 840, 300}, "0.00", true});
}

void addTab0(Captions& caps) {
    ControlTable& t = caps.table();
    const int h = tableHeight(kKeisenganRows);
    // Frame 42 is 3630 + 480 + 120 = 4230 twips high.
    const int frameH = h + kSettingRowH + 120;
    t.add({"FFF",
           42,
           ControlKind::Frame,
           "ST4",
           0,
           {60, 60, 11730, frameH},
           "荷重の組合せと荷重係数(γｆ)－係船岸"});
    addFactorTable(caps, 42, "l_kk", kKeisenganHeads, kKeisenganRows);
    addSettingRow(caps, 42, h + 30, "T係係", "b_kk", "()なし、終局時、（）使用時",
                  "※常時－側壁は係数２の値を使用します");
    // The reset buttons start at 60 + 4230 + 60 = 4350 twips, and the second is 420 twips lower.
    // The note label sits beside them, starting 45 twips higher.
    const int y = 60 + frameH + 60;
    const char* tip = "γf－係船岸のすべての係数をインストール時の状態に戻します";
    t.add({"cmdKS1",
           0,
           ControlKind::Button,
           "ST4",
           0,
           {60, y, 3300, 360},
           "安全係数の初期化(H11基準)",
           false,
           tip});
    // Index 1 is the H19 reset; cmdKS1_Click reads the index to choose its text and the defaults
    // it loads.
    t.add({"cmdKS1",
           1,
           ControlKind::Button,
           "ST4",
           0,
           {60, y + 420, 3300, 360},
           "安全係数の初期化(H19基準)",
           false,
           tip});
    t.add({"Lbl",
           352,
           ControlKind::Label,
           "ST4",
           0,
           {3600, y - 45, 8190, 1950},
           "※H11基準とH19基準の変更点",
           true});
}

void addTab1(Captions& caps) {
    ControlTable& t = caps.table();
    const int h = tableHeight(kBouhateiRows);
    t.add({"FFF",
           43,
           ControlKind::Frame,
           "ST4",
           1,
           {60, 60, 11730, h + kSettingRowH + 120},
           "荷重の組合せと荷重係数(γｆ)－防波堤"});
    addFactorTable(caps, 43, "l_bk", kBouhateiHeads, kBouhateiRows);
    addSettingRow(caps, 43, h + 30, "T防係", "b_bk",
                  "()なし、終局時、（）使用時、[]終局時向きを考慮する場合(底版)",
                  "※地震時－側壁は係数１の値を使用します");
}

void addTab2(Captions& caps) {
    ControlTable& t = caps.table();
    constexpr int rowH = 360;
    // top = 300 + 420 + 90 = 810 twips, and the frame height is 810 + 4·360 + 120 = 2370. The
    // material frame is one row shorter because it has three rows.
    constexpr int top = 300 + 2 * kLine + 90;  // first row, below the column heads
    constexpr int frameH = top + 4 * rowH + 120;
    // 構造物係数(γi): four rows of one box.
    t.add({"FFF", 48, ControlKind::Frame, "ST4", 2, {60, 60, 2520, frameH}, "構造物係数(γi)"});
    const char* gi[][2] = {
        {"終局限界", "地震時"}, {"", "その他"}, {"使用限界", ""}, {"疲労限界", ""}};
    for (int r = 0; r < 4; ++r) {
        caps.add("FFF", 48, {120, top + r * rowH + 45, 780, kLine}, gi[r][0]);
        caps.add("FFF", 48, {900, top + r * rowH + 45, 660, kLine}, gi[r][1]);
        // The γi boxes are txt_ks1 6 to 9, one per row.
        addBox(t, 48, 6 + r, 1560, top + r * rowH);
    }
    // 部材係数(γb): 曲げ, せん断 コンクリート, せん断 補強筋 against the states.
    constexpr int colW = 1080, col0 = 1680;
    t.add({"FFF",
           46,
           ControlKind::Frame,
           "ST4",
           2,
           {2700, 60, col0 + 3 * colW + 120, frameH},
           "部材係数(γb)"});
    caps.cell("FFF", 46, {col0, 300, colW, 2 * kLine}, "曲げ");
    caps.cell("FFF", 46, {col0 + colW, 300, 2 * colW, kLine}, "せん断");
    caps.cell("FFF", 46, {col0 + colW, 300 + kLine, colW, kLine}, "コンクリート");
    caps.cell("FFF", 46, {col0 + 2 * colW, 300 + kLine, colW, kLine}, "補強筋");
    const char* gb[][2] = {
        {"終局限界", "常時"}, {"", "地震時"}, {"使用限界", ""}, {"疲労限界", ""}};
    // Box indices per row for 曲げ, せん断コンクリート and せん断補強筋. A -1 leaves that cell empty, so the
    // serviceability and fatigue rows hold only a bending box (4 and 5).
    const int gbBoxes[4][3] = {{0, 1, 16}, {2, 3, 17}, {4, -1, -1}, {5, -1, -1}};
    for (int r = 0; r < 4; ++r) {
        caps.add("FFF", 46, {120, top + r * rowH + 45, 780, kLine}, gb[r][0]);
        caps.add("FFF", 46, {900, top + r * rowH + 45, 720, kLine}, gb[r][1]);
        for (int k = 0; k < 3; ++k)
            if (gbBoxes[r][k] >= 0)
                addBox(t, 46, gbBoxes[r][k], col0 + k * colW + 120, top + r * rowH);
    }
    // 材料係数（γm）: γc and γs against the limit states.
    constexpr int mW = 1140, m0 = 1140;
    t.add({"FFF",
           50,
           ControlKind::Frame,
           "ST4",
           2,
           {7860, 60, m0 + 2 * mW + 120, frameH - rowH},
           "材料係数（γm）"});
    caps.cell("FFF", 50, {m0, 300, mW, kLine}, "コンクリート");
    caps.cell("FFF", 50, {m0, 300 + kLine, mW, kLine}, "(γc)");
    caps.cell("FFF", 50, {m0 + mW, 300, mW, kLine}, "鉄筋");
    caps.cell("FFF", 50, {m0 + mW, 300 + kLine, mW, kLine}, "(γs)");
    const char* gm[] = {"終局限界", "使用限界", "疲労限界"};
    for (int r = 0; r < 3; ++r) {
        caps.add("FFF", 50, {120, top + r * rowH + 45, 960, kLine}, gm[r]);
        // Row r holds γc at 10 + 2r and γs at 11 + 2r, so the material boxes are 10 to 15.
        addBox(t, 50, 10 + 2 * r, m0 + 150, top + r * rowH);
        addBox(t, 50, 11 + 2 * r, m0 + mW + 150, top + r * rowH);
    }
}

// ---------------------------------------------------------------------------

const QColor kBlack{0, 0, 0};
// kRed marks the chosen label; kBlack restores the one chosen before.
const QColor kRed{255, 0, 0};

QLabel* label(MainContext& c, const char* name, int index) {
    return c.controls.as<QLabel>(name, index);
}
QLineEdit* box(MainContext& c, const char* name, int index = kNoIndex) {
    return c.controls.as<QLineEdit>(name, index);
}

// Rounds to 0.001 by the rounding method the design data names (MarumeHouhou). CopyFactorPage
// stores and compares values through it.
double round3(MainContext& c, double v) { return data::Cal_Marume(v, 0.001, 0, c.d.MarumeHouhou); }

// Calls `handler` when the left button is pressed on `widget`.
class ClickFilter : public QObject {
  public:
    // The filter is a child of the widget and is destroyed with it. It acts only once installed on
    // the widget, which clickable does.
    ClickFilter(QWidget* w, std::function<void()> handler)
        : QObject(w), handler_(std::move(handler)) {}

  protected:
    // A left press runs the handler and is consumed by returning true. Every other event passes on
    // untouched.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            handler_();
            return true;
        }
        return false;
    }

  private:
    std::function<void()> handler_;
};

// Selecting and changing a label, shared by both tables.
struct TableParts {
    // selected refers into the design data, so choosing a label changes the stored selection.
    // brackets is true only for the breakwater table, and chosenFactor also uses it to pick which
    // list to search.
    const char* label;
    const char* box;
    bool brackets;
    int16_t& selected;
};

TableParts bouhatei(MainContext& c) { return {"l_bk", "T防係", true, c.d.AnzenKeisuuSelB}; }
TableParts keisengan(MainContext& c) { return {"l_kk", "T係係", false, c.d.AnzenKeisuuSelK}; }

void selectLabel(MainContext& c, const TableParts& p, int index) {
    // The label at the old selection turns black before the new one turns red, so only one label
    // of a table is red at a time.
    setTextColor(label(c, p.label, p.selected), kBlack);
    QLabel* l = label(c, p.label, index);
    setTextColor(l, kRed);
    p.selected = int16_t(index);
    box(c, p.box)->setText(HeldPatternText(FactorLabelNumber(l->text(), p.brackets), "0.0"));
}

// The factor the chosen label of a table shows, or null for a "(-)" label.
const double* chosenFactor(MainContext& c, const TableParts& p) {
    // The result points into the design data, not at the label text. A quay-wall dash yields null,
    // and changeLabel then skips the range check.
    if (p.brackets) {
        for (const auto& l : kBouhatei)
            if (l.index == p.selected) return &(c.d.AnzenKeisuuB.*l.field);
    } else {
        for (const auto& l : kKeisengan)
            if (l.index == p.selected && l.field) return &(c.d.AnzenKeisuuK.*l.field);
    }
    return nullptr;
}

// "変更": the value of the box into the chosen label. A text that is no
// number is refused naming the chosen factor, as a save refuses it
// (binding::EntryRefusal), and so is a number outside the range of a factor
// (below 0.01, nothing entered reading 0, or beyond its magnitude), in the
// words of the input checks and zuv-calc, naming the factor by its table,
// row and column; the box then shows the label's value again.
void changeLabel(MainContext& c, const TableParts& p) {
    QLabel* l = label(c, p.label, p.selected);
    QLineEdit* entry = box(c, p.box);
    const Entry typed = JudgeEntry(entry->text());
    const double* factor = chosenFactor(c, p);
    // Order of checks: a text that is no number, or that reads beyond a number, goes to
    // EntryRefusal. A number is tested against the factor's range only when the label has a
    // factor. Any refusal restores the box from the label and leaves the label as it was.
    std::optional<binding::RefusalWords> refused;
    if (typed.kind == EntryKind::NoNumber || typed.kind == EntryKind::Beyond)
        refused = binding::EntryRefusal(c.d, entry, entry->text(), factor);
    else if (factor)
        refused = binding::OutsideBoundRefusal(c.d, *factor, typed.value);
    if (refused) {
        binding::Refuse(c.prompt, *refused);
        entry->setText(HeldPatternText(FactorLabelNumber(l->text(), p.brackets), "0.0"));
        return;
    }
    const double v = typed.value;
    if (v > 0) {
        const QString t = l->text();
        // The value the label lists, taken over unchanged, stays as listed
        // with all its decimals; a value typed is held to one decimal.
        const double listed = FactorLabelNumber(t, p.brackets);
        // A value taken over unchanged leaves the label alone. Example: data 1.15 shows as "1.15";
        // selecting it puts 1.15 in the box, and pressing 変更 returns here, so the label is not cut
        // to one decimal. The tolerance is relative above magnitude 1 and 1e-9 below it.
        if (std::fabs(v - listed) <= 1e-9 * std::max(1.0, std::fabs(v))) return;
        // The form comes from the label's current text; a bracket counts only in the breakwater
        // table.
        FactorForm form = FactorForm::Plain;
        if (t.startsWith('('))
            form = FactorForm::Paren;
        else if (p.brackets && t.startsWith('['))
            form = FactorForm::Bracket;
        // The typed value passes through PatternText "0.0" and back through BoxNumber, so the
        // label keeps it as shown with one decimal. CopyFactorPage later stores that value rounded
        // to 0.001.
        l->setText(FactorLabelText(BoxNumber(PatternText(v, "0.0")), form));
        return;
    }
    // A "(-)" label holds no factor.
    InputError(c.prompt, "０以下の値は無効です！");
    // The box shows the label's value again, as it does after a refusal.
    box(c, p.box)->setText(HeldPatternText(FactorLabelNumber(l->text(), p.brackets), "0.0"));
}

class SafetyFactorUnit : public PageUnit {
  public:
    // The tabs go through one Captions in the order 0, 1, 2, so CapST4 and RowST4 indices run
    // across all three tabs. addControls must run before connect, which reads centred_, bands_ and
    // shaded_.
    void addControls(PageSetTables& tables) override {
        Captions caps(tables["ST4"], centred_);
        addTab0(caps);
        addTab1(caps);
        addTab2(caps);
        bands_ = caps.bands();
        shaded_ = caps.shaded();
    }

    void connect(MainContext& c) override {
        // Every handler captures the context by address and runs through pageCommand, so the
        // context must outlive the controls.
        MainContext* ctx = &c;
        for (const auto& l : kBouhatei)
            clickable(c, "l_bk", l.index,
                      [ctx, i = l.index] { pageCommand(*ctx, [ctx, i] { l_bk_Click(*ctx, i); }); });
        for (const auto& l : kKeisengan)
            clickable(c, "l_kk", l.index,
                      [ctx, i = l.index] { pageCommand(*ctx, [ctx, i] { l_kk_Click(*ctx, i); }); });
        QObject::connect(c.controls.as<QPushButton>("b_bk"), &QPushButton::clicked,
                         [ctx] { pageCommand(*ctx, [ctx] { b_bk_Click(*ctx); }); });
        QObject::connect(c.controls.as<QPushButton>("b_kk"), &QPushButton::clicked,
                         [ctx] { pageCommand(*ctx, [ctx] { b_kk_Click(*ctx); }); });
        for (int k = 0; k <= 1; ++k)
            QObject::connect(c.controls.as<QPushButton>("cmdKS1", k), &QPushButton::clicked,
                             [ctx, k] { pageCommand(*ctx, [ctx, k] { cmdKS1_Click(*ctx, k); }); });
        for (int k = 0; k < kTxtKs1Count; ++k) connectFactorBox(ctx, k);
        // The heads and row captions of the tables centred in their cells.
        for (int n : centred_) label(c, "CapST4", n)->setAlignment(Qt::AlignCenter);
        // The eight lines of the note in a smaller type, beside the buttons.
        QFont small = label(c, "Lbl", 352)->font();
        small.setPixelSize(11);
        label(c, "Lbl", 352)->setFont(small);
        label(c, "Lbl", 352)->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // setAutoFillBackground makes each band paint its palette's Window colour: light grey
        // (232) when shaded, white otherwise.
        for (int n = 0; n < bands_; ++n) {
            QWidget* b = c.controls.get("RowST4", n);
            b->setAutoFillBackground(true);
            QPalette p = b->palette();
            const bool shaded = std::find(shaded_.begin(), shaded_.end(), n) != shaded_.end();
            p.setColor(QPalette::Window, shaded ? QColor(232, 232, 232) : QColor(255, 255, 255));
            b->setPalette(p);
        }
    }

    // The note text is set here; at creation the label holds only its heading.
    void initialLook(MainContext& c) override { label(c, "Lbl", 352)->setText(FactorChangeNote()); }

  private:
    static void clickable(MainContext& c, const char* name, int index, std::function<void()> h) {
        // Each clickable label is centred, gets a hand cursor and gets a ClickFilter that the
        // label owns.
        QLabel* l = label(c, name, index);
        l->setAlignment(Qt::AlignCenter);
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(new ClickFilter(l, std::move(h)));
    }

    // A factor box: the text on entry is kept; a number below the factor's
    // range (or nothing) is refused on leaving, in the words of the input
    // checks naming the factor, and the kept text comes back. A text that is
    // no number stays as typed, for the save and the calculation to refuse
    // naming the box, as a number beyond the factor's range does.
    void connectFactorBox(MainContext* c, int index) {
        QLineEdit* b = box(*c, "txt_ks1", index);
        OnFocus(
            b,
            [this, b] {
                SelectWhole(b);
                // KeisuuMaeText_ is shared by all the boxes and holds the text of the box that
                // last got the focus; a refusal on leaving restores it.
                KeisuuMaeText_ = b->text();
            },
            [this, c, b, index] {
                const Entry typed = JudgeEntry(b->text());
                const bool number =
                    typed.kind == EntryKind::Number || typed.kind == EntryKind::Blank;
                // Only a number or a blank is tested here, and only against the lower bound of the
                // box's field.
                if (number)
                    if (const auto refused = binding::BelowBoundRefusal(
                            c->d, txt_ks1Field(c->d, index), typed.value)) {
                        binding::Refuse(c->prompt, *refused);
                        b->setText(KeisuuMaeText_);
                    }
                // A value held with more decimals than the box shows (a
                // data file may hold one) is not rounded by passing through.
                RewriteLeftBox(b, "0.00");
            });
    }

    QString KeisuuMaeText_;     // the text of a factor box when it got the focus
    std::vector<int> centred_;  // CapST4 captions centred in their cells
    std::vector<int> shaded_;   // RowST4 bands shaded
    int bands_ = 0;
};

}  // namespace

// Read-only views of the two label lists, so other code walks the same order and fields as this
// page.
std::span<const BouhateiFactorLabel> bouhateiFactorLabels() { return kBouhatei; }
std::span<const KeisenganFactorLabel> keisenganFactorLabels() { return kKeisengan; }

// Maps a txt_ks1 index to its field through data::memberFactorField, the same mapping used by the
// box checks and CopyFactorPage.
double& txt_ks1Field(data::DesignData& d, int index) { return data::memberFactorField(d, index); }

QString FactorLabelText(double value, FactorForm form) {
    // Example: 1.2 in Paren form gives "(1.2)". Dash ignores the value, and the return after the
    // switch covers a form outside the enumerators.
    const QString v = HeldPatternText(value, "0.0");
    switch (form) {
        case FactorForm::Plain: return v;
        case FactorForm::Paren: return '(' + v + ')';
        case FactorForm::Bracket: return '[' + v + ']';
        case FactorForm::Dash: return QStringLiteral("(-)");
    }
    return v;
}

double FactorLabelNumber(const QString& text, bool brackets) {
    // Only the opening sign is removed, so "(1.0)" hands "1.0)" to BoxNumber. With brackets false
    // a leading '[' stays, and quay-wall labels have none.
    if (text.startsWith('(') || (brackets && text.startsWith('['))) return BoxNumber(text.mid(1));
    return BoxNumber(text);
}

// Dash labels are skipped and keep their "(-)". The red mark of the chosen labels is left as it
// is.
void ShowFactorPage(MainContext& c) {
    for (const auto& l : kBouhatei)
        label(c, "l_bk", l.index)->setText(FactorLabelText(c.d.AnzenKeisuuB.*l.field, l.form));
    for (const auto& l : kKeisengan)
        if (l.field)
            label(c, "l_kk", l.index)->setText(FactorLabelText(c.d.AnzenKeisuuK.*l.field, l.form));
    for (int k = 0; k < kTxtKs1Count; ++k)
        box(c, "txt_ks1", k)->setText(PatternText(txt_ks1Field(c.d, k), "0.00"));
}

// In Store mode each field takes its shown value rounded by round3, and the result is always
// false. In any other mode nothing is written, and the result is true as soon as one rounded shown
// value differs from its field. Labels and boxes are read in the same lists ShowFactorPage fills.
bool CopyFactorPage(MainContext& c, main::GetMode mode) {
    bool differs = false;
    auto copy = [&](double& field, double shown) {
        const double v = round3(c, shown);
        if (mode == main::GetMode::Store)
            field = v;
        else if (v != field)
            differs = true;
    };
    for (const auto& l : kBouhatei)
        copy(c.d.AnzenKeisuuB.*l.field, FactorLabelNumber(label(c, "l_bk", l.index)->text(), true));
    for (const auto& l : kKeisengan)
        if (l.field)
            copy(c.d.AnzenKeisuuK.*l.field,
                 FactorLabelNumber(label(c, "l_kk", l.index)->text(), false));
    for (int k = 0; k < kTxtKs1Count; ++k)
        copy(txt_ks1Field(c.d, k), BoxNumber(box(c, "txt_ks1", k)->text()));
    return differs;
}

// Any index other than 1 gets the H11 text. Anything but Ok leaves the data untouched; otherwise
// data::Set_AnzenKeisuDefault receives the index, and ShowFactorPage shows every label and box
// again.
void cmdKS1_Click(MainContext& c, int index) {
    const char* text = index == 1 ? "安全係数をH19基準に基づいて初期化します"
                                  : "安全係数をH11基準に基づいて初期化します";
    const PromptAnswer a =
        c.prompt.ask({PromptIcon::Exclamation, PromptButtons::OkCancel, "係数", text, 1});
    if (a != PromptAnswer::Ok) return;
    data::Set_AnzenKeisuDefault(c.d, int16_t(index));
    ShowFactorPage(c);
}

// Thin handlers; each builds its TableParts afresh, so selected always refers to the current
// design data.
void l_bk_Click(MainContext& c, int index) { selectLabel(c, bouhatei(c), index); }
void l_kk_Click(MainContext& c, int index) { selectLabel(c, keisengan(c), index); }
void b_bk_Click(MainContext& c) { changeLabel(c, bouhatei(c)); }
void b_kk_Click(MainContext& c) { changeLabel(c, keisengan(c)); }

// Fixed text of note label Lbl 352, set by initialLook.
QString FactorChangeNote() {
    return QStringLiteral(
        "※H11基準とH19基準との変更点\n"
        "　荷重係数(γf)\n"
        "    防波堤－底版－揚圧力　　 1.3[0.7]→1.2[0.8]\n"
        "    防波堤－側壁－波力　　　 1.3→1.2\n"
        "　 部材係数(γb)\n"
        "　  曲げ常時[地震時] 　　　　 1.15[1,0]→1.1[1.1]\n"
        "　  せん断ｺﾝｸﾘｰﾄ常時[地震時]　1.3[1.15]→1.3[1.3]\n"
        "　  せん断補強筋常時[地震時]　1.15[1.0]→1.1[1.1]");
}

// Factory of the ST4 page unit; its controls exist only after addControls has run.
std::unique_ptr<PageUnit> makeSafetyFactorUnit() { return std::make_unique<SafetyFactorUnit>(); }

}  // namespace zuv::ui::input_pages
