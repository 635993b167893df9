// Every box of the detail dialogs goes to the item its caption names and
// comes back from the data file. A table written from the captions of each
// dialog (box, the item it feeds, in the item's unit) is walked: each box
// gets a value of its own typed in, OK must store exactly the box's item
// with that value and leave every other item of the model as it was; the
// data file is then written by the program's writer and read into new data,
// where the item holds the value again and the dialog opened on it shows it
// in the box.
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <functional>
#include <optional>

#include "captions_beside.h"
#include "data/data_file.h"
#include "data/data_session.h"
#include "data/tekkin_table.h"
#include "dialog_fixture.h"
#include "ui/binding/binding_rules.h"
#include "ui/dialogs/edition2002_dialog.h"
#include "ui/dialogs/h19_detail_dialog.h"
#include "ui/dialogs/out_of_frame_dialog.h"
#include "ui/dialogs/shear_reinforcement_dialog.h"
#include "ui/dialogs/surcharge_dialog.h"
#include "ui/rebar/kentouten_dialog.h"

namespace zuv::ui::dialogs::test {
namespace {

using data::DesignData;
using namespace data::codes;
namespace FC = data::FootingSekisaiCase;

using Item = std::function<double&(DesignData&)>;
#define ITEM(expr) [](DesignData& d) -> double& { return d.expr; }

// One box: its name and index in the dialog, the item it feeds, and the
// text typed into it (the value in the item's unit).
struct BoxItem {
    std::string name;
    int index;
    Item item;
    const char* typed;
    std::vector<const char*> captions = {};  // the frame, row and column texts
};

class DialogFileRoundTrip : public DialogTest {
  protected:
    // Types every box of the table, one after the other, with a check after
    // each that the dialog has not stored anything yet.
    template <class Dialog>
    void typeAll(Dialog& f, const std::vector<BoxItem>& rows) {
        for (const BoxItem& r : rows) {
            QLineEdit* b = f.box(r.name, r.index);
            ASSERT_TRUE(b && b->isVisible() && b->isEnabled()) << r.name << "(" << r.index << ")";
            const QStringList named = ::zuv::ui::test::captionsBeside(b);
            for (const char* c : r.captions)
                EXPECT_TRUE(named.contains(QString::fromUtf8(c)))
                    << r.name << "(" << r.index << "): no \"" << c << "\" beside it; "
                    << named.join(" | ").toStdString();
            type(b, QString::fromUtf8(r.typed));
        }
    }
    // After OK: each item holds its box's value, and nothing else of the
    // model changed but the mark of unsaved data (the dialogs of the input
    // pages set it; the bar editor marks the edits of the dialog it opens).
    void expectStored(const std::vector<BoxItem>& rows, bool marksUnsaved = true) {
        for (const BoxItem& r : rows) {
            EXPECT_DOUBLE_EQ(r.item(*d), std::stod(r.typed))
                << r.name << "(" << r.index << ") does not hold what was typed into it";
            r.item(*before) = std::stod(r.typed);
        }
        if (marksUnsaved) before->MiHozonFlag = 1;
        EXPECT_TRUE(unchanged()) << "OK changed an item that no box of the table feeds";
    }
    // The items of the data read again, and the boxes of the dialog opened
    // on them.
    template <class Dialog>
    void expectShown(DesignData& again, Dialog& f, const std::vector<BoxItem>& rows) {
        for (const BoxItem& r : rows) {
            const std::string what = r.name + "(" + std::to_string(r.index) + ")";
            EXPECT_DOUBLE_EQ(r.item(again), std::stod(r.typed)) << what << " in the file read";
            const std::optional<double> shown = binding::ReadNumber(f.box(r.name, r.index)->text());
            ASSERT_TRUE(shown) << what;
            EXPECT_DOUBLE_EQ(*shown, std::stod(r.typed)) << what << " opened on the file read";
        }
    }
};

// "上載荷重詳細": the side walls (法直側壁, 法平側壁) ordinary and earthquake,
// the rooms A to H ordinary and earthquake, the footing positions from the
// seaward tip ordinary (case 4) and earthquake (case 5).
TEST_F(DialogFileRoundTrip, TheSurchargeDialog) {
    open("quay_wall.zuv");
    const SurchargeWindowState window{QStringLiteral("8"), true};
    std::vector<BoxItem> rows = {
        {"TxtSJ", 0, ITEM(JousaiSokuhekiJoji(0)), "1.125", {"側壁検討時", "法直側壁", "常時"}},
        {"TxtSJ", 1, ITEM(JousaiSokuhekiJoji(1)), "2.25", {"側壁検討時", "法平側壁", "常時"}},
        {"TxtSJ", 2, ITEM(JousaiSokuhekiJishin(0)), "3.375", {"側壁検討時", "法直側壁", "地震時"}},
        {"TxtSJ", 3, ITEM(JousaiSokuhekiJishin(1)), "4.5", {"側壁検討時", "法平側壁", "地震時"}},
    };
    static const char* const roomNames[] = {"A室", "B室", "C室", "D室", "E室", "F室", "G室", "H室"};
    static const char* const positions[] = {"海側先端", "海側付根", "陸側付根", "陸側先端"};
    static const char* const rooms[] = {"5.125",  "6.25",  "7.375",  "8.5",   "9.625",  "10.75",
                                        "11.875", "12.5",  "13.125", "14.25", "15.375", "16.5",
                                        "17.625", "18.75", "19.875", "20.5"};
    for (int i = 0; i <= 7; ++i) {
        rows.push_back({"TxtTJ",
                        i,
                        [i](DesignData& m) -> double& { return m.JousaiTeibanJoji(i); },
                        rooms[i],
                        {"底版検討時", roomNames[i], "常時"}});
        rows.push_back({"TxtTJ",
                        i + 8,
                        [i](DesignData& m) -> double& { return m.JousaiTeibanJishin(i); },
                        rooms[i + 8],
                        {"底版検討時", roomNames[i], "地震時"}});
    }
    static const char* const footing[] = {"21.125", "22.25", "23.375", "24.5",
                                          "25.625", "26.75", "27.875", "28.5"};
    for (int j = FootingIchi::UmiSaki; j <= FootingIchi::RikuSaki; ++j) {
        rows.push_back(
            {"TxtFJ",
             j - 1,
             [j](DesignData& m) -> double& { return m.FootingSekisai(j, FC::FootingJoji, 0); },
             footing[j - 1],
             {"フーチング検討時", positions[j - 1], "常時"}});
        rows.push_back(
            {"TxtFJ",
             j + 3,
             [j](DesignData& m) -> double& { return m.FootingSekisai(j, FC::FootingJishin, 0); },
             footing[j + 3],
             {"フーチング検討時", positions[j - 1], "地震時"}});
    }
    keep();
    {
        SurchargeDialog f(*d, prompt, window);
        show(f);
        typeAll(f, rows);
        click(f.controls().get("cmd_ok"));
        ASSERT_EQ(f.result(), QDialog::Accepted);
    }
    expectStored(rows);
    auto again = writtenAndRead();
    SurchargeDialog f(*again, prompt, window);
    show(f);
    expectShown(*again, f, rows);
}

// "2002年制定詳細設定": Clim, γcl, C0 of the six member faces, t, Dk, D0
// and the entered K2.
TEST_F(DialogFileRoundTrip, The2002EditionDialog) {
    open("breakwater.zuv");
    static const char* const kC0 = "コンクリート表面における塩化物イオン濃度：C0(kg/m3)";
    const std::vector<BoxItem> rows = {
        {"txt_I", 0, ITEM(Enka.Clim), "1.45", {"鋼材腐食発生限界濃度：Clim(kg/m3)"}},
        {"txt_I",
         1,
         ITEM(Enka.Gcl),
         "1.15",
         {"鋼材位置における塩化物イオン濃度の設計値Cdのばらつきを考慮した安全係数：γcl"}},
        {"txtC0", 0, ITEM(Enka.C0(0)), "2.125", {kC0, "側壁"}},
        {"txtC0", 1, ITEM(Enka.C0(1)), "3.25", {kC0, "内"}},
        {"txtC0", 2, ITEM(Enka.C0(2)), "4.375", {kC0, "底版"}},
        {"txtC0", 3, ITEM(Enka.C0(3)), "5.5", {kC0, "上"}},
        {"txtC0", 4, ITEM(Enka.C0(4)), "6.625", {kC0, "フーチング"}},
        {"txtC0", 5, ITEM(Enka.C0(5)), "7.75", {kC0, "隔壁"}},
        {"txt_I", 3, ITEM(Enka.Nensuu), "75.5", {"設計耐用年数(一般に100年を上限とする)：ｔ(年)"}},
        {"txt_I",
         4,
         ITEM(Enka.Dk),
         "0.35",
         {"コンクリートの塩化物イオンに対する拡散係数の特性値：Dk(cm2/年)"}},
        {"txt_I",
         5,
         ITEM(Enka.D0),
         "150.5",
         {"コンクリート中の塩化物イオンの移動に及ぼすひび割れの影響を表す定数(cm2/年)：D0"}},
        {"txtK2", kNoIndex, ITEM(K2Ti), "0.85", {"ひび割れ幅の算定式中のK2"}},
    };
    keep();
    {
        Edition2002Dialog f(*d, prompt);
        show(f);
        click(f.controls().as<QRadioButton>("OK2", 1));
        typeAll(f, rows);
        click(f.controls().get("cmdOK"));
        ASSERT_EQ(f.result(), QDialog::Accepted);
    }
    before->K2NyuuryokuSw = 1;
    expectStored(rows);
    auto again = writtenAndRead();
    EXPECT_EQ(again->K2NyuuryokuSw, 1);
    Edition2002Dialog f(*again, prompt);
    show(f);
    expectShown(*again, f, rows);
    EXPECT_TRUE(f.controls().as<QRadioButton>("OK2", 1)->isChecked());
}

// "H19基準詳細": the entered K2 with the choices of the dialog.
TEST_F(DialogFileRoundTrip, TheH19DetailDialog) {
    open("quay_wall.zuv");
    const std::vector<BoxItem> rows = {{"txtK2", kNoIndex, ITEM(K2Ti), "1.15"}};
    // Choices other than the sample's, so that each is seen to come back.
    const int hd = d->ZenmenHakou == 0 ? 1 : 0;
    const int hdFatigue = d->ZenmenHakouHirou == 0 ? 1 : 0;
    const int correction = d->FutsuriaiHosei2007 == 2 ? 0 : 2;
    keep();
    {
        H19DetailDialog f(*d, prompt);
        show(f);
        click(f.controls().as<QRadioButton>("OK2", 1));
        click(f.controls().as<QRadioButton>("OHD", hd));
        click(f.controls().as<QRadioButton>("OHD_H", hdFatigue));
        click(f.controls().as<QRadioButton>("OMHosei", correction));
        typeAll(f, rows);
        click(f.controls().get("cmdOK"));
        ASSERT_EQ(f.result(), QDialog::Accepted);
    }
    before->K2NyuuryokuSw = 1;
    before->ZenmenHakou = static_cast<int16_t>(hd);
    before->ZenmenHakouHirou = static_cast<int16_t>(hdFatigue);
    before->FutsuriaiHosei2007 = static_cast<int16_t>(correction);
    expectStored(rows);
    auto again = writtenAndRead();
    H19DetailDialog f(*again, prompt);
    show(f);
    expectShown(*again, f, rows);
    EXPECT_TRUE(f.controls().as<QRadioButton>("OK2", 1)->isChecked());
    EXPECT_TRUE(f.controls().as<QRadioButton>("OHD", hd)->isChecked());
    EXPECT_TRUE(f.controls().as<QRadioButton>("OHD_H", hdFatigue)->isChecked());
    EXPECT_TRUE(f.controls().as<QRadioButton>("OMHosei", correction)->isChecked());
}

// "枠外オプション": the cover additions of the four faces, left column
// "純かぶりに加算" (element 0), right column "外側有効かぶりに加算" (element
// 1), rows 側壁外側, 側壁内側, 底板下側, 底板上側; the entered upper limit of the
// dynamic water pressure.
TEST_F(DialogFileRoundTrip, TheOutOfFrameDialog) {
    open("quay_wall.zuv");
    const std::vector<BoxItem> rows = {
        {"TxtPlusY側壁外側",
         0,
         ITEM(KaburiKasanSokuhekiSoto(0)),
         "1.5",
         {"側壁外側", "純かぶりに加算"}},
        {"TxtPlusY側壁外側",
         1,
         ITEM(KaburiKasanSokuhekiSoto(1)),
         "2.5",
         {"側壁外側", "外側有効かぶりに加算"}},
        {"TxtPlusY側壁内側",
         0,
         ITEM(KaburiKasanSokuhekiUchi(0)),
         "3.5",
         {"側壁内側", "純かぶりに加算"}},
        {"TxtPlusY側壁内側",
         1,
         ITEM(KaburiKasanSokuhekiUchi(1)),
         "4.5",
         {"側壁内側", "外側有効かぶりに加算"}},
        {"TxtPlusY底板下側",
         0,
         ITEM(KaburiKasanTeibanShita(0)),
         "5.5",
         {"底板下側", "純かぶりに加算"}},
        {"TxtPlusY底板下側",
         1,
         ITEM(KaburiKasanTeibanShita(1)),
         "6.5",
         {"底板下側", "外側有効かぶりに加算"}},
        {"TxtPlusY底板上側",
         0,
         ITEM(KaburiKasanTeibanUe(0)),
         "7.5",
         {"底板上側", "純かぶりに加算"}},
        {"TxtPlusY底板上側",
         1,
         ITEM(KaburiKasanTeibanUe(1)),
         "8.5",
         {"底板上側", "外側有効かぶりに加算"}},
        {"TxtgDoJogenHM", kNoIndex, ITEM(DousuiatsuJougen), "12.375", {"動水圧－作用範囲 上限高"}},
    };
    keep();
    {
        OutOfFrameDialog f(*d, prompt, QStringLiteral("15.000"));
        show(f);
        typeAll(f, rows);
        click(f.controls().get("cmd_ok"));
        ASSERT_EQ(f.result(), QDialog::Accepted);
    }
    expectStored(rows);
    auto again = writtenAndRead();
    OutOfFrameDialog f(*again, prompt, QStringLiteral("15.000"));
    show(f);
    expectShown(*again, f, rows);
}

// "せん断補強筋" of the limit-state method: spacing, angle and number of
// bars of each of the two footing records, the record chosen by the opener.
TEST_F(DialogFileRoundTrip, TheShearReinforcementDialogOfEachFooting) {
    open("quay_wall.zuv");
    ASSERT_EQ(d->SekkeiHouhou, SekkeiHouhouKbn::Genkai);
    struct Record {
        int index;  // HokyouKinIndex: record index + 1
        const char* bar;
        std::vector<BoxItem> rows;
    };
    const Record records[] = {
        {0,
         "13",
         {{"Tせ", 0, ITEM(SendanHokyou(1).Kankaku), "150", {"間隔S(mm)"}},
          {"Tせ", 1, ITEM(SendanHokyou(1).Kakudo), "60", {"角度α"}},
          {"Tせ", 2, ITEM(SendanHokyou(1).Honsuu), "3", {"補強筋の本数"}}}},
        {1,
         "16",
         {{"Tせ", 0, ITEM(SendanHokyou(2).Kankaku), "250", {"間隔S(mm)"}},
          {"Tせ", 1, ITEM(SendanHokyou(2).Kakudo), "75", {"角度α"}},
          {"Tせ", 2, ITEM(SendanHokyou(2).Honsuu), "4", {"補強筋の本数"}}}},
    };
    keep();
    for (const Record& r : records) {
        d->HokyouKinIndex = static_cast<int16_t>(r.index);
        ShearReinforcementDialog f(*d, prompt);
        show(f);
        f.combo()->setCurrentIndex(f.combo()->findText(QString::fromUtf8(r.bar)));
        typeAll(f, r.rows);
        click(f.controls().get("cmd_ok"));
        ASSERT_EQ(f.result(), QDialog::Accepted) << r.index;
        before->HokyouKinIndex = static_cast<int16_t>(r.index);
        before->SendanHokyou(r.index + 1).Kei = static_cast<int16_t>(std::stoi(r.bar));
        expectStored(r.rows, false);
    }
    auto again = writtenAndRead();
    for (const Record& r : records) {
        EXPECT_EQ(again->SendanHokyou(r.index + 1).Kei, std::stoi(r.bar)) << r.index;
        again->HokyouKinIndex = static_cast<int16_t>(r.index);
        ShearReinforcementDialog f(*again, prompt);
        show(f);
        EXPECT_EQ(f.combo()->currentText().toStdString(), r.bar) << r.index;
        expectShown(*again, f, r.rows);
    }
}

// "検討点の詳細": combo i of the side wall (0..3) and the bottom slab (4..7),
// MX span, MX support, MY span, MY support, picks the moment line and the
// grid point of element (direction, part, member).
TEST_F(DialogFileRoundTrip, TheCheckPointDialog) {
    open("breakwater.zuv");
    const bool eight = d->MomentBunkatsu == BunkatsuSuu::Eight;
    struct Point {
        int a, b, c;  // direction MX 1 / MY 2, part span 1 / support 2, member wall 1 / slab 2
        int line;     // moment line 1..3
        int grid;     // grid point
    };
    const Point points[] = {{1, 1, 1, 2, 3}, {1, 2, 1, 3, 4}, {2, 1, 1, 1, 6}, {2, 2, 1, 2, 2},
                            {1, 1, 2, 3, 1}, {1, 2, 2, 1, 2}, {2, 1, 2, 2, 4}, {2, 2, 2, 3, 5}};
    keep();
    {
        rebar::KentouTenDialog f(*d, eight, nullptr, &prompt);
        f.Form_Load();
        show(f);
        for (int i = 0; i < 8; ++i) {
            // The frames and the row that name the element of the combo.
            const Point& p = points[i];
            const QStringList named = ::zuv::ui::test::captionsBeside(f.cmbK(i));
            EXPECT_TRUE(named.contains(p.c == 1 ? "側壁" : "底版")) << i;
            EXPECT_TRUE(named.contains(p.a == 1 ? "MX" : "MY")) << i;
            EXPECT_TRUE(named.contains(p.b == 1 ? "スパン部" : "支点部"))
                << i << ": " << named.join(" | ").toStdString();
            f.cmbK(i)->setCurrentIndex(points[i].line - 1);
            f.cmbJ(i)->setCurrentIndex(points[i].grid - 1);
        }
        f.cmdOK_Click();
    }
    for (const Point& p : points) {
        EXPECT_EQ(d->KentouTenK(p.a, p.b, p.c), p.line) << p.a << p.b << p.c;
        EXPECT_EQ(d->KentouTenJ(p.a, p.b, p.c), p.grid) << p.a << p.b << p.c;
        before->KentouTenK(p.a, p.b, p.c) = static_cast<int16_t>(p.line);
        before->KentouTenJ(p.a, p.b, p.c) = static_cast<int16_t>(p.grid);
    }
    before->MiHozonFlag = d->MiHozonFlag;
    EXPECT_TRUE(unchanged());
    auto again = writtenAndRead();
    rebar::KentouTenDialog f(*again, eight, nullptr, &prompt);
    f.Form_Load();
    for (int i = 0; i < 8; ++i) {
        const Point& p = points[i];
        EXPECT_EQ(again->KentouTenK(p.a, p.b, p.c), p.line) << i;
        EXPECT_EQ(again->KentouTenJ(p.a, p.b, p.c), p.grid) << i;
        EXPECT_EQ(f.cmbK(i)->currentIndex(), p.line - 1) << i;
        EXPECT_EQ(f.cmbJ(i)->currentIndex(), p.grid - 1) << i;
    }
}

}  // namespace
}  // namespace zuv::ui::dialogs::test

#undef ITEM
