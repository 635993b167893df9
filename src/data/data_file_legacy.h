// Internal to the data file reader: what older versions of the data file
// lack or store differently, and the fixed-up values the reader gives them.
// Every function here runs only while reading; the writer always writes the
// current layout.
#pragma once

#include <cstdint>

#include "data/data_file_items.h"
#include "data/design_data.h"

namespace zuv::data::file_detail {

// Last rebar location of the companion file of data-file version v.
int lastRebarLocation(int v);

// Option rules of older versions, applied after the option lines and before
// the normalisation, in the order of the versions' history.
void applyOptionVersionRules(DesignData& d, int v);

// Option values outside their code lists become the fallback of each option.
void normaliseOptions(DesignData& d);

// The switches the input pages show as check boxes and the calculation reads
// as on only when 1 (the tide levels to verify, the trapezoidal uplift, the
// walls with dynamic water pressure): any other value reads as 0, as the
// page shows and stores it.
void normaliseSwitches(DesignData& d);

// The lowest check threshold: a ratio under it, read from a data file or
// entered, is no threshold and reads as 1.0.
inline constexpr double kSikiiTiSaishou = 0.01;

// The check threshold: a stored ratio from 0 to under 0.01 (the 0 of older
// files, the 0 a threshold entered below 1 % was saved as) reads as 1.0
// (SikiiTiFromRatio).
void normaliseThreshold(DesignData& d);

// The tide levels verified by default: every level of both directions but
// the spare levels 4 and 8.
void setDefaultTideLevels(DesignData& d);

// Dynamic water pressure items an older version lacks.
void completeOldDynamicPressure(DesignData& d, int v);

// The H11 crack-width and chloride settings after their lines (or in place
// of them below version 16).
void completeChlorideSettings(DesignData& d, int v);

// Files up to version 20 numbered the rebar locations differently: the
// cells of bar set 0 are moved to the current numbering.
void renumberOldRebarLocations(DesignData& d, int lastLocation);

// Before version 33: one surcharge a for the ordinary and one b for the
// earthquake state, for both side walls and every room.
template <class IO>
void readOldSurcharges(IO& io, DesignData& d) {
    double a = 0, b = 0;
    io.dbl(a, I("surcharge, ordinary state"));
    io.dbl(b, I("surcharge, earthquake state"));
    for (int k = 0; k <= 1; ++k) {
        d.JousaiSokuhekiJoji(k) = a;
        d.JousaiSokuhekiJishin(k) = b;
    }
    for (int u = 0; u <= 7; ++u) {
        d.JousaiTeibanJoji(u) = a;
        d.JousaiTeibanJishin(u) = b;
    }
}

// Before version 21 the design wave heights of fewer walls.
template <class IO>
void readOldWaveHeights(IO& io, DesignData& d) {
    const int v = io.version();
    if (v >= 18) {
        for (int s = 0; s <= 1; ++s)
            for (int w = 0; w <= 2; ++w) io.dbl(d.SekkeiHakou(s, w), I("SekkeiHakou", s, w));
        for (int s = 0; s <= 1; ++s) d.SekkeiHakou(s, 3) = d.SekkeiHakou(s, 0);
        return;
    }
    // One wave height per limit state, spread over the walls as YobiOption1
    // says: 1 the front wall, 2 the perpendicular and the front wall, 4 all
    // four walls, 3 none.
    d.SekkeiHakou.fill(0.0);
    double ultimate = 0, serviceability = 0;
    io.dbl(ultimate, I("SekkeiHakou, ultimate"));
    io.dbl(serviceability, I("SekkeiHakou, serviceability"));
    int first = 0, last = -1;
    switch (d.YobiOption1) {
        case 1: first = last = 1; break;
        case 2: first = 0, last = 1; break;
        case 4: first = 0, last = 3; break;
        default: break;
    }
    for (int w = first; w <= last; ++w) {
        d.SekkeiHakou(0, w) = ultimate;
        d.SekkeiHakou(1, w) = serviceability;
    }
}

// Up to version 15 two blocks of old check values follow the diameters of
// the companion file: per location a header line and five groups of three
// lines, skipped line by line.
template <class IO>
void skipOldCompanionBlocks(IO& io, int lastLocation) {
    for (int block = 0; block < 2; ++block)
        for (int n = 0; n <= lastLocation; ++n)
            for (int line = 0; line < 16; ++line) io.header("old check values");
}

}  // namespace zuv::data::file_detail
