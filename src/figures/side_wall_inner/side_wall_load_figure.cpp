// The ordinary inner-face load figure of a side wall: the section with the
// water in front of the wall (and its wave trough), then side by side the
// fill pressure D, the internal water pressure S, its value at the wave
// trough S', the variation ΔS and the design load W, as the kind asks.
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "data/number_text.h"
#include "figures/side_wall_inner/inner_diagrams.h"
#include "figures/side_wall_inner/side_wall_load_figure.h"
#include "figures/side_wall_outer/side_wall_frame.h"
#include "platform/runtime_error.h"

namespace zuv::figures {

using data::DesignData;
using data::FigureFile;

namespace {

int R(double v) { return data::ZuCoord(v); }

using Kind = SokuhekiZuKbn;
using Draw = ZuKaku;

// Kind by kind (the comment of the enum gives the diagrams in words).
constexpr const char* kSyuukyoku = " 終局時";
constexpr const char* kSiyou = " 使用時";

// D, S and W under the limit-state method; D, the trough's pressure as S
// and W under the allowable-stress method.
constexpr SokuhekiZuSpec inner(Kind k) {
    return {.kind = k, .S = Draw::Genkai, .STani = Draw::Kyoyou};
}
// The same with a second W of the serviceability state.
constexpr SokuhekiZuSpec bothStates(Kind k) {
    return {
        .kind = k, .S = Draw::Genkai, .STani = Draw::Kyoyou, .stateGenkai = kSyuukyoku, .W2 = true};
}
// One limit state under waves: D, S, S', ΔS and W, after a heading.
constexpr SokuhekiZuSpec waveState(Kind k, bool ultimate) {
    return {.kind = k,
            .heading = ultimate ? "$1  2行.pfm" : "$0  2行.pfm",
            .headingText = ultimate ? "01    荷重図 終局時" : "01    荷重図 使用時",
            .S = Draw::Genkai,
            .STani = Draw::Always,
            .deltaS = true,
            .stateGenkai = ultimate ? kSyuukyoku : kSiyou};
}

constexpr SokuhekiZuSpec kSpecs[] = {
    bothStates(Kind::GenkaiRyouhouChokkaku),
    bothStates(Kind::GenkaiRyouhouHeikou),
    waveState(Kind::GenkaiSyuukyokuChokkaku, true),
    waveState(Kind::GenkaiSiyouChokkaku, false),
    waveState(Kind::GenkaiSyuukyokuHeikou, true),
    waveState(Kind::GenkaiSiyouHeikou, false),
    {.kind = Kind::HirouTani, .fatigueWave = true, .STani = Draw::Always},
    inner(Kind::HirouSeion),
    inner(Kind::NaibuChokkaku),
    inner(Kind::NaibuHeikou),
    inner(Kind::NaibuHakouChokkaku),
    inner(Kind::NaibuHakouHeikou),
    {.kind = Kind::DoatsuNaibu, .fromEarthPressure = true, .S = Draw::Always, .W = false},
    {.kind = Kind::DoatsuSekkei,
     .fromEarthPressure = true,
     .D = Draw::Never,
     .stateGenkai = kSyuukyoku,
     .W2 = true},
    {.kind = Kind::DoatsuJishin,
     .fromEarthPressure = true,
     .D = Draw::Never,
     .stateGenkai = " 地震時",
     .stateKyoyou = " 地震時"},
};

// One row for each of the 15 kinds of the enum.
static_assert(std::size(kSpecs) == 15);

bool drawn(ZuKaku z, bool genkai) {
    switch (z) {
        case Draw::Never: return false;
        case Draw::Always: return true;
        case Draw::Genkai: return genkai;
        case Draw::Kyoyou: return !genkai;
    }
    return false;
}

// A level mark beside a water-pressure diagram; the label may be left out.
struct Mark {
    double z;
    int y;
    bool labelled = true;
};

// Where the label of each mark of a water-pressure diagram stands: on its
// line, or under it where the label of a level close above leaves it no room.
std::vector<int> labelLevels(const std::vector<Mark>& marks, int c) {
    std::vector<LineText> labels;
    for (const Mark& m : marks) labels.push_back({SokuhekiWaku::levelText(m.z), m.y, m.labelled});
    return lineTextLevels(labels, c);
}

}  // namespace

const SokuhekiZuSpec& sokuhekiZuSpec(SokuhekiZuKbn kind) {
    for (const SokuhekiZuSpec& s : kSpecs)
        if (s.kind == kind) return s;
    throw RuntimeError(
        ErrorKind::InvalidArgument,
        "側壁荷重図: 図の種類 " + std::to_string(static_cast<int>(kind)) + " はありません");
}

SokuhekiKajuuZuValues NaibuKajuuZuValues(const loads::SokuhekiNaibuKajuu& L, int state) {
    if (state < 0 || state > 1)
        throw RuntimeError(ErrorKind::SubscriptOutOfRange,
                           "側壁荷重図: 状態 " + std::to_string(state) + " はありません（0 か 1）");
    const loads::SokuhekiNaibuJoutai& st = L.st[state];
    SokuhekiKajuuZuValues v;
    v.DoatsuUe = st.D.Naibu;
    v.DoatsuShita = st.D.Teiban;
    v.Suiatsu = st.S.Teiban;
    v.SuiatsuTani = st.ST.Teiban;
    v.SuiatsuHendou = st.dS.Teiban;
    v.KajuuTakasa = L.h;
    return v;
}

SokuhekiKajuuZuValues DoatsuNaibuZuValues(const loads::SokuhekiDoatsuKajuu& L) {
    SokuhekiKajuuZuValues v;
    v.DoatsuUe = L.fill.D1;
    v.DoatsuShita = L.fill.D2;
    v.Suiatsu = L.S.pUsed;
    v.KajuuTakasa = L.st[L.states > 1 ? 1 : 0].H;
    return v;
}

void Out_ZuSokuhekiKajuu(DesignData& d, data::ReportFile& report, SokuhekiZuKbn ZuKbn,
                         const SokuhekiKajuuZuValues& v) {
    withFigureName(SokuhekiZuName(d, "K側Uti"), [&] {
        const SokuhekiZuSpec& spec = sokuhekiZuSpec(ZuKbn);
        const bool genkai = d.SekkeiHouhou == data::SekkeiHouhouKbn::Genkai;
        const WallSection ws = wallSection(d, v.HekiNo);

        // The water in front of the wall falls by the wave-height allowance
        // at the trough: H1/3 / 2, or Hmax / 3 under H19 with that option.
        const int option = spec.fatigueWave ? d.ZenmenHakouHirou : d.ZenmenHakou;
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
        if (spec.heading) heading = {spec.heading, spec.headingText};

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
            if (drawn(spec.D, genkai)) {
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
                const std::vector<int> at = labelLevels(marks, c);
                for (std::size_t i = 0; i < marks.size(); ++i)
                    w.leftMark(fig, x, marks[i].y, marks[i].z, marks[i].labelled, at[i]);
                X = w.widthAfter(x, len(pv));
            };
            const Mark markInt{H14, w.yI}, markF{f, yF}, markMid{w.zMid, w.yMid};
            const Mark markTrough{f - dH, yTc, troughAbove};
            const bool waveKind = spec.deltaS;
            const std::optional<std::string> none;

            if (drawn(spec.S, genkai))
                water(waveKind ? std::optional<std::string>(d.JoujiName) : none, "内部水圧", "   S",
                      v.Suiatsu, w.yI, yF, {markInt, markF, markMid});
            if (drawn(spec.STani, genkai))
                water(genkai ? std::optional<std::string>(" 波の谷") : none, "内部水圧",
                      genkai ? "   S'" : "   S", v.SuiatsuTani, w.yI, yTc,
                      {markInt, markTrough, markMid});
            if (waveKind)
                water(std::string("内部水圧"), " 変動分", "ΔS=S'-S", v.SuiatsuHendou,
                      v.Suiatsu > 0 ? yF : w.yI, yTc, {markInt, markF, markTrough, markMid});
            if (!spec.W) return;

            // The design load W, and the serviceability W beside it.
            const std::string state = genkai ? spec.stateGenkai : spec.stateKyoyou;
            DesignLoadDiagram g;
            g.titleX = X + 300;
            g.titles = {state, "設計荷重", "   W"};
            g.top = v.KajuuUe;
            g.bottom = v.KajuuShita;
            g.yTop = w.yTop;
            g.zTop = w.zMid + v.KajuuTakasa;
            const int x = drawDesignLoad(w, fig, g);
            X = v.KajuuShita >= 0 ? w.widthAfter(x, len(v.KajuuShita)) : x;
            if (genkai && spec.W2) {
                DesignLoadDiagram g2 = g;
                g2.titleX = X + 300;
                g2.titles = {"使用時", "設計荷重", "   W"};
                g2.top = v.KajuuUe2;
                g2.bottom = v.KajuuShita2;
                if (v.KajuuTakasa2) {
                    g2.zTop = w.zMid + *v.KajuuTakasa2;
                    g2.yTop = w.y(g2.zTop);
                }
                // After level marks right of the first base line the second
                // diagram stands 300 from that line; when its texts would
                // cover the first's, it stands 300 past the end of those
                // marks instead.
                if (designLoadTextsMeet(w, g, g2)) g2.titleX = designLoadEnd(w, g) + 300;
                drawDesignLoad(w, fig, g2);
            }
        });
    });
}

}  // namespace zuv::figures
