// The design load of a bottom-slab or footing span against the real loads it
// stands for.
//
// The method forms the design load of a span from its end values: each end
// factored by itself, and where a reaction ends inside the span the
// three-point record converted (the trapezoid of equal area, the uniform-load
// rule or the convex-part option). The real load of the span is the line the
// loads draw from point to point: a reaction that ends with a value steps
// there, and a combination whose load factors change inside the span (with
// the sign of the reaction change or of the combined load, where the fall of
// the reaction is limited by the calm reaction) bends or steps there too.
//
// The member design takes each span as two faces, the upward load and the
// downward one, each a trapezoid between the span's ends. A face of the
// method's value that carries its real load (the load, and the moment about
// each wall of a room, about the root of a footing, within the rounding of
// loads) is kept as it stands. A face that falls short takes at each end the
// larger of the method's value and the least load of that direction that
// carries the real one: the least trapezoid, or, where the engineer chose the
// uniform conversion of combined loads, the least uniform load. So no design
// load falls below the method's value, and none below its real loads.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "data/design_data.h"
#include "loads/slab_load_points.h"

namespace zuv::loads {

// The load of one face of a span (kN/m) and its moments about the span's
// left and right end (kN·m/m).
struct LineMoments {
    double area = 0, aboutLeft = 0, aboutRight = 0;
};

// How a span is held, which says the moments its load must keep.
enum class Support {
    Walls,      // a room between two walls: about either wall
    RootRight,  // the seaward footing, its root at the span's right end
    RootLeft,   // the landward footing, its root at the span's left end
};
Support supportOf(const data::DesignData& d, int k, int direction);

// The part of a span's line of one direction (`sign` +1 upward, -1
// downward) in magnitudes: the line's values of that sign, 0 where it has
// the other, with the points where it crosses zero.
SpanLine partOf(const SpanLine& line, double sign);

// The load of a line and its moments about the line's two ends.
LineMoments momentsOf(const SpanLine& part);

// The same of a trapezoid from a (left) to b (right) over L.
LineMoments trapezoidMoments(double a, double b, double L);

// The least load of one face (end values, magnitudes, rounded up to the
// load unit) over a span of length L that carries `real`: for a room its
// load and its moment about each wall, for a footing its load and its moment
// about the root. A trapezoid of least load; with `uniform`, the least
// uniform load.
std::pair<double, double> leastCarrying(const data::DesignData& d, const LineMoments& real,
                                        double L, Support support, bool uniform);

// Whether a face a..b (magnitudes) over L falls short of `real` by more
// than the rounding of loads explains (one load unit over the span), in its
// load or its moment about either wall of a room, about the root of a
// footing.
bool fallsShort(const data::DesignData& d, const LineMoments& real, double a, double b, double L,
                Support support);

// The faces of span k of a record as the member design takes them
// (Cal_KajuuBunri): index 0, 1 the upward face at the left and right end, 2,
// 3 the downward one, magnitudes; an end of the other direction is 0, and of
// a split span each face is the larger of its two shapes.
Array1<double, 0, 3> facesOf(const data::TeibanKajuuRec& record, int k);

// The real load of a span (from X(0) to X(1)), and whether a reaction ends
// inside it or on one of its walls (the span the method converts, where the
// load steps, or whose end takes the value of a load beyond that wall).
struct RealSpan {
    SpanLine line;
    bool reactionEnds = false;
};

// Judges span k of the design load `W`, which holds the method's value,
// against the span's real load, and makes each face that falls short carry
// it (see above). A span where a reaction ends, or whose value is raised,
// keeps the line (`Sen`) and the comparison (`Hikaku`) for the derivation; a
// value raised is labelled data::KanzanchiMei (換算値), and a span whose load then acts
// both ways holds the upward face in Chi and the downward one in Moto
// (`Bunkatsu`). A span that the method's value carries keeps its values. A
// footing span where there is no footing (the half wall) is not judged.
void Cal_JitsuKajuuHikaku(const data::DesignData& d, data::TeibanKajuuRec& W, int k,
                          const RealSpan& real, int direction);

// The same for every span of `W`, `realOf`(k) giving the real load of span k.
void Cal_JitsuKajuuHikakuAll(const data::DesignData& d, data::TeibanKajuuRec& W, int direction,
                             const std::function<RealSpan(int k)>& realOf);

// One face of a compared span as its derivation states it: the real load,
// the method's value, the least carrying load and the design load, each
// with its load and moments (magnitudes), the measure the method's value
// falls short of most (its value against the real one), and where the design
// load comes from.
struct FaceComparison {
    enum class Measure { None, Load, AboutLeft, AboutRight };
    enum class Source { Method, Least, Larger };
    double sign = 1;  // +1 upward, -1 downward
    LineMoments real, method, least, design;
    double methodEnds[2] = {0, 0}, leastEnds[2] = {0, 0}, designEnds[2] = {0, 0};
    Measure shortOf = Measure::None;
    double shortHave = 0, shortNeed = 0;
    Source source = Source::Method;
};

// The faces of span k of a design load that Cal_JitsuKajuuHikaku compared
// (none for a span it did not), each face that has a real load. `support`
// says which moments count.
std::vector<FaceComparison> compareFaces(const data::DesignData& d, const data::TeibanKajuuRec& W,
                                         int k, int direction);

}  // namespace zuv::loads
