// Load distributions of the bottom slab and the footing along one plan
// direction (`TeibanKajuuRec`): one segment per span with the load at its two
// ends and, where a bottom reaction ends inside the span, at a break point.
// Segment 0 is the seaward footing (or the half wall without one), 1..n the
// rooms between wall centre lines, n+1 the landward footing. Loads are kN/m2,
// positive upward (reaction, uplift, water under the slab), negative downward
// (self-weight, fill, surcharge); positions are m from the slab's seaward end.
//
// The small operations here fill and read such records: locate a position,
// write a trapezoidal reaction and a linear uplift into the span ends, split a
// record into its upward and downward parts, find its extremes, and the
// uniform-load rule of the convex-part conversion.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "data/design_data.h"

namespace zuv::loads {

// "None" of a break-point position, `TenSuu` and `TotsuIdx`.
inline constexpr double kNoPoint = -10000.0;
inline constexpr int16_t kNoSegment = -10000;

// The interval of the section points (slab start, wall centre lines, slab end)
// that holds position x: i for P(i) < x < P(i+1), -1 when x lies on a section
// point (within 0.0001), empty when it lies outside the slab. mirror = 1
// measures x from the slab end. x is rounded to 0.001 first.
std::optional<int16_t> Get_TeibanKukan(const data::DesignData& d, double x, int mirror,
                                       int direction);

// Writes a trapezoidal bottom reaction (larger edge value, smaller edge value,
// acting width, side 2 = larger value at the seaward end, otherwise at the
// landward end) into the span ends it covers, and marks the span in which the
// reaction ends with a break point (`X`(2), `Chi`(2) = smaller, `TenSuu`).
// A reaction that ends with a value (smaller not 0) steps down to 0 there:
// that span's real line (`Sen`) holds both sides of the step, where its three
// points draw a ramp from the value to the far end.
// Span ends outside the width keep their values. A reaction that ends on a
// section point, outside the slab, or under a wall (between a wall centre and
// the root of the footing next to it, or anywhere in the first interval when
// there is no seaward footing) marks nothing; one that ends on the seaward
// footing marks span 0, as one that ends on the landward footing marks n+1.
void Cal_KajuuHokan(const data::DesignData& d, double larger, double smaller, double width,
                    int side, data::TeibanKajuuRec& record, int direction);

// Writes the linear load through (position1, value1) and (position2, value2)
// into every span end, after moving the footing spans under the walls when the
// uplift does not act on the footings (`YouatsuHani` = 0). Only the difference
// from value2 is rounded. Equal positions are the DivisionByZero error.
void Set_KajuuTen(const data::DesignData& d, double value1, double position1, double position2,
                  data::TeibanKajuuRec& record, int direction, double value2);

// Distance from the end carrying a to the zero of a load going linearly from
// a to b (opposite signs) over `length`, rounded to 0.001; 0 when both are 0.
double Cal_ZeroKyori(const data::DesignData& d, double a, double b, double length);

// A span load with a break point: the end values, the value at the break
// point, the lengths of the parts right and left of it, the span, and the
// areas of both parts and of the whole load diagram.
struct ToubunpuSpan {
    double right = 0, left = 0, middle = 0;
    double rightLength = 0, leftLength = 0, span = 0;
    double rightArea = 0, leftArea = 0, area = 0;
};

// Where the load of such a span changes sign.
enum class FugouHenka {
    Nashi,   // nowhere
    Hidari,  // in the left part
    Migi,    // in the right part
};

struct ToubunpuKanzanResult {
    bool heikin = false;         // true: area / span; false: the largest value
    double value = 0;            // the uniform load
    double governingLength = 0;  // length of the governing part
    double zeroDistance = 0;     // the other part, or the zero point's distance from the break
    // The areas, that of the part with the sign change replaced by the
    // triangle up to the zero point (unchanged without a sign change).
    double rightArea = 0, leftArea = 0, area = 0;
};

// The uniform-load rule for a span load with a break point: when the
// governing part is shorter than half the span the load becomes area / span
// (heikin), otherwise the largest of the governing end value and the break
// value. Without a sign change the part of the larger end value governs; with
// one in the left (right) part, the right (left) part governs and the left
// (right) part's area becomes the triangle from the break value to the zero.
ToubunpuKanzanResult Cal_ToubunpuKanzan(const data::DesignData& d, const ToubunpuSpan& s,
                                        FugouHenka change);

// The part of a load record that Cal_KajuuBunri keeps.
enum class KajuuMuki {
    Uwamuki,    // upward (positive) loads
    Shitamuki,  // downward (negative) loads
};

// The record with only its upward or downward part: ends of the other sign
// become 0; in the converted segment (`TotsuIdx`) an end takes its `Moto`
// value when that has the wanted sign and is larger than the `Chi` value.
data::TeibanKajuuRec Cal_KajuuBunri(const data::DesignData& d, const data::TeibanKajuuRec& src,
                                    KajuuMuki part, int direction);

// The governing room of a record: the last room whose end sum exceeds the
// previous room's (1 when none does).
int16_t Cal_KajuuBunriShitsu(const data::DesignData& d, const data::TeibanKajuuRec& record,
                             int direction);

// Sets `MaxChi` and `MinChi` of a record from every end value and `Moto`
// (never below and above 0).
void Cal_KajuuBunriMaxMin(const data::DesignData& d, data::TeibanKajuuRec& record, int direction);

// The template record of a direction (wall positions, no loads), chosen by
// `Sel_KajuuRec`.
const data::TeibanKajuuRec& slabTemplate(const data::DesignData& d, int direction);

// The real load line of a span, from X(0) to X(1): its `Sen` where it has
// one, else its ends with the break point between them where it has one.
using SpanLine = std::vector<data::SenTen>;
SpanLine spanLine(const data::KajuuTenRec& seg);

// Whether a load ends inside span k of `record` (its break point) or on one
// of the span's walls with a value that the span's end takes but its length
// does not carry (a real line of the span stands beside its points).
bool reactionEndsIn(const data::TeibanKajuuRec& record, int k);

// The load of a span line at x, on the line through its points; at a step
// (two points at x) the value left of it, or right of it with `rightOfStep`.
// Outside the line, the value of its nearer end.
double lineAt(const SpanLine& line, double x, bool rightOfStep);

// Load at x on the straight line through (x0, y0) and (x1, y1); a break point
// always lies strictly inside its span, so a span without length (x1 = x0)
// is the DivisionByZero error.
double interpolateInSpan(double y0, double y1, double x0, double x1, double x);

}  // namespace zuv::loads
