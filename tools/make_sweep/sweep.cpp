#include "sweep.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "data/calc_prep.h"
#include "data/control_snapshot.h"
#include "data/data_file.h"
#include "data/data_session.h"
#include "data/input_checks.h"
#include "platform/prompt.h"
#include "platform/runtime_error.h"
#include "test_data_folder.h"

using namespace zuv::data::codes;

namespace fs = std::filesystem;

namespace zuv::sweep {

using data::DesignData;
using data::HanryokuRec;

Draw::Draw(std::uint32_t seed, const std::string& source, std::uint32_t index) {
    // The name of the data file (FNV-1a of its bytes) sets its variants apart
    // from those of another file with the same seed and index.
    std::uint32_t name = 2166136261u;
    for (const unsigned char c : source) name = (name ^ c) * 16777619u;
    name_ = name;
    std::seed_seq s{seed, name, index};
    g_.seed(s);
}

double Draw::unit() { return static_cast<double>(g_()) / 4294967296.0; }
double Draw::real(double from, double to) { return from + (to - from) * unit(); }
int Draw::below(int n) { return std::min(n - 1, static_cast<int>(unit() * n)); }
bool Draw::chance(double p) { return unit() < p; }

namespace {

// The side of a reaction's larger edge value (HanryokuRec.DaiGawa): the
// inner edge (the slab's end, x = L) or the outer edge (its start, x = 0).
constexpr int16_t kInnerEdge = 1;
constexpr int16_t kOuterEdge = 2;

// A value to the nearest multiple of `step` (a power of ten below 1), as the
// decimal the data file then holds.
double roundTo(double v, double step) { return std::round(v / step) / std::round(1.0 / step); }
double mm(double v) { return roundTo(v, 0.001); }

// The bottom slab of one direction as the calculation lays it out
// (Get_HaikinInput): the overall length and the section points, measured
// from the slab's start (its seaward end in the standard direction).
struct SlabLine {
    double length = 0;          // L (m)
    std::vector<double> walls;  // the wall centre lines, first to last
    double seawardFooting = 0;  // the footing widths at the start and the end (m)
    double landwardFooting = 0;
};

// `head` selects the head direction (along the face line, no footings).
SlabLine slabLine(const DesignData& d, bool head) {
    data::SlabPositions p;
    SlabLine s;
    s.length = data::Get_HaikinInput(d, data::controlSnapshotFromModel(d), head ? 0 : 1, p);
    const int n = d.Shitsusuu(head ? ShitsusuuIchi::Heiko : ShitsusuuIchi::Chokkaku);
    for (int i = 1; i <= n + 1; ++i) s.walls.push_back(p(i));
    if (!head) {
        s.seawardFooting = d.FootingData(0).Haba(0);
        s.landwardFooting = d.FootingData(0).Haba(1);
    }
    return s;
}

// The spans of the slab a reaction may end in: a room from wall centre to
// wall centre, a footing from the slab's edge to the wall face.
struct Span {
    double from, to;
};

std::vector<Span> roomsOf(const SlabLine& s) {
    std::vector<Span> rooms;
    for (std::size_t i = 0; i + 1 < s.walls.size(); ++i)
        rooms.push_back({s.walls[i], s.walls[i + 1]});
    return rooms;
}

std::vector<Span> footingsOf(const SlabLine& s) {
    std::vector<Span> f;
    if (s.seawardFooting > 0) f.push_back({0.0, s.seawardFooting});
    if (s.landwardFooting > 0) f.push_back({s.length - s.landwardFooting, s.length});
    return f;
}

// The span that holds position x, if any.
std::optional<Span> spanAt(const SlabLine& s, double x) {
    for (const std::vector<Span>& spans : {roomsOf(s), footingsOf(s)})
        for (const Span& sp : spans)
            if (x > sp.from && x < sp.to) return sp;
    return std::nullopt;
}

// One of `items`, each as likely.
template <class T>
const T& oneOf(Draw& draw, const std::vector<T>& items) {
    return items[static_cast<std::size_t>(draw.below(static_cast<int>(items.size())))];
}

// A position inside a span, clear of its ends by 5 cm (or by a tenth of a
// short span).
double inside(Draw& draw, const Span& sp) {
    const double margin = std::min(0.05, (sp.to - sp.from) / 10.0);
    return mm(draw.real(sp.from + margin, sp.to - margin));
}

// Where a reaction ends.
enum class End { FarEdge, Room, Footing, SameSpan, Wall, Beyond };
constexpr const char* kEndNames[] = {"far edge", "room", "footing", "same span", "wall", "beyond"};

// A reaction drawn: the record and where it ends (x from the slab's start,
// outside the slab for End::Beyond).
struct Drawn {
    HanryokuRec rec;
    End end;
    double x;
};

// The end position of a reaction of `kind`, with `partner` the end of the
// reaction it is combined with (for End::SameSpan). A kind the slab cannot
// give (a footing where there is none, a partner that ends in no span)
// becomes a room.
std::pair<End, double> endPosition(Draw& draw, const SlabLine& s, End kind,
                                   std::optional<double> partner) {
    const std::vector<Span> footings = footingsOf(s);
    if (kind == End::Footing && footings.empty()) kind = End::Room;
    const std::optional<Span> partnerSpan = partner ? spanAt(s, *partner) : std::nullopt;
    if (kind == End::SameSpan && !partnerSpan) kind = End::Room;
    switch (kind) {
        case End::FarEdge:  // the whole slab: where it ends depends on its side
        case End::Beyond: return {kind, 0.0};
        case End::Footing: return {kind, inside(draw, oneOf(draw, footings))};
        case End::Wall: {
            // On a wall's centre line, or under the wall within 10 cm of it.
            const double c = oneOf(draw, s.walls);
            return {kind, draw.chance(0.5) ? c : mm(c + draw.real(-0.1, 0.1))};
        }
        case End::SameSpan: {
            double x = inside(draw, *partnerSpan);
            for (int t = 0; t < 4 && std::fabs(x - *partner) < 0.05; ++t)
                x = inside(draw, *partnerSpan);
            return {kind, x};
        }
        case End::Room: break;
    }
    return {End::Room, inside(draw, oneOf(draw, roomsOf(s)))};
}

// Which kind of end a reaction gets: a reaction combined with another
// (`paired`) ends in the same span as that one about a fifth of the time.
End drawEnd(Draw& draw, bool paired) {
    const double u = draw.unit();
    if (paired && u < 0.2) return End::SameSpan;
    const double v = paired ? (u - 0.2) / 0.8 : u;
    if (v < 0.25) return End::FarEdge;
    if (v < 0.60) return End::Room;
    if (v < 0.80) return End::Footing;
    if (v < 0.90) return End::Wall;
    return End::Beyond;
}

// A reaction of about `magnitude` (kN/m2, its larger edge value): within
// 30 % of it, the smaller value 0 about a third of the time (the reaction
// then ends at zero) and otherwise a part of the larger one.
Drawn drawReaction(Draw& draw, const SlabLine& s, double magnitude, std::optional<double> partner) {
    const double larger = roundTo(magnitude * draw.real(0.7, 1.3), 0.1);
    const double smaller = draw.chance(0.35) ? 0.0 : roundTo(larger * draw.real(0.05, 0.95), 0.1);
    const int16_t side = draw.chance(0.5) ? kOuterEdge : kInnerEdge;
    const auto [end, x] = endPosition(draw, s, drawEnd(draw, partner.has_value()), partner);
    // The width runs from the edge of the larger value (x = 0 for the outer
    // edge, x = L for the inner one) to the end.
    double width = side == kOuterEdge ? x : mm(s.length - x);
    if (end == End::FarEdge) width = s.length;
    if (end == End::Beyond) width = mm(s.length + draw.real(0.1, 3.0));
    const double at = side == kOuterEdge ? width : s.length - width;
    return {{larger, smaller, width, side}, end, at};
}

// The larger edge value a case is drawn about: that of the data file, or of
// the reaction it stands beside when the file has none there.
double magnitudeOf(double own, double fallback) { return own > 1.0 ? own : fallback; }

// The fields of a reaction wherever the data hold it: a HanryokuRec, the
// calm state or a wave-height rank of the fatigue waves.
struct ReactionRef {
    double& larger;
    double& smaller;
    double& width;
    int16_t& side;
};
ReactionRef refOf(HanryokuRec& r) { return {r.Dai, r.Shou, r.Haba, r.DaiGawa}; }

// The tally of the reaction ends of one variant, for its line.
struct Tally {
    int count[6] = {0, 0, 0, 0, 0, 0};
    void add(End e) { ++count[static_cast<int>(e)]; }
    std::string text() const {
        std::string t;
        for (int k = 0; k < 6; ++k)
            if (count[k] > 0)
                t += (t.empty() ? "" : ", ") + std::to_string(count[k]) + " " + kEndNames[k];
        return t;
    }
};

// Draws the reaction `r` anew about the one it holds (about `fallback`
// where it holds none) and tallies where it ends.
Drawn redraw(Draw& draw, const SlabLine& s, ReactionRef r, double fallback,
             std::optional<double> partner, Tally& t) {
    const Drawn c = drawReaction(draw, s, magnitudeOf(r.larger, fallback), partner);
    r.larger = c.rec.Dai;
    r.smaller = c.rec.Shou;
    r.width = c.rec.Haba;
    r.side = c.rec.DaiGawa;
    t.add(c.end);
    return c;
}

// The wave cases of a breakwater's slab: crest and trough at H.W.L, L.W.L
// and the third tide level, ultimate (1 to 7) and serviceability (9 to 15);
// the spare cases 4, 8, 12 and 16 carry nothing. Each is combined with the
// calm reaction of its tide level, case 16 + level.
constexpr int kWaveCases[] = {1, 2, 3, 5, 6, 7, 9, 10, 11, 13, 14, 15};
int calmCaseOf(int waveCase) { return TeibanCaseIchi::Seion + (waveCase - 1) % 4 + 1; }

void drawBreakwaterReactions(DesignData& d, Draw& draw, int dir, const SlabLine& s, Tally& t) {
    double calmEnd[4] = {0, 0, 0, 0};
    double calmTypical = 0;
    for (int g = 1; g <= 3; ++g)
        calmTypical = std::max(calmTypical, d.HanryokuData(TeibanCaseIchi::Seion + g, 0).Dai);
    calmTypical = magnitudeOf(calmTypical, 250.0);
    for (int g = 1; g <= 3; ++g) {
        HanryokuRec& calm = d.HanryokuData(TeibanCaseIchi::Seion + g, dir);
        calmEnd[g] = redraw(draw, s, refOf(calm), calmTypical, std::nullopt, t).x;
    }
    for (const int k : kWaveCases)
        redraw(draw, s, refOf(d.HanryokuData(k, dir)), 1.8 * calmTypical,
               calmEnd[calmCaseOf(k) - TeibanCaseIchi::Seion], t);
}

// A quay wall's reactions of the standard direction: the persistent state
// (case 1) and the earthquakes (cases 2 and 3, where the file has the
// level-2 one), each combined with the slab's own loads only; the
// earthquakes end in the persistent reaction's span now and then.
void drawQuayWallReactions(DesignData& d, Draw& draw, const SlabLine& s, Tally& t) {
    const double typical = magnitudeOf(d.HanryokuData(TeibanCaseIchi::Joji, 0).Dai, 300.0);
    std::optional<double> persistentEnd;
    for (int k = TeibanCaseIchi::Joji; k <= TeibanCaseIchi::Jishin2; ++k) {
        HanryokuRec& r = d.HanryokuData(k, 0);
        if (k == TeibanCaseIchi::Jishin2 && r.Haba < 0.001) continue;
        const Drawn c = redraw(draw, s, refOf(r), 1.5 * typical, persistentEnd, t);
        if (k == TeibanCaseIchi::Joji) persistentEnd = c.x;
    }
}

// The fatigue waves of one direction: the calm reaction, and the crest and
// trough reactions of every wave-height rank the file has, each combined
// with the calm one.
void drawFatigueReactions(data::NamiHirouRec& w, Draw& draw, const SlabLine& s, Tally& t) {
    const double calm = magnitudeOf(w.Dai, 250.0);
    const double calmEnd = redraw(draw, s, {w.Dai, w.Shou, w.Haba, w.Kbn}, calm, std::nullopt, t).x;
    for (int r = 1; r <= 15; ++r) {
        const bool rank =
            w.Ti(r, 0) > 0 || w.Ti(r, NamiHirouTiIchi::HanryokuHaba) > data::kLeastWaveRankWidth;
        if (!rank) continue;
        redraw(draw, s,
               {w.Ti(r, NamiHirouTiIchi::HanryokuDai), w.Ti(r, NamiHirouTiIchi::HanryokuShou),
                w.Ti(r, NamiHirouTiIchi::HanryokuHaba), w.Kbn1(r)},
               1.6 * calm, calmEnd, t);
        redraw(
            draw, s,
            {w.Hanryoku(r, NamiHirouHanryokuIchi::Dai), w.Hanryoku(r, NamiHirouHanryokuIchi::Shou),
             w.Hanryoku(r, NamiHirouHanryokuIchi::Haba), w.Kbn2(r)},
            1.3 * calm, calmEnd, t);
    }
}

// The method and the caisson kind. A head caisson of the limit-state method
// checks the fatigue of the head direction too: where the file has no waves
// of that direction it takes those of the trunk (the head caisson's
// waves along the breakwater).
std::string drawMethodAndKind(DesignData& d, Draw& draw) {
    const bool limitState = draw.chance(0.5);
    d.SekkeiHouhou = limitState ? SekkeiHouhouKbn::Genkai : SekkeiHouhouKbn::Kyoyou;
    if (!limitState) {
        d.Kijun2007Sw = KijunKbn::H11;
        d.SeionKentouSw = draw.chance(0.7) ? SeionKentouKbn::Suru : SeionKentouKbn::Shinai;
    }
    const bool head = d.Kouzou == KouzouKbn::Bouhatei && draw.chance(0.5);
    d.Teitou = head ? TeitouKbn::Teitou : TeitouKbn::Hyoujun;
    d.TeitouTeibanShouryakuSw = TeitouTeibanShouryaku::Kentou;
    if (head && d.NamiHirou(1).Ti(1, NamiHirouTiIchi::HanryokuHaba) <= data::kLeastWaveRankWidth)
        d.NamiHirou(1) = d.NamiHirou(0);
    std::string t = limitState ? "limit-state" : "allowable-stress";
    if (limitState) t += d.Kijun2007Sw == KijunKbn::H19 ? " H19" : " H11";
    return t + (head ? ", head caisson" : "");
}

// The footing: on both sides about half the time, else on one side or none;
// 0.5 to 2.5 m wide. A file without a footing gets its heights and covers.
std::string drawFooting(DesignData& d, Draw& draw) {
    data::FootingRec& f = d.FootingData(0);
    const double u = draw.unit();
    f.Kbn = u < 0.45   ? FootingKbn::Ryougawa
            : u < 0.65 ? FootingKbn::Umigawa
            : u < 0.85 ? FootingKbn::Rikugawa
                       : FootingKbn::Nashi;
    f.Haba(2) = roundTo(draw.real(0.5, 2.5), 0.01);
    if (f.NekoneTaka(2) < 0.3) {
        f.SakiTaka(2) = 0.6;
        f.NekoneTaka(2) = 1.0;
    }
    if (f.KaburiShita <= 0) f.KaburiShita = 0.1;
    if (f.KaburiUe <= 0) f.KaburiUe = 0.07;
    data::DeriveFootingSides(d);
    static constexpr const char* kSides[] = {"no footing", "footings on both sides",
                                             "seaward footing", "landward footing"};
    char b[64];
    std::snprintf(b, sizeof b, f.Kbn == FootingKbn::Nashi ? "%s" : "%s %.2f m", kSides[f.Kbn],
                  f.Haba(2));
    return b;
}

std::string drawOptions(DesignData& d, Draw& draw) {
    d.GouseiKajuuKanzan = draw.chance(0.5) ? GouseiKanzanKbn::Touhen : GouseiKanzanKbn::Daikei;
    d.TotsuShoriTeiban = static_cast<int16_t>(TotsuShoriKbn::Touhen + draw.below(4));
    d.TotsuShoriFooting = static_cast<int16_t>(TotsuShoriKbn::Touhen + draw.below(4));
    d.YouatsuHani = draw.chance(0.5) ? YouatsuHaniKbn::Zentai : YouatsuHaniKbn::Shitsu;
    d.TeibanKajuuSaiyou = static_cast<int16_t>(KajuuSaiyouKbn::GoukeiMax + draw.below(3));
    return std::string(d.GouseiKajuuKanzan == GouseiKanzanKbn::Touhen ? "uniform" : "trapezoid") +
           " conversion, convex " + std::to_string(d.TotsuShoriTeiban) + "/" +
           std::to_string(d.TotsuShoriFooting) + ", uplift over " +
           (d.YouatsuHani == YouatsuHaniKbn::Zentai ? "the whole slab" : "the rooms") +
           ", adoption " + std::to_string(d.TeibanKajuuSaiyou);
}

std::string drawReactions(DesignData& d, Draw& draw) {
    Tally t;
    const int directions = d.Teitou == TeitouKbn::Teitou ? 2 : 1;
    for (int dir = 0; dir < directions; ++dir) {
        const SlabLine s = slabLine(d, dir == HoukouKbn::Teitou);
        if (d.Kouzou == KouzouKbn::Keisengan) {
            drawQuayWallReactions(d, draw, s, t);
            continue;
        }
        drawBreakwaterReactions(d, draw, dir, s, t);
        drawFatigueReactions(d.NamiHirou(dir), draw, s, t);
    }
    return "reactions ending at: " + t.text();
}

// The job titles a variant takes by its index, from a place in the list set
// by the name of its data file (so that the variants of a few files take
// every title), one of each kind an engineer writes: full-width text,
// half-width katakana, a number after "No." or a point, commas, a point
// before digits and brackets; and the numbering an engineer writes into a
// title, which reads like arithmetic and is none: a hyphen between numbers
// ("No.3-1", "1-2号函"), a fraction or a date with slashes ("1/2函",
// "2026/12/17 検討"), dimensions ("L=20.0m×B=16.0m") and even a sum.
const char* const kJobTitles[] = {
    "ケーソンNo.3",
    "No.1-2 (A)",
    "函No.12",
    "No.3-1",
    "函.1",
    "1-2号函",
    "ｹｰｿﾝ No.3 ﾃｲｶﾝ",
    "1/2函",
    "防波堤ケーソン 1,2,3号函",
    "L=20.0m×B=16.0m",
    "No.5函(L=20.0m) 1.5工区",
    "2026/12/17 検討",
    "岸壁改良工事（その２）.3函、4函",
    "函No.3 (1/2)",
    "Caisson A-1.2, 3",
    "函 1+1=3 検討",
};

// The display names a variant takes a third of the time each: the seaward
// and landward sides and the walls named at length, as an engineer names
// them after the structure ("岸壁前面側"), so that the names fill and
// overrun the fields of the rows that print them; or numbered as an
// engineer numbers the walls and ends of a run of caissons ("前壁(2-1)",
// "1/2", "No.3-1"), in names that read like arithmetic and are none.
void drawNames(DesignData& d, Draw& draw) {
    const int kind = draw.below(3);
    if (kind == 0) {
        d.UmiRikuName(0) = "岸壁前面側";
        d.UmiRikuName(1) = "背面埋立側";
        d.HekiName(0) = "法線直角方向側壁（妻壁）";
        d.HekiName(1) = "前壁（港外側法線平行方向）";
    } else if (kind == 1) {
        d.UmiRikuName(0) = "港外側(No.3-1)";
        d.UmiRikuName(1) = "港内側 1/2";
        d.HekiName(0) = "側壁(2-1)";
        d.HekiName(1) = "前壁(2-1)";
        d.HekiName(2) = "後壁1-2号函";
        d.HekiName(3) = "側壁 1+1=3";
        d.HekiName(4) = "前後壁 L=20.0m×B=16.0m";
        d.TeitouTeikanName(0) = "堤頭側 No.1-2 (A)";
        d.TeitouTeikanName(1) = "堤幹側 2026/12/17";
    }
}

// An option of the design conditions and the values it may take.
struct Option {
    int16_t DesignData::*item;
    int16_t from, to;
};

// The options that shape what the reports print and how their values are
// rounded: each variant draws every one within its range.
const Option kReportOptions[] = {
    {&DesignData::MarumeHouhou, data::MarumeHouhouEven, data::MarumeHouhouUp},
    {&DesignData::KetaKajuu, KetaKbn::Two, KetaKbn::Three},
    {&DesignData::KetaMoment, KetaKbn::Two, KetaKbn::Three},
    {&DesignData::FootingSendanDanmen, 1, 3},
    {&DesignData::SendanModel, SendanKbn::Bou, SendanKbn::Deep2017},
    {&DesignData::SokuhekiSayouHaba, 1, 3},
    {&DesignData::SokuhekiKanzan, 1, 3},
    {&DesignData::SokuhekiKajuuSaiyou, 1, 3},
    {&DesignData::HaatsuMinusShori, 1, 2},
    {&DesignData::ShihenKeisan, 1, 5},
    {&DesignData::LambdaKeisuu, 1, 2},
    {&DesignData::LySaiyou, 0, 1},
    {&DesignData::FutsuriaiHoseiSw, 1, 2},
    {&DesignData::FutsuriaiHoseiSw2, 1, 2},
    {&DesignData::GuukakuHaatsuKouryo, 1, 2},
    {&DesignData::TeibanHaikinJun, 1, 2},
    {&DesignData::MatSeisuiatsuSw, 1, 2},
    {&DesignData::FutaJuuryouSw, 1, 2},
    {&DesignData::SuetsukeKajuuSw, 1, 2},
    {&DesignData::NukedashiHani, 1, 2},
    {&DesignData::NukedashiIchi, 0, 1},
    {&DesignData::NukedashiKajuuSw, 1, 2},
    {&DesignData::NukedashiHaba, 0, 1},
};

// The job title of variant `index`, then the display names and the report
// options: drawn after everything that forms the loads, so that a seed's
// loads are those it drew before them.
std::string drawReportOptions(DesignData& d, Draw& draw, int index) {
    constexpr std::uint32_t kTitles = std::size(kJobTitles);
    d.GyoumuMei = kJobTitles[(draw.nameHash() + static_cast<std::uint32_t>(index)) % kTitles];
    drawNames(d, draw);
    for (const Option& o : kReportOptions)
        d.*o.item = static_cast<int16_t>(o.from + draw.below(o.to - o.from + 1));
    return "title \"" + d.GyoumuMei + "\", rounding " + std::to_string(d.MarumeHouhou) +
           ", decimals " + std::to_string(d.KetaKajuu) + "/" + std::to_string(d.KetaMoment) +
           ", footing shear section " + std::to_string(d.FootingSendanDanmen);
}

}  // namespace

std::string variantName(const fs::path& source, std::uint32_t seed, int index) {
    char b[16];
    std::snprintf(b, sizeof b, "%03d", index);
    return source.stem().string() + "-s" + std::to_string(seed) + "-" + b + ".zuv";
}

std::string drawVariant(DesignData& d, Draw& draw, int index) {
    std::string line = drawMethodAndKind(d, draw);
    const int across = 1 + draw.below(3), along = 1 + draw.below(3);
    d.Shitsusuu(ShitsusuuIchi::Chokkaku) = static_cast<int16_t>(across);
    d.Shitsusuu(ShitsusuuIchi::Heiko) = static_cast<int16_t>(along);
    line += ", rooms " + std::to_string(across) + "x" + std::to_string(along);
    line += ", " + drawFooting(d, draw);
    line += ", " + drawOptions(d, draw);
    line += "; " + drawReactions(d, draw);
    return line + "; " + drawReportOptions(d, draw, index);
}

std::optional<std::string> refusalOf(const DesignData& d) {
    if (auto refusal =
            data::firstInputRefusal(data::inputCheckValuesOf(d), d, d.SekkeiHouhou, d.Kouzou))
        return refusal;
    return data::firstFatigueDirectionWithoutLargestWave(d);
}

namespace {

std::unique_ptr<DesignData> readSource(const fs::path& source) {
    auto d = data::makeDesignData();
    ScriptedPrompt prompt;
    if (!data::Open_DataFile(*d, source, prompt))
        throw RuntimeError(ErrorKind::BadData, source.string() + ": not read");
    return d;
}

// A variant that the input checks accept, drawn at most a few times from the
// data file as read, with the line that says it; null with the last
// refusal in `line` when every draw was refused.
std::unique_ptr<DesignData> acceptedVariant(const fs::path& source, Draw& draw, int index,
                                            std::string& line) {
    constexpr int kDraws = 8;
    for (int attempt = 0; attempt < kDraws; ++attempt) {
        auto d = readSource(source);
        line = drawVariant(*d, draw, index);
        const auto why = refusalOf(*d);
        if (!why) return d;
        line = *why;
    }
    return nullptr;
}

}  // namespace

SweepResult writeSweep(const fs::path& out, std::uint32_t seed, int count,
                       const std::vector<fs::path>& sources, std::ostream& log) {
    test_data::TestDataFolder folder("zuv-make-sweep", out, sources);
    if (const std::string why = folder.problem(); !why.empty())
        throw RuntimeError(ErrorKind::FileError, why);
    // A file that cannot be read is told before anything is made.
    for (const fs::path& source : sources) readSource(source);
    SweepResult result;
    std::vector<std::string> lines;
    for (const fs::path& source : sources) {
        for (int i = 0; i < count; ++i) {
            Draw draw(seed, source.stem().string(), static_cast<std::uint32_t>(i));
            const std::string name = variantName(source, seed, i);
            std::string line;
            const auto d = acceptedVariant(source, draw, i, line);
            if (!d) {
                ++result.refused;
                lines.push_back((out / name).string() +
                                ": not written, every draw refused: " + line);
                continue;
            }
            d->DataFileName = folder.stage() / name;
            d->DataFileBase = fs::path(d->DataFileName).replace_extension();
            data::Write_DataFile(*d, {});
            result.written.push_back(out / name);
            lines.push_back("wrote " + (out / name).string() + ": " + line);
        }
    }
    for (const std::string& line : lines) log << line << "\n";
    // A sweep of no variant has written nothing: the folder is not made.
    if (result.written.empty())
        throw RuntimeError(ErrorKind::BadData,
                           "every variant was refused by the input checks at every draw; "
                           "nothing was written");
    folder.publish();
    return result;
}

}  // namespace zuv::sweep
