#include "figures/side_wall_inner/inner_diagrams.h"

#include <cmath>
#include <cstdlib>

#include "data/number_text.h"
#include "platform/runtime_error.h"

namespace zuv::figures {

namespace {
int R(double v) { return data::ZuCoord(v); }
}  // namespace

WallSection wallSection(const data::DesignData& d, int wall) {
    using namespace data::SokuhekiKbn;
    switch (wall) {
        case Chokkaku:
        case ChokkakuTeikan: return {d.Sunpou(data::SunpouIchi::HashiHeiko), d.HekiAtsu.Sokuheki};
        case Zenpeki: return {d.Sunpou(data::SunpouIchi::HashiChokkaku), d.HekiAtsu.Zenpeki};
        case Kouheki: return {d.Sunpou(data::SunpouIchi::HashiChokkaku), d.HekiAtsu.Kouheki};
        default:
            throw RuntimeError(ErrorKind::SubscriptOutOfRange, "側壁番号 " + std::to_string(wall) +
                                                                   " は側壁（0～3）ではありません");
    }
}

SokuhekiWakuParams innerFrame(const WallSection& ws, double zW) {
    SokuhekiWakuParams p;
    p.prefix = "K側Uti";
    p.size = 21;
    p.x0 = 400;
    p.y0 = 300;
    p.B = ws.U;
    p.t = ws.t;
    p.zW = zW;
    return p;
}

int drawDesignLoad(const SokuhekiWaku& w, data::FigureFile& f, const DesignLoadDiagram& g) {
    const double Z = w.d().ZuBairitsuSokuheki;
    const int c = w.c;
    const int yT = w.yB + 200;
    for (int i = 0; i < 3; ++i) w.title(f, g.titleX, yT + i * c, g.titles[i]);
    const int lu = R(Z * g.top), lb = R(Z * g.bottom);
    const int x = g.bottom < 0 ? g.titleX + std::abs(lb) : g.titleX;
    f.Write_ZuL(x, g.yTop, x, w.yMid);
    if (std::fabs(g.top) > 0.00001) {
        SokuhekiWaku::arrow(f, x + lu, g.yTop, x);
        const std::string text = w.loadText(g.top);
        // A negative top value ends at the base line.
        const int xu = g.top > 0.00001 ? R(x + 0.5 * c) : R(x - 0.5 * c * data::Len(text));
        f.Write_ZuK(xu, g.yTop, w.textSize(), text);
    }
    if (std::fabs(g.bottom) > 0.00001) {
        SokuhekiWaku::arrow(f, x + lb, w.yMid, x);
        // A negative bottom value starts at the tail of its arrow.
        const int xb = g.bottom > 0.00001 ? R(x + 0.5 * c) : x + lb;
        f.Write_ZuK(xb, R(w.yMid + 1.1 * c), w.textSize(), w.loadText(g.bottom));
    }
    f.Write_ZuL(x + lu, g.yTop, x + lb, w.yMid);
    if (g.bottom >= 0) {
        w.leftMark(f, x, g.yTop, g.zTop);
        w.leftMark(f, x, w.yMid, w.zMid);
    } else {
        w.rightMark(f, x, g.yTop, g.zTop);
        w.rightMark(f, x, w.yMid, w.zMid);
    }
    return x;
}

}  // namespace zuv::figures
