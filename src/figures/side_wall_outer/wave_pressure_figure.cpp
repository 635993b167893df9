// The outer-face figure of a breakwater wall under the wave crest: the wave
// pressure of the case (ordinates left of its base line, so the wave pushes
// on the wall from the sea side), the earth pressure of the filling pushing
// back from inside, and the design load that remains (left of its base).
#include <string>
#include <vector>

#include "data/number_text.h"
#include "figures/side_wall_outer/side_wall_frame.h"
#include "figures/side_wall_outer/side_wall_outer_figures.h"

namespace zuv::figures {

using data::DesignData;
using data::FigureFile;

namespace {

int R(double v) { return data::ZuCoord(v); }

// The water level of the wave case: the tide level it was derived at, the
// fatigue design tide of the direction for the fatigue wave, 0 for the
// spare cases.
double caseLevel(const DesignData& d, int haatsuCase, int dir) {
    namespace Case = data::HaatsuCaseKbn;
    namespace Level = data::HyoukouIchi;
    if (haatsuCase >= 10) return d.NamiHirou(dir).Choui;
    switch (haatsuCase) {
        case Case::HWL:
        case Case::SiyouHWL: return d.Hyoukou(Level::HWL);
        case Case::LWL:
        case Case::SiyouLWL: return d.Hyoukou(Level::LWL);
        case Case::Nini:
        case Case::SiyouNini: return d.Hyoukou(Level::NiniChoui);
        default: return 0.0;
    }
}

}  // namespace

void Out_ZuSokuhekiSotoHaatsu(DesignData& d, data::ReportFile& report,
                              const loads::SokuhekiHaryokuKajuu& L, double qT, double qB,
                              int haatsuCase, int dir) {
    const double pT = L.fill.D1, pB = L.fill.D2;
    withFigureName(SokuhekiZuName(d, "K側Soto"), [&] {
        const bool standard = dir == data::HoukouKbn::Hyoujun;
        SokuhekiWakuParams p;
        p.prefix = "K側Soto";
        p.size = 25;
        p.x0 = 500;
        p.y0 = 500;
        p.zW = caseLevel(d, haatsuCase, dir);
        p.B = standard ? d.Sunpou(data::SunpouIchi::HashiChokkaku)
                       : d.Sunpou(data::SunpouIchi::HashiHeiko);
        p.t = standard ? d.HekiAtsu.Zenpeki : d.HekiAtsu.Sokuheki;
        const SokuhekiWaku w(d, p);

        const double Z = d.ZuBairitsuSokuheki;
        const int c = w.c;
        const SotoKajuuPoints pts = Sel_SotoKajuuPoints(d, w.zMid, w.zTop);
        // The largest wave ordinate ends 300 right of the section.
        const int Xw = R(pts.pMax * Z) + (w.xo2 + 300);
        const int Xe = Xw + 400;
        const int lT = R(Z * pT), lB = R(Z * pB);
        // The bottom of the design load as the conversion of the side-wall
        // loads gives it: uniform (the top value), trapezoidal, or none. A
        // net total that does not press inward is no conversion: its
        // triangle (the wave pressure at the top, 0 at the bottom) keeps its
        // bottom of 0 under the uniform conversion too, as the wall takes it.
        const int kanzan = d.SokuhekiKanzan;
        const bool converted = kanzan >= 1 && kanzan <= 3;
        const double qB2 = kanzan == 1 ? (qB == 0.0 ? 0.0 : qT) : converted ? qB : 0.0;
        const int mT = R(Z * qT), mB = converted ? R(Z * qB2) : 0;
        // The longer design-load ordinate ends 350 right of the fill pressure.
        const int Xd = (qT > qB2 ? mT : mB) + ((lB + Xe) + 350);
        const std::string bigText = data::ZuTextSize(1.5 * c, 1.5 * c, 0);
        const int yTitle = w.yB + 300;

        w.write(d, report, {}, [&](FigureFile& f) {
            w.outerFrame(f);

            // Wave pressure, ordinates left of the base line.
            f.Write_ZuK(R(Xw - 3.0 * c), yTitle, bigText, "波圧");
            f.Write_ZuL(Xw, w.yMid, Xw, w.yTop);
            w.outsidePolyline(f, pts.index, Xw, true);

            // Earth pressure of the filling, ordinates right of the base line.
            f.Write_ZuK(R(Xe - 3.0 * c), yTitle, bigText, "内部土圧");
            w.fillPressure(f, Xe, pT, lT, pB, lB);
            // Its level labels on their lines, or under them where a level
            // close above leaves no room (the kink less than a text size over
            // the slab mid-plane).
            const double H14 = d.Hyoukou(data::HyoukouIchi::NaibuSuii);
            const std::vector<int> at =
                lineTextLevels({{SokuhekiWaku::levelText(H14), w.yI},
                                {SokuhekiWaku::levelText(H14 - w.dep), w.yD},
                                {SokuhekiWaku::levelText(w.zMid), w.yMid}},
                               c);
            w.leftMark(f, Xe, w.yI, H14, true, at[0]);
            w.leftMark(f, Xe, w.yD, H14 - w.dep, true, at[1]);
            w.leftMark(f, Xe, w.yMid, w.zMid, true, at[2]);

            // Design load, ordinates left of the base line, values four text
            // sizes left of it and the levels on its right.
            f.Write_ZuK(R(Xd - 3.0 * c), yTitle, bigText, "設計荷重");
            f.Write_ZuL(Xd, w.yTop, Xd, w.yMid);
            if (qT > 0) {
                SokuhekiWaku::arrow(f, Xd - mT, w.yTop, Xd);
                f.Write_ZuK(R(Xd - c * 4.0), w.yTop, w.textSize(), w.loadText(qT));
            }
            if (qB2 > 0) {
                SokuhekiWaku::arrow(f, Xd - mB, w.yMid, Xd);
                f.Write_ZuK(R(Xd - c * 4.0), R(c * 1.1 + w.yMid), w.textSize(), w.loadText(qB2));
            }
            f.Write_ZuL(Xd - mT, w.yTop, Xd - mB, w.yMid);
            // Its level labels on their lines, or the mid-plane's under its
            // line when the loaded height is less than a text size (the
            // internal water just over the slab); the values stand left of
            // the base line, clear of them.
            const double zTop = w.zMid + L.H;
            const std::vector<int> atD = lineTextLevels({{SokuhekiWaku::levelText(zTop), w.yTop},
                                                         {SokuhekiWaku::levelText(w.zMid), w.yMid}},
                                                        c);
            w.rightMark(f, Xd, w.yTop, zTop, atD[0]);
            w.rightMark(f, Xd, w.yMid, w.zMid, atD[1]);
        });
    });
}

}  // namespace zuv::figures
