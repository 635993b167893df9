// The inner-face load figure of a side wall in the earthquake state of the
// H19 limit-state method: beside the section, the fill pressure D, the
// internal water pressure S, the dynamic water pressure Pdw of the water at
// the design water level (7/8·k·γw·√(H·y), H the water depth down to the
// ground level at the water depth H, drawn from that level as a curve of 50
// chords over the depth) and the design trapezoid W that the derivation puts
// in their place. The level labels and the values of a diagram whose lines
// lie less than a text size apart stand under their lines, clear of each
// other.
#include <algorithm>
#include <cmath>
#include <vector>

#include "figures/side_wall_inner/inner_diagrams.h"
#include "figures/side_wall_inner/side_wall_load_figure.h"
#include "figures/side_wall_outer/side_wall_frame.h"
#include "loads/side_wall_loads.h"

namespace zuv::figures {

using data::DesignData;
using data::FigureFile;

namespace {
int R(double v) { return data::ZuCoord(v); }
}  // namespace

void Out_ZuSokuhekiUtiJishin(DesignData& d, data::ReportFile& report, int wall,
                             const loads::SokuhekiDousuiatsuKajuu& L, double WTop, double WBottom,
                             double HD) {
    const double hW = L.h, zW = L.Lw;
    withFigureName(SokuhekiZuName(d, "K側Uti"), [&] {
        const WallSection ws = wallSection(d, wall);
        SokuhekiWaku w(d, innerFrame(ws, zW));
        w.setLoadedHeight(hW);
        const double H2 = d.Hyoukou(data::HyoukouIchi::Joutan);
        // The water level, not below the slab mid-plane, as a depth.
        const double depthMid =
            H2 - d.Hyoukou(data::HyoukouIchi::Katan) - d.Sunpou(data::SunpouIchi::Teiban) * 0.5;
        const bool waterAbove = depthMid > H2 - zW;
        const int yC = R(w.y0 + (waterAbove ? H2 - zW : depthMid) * w.s);

        const data::SokuhekiUtiKajuuRec levels = loads::fromArray(L.Lv);
        const data::SokuhekiUtiKajuuRec D = loads::fromArray(L.D);
        const double S4 = loads::fromArray(L.S).Teiban;
        const data::SokuhekiUtiKajuuRec P = loads::fromArray(L.P);
        const double Z = d.ZuBairitsuSokuheki;
        const int c = w.c;
        const int a0 = R(Z * D.Naibu), a4 = R(Z * D.Teiban), b4 = R(Z * S4);
        const int yT = w.yB + 200;

        w.write(d, report, {}, [&](FigureFile& f) {
            // The frame; the wave-height note has no length here, the water
            // level of the earthquake case being the still-water level.
            w.sketch(f);
            w.levelMarks(f, 1, 2);
            w.waterMark(f);
            if (std::fabs(HD) > 0.001) w.troughMark(f, zW, w.yW, w.yW, " HD", "  2  ");
            w.levelMarks(f, 3, 5);
            w.roomWidth(f, 100);
            w.midLine(f);

            // D.
            const int X1 = w.xo2 + 300;
            w.title(f, X1, yT + c, "内部土圧");
            w.title(f, X1, yT + 2 * c, "   D");
            w.fillPressure(f, X1, D.Naibu, a0, D.Teiban, a4);

            // S, zero at the internal level, S4 from the water level down.
            const int X2 = w.widthAfter(X1, a4) + 300;
            w.title(f, X2, yT + c, "内部水圧");
            w.title(f, X2, yT + 2 * c, "   S");
            w.waterBlock(f, X2, w.yI, w.yI, yC, S4, b4);
            // Its level labels on their lines, or under them where a level
            // close above leaves no room.
            const double H14 = d.Hyoukou(data::HyoukouIchi::NaibuSuii);
            const std::vector<int> sAt =
                lineTextLevels({{SokuhekiWaku::levelText(H14), w.yI},
                                {SokuhekiWaku::levelText(zW), w.yW, waterAbove},
                                {SokuhekiWaku::levelText(w.zMid), w.yMid}},
                               c);
            w.leftMark(f, X2, w.yI, H14, true, sAt[0]);
            w.leftMark(f, X2, w.yW, zW, waterAbove, sAt[1]);
            w.leftMark(f, X2, w.yMid, w.zMid, true, sAt[2]);

            // Pdw: values at the water level, the kink depth and the bottom.
            const int X3 = w.widthAfter(X2, b4) + 300;
            w.title(f, X3, yT + c, "動水圧");
            w.title(f, X3, yT + 2 * c, "  Pdw");
            f.Write_ZuL(X3, std::min(w.yW, w.yI), X3, w.yMid);
            // Every value is written, an arrow only for a pressure. The values
            // at the water level and at the kink depth stand on their lines,
            // or under them where the two lie less than a text size apart
            // ("0.00" at the water over the value at a kink just under it);
            // the bottom value stands under the mid-plane.
            const std::vector<int> vAt =
                lineTextLevels({{w.loadText(P.Tani), yC},
                                {w.loadText(P.Gendo), w.yD},
                                {w.loadText(P.Teiban), R(1.1 * c + w.yMid), true, true}},
                               c);
            const auto pressure = [&](double pv, int yv, bool bottom, int yText) {
                if (pv > 1e-8) SokuhekiWaku::arrow(f, R(Z * pv + X3), yv, X3);
                if (bottom)
                    w.valueBelow(f, X3, pv);
                else
                    w.value(f, X3, yText, pv);
            };
            pressure(P.Tani, yC, false, vAt[0]);
            pressure(P.Gendo, w.yD, false, vAt[1]);
            pressure(P.Teiban, w.yMid, true, vAt[2]);
            const double e = std::fabs(levels.Tani - levels.Teiban) / 50;
            for (int i = 0; i < 50; ++i) {
                const double p0 = loads::Cal_Dousuiatsu(d, zW, zW - i * e);
                const double p1 = loads::Cal_Dousuiatsu(d, zW, zW - (i + 1) * e);
                f.Write_ZuL(R(Z * p0 + X3), R(i * e * w.s + w.yW), R(Z * p1 + X3),
                            R((i + 1) * e * w.s + w.yW));
            }
            // Its level marks, the labels placed as those of S.
            const int yZ = w.y(levels.Zenmen), yG = w.y(levels.Gendo), yM = w.y(levels.Teiban);
            const std::vector<int> pAt =
                lineTextLevels({{SokuhekiWaku::levelText(zW), yZ},
                                {SokuhekiWaku::levelText(levels.Gendo), yG},
                                {SokuhekiWaku::levelText(levels.Teiban), yM}},
                               c);
            w.leftMark(f, X3, yZ, zW, true, pAt[0]);
            w.leftMark(f, X3, yG, levels.Gendo, true, pAt[1]);
            w.leftMark(f, X3, yM, levels.Teiban, true, pAt[2]);

            // W, placed by the unrounded bottom ordinate of Pdw.
            const double q = 3.5 * c >= Z * P.Teiban ? 3.5 * c + X3 : X3 + Z * P.Teiban;
            DesignLoadDiagram g;
            g.titleX = R(R(q) + 300.0);
            g.titles = {"", "設計荷重", "   W"};
            g.top = WTop;
            g.bottom = WBottom;
            g.yTop = w.yTop;
            g.zTop = w.zMid + hW;
            drawDesignLoad(w, f, g);
        });
    });
}

}  // namespace zuv::figures
