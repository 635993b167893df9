// The frame that every bottom-slab load figure shares: the figure file with
// its head lines, the title, the key drawing at (500, 1000), the load rows
// stacked beneath it by the running base line y, and the reference line that
// goes into the report once the figure is complete. Used by the load-figure
// writers of this folder only.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "data/design_data.h"
#include "data/figure_file.h"
#include "data/report_file.h"
#include "figures/bottom_slab/slab_load_figures.h"
#include "figures/bottom_slab/slab_sub_drawings.h"

namespace zuv::figures::slab {

// 16-bit arithmetic of drawing coordinates: a Double rounded half to even
// (CInt) and integer sums, each out of range the Overflow error.
int16_t cint(double v);
int16_t add(int a, int b);
int16_t sub(int a, int b);

// Checks a check direction (0 or 1) and returns the room count of that
// direction (1..8); otherwise SubscriptOutOfRange naming the figure part.
int roomCount(const data::DesignData& d, int direction);

// Element `element` of the slab records `records` of check direction
// `direction`; a direction other than 0 or 1 is the error of roomCount.
const data::TeibanKajuuRec& designLoad(const data::DesignData& d, const TeibanKajuuKiroku& records,
                                       int direction, int element);

class SlabLoadFigure {
  public:
    // Opens `name` in the report's folder with the title line name & "  β版"
    // and the size line "46 " & size. `scaleDirection` is the direction whose
    // slab length sets the horizontal scale and whose section the key drawing
    // and the rows show.
    SlabLoadFigure(const data::DesignData& d, data::ReportFile& report, std::string name, int size,
                   int scaleDirection);

    // A title text of size 100 at (100, y), written with the key drawing.
    void title(int y, std::string_view text);
    // The titles, then the key drawing, base line at the running y (1000).
    void keyPlan();
    // One load row on the running base line; first the base line moves down
    // as far as the row's value, formula and dimension texts need to stand
    // clear of those of the key drawing and the rows above, and the labels
    // of converted values of either clear of the lines of the other.
    void row(const data::TeibanKajuuRec& rec, PointLabels labels, const RowCaptions& captions);

    // y <- CInt(y + t1 + t2 + ...): a step that adds Double terms, summed
    // from y in the order given and rounded once.
    void step(std::initializer_list<double> terms);
    // y <- y + g: an Integer addition.
    void stepInt(int g) { y_ = add(y_, g); }
    int16_t y() const { return y_; }

    // Extent above the base line of a record, |MinChi| V s, and below it,
    // MaxChi V s; a Double load value v as V s v.
    double above(const data::TeibanKajuuRec& r) const;
    double below(const data::TeibanKajuuRec& r) const;
    double load(double v) const;
    double s() const { return s_; }

    // Closes the figure file, then writes the reference line into the report.
    void finish();

  private:
    // Writes the titles not yet written, each lifted as far as it would
    // cover one of `under` or a title under it.
    void writeTitles(const std::vector<RowTextBox>& under);

    const data::DesignData& d_;
    data::ReportFile& report_;
    data::FigureFile fig_;
    int direction_;
    double s_ = 1.0;
    int16_t x0_ = 500;
    int16_t y_ = 1000;
    double H_ = 0;
    RowDrawing drawn_;  // the texts of the key drawing, the texts and lines of the rows so far
    struct Title {
        int y;
        std::string text;
    };
    std::vector<Title> titles_;  // the titles, until the key drawing is drawn
};

}  // namespace zuv::figures::slab
