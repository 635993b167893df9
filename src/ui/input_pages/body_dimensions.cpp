// The body-dimension page set ST2. Tab 0 "堤体寸法（1）": elevations,
// thicknesses of the lid, fill, ballast, slab and mat, the footing, the
// covers and the room counts, beside the section sketch Pic1, whose
// dimension lines light while their box has the focus. Tab 1
// "堤体寸法（2）": the inner room widths and the haunch, wall and partition
// thicknesses beside the room plan Pic3, with the overall widths of the
// bottom slab below.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "data/rounding.h"
#include "platform/vb_number.h"
#include "ui/input_pages/pages.h"
#include "ui/input_pages/plan_sketch.h"
#include "ui/input_pages/section_sketch.h"
#include "ui/platform/picture_box.h"

namespace zuv::ui::input_pages {

namespace {

constexpr const char* kRooms = "1\n2\n3\n4\n5\n6\n7\n8";
constexpr const char* kFootingKinds = "なし\n両側\n港外側(海側)のみ\n港内側(陸側)のみ";

// Footing kinds, the list index of Cbo_F.
enum FootingKind { Nashi = 0, Ryougawa = 1, KougaiNomi = 2, KounaiNomi = 3 };

void addTab0(ControlTable& t) {
    int cap = 0;  // captions that no handler touches: CapST2(n)
    auto caption = [&t, &cap](const char* parent, int parentIndex, TwipsRect r, const char* text) {
        t.add({"CapST2", cap++, ControlKind::Label, parent, parentIndex, r, text});
    };
    t.add({"F2", 0, ControlKind::Container, "ST2", 0, {0, 0, kPageWidth, kPageHeight}, ""});

    // Elevations.
    t.add({"FFF", 7, ControlKind::Frame, "F2", 0, {90, 60, 2940, 1380}, "標高(m)"});
    const RowSpec level{"FFF", 7, 120, 1500, 1680, 1080};
    AddRow(t, level, kFrameFirstRow, "CapST2", cap++, "天端高", "Txt", 2, "0.0");
    AddRow(t, level, kFrameFirstRow + kRowPitch, "CapST2", cap++, "ｹｰｿﾝ上端", "T4", kNoIndex,
           "0.0");
    AddRow(t, level, kFrameFirstRow + 2 * kRowPitch, "CapST2", cap++, "ｹｰｿﾝ下端", "T5", kNoIndex,
           "0.0");

    // Thicknesses, from the top of the caisson down.
    t.add({"FFF", 9, ControlKind::Frame, "F2", 0, {90, 1530, 2940, 2370}, "厚さ(m)"});
    const RowSpec thick{"FFF", 9, 120, 1500, 1680, 1080};
    int y = kFrameFirstRow;
    AddRow(t, thick, y, "Lbl", 208, "ふた", "T72", kNoIndex, "0");
    AddRow(t, thick, y += kRowPitch, "Lbl", 207, "中詰砂", "T71", kNoIndex, "0");
    AddRow(t, thick, y += kRowPitch, "Lbl", 205, "ﾊﾞﾗｽﾄ材１", "T70", kNoIndex, "0");
    AddRow(t, thick, y += kRowPitch, "Lbl", 206, "ﾊﾞﾗｽﾄ材２", "T74", kNoIndex, "0");
    AddRow(t, thick, y += kRowPitch, "CapST2", cap++, "底版", "T13", kNoIndex, "0");
    AddRow(t, thick, y += kRowPitch, "Label18", 210, "摩擦増大マット", "T73", kNoIndex, "0");

    // Room counts.
    t.add({"FFF", 6, ControlKind::Frame, "F2", 0, {90, 4050, 2940, 1050}, "室数"});
    const RowSpec rooms{"FFF", 6, 120, 1500, 1680, 900};
    AddRow(t, rooms, kFrameFirstRow, "CapST2", cap++, "法線平行方向", "cbo_T1", kNoIndex, kRooms,
           ControlKind::ComboBox);
    AddRow(t, rooms, kFrameFirstRow + kRowPitch, "CapST2", cap++, "法線直角方向", "cbo_T2",
           kNoIndex, kRooms, ControlKind::ComboBox);

    // Footing: its kind, and the inner frame with its four boxes.
    t.add({"FFF", 8, ControlKind::Frame, "F2", 0, {3120, 60, 2940, 2580}, "フーチング"});
    AddRow(t, {"FFF", 8, 120, 600, 780, 2040}, kFrameFirstRow, "CapST2", cap++, "形状", "Cbo_F",
           kNoIndex, kFootingKinds, ControlKind::ComboBox);
    t.add({"FrameF", kNoIndex, ControlKind::Container, "FFF", 8, {30, 660, 2880, 1860}, ""});
    const RowSpec foot{"FrameF", kNoIndex, 90, 1500, 1650, 1080};
    y = 0;
    AddRow(t, foot, y, "CapST2", cap++, "幅(m)", "T14", kNoIndex, "0");
    AddRow(t, foot, y += kRowPitch, "CapST2", cap++, "先端高(m)", "T15", kNoIndex, "0");
    AddRow(t, foot, y += kRowPitch, "CapST2", cap++, "付根高(m)", "T16", kNoIndex, "0");
    AddRow(t, foot, y += kRowPitch, "CapST2", cap++, "ﾌｰﾁﾝｸﾞﾊﾝﾁ(m)", "T17", kNoIndex, "0");
    caption("FrameF", kNoIndex, {90, y += kRowPitch + 30, 2760, kCaptionHeight},
            "※付根＝先端なら水平形状");
    caption("FrameF", kNoIndex, {90, y + 270, 2760, kCaptionHeight},
            "※ﾌｰﾁﾝｸﾞﾊﾝﾁは水平形状のみ有効");

    // Clear covers (cm).
    t.add(
        {"FFF", 20, ControlKind::Frame, "F2", 0, {3120, 2760, 2940, 2370}, "かぶり(純かぶり)(cm)"});
    const RowSpec cover{"FFF", 20, 120, 1500, 1680, 1080};
    const char* covers[] = {"側壁外側", "側壁内側",   "底版下側",
                            "底版上側", "ﾌｰﾁﾝｸﾞ下側", "ﾌｰﾁﾝｸﾞ上側"};
    for (int k = 0; k < 6; ++k)
        AddRow(t, cover, kFrameFirstRow + k * kRowPitch, "CapST2", cap++, covers[k], "Tか", k, "0");

    t.add({"Pic1",
           kNoIndex,
           ControlKind::Picture,
           "F2",
           0,
           {6150, 105, kPic1Width, kPic1Height},
           ""});
    addSectionSketchLines(t);
}

void addTab1(ControlTable& t) {
    t.add({"F2", 1, ControlKind::Container, "ST2", 1, {0, 0, kPageWidth, kPageHeight}, ""});
    t.add({"FFF", 12, ControlKind::Frame, "F2", 1, {60, 60, 2520, 1050}, "端室(m)"});
    const RowSpec end{"FFF", 12, 90, 1320, 1440, 960};
    AddRow(t, end, kFrameFirstRow, "Lbl", 55, "法線平行方向", "T6", kNoIndex, "0");
    AddRow(t, end, kFrameFirstRow + kRowPitch, "Lbl", 56, "法線直角方向", "T7", kNoIndex, "0");
    t.add({"FFF", 13, ControlKind::Frame, "F2", 1, {60, 1170, 2520, 1050}, "中央室(m)"});
    const RowSpec central{"FFF", 13, 90, 1320, 1440, 960};
    AddRow(t, central, kFrameFirstRow, "Lbl", 57, "法線平行方向", "T8", kNoIndex, "0");
    AddRow(t, central, kFrameFirstRow + kRowPitch, "Lbl", 58, "法線直角方向", "T9", kNoIndex, "0");
    // Haunch, wall and partition thicknesses (a frame without caption).
    t.add({"FFF", 14, ControlKind::Frame, "F2", 1, {60, 2280, 2520, 1860}, ""});
    const RowSpec walls{"FFF", 14, 90, 1320, 1440, 960};
    int cap = 100;
    int y = 120;
    AddRow(t, walls, y, "CapST2", cap++, "ﾊﾝﾁ長さ(m)", "T10", kNoIndex, "0.0");
    AddRow(t, walls, y += kRowPitch, "CapST2", cap++, "前壁厚(m)", "T11", 0, "0.0");
    AddRow(t, walls, y += kRowPitch, "CapST2", cap++, "後壁厚(m)", "T11", 1, "0.0");
    AddRow(t, walls, y += kRowPitch, "CapST2", cap++, "側壁厚(m)", "T11", 2, "0.0");
    AddRow(t, walls, y += kRowPitch, "CapST2", cap++, "隔壁厚(m)", "T12", kNoIndex, "0.0");
    // Overall widths of the bottom slab.
    t.add({"Lbl",
           226,
           ControlKind::Label,
           "F2",
           1,
           {90, 4260, 2460, kCaptionHeight},
           "底版全体幅(m)"});
    t.add({"Lbl",
           370,
           ControlKind::Label,
           "F2",
           1,
           {210, 4500, 2340, kCaptionHeight},
           "法線平行方向"});
    t.add({"Lbl",
           371,
           ControlKind::Label,
           "F2",
           1,
           {210, 4740, 2340, kCaptionHeight},
           "法線直角方向"});
    t.add({"Lbl",
           163,
           ControlKind::Label,
           "F2",
           1,
           {60, 5160, 2520, 480},
           "※室の寸法は内のり寸法で入力してください"});
    // The plan with the names of its axes.
    t.add({"Lbl",
           134,
           ControlKind::Label,
           "F2",
           1,
           {2940 + (8675 - 1200) / 2, 90, 1200, 240},
           "法線直角方向"});
    t.add({"Lbl",
           135,
           ControlKind::Label,
           "F2",
           1,
           {2655, 360 + (5915 - 1560) / 2, 240, 1560},
           "法線平行方向"});
    t.add({"Pic3", kNoIndex, ControlKind::Picture, "F2", 1, {2940, 360, 8675, 5915}, ""});
}

// The room counts of the lists cbo_T1 (rows, along the face line) and
// cbo_T2 (columns, across it); 0 when a list has no selection.
int roomCount(const MainContext& c, const char* list) {
    const double v = BoxNumber(c.controls.as<QComboBox>(list)->currentText());
    return v >= 0 && v < 1000 ? CInt(v) : 0;
}

int footingKind(const MainContext& c) { return c.controls.as<QComboBox>("Cbo_F")->currentIndex(); }

QLineEdit* box(const MainContext& c, const char* name, int index = kNoIndex) {
    return c.controls.as<QLineEdit>(name, index);
}

PictureBox* pic3(const MainContext& c) { return c.controls.as<PictureBox>("Pic3"); }

// The layout of the marks on Pic3 for the room counts shown now.
PlanLayout markLayout(const MainContext& c) {
    PictureBox* p = pic3(c);
    return planLayout(roomCount(c, "cbo_T1"), roomCount(c, "cbo_T2"), p->widthTwips(),
                      p->heightTwips(), false);
}

void drawMarks(const MainContext& c, std::vector<Stroke> marks, const QColor& color) {
    for (Stroke& s : marks) {
        s.color = color;
        pic3(c)->drawInk(s);
    }
}

// Lights (palette 14) or puts back (0) items first to last of a line array.
void setLines(const MainContext& c, const char* name, std::initializer_list<int> items, int qb) {
    for (int k : items) c.controls.setLineColor(name, k, QBColor(qb));
}
void setLineRange(const MainContext& c, const char* name, int first, int last, int qb) {
    for (int k = first; k <= last; ++k) c.controls.setLineColor(name, k, QBColor(qb));
}

// Footing lines lit by the footing kind: both sides, the sea side (items 0
// to 4) or the land side (5 to 9).
void setFootingDimension(const MainContext& c, const char* name, int qb) {
    switch (footingKind(c)) {
        case Ryougawa: setLineRange(c, name, 0, 9, qb); break;
        case KougaiNomi: setLineRange(c, name, 0, 4, qb); break;
        case KounaiNomi: setLineRange(c, name, 5, 9, qb); break;
        default: break;
    }
}

// The mat lines of the footing kind.
void setMat(const MainContext& c, int qb) {
    switch (footingKind(c)) {
        case Nashi: setLines(c, "Line114", {0, 1, 2}, qb); break;
        case Ryougawa: setLines(c, "Line114", {2, 3, 4, 5, 6}, qb); break;
        case KougaiNomi: setLines(c, "Line114", {1, 2, 5, 6}, qb); break;
        case KounaiNomi: setLines(c, "Line114", {0, 2, 3, 4}, qb); break;
        default: break;
    }
}

// The bottom level reaches the sea-side outer face: where the sea side has
// no footing, LineF(4) lights with it.
bool seaSideWithoutFooting(const MainContext& c) {
    const int k = footingKind(c);
    return k == Nashi || k == KounaiNomi;
}

// Cbo_F_Click: the footing boxes and the footing outline of the section
// sketch follow the footing kind.
void Cbo_F_Click(MainContext& c) {
    const int kind = footingKind(c);
    if (kind < 0) return;
    c.controls.get("FrameF")->setVisible(kind != Nashi);
    static const std::vector<int> kWhite[] = {
        {0, 1}, {2, 3, 4, 5, 6, 7}, {1, 2, 3, 4}, {0, 5, 6, 7}};
    for (int k = 0; k <= 7; ++k) {
        const auto& white = kWhite[kind];
        const bool lit = std::find(white.begin(), white.end(), k) != white.end();
        c.controls.setLineColor("LineF", k, QBColor(lit ? 15 : 0));
    }
}

class BodyDimensionsUnit : public PageUnit {
  public:
    void addControls(PageSetTables& tables) override {
        addTab0(tables["ST2"]);
        addTab1(tables["ST2"]);
    }

    void connect(MainContext& c) override {
        MainContext* ctx = &c;
        connectSection(ctx);
        connectRoomWidths(ctx);
        connectThicknesses(ctx);
        auto* footing = c.controls.as<QComboBox>("Cbo_F");
        QObject::connect(footing, &QComboBox::currentIndexChanged, footing,
                         [ctx](int) { Cbo_F_Click(*ctx); });
        pic3(c)->setPaintHandler([ctx](std::vector<Stroke>& out) {
            PictureBox* p = pic3(*ctx);
            out = Pic3_Paint(roomCount(*ctx, "cbo_T1"), roomCount(*ctx, "cbo_T2"), p->widthTwips(),
                             p->heightTwips());
        });
    }

    void initialLook(MainContext& c) override {
        // Every dimension line of the section sketch starts unseen.
        for (const LineGroup& g : kPic1DimensionLines) SetLineGroup(c.controls, g, QBColor(0));
    }

  private:
    static void connectSection(MainContext* c) {
        NumberBox(
            box(*c, "T13"), "0.000", [c] { setLineRange(*c, "Line107", 0, 11, 14); },
            [c] { setLineRange(*c, "Line107", 0, 11, 0); });
        const std::pair<const char*, const char*> footing[] = {
            {"T14", "Line108"}, {"T15", "Line109"}, {"T16", "Line110"}};
        for (const auto& [name, lines] : footing)
            NumberBox(
                box(*c, name), "0.000", [c, lines = lines] { setFootingDimension(*c, lines, 14); },
                [c, lines = lines] { setFootingDimension(*c, lines, 0); });
        NumberBox(box(*c, "T17"), "0.000");
        NumberBox(
            box(*c, "T4"), "0.000",
            [c] { c->controls.setLineColor("Line101", kNoIndex, QBColor(14)); },
            [c] { c->controls.setLineColor("Line101", kNoIndex, QBColor(0)); });
        NumberBox(
            box(*c, "T5"), "0.000",
            [c] {
                c->controls.setLineColor("Line102", kNoIndex, QBColor(14));
                if (seaSideWithoutFooting(*c)) c->controls.setLineColor("LineF", 4, QBColor(14));
            },
            [c] {
                c->controls.setLineColor("Line102", kNoIndex, QBColor(0));
                if (seaSideWithoutFooting(*c)) c->controls.setLineColor("LineF", 4, QBColor(0));
            });
        // The fill, lid and mat layers.
        NumberBox(
            box(*c, "T72"), "0.000", [c] { setLineRange(*c, "Line113", 0, 11, 14); },
            [c] { setLineRange(*c, "Line113", 0, 11, 0); });
        NumberBox(
            box(*c, "T71"), "0.000",
            [c] {
                setLines(*c, "Line0", {13, 17}, 13);
                setLineRange(*c, "Line112", 0, 19, 13);
            },
            [c] {
                // The top of the sand stays light grey from now on.
                setLines(*c, "Line0", {13, 17}, 7);
                setLineRange(*c, "Line112", 0, 19, 0);
            });
        NumberBox(
            box(*c, "T70"), "0.000", [c] { setLineRange(*c, "Line112", 20, 33, 10); },
            [c] { setLineRange(*c, "Line112", 20, 33, 0); });
        auto ballast2 = [c](int qb) {
            setLines(*c, "Line112", {9, 10, 20, 21}, qb);
            setLineRange(*c, "Line112", 34, 43, qb);
        };
        NumberBox(
            box(*c, "T74"), "0.000", [ballast2] { ballast2(10); }, [ballast2] { ballast2(0); });
        NumberBox(
            box(*c, "T73"), "0.000", [c] { setMat(*c, 14); }, [c] { setMat(*c, 0); });
    }

    static void connectRoomWidths(MainContext* c) {
        const std::pair<const char*, RoomWidthBox> boxes[] = {{"T6", RoomWidthBox::EndAlong},
                                                              {"T7", RoomWidthBox::EndAcross},
                                                              {"T8", RoomWidthBox::CentralAlong},
                                                              {"T9", RoomWidthBox::CentralAcross}};
        for (const auto& [name, which] : boxes)
            NumberBox(
                box(*c, name), "0.000",
                [c, which = which] {
                    drawMarks(*c, roomWidthMarks(markLayout(*c), which), QBColor(14));
                },
                [c, which = which] {
                    drawMarks(*c, roomWidthMarks(markLayout(*c), which), QBColor(0));
                    pic3(*c)->update();  // Pic3_Paint
                    RefreshOverallWidths(*c);
                });
    }

    static void connectThicknesses(MainContext* c) {
        NumberBox(
            box(*c, "T10"), "0.000",
            [c] {
                drawMarks(*c, thicknessMarks(markLayout(*c), ThicknessBox::Haunch), QBColor(14));
            },
            [c] {
                drawMarks(*c, thicknessMarks(markLayout(*c), ThicknessBox::Haunch), QBColor(0));
                pic3(*c)->update();
            });
        const ThicknessBox walls[] = {ThicknessBox::FrontWall, ThicknessBox::BackWall,
                                      ThicknessBox::SideWalls};
        for (int k = 0; k < 3; ++k)
            NumberBox(
                box(*c, "T11", k), "0.000",
                [c, which = walls[k]] {
                    drawMarks(*c, thicknessMarks(markLayout(*c), which), QBColor(14));
                },
                [c] {
                    // Leaving any wall box erases the marks of all four outer
                    // walls: the side walls, then the front and back walls.
                    const PlanLayout p = markLayout(*c);
                    for (ThicknessBox b :
                         {ThicknessBox::SideWalls, ThicknessBox::FrontWall, ThicknessBox::BackWall})
                        drawMarks(*c, thicknessMarks(p, b), QBColor(0));
                    pic3(*c)->update();
                    RefreshOverallWidths(*c);
                });
        NumberBox(
            box(*c, "T12"), "0.000",
            [c] {
                drawMarks(*c, thicknessMarks(markLayout(*c), ThicknessBox::Partitions),
                          QBColor(14));
            },
            [c] {
                drawMarks(*c, thicknessMarks(markLayout(*c), ThicknessBox::Partitions), QBColor(0));
                pic3(*c)->update();
                RefreshOverallWidths(*c);
            });
    }
};

}  // namespace

std::unique_ptr<PageUnit> makeBodyDimensionsUnit() {
    return std::make_unique<BodyDimensionsUnit>();
}

void ST2_Click(MainContext& c, int previousTab) {
    const int current = c.commands.pageSet("ST2")->currentIndex();
    c.controls.get("F2", current)->setEnabled(true);
    if (QWidget* left = c.controls.find("F2", previousTab)) left->setEnabled(false);
    // The central rooms exist from three rooms in a direction on.
    c.controls.get("FFF", 13)->setVisible(roomCount(c, "cbo_T1") >= 3 ||
                                          roomCount(c, "cbo_T2") >= 3);
    RefreshOverallWidths(c);
}

double TeiSi2(MainContext& c, int sw) {
    auto r = [&c](double x) { return data::Cal_Marume(x, 0.001, 0, c.d.MarumeHouhou); };
    auto num = [&c](const char* name, int index = kNoIndex) {
        return BoxNumber(box(c, name, index)->text());
    };
    const int kind = footingKind(c);
    double fa = 0, fb = 0, a = 0, b = 0, e = 0, cc = 0;
    int n = 0;
    if (sw == 1) {
        // Across the face line: the footings count on their sides.
        const double f = kind != Nashi ? r(num("T14")) : 0;
        fa = (kind == Ryougawa || kind == KougaiNomi) ? f : 0;
        fb = (kind == Ryougawa || kind == KounaiNomi) ? f : 0;
        a = r(num("T11", 0));
        b = r(num("T11", 1));
        e = r(num("T7"));
        cc = r(num("T9"));
        n = roomCount(c, "cbo_T2");
    } else {
        a = b = r(num("T11", 2));
        e = r(num("T6"));
        cc = r(num("T8"));
        n = roomCount(c, "cbo_T1");
    }
    const double p = r(num("T12"));
    const int kE = n == 1 ? 1 : 2, kC = n == 1 ? 0 : n - 2, kP = n == 1 ? 0 : n - 1;
    // The centre line of the far wall, then its outer half and the far
    // footing.
    const double q = r(fa + a + kE * e + kC * cc + kP * p + b / 2);
    return r(q + b / 2 + fb);
}

void RefreshOverallWidths(MainContext& c) {
    // No room count chosen: the captions keep their texts.
    if (roomCount(c, "cbo_T1") < 1 || roomCount(c, "cbo_T2") < 1) return;
    c.controls.as<QLabel>("Lbl", 370)
        ->setText(QStringLiteral("法線平行方向 ") + PatternText(TeiSi2(c, 0), "0.000") + "m");
    c.controls.as<QLabel>("Lbl", 371)
        ->setText(QStringLiteral("法線直角方向 ") + PatternText(TeiSi2(c, 1), "0.000") + "m");
}

}  // namespace zuv::ui::input_pages
