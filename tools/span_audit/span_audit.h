// The audit of the bottom-slab and footing design loads: for a calculated
// caisson, every span of every load combination the member design takes
// (limit-state and allowable-stress method, both directions of a head
// caisson, quay walls and breakwaters, wave crest and trough, calm state,
// earthquake, the fatigue states) is compared with the real loads it stands
// for. The real load of a span is formed here on its own, from the inputs
// and the components the combination holds: the self-weight with the
// surcharge D, the water under the slab F and the slab surcharge Q from
// their records (uniform over a room, straight over a footing), the bottom
// reactions and the uplift from their inputs (a reaction that ends with a
// value stops there), each combined point by point with the load factors of
// its state (for a breakwater's wave case by the signs of the reaction
// change and of the combined load there, with the fall of the reaction
// limited by the calm reaction). The design load of the span is what the
// member design takes: the record's upward and downward part
// (Cal_KajuuBunri), each a trapezoid between the span's ends. For each face
// the audit compares the load (kN/m) and the moment about each wall of a
// room, about the root of a footing (kN·m/m), works out the least load of
// the face that carries them, and compares the design load with the
// method's value the calculation kept: none may lie below either.
//
// Not shipped: tools/span_audit/main.cpp runs it on data files, and the
// design tests run it on the bundled samples.
#pragma once

#include <string>
#include <vector>

#include "data/design_data.h"

namespace zuv::audit {

// One face of one span of one combination: the real loads and the design
// load the member design takes, magnitudes of that face.
struct SpanCheck {
    std::string combination;  // which state and case, e.g. "limit state, wave case 1"
    int direction = 0;        // HoukouKbn
    int span = 0;             // 0 seaward footing, 1..n rooms, n+1 landward footing
    bool footing = false;     // a footing: its root is at the wall
    bool rootRight = false;   // the footing's root at the span's right end (the seaward one)
    double length = 0;        // m
    bool upward = false;      // the face: upward (lower face) or downward (upper face)
    double designLeft = 0, designRight = 0;  // the trapezoid's end values (kN/m2, magnitudes)
    // The method's value of the face (the ends factored one by one, the
    // three-point conversion), as the calculation kept it beside a design
    // load it compared with its real loads; elsewhere the design load is
    // the method's value.
    double methodLeft = 0, methodRight = 0;
    // The least load of the face that carries the real loads, worked out
    // here from the real loads: the least trapezoid, or with the uniform
    // conversion chosen the least uniform load (kN/m2, magnitudes, not
    // rounded).
    double leastLeft = 0, leastRight = 0;
    // Load (kN/m) and moments about the span's left and right end (kN·m/m).
    double realArea = 0, realAboutLeft = 0, realAboutRight = 0;
    double designArea = 0, designAboutLeft = 0, designAboutRight = 0;

    // The largest shortfall of the design load against the real loads,
    // among the measures the member design keeps (the load, and the moment
    // about each wall or about the root), as a fraction of the real value;
    // 0 when the design load carries them all. Differences within the
    // rounding of loads do not count: the program rounds each component and
    // each combined value to the load unit, which with the load factors may
    // move a value by up to three units; four units over the span are
    // allowed (0.04 kN/m2 with the usual unit of 0.01).
    double shortfall(double loadUnit) const;
    // The measure of that shortfall ("load", "about left", "about right",
    // "about root").
    std::string shortMeasure(double loadUnit) const;
    // Whether the design load lies below the method's value at either end
    // (beyond the printed precision).
    bool belowMethod() const;
};

// Every face of every span of every combination the member design of the
// calculated model `d` takes. The model must have been prepared by a
// calculation (RunCalculation): the audit derives each combination again,
// which overwrites the component records.
std::vector<SpanCheck> auditSlabSpans(data::DesignData& d);

// One line for a check: combination, direction, span, face, the design
// trapezoid with the method's value and the least carrying load, and the
// real and design load and moments.
std::string describe(const SpanCheck& c, double loadUnit);

}  // namespace zuv::audit
