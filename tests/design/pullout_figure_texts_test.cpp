// The figures of the partition pull-out section, the caisson plan and the
// combined-load figures, of bundled samples with rooms of very different
// widths: the values of a chain of spans are centred on their spans, and
// the value of a span narrower than its text used to stand over the value
// of the span beside it.
#include <gtest/gtest.h>

#include <algorithm>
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
using zuv::test::FigureCommand;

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
        const zuv::test::ParsedFigure f = zuv::test::parseFigureFile(e.path());
        if (f.text("合成荷重")) out.push_back(e.path());
    }
    return out;
}

// True for a length in metres as the dimension lines write it ("3.985").
bool isSpanValue(const std::string& t) {
    const std::size_t dot = t.find('.');
    if (dot == std::string::npos || dot == 0 || t.size() - dot != 4) return false;
    for (std::size_t i = 0; i < t.size(); ++i)
        if (i != dot && (t[i] < '0' || t[i] > '9')) return false;
    return true;
}

// Two span values on one dimension line stand at least half a text size
// apart: values that touch read as one number ("1.1501.000").
void expectSpanValuesApart(const zuv::test::ParsedFigure& f) {
    std::vector<zuv::test::TextBox> values;
    for (const FigureCommand& k : f.commands)
        if (k.letter == 'K' && isSpanValue(k.text)) values.push_back(zuv::test::textBoxOf(k));
    for (std::size_t i = 0; i < values.size(); ++i)
        for (std::size_t j = i + 1; j < values.size(); ++j) {
            const zuv::test::TextBox &a = values[i], &b = values[j];
            const long size = a.text->tokens[3];
            const bool turned = a.text->tokens[4] == 90;
            if (a.text->tokens[4] != b.text->tokens[4]) continue;
            if (turned ? a.right != b.right : a.bottom != b.bottom) continue;  // not one line
            const double gap = turned ? std::max(a.top - b.bottom, b.top - a.bottom)
                                      : std::max(a.left - b.right, b.left - a.right);
            EXPECT_GE(gap, size / 2.0)
                << "'" << a.text->text << "' at (" << a.text->tokens[0] << ", " << a.text->tokens[1]
                << ") and '" << b.text->text << "' at (" << b.text->tokens[0] << ", "
                << b.text->tokens[1] << ")";
        }
}

class PullOutFigureTexts : public ::testing::TestWithParam<Case> {};

TEST_P(PullOutFigureTexts, NoTextCoversAnotherAndSpanValuesStandApart) {
    const Case& c = GetParam();
    zuv::test::TempDir dir;
    auto d = zuv::test::calculatedSample(c.sample, dir.path(), c.change);
    ASSERT_NE(d, nullptr);
    const auto figures = pullOutFigures(dir.path());
    const int directions =
        (d->Shitsusuu(ShitsusuuIchi::Heiko) >= 2) + (d->Shitsusuu(ShitsusuuIchi::Chokkaku) >= 2);
    EXPECT_EQ(figures.size(), static_cast<std::size_t>(directions + 1));
    for (const auto& p : figures) {
        SCOPED_TRACE(p.filename().string());
        const zuv::test::ParsedFigure f = zuv::test::parseFigureFile(p);
        std::vector<const FigureCommand*> texts;
        for (const FigureCommand& k : f.commands)
            if (k.letter == 'K' && !k.text.empty()) texts.push_back(&k);
        zuv::test::expectNoTwoTextsOverlap(texts, true);
        expectSpanValuesApart(f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Samples, PullOutFigureTexts,
    ::testing::Values(
        Case{"quay wall", "quay_wall.zuv", {}},
        // Central rooms 1.0 m across beside end rooms 1.2 m: the spans 1.2
        // across the face line are narrower than their values.
        Case{"quay wall narrow rooms across", "quay_wall.zuv", rooms(6.0, 6.0, 1.2, 1.0)},
        // Rooms 0.8 m across: in the plan, scaled on its 13.3 m along the
        // face line, the spans 1.15 and 1.0 across are 130 and 113 units.
        Case{"quay wall rooms of 0.8 across", "quay_wall.zuv", rooms(6.0, 6.0, 0.8, 0.8)},
        Case{"quay wall narrow central rooms larger text", "quay_wall.zuv",
             rooms(3.58, 1.5, 3.625, 1.5, true)},
        Case{"quay wall narrow end rooms", "quay_wall.zuv", rooms(1.0, 6.0, 1.0, 6.0)},
        Case{"breakwater head narrow central rooms", "breakwater_head.zuv",
             rooms(3.6, 1.2, 4.0, 1.2)},
        Case{"breakwater larger text", "breakwater.zuv",
             [](data::DesignData& d) { d.KajuuMojiSizeSw = data::KajuuMojiKbn::Ookii; }},
        // A head caisson 15 m deeper, in the larger text size: the central
        // spans of 3.860 m under the section are 168 units, their values
        // 150 wide would stand 18 apart.
        Case{"deep breakwater head larger text", "breakwater_head.zuv",
             [](data::DesignData& d) {
                 d.Hyoukou(HyoukouIchi::Katan) -= 15;
                 d.KajuuMojiSizeSw = data::KajuuMojiKbn::Ookii;
             }}),
    zuv::test::CaseName());

}  // namespace
}  // namespace zuv::design
