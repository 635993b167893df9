#include "design/allowable_stress/state_figures.h"

#include "data/codes.h"
#include "data/figure_file.h"
#include "data/number_text.h"

namespace zuv::design {

namespace {

constexpr double kMoji = 75.0;  // text width and height

std::string load(const data::DesignData& d, double v) { return data::Format(v, d.KajuuFormat); }

}  // namespace

void Out_ZuFuyuu(const data::DesignData& d, data::ReportFile& report, int method,
                 const FuyuuZuValues& v) {
    data::FigureFile z(report, "$0", "", kFuyuuZu, kFuyuuZu, 30);
    // Side wall (outer face x 1500, inner face 1400, top y 500) and the slab
    // (top 1950, bottom 2050) up to the caisson's centre line x 500.
    z.Write_ZuL(500, 1950, 1350, 1950);
    z.Write_ZuL(1400, 1900, 1350, 1950);
    z.Write_ZuL(1400, 1900, 1400, 500);
    z.Write_ZuL(1500, 500, 1400, 500);
    z.Write_ZuL(1500, 500, 1500, 2050);
    z.Write_ZuL(500, 2050, 1500, 2050);
    z.Write_ZuL(500, 2050, 500, 1950);
    // Water pressure on the wall: 0 at the top, 500 wide at the slab's mid-depth.
    z.Write_ZuL(1500, 500, 2000, 2000);
    z.Write_ZuL(1500, 2000, 2000, 2000);
    z.Write_ZuL(1500, 2000, 500, 2000, data::kZuStyleAux2);
    // The load under the slab.
    z.Write_ZuQ(1500, 2050, 500, 2400);
    for (int k = 0; k <= 3; ++k) z.Write_ZuY(700 + 200 * k, 2400, 700 + 200 * k, 2050, 25, 50, 1);
    for (int k = 0; k <= 3; ++k)
        z.Write_ZuY(1600 + 100 * k, 800 + 300 * k, 1500, 800 + 300 * k, 25, 50, 1);
    const std::string size0 = data::ZuTextSize(kMoji, kMoji, 0);
    if (method == data::SekkeiHouhouKbn::Kyoyou) {
        const std::string size90 = data::ZuTextSize(kMoji, kMoji, 90);
        z.Write_ZuK(1600 + kMoji / 2, 2050 + kMoji / 2, size0, load(d, v.sokuheki));
        z.Write_ZuK(1500, 2400 - kMoji / 2, size90, load(d, v.teiban));
        z.Write_ZuK(500, 2400 - kMoji / 2, size90, load(d, v.teiban));
    } else {
        z.Write_ZuK(1600 - kMoji, 2050 + kMoji / 2, size0, "Sf = " + load(d, v.sokuheki));
        z.Write_ZuK(500, 2400 + kMoji * 1.5, size0,
                    "終局時 " + load(d, v.teiban) + " 使用時 " + load(d, v.teibanSiyou));
    }
    z.Write_ZuClose();
}

void Out_ZuSuetsuke(const data::DesignData& d, data::ReportFile& report, int method,
                    const SuetsukeZuValues& v) {
    const bool kyoyou = method == data::SekkeiHouhouKbn::Kyoyou;
    const double baseEnd = method == data::SekkeiHouhouKbn::Genkai ? 2800 : 2200;
    // The allowable-stress panel is narrower for the long-term load P/1.5.
    const double edge = kyoyou && d.SuetsukeKajuuSw == 1 ? 2135 : 2200;

    data::FigureFile z(report, "$0", "", kSuetsukeZu, kSuetsukeZu, 30);
    // The two water levels (left room y 750, right room y 500) with marks.
    for (int i = 0; i <= 1; ++i) {
        const double x = 500 * i, y = -250 * i;
        z.Write_ZuL(650 + x, 700 + y, 750 + x, 700 + y);
        z.Write_ZuL(700 + x, 750 + y, 750 + x, 700 + y);
        z.Write_ZuL(700 + x, 750 + y, 650 + x, 700 + y);
        z.Write_ZuL(500 + x, 750 + y, 900 + x, 750 + y);
        z.Write_ZuL(650 + x, 775 + y, 750 + x, 775 + y);
        z.Write_ZuL(665 + x, 790 + y, 735 + x, 790 + y);
        z.Write_ZuL(680 + x, 805 + y, 720 + x, 805 + y);
    }
    z.Write_ZuL(500, 500, 900, 500);
    z.Write_ZuY(550, 500, 550, 750, 25, 50, 2);
    // The dimension text stands centred on the dimension, turned by 90°:
    // 625 + 5 characters × 37.5 / 2.
    z.Write_ZuK(550, 625 + 5 * (kMoji / 2) / 2, data::ZuTextSize(kMoji, kMoji, 90), "1.000");
    // Partition wall (x 900 to 1000) on the slab, with its haunches.
    z.Write_ZuL(1400, 2050, 500, 2050);
    z.Write_ZuL(500, 1950, 500, 2050);
    z.Write_ZuL(500, 1950, 850, 1950);
    z.Write_ZuL(900, 1900, 850, 1950);
    z.Write_ZuL(900, 1900, 900, 500);
    z.Write_ZuL(1000, 500, 900, 500);
    z.Write_ZuL(1000, 500, 1000, 1900);
    z.Write_ZuL(1050, 1950, 1000, 1900);
    z.Write_ZuL(1050, 1950, 1400, 1950);
    // Base line, and the pressure difference: rising over the 1.000, then constant.
    z.Write_ZuL(500, 2000, baseEnd, 2000);
    z.Write_ZuL(1400, 2050, 1400, 500);
    z.Write_ZuL(1600, 750, 1400, 500);
    z.Write_ZuL(1600, 750, 1600, 2000);
    for (int j = 0; j <= 4; ++j) z.Write_ZuY(1600, 750 + 250 * j, 1400, 750 + 250 * j, 25, 50, 1);
    for (int j = 0; j <= 4; ++j) z.Write_ZuY(edge, 750 + 250 * j, 2000, 750 + 250 * j, 25, 50, 1);
    if (!kyoyou)
        for (int j = 0; j <= 4; ++j)
            z.Write_ZuY(2700, 750 + 250 * j, 2600, 750 + 250 * j, 25, 50, 1);
    z.Write_ZuQ(2000, 500, edge, 2000);
    if (!kyoyou) z.Write_ZuQ(2600, 500, 2700, 2000);
    // Values half a text below the slab, captions one and a half below.
    const std::string size0 = data::ZuTextSize(kMoji, kMoji, 0);
    const double yValue = 2050 + kMoji / 2, yCaption = 2050 + kMoji * 1.5;
    z.Write_ZuK(1400, yValue, size0,
                load(d, d.KihonJouken.TaniJuuryou(data::TaniJuuryouIchi::Kaisui)));
    z.Write_ZuK(2000, yValue, size0, load(d, v.kakuheki));
    z.Write_ZuK(2000, yCaption, size0, kyoyou ? "設計荷重" : "終局時");
    if (!kyoyou) {
        z.Write_ZuK(2600, yValue, size0, load(d, v.kakuhekiSiyou));
        z.Write_ZuK(2600, yCaption, size0, "使用時");
    }
    z.Write_ZuClose();
}

}  // namespace zuv::design
