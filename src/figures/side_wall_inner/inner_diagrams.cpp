#include "figures/side_wall_inner/inner_diagrams.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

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

namespace {

// A text of a design-load diagram: anchored at its lower left corner, one
// text size high, half a text size wide for each display column.
struct PlacedText {
    int x = 0, y = 0;
    std::string text;
};

// Where the pieces of a design-load diagram stand.
struct DesignLoadLayout {
    int x = 0;                // base line
    int lu = 0, lb = 0;       // ordinates of the top and the bottom value
    bool marksRight = false;  // level marks right of the base line
    std::optional<PlacedText> topValue, bottomValue;
    std::array<PlacedText, 2> levels;  // labels of the marks at the top and at the mid-plane
    std::array<PlacedText, 3> titles;
};

DesignLoadLayout layout(const SokuhekiWaku& w, const DesignLoadDiagram& g) {
    const double Z = w.d().ZuBairitsuSokuheki;
    const int c = w.c;
    const int yT = w.yB + 200;
    DesignLoadLayout l;
    for (int i = 0; i < 3; ++i) l.titles[i] = {g.titleX, yT + i * c, g.titles[i]};
    l.lu = R(Z * g.top);
    l.lb = R(Z * g.bottom);
    // A negative bottom value moves the diagram right by its ordinate and
    // puts the level marks right of the base line.
    l.x = g.bottom < 0 ? g.titleX + std::abs(l.lb) : g.titleX;
    l.marksRight = g.bottom < 0;
    const int x = l.x;
    if (std::fabs(g.top) > 0.00001) {
        // The top value stands at the head of its arrow on the side of the
        // base line away from the level mark of the same level: from half a
        // text size right of the base line, or ending at it.
        std::string text = w.loadText(g.top);
        const int xu = l.marksRight ? R(x - 0.5 * c * data::Len(text)) : R(x + 0.5 * c);
        l.topValue = PlacedText{xu, g.yTop, std::move(text)};
    }
    if (std::fabs(g.bottom) > 0.00001) {
        // A negative bottom value starts at the tail of its arrow.
        const int xb = g.bottom > 0.00001 ? R(x + 0.5 * c) : x + l.lb;
        l.bottomValue = PlacedText{xb, R(w.yMid + 1.1 * c), w.loadText(g.bottom)};
    }
    // The labels at the outer ends of the marks' lines, 200 long (or as
    // long as a wider label) and a gap off the base line.
    const auto level = [&](int y, double z) {
        std::string text = SokuhekiWaku::levelText(z);
        const int xLevel = l.marksRight ? x + SokuhekiWaku::g : w.leftMarkLabelX(x, text);
        return PlacedText{xLevel, y, std::move(text)};
    };
    l.levels = {level(g.yTop, g.zTop), level(w.yMid, w.zMid)};
    // A loaded height of less than a text size (the internal water just
    // over the slab) would put the two labels over each other: the
    // mid-plane's stands under its line, 1.1 text sizes down, or right under
    // the bottom value where that stands in its way (marks right of the base
    // line), as the labels of the other diagrams do.
    const auto across = [&](const PlacedText& t, bool fixed) {
        const int right = R(t.x + 0.5 * c * data::Get_ByteLen(t.text));
        return LineText{t.text, t.y, true, fixed, false, t.x, right};
    };
    std::vector<LineText> texts = {across(l.levels[0], false), across(l.levels[1], false)};
    if (l.bottomValue) texts.push_back(across(*l.bottomValue, true));
    const std::vector<int> at = lineTextLevels(texts, c);
    l.levels[0].y = at[0];
    l.levels[1].y = at[1];
    return l;
}

std::vector<PlacedText> texts(const DesignLoadLayout& l) {
    std::vector<PlacedText> t(l.titles.begin(), l.titles.end());
    t.insert(t.end(), l.levels.begin(), l.levels.end());
    if (l.topValue) t.push_back(*l.topValue);
    if (l.bottomValue) t.push_back(*l.bottomValue);
    return t;
}

bool meet(const PlacedText& a, const PlacedText& b, int c) {
    if (a.text.empty() || b.text.empty()) return false;
    const double aRight = a.x + 0.5 * c * data::Get_ByteLen(a.text);
    const double bRight = b.x + 0.5 * c * data::Get_ByteLen(b.text);
    return a.x < bRight && b.x < aRight && a.y - c < b.y && b.y - c < a.y;
}

}  // namespace

int drawDesignLoad(const SokuhekiWaku& w, data::FigureFile& f, const DesignLoadDiagram& g) {
    const DesignLoadLayout l = layout(w, g);
    for (const PlacedText& t : l.titles) w.title(f, t.x, t.y, t.text);
    const int x = l.x;
    f.Write_ZuL(x, g.yTop, x, w.yMid);
    if (l.topValue) {
        SokuhekiWaku::arrow(f, x + l.lu, g.yTop, x);
        f.Write_ZuK(l.topValue->x, l.topValue->y, w.textSize(), l.topValue->text);
    }
    if (l.bottomValue) {
        SokuhekiWaku::arrow(f, x + l.lb, w.yMid, x);
        f.Write_ZuK(l.bottomValue->x, l.bottomValue->y, w.textSize(), l.bottomValue->text);
    }
    f.Write_ZuL(x + l.lu, g.yTop, x + l.lb, w.yMid);
    if (!l.marksRight) {
        w.leftMark(f, x, g.yTop, g.zTop, true, l.levels[0].y);
        w.leftMark(f, x, w.yMid, w.zMid, true, l.levels[1].y);
    } else {
        w.rightMark(f, x, g.yTop, g.zTop, l.levels[0].y);
        w.rightMark(f, x, w.yMid, w.zMid, l.levels[1].y);
    }
    return x;
}

int designLoadEnd(const SokuhekiWaku& w, const DesignLoadDiagram& g) {
    const DesignLoadLayout l = layout(w, g);
    return l.marksRight ? l.x + SokuhekiWaku::g + 200 : w.widthAfter(l.x, l.lb);
}

bool designLoadTextsMeet(const SokuhekiWaku& w, const DesignLoadDiagram& a,
                         const DesignLoadDiagram& b) {
    for (const PlacedText& s : texts(layout(w, a)))
        for (const PlacedText& t : texts(layout(w, b)))
            if (meet(s, t, w.c)) return true;
    return false;
}

}  // namespace zuv::figures
