// The figures of the partition pull-out section, the caisson plan and the
// combined-load figures, of bundled samples with rooms of very different
// widths: the values of a chain of spans are centred on their spans, and
// the value of a span narrower than its text used to stand over the value
// of the span beside it.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "calculated_sample.h"
#include "data/codes.h"
#include "figures/text_boxes.h"
#include "support/figure_reader.h"
#include "support/temp_dir.h"

namespace zuv::design {
namespace {

using namespace data::codes;
using test::FigureCommand;

struct Case {
    std::string what;
    const char* sample;
    std::function<void(data::DesignData&)> change;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

// Clear room widths: end and central rooms along the face line, end and
// central rooms across it.
std::function<void(data::DesignData&)> rooms(double endAlong, double midAlong, double endAcross,
                                             double midAcross, bool largeText = false) {
    return [=](data::DesignData& d) {
        d.Sunpou(SunpouIchi::HashiHeiko) = endAlong;
        d.Sunpou(SunpouIchi::NakaHeiko) = midAlong;
        d.Sunpou(SunpouIchi::HashiChokkaku) = endAcross;
        d.Sunpou(SunpouIchi::NakaChokkaku) = midAcross;
        if (largeText) d.KajuuMojiSizeSw = data::KajuuMojiKbn::Ookii;
    };
}

// The figures of the pull-out section in `dir`: the plan and every figure
// that draws the combined load.
std::vector<std::filesystem::path> pullOutFigures(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> out;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        if (name == "K底版平面図.pzk") out.push_back(e.path());
        if (name.rfind("K側Uti", 0) != 0) continue;
        const test::ParsedFigure f = test::parseFigureFile(e.path());
        if (f.text("合成荷重")) out.push_back(e.path());
    }
    return out;
}

class PullOutFigureTexts : public ::testing::TestWithParam<Case> {};

TEST_P(PullOutFigureTexts, NoTwoTextsCoverEachOther) {
    const Case& c = GetParam();
    test::TempDir dir;
    auto d = test::calculatedSample(c.sample, dir.path(), c.change);
    ASSERT_NE(d, nullptr);
    const auto figures = pullOutFigures(dir.path());
    const int directions =
        (d->Shitsusuu(ShitsusuuIchi::Heiko) >= 2) + (d->Shitsusuu(ShitsusuuIchi::Chokkaku) >= 2);
    EXPECT_EQ(figures.size(), static_cast<std::size_t>(directions + 1));
    for (const auto& p : figures) {
        SCOPED_TRACE(p.filename().string());
        const test::ParsedFigure f = test::parseFigureFile(p);
        std::vector<const FigureCommand*> texts;
        for (const FigureCommand& k : f.commands)
            if (k.letter == 'K' && !k.text.empty()) texts.push_back(&k);
        test::expectNoTwoTextsOverlap(texts, true);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Samples, PullOutFigureTexts,
    ::testing::Values(
        Case{"quay wall", "quay_wall.zuv", {}},
        // Central rooms 1.0 m across beside end rooms 1.2 m: the spans 1.2
        // across the face line are narrower than their values.
        Case{"quay wall narrow rooms across", "quay_wall.zuv", rooms(6.0, 6.0, 1.2, 1.0)},
        Case{"quay wall narrow central rooms larger text", "quay_wall.zuv",
             rooms(3.58, 1.5, 3.625, 1.5, true)},
        Case{"quay wall narrow end rooms", "quay_wall.zuv", rooms(1.0, 6.0, 1.0, 6.0)},
        Case{"breakwater head narrow central rooms", "breakwater_head.zuv",
             rooms(3.6, 1.2, 4.0, 1.2)},
        Case{"breakwater larger text", "breakwater.zuv",
             [](data::DesignData& d) { d.KajuuMojiSizeSw = data::KajuuMojiKbn::Ookii; }}),
    test::CaseName());

}  // namespace
}  // namespace zuv::design
