#include "figures/bottom_slab/slab_figure_frame.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "data/number_text.h"
#include "data/room_layout.h"
#include "platform/runtime_error.h"
#include "platform/vb_number.h"

namespace zuv::figures::slab {

using data::DesignData;

int16_t cint(double v) { return zuv::CInt(v); }
int16_t add(int a, int b) { return zuv::checkedInt16(static_cast<long long>(a) + b); }
int16_t sub(int a, int b) { return zuv::checkedInt16(static_cast<long long>(a) - b); }

int roomCount(const DesignData& d, int direction) {
    if (direction != data::HoukouKbn::Hyoujun && direction != data::HoukouKbn::Teitou)
        throw RuntimeError(ErrorKind::SubscriptOutOfRange,
                           "底版荷重図: 検討方向 " + std::to_string(direction) +
                               " は 0(法線直角方向) か 1(法線平行方向) でなければなりません");
    const int n = data::Get_Shitsusuu(d, direction);
    if (n < 1 || n > 8)
        throw RuntimeError(ErrorKind::SubscriptOutOfRange,
                           "底版荷重図: 室数 " + std::to_string(n) + " は 1～8 の範囲外です");
    return n;
}

const data::TeibanKajuuRec& designLoad(const DesignData& d, const TeibanKajuuKiroku& records,
                                       int direction, int element) {
    if (direction != data::HoukouKbn::Hyoujun && direction != data::HoukouKbn::Teitou)
        roomCount(d, direction);  // the direction error
    return records(element);
}

namespace {

// Drawing units per metre: the whole slab about 3000 units long.
double horizontalScale(const DesignData& d, int direction) {
    roomCount(d, direction);
    const double L = d.TeibanZenchou(direction);
    if (!(L > 0.0001))
        throw RuntimeError(ErrorKind::DivisionByZero,
                           "底版荷重図: 底版の全長が 0 のため縮尺を決められません");
    return data::Cal_Marume(d, 3000.0 / L, 0.001, 0);
}

}  // namespace

SlabLoadFigure::SlabLoadFigure(const DesignData& d, data::ReportFile& report, std::string name,
                               int size, int scaleDirection)
    : d_(d),
      report_(report),
      fig_(report.folder(), name, name + "  β版", size),
      direction_(scaleDirection),
      H_(horizontalScale(d, scaleDirection)) {
    y_ = cint(1000 * s_);
}

void SlabLoadFigure::step(std::initializer_list<double> terms) {
    double v = y_;
    for (double t : terms) v += t;
    y_ = cint(v);
}

void SlabLoadFigure::title(int y, std::string_view text) {
    titles_.push_back({y, std::string(text)});
}

// The title lines stand over the key drawing, 100 apart, the last at y 300;
// the texts over the key drawing's dimension line (y 355) reach up one text
// size, to 295 at the larger text size, 5 into a title line that is long
// enough to stand over them ("荷重の組み合わせ(設計荷重)" over "1.000" and
// "4.450"). A title line that would cover a text of the key drawing lifts
// until it stands clear, and a title line over it lifts with it.
void SlabLoadFigure::writeTitles(const std::vector<RowTextBox>& under) {
    const int16_t size = cint(100 * s_);
    std::vector<RowTextBox> clear = under;
    std::vector<int> y(titles_.size());
    for (std::size_t i = titles_.size(); i-- > 0;) {
        RowTextBox b{100, cint(100 + data::Get_ByteLen(titles_[i].text) * size / 2.0),
                     titles_[i].y - size, titles_[i].y};
        for (bool moved = true; moved;) {
            moved = false;
            for (const RowTextBox& o : clear)
                if (b.covers(o)) {
                    const int by = b.bottom - o.top;
                    b.top -= by;
                    b.bottom -= by;
                    moved = true;
                }
        }
        clear.push_back(b);
        y[i] = b.bottom;
    }
    const std::string textSize = data::ZuTextSize(100 * s_, 100 * s_, 0);
    for (std::size_t i = 0; i < titles_.size(); ++i)
        fig_.Write_ZuK(100, checkedInt16(y[i]), textSize, titles_[i].text);
    titles_.clear();
}

void SlabLoadFigure::keyPlan() {
    std::vector<RowTextBox> key;
    try {
        key = KasituDanmenTextBoxes(d_, x0_, y_, s_, H_, direction_);
    } catch (...) {
        writeTitles({});  // the titles stand in the figure the error leaves behind
        throw;
    }
    writeTitles(key);
    Out_ZuKasituDanmen(d_, fig_, x0_, y_, s_, H_, direction_);
    drawn_.texts.insert(drawn_.texts.end(), key.begin(), key.end());
}

namespace {

// How far a row just drawn (`now`) moves down to stand clear of what the key
// drawing and the rows above drew (`before`): each of its texts `clear` below
// a text above that it covers, each label of a converted value `clear` below
// a line above that runs through it, and each of its lines `clear` below a
// label above that it runs through. 0 when nothing is in the way.
int downToClear(const RowDrawing& before, const RowDrawing& now, int clear) {
    int down = 0;
    for (const RowTextBox& a : now.texts)
        for (const RowTextBox& b : before.texts)
            if (a.covers(b)) down = std::max(down, b.bottom - a.top + clear);
    const auto upTo = [](double v) { return static_cast<int>(std::ceil(v)); };
    const auto lowest = [](const RowLine& l) { return std::max(l.y1, l.y2); };
    const auto highest = [](const RowLine& l) { return std::min(l.y1, l.y2); };
    for (const RowTextBox& a : now.labels)
        for (const RowLine& l : before.lines)
            if (l.crosses(a)) down = std::max(down, upTo(lowest(l) - a.top + clear));
    for (const RowLine& l : now.lines)
        for (const RowTextBox& b : before.labels)
            if (l.crosses(b)) down = std::max(down, upTo(b.bottom - highest(l) + clear));
    return down;
}

}  // namespace

void SlabLoadFigure::row(const data::TeibanKajuuRec& rec, PointLabels labels,
                         const RowCaptions& captions) {
    writeTitles({});
    const auto frame = [&]() {
        return KajuuBunpuWaku{.gentenX = x0_,
                              .kijunY = y_,
                              .bairitsu = s_,
                              .shukushaku = H_,
                              .kajuuShukushaku = d_.ZuBairitsuTeiban,
                              .houkou = direction_};
    };
    // The rows stand a fixed gap apart, measured between their outlines; the
    // texts reach beyond the outlines (values under a negative load, the
    // formulas over the design load, a dimension chain 4.5 text sizes off the
    // base line, the labels of converted values) and, with long values or
    // the larger text size, into the row beside. A row whose texts would
    // cover those of a row above moves down until they stand half a text
    // size clear (a blank column between a formula and the value it would
    // run into), and so does a row whose converted values' labels a line of
    // a row above would run through, or whose lines would run through such a
    // label above; the rows after it keep their gaps to it. The row is drawn
    // where it stands and, only when it is in the way, taken back and drawn
    // again lower.
    const int clear = cint(d_.KajuuZuMoji * s_ / 2);
    const std::size_t start = fig_.mark();
    const auto keep = [&](const RowDrawing& now) {
        for (auto [to, from] :
             {std::pair{&drawn_.texts, &now.texts}, std::pair{&drawn_.labels, &now.labels}})
            to->insert(to->end(), from->begin(), from->end());
        drawn_.lines.insert(drawn_.lines.end(), now.lines.begin(), now.lines.end());
    };
    for (int tries = 0; tries < 20; ++tries) {
        RowDrawing now;
        Out_ZuKajuuBunpu(d_, fig_, frame(), rec, captions, labels, &now);
        const int down = downToClear(drawn_, now, clear);
        if (down == 0) {
            keep(now);
            return;
        }
        fig_.rollBack(start);
        y_ = add(y_, down);
    }
    RowDrawing now;
    Out_ZuKajuuBunpu(d_, fig_, frame(), rec, captions, labels, &now);
    keep(now);
}

double SlabLoadFigure::above(const data::TeibanKajuuRec& r) const {
    return load(std::fabs(r.MinChi));
}
double SlabLoadFigure::below(const data::TeibanKajuuRec& r) const { return load(r.MaxChi); }
double SlabLoadFigure::load(double v) const { return v * d_.ZuBairitsuTeiban * s_; }

void SlabLoadFigure::finish() {
    writeTitles({});
    fig_.Write_ZuClose();
    data::Out_ZuSanshou(report_, "$0", "", fig_.name());
}

}  // namespace zuv::figures::slab
