#include "ui/rebar/bar_editor_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <array>
#include <map>
#include <utility>
#include <vector>

#include "data/codes.h"
#include "data/rebar_names.h"
#include "design/not_computed_notice.h"
#include "ui/platform/command_guard.h"
#include "ui/platform/label_fit.h"
#include "ui/platform/screen_fit.h"

namespace zuv::ui::rebar {

namespace rules = design::rules;
using data::DesignData;
using namespace data::codes;

// ---------------------------------------------------------------------------
// Labels that act as buttons: a click, and a double click that follows the
// click of its first press (the release after a double click is no click).

class LabelClicks : public QObject {
  public:
    using Handler = std::function<void()>;
    explicit LabelClicks(QObject* parent) : QObject(parent) {}

    void add(QWidget* w, Handler click, Handler dblClick) {
        handlers_[w] = {std::move(click), std::move(dblClick)};
        w->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        auto it = handlers_.find(o);
        if (it == handlers_.end()) return false;
        auto* w = static_cast<QWidget*>(o);
        switch (e->type()) {
            case QEvent::MouseButtonPress: return true;
            case QEvent::MouseButtonRelease: {
                if (swallow_ == o) {
                    swallow_ = nullptr;
                    return true;
                }
                const auto* m = static_cast<QMouseEvent*>(e);
                if (m->button() == Qt::LeftButton && w->rect().contains(m->position().toPoint()))
                    it->second.first();
                return true;
            }
            case QEvent::MouseButtonDblClick:
                swallow_ = o;
                it->second.second();
                return true;
            default: return false;
        }
    }

  private:
    std::map<QObject*, std::pair<Handler, Handler>> handlers_;
    QObject* swallow_ = nullptr;
};

// ---------------------------------------------------------------------------
// The controls

namespace {

// How a label of the form looks.
enum class Look {
    Plain,         // as the table builds it
    Title,         // the location's name: large and bold
    Value,         // a value: single border, window background
    Caption,       // a caption: single border, tooltip background
    CaptionLight,  // the captions of the allowable stresses: 3-D light
    Unit,          // a unit: no border, transparent
    Button,        // "≫", "≪", "全指定": 3-D light with a border
};

struct LookOf {
    const char* name;
    int index;
    Look look;
    bool underline;
};

// Containers without a border: name, index, parent, parent index, rectangle.
struct Container {
    const char* name;
    int index;
    const char* parent;
    int parentIndex;
    TwipsRect rect;
};

constexpr int kRowH = 18;   // pitch of the grid rows and result rows (px)
constexpr int kCellH = 19;  // a cell overlaps the next one by its border
constexpr int kColW = 60;   // pitch of the grid columns and result columns
constexpr int kDialogW = 792;
constexpr int kDialogH = 566;

// The form origin of the frames (px).
constexpr int kGridX = 14, kGridY = 112;
constexpr int kResultY = 328;

const std::vector<Container>& containers() {
    static const std::vector<Container> c = {
        {"FFF", 0, "", kNoIndex, pxRect(kGridX, kGridY, 470, 214)},
        {"fra_gj", kNoIndex, "", kNoIndex, pxRect(kGridX, kResultY, 552, 216)},
        {"FFF", 2, "fra_gj", kNoIndex, pxRect(366, 72, 184, 72)},
        {"FFF", 1, "fra_gj", kNoIndex, pxRect(366, 144, 184, 72)},
        {"fra_ko", kNoIndex, "", kNoIndex, pxRect(kGridX, kResultY, 552, 216)},
        {"fra_fu", kNoIndex, "", kNoIndex, pxRect(kGridX, kGridY, 580, 218)},
        {"fra_fug", kNoIndex, "", kNoIndex, pxRect(kGridX, kGridY, 770, 218)},
        {"fraPw", kNoIndex, "", kNoIndex, pxRect(390, kResultY + 4, 124, 40)},
    };
    return c;
}

struct Tables {
    std::vector<ControlSpec> specs;
    std::vector<LookOf> looks;
};

// One column of a result block.
struct Col {
    const char* caption;
    const char* unit;
    const char* value;  // the value label's name and index
    int valueIndex;
    bool over = false;  // the caption stands over the unit row as a fraction
    int width = kColW;
};

// Builds the control tables of the form: `add` one control, `block` a result
// block, `footingTable` the footing cells.
struct TableBuilder {
    using K = ControlKind;
    Tables t;

    void add(const char* name, int index, K kind, const char* parent, int parentIndex, TwipsRect r,
             const char* caption, Look look = Look::Plain, bool underline = false) {
        t.specs.push_back({name, index, kind, parent, parentIndex, r, caption});
        if (kind == K::Label) t.looks.push_back({name, index, look, underline});
    }
    // A result block: title, a caption row, a unit row and a value row; the
    // labels `names`(first) title, (first + 1 ..) captions, then units.
    void block(const char* parent, int parentIndex, const char* names, int first, int x, int y,
               const char* title, std::initializer_list<Col> cols, Look captions = Look::Caption) {
        int w = 0;
        for (const Col& c : cols) w += c.width;
        add(names, first, K::Label, parent, parentIndex, pxRect(x, y, w + 1, kCellH), title,
            Look::Caption);
        const int n = static_cast<int>(cols.size());
        int k = 0, cx = x;
        for (const Col& c : cols) {
            add(names, first + 1 + k, K::Label, parent, parentIndex,
                pxRect(cx, y + kRowH, c.width + 1, kCellH), c.caption, captions, c.over);
            add(names, first + 1 + n + k, K::Label, parent, parentIndex,
                pxRect(cx, y + 2 * kRowH, c.width + 1, kCellH), c.unit, Look::Unit);
            add(c.value, c.valueIndex, K::Label, parent, parentIndex,
                pxRect(cx, y + 3 * kRowH, c.width + 1, kCellH), "", Look::Value);
            cx += c.width;
            ++k;
        }
    }
    // The four footing cells, their side captions and shear buttons.
    // `heads`: the indexes of the captions "フーチング", "上側", "下側", "せん断補強筋".
    void footingTable(const char* frame, const char* cells, std::array<int, 4> heads, int sides,
                      int firstButton) {
        add("lbl_ft", heads[0], K::Label, frame, kNoIndex, pxRect(0, 0, 81, 23), "フーチング",
            Look::Caption);
        add("lbl_ft", heads[1], K::Label, frame, kNoIndex, pxRect(80, 0, 61, 23), "上側",
            Look::Caption);
        add("lbl_ft", heads[2], K::Label, frame, kNoIndex, pxRect(140, 0, 61, 23), "下側",
            Look::Caption);
        add("lbl_ft", heads[3], K::Label, frame, kNoIndex, pxRect(200, 0, 101, 23), "せん断補強筋",
            Look::Caption);
        for (int k = 0; k <= 1; ++k) {
            const int y = 22 + 22 * k;
            add("lbl_ft", sides + k, K::Label, frame, kNoIndex, pxRect(0, y, 81, 23), "",
                Look::Caption);
            add(cells, 2 * k, K::Label, frame, kNoIndex, pxRect(80, y, 61, 23), "", Look::Value);
            add(cells, 2 * k + 1, K::Label, frame, kNoIndex, pxRect(140, y, 61, 23), "",
                Look::Value);
            add("Cmd補", firstButton + k, K::Button, frame, kNoIndex, pxRect(201, y + 1, 99, 21),
                "補強筋の設定");
        }
    }
};

// The title, the bar diameters, the cell grid and the results of the
// selected cell (limit-state and allowable-stress methods).
void addCellTables(TableBuilder& b) {
    using K = ControlKind;
    b.add("lbl_tt", kNoIndex, K::Label, "", kNoIndex, pxRect(10, 4, 521, 30), "", Look::Title);
    b.add("Frame2", kNoIndex, K::Frame, "", kNoIndex, pxRect(16, 34, 446, 74), "鉄筋径");
    b.add("Chk倍", kNoIndex, K::CheckBox, "Frame2", kNoIndex, pxRect(10, 30, 64, 20), "倍ﾋﾟｯﾁ");
    b.add("Lbl", 1, K::Label, "Frame2", kNoIndex, pxRect(76, 19, 44, 18), "主鉄筋");
    b.add("Lbl", 2, K::Label, "Frame2", kNoIndex, pxRect(76, 45, 44, 18), "副鉄筋");
    for (int i = 0; i <= 11; ++i) {
        b.add("opt_1", i, K::Button, "Frame2", kNoIndex, pxRect(124 + 26 * i, 16, 25, 22), "");
        b.add("chk_1", i, K::Button, "Frame2", kNoIndex, pxRect(124 + 26 * i, 42, 25, 22), "");
    }

    // The cell grid; its rows and columns are placed when it opens.
    b.add("Label11", kNoIndex, K::Label, "FFF", 0, pxRect(0, 0, 61, kCellH), "Ｎｏ", Look::Caption);
    static const char* const kHeaders[] = {"Ⅰ", "Ⅱ", "Ⅲ", "Ⅰ’", "Ⅲ’"};
    static const char* const kRows[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};
    for (int c = 0; c <= 4; ++c) {
        b.add("lbl_1", 10 * c + 9, K::Label, "FFF", 0, pxRect(60 + 60 * c, 0, 61, kCellH),
              kHeaders[c], Look::Caption);
        for (int r = 0; r <= 8; ++r)
            b.add("lbl_1", 10 * c + r, K::Label, "FFF", 0, pxRect(60 + 60 * c, 0, 61, kCellH), "",
                  Look::Value);
        b.add("lbl_2", 10 * c, K::Label, "FFF", 0, pxRect(60 + 60 * c, 0, 61, kCellH), "≫",
              Look::Button);
    }
    for (int r = 0; r <= 8; ++r) {
        b.add("lbl_1", 50 + r, K::Label, "FFF", 0, pxRect(0, 0, 61, kCellH), kRows[r],
              Look::Caption);
        b.add("lbl_3", r, K::Label, "FFF", 0, pxRect(360, 0, 61, kCellH), "≪", Look::Button);
    }
    b.add("lbl_3", 9, K::Label, "FFF", 0, pxRect(360, 0, 61, kCellH), "", Look::Button);
    b.add("lbl_2", 50, K::Label, "FFF", 0, pxRect(0, 0, 61, kCellH), "", Look::Button);
    b.add("lbl_2", 60, K::Label, "FFF", 0, pxRect(360, 0, 61, kCellH), "全指定", Look::Button);

    // Limit-state results of the selected cell.
    // Bending of the ordinary and of the earthquake state.
    auto bendingBlock = [&](const char* names, int y, const char* title, const char* values) {
        b.block("fra_gj", kNoIndex, names, 0, 0, y, title,
                {{"Md", "(kN･m)", values, 0},
                 {"d", "(cm)", values, 1},
                 {"Asn", "(cm2)", values, 2},
                 {"As", "(cm2)", values, 3},
                 {"Mud", "(kN・m)", values, 4},
                 {"γiMd ", "Mud", values, 5, true}});
    };
    bendingBlock("lbl_kt0", 0, "終局－曲げ(常時)", "lbl_a1");
    bendingBlock("lbl_kt1", 72, "終局－曲げ(地震時)", "lbl_a2");
    b.block("fra_gj", kNoIndex, "lbl_kt2", 0, 0, 144, "使用－ひび割れ",
            {{"Ms", "(kN･m)", "lbl_a3", 0},
             {"d", "(cm)", "lbl_a3", 1},
             {"As", "(cm2)", "lbl_a3", 2},
             {"σse", "(N/mm2)", "lbl_a3", 3},
             {"W", "(cm)", "lbl_a3", 4},
             {"Wlim", "(cm)", "lbl_a3", 5}});
    b.block("FFF", 1, "lbl_kt3", 0, 0, 0, "使用－塩化物イオン",
            {{"Cd", "(kg/m3)", "lbl_a3", 6},
             {"Clim", "(kg/m3)", "lbl_a3", 7},
             {"γiCd", "Clim", "lbl_a3", 8, true}});
    b.block("FFF", 2, "lbl_kt4", 0, 0, 0, "使用－圧縮応力",
            {{"Ms", "(kN・m)", "lbl_a3", 11},
             {"0.4f'ck", "(N/mm2)", "lbl_a3", 10},
             {"γiσc", "(N/mm2)", "lbl_a3", 9}});

    // Allowable-stress results of the selected cell.
    b.block("fra_ko", kNoIndex, "lbl_ko", 0, 0, 0, "曲げ",
            {{"M", "(kN・m)", "lbl_a", 0},
             {"d", "(cm)", "lbl_a", 1},
             {"Asn", "(cm2)", "lbl_a", 7},
             {"ピッチ", "(cm)", "lbl_a", 4},
             {"As", "(cm2)", "lbl_a", 2},
             {"J", "", "lbl_a", 3},
             {"σs", "(N/mm2)", "lbl_a", 5},
             {"σc", "(N/mm2)", "lbl_a", 6}});
    b.block("fra_ko", kNoIndex, "lbl_ko", 17, 0, 72, "抜け出し",
            {{"Ｔ", "(kN/m)", "lbl_a", 9}, {"σst", "(N/mm2)", "lbl_a", 8}});
    b.block("fra_ko", kNoIndex, "lbl_ko", 22, 132, 72, "許容応力度",
            {{"τa", "(N/mm2)", "lbl_a", 10},
             {"σsa", "(N/mm2)", "lbl_a", 11},
             {"σca", "(N/mm2)", "lbl_a", 12}},
            Look::CaptionLight);
}

// The footing tables of both methods, the reinforcement ratio and the
// buttons and notes of the form.
void addFootingTables(TableBuilder& b) {
    using K = ControlKind;
    // The footing, allowable-stress method.
    b.footingTable("fra_fu", "lbl_4", {60, 61, 62, 65}, 63, 2);
    b.block("fra_fu", kNoIndex, "lbl_ft", 66, 0, 70, "曲げ、せん断",
            {{"M", "(kN・m)", "lbl_a4", 0, false, 56},
             {"d", "(cm)", "lbl_a4", 1, false, 56},
             {"S", "(kN/m)", "lbl_a4", 2, false, 56},
             {"Asn", "(cm2)", "lbl_a4", 3, false, 56},
             {"ピッチ", "(cm)", "lbl_a4", 4, false, 56},
             {"As", "(cm2)", "lbl_a4", 5, false, 56},
             {"J", "", "lbl_a4", 6, false, 56},
             {"σs", "(N/mm2)", "lbl_a4", 7, false, 56},
             {"σc", "(N/mm2)", "lbl_a4", 8, false, 56},
             {"τ", "(N/mm2)", "lbl_a4", 9, false, 56}});
    b.block("fra_fu", kNoIndex, "lbl_ft", 87, 0, 142, "せん断補強筋",
            {{"Ab", "(cm2)", "lbl_a4", 10}, {"As", "(cm2)", "lbl_a4", 11}});
    b.block("fra_fu", kNoIndex, "lbl_ft", 92, 132, 142, "許容応力度",
            {{"σsa", "(N/mm2)", "lbl_a", 14},
             {"σca", "(N/mm2)", "lbl_a", 13},
             {"τa", "(N/mm2)", "lbl_a", 15}},
            Look::CaptionLight);

    // The footing, limit-state method.
    b.footingTable("fra_fug", "lbl_5", {18, 19, 20, 21}, 22, 0);
    b.add("LblFH", 0, K::Label, "fra_fug", kNoIndex, pxRect(320, 4, 40, 18), "γiVd ", Look::Plain,
          true);
    b.add("LblFH", 1, K::Label, "fra_fug", kNoIndex, pxRect(320, 22, 40, 18), "Vcd");
    b.add("LblFH", 2, K::Label, "fra_fug", kNoIndex, pxRect(362, 13, 96, 18), "：補強筋なし");
    b.add("LblFH", 3, K::Label, "fra_fug", kNoIndex, pxRect(470, 4, 40, 18), "γiVd ", Look::Plain,
          true);
    b.add("LblFH", 4, K::Label, "fra_fug", kNoIndex, pxRect(470, 22, 40, 18), "Vyd");
    b.add("LblFH", 5, K::Label, "fra_fug", kNoIndex, pxRect(512, 13, 96, 18), "：補強筋あり");
    // The ultimate shear of the ordinary and of the earthquake state: the
    // values Vyd = Vcd + Vsd, Vd, γi·Vd/Vcd and γi·Vd/Vyd.
    auto shearBlock = [&](int first, int x, const char* title, std::array<int, 4> v) {
        b.block("fra_fug", kNoIndex, "lbl_ft", first, x, 70, title,
                {{"Vyd = Vcd + Vsd", "(kN/m)", "lbl_a5", v[0], false, 180},
                 {"Vd", "(kN/m)", "lbl_a5", v[1]},
                 {"γiVd ", "Vcd", "lbl_a5", v[2], true},
                 {"γiVd ", "Vyd", "lbl_a5", v[3], true}});
    };
    shearBlock(0, 0, "せん断－終局常時", {1, 0, 2, 3});
    shearBlock(27, 372, "せん断－終局地震時", {5, 4, 6, 7});
    b.block("fra_fug", kNoIndex, "lbl_ft", 9, 0, 142, "せん断－使用時",
            {{"Vd", "(kN/m)", "lbl_a5", 12},
             {"0.7Vcd", "(kN/m)", "lbl_a5", 13},
             {"σwd", "(N/mm2)", "lbl_a5", 14},
             {"制限値", "(N/mm2)", "lbl_a5", 15}});
    // A second serviceability layout the form keeps hidden.
    for (int k = 8; k <= 11; ++k)
        b.add("lbl_a5", k, K::Label, "fra_fug", kNoIndex,
              pxRect(372 + 60 * (k - 8), 142 + 3 * kRowH, 61, kCellH), "", Look::Value);

    // The reinforcement ratio and its upper limit.
    b.add("Lbl", 3, K::Label, "fraPw", kNoIndex, pxRect(0, 0, 61, kCellH), "Pw", Look::Caption);
    b.add("LblPw", kNoIndex, K::Label, "fraPw", kNoIndex, pxRect(0, kRowH, 61, kCellH), "",
          Look::Value);
    b.add("Lbl", 4, K::Label, "fraPw", kNoIndex, pxRect(60, 0, 61, kCellH), "Pb*0.75",
          Look::Caption);
    b.add("LblPb75", kNoIndex, K::Label, "fraPw", kNoIndex, pxRect(60, kRowH, 61, kCellH), "",
          Look::Value);

    b.add("cmd_ok", kNoIndex, K::Button, "", kNoIndex, pxRect(582, 444, 85, 25), "ＯＫ");
    b.add("Command2", kNoIndex, K::Button, "", kNoIndex, pxRect(582, 476, 85, 25), "キャンセル");
    b.add("L2", kNoIndex, K::Label, "", kNoIndex, pxRect(14, 545, 380, 16),
          "斜線太字－倍ピッチ配筋、｢*｣－使用限界状態より決定");
    b.add("L1", kNoIndex, K::Label, "", kNoIndex, pxRect(400, 545, 240, 16),
          "Ⅰ'、Ⅲ'　隅角部モーメント修正後");
}

Tables makeTables() {
    TableBuilder b;
    addCellTables(b);
    addFootingTables(b);
    return std::move(b.t);
}

const Tables& tables() {
    static const Tables t = makeTables();
    return t;
}

QColor colourOf(rules::TextColour c, const QWidget* w) {
    switch (c) {
        case rules::TextColour::LightRed: return {255, 0, 0};
        case rules::TextColour::LightGreen: return {0, 255, 0};
        case rules::TextColour::Orange: return {255, 128, 0};
        // The ordinary text colour of the label, never the colour it shows now
        // (a red result must not stay red when the next one is within limits).
        case rules::TextColour::WindowText:
            return QApplication::palette(w).color(QPalette::WindowText);
        case rules::TextColour::Black: break;
    }
    return {0, 0, 0};
}

void setBackground(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// The light-green background of a selected cell.
const QColor kSelected(192, 255, 192);

// The location's name on one line over the editor. A name wider than the
// label (a wall name typed at length) is drawn condensed, and where even that
// is too wide it is cut in its middle: its start (the wall) and its end (the
// bar layer, which tells the four locations of a wall apart) stay in view,
// and the whole name is the label's tip.
void showLocationName(QLabel* l, const QString& name) {
    l->setText(name);
    l->setToolTip(QString());
    fitTextToLabel(l);
    const int room = l->contentsRect().width() - 2 * l->margin();
    const QFontMetrics metrics(l->font());
    if (room <= 0 || metrics.horizontalAdvance(name) <= room) return;
    l->setText(metrics.elidedText(name, Qt::ElideMiddle, room));
    l->setToolTip(name);
}

void setLook(QLabel* l, const LookOf& look) {
    const QPalette& app = QApplication::palette();
    switch (look.look) {
        case Look::Plain: break;
        case Look::Title: {
            QFont f = l->font();
            f.setPixelSize(19);
            f.setBold(true);
            l->setFont(f);
            l->setWordWrap(false);
            break;
        }
        case Look::Value:
            l->setFrameShape(QFrame::Box);
            setBackground(l, app.color(QPalette::Base));
            break;
        case Look::Caption:
            l->setFrameShape(QFrame::Box);
            setBackground(l, app.color(QPalette::ToolTipBase));
            break;
        case Look::CaptionLight:
        case Look::Button:
            l->setFrameShape(QFrame::Box);
            setBackground(l, app.color(QPalette::Button));
            break;
        case Look::Unit: break;
    }
    if (look.look != Look::Plain && look.look != Look::Title) l->setAlignment(Qt::AlignCenter);
    if (look.underline) {
        QFont f = l->font();
        f.setUnderline(true);
        l->setFont(f);
    }
}

}  // namespace

std::span<const ControlSpec> barEditorControls() { return tables().specs; }

// ---------------------------------------------------------------------------
// The dialog

BarEditorDialog::BarEditorDialog(DesignData& d, Prompt& prompt, rules::BarEditorForm& form,
                                 Host host, QWidget* parent)
    : QDialog(parent), d_(d), prompt_(prompt), host_(std::move(host)), editor_(d, prompt, form) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("配筋編集"));
    QFont f(QStringLiteral("Noto Sans CJK JP"));
    f.setPixelSize(12);
    setFont(f);
    setFixedSize(kDialogW, kDialogH);
    buildForm();
    connectHandlers();
}

BarEditorDialog::~BarEditorDialog() = default;

QLabel* BarEditorDialog::label(const std::string& name, int index) const {
    return controls_.as<QLabel>(name, index);
}

void BarEditorDialog::buildForm() {
    for (const Container& c : containers()) {
        QWidget* parent = *c.parent ? controls_.get(c.parent, c.parentIndex) : this;
        auto* w = new QWidget(parent);
        w->setObjectName(QString::fromUtf8(c.name) +
                         (c.index == kNoIndex ? QString() : QStringLiteral("(%1)").arg(c.index)));
        w->setGeometry(twipsToPx(c.rect));
        controls_.add(c.name, c.index, w);
    }
    buildControls(this, barEditorControls(), controls_);
    for (const LookOf& l : tables().looks) setLook(label(l.name, l.index), l);
    for (int i = 0; i <= 11; ++i) {
        auto* o = controls_.as<QPushButton>("opt_1", i);
        o->setCheckable(true);
        o->setAutoExclusive(true);
        controls_.as<QPushButton>("chk_1", i)->setCheckable(true);
    }
    // Enter presses no button behind the engineer's back.
    for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);
    // The footing frames and the results' value rows stand in front.
    for (const char* name : {"fra_fu", "fra_fug"}) controls_.get(name)->raise();
    controls_.get("fraPw")->raise();
    controls_.get("lbl_3", 9)->setEnabled(false);
    controls_.get("lbl_2", 50)->setEnabled(false);
    for (int k = 8; k <= 11; ++k) controls_.get("lbl_a5", k)->setVisible(false);
    label("L2")->setVisible(false);
}

void BarEditorDialog::connectHandlers() {
    clicks_ = new LabelClicks(this);
    auto both = [this](const char* name, int index, void (BarEditorDialog::*click)(int),
                       void (BarEditorDialog::*dbl)(int)) {
        clicks_->add(
            controls_.get(name, index), [this, click, index] { (this->*click)(index); },
            [this, dbl, index] { (this->*dbl)(index); });
    };
    for (int c = 0; c <= 4; ++c) {
        for (int r = 0; r <= 8; ++r)
            both("lbl_1", 10 * c + r, &BarEditorDialog::lbl_1_Click,
                 &BarEditorDialog::lbl_1_DblClick);
        both("lbl_2", 10 * c, &BarEditorDialog::lbl_2_Click, &BarEditorDialog::lbl_2_DblClick);
    }
    both("lbl_2", 60, &BarEditorDialog::lbl_2_Click, &BarEditorDialog::lbl_2_DblClick);
    for (int r = 0; r <= 8; ++r)
        both("lbl_3", r, &BarEditorDialog::lbl_3_Click, &BarEditorDialog::lbl_3_DblClick);
    for (int i = 0; i <= 3; ++i) {
        both("lbl_4", i, &BarEditorDialog::lbl_4_Click, &BarEditorDialog::lbl_4_DblClick);
        both("lbl_5", i, &BarEditorDialog::lbl_5_Click, &BarEditorDialog::lbl_5_DblClick);
    }
    for (int i = 0; i <= 11; ++i) {
        connect(controls_.as<QPushButton>("opt_1", i), &QPushButton::clicked, this,
                [this, i] { opt_1_Click(i); });
        connect(controls_.as<QPushButton>("chk_1", i), &QPushButton::clicked, this,
                [this, i] { chk_1_Click(i); });
    }
    for (int i = 0; i <= 3; ++i)
        connect(controls_.as<QPushButton>("Cmd補", i), &QPushButton::clicked, this,
                [this, i] { Cmd_Ho_Click(i); });
    connect(controls_.as<QCheckBox>("Chk倍"), &QCheckBox::clicked, this,
            [this] { ChkBai_Click(); });
    connect(controls_.as<QPushButton>("cmd_ok"), &QPushButton::clicked, this,
            [this] { cmd_ok_Click(); });
    connect(controls_.as<QPushButton>("Command2"), &QPushButton::clicked, this,
            [this] { Command2_Click(); });
}

void BarEditorDialog::guarded(const std::function<void()>& handler) {
    const bool done = guardCommand(prompt_, "配筋編集", handler);
    render();
    // What the handler met without area, in one box over the cells drawn
    // with it (a handler ended by an error has told that instead).
    const design::BarsWithoutArea met = editor_.takeBarsWithoutArea();
    if (done && !met.empty()) prompt_.ask(design::barsWithoutAreaNotice(d_, met));
}

void BarEditorDialog::Form_Load(int lower, int upper) {
    fitFixedWindow(*this);
    guarded([&] {
        editor_.Form_Load(lower, upper);
        // The bars of the current series within the limits, and those outside
        // them that cells of the check point hold, in italics with a tip;
        // the lower limit chosen.
        for (int i = 0; i <= 11; ++i) {
            const bool outside = editor_.outsideLimits(i);
            for (const char* name : {"opt_1", "chk_1"}) {
                auto* b = controls_.as<QPushButton>(name, i);
                b->setVisible(editor_.barOffered(i));
                b->setText(QString::number(d_.TekkinKei(i)));
                b->setChecked(false);
                QFont f = b->font();
                f.setItalic(outside);
                b->setFont(f);
                b->setToolTip(outside ? QStringLiteral("使用鉄筋径の範囲外（この検討点の配筋）")
                                      : QString());
            }
        }
        if (lower >= 0 && lower <= 11) controls_.as<QPushButton>("opt_1", lower)->setChecked(true);
        controls_.as<QCheckBox>("Chk倍")->setChecked(false);
        const int loc = editor_.loc();
        showLocationName(label("lbl_tt"), QString::fromStdString(data::rebarLocationName(
                                              d_, data::RebarLocation{loc, editor_.set()})));
        layoutFrames();
        layoutGrid();
        resultCaptions();
        showResults(editor_.loadTexts());
    });
}

// Which frames the design method and the location show.
void BarEditorDialog::layoutFrames() {
    const bool genkai = editor_.genkai(), footing = editor_.footing();
    controls_.get("FFF", 1)->setVisible(genkai && d_.EnkabutsuKentouSw == EnkabutsuKbn::Ari);
    controls_.get("FFF", 2)->setVisible(genkai && d_.Kijun2007Sw == KijunKbn::H19);
    controls_.get("fraPw")->move(genkai ? 390 : 500, kResultY + 4);
    controls_.get("Lbl", 4)->setVisible(footing);
    controls_.get("LblPb75")->setVisible(footing);
    controls_.get("FFF", 0)->setVisible(!footing);
    controls_.get("fra_fug")->setVisible(footing && genkai);
    controls_.get("fra_fu")->setVisible(footing && !genkai);
    controls_.get("fra_gj")->setVisible(genkai);
    controls_.get("fra_ko")->setVisible(!genkai && !footing);
    if (footing) {
        const int sides = genkai ? 22 : 63;
        label("lbl_ft", sides)->setText(QString::fromStdString(d_.UmiRikuName(0)));
        label("lbl_ft", sides + 1)->setText(QString::fromStdString(d_.UmiRikuName(1)));
        const char* cells = genkai ? "lbl_5" : "lbl_4";
        const int button = genkai ? 0 : 2;
        for (int i = 0; i <= 3; ++i)
            controls_.get(cells, i)->setEnabled(editor_.footingCellEnabled(i));
        for (int k = 0; k <= 1; ++k)
            controls_.get("Cmd補", button + k)->setEnabled(editor_.sideExists(k + 1));
        // The earthquake shear only where the location has earthquake moments.
        for (int i = 27; i <= 35; ++i) controls_.get("lbl_ft", i)->setVisible(editor_.jflg());
        for (int i = 4; i <= 7; ++i) controls_.get("lbl_a5", i)->setVisible(editor_.jflg());
    }
}

// Columns by the rooms along the wall, rows by the divisions, point 1 at the bottom.
void BarEditorDialog::layoutGrid() {
    const int span = d_.KentouSpan, rows = d_.KentouBunkatsu;
    auto colX = [](int c) { return 60 + 60 * c; };
    int columnX[5] = {colX(0), colX(1), colX(2), colX(3), colX(4)};
    int buttonsX = 360;
    switch (span) {
        case 0: buttonsX = 240; break;
        case 1:
            columnX[3] = colX(0);
            columnX[4] = colX(2);
            buttonsX = 240;
            break;
        case 2:
            columnX[3] = colX(0);
            columnX[4] = colX(3);
            buttonsX = 300;
            break;
        default: break;
    }
    label("lbl_1", 39)->setText(span == 1 || span == 2 ? "Ⅰ" : "Ⅰ’");
    label("lbl_1", 49)->setText(span == 1 ? "Ⅲ" : "Ⅲ’");
    auto rowY = [rows](int r) { return (rows - r) * kRowH + kRowH; };
    const int buttonsY = (rows + 1) * kRowH + kRowH;
    for (int c = 0; c <= 4; ++c) {
        const bool shown = editor_.columnShown(c);
        QWidget* header = controls_.get("lbl_1", 10 * c + 9);
        header->move(columnX[c], 0);
        header->setVisible(shown);
        for (int r = 0; r <= 8; ++r) {
            QWidget* cell = controls_.get("lbl_1", 10 * c + r);
            cell->move(columnX[c], rowY(r));
            cell->setVisible(editor_.cellShown(c, r));
        }
        QWidget* button = controls_.get("lbl_2", 10 * c);
        button->move(columnX[c], buttonsY);
        button->setVisible(shown);
    }
    for (int r = 0; r <= 8; ++r) {
        QWidget* caption = controls_.get("lbl_1", 50 + r);
        caption->move(0, rowY(r));
        caption->setVisible(editor_.rowShown(r));
        QWidget* button = controls_.get("lbl_3", r);
        button->move(buttonsX, rowY(r));
        button->setVisible(editor_.rowShown(r));
    }
    controls_.get("lbl_3", 9)->move(buttonsX, 0);
    controls_.get("lbl_2", 50)->move(0, buttonsY);
    controls_.get("lbl_2", 60)->move(buttonsX, buttonsY);
    controls_.get("L1")->setVisible(span != 0 && !editor_.footing());
}

// The captions of the limit-state results by the kind of location.
void BarEditorDialog::resultCaptions() {
    auto set = [this](const char* name, std::initializer_list<const char*> texts, int first = 0) {
        int i = first;
        for (const char* t : texts) label(name, i++)->setText(QString::fromUtf8(t));
    };
    auto underline = [this](const char* name, int index, bool on) {
        QFont f = label(name, index)->font();
        f.setUnderline(on);
        label(name, index)->setFont(f);
    };
    static const std::initializer_list<const char*> kCrack = {
        "使用－ひび割れ", "Ms",   "d",     "As",      "σse",  "W",   "Wlim",
        "(kN･m)",         "(cm)", "(cm2)", "(N/mm2)", "(cm)", "(cm)"};
    const int loc = editor_.loc();
    const bool jflg = editor_.jflg();
    QWidget* chloride = controls_.get("FFF", 1);
    chloride->move(366, 144);
    if (editor_.partition()) {
        const data::NukedashiRec& rec = d_.NukedashiKajuu(loc - 42);
        const bool state = rec.Kbn == JoutaiKbn::Jishin || d_.Kouzou == KouzouKbn::Keisengan;
        set("lbl_kt1", {"終局－軸方向", state ? "荷重状態" : "____", "Td", "Asn", "As", "Nud",
                        "γiTd ", "", "(kN/m)"});
        // The capacity Nud is a force per metre.
        set("lbl_kt1", {"(kN/m)", "Nud"}, 11);
        set("lbl_kt2", kCrack);
        underline("lbl_kt1", 6, true);
        return;
    }
    if (jflg) {
        set("lbl_kt1", {"終局-曲げ地震時", "Md", "d", "Asn", "As", "Mud", "γiMd ", "(kN･m)", "(cm)",
                        "(cm2)", "(cm2)", "(kN･m)", "Mud"});
        set("lbl_kt2", kCrack);
        return;
    }
    // No earthquake state: the crack width takes the second block.
    set("lbl_kt1", kCrack);
    underline("lbl_kt1", 6, false);
    for (int i = 0; i <= 12; ++i) controls_.get("lbl_kt2", i)->setVisible(false);
    for (int i = 0; i <= 5; ++i) controls_.get("lbl_a3", i)->setVisible(false);
    chloride->move(0, 144);
}

// Every cell as the editor has it: caption, double-pitch font, colour, selection.
void BarEditorDialog::render() {
    auto draw = [this](QLabel* l, const rules::CellLabel& v) {
        l->setText(QString::fromStdString(v.caption));
        QFont f = l->font();
        f.setBold(v.doublePitch);
        f.setItalic(v.doublePitch);
        l->setFont(f);
        // Two bars in bold italics with the serviceability mark fill a cell.
        fitTextToLabel(l);
        setTextColor(l, colourOf(v.colour, l));
        setBackground(l, v.selected ? kSelected : QApplication::palette().color(QPalette::Base));
    };
    for (int c = 0; c <= 4; ++c)
        for (int r = 0; r <= 8; ++r) draw(label("lbl_1", 10 * c + r), editor_.cell(c, r));
    const char* cells = editor_.genkai() ? "lbl_5" : "lbl_4";
    for (int i = 0; i <= 3; ++i) draw(label(cells, i), editor_.footingCell(i));
    label("L2")->setVisible(editor_.legendShown());
}

void BarEditorDialog::showResults(const rules::ResultTexts& texts) {
    for (const rules::ResultText& t : texts) {
        QLabel* l = label(t.name, t.index);
        l->setText(QString::fromStdString(t.text));
        // A value as wide as a five-figure negative moment with its three
        // decimals keeps its sign and its last decimal in the label.
        fitTextToLabel(l);
        if (t.colour) setTextColor(l, colourOf(*t.colour, l));
    }
}

// ---------------------------------------------------------------------------
// Handlers

void BarEditorDialog::opt_1_Click(int index) {
    guarded([&] { editor_.opt_1_Click(index); });
}

void BarEditorDialog::chk_1_Click(int index) {
    guarded([&] {
        editor_.chk_1_Click(index);
        for (int i = 0; i <= 11; ++i)
            controls_.as<QPushButton>("chk_1", i)->setChecked(editor_.chk_1(i));
    });
}

void BarEditorDialog::ChkBai_Click() {
    guarded([&] { editor_.Chk_Bai_Click(controls_.as<QCheckBox>("Chk倍")->isChecked()); });
}

void BarEditorDialog::lbl_1_Click(int index) {
    guarded([&] { showResults(editor_.lbl_1_Click(index)); });
}
void BarEditorDialog::lbl_1_DblClick(int index) {
    guarded([&] { showResults(editor_.lbl_1_DblClick(index)); });
}
void BarEditorDialog::lbl_2_Click(int index) {
    guarded([&] { editor_.lbl_2_Click(index); });
}
void BarEditorDialog::lbl_2_DblClick(int index) {
    guarded([&] { showResults(editor_.lbl_2_DblClick(index)); });
}
void BarEditorDialog::lbl_3_Click(int index) {
    guarded([&] { editor_.lbl_3_Click(index); });
}
void BarEditorDialog::lbl_3_DblClick(int index) {
    guarded([&] { showResults(editor_.lbl_3_DblClick(index)); });
}
void BarEditorDialog::lbl_4_Click(int index) {
    guarded([&] { showResults(editor_.lbl_4_Click(index)); });
}
void BarEditorDialog::lbl_4_DblClick(int index) {
    guarded([&] { showResults(editor_.lbl_4_DblClick(index)); });
}
void BarEditorDialog::lbl_5_Click(int index) {
    guarded([&] { showResults(editor_.lbl_5_Click(index)); });
}
void BarEditorDialog::lbl_5_DblClick(int index) {
    guarded([&] { showResults(editor_.lbl_5_DblClick(index)); });
}

void BarEditorDialog::Cmd_Ho_Click(int index) {
    guarded([&] {
        editor_.Cmd_Ho_Prepare(index);
        if (host_.shearDialog) host_.shearDialog(d_, prompt_);
        showResults(editor_.Cmd_Ho_Refresh());
    });
}

void BarEditorDialog::cmd_ok_Click() {
    editor_.cmd_ok_Click();
    closing_ = true;
    accept();
    if (host_.afterOk) host_.afterOk();
}

void BarEditorDialog::Command2_Click() {
    if (closing_) return;
    closing_ = true;
    guarded([&] { editor_.Command2_Click(); });
    QDialog::reject();
}

void BarEditorDialog::reject() { Command2_Click(); }

}  // namespace zuv::ui::rebar
