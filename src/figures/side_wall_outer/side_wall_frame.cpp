#include "figures/side_wall_outer/side_wall_frame.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <optional>

#include "data/number_text.h"
#include "platform/runtime_error.h"

namespace zuv::figures {

using data::FigureFile;

namespace {
int R(double v) { return data::ZuCoord(v); }
}  // namespace

std::vector<int> lineTextLevels(const std::vector<LineText>& texts, int c,
                                std::optional<int> under) {
    std::vector<std::size_t> order(texts.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (texts[a].fixed != texts[b].fixed) return texts[a].fixed;
        return texts[a].y < texts[b].y;
    });
    std::vector<int> at(texts.size());
    std::vector<std::size_t> placed;
    for (std::size_t i : order) {
        at[i] = texts[i].y;
        if (!texts[i].written) continue;
        // The text placed before that one anchored at y would cover.
        const auto covered = [&](int y) -> std::optional<std::size_t> {
            for (std::size_t j : placed) {
                const bool same = at[j] == y && texts[j].text == texts[i].text;
                const LineText &a = texts[i], &b = texts[j];
                const bool apart = a.right > a.left && b.right > b.left &&
                                   (a.right <= b.left || b.right <= a.left);
                if (std::abs(at[j] - y) < c && !same && !apart) return j;
            }
            return std::nullopt;
        };
        if (!texts[i].fixed && (texts[i].under || covered(at[i]))) {
            at[i] = under ? texts[i].y + *under : R(texts[i].y + c + 0.1 * c);
            while (const auto j = covered(at[i])) at[i] = at[*j] + c;
        }
        placed.push_back(i);
    }
    return at;
}

SokuhekiWaku::SokuhekiWaku(const data::DesignData& d, const SokuhekiWakuParams& p)
    : d_(d), prefix_(p.prefix), size_(p.size), B_(p.B), zW_(p.zW) {
    const double H2 = d.Hyoukou(data::HyoukouIchi::Joutan),
                 H3 = d.Hyoukou(data::HyoukouIchi::Katan),
                 H14 = d.Hyoukou(data::HyoukouIchi::NaibuSuii);
    const double S13 = d.Sunpou(data::SunpouIchi::Teiban);
    zMid = S13 * 0.5 + H3;
    cut = !(H14 - zMid >= p.B);
    dep = cut ? data::Cal_Marume(d, H14 - zMid, 0.001, 0) : p.B;
    zTop = d.SokuhekiSayouHaba == 1 ? H14 : H2;
    hA = zTop - zMid;
    const double H = H2 - H3;
    const double W = 1.5 * p.B >= H ? 1.5 * p.B : H;
    if (!(W > 0))
        throw RuntimeError(ErrorKind::DivisionByZero, "側壁荷重図の縮尺が決まりません（躯体高さ " +
                                                          data::Format(H, "0.000") + " m、室幅 " +
                                                          data::Format(p.B, "0.000") + " m）");
    s = data::Cal_Marume(d, 1500.0 / W, 0.001, 0);
    h = R(s * d.Sunpou(data::SunpouIchi::Hanchi));
    c = d.KajuuZuMoji;
    kTail_ = data::ZuTextSize(c, c, 0);

    x0 = p.x0;
    y0 = p.y0;
    yLid = R((H2 - H14 - d.Sunpou(data::SunpouIchi::Futa)) * s + y0);
    yI = R((H2 - H14) * s + y0);
    ySlab = R((H2 - H3 - S13) * s + y0);
    yMid = R((H2 - H3 - S13 * 0.5) * s + y0);
    yB = R((H2 - H3) * s + y0);
    yD = R((H2 - H14 + dep) * s + y0);
    yW = R((H2 - p.zW) * s + y0);
    yTop = R((H2 - (zMid + hA)) * s + y0);
    xi1 = R(p.t * s + x0);
    xi2 = R((p.t + p.B) * s + x0);
    xo2 = R((p.t + p.B + p.t) * s + x0);
}

int SokuhekiWaku::y(double z) const {
    return R((d_.Hyoukou(data::HyoukouIchi::Joutan) - z) * s + y0);
}

void SokuhekiWaku::setLoadedHeight(double height) {
    hA = height;
    yTop = R((d_.Hyoukou(data::HyoukouIchi::Joutan) - (zMid + hA)) * s + y0);
}

std::string SokuhekiWaku::levelText(double z) {
    return data::Get_Fugou(z) + data::Format(std::fabs(z), "0.000");
}

std::string SokuhekiWaku::loadText(double v) const { return data::Format(v, d_.KajuuFormat); }

void SokuhekiWaku::sketch(FigureFile& f) const {
    f.Write_ZuL(x0, y0, x0, yB);
    f.Write_ZuL(xo2, yB, x0, yB);
    f.Write_ZuL(xo2, yB, xo2, y0);
    f.Write_ZuL(xi2, y0, xo2, y0);
    f.Write_ZuL(xi2, y0, xi2, ySlab - h);
    f.Write_ZuL(xi2 - h, ySlab, xi2, ySlab - h);
    f.Write_ZuL(xi2 - h, ySlab, xi1 + h, ySlab);
    f.Write_ZuL(xi1, ySlab - h, xi1 + h, ySlab);
    f.Write_ZuL(xi1, ySlab - h, xi1, y0);
    f.Write_ZuL(x0, y0, xi1, y0);
    f.Write_ZuQ(xi1, yI, xi2, yLid);
    f.Write_ZuL(xi1, yI, R(dep * s + xi1), yD);
}

void SokuhekiWaku::levelMarks(FigureFile& f, int first, int last) const {
    const double H14 = d_.Hyoukou(data::HyoukouIchi::NaibuSuii);
    const int ys[5] = {y0, yI, yD, yMid, yB};
    const double zs[5] = {d_.Hyoukou(data::HyoukouIchi::Joutan), H14, H14 - dep, zMid,
                          d_.Hyoukou(data::HyoukouIchi::Katan)};
    // All five labels are placed, whichever rows are drawn, so a figure that
    // draws them in two runs puts each where a single run would.
    std::vector<LineText> labels;
    for (int r = 0; r < 5; ++r) {
        const bool under = r == 1 || r == 4;  // the internal level and the bottom
        labels.push_back({levelText(zs[r]), ys[r], true, false, under});
    }
    const std::vector<int> at = lineTextLevels(labels, c);
    for (int r = first; r <= last; ++r) {
        f.Write_ZuL(xo2 + g, ys[r - 1], xo2 + g + 200, ys[r - 1]);
        f.Write_ZuK(xo2 + g, at[r - 1], kTail_, labels[r - 1].text);
    }
}

void SokuhekiWaku::roomWidth(FigureFile& f, int extension) const {
    f.Write_ZuL(xi1, y0 + g, xi1, y0 + g - extension);
    f.Write_ZuL(xi2, y0 + g, xi2, y0 + g - extension);
    const int yDim = y0 + g - extension + 25;
    f.Write_ZuY(xi1, yDim, xi2, yDim, 25, 50, 2);
    f.Write_ZuK(R((xi1 + xi2) / 2.0 - 2.5 * c * 0.5), yDim, kTail_, data::Format(B_, "0.000"));
}

void SokuhekiWaku::waterMark(FigureFile& f) const {
    f.Write_ZuL(x0 - g, yW, x0 - g - 200, yW);
    const std::string label = levelText(zW_);
    f.Write_ZuK(labelBefore(x0 - g, 175, label), yW, kTail_, label);
    f.Write_ZuL(x0 - g, yW, x0 - g - 300, yW);
    // The water-level symbol: a downward triangle on the level and three
    // shortening lines under it.
    f.Write_ZuL(x0 - 250, yW, x0 - 275, yW - 25);
    f.Write_ZuL(x0 - 225, yW - 25, x0 - 275, yW - 25);
    f.Write_ZuL(x0 - 225, yW - 25, x0 - 250, yW);
    f.Write_ZuL(x0 - 300, yW + 10, x0 - 200, yW + 10);
    f.Write_ZuL(x0 - 285, yW + 20, x0 - 215, yW + 20);
    f.Write_ZuL(x0 - 275, yW + 30, x0 - 225, yW + 30);
}

void SokuhekiWaku::troughMark(FigureFile& f, double zTr, int yTr, int yF,
                              std::string_view numerator, std::string_view denominator) const {
    // The fraction stands under the water-level symbol, or at the middle of
    // a dimension long enough to hold it.
    const double m = (yTr + yF) / 2.0;
    const int b = yF + 30 + c >= m - c ? yF + 30 + c : R(m);
    // The trough label under its line, 175 before the wall less g; a wider
    // one (seven columns of the larger text size) would run through the
    // wall's outer face and starts its own width before it instead, unless
    // the fraction's texts beside it leave no room there.
    const std::string label = levelText(zTr);
    const int yLabel = R(yTr + c + 0.1 * c);
    int xLabel = x0 - g - 175;
    const int xClear = labelBefore(x0 - g, 175, label);
    if (xClear < xLabel) {
        // A text of the fraction, from x0 - 320 on, that the label's box
        // (xClear to x0 - g, one text size up from yLabel) would meet.
        const auto meets = [&](std::string_view text, int yText) {
            const int tRight = R(x0 - 320 + 0.5 * c * data::Get_ByteLen(text));
            return xClear < tRight && x0 - 320 < x0 - g && yLabel - c < yText && yText - c < yLabel;
        };
        if (!meets(numerator, b) && !meets(denominator, b + c)) xLabel = xClear;
    }
    f.Write_ZuL(x0 - g, yTr, x0 - g - 200, yTr);
    f.Write_ZuK(xLabel, yLabel, kTail_, label);
    f.Write_ZuY(x0 - 150, yTr, x0 - 150, yF, 25, 50, 2);
    f.Write_ZuL(x0, yTr, x0, yF);
    f.Write_ZuL(x0 - 2 * g - 200, b, x0 - 2 * g - 300, b);
    f.Write_ZuK(x0 - 320, b, kTail_, numerator);
    f.Write_ZuK(x0 - 320, b + c, kTail_, denominator);
}

void SokuhekiWaku::midLine(FigureFile& f) const { f.Write_ZuL(x0, yMid, xo2, yMid); }

void SokuhekiWaku::outerFrame(FigureFile& f) const {
    sketch(f);
    levelMarks(f, 1, 5);
    roomWidth(f, 200);
    waterMark(f);
    midLine(f);
}

void SokuhekiWaku::title(FigureFile& f, int x, int yt, std::string_view text) const {
    f.Write_ZuK(x, yt, kTail_, text);
}

void SokuhekiWaku::arrow(FigureFile& f, int xp, int yp, int X) {
    f.Write_ZuY(xp, yp, X, yp, 25, 25, 1);
}

void SokuhekiWaku::value(FigureFile& f, int x, int yv, double v) const {
    f.Write_ZuK(R(0.5 * c + x), yv, kTail_, loadText(v));
}

void SokuhekiWaku::valueBelow(FigureFile& f, int x, double v) const {
    f.Write_ZuK(R(0.5 * c + x), R(1.1 * c + yMid), kTail_, loadText(v));
}

void SokuhekiWaku::leftMark(FigureFile& f, int X, int ym, double z, bool labelled) const {
    leftMark(f, X, ym, z, labelled, ym);
}

void SokuhekiWaku::leftMark(FigureFile& f, int X, int ym, double z, bool labelled,
                            int yLabel) const {
    if (!labelled) {
        f.Write_ZuL(X - g, ym, X - g - 200, ym);
        return;
    }
    // The line reaches out as far as its label does.
    const std::string label = levelText(z);
    const int xl = leftMarkLabelX(X, label);
    f.Write_ZuL(X - g, ym, xl, ym);
    f.Write_ZuK(xl, yLabel, kTail_, label);
}

int SokuhekiWaku::labelBefore(int xEnd, int room, std::string_view label) const {
    const int width = R(0.5 * c * data::Get_ByteLen(std::string(label)));
    return xEnd - std::max(room, width);
}

int SokuhekiWaku::leftMarkLabelX(int X, std::string_view label) const {
    return labelBefore(X - g, 200, label);
}

void SokuhekiWaku::rightMark(FigureFile& f, int X, int ym, double z) const {
    rightMark(f, X, ym, z, ym);
}

void SokuhekiWaku::rightMark(FigureFile& f, int X, int ym, double z, int yLabel) const {
    f.Write_ZuL(X + g, ym, R(200.0 + g + X), ym);
    f.Write_ZuK(X + g, yLabel, kTail_, levelText(z));
}

int SokuhekiWaku::widthAfter(int X, int Ln) const {
    return 3.5 * c >= Ln ? R(3.5 * c + X) : X + Ln;
}

void SokuhekiWaku::fillPressure(FigureFile& f, int X, double pUe, int lUe, double pShita,
                                int lShita) const {
    f.Write_ZuL(X, yMid, X, yI);
    if (pUe > 0) {
        arrow(f, X + lUe, yI, X);
        value(f, X, yI, pUe);
    }
    if (pShita > 0) {
        // Linear from the internal level to the kink (the 45-degree depth),
        // constant below; the sloping side starts at the top ordinate even
        // when that is not drawn.
        f.Write_ZuL(X + lUe, yI, X + lShita, yD);
        arrow(f, X + lShita, yD, X);
        // When the kink lies on the slab mid-plane its value is written once,
        // under the bottom.
        if (!cut) value(f, X, yD, pShita);
        f.Write_ZuL(X + lShita, yD, X + lShita, yMid);
        arrow(f, X + lShita, yMid, X);
        valueBelow(f, X, pShita);
    }
}

void SokuhekiWaku::waterBlock(FigureFile& f, int X, int yBase, int yFrom, int yBrk, double p,
                              int Ln) const {
    f.Write_ZuL(X, yBase, X, yMid);
    if (p > 0) {
        f.Write_ZuL(X, yFrom, X + Ln, yBrk);
        f.Write_ZuL(X + Ln, yBrk, X + Ln, yMid);
        arrow(f, X + Ln, yBrk, X);
        value(f, X, yBrk, p);
        arrow(f, X + Ln, yMid, X);
        valueBelow(f, X, p);
    }
}

void SokuhekiWaku::outsidePolyline(FigureFile& f, const std::vector<int>& index, int X,
                                   bool leftOfBase) const {
    const double Z = d_.ZuBairitsuSokuheki;
    struct Point {
        int x, y;
        bool valued;  // an arrow and a value
    };
    std::vector<Point> points;
    // The values at their points, or under them where the value of a point
    // close above leaves no room.
    std::vector<LineText> values;
    for (int i : index) {
        const double p = d_.SotoKajuuKyoudo(i);
        const int xi = leftOfBase ? R(X - Z * p) : R(Z * p + X);
        const int yi = R((zTop - d_.SotoKajuuIchi(i)) * s + yTop);
        points.push_back({xi, yi, p > 0.0001});
        LineText v{loadText(p), yi, p > 0.0001};
        // Beside the base line the values share a column; at the ordinates'
        // ends each runs from its own point.
        if (leftOfBase) {
            v.left = R(0.5 * c + xi);
            v.right = v.left + R(0.5 * c * static_cast<double>(v.text.size()));
        }
        values.push_back(std::move(v));
    }
    const std::vector<int> at = lineTextLevels(values, c);
    for (std::size_t k = 0; k < points.size(); ++k) {
        const Point& pt = points[k];
        if (k > 0) f.Write_ZuL(points[k - 1].x, points[k - 1].y, pt.x, pt.y);
        if (pt.valued) {
            arrow(f, pt.x, pt.y, X);
            value(f, leftOfBase ? pt.x : X, at[k], d_.SotoKajuuKyoudo(index[k]));
        }
    }
}

void SokuhekiWaku::write(data::DesignData& d, data::ReportFile& report,
                         const std::vector<std::string>& reportLines,
                         const std::function<void(FigureFile&)>& draw) const {
    const std::string name = SokuhekiZuName(d, prefix_);
    data::Increment_ZuNo(d.ZuNo);
    FigureFile f(d.AppPath, name, name + "  β版", size_);
    draw(f);
    f.Write_ZuClose();
    // The report refers to the figure only once the figure is complete.
    for (const auto& line : reportLines) report.line(line);
    data::Out_ZuSanshou(report, "$0", "", name);
}

std::string SokuhekiZuName(const data::DesignData& d, std::string_view prefix) {
    return std::string(prefix) + std::to_string(d.ZuNo) + ".pzk";
}

void withFigureName(const std::string& name, const std::function<void()>& body) {
    try {
        body();
    } catch (const RuntimeError& e) {
        throw RuntimeError(e.kind(), "側壁荷重図 " + name + " を作成できません：" + e.what());
    }
}

SotoKajuuPoints Sel_SotoKajuuPoints(const data::DesignData& d, double zMid, double zTop) {
    SotoKajuuPoints pts;
    for (int i = 1; i <= 10; ++i) {
        const double z = d.SotoKajuuIchi(i);
        if (zMid <= z && z <= zTop) {
            pts.index.push_back(i);
            if (d.SotoKajuuKyoudo(i) > pts.pMax) pts.pMax = d.SotoKajuuKyoudo(i);
        }
    }
    return pts;
}

}  // namespace zuv::figures
