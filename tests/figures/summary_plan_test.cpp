// The bottom-slab summary plan, parsed back from its figure file. Layouts
// worked by hand from the plan rules: the cell length of a room along axis B
// is min(int16((3600 - (200·S1 + 600)) / NA), int16(5500 / NB), 1600) for an
// upright plan, the room along axis A 0.8 of it, four grid steps per room.
#include "figures/bottom_slab/summary_plan.h"

#include <gtest/gtest.h>

#include <utility>

#include <cmath>

#include <array>
#include <climits>

#include <memory>

#include "platform/runtime_error.h"
#include "support/figure_reader.h"
#include "support/temp_dir.h"

namespace zuv::figures {

using namespace data::codes;

namespace {

using zuv::test::FigureCommand;
using zuv::test::ParsedFigure;
using zuv::test::parseFigureFile;
using zuv::test::reportLines;
using zuv::test::TempDir;

TEST(PlanHelpers, RoomLabels) {
    EXPECT_EQ(Get_BanName(0, 0, 3, 0), "A-3");
    EXPECT_EQ(Get_BanName(0, 2, 3, 0), "A-1");
    EXPECT_EQ(Get_BanName(7, 7, 8, 1), "H-8");
    EXPECT_EQ(Get_BanName(1, 0, 3, 0), "B-3");
    EXPECT_EQ(Get_BanName(1, 0, 3, 1), "B-1");
    EXPECT_EQ(Get_BanName(8, 0, 3, 1), "-1");
    EXPECT_THROW(Get_BanName(9, 0, 3, 1), zuv::RuntimeError);
}

TEST(PlanHelpers, TextAnchors) {
    struct Case {
        int x, y, s;
        const char* text;
        bool vertical;
        MojiIchiKbn mode;
        int ex, ey;
    } cases[] = {
        // 9 bytes, s 50, centred along: 25·4.5 = 112.5 -> 1000 - 112.5 = 887.5 -> 888 (even)
        {1000, 500, 50, "Lx = 5.25", false, MojiIchiKbn::SenChuushin, 888, 500},
        // "室" 2 bytes, centred both ways, turned: x + 25, y + 25·1
        {1000, 500, 50, "室", true, MojiIchiKbn::Chuushin, 1025, 525},
        // 11 bytes, ends at the point: x - 15·11
        {1000, 500, 30, "・凡例     ", false, MojiIchiKbn::Owari, 835, 500},
        // ends at the point, turned: y + 15·11
        {1000, 500, 30, "・凡例     ", true, MojiIchiKbn::Owari, 1000, 665},
        // 3 bytes centred both ways, horizontal: x - 25·1.5 = 962.5 -> 962, y + 25
        {1000, 500, 50, "A室", false, MojiIchiKbn::Chuushin, 962, 525},
    };
    for (const auto& c : cases) {
        const ZuTen p = Cal_MojiIchi({static_cast<int16_t>(c.x), static_cast<int16_t>(c.y)}, c.s,
                                     c.text, c.vertical, c.mode);
        EXPECT_EQ(p.x, c.ex) << c.text << " mode " << static_cast<int>(c.mode);
        EXPECT_EQ(p.y, c.ey) << c.text << " mode " << static_cast<int>(c.mode);
    }
}

TEST(PlanHelpers, PageTurns) {
    struct Case {
        int x, y, c, d;
        double phi;
        int ex, ey;
    } cases[] = {
        {100, 200, 0, 6500, -90, 200, 6400},  // (y + c, d - x)
        {100, 200, 4250, 0, 90, 4050, 100},   // (c - y, x + d)
        {100, 200, 0, 0, 0, 100, 200},       {300, 0, 0, 0, 0, 300, 0},
        {-300, 0, 0, 0, 0, -300, 0},         {0, 0, 17, 23, -90, 17, 23},
    };
    for (const auto& c : cases) {
        const ZuTen p = Cal_Kaiten({static_cast<int16_t>(c.x), static_cast<int16_t>(c.y)}, 0, 0,
                                   c.c, c.d, c.phi);
        EXPECT_EQ(p.x, c.ex);
        EXPECT_EQ(p.y, c.ey);
    }
    EXPECT_THROW(Cal_Kaiten({30000, 0}, 0, 0, 5000, 0, 0), zuv::RuntimeError);
}

// A quarter turn of whole-number points is the exact turn (x, y) -> (c - y,
// x + d) for 90°, (c + y, d - x) for -90°, (c + x, d + y) for 0°, over the
// whole coordinate range; the turn by the angle's cosine and sine rounds to
// the same points. Other angles turn by the trigonometry: (100, 0) by 30° is
// (86.6, 50) -> (87, 50), (100, 100) by 45° is (0, 141.4) -> (0, 141).
TEST(PlanHelpers, QuarterTurnsAreExactOverTheWholeRangeAndOtherAnglesTurnByTrigonometry) {
    const auto byTrigonometry = [](double dx, double dy, int c, int d, double phi) {
        const double r = std::sqrt(dx * dx + dy * dy);
        const double psi = std::atan2(dy, dx) + phi * 3.14159265358979 / 180.0;
        return std::pair{std::nearbyint(r * std::cos(psi) + c),
                         std::nearbyint(r * std::sin(psi) + d)};
    };
    for (int x = -16000; x <= 16000; x += 997)
        for (int y = -16000; y <= 16000; y += 1009)
            for (const auto& [a, b, c, d] : {std::array{0, 0, 0, 0}, std::array{-300, 250, 4250, 0},
                                             std::array{120, -80, 0, 6500}}) {
                const ZuTen p{static_cast<int16_t>(x), static_cast<int16_t>(y)};
                const int dx = x - a, dy = y - b;
                const struct {
                    double phi;
                    int ex, ey;
                } turns[] = {{0, c + dx, d + dy}, {90, c - dy, d + dx}, {-90, c + dy, d - dx}};
                for (const auto& t : turns) {
                    const ZuTen q = Cal_Kaiten(p, a, b, c, d, t.phi);
                    ASSERT_EQ(q.x, t.ex) << x << " " << y << " " << t.phi;
                    ASSERT_EQ(q.y, t.ey) << x << " " << y << " " << t.phi;
                    const auto [tx, ty] = byTrigonometry(dx, dy, c, d, t.phi);
                    ASSERT_EQ(tx, t.ex) << x << " " << y << " " << t.phi;
                    ASSERT_EQ(ty, t.ey) << x << " " << y << " " << t.phi;
                }
            }
    EXPECT_EQ(Cal_Kaiten({100, 0}, 0, 0, 0, 0, 30).x, 87);
    EXPECT_EQ(Cal_Kaiten({100, 0}, 0, 0, 0, 0, 30).y, 50);
    EXPECT_EQ(Cal_Kaiten({100, 100}, 0, 0, 0, 0, 45).x, 0);
    EXPECT_EQ(Cal_Kaiten({100, 100}, 0, 0, 0, 0, 45).y, 141);
    EXPECT_THROW(Cal_Kaiten({0, 30000}, 0, 0, 5000, 0, -90), zuv::RuntimeError);
}

// The quarter turns at the ends of the 16-bit range: a point that lands on
// -32768 or 32767 is written, one that lands a step beyond is the overflow
// error naming the value, and a centre far from the origin (the differences
// pass 2^31) still turns exactly.
TEST(PlanHelpers, QuarterTurnsAtTheEndsOfTheRange) {
    struct Case {
        int16_t x, y;
        int a, b, c, d;
        double phi;
        int ex, ey;
    } fits[] = {
        {0, -32768, 0, 0, -1, 0, 90, 32767, 0},             // (c - y, x + d)
        {-32768, 0, 0, 0, 0, -1, -90, 0, 32767},            // (c + y, d - x)
        {32767, -32768, 0, 0, 0, 0, 0, 32767, -32768},      // (c + x, d + y)
        {100, -200, INT_MIN, 0, INT_MIN, 0, 0, 100, -200},  // 100 + 2^31 - 2^31
        // x = -(-32767 - (2^31 - 1)) - (2^31 - 1) = 32767, y = 7
        {7, -32767, 0, INT_MAX, -INT_MAX, 0, 90, 32767, 7},
    };
    for (const auto& c : fits) {
        const ZuTen q = Cal_Kaiten({c.x, c.y}, c.a, c.b, c.c, c.d, c.phi);
        EXPECT_EQ(q.x, c.ex) << c.x << " " << c.y << " " << c.phi;
        EXPECT_EQ(q.y, c.ey) << c.x << " " << c.y << " " << c.phi;
    }
    struct Beyond {
        int16_t x, y;
        int a, b, c, d;
        double phi;
        const char* value;
    } beyond[] = {
        {0, -32768, 0, 0, 0, 0, 90, "32768"},               // x = 0 - (-32768)
        {-32768, 0, 0, 0, 0, 0, -90, "32768"},              // y = 0 - (-32768)
        {32767, 0, 0, 0, 1, 0, 0, "32768"},                 // x = 32767 + 1
        {0, -32768, 0, 0, 0, -1, 0, "-32769"},              // y = -32768 - 1
        {7, -32768, 0, INT_MAX, -INT_MAX, 0, 90, "32768"},  // the case above, a step lower
        // x = 5 + 2^31 + 2^31 - 1 = 2^32 + 4: far beyond, though 4 in 32 bits
        {5, 0, INT_MIN, 0, INT_MAX, 0, 0, "4294967300"},
    };
    for (const auto& c : beyond) {
        try {
            Cal_Kaiten({c.x, c.y}, c.a, c.b, c.c, c.d, c.phi);
            ADD_FAILURE() << c.value << " does not fit 16 bits";
        } catch (const zuv::RuntimeError& e) {
            EXPECT_EQ(e.kind(), zuv::ErrorKind::Overflow);
            EXPECT_NE(std::string(e.what()).find(std::string(" ") + c.value + " "),
                      std::string::npos)
                << e.what();
        }
    }
}

TEST(PlanHelpers, PointsThatCarryValues) {
    EXPECT_EQ(Chk_Kisuu(2, 1, 1), 1);
    EXPECT_EQ(Chk_Kisuu(1, 1, 1), 0);
    EXPECT_EQ(Chk_Kisuu(3, 2, 1), 0);
    EXPECT_EQ(Chk_Kisuu(1, 2, 3), 1);
    EXPECT_EQ(Chk_Kisuu(2, 5, 4), 0);
}

class SummaryPlan : public ::testing::Test {
  protected:
    void SetUp() override {
        d = data::makeDesignData();
        d->KetaMoment = KetaKbn::Two;
        d->UmiRikuName(0) = "海側";
        d->UmiRikuName(1) = "陸側";
        d->TeitouTeikanName(0) = "堤頭側";
        d->TeitouTeikanName(1) = "堤幹側";
        d->Sunpou(SunpouIchi::SpanHashiHeiko) = 5.25;
        d->Sunpou(SunpouIchi::SpanNakaHeiko) = 5.5;
        d->Sunpou(SunpouIchi::SpanZenChokkaku) = 4.75;
        d->Sunpou(SunpouIchi::SpanNakaChokkaku) = 4.5;
        d->Sunpou(SunpouIchi::SpanKouChokkaku) = 4.6;
    }
    ParsedFigure draw(int kbn, int s1, int s2, int kentou, int sou, int joutai,
                      const std::string& title = "題") {
        const std::string name = "K底All" + std::to_string(d->ZuNoTeibanAll) + ".pzk";
        lines = reportLines(dir.path(), [&](data::ReportFile& rep) {
            zuMuki = Out_ZuTeibanAll(*d, rep,
                                     {.kbn = kbn,
                                      .shitsu1 = s1,
                                      .shitsu2 = s2,
                                      .title = title,
                                      .kentouHoukou = kentou,
                                      .sou = sou,
                                      .joutai = joutai});
        });
        return parseFigureFile(dir / name);
    }
    static std::vector<long> at(const FigureCommand* c) {
        return c ? std::vector<long>(c->tokens.begin(), c->tokens.begin() + 2)
                 : std::vector<long>{};
    }
    // The texts `t` written at x (any y).
    static std::vector<long> ysOf(const ParsedFigure& f, const std::string& t, long x) {
        std::vector<long> ys;
        for (const auto& c : f.all('K'))
            if (c.text == t && c.tokens[0] == x) ys.push_back(c.tokens[1]);
        return ys;
    }
    static std::vector<long> anglesOfSize(const ParsedFigure& f, long size) {
        std::vector<long> out;
        for (const auto& c : f.all('K'))
            if (c.tokens[2] == size) out.push_back(c.tokens[4]);
        return out;
    }
    static bool hasLine(const ParsedFigure& f, std::vector<long> t) {
        for (const auto& c : f.all('L'))
            if (c.tokens == t) return true;
        return false;
    }
    TempDir dir;
    std::unique_ptr<data::DesignData> d;
    std::vector<std::string> lines;
    int zuMuki = 2;
};

TEST_F(SummaryPlan, OneRoomEachWayBarResult) {
    // cell = min(int16(2800 / 1), 5500, 1600) = 1600; roomA 1280, stepA 320,
    // stepB 400, u = int16(320 / 6) = 53; XR = 1780, YB = 2100, YT = 500.
    d->TeibanSoukatsu(3, 1, 1, 2).Txt2(1) = "D16   ";
    d->TeibanSoukatsu(3, 1, 1, 2).Txt3(1) = "125";
    auto f = draw(5, 1, 1, 0, 1, 1);
    EXPECT_EQ(lines.at(0), "$0                   K底All0.pzk");
    EXPECT_EQ(d->ZuNoTeibanAll, 1);
    EXPECT_EQ(zuMuki, 1);
    EXPECT_EQ(f.title, "K底All0.pzk  総括底版ALL");
    EXPECT_EQ(f.size, "46 65");
    // Grid: 4 x 4 panels, 20 horizontal and 20 vertical pieces; outline pen 3.
    std::size_t grid = 0, heavy = 0;
    for (const auto& c : f.all('L')) {
        const auto& t = c.tokens;
        const bool inPlan = t[0] >= 500 && t[0] <= 1780 && t[2] >= 500 && t[2] <= 1780 &&
                            t[1] >= 500 && t[1] <= 2100 && t[3] >= 500 && t[3] <= 2100;
        if (!inPlan) continue;
        ++grid;
        if (t[5] == 3) ++heavy;
    }
    EXPECT_EQ(grid, 40u);
    EXPECT_EQ(heavy, 16u);
    EXPECT_TRUE(hasLine(f, {1780, 2100, 1460, 2100, 0, 3}));  // first piece of the bottom edge
    EXPECT_TRUE(hasLine(f, {1460, 2100, 1460, 1700, 0, 1}));  // a quarter line
    // Axis A chain: ya = 2100 + 4·53 + 225 = 2537; extension lines 2387..2587.
    EXPECT_TRUE(hasLine(f, {1780, 2387, 1780, 2587, 0, 1}));
    EXPECT_TRUE(hasLine(f, {500, 2387, 500, 2587, 0, 1}));
    // Span text of 9 bytes at int16(1780 - 640) = 1140, centred: 1140 - 112.5 -> 1028.
    EXPECT_EQ(at(f.text("Lx = 5.25")), (std::vector<long>{1028, 2537}));
    EXPECT_EQ(at(f.text("1室")), (std::vector<long>{1028, 2487}));
    EXPECT_EQ(f.text("Lx = 5.25")->tokens[2], 50);
    // Index plan from x = 2480 to 2680, y = 1940 to 2100; arrows from (2880, 2260).
    EXPECT_TRUE(hasLine(f, {2480, 2100, 2680, 2100, 0, 1}));
    EXPECT_TRUE(hasLine(f, {2480, 1940, 2680, 1940, 0, 1}));
    const auto arrows = f.all('Y');
    ASSERT_EQ(arrows.size(), 4u);  // two dimension arrows, two direction arrows
    EXPECT_EQ(arrows[2].tokens, (std::vector<long>{2880, 2260, 2580, 2260, 25, 25, 1}));
    EXPECT_EQ(arrows[3].tokens, (std::vector<long>{2880, 2260, 2880, 2020, 25, 25, 1}));
    // Room label A-1 centred in the index cell: (2580 - 20·1.5, 2020 + 20).
    EXPECT_EQ(at(f.text("A-1")), (std::vector<long>{2550, 2040}));
    // Bar at grid point (2, 0) (layer 1: b even, a mod 4 != 0): base (1140, 2100);
    // the bar text ends there (turned: y + 26.5·7 = 2285.5 -> 2286), the pitch starts.
    const auto* bar = f.text("D16    ");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->tokens, (std::vector<long>{1140, 2286, 53, 53, 90, 3}));
    EXPECT_EQ(f.text(" @125")->tokens, (std::vector<long>{1140, 2100, 53, 53, 90, 3}));
    // No legend, no head or trunk names.
    EXPECT_EQ(f.text("Asn(cm2)"), nullptr);
    EXPECT_EQ(f.text("堤頭側"), nullptr);
    EXPECT_EQ(at(f.text("題")), (std::vector<long>{100, 100}));
}

TEST_F(SummaryPlan, MomentSummaryOfTwoRoomsAcross) {
    // Kbn 1, S1 = 3, S2 = 2: NA = 1, NB = 2, upright; cand1 = int16(2400),
    // cand2 = 2750 -> cell 1600; XR = 1780, YB = 3700, u = 53 (layer 1).
    auto& c = d->TeibanSoukatsu(3, 5, 1, 0);  // grid point (2, 4): line Ⅰ on the wall A|B
    c.SoukatsuMoment(1) = 12.5;
    c.Txt1(1) = "浮:浮遊時";
    d->TeibanSoukatsu(2, 1, 1, 0).SoukatsuMoment(1) = 3.0;  // no state: empty label
    auto f = draw(1, 3, 2, 0, 1, 1);
    // Points a = 1..3 and b = 0, 2, .., 8 carry a moment and a state text.
    std::size_t panel = 0;
    for (const auto& k : f.all('K'))
        if (k.tokens[2] == 53) ++panel;
    EXPECT_EQ(panel, 30u);
    // Base P(2, 4) = (1780 - 640, 3700 - 1600); the moment ends there
    // (6 bytes: y + 26.5·6 = 159), the state starts there.
    EXPECT_EQ(f.text("12.50 ")->tokens, (std::vector<long>{1140, 2259, 53, 53, 90, 3}));
    EXPECT_EQ(f.text(" 浮")->tokens, (std::vector<long>{1140, 2100, 53, 53, 90, 3}));
    EXPECT_NE(f.text("3.00 "), nullptr);
    // One representative room along axis A: the larger span, rooms 1 to 3.
    EXPECT_NE(f.text("Lx = 5.50"), nullptr);
    EXPECT_NE(f.text("1～3室"), nullptr);
    // Axis B: room A at the front wall, room B at the rear wall.
    EXPECT_NE(f.text("Ly = 4.75"), nullptr);
    EXPECT_NE(f.text("Ly = 4.60"), nullptr);
    // Span text of room A: anchor (XR + 325, 3700 - 800) centred both ways,
    // turned (9 bytes): (2105 + 25, 2900 + 112.5 -> 3012); its room 50 to the left.
    EXPECT_EQ(at(f.text("Ly = 4.75")), (std::vector<long>{2130, 3012}));
    EXPECT_EQ(at(f.text("A室")), (std::vector<long>{2080, 3012}));
    // Axis labels: moment lines under the plan, points beside it.
    EXPECT_NE(f.text("Ⅲ"), nullptr);
    EXPECT_NE(f.text("1/5"), nullptr);
    EXPECT_EQ(f.text("1/5")->tokens[4], 90);

    d->LySaiyou = LySaiyouKbn::Chiisai;
    f = draw(1, 3, 2, 0, 1, 1);
    EXPECT_NE(f.text("Lx = 5.25"), nullptr);
}

TEST_F(SummaryPlan, MemberCheckLegendAndStateTwo) {
    // Kbn 3, S1 = 1, S2 = 2, layer 1: cell 1600, XR 1780, YB 3700, u 53; index
    // plan x 2480..2680, y 3380..3700; legend centre (2580, 3380 - 700).
    auto& c = d->TeibanSoukatsu(3, 3, 2, 0);
    c.SoukatsuMoment(1) = 8.0;
    c.Asn(1) = 9.5;
    c.YuukouAtsu(1) = 72.5;
    c.Txt2(1) = "D19   ";
    c.Txt3(1) = "250";
    c.As(1) = 11.46;
    auto f = draw(3, 1, 2, 0, 1, 2);
    EXPECT_TRUE(hasLine(f, {2342, 2680, 2872, 2680, 0, 1}));  // 2580 - 238.5, + 291.5
    EXPECT_TRUE(hasLine(f, {2580, 2561, 2580, 2799, 0, 1}));  // 2680 -/+ 119.25
    EXPECT_EQ(f.text("・凡例     ")->tokens, (std::vector<long>{2288, 2508, 53, 53, 0, 3}));
    EXPECT_NE(f.text(" ピッチ(cm)"), nullptr);
    // Grid point (2, 2): base (1140, 3700 - 800 = 2900). The seven texts run
    // along x = base - u, base, base + u, base + 2u; left texts end at y = 2900
    // (turned: y + 26.5 · bytes), right texts start there. State 2 shows "- "
    // for the required area.
    EXPECT_EQ(ysOf(f, "8.00 ", 1087), (std::vector<long>{3032}));  // 5 bytes: 3032.5 -> even
    // Every point of the column in state 2 (2 bytes: + 53).
    EXPECT_EQ(ysOf(f, "- ", 1140), (std::vector<long>{3753, 2953, 2153, 1353, 553}));
    EXPECT_EQ(ysOf(f, " 72.5", 1140), (std::vector<long>{2900}));
    EXPECT_EQ(ysOf(f, "D19    ", 1193), (std::vector<long>{3086}));  // 7 bytes: 185.5 -> 186
    EXPECT_EQ(ysOf(f, " @250", 1193), (std::vector<long>{2900}));
    EXPECT_EQ(ysOf(f, "11.46 ", 1246), (std::vector<long>{3059}));  // 6 bytes: 159
    EXPECT_EQ(f.text("9.5 "), nullptr);

    d->TeibanSoukatsu(3, 3, 1, 0) = c;
    f = draw(3, 1, 2, 0, 1, 1);
    EXPECT_EQ(ysOf(f, "- ", 1140), std::vector<long>{});
    EXPECT_EQ(ysOf(f, "9.5 ", 1140), (std::vector<long>{3006}));  // 4 bytes: 106
}

// A member check along the face line (Kbn 4) of a caisson of one room along
// the face line and S2 across: NA = NB = 1, upright, cell 1600, roomA 1280,
// XR = 1780, YB = 2100; the index plan x 2480..2680 from KYT = 2100 - 160 ·
// S2, its landward name from KYT - 100. The legend centre LX = 2580, LY =
// KYT - 700; its heading ("・凡例     ", 11 bytes, u high) ends at LX, at
// y = int16(LY - 3.25u), from x = LX - 5.5u. A heading whose top would lie
// above the top edge (y 0) or over the title (y 0..100, 50 per byte from
// x = 100) stands with its top at the title's lower edge instead:
// LY = 100 + u + ceil(3.25u).
//   Layer 1, u = int16(320 / 6) = 53: moved, LY = 100 + 53 + 173 = 326;
//   heading at (int16(2580 - 291.5) = 2288, int16(326 - 172.25) = 154), top
//   101; cross 2580 - 238.5 -> 2342 .. 2580 + 291.5 -> 2872 and 326 -/+
//   119.25 -> 207 .. 445.
//   Layer 3, u = int16(400 / 6) = 67: moved, LY = 100 + 67 + 218 = 385;
//   heading at (int16(2580 - 368.5) = 2212, int16(385 - 217.75) = 167), top
//   100; cross 2278 .. 2948 and 385 -/+ 150.75 -> 234 .. 536.
//   S2 = 8 (KYT 820, LY 120): the heading at -52 (layer 1) or -98 (layer 3),
//   above the edge. S2 = 7 (KYT 980, LY 280): layer 3 at int16(62.25) = 62,
//   its top at -5, moves; layer 1 at int16(107.75) = 108, top 55, keeps its
//   place under a short title, cross 2342 .. 2872 at 280 and 161 .. 399,
//   and under a title of 43 bytes (to x 2250, short of 2288.5); one of 44
//   bytes (to 2300) it would cover, and it moves. Every moved legend ends
//   (536 at most) over the index plan's name (720 or 880).
TEST_F(SummaryPlan, LegendOverAShortIndexPlanStandsUnderTheTitle) {
    const std::string title43 = "底版－法平方向の検討（終局）－法平方向上側A";
    const std::string title44 = "底版－法平方向の検討（終局）－法平方向上側面";
    const std::vector<long> moved1[3] = {
        {2288, 154}, {2342, 326, 2872, 326, 0, 1}, {2580, 207, 2580, 445, 0, 1}};
    const std::vector<long> moved3[3] = {
        {2212, 167}, {2278, 385, 2948, 385, 0, 1}, {2580, 234, 2580, 536, 0, 1}};
    const std::vector<long> kept1[3] = {
        {2288, 108}, {2342, 280, 2872, 280, 0, 1}, {2580, 161, 2580, 399, 0, 1}};
    struct Case {
        int s2, sou;
        std::string title;
        const std::vector<long>* legend;  // heading anchor, line across, line down
    } cases[] = {
        {8, 1, "題", moved1}, {8, 3, "題", moved3},   {7, 3, "題", moved3},
        {7, 1, "題", kept1},  {7, 1, title43, kept1}, {7, 1, title44, moved1},
    };
    for (const auto& c : cases) {
        const auto f = draw(4, 1, c.s2, 1, c.sou, 1, c.title);
        const std::string what = std::to_string(c.s2) + "/" + std::to_string(c.sou) + " " + c.title;
        EXPECT_EQ(zuMuki, 1) << what;
        EXPECT_EQ(at(f.text("・凡例     ")), c.legend[0]) << what;
        EXPECT_TRUE(hasLine(f, c.legend[1])) << what;
        EXPECT_TRUE(hasLine(f, c.legend[2])) << what;
        // The index plan keeps its place: the upper edge of its top room.
        const long top = 2100 - 160 * c.s2;
        EXPECT_TRUE(hasLine(f, {2480, top, 2680, top, 0, 1})) << what;
    }
}

TEST_F(SummaryPlan, TurnedPlanOfTheHeadDirection) {
    // Kbn 2, S1 = 3, S2 = 1: NA = 3 > NB = 1, turned; cand1 = int16(5500/3) = 1833,
    // cand2 = int16(3600 - 800) = 2800 -> cell 1600. Layer 1 texts at 90 - (-90) = 180,
    // layer 3 at 90; the title (100, 100) goes to (100, 6400).
    d->Teitou = TeitouKbn::Teitou;
    auto f = draw(2, 3, 1, 1, 1, 1);
    EXPECT_EQ(zuMuki, 0);
    EXPECT_EQ(at(f.text("題")), (std::vector<long>{100, 6400}));
    EXPECT_EQ(f.text("題")->tokens[4], 90);
    // Layer 1 of a moment summary: a mod 4 != 0 (9 of a = 0..12) and b even
    // (0, 2, 4): 27 points, two texts each, all at 180 degrees.
    EXPECT_EQ(anglesOfSize(f, 53), std::vector<long>(54, 180));
    EXPECT_NE(f.text("堤頭側"), nullptr);
    EXPECT_NE(f.text("A室"), nullptr);        // one room across: its own letter
    EXPECT_NE(f.text("Ly = 4.75"), nullptr);  // the largest of 4.75, 4.5, 4.6

    f = draw(2, 3, 1, 1, 3, 1);
    // Layer 3 (u = int16(400 / 6) = 67): a even, b mod 4 != 0 -> a = 0, 2, .., 12
    // and b = 1, 2, 3: 21 points, two texts each, at 90 degrees.
    EXPECT_EQ(anglesOfSize(f, 67), std::vector<long>(42, 90));

    d->YokoZuMuki = YokoZuMukiKbn::Hanten;  // turned the other way: (4250 - y, x)
    f = draw(2, 3, 1, 1, 1, 1);
    EXPECT_EQ(at(f.text("題")), (std::vector<long>{4150, 100}));
    EXPECT_EQ(f.text("題")->tokens[4], -90);
    EXPECT_EQ(d->ZuNoTeibanAll, 3);
    EXPECT_EQ(lines.at(0), "$0                   K底All2.pzk");
}

// The landward name stands over the plan at YT - 5u, centred both ways (its
// lower edge 25 under that), while a state text at the top edge runs up from
// it half a text size per byte. The head direction of a caisson of five rooms
// along and four across (the bundled head caisson): Kbn 2, NA = 5 > NB = 1,
// turned by -90; cell = min(int16(5500 / 5), int16(3600 - 1400)) = 1100,
// roomA = 880, stepA = 220, u = int16(220 / 6) = 37; XR = 4900, YB = 1600,
// YT = 500. The name "陸側" (4 bytes) is centred on x = (4900 + 500) / 2 =
// 2700, from 2650 to 2750, its lower edge at 500 - 185 + 25 = 340.
//   " 浮遊時上" (9 bytes) at grid point (a, b) = (10, 4), x = 4900 - 2200 =
//   2700, runs up 9 · 18.5 = 166.5 to y = 333.5, 6.5 into the name. The name
//   now stands with its lower edge at 333 (the whole unit at or above the
//   text's top): anchor y 333 - 25 = 308, written at 333, turned (y, 6500 -
//   x) to (333, 3850).
//   " 山HWL上" (8 bytes) runs up 148 to y = 352, clear of 340: the name keeps
//   its place, turned (340, 3850).
TEST_F(SummaryPlan, LandwardNameStandsClearOfTheStateTextsAtTheTopEdge) {
    struct Case {
        const char* state;
        const char* shown;
        long x, y;
    } cases[] = {
        {"浮遊時上:浮遊時", " 浮遊時上", 333, 3850},
        {"山HWL上:波の山", " 山HWL上", 340, 3850},
    };
    for (const auto& c : cases) {
        auto& cell = d->TeibanSoukatsu(11, 5, 1, 1);
        cell.SoukatsuMoment(1) = 65.17;
        cell.Txt1(1) = c.state;
        const auto f = draw(2, 5, 4, 1, 1, 1);
        const auto* state = f.text(c.shown);
        ASSERT_NE(state, nullptr) << c.shown;
        // Turned: (2700, 500) -> (500, 3800), the text running left (180°).
        EXPECT_EQ(state->tokens, (std::vector<long>{500, 3800, 37, 37, 180, 3})) << c.shown;
        EXPECT_EQ(at(f.text("陸側")), (std::vector<long>{c.x, c.y})) << c.shown;
    }
}

// Beside the right-hand edge stand the span and the room name of axis B, both
// turned, left of the dimension line at XR + 350; a value text of layers 3
// and 4 at a point of that edge runs right from it. The head direction of a
// caisson of three rooms along and two across: Kbn 2, turned by -90;
// cell = min(int16(5500 / 3), int16(3600 - 1000), 1600) = 1600, stepB =
// 400, u = int16(400 / 6) = 67 (layer 3); XR = 1280 · 3 + 500 = 4340,
// YB = 2100. The span "Ly = 4.75" (9 bytes) centred on (4340 + 325, 1300):
// anchor (4690, 1300 + 112.5 -> 1412), from y 1187 to 1412 at x 4640..4690;
// "A～B室" (6 bytes) 50 left of it, x 4590..4640, y 1262..1412.
//   " 谷HWL上" (8 bytes) at grid point (0, 2) = (4340, 1300) runs right
//   8 · 33.5 = 268 to x 4608 over y 1233..1300: 18 into the room name. The
//   span and the room name move down the line until the name's top reaches
//   1300: the anchor at 1450 (centre 1338 + 112.5 = 1450.5 -> 1450), turned
//   (y, 6500 - x): span (1450, 1810), room (1450, 1860).
//   " 浮" (3 bytes) ends at 4440.5: both keep their places, (1412, 1810)
//   and (1412, 1860).
TEST_F(SummaryPlan, SpanAndRoomOfAxisBStandClearOfTheValuesAtTheRightEdge) {
    d->Teitou = TeitouKbn::Teitou;
    struct Case {
        const char* state;
        long y;
    } cases[] = {{"谷HWL上:波の谷", 1450}, {"浮:浮遊時", 1412}};
    for (const auto& c : cases) {
        auto& cell = d->TeibanSoukatsu(1, 3, 1, 1);
        cell.SoukatsuMoment(3) = 233.73;
        cell.Txt1(3) = c.state;
        const auto f = draw(2, 3, 2, 1, 3, 1);
        EXPECT_EQ(at(f.text("Ly = 4.75")), (std::vector<long>{c.y, 1810})) << c.state;
        EXPECT_EQ(at(f.text("A～B室")), (std::vector<long>{c.y, 1860})) << c.state;
        // The dimension arrow stays from YB to YT: (2100, 6500 - 4690) to (500, ...).
        EXPECT_EQ(f.all('Y').at(3).tokens, (std::vector<long>{2100, 1810, 500, 1810, 25, 25, 2}))
            << c.state;
    }
}

// Under a turned plan the index plan stands 200 under the dimension line of
// axis A, its landward name 75 over it, 25 under the plan's seaward name at
// ya + 100, both 50 high and centred both ways. Kbn 5, S1 = 7, S2 = 6,
// layer 1: turned; cell = min(int16(5500 / 7), int16((3600 - 1800) / 6)) =
// 300, roomA = 240, stepA = 60, u = 10; XR = 2180, YB = 2300, ya = 2300 +
// 40 + 225 = 2565. The seaward name (6 bytes, 150 wide) is centred on x =
// 1340 (1265..1415) over y 2640..2690; the index plan runs from x = 500 to
// 1900, its landward name centred on 1200 (1125..1275) over y 2665..2715,
// 10 into the other across and 25 down. The index plan stands 25 lower:
// KYT = 2790, the name at (1125, 2715 + 25 = 2740), its first row's lower
// edge at 2790 + 960 = 3750; turned (y, 6500 - x). With names of 4 bytes
// (1290..1390 and 1150..1250) the two keep clear and the plan its place.
TEST_F(SummaryPlan, IndexPlanUnderATurnedPlanKeepsItsNameClearOfThePlans) {
    struct Case {
        const char* sea;
        const char* land;
        long y;  // the index plan's landward name before the turn
        long x;  // its x before the turn
    } cases[] = {{"港外側", "港内側", 2740, 1125}, {"海側", "陸側", 2715, 1150}};
    for (const auto& c : cases) {
        d->UmiRikuName(0) = c.sea;
        d->UmiRikuName(1) = c.land;
        const auto f = draw(5, 7, 6, 0, 1, 1);
        std::vector<long> names;
        for (const auto& k : f.all('K'))
            if (k.text == c.land && k.tokens[2] == 50) names.push_back(k.tokens[0]);
        // Their y before the turn (x after it): the plan's landward name over
        // the plan at YT - 5u + 25 = 475, and the index plan's.
        EXPECT_EQ(names, (std::vector<long>{475, c.y})) << c.land;
        EXPECT_TRUE(hasLine(f, {c.y + 1010, 6500 - 500, c.y + 1010, 6500 - 700, 0, 1})) << c.land;
    }
}

// The labels of axis B stand 5u left of the plan's left-hand edge (x = 500),
// turned and centred both ways: 25 either side of x = 500 - 5u. Kbn 5,
// S1 = 7, S2 = 6, layer 3 (turned): cell 300, stepB = int16(75) = 75, u =
// int16(75 / 6 = 12.5) = 12 (half to even); YB = 2300. Label "2" of grid
// point b = 1 at (440, 2225) -> (465, 2225 + 12.5 -> 2238), over x 415..465.
//   "D13    " (7 bytes) at (a, b) = (28, 1) ends at x = 500 and starts at
//   500 - 3.5 · 12 = 458: 7 into the label. The column stands 7 further left,
//   the label at x 458; turned (y, 6500 - x): (2238, 6042).
//   An empty bar (" ", 6 wide) keeps the column at 465: (2238, 6035).
TEST_F(SummaryPlan, AxisBLabelsStandClearOfTheValuesAtTheLeftEdge) {
    struct Case {
        const char* bar;
        long y;
    } cases[] = {{"D13   ", 6042}, {"", 6035}};
    for (const auto& c : cases) {
        d->TeibanSoukatsu(29, 2, 1, 2).Txt2(3) = c.bar;
        const auto f = draw(5, 7, 6, 0, 3, 1);
        std::vector<long> ys;
        for (const auto& k : f.all('K'))
            if (k.text == "2" && k.tokens[2] == 50 && k.tokens[0] == 2238)
                ys.push_back(k.tokens[1]);
        EXPECT_EQ(ys, std::vector<long>{c.y}) << c.bar;
    }
}

TEST_F(SummaryPlan, BarResultOfEveryGridPoint) {
    // TeibanZenShutsuryoku = 1: a bar text at all (4·1 + 1)·(4·2 + 1) = 45
    // points of a one-by-two plan, each followed by an empty pitch text.
    d->TeibanZenShutsuryoku = TeibanShutsuryokuKbn::Zenten;
    for (int i = 1; i <= 5; ++i)
        for (int j = 1; j <= 9; ++j) d->TeibanSoukatsu(i, j, 1, 2).Txt2(2) = "D13   ";
    auto f = draw(5, 1, 2, 0, 2, 1);
    std::size_t bars = 0, empty = 0;
    for (const auto& k : f.all('K')) {
        if (k.tokens[2] != 53) continue;
        if (k.text == "D13    ") ++bars;
        if (k.text.empty()) ++empty;
    }
    EXPECT_EQ(bars, 45u);
    EXPECT_EQ(empty, 45u);
}

TEST_F(SummaryPlan, StateNameWithoutColonIsShownWhole) {
    // A state name can come from an imported moment file without ":".
    d->TeibanSoukatsu(3, 1, 1, 0).SoukatsuMoment(1) = 1.0;
    d->TeibanSoukatsu(3, 1, 1, 0).Txt1(1) = "imported";
    auto f = draw(1, 1, 1, 0, 1, 1);
    EXPECT_NE(f.text(" imported"), nullptr);
}

TEST_F(SummaryPlan, LargestCaissonStaysInsideTheFigure) {
    // Eight rooms each way, every kind and layer: every coordinate parses
    // within 16 bits and the texts stay on the page.
    for (int kbn = 1; kbn <= 7; ++kbn)
        for (int sou = 1; sou <= 4; ++sou) {
            auto f = draw(kbn, 8, 8, kbn == 7 ? 2 : (kbn % 2 == 0 ? 1 : 0), sou, 1);
            for (const auto& c : f.commands)
                for (std::size_t i = 0; i < std::min<std::size_t>(4, c.tokens.size()); ++i) {
                    EXPECT_GE(c.tokens[i], 0);
                    EXPECT_LE(c.tokens[i], 7000);
                }
        }
}

}  // namespace
}  // namespace zuv::figures
