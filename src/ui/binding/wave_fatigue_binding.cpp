// The fatigue wave input of one direction lives in three places of a page
// set: the largest wave (rank 1) in boxes, the further ranks 2 to 15 in the
// columns of a grid, and the calm-state reaction and the surcharges in boxes.
// Storing reads all of them into a NamiHirouRec; comparing stores into a
// copy and tells whether the copy says anything else than the data model;
// loading writes the record back as texts.
#include "ui/binding/wave_fatigue_binding.h"

#include <QLineEdit>
#include <array>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "data/calc_prep.h"
#include "data/codes.h"
#include "data/held_decimal.h"
#include "data/item_bounds.h"
#include "ui/binding/binding_rules.h"
#include "ui/binding/input_checks.h"
#include "ui/input_pages/page_kit.h"
#include "ui/input_pages/pages.h"
#include "ui/platform/entry_text.h"
#include "ui/platform/flex_grid.h"
#include "ui/platform/grid_cell_editor.h"

namespace zuv::ui::binding {

namespace {

using data::NamiHirouRec;
using input_pages::BoxNumber;
using input_pages::IsBlankText;
namespace Col = data::NamiHirouTiIchi;

// The boxes of one direction (indexes of HiT, and of T反外, T反内, T反幅
// for the reactions of the calm state, the crest and the trough).
struct Direction {
    int cycles, height, tide;
    int position;  // first of ten point elevations; their pressures follow ten later
    int crestUplift, troughUplift;
    int reaction;  // calm state; crest and trough follow
    bool surcharges;
};
constexpr Direction kDirections[2] = {
    {0, 31, 30, 1, 25, 26, 24, true},
    {32, 34, 33, 41, 28, 29, 27, false},
};
constexpr int kCalm = 0, kCrest = 1, kTrough = 2;
constexpr int kFirstRank = 2, kLastRank = 15;
// Point elevations below this mean "no point"; stored as kUnset.
constexpr double kUnsetBelow = data::MiSetteiSakai;
constexpr double kUnset = data::MiSettei;
constexpr double kTolerance = 1e-6;

// Grid rows of a rank column.
namespace Row {
constexpr int position(int k) { return 2 * k - 2; }  // k = 1..10
constexpr int pressure(int k) { return 2 * k - 1; }
constexpr int CrestUplift = 20, CrestOuter = 21, CrestInner = 22, CrestWidth = 23;
constexpr int Cycles = 24, Height = 25;
constexpr int TroughUplift = 26, TroughOuter = 27, TroughInner = 28, TroughWidth = 29;
constexpr int Count = 30;
}  // namespace Row

// The rounding of stored values: lengths, cycles and heights to 0.001,
// pressures and reactions to the load unit, each held as the decimal number
// the saved data file gives back.
struct Rounding {
    double load;
    int method;
    double length(double v) const { return data::RoundedEntry(v, 0.001, method); }
    double force(double v) const { return data::RoundedEntry(v, load, method); }
};

Rounding roundingOf(const data::DesignData& d) {
    return {d.KajuuTani > 0 ? d.KajuuTani : 0.001, d.MarumeHouhou};
}

// A reaction pair: the larger value, the smaller one and the edge of the
// larger (1 inner edge, 2 outer edge).
struct Pair {
    double larger, smaller;
    int16_t side;
};

// The larger inner value is kept on the inner edge; equal values count as
// the outer edge's.
Pair pairOf(double outer, double inner) {
    if (inner > outer) return {inner, outer, 1};
    return {outer, inner, 2};
}

// The outer and inner value a pair shows.
std::pair<double, double> shown(const Pair& p) {
    if (p.side == 1) return {p.smaller, p.larger};
    return {p.larger, p.smaller};
}

// The texts of one direction's controls.
class Page {
  public:
    Page(BindingContext& c, int direction)
        : c_(c), dir_(kDirections[direction]), grid_(c.controls.as<FlexGrid>("FLG_V", direction)) {}

    const Direction& dir() const { return dir_; }
    int direction() const { return static_cast<int>(&dir_ - kDirections); }
    FlexGrid* grid() const { return grid_; }
    QLineEdit* hit(int index) const { return c_.controls.as<QLineEdit>("HiT", index); }
    QLineEdit* reaction(const char* array, int state) const {
        return c_.controls.as<QLineEdit>(array, dir_.reaction + state);
    }
    QString cell(int row, int rank) const { return grid_->textMatrix(row, rank); }
    void setCell(int row, int rank, const QString& text) const {
        grid_->setTextMatrix(row, rank, text);
    }

    // An edit still open in the grid's floating editor goes into its cell
    // first, as moving the current cell would put it there.
    void commitPendingEdit() const {
        auto* editor = grid_->findChild<GridCellEditor*>();
        if (editor && editor->isEditing())
            editor->commit(grid_->row(), grid_->col(), CommitCause::LeaveCell);
    }
    // After new data were shown an open editor would write into them.
    void discardPendingEdit() const {
        auto* editor = grid_->findChild<GridCellEditor*>();
        if (editor && editor->isEditing()) editor->editor()->hide();
    }

  private:
    BindingContext& c_;
    const Direction& dir_;
    FlexGrid* grid_;
};

// A value as the pages show it: three decimals, or every decimal the data
// hold when they hold more (as the other pages show their items).
QString text(double v) { return MaskText(v, "0.000"); }
double number(const QString& t) { return BoxNumber(t); }

// Reading the page back. What a control still shows as it was loaded keeps
// the item as the data file brought it (unrounded, its side code as it
// was), so storing a page nobody edited changes nothing; what the engineer
// entered is read by the rules of the page: rounded to its unit, point
// elevations below -990 or blank as no point, reaction pairs by the larger
// value.
class Reader {
  public:
    Reader(const NamiHirouRec& loaded, const Rounding& r) : loaded_(loaded), r_(r) {}
    const NamiHirouRec& loaded() const { return loaded_; }

    double length(const QString& t, double item) const {
        return t == text(item) ? item : r_.length(number(t));
    }
    double force(const QString& t, double item) const {
        return t == text(item) ? item : r_.force(number(t));
    }
    // A point elevation: empty, a blank or below -990 is no point.
    double elevation(const QString& t, double item) const {
        if (IsBlankText(t)) return kUnset;
        if (item > kUnsetBelow && t == text(item)) return item;
        const double v = number(t);
        return v < kUnsetBelow ? kUnset : r_.length(v);
    }
    // The pressure of a point, shown empty while the point is not set.
    double pressure(const QString& t, double item, double loadedElevation) const {
        const QString shown = loadedElevation <= kUnsetBelow ? QString() : text(item);
        return t == shown ? item : r_.force(number(t));
    }
    Pair pair(const QString& outer, const QString& inner, const Pair& item) const {
        const auto [o, i] = shown(item);
        if (outer == text(o) && inner == text(i)) return item;
        return pairOf(r_.force(number(outer)), r_.force(number(inner)));
    }

  private:
    const NamiHirouRec& loaded_;
    Rounding r_;
};

Pair crestPair(const NamiHirouRec& r, int i) {
    return {r.Ti(i, Col::HanryokuDai), r.Ti(i, Col::HanryokuShou), r.Kbn1(i)};
}
Pair troughPair(const NamiHirouRec& r, int i) {
    return {r.Hanryoku(i, 1), r.Hanryoku(i, 2), r.Kbn2(i)};
}
void setCrest(NamiHirouRec& r, int i, const Pair& p) {
    r.Ti(i, Col::HanryokuDai) = p.larger;
    r.Ti(i, Col::HanryokuShou) = p.smaller;
    r.Kbn1(i) = p.side;
}
void setTrough(NamiHirouRec& r, int i, const Pair& p) {
    r.Hanryoku(i, 1) = p.larger;
    r.Hanryoku(i, 2) = p.smaller;
    r.Kbn2(i) = p.side;
}

// Rank c (2 to 15) from its grid column.
void storeRank(const Page& p, const Reader& in, NamiHirouRec& rec, int c) {
    const NamiHirouRec& was = in.loaded();
    const QString widthText = p.cell(Row::CrestWidth, c);
    // A rank shown deleted whose width is still empty stays as it was.
    if (was.Ti(c, Col::HanryokuHaba) == 0 && IsBlankText(widthText)) return;
    const double width = in.length(widthText, was.Ti(c, Col::HanryokuHaba));
    rec.Ti(c, Col::HanryokuHaba) = width;
    if (!(width > data::kLeastWaveRankWidth)) {
        // A rank the page still shows with the width the data file gave it,
        // holding a value outside the range of its item, stays as the file
        // gave it, for the input checks to refuse as zuv-calc does.
        if (widthText == text(was.Ti(c, Col::HanryokuHaba)) &&
            data::WaveRanksOutsideTheirRanges(was, p.direction()).test(static_cast<std::size_t>(c)))
            return;
        // A width of 0 deletes the rank.
        data::DeleteWaveRank(rec, c);
        return;
    }
    rec.Ti(c, 0) = in.length(p.cell(Row::Cycles, c), was.Ti(c, 0));
    rec.Ti(c, 1) = in.length(p.cell(Row::Height, c), was.Ti(c, 1));
    for (int k = 1; k <= 10; ++k) {
        rec.Ti(c, 2 + k) = in.elevation(p.cell(Row::position(k), c), was.Ti(c, 2 + k));
        rec.Ti(c, 13 + k) =
            in.pressure(p.cell(Row::pressure(k), c), was.Ti(c, 13 + k), was.Ti(c, 2 + k));
    }
    rec.Ti(c, Col::Youatsu) = in.force(p.cell(Row::CrestUplift, c), was.Ti(c, Col::Youatsu));
    setCrest(rec, c,
             in.pair(p.cell(Row::CrestOuter, c), p.cell(Row::CrestInner, c), crestPair(was, c)));
    rec.Hanryoku(c, 0) = in.force(p.cell(Row::TroughUplift, c), was.Hanryoku(c, 0));
    setTrough(
        rec, c,
        in.pair(p.cell(Row::TroughOuter, c), p.cell(Row::TroughInner, c), troughPair(was, c)));
    rec.Hanryoku(c, 3) = in.length(p.cell(Row::TroughWidth, c), was.Hanryoku(c, 3));
}

// Reads one direction of the page into `rec`; the room surcharge of the
// head direction is the standard direction's (`roomSurcharge`).
void storeDirection(const Page& p, NamiHirouRec& rec, const Rounding& r, double roomSurcharge) {
    const NamiHirouRec was = rec;
    const Reader in(was, r);
    const Direction& w = p.dir();
    auto hit = [&](int index) { return p.hit(index)->text(); };
    rec.Choui = in.length(hit(w.tide), was.Choui);
    rec.Ti(1, 1) = in.length(hit(w.height), was.Ti(1, 1));
    rec.Ti(1, 0) = in.length(hit(w.cycles), was.Ti(1, 0));
    if (w.surcharges) {
        rec.SekisaiShitsu = in.force(hit(27), was.SekisaiShitsu);
        for (int k = 1; k <= 4; ++k) rec.Sekisai(k) = in.force(hit(20 + k), was.Sekisai(k));
    } else {
        rec.SekisaiShitsu = roomSurcharge;
    }
    auto pairAt = [&](int state, const Pair& item) {
        return in.pair(p.reaction("T反外", state)->text(), p.reaction("T反内", state)->text(),
                       item);
    };
    auto widthAt = [&](int state, double item) {
        return in.length(p.reaction("T反幅", state)->text(), item);
    };

    const Pair calm = pairAt(kCalm, {was.Dai, was.Shou, was.Kbn});
    rec.Dai = calm.larger;
    rec.Shou = calm.smaller;
    rec.Kbn = calm.side;
    rec.Haba = widthAt(kCalm, was.Haba);

    setCrest(rec, 1, pairAt(kCrest, crestPair(was, 1)));
    rec.Ti(1, Col::HanryokuHaba) = widthAt(kCrest, was.Ti(1, Col::HanryokuHaba));
    rec.Ti(1, Col::Youatsu) = in.force(hit(w.crestUplift), was.Ti(1, Col::Youatsu));

    for (int k = 1; k <= 10; ++k) {
        rec.Ti(1, 2 + k) = in.elevation(hit(w.position + k - 1), was.Ti(1, 2 + k));
        rec.Ti(1, 13 + k) =
            in.pressure(hit(w.position + 9 + k), was.Ti(1, 13 + k), was.Ti(1, 2 + k));
    }

    setTrough(rec, 1, pairAt(kTrough, troughPair(was, 1)));
    rec.Hanryoku(1, 3) = widthAt(kTrough, was.Hanryoku(1, 3));
    rec.Hanryoku(1, 0) = in.force(hit(w.troughUplift), was.Hanryoku(1, 0));

    for (int c = kFirstRank; c <= kLastRank; ++c) storeRank(p, in, rec, c);
}

// The items the boxes and cells of a direction store into, by which a
// refusal names them (storeDirection and storeRank read them so).
double& largestWaveItem(NamiHirouRec& r, const Direction& w, int index) {
    if (index == w.tide) return r.Choui;
    if (index == w.height) return r.Ti(1, 1);
    if (index == w.cycles) return r.Ti(1, 0);
    if (index == w.crestUplift) return r.Ti(1, Col::Youatsu);
    if (index == w.troughUplift) return r.Hanryoku(1, 0);
    if (index >= w.position && index < w.position + 10) return r.Ti(1, 3 + index - w.position);
    if (index >= w.position + 10 && index < w.position + 20)
        return r.Ti(1, 14 + index - w.position - 10);
    if (index == 27) return r.SekisaiShitsu;
    return r.Sekisai(index - 20);  // 21 to 24
}
double& reactionItem(NamiHirouRec& r, const char* array, int state) {
    const int side = std::string_view(array) == "T反外"   ? 0
                     : std::string_view(array) == "T反内" ? 1
                                                          : 2;
    switch (state) {
        case kCalm: return side == 0 ? r.Dai : side == 1 ? r.Shou : r.Haba;
        case kCrest:
            return r.Ti(1, side == 0   ? Col::HanryokuDai
                           : side == 1 ? Col::HanryokuShou
                                       : Col::HanryokuHaba);
        default: return r.Hanryoku(1, 1 + side);
    }
}
double& cellItem(NamiHirouRec& r, int row, int rank) {
    if (row < 20) return row % 2 == 0 ? r.Ti(rank, 3 + row / 2) : r.Ti(rank, 14 + row / 2);
    switch (row) {
        case Row::CrestUplift: return r.Ti(rank, Col::Youatsu);
        case Row::CrestOuter: return r.Ti(rank, Col::HanryokuDai);
        case Row::CrestInner: return r.Ti(rank, Col::HanryokuShou);
        case Row::CrestWidth: return r.Ti(rank, Col::HanryokuHaba);
        case Row::Cycles: return r.Ti(rank, 0);
        case Row::Height: return r.Ti(rank, 1);
        case Row::TroughUplift: return r.Hanryoku(rank, 0);
        default: return r.Hanryoku(rank, row - Row::TroughUplift);  // outer, inner, width
    }
}

// How the store keeps a number typed into a control: a length, cycle count,
// height or width to 0.001, a pressure, uplift, reaction or surcharge to the
// load unit, a point elevation to 0.001 or, below -990, as no point.
enum class Keeping { Length, Force, Elevation };

double keptOf(Keeping k, const Rounding& r, double v) {
    switch (k) {
        case Keeping::Length: return r.length(v);
        case Keeping::Force: return r.force(v);
        case Keeping::Elevation: return v < kUnsetBelow ? kUnset : r.length(v);
    }
    return v;
}

// A control of a direction with what the store makes of it: the text shown
// while it still holds its item as loaded (the store keeps the item then),
// and how a number typed is kept.
struct ControlOfItem {
    FatigueControl control;
    QString shown;
    Keeping keeping;
};

// Every box and grid cell of a direction, in the order the store reads
// them, with the items of `rec` (the data model's record of the direction).
std::vector<ControlOfItem> controlsOf(const Page& p, int direction, NamiHirouRec& rec) {
    std::vector<ControlOfItem> out;
    const Direction& w = p.dir();
    auto hit = [&](int index, double& item, Keeping k, const QString& shown) {
        out.push_back({{"HiT", index, &item, p.hit(index)->text()}, shown, k});
    };
    auto plain = [&](int index, Keeping k) {
        double& item = largestWaveItem(rec, w, index);
        hit(index, item, k, text(item));
    };
    plain(w.cycles, Keeping::Length);
    plain(w.height, Keeping::Length);
    plain(w.tide, Keeping::Length);
    plain(w.crestUplift, Keeping::Force);
    plain(w.troughUplift, Keeping::Force);
    // The elevations of the ten points, then their pressures; a point not
    // set shows neither.
    for (int k = 0; k < 20; ++k) {
        const bool unset = rec.Ti(1, 3 + k % 10) <= kUnsetBelow;
        double& item = largestWaveItem(rec, w, w.position + k);
        hit(w.position + k, item, k < 10 ? Keeping::Elevation : Keeping::Force,
            unset ? QString() : text(item));
    }
    if (w.surcharges)
        for (int k : {21, 22, 23, 24, 27}) plain(k, Keeping::Force);
    const Pair pairs[] = {{rec.Dai, rec.Shou, rec.Kbn}, crestPair(rec, 1), troughPair(rec, 1)};
    for (int state : {kCalm, kCrest, kTrough}) {
        const auto [outer, inner] = shown(pairs[state]);
        for (const char* array : {"T反外", "T反内", "T反幅"}) {
            double& item = reactionItem(rec, array, state);
            const bool width = std::string_view(array) == "T反幅";
            const QString shownText = width                                ? text(item)
                                      : std::string_view(array) == "T反外" ? text(outer)
                                                                           : text(inner);
            out.push_back({{array, w.reaction + state, &item, p.reaction(array, state)->text()},
                           shownText,
                           width ? Keeping::Length : Keeping::Force});
        }
    }
    for (int c = kFirstRank; c <= kLastRank; ++c) {
        const auto [crestOuter, crestInner] = shown(crestPair(rec, c));
        const auto [troughOuter, troughInner] = shown(troughPair(rec, c));
        for (int row = 0; row < Row::Count; ++row) {
            double& item = cellItem(rec, row, c);
            QString shownText = text(item);
            Keeping k = Keeping::Force;
            if (row < 20) {
                if (rec.Ti(c, 3 + row / 2) <= kUnsetBelow) shownText.clear();
                if (row % 2 == 0) k = Keeping::Elevation;
            } else if (row == Row::CrestWidth || row == Row::TroughWidth || row == Row::Cycles ||
                       row == Row::Height) {
                k = Keeping::Length;
            }
            if (row == Row::CrestOuter) shownText = text(crestOuter);
            if (row == Row::CrestInner) shownText = text(crestInner);
            if (row == Row::TroughOuter) shownText = text(troughOuter);
            if (row == Row::TroughInner) shownText = text(troughInner);
            out.push_back({{"FLG_V", direction, &item, p.cell(row, c)}, shownText, k});
        }
    }
    return out;
}

// The first box or grid cell of a direction holding a text that is no
// number the record can take (blank counts as nothing entered), if any.
std::optional<FatigueControl> unreadable(const Page& p, int direction, NamiHirouRec& rec) {
    for (const ControlOfItem& c : controlsOf(p, direction, rec))
        if (!IsStorableNumberText(c.control.text)) return c.control;
    return std::nullopt;
}

// The first box or grid cell of a direction holding a number that the store
// keeps as another, refused as typed (data::refusedAsTyped), if any; a
// control still showing its item as loaded keeps it and is not judged.
std::optional<WaveFatigueRefusal> refusedAsTyped(BindingContext& c, const Page& p, int direction) {
    const Rounding r = roundingOf(c.d);
    for (const ControlOfItem& k : controlsOf(p, direction, c.d.NamiHirou(direction))) {
        const Entry e = JudgeEntry(k.control.text);
        if (e.kind != EntryKind::Number || k.control.text == k.shown) continue;
        const double kept = keptOf(k.keeping, r, e.value);
        if (kept == e.value) continue;
        if (auto words = RefusedAsTyped(c.d, *k.control.item, e.value, kept))
            return WaveFatigueRefusal{k.control, std::move(*words)};
    }
    return std::nullopt;
}

// Both directions stored into copies of the records.
std::array<NamiHirouRec, 2> storedCopies(BindingContext& c) {
    const Rounding r = roundingOf(c.d);
    std::array<NamiHirouRec, 2> recs{c.d.NamiHirou(0), c.d.NamiHirou(1)};
    for (int dir = 0; dir < 2; ++dir) {
        Page p(c, dir);
        p.commitPendingEdit();
        p.grid()->setRedraw(false);
        storeDirection(p, recs[dir], r, recs[0].SekisaiShitsu);
        p.grid()->setRedraw(true);
    }
    return recs;
}

bool same(double a, double b) { return std::fabs(a - b) < kTolerance; }

bool samePair(const Pair& a, const Pair& b) {
    const auto [ao, ai] = shown(a);
    const auto [bo, bi] = shown(b);
    return same(ao, bo) && same(ai, bi);
}

// A point as the page shows it: no point (elevation -990 or below) shows
// neither elevation nor pressure, and a pressure left at 0 beside no point
// is no entry.
bool samePoint(double elevA, double pressA, double elevB, double pressB) {
    const bool unsetA = elevA <= kUnsetBelow, unsetB = elevB <= kUnsetBelow;
    if (unsetA != unsetB) return false;
    if (unsetA) return same(pressA, pressB) || same(pressA, 0);
    return same(elevA, elevB) && same(pressA, pressB);
}

// Whether rank `i` of `a` (what the page would store) says the same as that
// of `b` (the data model).
bool sameRank(const NamiHirouRec& a, const NamiHirouRec& b, int i) {
    // A deleted rank of the page over a rank the data model holds deleted.
    if (i >= kFirstRank && a.Ti(i, Col::HanryokuHaba) <= data::kLeastWaveRankWidth &&
        b.Ti(i, Col::HanryokuHaba) == 0)
        return true;
    for (int col : {0, 1, Col::Youatsu, Col::HanryokuHaba})
        if (!same(a.Ti(i, col), b.Ti(i, col))) return false;
    for (int k = 1; k <= 10; ++k)
        if (!samePoint(a.Ti(i, 2 + k), a.Ti(i, 13 + k), b.Ti(i, 2 + k), b.Ti(i, 13 + k)))
            return false;
    return samePair(crestPair(a, i), crestPair(b, i)) &&
           samePair(troughPair(a, i), troughPair(b, i)) &&
           same(a.Hanryoku(i, 0), b.Hanryoku(i, 0)) && same(a.Hanryoku(i, 3), b.Hanryoku(i, 3));
}

bool sameDirection(const NamiHirouRec& a, const NamiHirouRec& b) {
    if (!same(a.Choui, b.Choui) || !same(a.Haba, b.Haba) || !same(a.SekisaiShitsu, b.SekisaiShitsu))
        return false;
    if (!samePair({a.Dai, a.Shou, a.Kbn}, {b.Dai, b.Shou, b.Kbn})) return false;
    for (int k = 1; k <= 4; ++k)
        if (!same(a.Sekisai(k), b.Sekisai(k))) return false;
    for (int i = 1; i <= kLastRank; ++i)
        if (!sameRank(a, b, i)) return false;
    return true;
}

// Where the texts of a direction go: into its controls, or (a walk's Show)
// into the walk's record of what the boxes would show, the grid untouched.
class Shown {
  public:
    // `itemsOfData`: the record shown is the data model's own, whose items
    // the walk's Show records beside the texts (not a copy stored for the
    // trial).
    Shown(const Page& p, Walk* show, bool itemsOfData = false)
        : p_(p), show_(show), itemsOfData_(itemsOfData) {}
    void box(QLineEdit* b, const double& item) const {
        if (show_)
            show_->record(b, text(item), itemsOfData_ ? &item : nullptr);
        else
            b->setText(text(item));
    }
    // A box shown empty (the point of a position not set), of `item`.
    void blank(QLineEdit* b, const double& item) const {
        if (show_)
            show_->record(b, QString(), itemsOfData_ ? &item : nullptr);
        else
            b->setText(QString());
    }
    void cell(int row, int rank, const QString& t) const {
        if (!show_) p_.setCell(row, rank, t);
    }

  private:
    const Page& p_;
    Walk* show_;
    bool itemsOfData_;
};

// A reaction pair: the larger value in the box of its edge, the smaller in
// the other.
void showPair(const Shown& to, QLineEdit* outer, QLineEdit* inner, const double& larger,
              const double& smaller, int16_t side) {
    to.box(side == 1 ? inner : outer, larger);
    to.box(side == 1 ? outer : inner, smaller);
}

void showPoint(const Shown& to, QLineEdit* position, QLineEdit* pressure, const double& elev,
               const double& press) {
    if (elev <= kUnsetBelow) {
        to.blank(position, elev);
        to.blank(pressure, press);
        return;
    }
    to.box(position, elev);
    to.box(pressure, press);
}

void showRank(const Shown& out, const NamiHirouRec& rec, int c) {
    if (rec.Ti(c, Col::HanryokuHaba) == 0) {
        for (int row = 0; row < Row::Count; ++row) out.cell(row, c, QString());
        return;
    }
    for (int k = 1; k <= 10; ++k) {
        const bool unset = rec.Ti(c, 2 + k) <= kUnsetBelow;
        out.cell(Row::position(k), c, unset ? QString() : text(rec.Ti(c, 2 + k)));
        out.cell(Row::pressure(k), c, unset ? QString() : text(rec.Ti(c, 13 + k)));
    }
    out.cell(Row::CrestUplift, c, text(rec.Ti(c, Col::Youatsu)));
    const auto [cOuter, cInner] =
        shown({rec.Ti(c, Col::HanryokuDai), rec.Ti(c, Col::HanryokuShou), rec.Kbn1(c)});
    out.cell(Row::CrestOuter, c, text(cOuter));
    out.cell(Row::CrestInner, c, text(cInner));
    out.cell(Row::CrestWidth, c, text(rec.Ti(c, Col::HanryokuHaba)));
    out.cell(Row::Cycles, c, text(rec.Ti(c, 0)));
    out.cell(Row::Height, c, text(rec.Ti(c, 1)));
    out.cell(Row::TroughUplift, c, text(rec.Hanryoku(c, 0)));
    const auto [tOuter, tInner] = shown({rec.Hanryoku(c, 1), rec.Hanryoku(c, 2), rec.Kbn2(c)});
    out.cell(Row::TroughOuter, c, text(tOuter));
    out.cell(Row::TroughInner, c, text(tInner));
    out.cell(Row::TroughWidth, c, text(rec.Hanryoku(c, 3)));
}

// Shows `rec` in the controls of a direction, or records in `show` what its
// boxes would show (with their items where `rec` is the data model's own).
void loadDirection(const Page& p, const NamiHirouRec& rec, Walk* show = nullptr,
                   bool itemsOfData = false) {
    const Shown to(p, show, itemsOfData);
    const Direction& w = p.dir();
    to.box(p.hit(w.tide), rec.Choui);
    to.box(p.hit(w.height), rec.Ti(1, 1));
    to.box(p.hit(w.cycles), rec.Ti(1, 0));
    if (w.surcharges) {
        to.box(p.hit(27), rec.SekisaiShitsu);
        for (int k = 1; k <= 4; ++k) to.box(p.hit(20 + k), rec.Sekisai(k));
    }
    auto pairAt = [&](int state, const double& larger, const double& smaller, int16_t side) {
        showPair(to, p.reaction("T反外", state), p.reaction("T反内", state), larger, smaller, side);
    };
    pairAt(kCalm, rec.Dai, rec.Shou, rec.Kbn);
    to.box(p.reaction("T反幅", kCalm), rec.Haba);
    pairAt(kCrest, rec.Ti(1, Col::HanryokuDai), rec.Ti(1, Col::HanryokuShou), rec.Kbn1(1));
    to.box(p.reaction("T反幅", kCrest), rec.Ti(1, Col::HanryokuHaba));
    to.box(p.hit(w.crestUplift), rec.Ti(1, Col::Youatsu));
    for (int k = 1; k <= 10; ++k)
        showPoint(to, p.hit(w.position + k - 1), p.hit(w.position + 9 + k), rec.Ti(1, 2 + k),
                  rec.Ti(1, 13 + k));
    pairAt(kTrough, rec.Hanryoku(1, 1), rec.Hanryoku(1, 2), rec.Kbn2(1));
    to.box(p.reaction("T反幅", kTrough), rec.Hanryoku(1, 3));
    to.box(p.hit(w.troughUplift), rec.Hanryoku(1, 0));
    for (int c = kFirstRank; c <= kLastRank; ++c) showRank(to, rec, c);
}

}  // namespace

std::optional<FatigueControl> unreadableWaveFatigue(BindingContext& c) {
    for (int dir = 0; dir < 2; ++dir)
        if (const auto bad = unreadable(Page(c, dir), dir, c.d.NamiHirou(dir))) return bad;
    return std::nullopt;
}

std::optional<WaveFatigueRefusal> waveFatigueRefusedAsTyped(BindingContext& c) {
    for (int dir = 0; dir < 2; ++dir) {
        const Page p(c, dir);
        p.commitPendingEdit();
        if (auto refused = refusedAsTyped(c, p, dir)) return refused;
    }
    return std::nullopt;
}

bool storeWaveFatigue(BindingContext& c) {
    if (unreadableWaveFatigue(c)) return false;
    const auto recs = storedCopies(c);
    c.d.NamiHirou(0) = recs[0];
    c.d.NamiHirou(1) = recs[1];
    return true;
}

void restoreUnreachableWaveFatigue(BindingContext& c) {
    for (int dir = 0; dir < 2; ++dir) {
        if (input_pages::FatigueDirectionReachable(c.main, dir)) continue;
        Page p(c, dir);
        p.commitPendingEdit();
        if (!unreadable(p, dir, c.d.NamiHirou(dir))) continue;
        // The texts shown now, put back after the record was shown wherever
        // they can be stored.
        std::vector<std::pair<QLineEdit*, QString>> boxes;
        for (const char* array : {"HiT", "T反外", "T反内", "T反幅"})
            for (int index = 0; index <= 60; ++index)
                if (auto* box = qobject_cast<QLineEdit*>(c.controls.find(array, index)))
                    boxes.emplace_back(box, box->text());
        std::vector<std::vector<QString>> cells(Row::Count);
        for (int row = 0; row < Row::Count; ++row)
            for (int col = kFirstRank; col <= kLastRank; ++col)
                cells[row].push_back(p.cell(row, col));
        p.grid()->setRedraw(false);
        loadDirection(p, c.d.NamiHirou(dir));
        for (const auto& [box, was] : boxes)
            if (IsStorableNumberText(was)) box->setText(was);
        for (int row = 0; row < Row::Count; ++row)
            for (int col = kFirstRank; col <= kLastRank; ++col) {
                const QString& was = cells[row][col - kFirstRank];
                if (IsStorableNumberText(was)) p.setCell(row, col, was);
            }
        p.grid()->setRedraw(true);
    }
}

void loadWaveFatigue(BindingContext& c) {
    for (int dir = 0; dir < 2; ++dir) {
        Page p(c, dir);
        p.discardPendingEdit();
        loadDirection(p, c.d.NamiHirou(dir));
    }
}

void showWaveFatigue(BindingContext& c, Walk& show) {
    // Each box read by the rules of the store, whatever another control of
    // the pages holds (a store refused for a text elsewhere still keeps
    // this box's value so once the text is put right).
    const auto recs = storedCopies(c);
    for (int dir = 0; dir < 2; ++dir) loadDirection(Page(c, dir), recs[dir], &show);
}

void listWaveFatigueBoxes(BindingContext& c, Walk& show) {
    for (int dir = 0; dir < 2; ++dir) loadDirection(Page(c, dir), c.d.NamiHirou(dir), &show, true);
}

void judgeWaveFatigueCells(BindingContext& c) {
    for (int dir = 0; dir < 2; ++dir) {
        data::DesignData* d = &c.d;
        input_pages::SetTypedRangeJudge(
            c.controls.get("FLG_V", dir), [d, dir](int row, int col, double typed, double kept) {
                if (row < 0 || row >= Row::Count || col < kFirstRank || col > kLastRank)
                    return false;
                const double& item = cellItem(d->NamiHirou(dir), row, col);
                return data::refusedAsTyped(*d, item, typed, kept).has_value();
            });
    }
}

bool compareWaveFatigue(BindingContext& c) {
    // A text that is no number differs from every item (read by its leading
    // number, "abc" would equal an item of 0).
    if (unreadableWaveFatigue(c)) return true;
    const auto recs = storedCopies(c);
    return !sameDirection(recs[0], c.d.NamiHirou(0)) || !sameDirection(recs[1], c.d.NamiHirou(1));
}

}  // namespace zuv::ui::binding
