// The outer-face figure of the rear wall of a quay wall with backfill: the
// active earth pressure of the case through its points over the loaded
// height, and the residual water pressure, zero at the R.W.L, growing to Sr
// at the L.W.L and constant below (the backfill drains slower than the tide
// falls).
#include <vector>

#include "figures/side_wall_outer/side_wall_frame.h"
#include "figures/side_wall_outer/side_wall_outer_figures.h"

namespace zuv::figures {

using data::DesignData;
using data::FigureFile;

namespace {
int R(double v) { return data::ZuCoord(v); }
}  // namespace

void Out_ZuSokuhekiSotoDoatsu(DesignData& d, data::ReportFile& report, double Sr) {
    using data::HyoukouIchi::LWL;
    using data::HyoukouIchi::RWL;
    withFigureName(SokuhekiZuName(d, "K側Soto"), [&] {
        SokuhekiWakuParams p;
        p.prefix = "K側Soto";
        p.size = 30;
        p.x0 = 500;
        p.y0 = 500;
        p.B = d.Sunpou(data::SunpouIchi::HashiChokkaku);
        p.t = d.HekiAtsu.Kouheki;
        p.zW = d.Hyoukou(RWL);
        const SokuhekiWaku w(d, p);
        const int yL = R((d.Hyoukou(data::HyoukouIchi::Joutan) - d.Hyoukou(LWL)) * w.s + w.y0);

        const double Z = d.ZuBairitsuSokuheki;
        const SotoKajuuPoints pts = Sel_SotoKajuuPoints(d, w.zMid, w.zTop);
        const int wSr = R(Z * Sr), wDa = R(Z * pts.pMax);
        const int X1 = w.xo2 + 300;
        const int X2 = X1 + wDa + 400;
        const int yTitle = w.yB + 200;

        w.write(d, report, {}, [&](FigureFile& f) {
            w.outerFrame(f);

            // Active earth pressure through the points of the case.
            w.title(f, X1, yTitle, "主働土圧");
            w.title(f, X1, yTitle + w.c, "   Da   ");
            f.Write_ZuL(X1, w.yMid, X1, w.yTop);
            w.outsidePolyline(f, pts.index, X1, false);

            // Residual water pressure.
            w.title(f, X2, yTitle, "残留水圧");
            w.title(f, X2, yTitle + w.c, "   Sr");
            w.waterBlock(f, X2, w.yW, w.yW, yL, Sr, wSr);
            // Its level labels on their lines, or under them where a level
            // close above leaves no room (a tide range under a text size).
            const double rwl = d.Hyoukou(RWL), lwl = d.Hyoukou(LWL);
            const std::vector<int> at = lineTextLevels({{SokuhekiWaku::levelText(rwl), w.yW},
                                                        {SokuhekiWaku::levelText(lwl), yL},
                                                        {SokuhekiWaku::levelText(w.zMid), w.yMid}},
                                                       w.c);
            w.leftMark(f, X2, w.yW, rwl, true, at[0]);
            w.leftMark(f, X2, yL, lwl, true, at[1]);
            w.leftMark(f, X2, w.yMid, w.zMid, true, at[2]);
        });
    });
}

}  // namespace zuv::figures
