#include "data/slab_panels.h"

#include <array>
#include <string>

#include "data/not_computed.h"
#include "data/number_text.h"

namespace zuv::data {

namespace {

// Moment line of the positions 1 to 5 across a room: Ⅲ, Ⅱ, Ⅰ, Ⅱ, Ⅲ.
constexpr std::array<int, 6> kLineOfPosition = {0, 3, 2, 1, 2, 3};

// Slot of the head-direction layers 1 to 4: the head direction lists the two
// bar directions the other way round, so a slot always means one bar direction.
constexpr std::array<int, 5> kHeadSlot = {0, 3, 4, 1, 2};

// Copies the cell (g, u, L, s) into slot t of a panel when it provides more
// steel. Bars whose area is not known (the bar table lacks their pair; the
// member design made none of their checks) are shown where the slot shows
// no bars yet: the figure draws the bars the cell holds, never an empty
// place.
void transfer(const DesignData& d, TeibanSoukatsuRec& panel, int t, int g, int u, int L, int s,
              int state) {
    const double as = d.TekkinAs(g, u, L, s);
    const bool withoutArea = barsWithoutArea(d, {g, u, L, s});
    if (!(panel.As(t) < as) && !(withoutArea && panel.Txt2(t).empty())) return;
    panel.As(t) = as;
    panel.AsMiKeisan(t) = withoutArea;
    if (state == 1 || state == 3) panel.Asn(t) = d.TekkinAsn(g, u, L, state, s);
    panel.YuukouAtsu(t) = d.HaikinYuukouAtsu(g, u, L, s);
    std::string bars = "D" + Format(d.HaikinKei(g, u, L, s), "0");
    if (d.HaikinKei2(g, u, L, s) > 0.1)
        bars += "," + Format(d.HaikinKei2(g, u, L, s), "0");
    else
        bars += "   ";
    panel.Txt2(t) = bars;
    panel.Txt3(t) = Format(d.HaikinPitch(g, u, L, s) * 10.0, "0");  // spacing in mm
}

void copyShown(const TeibanSoukatsuRec& from, TeibanSoukatsuRec& to, int t) {
    to.As(t) = from.As(t);
    to.AsMiKeisan(t) = from.AsMiKeisan(t);
    to.Txt2(t) = from.Txt2(t);
    to.Txt3(t) = from.Txt3(t);
}

// Position 1 to 5 of the strip that grid point i (1 to last) of the other
// direction reads; an inner wall point takes the end with the larger area.
int sourcePosition(int i, int last, const TeibanSoukatsuRec& first, const TeibanSoukatsuRec& fifth,
                   int t) {
    if (i == 1) return 1;
    if (i == last) return 5;
    switch (i % 4) {
        case 2: return 2;
        case 3: return 3;
        case 0: return 4;
        default: return first.As(t) >= fifth.As(t) ? 1 : 5;
    }
}

}  // namespace

void Get_HaikinText(DesignData& d, int state) {
    // Each panel is looked up once for all the layers it takes part in.
    auto& S = d.TeibanSoukatsu;
    const int along = d.Shitsusuu(ShitsusuuIchi::Heiko);      // rooms along the face line (x)
    const int across = d.Shitsusuu(ShitsusuuIchi::Chokkaku);  // rooms across it (y)
    const int lastX = 4 * along + 1;
    const int lastY = 4 * across + 1;

    // A: standard-direction strip, rooms across the face line.
    for (int r = 1; r <= across; ++r)
        for (int p = 1; p <= 5; ++p)
            for (int g = 1; g <= 5; ++g) {
                TeibanSoukatsuRec& panel = S(p, 4 * (r - 1) + g, state, 0);
                for (int j = 1; j <= 4; ++j)
                    transfer(d, panel, j, g, kLineOfPosition[p], 50 + 4 * (r - 1) + j, 0, state);
            }

    // B: head-direction strip, rooms along the face line; pattern B mirrors it.
    for (int r = 1; r <= along; ++r)
        for (int g = 1; g <= 5; ++g) {
            const int x =
                d.TeitouPattern == TeitouPatternKbn::A ? 4 * (r - 1) + g : 4 * (along - r) + 6 - g;
            for (int p = 1; p <= 5; ++p) {
                TeibanSoukatsuRec& panel = S(x, p, state, 1);
                for (int j = 1; j <= 4; ++j)
                    transfer(d, panel, kHeadSlot[j], g, kLineOfPosition[p], 50 + 4 * (r - 1) + j, 1,
                             state);
            }
        }

    // C: spread the strips over the whole grid: point i (1 to last) of a row
    // (column) reads position 1 to 5 of its strip.
    const auto spread = [](const auto& stripAt, const auto& pointAt, int last) {
        std::array<const TeibanSoukatsuRec*, 6> strip{};
        for (int p = 1; p <= 5; ++p) strip[p] = &stripAt(p);
        for (int i = 1; i <= last; ++i) {
            TeibanSoukatsuRec& to = pointAt(i);
            for (int t = 1; t <= 4; ++t)
                copyShown(*strip[sourcePosition(i, last, *strip[1], *strip[5], t)], to, t);
        }
    };
    for (int y = 1; y <= lastY; ++y)
        spread(
            [&](int p) -> auto& { return S(p, y, state, 0); },
            [&](int x) -> auto& { return S(x, y, state, 2); }, lastX);
    for (int x = 1; x <= lastX; ++x)
        spread(
            [&](int p) -> auto& { return S(x, p, state, 1); },
            [&](int y) -> auto& { return S(x, y, state, 3); }, lastY);

    // D: the governing direction at every point.
    for (int x = 1; x <= lastX; ++x)
        for (int y = 1; y <= lastY; ++y) {
            const TeibanSoukatsuRec& standard = S(x, y, state, 2);
            const TeibanSoukatsuRec& head = S(x, y, state, 3);
            TeibanSoukatsuRec& governing = S(x, y, state, 4);
            for (int t = 1; t <= 4; ++t)
                copyShown(standard.As(t) >= head.As(t) ? standard : head, governing, t);
        }
}

}  // namespace zuv::data
