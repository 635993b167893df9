// The head of the correction table in the explanation of the corner
// correction (K3.pdt), as the viewer lays it out: the distribution factors
// e1 and e2 with the values derived just above it, worked out here by hand.
#include <gtest/gtest.h>

#include <QString>
#include <filesystem>
#include <string>
#include <vector>

#include "data/codes.h"
#include "data/design_data.h"
#include "data/report_file.h"
#include "laid_out_field.h"
#include "moments/corner_correction.h"
#include "platform/clock.h"
#include "support/temp_dir.h"
#include "ui/viewer/page_templates.h"
#include "ui/viewer/pdt_document.h"
#include "ui/viewer/report_layout.h"

namespace zuv::ui::viewer {
namespace corner_factor_header {

namespace fs = std::filesystem;
using namespace data::codes;

struct Walls {
    const char* name;
    data::HekiAtsuRec thickness;  // front, rear, side
    double lf, lsFront, lsRear;   // spans (m): front and rear walls, side wall at each corner
    const char* e1;
    const char* e2;
};

// The values of fields 20 and 30 of every laid-out head of a correction
// table ("M不F.pfm") of the explanation the walls `w` give.
std::vector<std::pair<QString, QString>> laidOutFactors(const Walls& w) {
    zuv::test::TempDir dir;
    auto d = data::makeDesignData();
    d->AppPath = dir.path();
    d->MarumeHouhou = 2;
    d->FutsuriaiHoseiSw = FutsuriaiHoseiKbn::Tsuujou;
    d->HekiName(0) = "側壁";
    d->HekiName(1) = "前壁";
    d->HekiName(2) = "後壁";
    d->HekiName(4) = "前後壁";
    d->HekiAtsu = w.thickness;
    d->Sunpou(SunpouIchi::SpanHashiHeiko) = w.lf;
    d->Sunpou(SunpouIchi::SpanZenChokkaku) = w.lsFront;
    d->Sunpou(SunpouIchi::SpanKouChokkaku) = w.lsRear;
    {
        const FixedClock clock(DateTime{2026, 12, 17, 10, 0, 0});
        data::ReportFile r(dir.path(), "K3.pdt", "断面力の計算", clock);
        const moments::FutsuriaiBunpai b = moments::Cal_FutsuriaiBunpai(*d);
        moments::Set_FutsuriaiBunpai(*d, b);
        moments::Out_FutsuriaiSetsumei(*d, r, b);
        r.close();
    }
    const TemplateSet templates = TemplateSet::load(fs::path(ZUV_RESOURCE_DIR) / "templates");
    const ReportLayout layout(readPdt(dir / "K3.pdt"), dir.path(), 720, &templates);
    std::vector<std::pair<QString, QString>> heads;
    for (const LayoutItem& item : layout.items()) {
        if (item.kind != ItemKind::Block ||
            item.text.compare(QStringLiteral("M不F.pfm"), Qt::CaseInsensitive) != 0)
            continue;
        const FieldCell* e1 = test::laidOutField(item, 20);
        const FieldCell* e2 = test::laidOutField(item, 30);
        heads.emplace_back(e1 ? e1->value.trimmed() : QString(),
                           e2 ? e2->value.trimmed() : QString());
    }
    return heads;
}

// The walls of one thickness share one pair; walls of two take each corner's
// pair, the front corner's first. Before, the head read "分配係数 e1 e2"
// with no value.
TEST(CornerFactorHeader, TheHeadOfTheTablePrintsTheFactorsDerivedAboveIt) {
    const Walls cases[] = {
        // All walls 0.45 m, by the spans: e1 = Lf/(Lf + Ls) = 3.985/(3.985 +
        // 4.45) = 0.47244 -> 0.472, e2 = 1 - 0.472 = 0.528 at both corners.
        {"one thickness", {0.45, 0.45, 0.45}, 3.985, 4.45, 99.0, "e1 = 0.472", "e2 = 0.528"},
        // Front wall 0.5 m, side and rear walls 0.4 m. Front corner by the
        // stiffnesses: Ks = 0.4³/3.975 = 0.0161, Kf = 0.5³/3.88 = 0.0322,
        // e1 = 0.0161/0.0483 = 0.33333 -> 0.333, e2 = 0.667; rear corner by
        // the spans: e1 = 3.88/(3.88 + 3.925) = 0.49712 -> 0.497, e2 = 0.503.
        {"front wall thicker",
         {0.5, 0.4, 0.4},
         3.88,
         3.975,
         3.925,
         "e1 = 0.333、0.497",
         "e2 = 0.667、0.503"},
    };
    for (const Walls& w : cases) {
        const auto heads = laidOutFactors(w);
        ASSERT_EQ(heads.size(), 1u) << w.name;
        EXPECT_EQ(heads[0].first.toStdString(), w.e1) << w.name;
        EXPECT_EQ(heads[0].second.toStdString(), w.e2) << w.name;
    }
}

}  // namespace corner_factor_header
}  // namespace zuv::ui::viewer
