// The ordinary inner-face load figure of a side wall: the section with the
// water in front of the wall (and its wave trough), then side by side the
// fill pressure D, the internal water pressure S, its value at the wave
// trough S', the variation ΔS and the design load W, as the kind asks.
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "data/number_text.h"
#include "figures/side_wall_inner/inner_diagrams.h"
#include "figures/side_wall_inner/side_wall_load_figure.h"
#include "figures/side_wall_outer/side_wall_frame.h"

namespace zuv::figures {

using data::DesignData;
using data::FigureFile;

namespace {

int R(double v) { return data::ZuCoord(v); }

bool among(int k, std::initializer_list<int> kinds) {
    for (int x : kinds)
        if (x == k) return true;
    return false;
}

// A level mark beside a water-pressure diagram; the label may be left out.
struct Mark {
    double z;
    int y;
    bool labelled = true;
};

}  // namespace

SokuhekiKajuuZuValues NaibuKajuuZuValues(const DesignData& d, int state) {
    SokuhekiKajuuZuValues v;
    v.DoatsuUe = d.SokuhekiNaiatsu2(state).Naibu;
    v.DoatsuShita = d.SokuhekiNaiatsu2(state).Teiban;
    v.Suiatsu = d.SokuhekiNaiatsu3(state).Teiban;
    v.SuiatsuTani = d.SokuhekiNaiatsu4(state).Teiban;
    v.SuiatsuHendou = d.SokuhekiNaiatsu5(state).Teiban;
    v.KajuuTakasa = d.KajuuWork(data::KajuuWorkIchi::SayouTaka);
    return v;
}

SokuhekiKajuuZuValues DoatsuNaibuZuValues(const DesignData& d) {
    SokuhekiKajuuZuValues v;
    v.DoatsuUe = d.KajuuWork(data::KajuuWorkIchi::ChuuzumeD1);
    v.DoatsuShita = d.KajuuWork(data::KajuuWorkIchi::ChuuzumeD2);
    v.Suiatsu = d.KajuuWork(data::KajuuWorkIchi::NaisuiAtsu);
    v.KajuuTakasa = d.KajuuWork(data::KajuuWorkIchi::SayouTaka);
    return v;
}

void Out_ZuSokuhekiKajuu(DesignData& d, data::ReportFile& report, SokuhekiZuKbn ZuKbn,
                         const SokuhekiKajuuZuValues& v) {
    withFigureName(SokuhekiZuName(d, "K側Uti"), [&] {
        const int k = static_cast<int>(ZuKbn);
        const bool genkai = d.SekkeiHouhou == data::SekkeiHouhouKbn::Genkai;
        const WallSection ws = wallSection(d, v.HekiNo);

        // The water in front of the wall falls by the wave-height allowance
        // at the trough: H1/3 / 2, or Hmax / 3 under H19 with that option.
        const int option = std::abs(k) == 8 ? d.ZenmenHakouHirou : d.ZenmenHakou;
        const bool third = option != 0 && d.Kijun2007Sw != 0;
        const double dH = data::Cal_Marume(d, v.Hakou / (third ? 3 : 2), 0.001, 0);
        const std::string numerator =
            d.Kijun2007Sw == 1 && option == data::HakouKbn::H13Half     ? "H1/3"
            : d.Kijun2007Sw == 1 && option == data::HakouKbn::HmaxThird ? "Hmax"
                                                                        : " HD";
        const std::string denominator = third ? "  3  " : "  2  ";

        SokuhekiWaku w(d, innerFrame(ws, v.GaibuSuii));
        w.setLoadedHeight(v.KajuuTakasa);
        const double f = v.GaibuSuii;
        const int yF = w.yW;
        const int yTr = w.y(f - dH);
        // The trough level, as a depth below the top, not below the slab
        // mid-plane.
        const double depthTrough = d.Hyoukou(data::HyoukouIchi::Joutan) - f + dH;
        const double depthMid = d.Hyoukou(data::HyoukouIchi::Joutan) -
                                d.Hyoukou(data::HyoukouIchi::Katan) -
                                d.Sunpou(data::SunpouIchi::Teiban) / 2;
        const bool troughAbove = depthMid > depthTrough;
        const int yTc = R(w.y0 + (troughAbove ? depthTrough : depthMid) * w.s);
        const double H14 = d.Hyoukou(data::HyoukouIchi::NaibuSuii);

        std::vector<std::string> heading;
        if (k == 3 || k == 5) heading = {"$1  2行.pfm", "01    荷重図 終局時"};
        if (k == 4 || k == 6) heading = {"$0  2行.pfm", "01    荷重図 使用時"};

        const double Z = d.ZuBairitsuSokuheki;
        const auto len = [&](double x) { return R(Z * x); };
        const int c = w.c;
        const int yT = w.yB + 200;

        w.write(d, report, heading, [&](FigureFile& fig) {
            // The frame.
            w.sketch(fig);
            w.levelMarks(fig, 1, 2);
            w.waterMark(fig);
            if (std::abs(v.Hakou) > 0.001)
                w.troughMark(fig, f - dH, yTr, yF, numerator, denominator);
            w.levelMarks(fig, 3, 5);
            w.roomWidth(fig, 100);
            w.midLine(fig);

            // The diagrams, left to right; X is the x of the next base line
            // less 300.
            int X = w.xo2 + 300;
            const auto titles = [&](int x, const std::optional<std::string>& row0,
                                    const std::string& row1, const std::string& row2) {
                if (row0) w.title(fig, x, yT, *row0);
                w.title(fig, x, yT + c, row1);
                w.title(fig, x, yT + 2 * c, row2);
            };

            // D, the earth pressure at rest of the filling.
            if (!among(k, {16, 17})) {
                const int x = X;
                titles(x, std::nullopt, "内部土圧", "   D");
                w.fillPressure(fig, x, v.DoatsuUe, len(v.DoatsuUe), v.DoatsuShita,
                               len(v.DoatsuShita));
                X = w.widthAfter(x, len(v.DoatsuShita));
            }

            // A water-pressure diagram: zero at yFrom, p from yBrk down.
            const auto water = [&](const std::optional<std::string>& row0, const std::string& row1,
                                   const std::string& row2, double pv, int yFrom, int yBrk,
                                   const std::vector<Mark>& marks) {
                const int x = X + 300;
                titles(x, row0, row1, row2);
                w.waterBlock(fig, x, w.yI, yFrom, yBrk, pv, len(pv));
                for (const Mark& m : marks) w.leftMark(fig, x, m.y, m.z, m.labelled);
                X = w.widthAfter(x, len(pv));
            };
            const Mark markInt{H14, w.yI}, markF{f, yF}, markMid{w.zMid, w.yMid};
            const Mark markTrough{f - dH, yTc, troughAbove};
            const bool waveKind = among(k, {3, 4, 5, 6});
            const std::optional<std::string> none;

            if (!among(k, {16, 17}) && (k == 15 || (k != 8 && genkai)))
                water(waveKind ? std::optional<std::string>(d.JoujiName) : none, "内部水圧", "   S",
                      v.Suiatsu, w.yI, yF, {markInt, markF, markMid});
            if (!among(k, {15, 16, 17}) && (among(k, {3, 4, 5, 6, 8}) || !genkai))
                water(genkai ? std::optional<std::string>(" 波の谷") : none, "内部水圧",
                      genkai ? "   S'" : "   S", v.SuiatsuTani, w.yI, yTc,
                      {markInt, markTrough, markMid});
            if (waveKind)
                water(std::string("内部水圧"), " 変動分", "ΔS=S'-S", v.SuiatsuHendou,
                      v.Suiatsu > 0 ? yF : w.yI, yTc, {markInt, markF, markTrough, markMid});
            if (k == 15) return;

            // The design load W, and the serviceability W beside it.
            std::string state;
            if (genkai && among(k, {1, 2, 3, 5, 16}))
                state = " 終局時";
            else if (genkai && among(k, {4, 6}))
                state = " 使用時";
            else if (k == 17)
                state = " 地震時";
            DesignLoadDiagram g;
            g.titleX = X + 300;
            g.titles = {state, "設計荷重", "   W"};
            g.top = v.KajuuUe;
            g.bottom = v.KajuuShita;
            g.yTop = w.yTop;
            g.zTop = w.zMid + v.KajuuTakasa;
            const int x = drawDesignLoad(w, fig, g);
            X = v.KajuuShita >= 0 ? w.widthAfter(x, len(v.KajuuShita)) : x;
            if (genkai && among(k, {1, 2, 16})) {
                g.titleX = X + 300;
                g.titles = {"使用時", "設計荷重", "   W"};
                g.top = v.KajuuUe2;
                g.bottom = v.KajuuShita2;
                drawDesignLoad(w, fig, g);
            }
        });
    });
}

}  // namespace zuv::figures
