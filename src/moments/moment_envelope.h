// The design moment of a rebar cell from several candidate tables: the
// largest positive and the most negative value with the labels of the load
// cases that give them. The positive moment is stored under the cell's
// inner- or upper-face location, the magnitude of the negative one under its
// outer- or lower-face location.
#pragma once

#include <cmath>
#include <string>

#include "data/design_data.h"

namespace zuv::moments {

struct MomentEnvelope {
    double max = 0;
    double min = 0;
    std::string maxLabel;
    std::string minLabel;

    // Takes one candidate. Comparisons are strict, so among equal values the
    // earlier candidate keeps its label. A candidate that may not govern the
    // positive side (positiveGoverns false) still cannot take the negative
    // side with a positive value.
    void take(double v, const std::string& label, bool positiveGoverns = true) {
        if (v > max) {
            if (positiveGoverns) {
                max = v;
                maxLabel = label;
            }
        } else if (v < min) {
            min = v;
            minLabel = label;
        }
    }
};

// HaikinMoment / HaikinMomentJoutai of (p, l) at posLoc = max, at negLoc = |min|.
inline void storeEnvelope(data::DesignData& d, int p, int l, int posLoc, int negLoc, int state,
                          int set, const MomentEnvelope& e) {
    d.HaikinMoment(p, l, posLoc, state, set) = e.max;
    d.HaikinMomentJoutai(p, l, posLoc, state, set) = e.maxLabel;
    d.HaikinMoment(p, l, negLoc, state, set) = std::abs(e.min);
    d.HaikinMomentJoutai(p, l, negLoc, state, set) = e.minLabel;
}

}  // namespace zuv::moments
