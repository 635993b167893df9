// The rebar results and bottom-slab summary plans that close the member
// design report: which figures are drawn, under which headings and titles.
#include "design/limit_state/k4_rebar_results.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "k4_fixture.h"
#include "support/figure_reader.h"
#include "support/temp_dir.h"

namespace zuv::design {
namespace {

using test::k4Caisson;
using test::k4Lines;
using zuv::test::TempDir;

struct Outline {
    std::vector<std::string> headings;  // "$M1 ..." and "$N1 ..." lines
    std::vector<std::string> figures;   // figure files referenced, in order
};

Outline outline(const std::vector<std::string>& lines) {
    Outline o;
    for (const auto& l : lines) {
        if (l.rfind("$M1 ", 0) == 0 || l.rfind("$N1 ", 0) == 0) o.headings.push_back(l);
        const auto at = l.rfind(".pzk");
        if (l[0] == '$' && at != std::string::npos && at + 4 == l.size())
            o.figures.push_back(l.substr(l.rfind(' ') + 1));
    }
    return o;
}

std::size_t plans(const Outline& o) {
    return static_cast<std::size_t>(std::count_if(
        o.figures.begin(), o.figures.end(), [](auto& f) { return f.rfind("K底All", 0) == 0; }));
}

class K4RebarResults : public ::testing::Test {
  protected:
    std::unique_ptr<data::DesignData> caisson(const test::K4Options& o) {
        auto d = k4Caisson(dir.path(), o);
        d->Sunpou(data::SunpouIchi::SpanHashiHeiko) = 4.0;
        d->Sunpou(data::SunpouIchi::SpanZenChokkaku) = 4.2;
        d->Sunpou(data::SunpouIchi::SpanNakaHeiko) = 3.9;
        d->Sunpou(data::SunpouIchi::SpanNakaChokkaku) = 4.1;
        d->Sunpou(data::SunpouIchi::SpanKouChokkaku) = 4.2;
        return d;
    }
    Outline run(data::DesignData& d) {
        return outline(k4Lines(dir.path(), [&](data::ReportFile& r) { Out_K4HaikinKekka(d, r); }));
    }
    TempDir dir;
};

TEST_F(K4RebarResults, StandardBreakwaterH11) {
    test::K4Options o;
    o.kouzou = data::KouzouKbn::Bouhatei;
    o.kijun = data::KijunKbn::H11;
    auto d = caisson(o);
    const Outline out = run(*d);
    const std::vector<std::string> headings = {"$M1 配筋結果－側壁",
                                               "$M1 配筋結果－底版",
                                               "$M1 配筋結果－隔壁",
                                               "$M1 配筋結果－フーチング",
                                               "$N1 底版－法直方向の検討(終局)",
                                               "$N1 底版－法直方向の検討(使用ひび割れ)",
                                               "$N1 配筋結果－底版"};
    EXPECT_EQ(out.headings, headings);
    const std::vector<std::string> first = {"K総側0.pzk",    "K総側1.pzk",   "K総側2.pzk",
                                            "K総側3.pzk",    "KA総鉄.pzk",   "KB総鉄.pzk",
                                            "K総鉄隔直.pzk", "K総鉄隔平.pzk"};
    EXPECT_EQ(std::vector<std::string>(out.figures.begin(), out.figures.begin() + 8), first);
    EXPECT_EQ(plans(out), 12u);  // rows 5 and 9 and the bar plans
    // Every referenced figure was written, and the titles carry the layer.
    for (const auto& f : out.figures) EXPECT_TRUE(std::filesystem::exists(dir / f)) << f;
    const auto plan = zuv::test::parseFigureFile(dir / out.figures[out.figures.size() - 1]);
    EXPECT_NE(plan.text("配筋結果－底版－法平方向下側筋"), nullptr);
    const auto firstPlan = std::find_if(out.figures.begin(), out.figures.end(),
                                        [](auto& f) { return f.rfind("K底All", 0) == 0; });
    EXPECT_NE(zuv::test::parseFigureFile(dir / *firstPlan)
                  .text("底版－法直方向の検討(終局)－法直方向上側"),
              nullptr);
}

TEST_F(K4RebarResults, HeadCaissonH19WithTheHeadDirectionSlab) {
    test::K4Options o;
    o.kouzou = data::KouzouKbn::Bouhatei;
    o.teitou = data::TeitouKbn::Teitou;
    auto d = caisson(o);
    d->SekkeiHakou(0, 0) = 8.0;  // the head side has its own wave: two wall sections
    data::Set_HaikinName(*d);
    const Outline out = run(*d);
    EXPECT_EQ(plans(out), 36u);
    const std::vector<std::string> tail = {"$N1 底版－法直方向の検討(終局)",
                                           "$N1 底版－法平方向の検討(終局)",
                                           "$N1 底版－法直方向の検討(使用ひび割れ)",
                                           "$N1 底版－法平方向の検討(使用ひび割れ)",
                                           "$N1 底版－法直方向の検討(使用圧縮応力)",
                                           "$N1 底版－法平方向の検討(使用圧縮応力)",
                                           "$N1 配筋結果－底版(法直方向の検討)",
                                           "$N1 配筋結果－底版(法平方向の検討)",
                                           "$N1 配筋結果－底版(合成)"};
    EXPECT_EQ(std::vector<std::string>(out.headings.end() - 9, out.headings.end()), tail);
    // Wall parts 0..7 and the slab rooms of both directions.
    for (int part = 0; part <= 7; ++part)
        EXPECT_NE(std::find(out.figures.begin(), out.figures.end(),
                            "K総側" + std::to_string(part) + ".pzk"),
                  out.figures.end())
            << part;
    EXPECT_NE(std::find(out.figures.begin(), out.figures.end(), "K2総鉄.pzk"), out.figures.end());
}

TEST_F(K4RebarResults, HeadCaissonWithTheHeadSlabCheckOmitted) {
    test::K4Options o;  // quay wall, H19
    o.teitou = data::TeitouKbn::Teitou;
    auto d = caisson(o);
    d->TeitouTeibanShouryakuSw = data::TeitouTeibanShouryaku::Shouryaku;
    const Outline out = run(*d);
    // Rows 5, 7, 9, 11 and the first bar group only: 5 x 4 plans.
    EXPECT_EQ(plans(out), 20u);
    EXPECT_EQ(out.headings.back(), "$N1 配筋結果－底版(法直方向の検討)");
    EXPECT_EQ(std::find(out.figures.begin(), out.figures.end(), "K1総鉄.pzk"), out.figures.end());
}

TEST_F(K4RebarResults, TrunkSidePartsOnlyWhenTheHeadCaissonWasDesignedInTwoSections) {
    // A head caisson without loads of its own on the head side: the wall
    // parts 4..7 were not designed, so their figures are not drawn.
    test::K4Options o;
    o.teitou = data::TeitouKbn::Teitou;
    auto d = caisson(o);
    d->HaikinKei(1, 1, 25, 0) = 29;  // left from an earlier calculation
    const Outline out = run(*d);
    for (int part = 4; part <= 7; ++part)
        EXPECT_EQ(std::find(out.figures.begin(), out.figures.end(),
                            "K総側" + std::to_string(part) + ".pzk"),
                  out.figures.end())
            << part;
}

TEST_F(K4RebarResults, PartitionAndFootingHeadingsFollowTheCaisson) {
    struct Case {
        int along, across, footing;
        bool partitions;
        std::vector<std::string> partitionFigures;
        bool footingHeading;
    } cases[] = {
        {1, 1, data::FootingKbn::Nashi, false, {}, false},
        {1, 3, data::FootingKbn::Umigawa, true, {"K総鉄隔平.pzk"}, true},
        {3, 1, data::FootingKbn::Nashi, true, {"K総鉄隔直.pzk"}, false},
    };
    for (const auto& c : cases) {
        test::K4Options o;
        o.along = c.along;
        o.across = c.across;
        o.footing = c.footing;
        auto d = caisson(o);
        const Outline out = run(*d);
        auto has = [&](const std::string& h) {
            return std::find(out.headings.begin(), out.headings.end(), h) != out.headings.end();
        };
        EXPECT_EQ(has("$M1 配筋結果－隔壁"), c.partitions) << c.along << c.across;
        EXPECT_EQ(has("$M1 配筋結果－フーチング"), c.footingHeading) << c.along << c.across;
        std::vector<std::string> partitionFigures;
        for (const auto& f : out.figures)
            if (f.rfind("K総鉄隔", 0) == 0) partitionFigures.push_back(f);
        EXPECT_EQ(partitionFigures, c.partitionFigures);
        EXPECT_EQ(plans(out), 20u);  // quay wall H19: rows 5, 7, 9, 11 and the bars
    }
}

}  // namespace
}  // namespace zuv::design
