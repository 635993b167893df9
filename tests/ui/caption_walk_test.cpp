// Every input box of the pages goes where its caption says. A table written
// from the captions of the pages (caption texts the engineer reads beside a
// box, the data item the box feeds, the unit of the box) is walked in the
// main window as the engineer works: each box gets a value of its own typed
// in, the pages are stored, and exactly the box's item must hold that value
// while every other item of the table keeps what it held. The captions are
// checked against what the page shows: the frame around the box, a caption
// to its left on its row, or a head over its column. The input list written
// afterwards must show each value under the field of its caption.
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QTabWidget>
#include <fstream>
#include <set>

#include "data/number_text.h"
#include "exchange/chk_sheet.h"
#include "input_binding_fixture.h"
#include "platform/cp932.h"
#include "ui/binding/binding_rules.h"

namespace zuv::ui::binding::test {
namespace {

namespace fs = std::filesystem;
using data::DesignData;
using main::GetMode;
using namespace data::codes;

using Getter = std::function<double(const DesignData&)>;
#define ITEM(expr) [](const DesignData& d) -> double { return d.expr; }

// Where the input list shows a value: the page template and the field code.
struct ListField {
    const char* page = nullptr;
    int code = 0;
    int decimals = 3;  // the list writes (8, decimals)
};

// One input box: the captions the page shows for it, the item it feeds and
// how the number in the box relates to the item (the covers are typed in cm
// and held in m).
struct BoxRow {
    std::string name;
    int index;
    std::vector<QString> captions;
    Getter item;
    double toItem = 1.0;
    ListField listed = {};
};

// The bottom reaction shown at the outer (first) or inner (second) edge: the
// model holds the larger and the smaller value with the edge of the larger.
Getter outerReaction(int c, int dir) {
    return [c, dir](const DesignData& d) {
        const auto& r = d.HanryokuData(c, dir);
        return r.DaiGawa == 1 ? r.Shou : r.Dai;
    };
}
Getter innerReaction(int c, int dir) {
    return [c, dir](const DesignData& d) {
        const auto& r = d.HanryokuData(c, dir);
        return r.DaiGawa == 1 ? r.Dai : r.Shou;
    };
}

QString q(const char* s) { return QString::fromUtf8(s); }

// ---------------------------------------------------------------------------
// The tables, page by page.

// Design conditions: water levels, unit weights, the filling coefficient,
// the additional room weights (design conditions (1) and (2)).
void levelsAndWeights(std::vector<BoxRow>& t, bool quay) {
    if (quay)
        t.push_back({"TH1",
                     10,
                     {q("R.W.L(m) 完成後底版の設計水位")},
                     ITEM(Hyoukou(HyoukouIchi::RWL)),
                     1.0,
                     {"Chk1.pfm", 5}});
    else
        t.push_back({"TH1",
                     12,
                     {q("H.W.L(m) 完成後底版の設計水位")},
                     ITEM(Hyoukou(HyoukouIchi::HWL)),
                     1.0,
                     {"Chk1.pfm", 5}});
    if (!quay) t.push_back({"TH1", 11, {q("任意潮位(m)")}, ITEM(Hyoukou(HyoukouIchi::NiniChoui))});
    t.push_back({"TH1",
                 13,
                 {q("L.W.L(m) 完成後側壁の設計水位")},
                 ITEM(Hyoukou(HyoukouIchi::LWL)),
                 1.0,
                 {"Chk1.pfm", 6}});
    t.push_back({"TH1",
                 14,
                 {q("完成後の内部水位(m)")},
                 ITEM(Hyoukou(HyoukouIchi::NaibuSuii)),
                 1.0,
                 {"Chk1.pfm", 7}});
    t.push_back(
        {"TH1", 15, {q("喫水(m)")}, ITEM(Hyoukou(HyoukouIchi::Kissui)), 1.0, {"Chk1.pfm", 8}});
    // Unit weights with the input list's codes of Chk1.
    const struct {
        int index;
        const char* caption;
        int code;
    } weights[] = {
        {1, "鉄筋コンクリート", 9},   {2, "ふた", 10},           {3, "中詰砂（空中）", 11},
        {4, "中詰砂（水中）", 12},    {5, "海水", 13},           {6, "ﾊﾞﾗｽﾄ材１(浮遊時)", 14},
        {7, "ﾊﾞﾗｽﾄ材１(完成後)", 15}, {8, "摩擦増大マット", 80}, {9, "ﾊﾞﾗｽﾄ材２(浮遊時)", 81},
        {10, "ﾊﾞﾗｽﾄ材２(完成後)", 82}};
    for (const auto& w : weights)
        t.push_back({"T単重",
                     w.index,
                     {q("単位体積重量(kN/m3)"), q(w.caption)},
                     [i = w.index](const DesignData& d) { return d.KihonJouken.TaniJuuryou(i); },
                     1.0,
                     {"Chk1.pfm", w.code, 2}});
    t.push_back({"Txt",
                 1,
                 {q("中詰静止土圧係数")},
                 ITEM(ChuuzumeSeishiDoatsuKeisuu),
                 1.0,
                 {"Chk1.pfm", 16, 2}});
    t.push_back(
        {"Txt", 100, {q("隔室自重に追加する荷重(kN/m2)"), q("箇所1")}, ITEM(TsuikaJijuu(0))});
    t.push_back(
        {"Txt", 101, {q("隔室自重に追加する荷重(kN/m2)"), q("箇所2")}, ITEM(TsuikaJijuu(1))});
}

// The inputs of the limit-state method (design conditions, tab 限界).
void limitStateInputs(std::vector<BoxRow>& t) {
    t.push_back({"TG", 0, {q("鉄筋の引張降伏強度 f'yk(N/mm2)")}, ITEM(Fyk)});
    t.push_back({"TG", 1, {q("ｺﾝｸﾘｰﾄの圧縮降伏強度 f'ck(N/mm2)")}, ITEM(Fck)});
    t.push_back({"TG", 2, {q("下(外)筋の許容ひび割れ幅Wlimの係数")}, ITEM(WlimKeisuuSoto)});
    t.push_back({"TG", 3, {q("上(内)筋の許容ひび割れ幅Wlimの係数")}, ITEM(WlimKeisuuUchi)});
    t.push_back({"TG", 4, {q("ヤング係数(kN/mm2)"), q("Es：鉄筋")}, ITEM(Es)});
    t.push_back({"TG", 5, {q("ヤング係数(kN/mm2)"), q("Ec：ｺﾝｸﾘｰﾄ")}, ITEM(Ec)});
    t.push_back({"TG", 6, {q("鉄筋の引張強度 fuk(N/mm2)")}, ITEM(Fuk)});
    t.push_back({"TG", 10, {q("使用限界－鉄筋応力度の増加量の制限値(N/mm2)")}, ITEM(SigmaSlGendo)});
    t.push_back({"TG", 11, {q("港外側(海側)フーチングのk2 0より大きく1以下")}, ITEM(K2Footing(0))});
    t.push_back({"TG", 12, {q("港内側(陸側)フーチングのk2 0より大きく1以下")}, ITEM(K2Footing(1))});
    const QString shrink = q("コンクリートの収縮およびクリープ等によるひび割れ幅の増加　");
    t.push_back({"TG", 7, {shrink, q("側壁 外側")}, ITEM(EpsSokuheki(0))});
    t.push_back({"TG", 14, {shrink, q("内側")}, ITEM(EpsSokuheki(1))});
    t.push_back({"TG", 8, {shrink, q("底版 下側")}, ITEM(EpsTeiban(0))});
    t.push_back({"TG", 15, {shrink, q("上側")}, ITEM(EpsTeiban(1))});
    t.push_back({"TG", 9, {shrink, q("フーチング")}, ITEM(EpsFooting)});
    t.push_back({"TG", 16, {shrink, q("隔壁")}, ITEM(EpsKakuheki)});
}

void allowableStresses(std::vector<BoxRow>& t) {
    t.push_back({"T許",
                 0,
                 {q("許容応力度(N/mm2)"), q("鉄筋(σsa)")},
                 ITEM(KihonJouken.KyoyouOuryoku(KyoyouOuryokuIchi::SigmaSa))});
    t.push_back({"T許",
                 1,
                 {q("許容応力度(N/mm2)"), q("ｺﾝｸﾘｰﾄ(σca)")},
                 ITEM(KihonJouken.KyoyouOuryoku(KyoyouOuryokuIchi::SigmaCa))});
    t.push_back({"T許",
                 2,
                 {q("許容応力度(N/mm2)"), q("せん断(τa)")},
                 ITEM(KihonJouken.KyoyouOuryoku(KyoyouOuryokuIchi::TauA))});
}

// Body dimensions (1) and (2).
void dimensions(std::vector<BoxRow>& t) {
    const QString level = q("標高(m)"), thick = q("厚さ(m)"), cover = q("かぶり(純かぶり)(cm)");
    t.push_back({"Txt", 2, {level, q("天端高")}, ITEM(Hyoukou(HyoukouIchi::Tenba))});
    t.push_back({"T4", kNoIndex, {level, q("ｹｰｿﾝ上端")}, ITEM(Hyoukou(HyoukouIchi::Joutan))});
    t.push_back({"T5", kNoIndex, {level, q("ｹｰｿﾝ下端")}, ITEM(Hyoukou(HyoukouIchi::Katan))});
    t.push_back({"T72", kNoIndex, {thick, q("ふた")}, ITEM(Sunpou(SunpouIchi::Futa))});
    t.push_back({"T71", kNoIndex, {thick, q("中詰砂")}, ITEM(Sunpou(SunpouIchi::Chuuzume))});
    t.push_back({"T70", kNoIndex, {thick, q("ﾊﾞﾗｽﾄ材１")}, ITEM(Sunpou(SunpouIchi::Ballast1))});
    t.push_back({"T74", kNoIndex, {thick, q("ﾊﾞﾗｽﾄ材２")}, ITEM(Sunpou(SunpouIchi::Ballast2))});
    t.push_back({"T13", kNoIndex, {thick, q("底版")}, ITEM(Sunpou(SunpouIchi::Teiban))});
    t.push_back({"T73", kNoIndex, {thick, q("摩擦増大マット")}, ITEM(Sunpou(SunpouIchi::Mat))});
    t.push_back({"T14", kNoIndex, {q("フーチング"), q("幅(m)")}, ITEM(FootingData(0).Haba(2))});
    t.push_back(
        {"T15", kNoIndex, {q("フーチング"), q("先端高(m)")}, ITEM(FootingData(0).SakiTaka(2))});
    t.push_back(
        {"T16", kNoIndex, {q("フーチング"), q("付根高(m)")}, ITEM(FootingData(0).NekoneTaka(2))});
    t.push_back(
        {"T17", kNoIndex, {q("フーチング"), q("ﾌｰﾁﾝｸﾞﾊﾝﾁ(m)")}, ITEM(FootingData(0).Hanchi(2))});
    const double cm = 0.01;
    t.push_back(
        {"Tか", 0, {cover, q("側壁外側")}, ITEM(Sunpou(SunpouIchi::KaburiSotoSokuheki)), cm});
    t.push_back(
        {"Tか", 1, {cover, q("側壁内側")}, ITEM(Sunpou(SunpouIchi::KaburiUchiSokuheki)), cm});
    t.push_back(
        {"Tか", 2, {cover, q("底版下側")}, ITEM(Sunpou(SunpouIchi::KaburiShitaTeiban)), cm});
    t.push_back({"Tか", 3, {cover, q("底版上側")}, ITEM(Sunpou(SunpouIchi::KaburiUeTeiban)), cm});
    t.push_back({"Tか", 4, {cover, q("ﾌｰﾁﾝｸﾞ下側")}, ITEM(FootingData(0).KaburiShita), cm});
    t.push_back({"Tか", 5, {cover, q("ﾌｰﾁﾝｸﾞ上側")}, ITEM(FootingData(0).KaburiUe), cm});
    t.push_back(
        {"T6", kNoIndex, {q("端室(m)"), q("法線平行方向")}, ITEM(Sunpou(SunpouIchi::HashiHeiko))});
    t.push_back({"T7",
                 kNoIndex,
                 {q("端室(m)"), q("法線直角方向")},
                 ITEM(Sunpou(SunpouIchi::HashiChokkaku))});
    t.push_back(
        {"T8", kNoIndex, {q("中央室(m)"), q("法線平行方向")}, ITEM(Sunpou(SunpouIchi::NakaHeiko))});
    t.push_back({"T9",
                 kNoIndex,
                 {q("中央室(m)"), q("法線直角方向")},
                 ITEM(Sunpou(SunpouIchi::NakaChokkaku))});
    t.push_back({"T10", kNoIndex, {q("ﾊﾝﾁ長さ(m)")}, ITEM(Sunpou(SunpouIchi::Hanchi))});
    t.push_back({"T11", 0, {q("前壁厚(m)")}, ITEM(HekiAtsu.Zenpeki)});
    t.push_back({"T11", 1, {q("後壁厚(m)")}, ITEM(HekiAtsu.Kouheki)});
    t.push_back({"T11", 2, {q("側壁厚(m)")}, ITEM(HekiAtsu.Sokuheki)});
    t.push_back({"T12", kNoIndex, {q("隔壁厚(m)")}, ITEM(Sunpou(SunpouIchi::Kakuheki))});
}

// External forces: the surcharges (載荷重) with the footing positions left
// to right seaward tip, seaward root, landward root, landward tip.
void surcharges(std::vector<BoxRow>& t, bool quay, bool named, const QString& nameN) {
    const QString frame = q("積載荷重(kN/m2)");
    const char* quayHeads[] = {"海側先端", "海側付根", "陸側付根", "陸側先端"};
    const char* breakwaterHeads[] = {"港外先端", "港外付根", "港内付根", "港内先端"};
    struct Level {
        int room, first, roomCode, footCode;
        QString head;
    };
    std::vector<Level> levels = {{1, 31, 21, 25, quay ? QString() : q("H.W.L")}};
    if (!quay) levels.push_back({11, 35, 70, 70, q("L.W.L")});
    if (!quay && named) levels.push_back({21, 39, 101, 102, nameN});
    for (int c = 0; c < static_cast<int>(levels.size()); ++c) {
        const Level& l = levels[c];
        std::vector<QString> caps = {frame, q("隔室")};
        if (!l.head.isEmpty()) caps.push_back(l.head);
        t.push_back({"T積載",
                     l.room,
                     caps,
                     [c](const DesignData& d) { return d.KihonJouken.SekisaiKajuu(c + 1); },
                     1.0,
                     {"Chk9.pfm", l.roomCode}});
        for (int j = 1; j <= 4; ++j) {
            std::vector<QString> f = {frame, q(quay ? quayHeads[j - 1] : breakwaterHeads[j - 1])};
            if (!l.head.isEmpty()) f.push_back(l.head);
            t.push_back({"T積載",
                         l.first + j - 1,
                         f,
                         [j, c](const DesignData& d) { return d.FootingSekisai(j, c + 1, 0); },
                         1.0,
                         {"Chk9.pfm", l.footCode + j}});
        }
    }
}

// The dynamic water pressure (動水圧).
void dynamicPressure(std::vector<BoxRow>& t) {
    t.push_back({"txtDo",
                 0,
                 {q("水深Hにおける地盤高(m)")},
                 ITEM(DousuiatsuJibanTaka),
                 1.0,
                 {"Chk12.pfm", 1}});
    t.push_back({"txtDo", 1, {q("設計震度 k")}, ITEM(SekkeiShindo), 1.0, {"Chk12.pfm", 2}});
}

// The design wave heights of the side walls: rows by wall, columns by
// limit state (the second column the serviceability state).
void waveHeights(std::vector<BoxRow>& t, bool quay, bool head, bool limitState, bool named,
                 const QString& nameN) {
    const QString outer = q("港外側"), inner = q("港内側");
    auto wallCaption = [&](int w) {
        switch (w) {
            case 0: return head ? q("法線直角方向堤頭側") : q("法線直角方向");
            case 1: return q("法線平行方向") + outer;
            case 2: return q("法線平行方向") + inner;
            default: return q("法線直角方向堤幹側");
        }
    };
    const int walls = head ? 4 : 3;
    // The allowable-stress method has one column, without a head.
    const int states = limitState ? 1 : 0;
    auto column = [&](int s, std::vector<QString> caps) {
        if (limitState) caps.push_back(s == 0 ? q("終局") : q("使用"));
        return caps;
    };
    for (int s = 0; s <= states; ++s)
        for (int w = 0; w < walls; ++w)
            t.push_back({"T波高",
                         4 * s + w,
                         column(s, {q("設計波高HD(H1/3 or Hmax)(m)"), wallCaption(w)}),
                         [s, w](const DesignData& d) { return d.SekkeiHakou(s, w); },
                         1.0,
                         {quay ? "Chk4.pfm" : "Chk5-2.pfm", 171 + 2 * w + s}});
    const char* tides[] = {"H.W.L", "L.W.L", nullptr};
    for (int tide = 0; tide <= 2; ++tide) {
        if (quay && tide != 1) continue;  // a quay wall: L.W.L only
        if (tide == 2 && !named) continue;
        for (int s = 0; s <= states; ++s)
            for (int w = 0; w < walls; ++w) {
                const QString level = (limitState ? (s == 0 ? q("終局") : q("使用")) : QString()) +
                                      (tide == 2 ? nameN : q(tides[tide]));
                t.push_back(
                    {"T波高",
                     8 * (tide + 1) + 4 * s + w,
                     {q("Hmax"), wallCaption(w), level},
                     [s, w, tide](const DesignData& d) { return d.SekkeiHakouNaibu(s, w, tide); }});
            }
    }
}

// The uplift: rows by tide level, columns by phase and edge.
void uplift(std::vector<BoxRow>& t, bool head, bool limitState, bool named, const QString& nameN) {
    const char* levels[] = {"H.W.L", "L.W.L", nullptr};
    for (int dir = 0; dir <= (head ? 1 : 0); ++dir)
        for (int state = 0; state <= (limitState ? 1 : 0); ++state) {
            QString frame = !limitState  ? q("揚圧力(kN/m2)")
                            : state == 0 ? q("終局時の揚圧力(kN/m2)")
                                         : q("使用時の揚圧力(kN/m2)");
            if (head) frame += dir == 0 ? q("－標準方向") : q("－堤頭方向");
            for (int r = 1; r <= 3; ++r) {
                if (r == 3 && !named) continue;
                for (int phase = 0; phase <= 1; ++phase) {
                    const int c = 8 * state + r + 4 * phase;
                    const QString level = r == 3 ? nameN : q(levels[r - 1]);
                    const QString phaseCap = phase == 0 ? q("波の山") : q("波の谷");
                    const QString first = dir == 0 ? q("港外側") : q("堤頭側");
                    const QString second = dir == 0 ? q("港内側") : q("堤幹側");
                    t.push_back({dir == 0 ? "T揚" : "B揚",
                                 c,
                                 {frame, level, phaseCap, first},
                                 [c, dir](const DesignData& d) { return d.Youatsu(c, dir); },
                                 1.0,
                                 dir == 0 ? ListField{"Chk5-1.pfm", c} : ListField{}});
                    t.push_back({dir == 0 ? "T揚2" : "B揚2",
                                 c,
                                 {frame, level, phaseCap, second},
                                 [c, dir](const DesignData& d) { return d.Youatsu2(c, dir); }});
                }
            }
        }
}

// The bottom reactions of a breakwater: ultimate and serviceability by tide
// level and phase, the calm state by tide level.
void breakwaterReactions(std::vector<BoxRow>& t, bool head, bool limitState, bool calm, bool named,
                         const QString& nameN) {
    const char* levels[] = {"H.W.L", "L.W.L", nullptr};
    for (int dir = 0; dir <= (head ? 1 : 0); ++dir) {
        const QString first = dir == 0 ? q("港外側") : q("堤頭側");
        const QString second = dir == 0 ? q("港内側") : q("堤幹側");
        const char* names[] = {dir == 0 ? "T反外" : "B反外", dir == 0 ? "T反内" : "B反内",
                               dir == 0 ? "T反幅" : "B反幅"};
        for (int state = 0; state <= 2; ++state) {
            // The allowable-stress method: no serviceability state, the calm
            // state only when it is verified.
            if (!limitState && (state == 1 || (state == 2 && !calm))) continue;
            QString frame = state == 2    ? q("静穏時の底版反力(kN/m2)")
                            : !limitState ? q("底版反力(kN/m2)")
                            : state == 0  ? q("終局時の底版反力(kN/m2)")
                                          : q("使用時の底版反力(kN/m2)");
            if (head) frame += dir == 0 ? q("－標準方向") : q("－堤頭方向");
            for (int r = 1; r <= 3; ++r) {
                if (r == 3 && !named) continue;
                for (int phase = 0; phase <= (state == 2 ? 0 : 1); ++phase) {
                    const int c = state == 2 ? 16 + r : 8 * state + r + 4 * phase;
                    // The level heads its pair of rows from the crest row.
                    std::vector<QString> caps = {frame};
                    if (phase == 0) caps.push_back(r == 3 ? nameN : q(levels[r - 1]));
                    if (state != 2) caps.push_back(phase == 0 ? q("波の山") : q("波の谷"));
                    const int code = 20 + 3 * (c - 1);
                    auto listed = [&](int k) {
                        return dir == 0 ? ListField{"Chk5-1.pfm", code + k} : ListField{};
                    };
                    auto with = [&](const QString& column) {
                        auto v = caps;
                        v.push_back(column);
                        return v;
                    };
                    t.push_back({names[0], c, with(first), outerReaction(c, dir), 1.0, listed(0)});
                    t.push_back({names[1], c, with(second), innerReaction(c, dir), 1.0, listed(1)});
                    t.push_back(
                        {names[2], c, with(q("作用幅（m）")),
                         [c, dir](const DesignData& d) { return d.HanryokuData(c, dir).Haba; }, 1.0,
                         listed(2)});
                }
            }
        }
    }
}

// The bottom reactions of a quay wall: three rows (the ordinary state and
// the level-1 and level-2 earthquakes) of cases 1 to 3.
void quayReactions(std::vector<BoxRow>& t, bool limitState) {
    const char* rows[] = {"常時", limitState ? "L1地震時" : "地震時", "L2地震時"};
    const QString frame = q("底版反力（kN/m2）");
    // The allowable-stress method has one earthquake.
    for (int c = 1; c <= (limitState ? 3 : 2); ++c) {
        const int code = 20 + 3 * (c - 1);
        t.push_back({"T反外",
                     20 + c,
                     {frame, q(rows[c - 1]), q("海側")},
                     outerReaction(c, 0),
                     1.0,
                     {"Chk4.pfm", code}});
        t.push_back({"T反内",
                     20 + c,
                     {frame, q(rows[c - 1]), q("陸側")},
                     innerReaction(c, 0),
                     1.0,
                     {"Chk4.pfm", code + 1}});
        t.push_back({"T反幅",
                     20 + c,
                     {frame, q(rows[c - 1]), q("作用幅（ｍ）")},
                     [c](const DesignData& d) { return d.HanryokuData(c, 0).Haba; },
                     1.0,
                     {"Chk4.pfm", code + 2}});
    }
}

// The member, structure and material factors (安全係数, 係数３).
void safetyFactors(std::vector<BoxRow>& t) {
    const QString member = q("部材係数(γb)"), structure = q("構造物係数(γi)"),
                  material = q("材料係数（γm）");
    const QString ult = q("終局限界");
    t.push_back({"txt_ks1", 0, {member, q("曲げ")}, ITEM(BuzaiKeisuu.Mage)});
    t.push_back({"txt_ks1", 1, {member, q("コンクリート")}, ITEM(BuzaiKeisuu.SendanConc)});
    t.push_back({"txt_ks1", 16, {member, q("補強筋")}, ITEM(BuzaiKeisuu.SendanHokyou)});
    t.push_back({"txt_ks1", 2, {member, q("地震時"), q("曲げ")}, ITEM(BuzaiKeisuu.MageJishin)});
    t.push_back({"txt_ks1",
                 3,
                 {member, q("地震時"), q("コンクリート")},
                 ITEM(BuzaiKeisuu.SendanConcJishin)});
    t.push_back(
        {"txt_ks1", 17, {member, q("地震時"), q("補強筋")}, ITEM(BuzaiKeisuu.SendanHokyouJishin)});
    t.push_back({"txt_ks1", 4, {member, q("使用限界")}, ITEM(BuzaiKeisuu.MageSiyou)});
    t.push_back({"txt_ks1", 5, {member, q("疲労限界")}, ITEM(BuzaiKeisuu.MageHirou)});
    t.push_back({"txt_ks1", 6, {structure, q("地震時")}, ITEM(KouzouKeisuu.Jishin)});
    t.push_back({"txt_ks1", 7, {structure, q("その他")}, ITEM(KouzouKeisuu.Syuukyoku)});
    t.push_back({"txt_ks1", 8, {structure, q("使用限界")}, ITEM(KouzouKeisuu.Siyou)});
    t.push_back({"txt_ks1", 9, {structure, q("疲労限界")}, ITEM(KouzouKeisuu.Hirou)});
    t.push_back(
        {"txt_ks1", 10, {material, ult, q("コンクリート"), q("(γc)")}, ITEM(ZairyouKeisuu.Gc)});
    t.push_back({"txt_ks1", 11, {material, ult, q("鉄筋"), q("(γs)")}, ITEM(ZairyouKeisuu.Gs)});
    t.push_back({"txt_ks1",
                 12,
                 {material, q("使用限界"), q("コンクリート"), q("(γc)")},
                 ITEM(ZairyouKeisuu.GcSiyou)});
    t.push_back({"txt_ks1",
                 13,
                 {material, q("使用限界"), q("鉄筋"), q("(γs)")},
                 ITEM(ZairyouKeisuu.GsSiyou)});
    t.push_back({"txt_ks1",
                 14,
                 {material, q("疲労限界"), q("コンクリート"), q("(γc)")},
                 ITEM(ZairyouKeisuu.GcHirou)});
    t.push_back({"txt_ks1",
                 15,
                 {material, q("疲労限界"), q("鉄筋"), q("(γs)")},
                 ITEM(ZairyouKeisuu.GsHirou)});
}

// The pressure grids: intensity first, so that the position of an empty row
// finds its intensity when it is typed.
void pressureGrids(std::vector<BoxRow>& t, bool quay, int waveCase, int waveDir, int earthCase) {
    for (int j = 1; j <= 10; ++j) {
        const QString row = QString::number(j);
        if (quay) {
            t.push_back(
                {"TDP",
                 j,
                 {q("土圧強度詳細"), row, q("作用力(kN/m2)")},
                 [j, earthCase](const DesignData& d) { return d.DoatsuBunpu(earthCase).Atsu(j); }});
            t.push_back(
                {"TDI",
                 j,
                 {q("土圧強度詳細"), row, q("位置(m)")},
                 [j, earthCase](const DesignData& d) { return d.DoatsuBunpu(earthCase).Ichi(j); }});
        } else {
            t.push_back({"TP2",
                         j,
                         {q("波圧強度詳細"), row, q("作用力(kN/m2)")},
                         [j, waveCase, waveDir](const DesignData& d) {
                             return d.HaatsuBunpu(waveCase, waveDir).Atsu(j);
                         }});
            t.push_back({"TH2",
                         j,
                         {q("波圧強度詳細"), row, q("位置(m)")},
                         [j, waveCase, waveDir](const DesignData& d) {
                             return d.HaatsuBunpu(waveCase, waveDir).Ichi(j);
                         }});
        }
    }
}

// The text boxes: the project title and the names of the frame of the wall
// names, each under its heading. They are walked after the number boxes,
// whose captions they rename.
struct NameRow {
    std::string name;
    int index;
    QString heading;  // empty: no heading checked
    std::function<std::string(const DesignData&)> item;
};
#define TEXT_ITEM(expr) [](const DesignData& d) -> std::string { return d.expr; }

std::vector<NameRow> nameRows(bool breakwater) {
    std::vector<NameRow> t;
    t.push_back({"Txt", 0, {}, TEXT_ITEM(GyoumuMei)});
    const char* numbers[] = {"①", "②", "③", "④"};
    for (int k = 0; k < 4; ++k)
        t.push_back(
            {"txtSName", k, q(numbers[k]), [k](const DesignData& d) { return d.HekiName(k); }});
    t.push_back({"txtSName", 8, q("②と③をまとめる場合の名称"), TEXT_ITEM(HekiName(4))});
    const QString sides = q("海側・陸側／港外側・港内側"), ends = q("堤頭側・堤幹側");
    t.push_back({"txtSName", 4, sides, TEXT_ITEM(UmiRikuName(0))});
    t.push_back({"txtSName", 5, sides, TEXT_ITEM(UmiRikuName(1))});
    t.push_back({"txtSName", 6, ends, TEXT_ITEM(TeitouTeikanName(0))});
    t.push_back({"txtSName", 7, ends, TEXT_ITEM(TeitouTeikanName(1))});
    // The name of the arbitrary tide level is offered to breakwaters only.
    if (breakwater)
        t.push_back({"txtNName", kNoIndex, q("名称"), TEXT_ITEM(KihonJouken.NiniChouiName)});
    return t;
}

// ---------------------------------------------------------------------------

// The texts a page shows for a box: the titles of the frames around it,
// the captions on its row to its left and the heads over its column.
std::set<QString> captionsBeside(QWidget* top, QWidget* box) {
    std::set<QString> out;
    QWidget* page = nullptr;
    for (QWidget* w = box->parentWidget(); w && w != top; w = w->parentWidget()) {
        if (auto* g = qobject_cast<QGroupBox*>(w)) out.insert(g->title());
        if (w->parentWidget() && qobject_cast<QTabWidget*>(w->parentWidget()->parentWidget())) {
            page = w;
            break;
        }
    }
    if (!page) return out;
    const QRect b(box->mapTo(top, QPoint(0, 0)), box->size());
    for (QWidget* w : page->findChildren<QWidget*>()) {
        if (w == box || !w->isVisibleTo(page)) continue;
        QString text;
        if (auto* l = qobject_cast<QLabel*>(w)) text = l->text();
        if (auto* g = qobject_cast<QGroupBox*>(w)) text = g->title();
        if (text.isEmpty()) continue;
        const QRect r(w->mapTo(top, QPoint(0, 0)), w->size());
        const int mid = r.center().y();
        // A caption on the row counts where its text ends before the box
        // (a label may reach under the box with nothing painted there).
        const int textRight = qobject_cast<QLabel*>(w)
                                  ? r.left() + w->fontMetrics().horizontalAdvance(text)
                                  : r.right();
        const bool onRowLeft = mid >= b.top() && mid <= b.bottom() && r.left() < b.left() &&
                               std::min(r.right(), textRight) <= b.left() + 2;
        const bool overColumn =
            r.left() < b.right() && r.right() > b.left() && r.bottom() <= b.top() + 2;
        if (onRowLeft || overColumn) out.insert(text.trimmed());
    }
    return out;
}

QString joined(const std::set<QString>& s) {
    QStringList l(s.begin(), s.end());
    return l.join(QStringLiteral(" | "));
}

// The fields of one page of the input list: code -> text.
std::map<std::string, std::map<int, std::string>> listPages(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    const std::string text = fromCp932(bytes);
    std::map<std::string, std::map<int, std::string>> pages;
    std::string page;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        start = end + 2;
        if (line.rfind("$1  ", 0) == 0 || line.rfind("$0  ", 0) == 0) {
            const std::string tpl = line.substr(4);
            if (tpl.find(".pfm") != std::string::npos && tpl.find("行.pfm") == std::string::npos)
                page = tpl;
            continue;
        }
        if (line.size() < 4 || !std::isdigit(static_cast<unsigned char>(line[0]))) continue;
        std::size_t digits = 0;
        while (digits < line.size() && std::isdigit(static_cast<unsigned char>(line[digits])))
            ++digits;
        pages[page][std::stoi(line.substr(0, digits))] = line.substr(4);
    }
    return pages;
}

// One design situation of the window: a sample with what the test sets on
// the pages before it types, and the boxes the pages show in it.
struct Situation {
    const char* name;
    const char* sample;
    bool quay, head, limitState;
};
void PrintTo(const Situation& s, std::ostream* os) { *os << s.name; }

const Situation kSituations[] = {
    {"LimitStateQuayWall", "quay_wall", true, false, true},
    {"LimitStateBreakwaterHead", "breakwater_head", false, true, true},
    {"AllowableStressBreakwater", "breakwater_h11", false, false, false},
    // The quay wall in the allowable-stress method, whose earth pressure is
    // entered on the pages.
    {"AllowableStressQuayWall", "quay_wall", true, false, false},
};

class CaptionWalk : public InputBindingTest, public ::testing::WithParamInterface<Situation> {
  protected:
    std::vector<BoxRow> table(const Situation& s, const DesignData& d) {
        std::vector<BoxRow> t;
        const QString nameN = QString::fromStdString(d.KihonJouken.NiniChouiName);
        const bool named = !nameN.isEmpty();
        levelsAndWeights(t, s.quay);
        if (s.limitState)
            limitStateInputs(t);
        else
            allowableStresses(t);
        dimensions(t);
        surcharges(t, s.quay, named, nameN);
        if (s.limitState) dynamicPressure(t);
        waveHeights(t, s.quay, s.head, s.limitState, named, nameN);
        if (s.quay) {
            quayReactions(t, s.limitState);
        } else {
            uplift(t, s.head, s.limitState, named, nameN);
            breakwaterReactions(t, s.head, s.limitState, d.SeionKentouSw == 1, named, nameN);
        }
        if (s.limitState) safetyFactors(t);
        // The earth pressure of a quay wall is entered except under the H19
        // edition of the limit-state method, which derives it.
        const int h = d.HaatsuHyoujiCase;
        if (!s.quay || !s.limitState)
            pressureGrids(t, s.quay, h <= 8 ? h : h - 8, h <= 8 ? 0 : 1, d.DoatsuHyoujiCase);
        return t;
    }
};

TEST_P(CaptionWalk, EveryBoxFeedsTheItemItsCaptionNames) {
    const Situation& s = GetParam();
    ASSERT_TRUE(open());
    openByMenu(sample(s.sample));
    DesignData& d = window->data();
    ASSERT_EQ(d.Kouzou == KouzouKbn::Keisengan, s.quay);
    if (!s.limitState && d.SekkeiHouhou == SekkeiHouhouKbn::Genkai) select("OS", 0);
    ASSERT_EQ(input_pages::IsSelected(window->controls(), "OS", 1), s.limitState);
    // A footing on both sides, the trapezoidal uplift and the H19 edition,
    // so that every box of the footing, the second uplift edges and the
    // dynamic water pressure is offered.
    choose("Cbo_F", 1);
    if (!s.quay) select("ChkYoDai");
    if (s.limitState) select("ChkK2007");
    ASSERT_FALSE(window->binding().GetValue(GetMode::Store));

    const std::vector<BoxRow> rows = table(s, d);
    std::vector<double> expected;
    for (const BoxRow& r : rows) expected.push_back(r.item(d));

    for (std::size_t k = 0; k < rows.size(); ++k) {
        const BoxRow& r = rows[k];
        const std::string what = r.name + "(" + std::to_string(r.index) + ")";
        QLineEdit* b = box(r.name, r.index);
        ASSERT_TRUE(bringUp(b)) << what << " is not offered";
        ASSERT_TRUE(shown(r.name, r.index)) << what;
        // The captions the engineer reads beside the box.
        const std::set<QString> beside = captionsBeside(window.get(), b);
        for (const QString& c : r.captions)
            EXPECT_TRUE(beside.count(c))
                << what << ": no caption \"" << c.toStdString() << "\" beside the box; it shows "
                << joined(beside).toStdString();
        // A value of its own, typed as the engineer types.
        const double typed = 1.5 + 0.5 * static_cast<double>(k);
        type(b, QString::number(typed, 'f', 1));
        leave();
        ASSERT_FALSE(window->binding().GetValue(GetMode::Store)) << what;
        expected[k] = typed * r.toItem;
        for (std::size_t j = 0; j < rows.size(); ++j)
            EXPECT_NEAR(rows[j].item(d), expected[j], 1e-9)
                << "typed " << typed << " into " << what << "; "
                << (j == k ? "its own item"
                           : "the item of " + rows[j].name + "(" + std::to_string(rows[j].index) +
                                 ")");
    }

    // The input list shows each value under the field of its caption.
    d.AppPath = work;
    const fs::path list = exchange::Out_ChkSheet(d, clock);
    const auto pages = listPages(list);
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const BoxRow& r = rows[k];
        if (!r.listed.page) continue;
        const auto page = pages.find(r.listed.page);
        ASSERT_NE(page, pages.end()) << r.listed.page;
        const auto field = page->second.find(r.listed.code);
        ASSERT_NE(field, page->second.end()) << r.listed.page << " " << r.listed.code;
        EXPECT_EQ(field->second, data::FormatKeta(8, r.listed.decimals, expected[k]))
            << r.name << "(" << r.index << ") under " << r.listed.page << " field "
            << r.listed.code;
    }

    // The text boxes, a text of its own each, each feeding only its item.
    const std::vector<NameRow> names = nameRows(!s.quay);
    std::vector<std::string> expectedNames;
    for (const NameRow& r : names) expectedNames.push_back(r.item(d));
    for (std::size_t k = 0; k < names.size(); ++k) {
        const NameRow& r = names[k];
        const std::string what = r.name + "(" + std::to_string(r.index) + ")";
        QLineEdit* b = box(r.name, r.index);
        ASSERT_TRUE(bringUp(b)) << what << " is not offered";
        if (!r.heading.isEmpty()) {
            const std::set<QString> beside = captionsBeside(window.get(), b);
            EXPECT_TRUE(beside.count(r.heading))
                << what << ": no heading \"" << r.heading.toStdString()
                << "\" over the box; it shows " << joined(beside).toStdString();
        }
        const QString typed = q("名") + QString::number(k + 1);
        // The name boxes select nothing on entry: the text is selected and
        // replaced by the text the input method commits.
        focus(b);
        b->selectAll();
        QInputMethodEvent commit;
        commit.setCommitString(typed);
        QApplication::sendEvent(b, &commit);
        leave();
        ASSERT_FALSE(window->binding().GetValue(GetMode::Store)) << what;
        expectedNames[k] = typed.toStdString();
        for (std::size_t j = 0; j < names.size(); ++j)
            EXPECT_EQ(names[j].item(d), expectedNames[j])
                << "typed " << typed.toStdString() << " into " << what << "; "
                << (j == k ? "its own item"
                           : "the item of " + names[j].name + "(" + std::to_string(names[j].index) +
                                 ")");
    }

    // Saved by the program's writer and opened again after new data has
    // cleared the pages, every item holds its value again and every box
    // shows it.
    const fs::path file = d.DataFileName;
    ASSERT_FALSE(file.empty());
    ASSERT_TRUE(window->save_data_Click());
    window->new_data_Click();
    ASSERT_TRUE(d.DataFileName.empty());
    openByMenu(file);
    ASSERT_EQ(d.DataFileName, file);
    ASSERT_EQ(input_pages::IsSelected(window->controls(), "OS", 1), s.limitState);
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const BoxRow& r = rows[k];
        const std::string what = r.name + "(" + std::to_string(r.index) + ")";
        EXPECT_NEAR(r.item(d), expected[k], 1e-9) << what << " after the file was opened again";
        const std::optional<double> shown = ReadNumber(box(r.name, r.index)->text());
        ASSERT_TRUE(shown) << what << " shows \"" << box(r.name, r.index)->text().toStdString()
                           << "\"";
        EXPECT_NEAR(*shown * r.toItem, expected[k], 1e-9)
            << what << " after the file was opened again";
    }
    for (std::size_t k = 0; k < names.size(); ++k) {
        const NameRow& r = names[k];
        const std::string what = r.name + "(" + std::to_string(r.index) + ")";
        EXPECT_EQ(r.item(d), expectedNames[k]) << what << " after the file was opened again";
        EXPECT_EQ(box(r.name, r.index)->text().toStdString(), expectedNames[k])
            << what << " after the file was opened again";
    }
}

INSTANTIATE_TEST_SUITE_P(Situations, CaptionWalk, ::testing::ValuesIn(kSituations),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zuv::ui::binding::test

#undef ITEM
#undef TEXT_ITEM
