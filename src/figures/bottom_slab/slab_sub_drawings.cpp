#include "figures/bottom_slab/slab_sub_drawings.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/number_text.h"
#include "figures/bottom_slab/slab_figure_frame.h"
#include "figures/text_placement.h"
#include "moments/room_names.h"
#include "platform/vb_number.h"

namespace zuv::figures {

using data::DesignData;
using data::FigureFile;
using data::TeibanKajuuRec;
using namespace data::SunpouIchi;
using slab::add;
using slab::cint;
using slab::sub;

namespace {

// A length in metres as the figures print it.
std::string metres(double v) { return data::Format(v, "0.000"); }

// A horizontal text of `len` characters centred on x = c (every character
// counted half the text size wide).
int16_t centred(double c, int len, int size) { return cint(c - len * size / 4.0); }

// True when two texts across of `size` anchored on one line at x1 and x2
// cover each other or stand less than a blank column (half the text size)
// apart (every character half the text size wide). Lengths written end to
// end read as one number: "0.200" and "1.500" of a wall and its footing at
// the larger text size as "0.2001.500".
bool textsCover(int x1, const std::string& t1, int x2, const std::string& t2, int size) {
    const double blank = size * 0.5;
    return x1 < x2 + data::Len(t2) * size * 0.5 + blank &&
           x2 < x1 + data::Len(t1) * size * 0.5 + blank;
}

// Where a drawing goes: the open figure file, or nowhere when it is only
// measured (the boxes of its texts are all that is wanted); `lines`, when
// given, receives every line drawn.
struct RowTarget {
    FigureFile* file;
    std::vector<RowLine>* lines = nullptr;
    void Write_ZuL(double x1, double y1, double x2, double y2) {
        if (file) file->Write_ZuL(x1, y1, x2, y2);
        if (lines) lines->push_back({x1, y1, x2, y2});
    }
    void Write_ZuY(double x1, double y1, double x2, double y2, double a, double b, int kind) {
        if (file) file->Write_ZuY(x1, y1, x2, y2, a, b, kind);
        if (lines) lines->push_back({x1, y1, x2, y2});
    }
    void Write_ZuK(double x, double y, std::string_view sizeText, std::string_view text) {
        if (file) file->Write_ZuK(x, y, sizeText, text);
    }
};

// The key drawing of the rooms of one direction: the section along the
// direction (rooms, end walls and, in the standard direction only, the
// footings), its dimension chain and the room labels. Drawn into `fig`;
// `texts`, when given, receives the box of every text written (across: from
// its anchor half a text size right per byte and one text size up).
class KeyPlan {
  public:
    KeyPlan(const DesignData& d, RowTarget fig, int gentenX, int gentenY, double a, double b,
            int houkou, std::vector<RowTextBox>* texts)
        : d_(d),
          fig_(fig),
          texts_(texts),
          houkou_(houkou),
          a_(a),
          n_(slab::roomCount(d, houkou)),
          X_(zuv::checkedInt16(gentenX)),
          Y_(zuv::checkedInt16(gentenY)),
          standard_(houkou == data::HoukouKbn::Hyoujun),
          P_(standard_ ? d.TeibanIchi : d.TeibanIchiTei),
          k_(b * a) {
        readSection();
        Yt_ = cint(Y_ - 500 * a);
        Yd_ = cint(Y_ - 645 * a);
        Ye_ = cint(Y_ - 650 * a);
        g_ = cint(10 * a);
        s_ = cint(d.KajuuZuMoji * a);
        textS_ = data::ZuTextSize(s_, s_, 0);
        head_ = 25 * a;
        XL_ = add(X_, W_[0]);
        XR_ = sub(add(X_, Lz_), W_[1]);
        XE_ = add(X_, Lz_);
    }

    void draw() {
        slabOutline();
        roomFaces();
        endNames();
        const EndWallTexts at = endWallTexts();
        endDimensions(at);
        spansAndLabels();
    }

  private:
    // The outline of each room's floor, kept for its label.
    struct RoomFloor {
        int16_t xL, yH, xA, yA, xB, xC;
        // The highest point of the floor (slab top and haunches) between x1
        // and x2, taken within the room's inner faces.
        double top(double x1, double x2) const {
            const auto at = [&](double x) {
                x = std::clamp(x, static_cast<double>(xL), static_cast<double>(xC));
                if (x < xA && xA > xL) return yA - (xA - x) * (yA - yH) / double(xA - xL);
                if (x > xB && xC > xB) return yA - (x - xB) * (yA - yH) / double(xC - xB);
                return static_cast<double>(yA);
            };
            return std::min(at(x1), at(x2));
        }
    };
    // The texts of the end walls' half thicknesses with their anchors, and
    // those of the footings beside them.
    struct EndWallTexts {
        std::string footL, footR, wallL, wallR;
        int16_t xFootL, xFootR;
        int16_t atWallL[2], atWallR[2];
    };

    // The section's dimensions of this direction, and their lengths drawn.
    void readSection() {
        const DesignData& d = d_;
        E_ = standard_ ? d.Sunpou(HashiChokkaku) : d.Sunpou(HashiHeiko);
        C_ = standard_ ? d.Sunpou(NakaChokkaku) : d.Sunpou(NakaHeiko);
        T0_ = standard_ ? d.HekiAtsu.Zenpeki : d.HekiAtsu.Sokuheki;
        T1_ = standard_ ? d.HekiAtsu.Kouheki : d.HekiAtsu.Sokuheki;
        double saki[2] = {0, 0}, nekone[2] = {0, 0}, hanchi[2] = {0, 0};
        if (standard_) {
            const auto& F = d.FootingData(0);
            for (int j = 0; j <= 1; ++j) {
                haba_[j] = F.Haba(j);
                saki[j] = F.SakiTaka(j);
                nekone[j] = F.NekoneTaka(j);
                hanchi[j] = F.Hanchi(j);
            }
        }
        kbn_ = d.FootingData(houkou_).Kbn;
        h_ = d.Sunpou(Hanchi), Tp_ = d.Sunpou(Kakuheki), ts_ = d.Sunpou(Teiban);
        for (int j = 0; j <= 1; ++j) {
            W_[j] = cint(haba_[j] * k_);
            Ht_[j] = cint(saki[j] * k_);
            Hr_[j] = cint(nekone[j] * k_);
            Hh_[j] = cint(hanchi[j] * k_);
        }
        Lz_ = cint(d.TeibanZenchou(houkou_) * k_);
        t0_ = cint(T0_ * k_), t1_ = cint(T1_ * k_);
    }

    double Xc(int i) const { return P_(i) * k_; }

    void text(int x, int y, int size, const std::string& sizeText, const std::string& t) {
        fig_.Write_ZuK(x, y, sizeText, t);
        if (texts_) texts_->push_back(textBox(x, y, t, size, TextRun::Across));
    }

    // 1. Slab outline (zero-length records where a footing is absent); the
    // tops of the walls stay open.
    void slabOutline() {
        const int16_t X = X_, Y = Y_, XL = XL_, XR = XR_, XE = XE_;
        fig_.Write_ZuL(XL, Yt_, XL, sub(sub(Y, Hr_[0]), Hh_[0]));
        fig_.Write_ZuL(sub(XL, Hh_[0]), sub(Y, Hr_[0]), XL, sub(sub(Y, Hr_[0]), Hh_[0]));
        fig_.Write_ZuL(sub(XL, Hh_[0]), sub(Y, Hr_[0]), X, sub(Y, Ht_[0]));
        fig_.Write_ZuL(X, Y, X, sub(Y, Ht_[0]));
        fig_.Write_ZuL(X, Y, XE, Y);
        fig_.Write_ZuL(XE, sub(Y, Ht_[1]), XE, Y);
        fig_.Write_ZuL(XE, sub(Y, Ht_[1]), add(XR, Hh_[1]), sub(Y, Hr_[1]));
        fig_.Write_ZuL(XR, sub(sub(Y, Hr_[1]), Hh_[1]), add(XR, Hh_[1]), sub(Y, Hr_[1]));
        fig_.Write_ZuL(XR, sub(sub(Y, Hr_[1]), Hh_[1]), XR, Yt_);
    }

    // 2. The rooms' inner faces, haunches and slab tops, left to right.
    void roomFaces() {
        const double h = h_, k = k_;
        double o = 0;
        for (int r = 1; r <= n_; ++r) {
            if (r == 2) o = E_ + Tp_;
            if (r >= 3) o += C_ + Tp_;
            const double w = (r == 1 || r == n_) ? E_ : C_;
            const int16_t xL = cint((T0_ + haba_[0] + o) * k + X_);
            const int16_t yH = cint(Y_ - (ts_ + h) * k);
            const int16_t xA = cint(xL + h * k);
            const int16_t yA = cint(yH + h * k);
            const int16_t xB = cint(xA + (w - 2 * h) * k);
            const int16_t xC = cint(xB + h * k);
            const int16_t yC = cint(yA - h * k);
            fig_.Write_ZuL(xL, Yt_, xL, yH);
            fig_.Write_ZuL(xA, yA, xL, yH);
            fig_.Write_ZuL(xA, yA, xB, yA);
            fig_.Write_ZuL(xC, yC, xB, yA);
            fig_.Write_ZuL(xC, yC, xC, Yt_);
            floors_.push_back({xL, yH, xA, yA, xB, xC});
        }
    }

    // 3. Names of the two ends.
    void endNames() {
        const auto& names = standard_ ? d_.UmiRikuName : d_.TeitouTeikanName;
        const int16_t yN = cint(Y_ - 350 * a_ * 0.5 + 50 * a_);
        const std::string textName = data::ZuTextSize(100 * a_, 100 * a_, 0);
        const int16_t sizeName = cint(100 * a_);
        text(cint(X_ - 100 * a_ - 300 * a_), yN, sizeName, textName, names(0));
        text(cint(XE_ + 100 * a_), yN, sizeName, textName, names(1));
    }

    bool footingL() const {
        return kbn_ == data::FootingKbn::Ryougawa || kbn_ == data::FootingKbn::Umigawa;
    }
    bool footingR() const {
        return kbn_ == data::FootingKbn::Ryougawa || kbn_ == data::FootingKbn::Rikugawa;
    }

    // The texts of the dimension chain at the two ends: the footing widths,
    // the half thicknesses of the end walls and the spans next to them, each
    // centred on its length over the line. A half thickness is a short
    // length between two longer ones; when its text would cover the text of
    // the footing or of the span beside it (a wall 0.45 thick beside a
    // footing 1.0 wide at 150 units per m: "1.000" over "0.225" by 15), it
    // stands under the line, 1.1 text sizes down, beside the wall's centre
    // line on the room's side, clear of the lines that reach the line from
    // below and of the texts over it.
    //
    // The lengths printed are the differences of the positions the loads are
    // laid out on, each rounded to the millimetre by the data's rounding
    // method: the chain then adds up to the slab length. Half a wall's
    // thickness formatted on its own can differ by the last millimetre (a
    // wall 0.465 behind a 1.0 footing, rounded half to even: centre line
    // 1.232, half thickness "0.233"). Where there is a footing, its root on
    // the wall's outer face lies between the slab end and the centre line;
    // without one the outer face is the slab end.
    EndWallTexts endWallTexts() const {
        const auto& P = P_;
        const int n = n_, s = s_;
        const double faceL = P(n + 3) > P(0) && P(n + 3) < P(1) ? P(n + 3) : P(0);
        const double faceR = P(n + 4) > P(n + 1) && P(n + 4) < P(n + 2) ? P(n + 4) : P(n + 2);
        EndWallTexts t;
        t.footL = metres(faceL - P(0)), t.footR = metres(P(n + 2) - faceR);
        t.wallL = metres(P(1) - faceL), t.wallR = metres(faceR - P(n + 1));
        const std::string spanL = metres(P(2) - P(1)), spanR = metres(P(n + 1) - P(n));
        t.xFootL = centred(X_ + W_[0] * 0.5, data::Len(t.footL), s);
        t.xFootR = centred(XE_ - W_[1] * 0.5, data::Len(t.footR), s);
        const int16_t xWallL = centred(XL_ + t0_ * 0.5, data::Len(t.wallL), s);
        const int16_t xWallR = centred(XR_ - t1_ * 0.5, data::Len(t.wallR), s);
        const int16_t xSpanL = centred(X_ + Xc(2) - (Xc(2) - Xc(1)) * 0.5, data::Len(spanL), s);
        const int16_t xSpanR =
            centred(X_ + Xc(n + 1) - (Xc(n + 1) - Xc(n)) * 0.5, data::Len(spanR), s);
        const int16_t yUnder = add(Yd_, cint(1.1 * s));
        t.atWallL[0] = xWallL, t.atWallL[1] = Yd_;
        t.atWallR[0] = xWallR, t.atWallR[1] = Yd_;
        if ((footingL() && textsCover(t.xFootL, t.footL, xWallL, t.wallL, s)) ||
            textsCover(xWallL, t.wallL, xSpanL, spanL, s)) {
            t.atWallL[0] = add(cint(XL_ + t0_ * 0.5), g_);
            t.atWallL[1] = yUnder;
        }
        if ((footingR() && textsCover(xWallR, t.wallR, t.xFootR, t.footR, s)) ||
            textsCover(xSpanR, spanR, xWallR, t.wallR, s)) {
            t.atWallR[0] = cint(XR_ - t1_ * 0.5 - g_ - data::Len(t.wallR) * s * 0.5);
            t.atWallR[1] = yUnder;
        }
        return t;
    }

    // 4. to 7. The footing widths and the half thicknesses of the end walls.
    void endDimensions(const EndWallTexts& t) {
        const int16_t X = X_, Y = Y_, XL = XL_, XR = XR_, XE = XE_;
        if (footingL()) {
            fig_.Write_ZuL(X, Ye_, X, sub(sub(Y, Ht_[0]), g_));
            fig_.Write_ZuY(X, Yd_, XL, Yd_, head_, head_, 2);
            text(t.xFootL, Yd_, s_, textS_, t.footL);
        }
        fig_.Write_ZuL(XL, Ye_, XL, cint(Y - 500 * a_ - g_));
        fig_.Write_ZuL(XL, Yd_, cint(XL + t0_ * 0.5), Yd_);
        text(t.atWallL[0], t.atWallL[1], s_, textS_, t.wallL);
        fig_.Write_ZuL(XR, Ye_, XR, cint(Y - 500 * a_ - g_));
        fig_.Write_ZuL(XR, Yd_, cint(XR - t1_ * 0.5), Yd_);
        text(t.atWallR[0], t.atWallR[1], s_, textS_, t.wallR);
        if (footingR()) {
            fig_.Write_ZuL(XE, Ye_, XE, sub(sub(Y, Ht_[1]), g_));
            fig_.Write_ZuY(XE, Yd_, XR, Yd_, head_, head_, 2);
            text(t.xFootR, Yd_, s_, textS_, t.footR);
        }
    }

    // 8. Wall centre lines, the centre-to-centre spans and the room labels.
    void spansAndLabels() {
        for (int i = 1; i <= n_ + 1; ++i) {
            const int16_t xi = cint(X_ + Xc(i));
            fig_.Write_ZuL(xi, Ye_, xi, cint(Y_ - 50 * a_));
            if (i > n_) break;
            const double m = X_ + Xc(i + 1) - (Xc(i + 1) - Xc(i)) * 0.5;
            fig_.Write_ZuY(xi, Yd_, cint(X_ + Xc(i + 1)), Yd_, head_, head_, 2);
            const std::string span = metres(P_(i + 1) - P_(i));
            text(centred(m, data::Len(span), s_), Yd_, s_, textS_, span);
            roomLabel(i, m);
        }
    }

    // The label stands at a fixed height over the slab's underside; the
    // slab is drawn to the scale, so in a short section (one room: about
    // 430 units per m) the slab top of a 0.8 m slab rose to y 658 and ran
    // through the label (628 to 678). A label that the floor would cross,
    // or pass less than g under, then stands g over it, no higher than g
    // under the dimension line. A slab drawn higher than the label and
    // g over it (a section shorter still) keeps the label in its body.
    void roomLabel(int i, double m) {
        const int16_t yLabel = cint(Y_ - 645 * a_ * 0.5);
        const std::string label = moments::roomMark(i, houkou_) + "室";
        const int16_t xLabel = centred(m, data::Len(label), s_);
        const double floorTop =
            floors_[static_cast<std::size_t>(i - 1)].top(xLabel, xLabel + textLength(label, s_));
        int16_t y = yLabel;
        if (floorTop < yLabel + g_ && floorTop > yLabel - s_ - g_)
            y = std::max(cint(std::floor(floorTop) - g_), add(add(Yd_, g_), s_));
        text(xLabel, y, s_, textS_, label);
    }

    const DesignData& d_;
    RowTarget fig_;
    std::vector<RowTextBox>* texts_;
    const int houkou_;
    const double a_;
    const int n_;
    const int16_t X_, Y_;
    const bool standard_;
    const decltype(DesignData::TeibanIchi)& P_;
    const double k_;  // units per m
    double E_ = 0, C_ = 0, T0_ = 0, T1_ = 0, h_ = 0, Tp_ = 0, ts_ = 0;
    double haba_[2] = {0, 0};
    int kbn_ = 0;
    int16_t W_[2] = {}, Ht_[2] = {}, Hr_[2] = {}, Hh_[2] = {};
    int16_t Lz_ = 0, t0_ = 0, t1_ = 0;
    int16_t Yt_ = 0, Yd_ = 0, Ye_ = 0, g_ = 0, s_ = 0;
    std::string textS_;
    double head_ = 0;
    int16_t XL_ = 0, XR_ = 0, XE_ = 0;  // outer faces of the end walls, right end
    std::vector<RoomFloor> floors_;
};

void drawKeyPlan(const DesignData& d, RowTarget fig, int gentenX, int gentenY, double a, double b,
                 int houkou, std::vector<RowTextBox>* texts) {
    KeyPlan(d, fig, gentenX, gentenY, a, b, houkou, texts).draw();
}

}  // namespace

void Out_ZuKasituDanmen(const DesignData& d, FigureFile& fig, int gentenX, int gentenY, double a,
                        double b, int houkou) {
    drawKeyPlan(d, RowTarget{&fig}, gentenX, gentenY, a, b, houkou, nullptr);
}

std::vector<RowTextBox> KasituDanmenTextBoxes(const DesignData& d, int gentenX, int gentenY,
                                              double a, double b, int houkou) {
    std::vector<RowTextBox> boxes;
    drawKeyPlan(d, RowTarget{nullptr}, gentenX, gentenY, a, b, houkou, &boxes);
    return boxes;
}

namespace {
// One row of the load distribution: its captions, base line and outline,
// the ordinates with their values and the labels of their formulas, and
// the dimension chain of its break point. `rowValues`: the boxes of the
// row's value texts, measured before (empty when the row is being
// measured); `valuesOut` receives those of this pass; `drawn`, when given,
// what the row drew.
class LoadRow {
  public:
    LoadRow(const DesignData& d, RowTarget fig, const KajuuBunpuWaku& waku,
            const TeibanKajuuRec& kajuu, const RowCaptions& captions, PointLabels labels,
            RowDrawing* drawn, const std::vector<RowTextBox>& rowValues)
        : fig_(fig),
          kajuu_(kajuu),
          captions_(captions),
          drawn_(drawn),
          rowValues_(rowValues),
          f_(waku.bairitsu),
          s_(waku.shukushaku),
          z_(waku.kajuuShukushaku),
          n_(slab::roomCount(d, waku.houkou)),
          X_(zuv::checkedInt16(waku.gentenX)),
          KY_(zuv::checkedInt16(waku.kijunY)),
          L_(cint(d.TeibanZenchou(waku.houkou) * s_ * f_)),
          ts_(cint(d.KajuuZuMoji * f_)),
          g_(cint(10 * f_)),
          amin_(cint(31.25 * f_)),
          h_(std::round(25 * f_)),
          seaFooting_(d.FootingData(waku.houkou).Haba(0) > 0.0001),
          landFooting_(d.FootingData(waku.houkou).Haba(1) > 0.0001),
          showLabels_(labels == PointLabels::Shown),
          mask_(d.KajuuFormat),
          textV_(data::ZuTextSize(ts_, ts_, 90)),
          textH_(data::ZuTextSize(ts_, ts_, 0)),
          extentMin_(std::fabs(kajuu.MinChi) * z_ * f_),
          yS_(cint(KY_ - (10 * ts_) / 2.0 - extentMin_)),
          c_(cint(70 * f_)),
          xCap_(cint(add(X_, L_) + 100 * f_)) {
        fig_.lines = &lines_;
        measureCaptions();
        readChainMarks();
    }

    void draw(std::vector<RowTextBox>* valuesOut) {
        captionsAndBaseLine();
        for (int i = 0; i <= n_ + 1; ++i) {
            segmentStart(i);
            segmentOutline(i);
            segmentEnd(i);
            if (kajuu_.Bunkatsu(i)) convertedShape(i);
        }
        convertedLabels();
        if (drawn_) drawn_->lines.insert(drawn_->lines.end(), lines_.begin(), lines_.end());
        if (valuesOut) *valuesOut = std::move(values_);
    }

  private:
    enum class Place { Standard, Beyond, Above };

    int16_t px(double x) const { return cint(x * s_ * f_ + X_); }
    int16_t pxr(double x) const { return cint(x * s_ * f_ + X_ + ts_); }
    int16_t py(double v) const { return cint(v * z_ * f_ + KY_); }
    static int lenOf(double v) { return data::Len(data::Format(v, "0.000")); }
    void keep(const RowTextBox& b) {
        if (drawn_) drawn_->texts.push_back(b);
    }

    // The captions right of the row, from their first written character (a
    // leading blank covers nothing) to their end.
    void measureCaptions() {
        const std::string_view lines[4] = {captions_.t1, captions_.t2, captions_.t3, captions_.t4};
        for (int k = 0; k < 4; ++k) {
            const std::string_view t = lines[k];
            const std::size_t lead = t.find_first_not_of(' ');
            if (lead == std::string_view::npos) continue;
            RowTextBox b = textBox(xCap_, KY_ + (k - 1) * c_, t, c_, TextRun::Across);
            b.left = cint(xCap_ + lead * c_ / 2.0);
            captionBoxes_.push_back(b);
        }
    }

    // The marks of the break's dimension chain rise from the base line on
    // the side away from the break's ordinate, where the values of loads of
    // the break's sign stand with their feet at their ordinates. A value
    // whose foot stands on a mark (the break's own, the ends of the broken
    // segment) had the mark running along its whole length, over its
    // decimal point ("-280.00" read as "-28000"): it stands g left of the
    // mark instead.
    void readChainMarks() {
        if (kajuu_.TenSuu < 0 || kajuu_.TenSuu > n_ + 1) return;
        const auto& B = kajuu_.Ten(kajuu_.TenSuu);
        const double ore = B.TotsuKyori;
        chainUp_ = B.Chi(2) >= 0;
        if (std::fabs(ore) < 0.00001)
            chainMarks_ = {px(B.X(0)), px(B.X(2)), px(B.X(1))};
        else if (ore > 0)
            chainMarks_ = {px(B.X(0)), px(B.X(2)), px(B.X(2) + ore)};
        else
            chainMarks_ = {px(B.X(2) + ore), px(B.X(2)), px(B.X(1))};
    }

    // The ordinate of load v at position x: an arrow from the outline to the
    // base line, a plain line when it is too short for an arrow head.
    void ordinate(double x, double v) {
        const int16_t xx = px(x), ye = py(v);
        if (std::abs(sub(ye, KY_)) > amin_)
            fig_.Write_ZuY(xx, ye, xx, KY_, h_, h_, 1);
        else
            fig_.Write_ZuL(xx, ye, xx, KY_);
    }

    // The value moved to `side` past the values written before it (two
    // points closer than a text size, a break point 0.125 m from a wall,
    // would have their values written over each other) and, beside the
    // chain's marks, past the marks too: a mark through a value covers its
    // digits, so such a value stands past the mark, starting at it when
    // moved right, ending g before it when moved left.
    RowTextBox slide(RowTextBox b, bool besideMarks, Away side) const {
        const int markGap = side == Away::Right ? 0 : g_;
        for (bool moved = true; moved;) {
            moved = passBoxes(b, values_, side);
            if (besideMarks) moved = passUprightLines(b, chainMarks_, side, markGap) || moved;
        }
        return b;
    }

    // Writes the value, upright, and returns the box it was written in (its
    // anchor the box's right end and foot).
    RowTextBox valueText(int16_t xt, double v, Place place) {
        const bool besideMarks = place == Place::Standard && (v >= 0) == chainUp_;
        if (besideMarks &&
            std::find(chainMarks_.begin(), chainMarks_.end(), xt) != chainMarks_.end())
            xt = sub(xt, g_);
        double yt = 0;
        switch (place) {
            case Place::Standard: yt = v >= 0 ? KY_ - g_ : KY_ + lenOf(v) * ts_ / 2.0 + g_; break;
            case Place::Beyond:
                yt = KY_ + std::fabs(v) * z_ * f_ + lenOf(v) * ts_ / 2.0 + g_;
                break;
            case Place::Above: yt = KY_ - std::fabs(v) * z_ * f_ - g_; break;
        }
        const std::string text = data::Format(v, mask_);
        const int16_t y = cint(yt);
        const RowTextBox at = textBox(xt, y, text, ts_, TextRun::Upright);
        RowTextBox b = slide(at, besideMarks, Away::Right);
        // The captions stand 100 right of the row's end, the end value one
        // text size right of its ordinate: a second value at the end (the
        // load of a converted footing before its conversion, on the same
        // side of the base line) moved right beside it reached into the
        // captions at the larger text size ("-30.08" 20 into "静穏時"). A
        // value that would cover a caption so stands left of the value
        // beside it instead, left of the ordinate.
        if (b.left != at.left)
            for (const RowTextBox& cap : captionBoxes_)
                if (b.covers(cap)) {
                    b = slide(at, besideMarks, Away::Left);
                    break;
                }
        values_.push_back(b);
        keep(b);
        fig_.Write_ZuK(zuv::checkedInt16(b.right), y, textV_, text);
        return b;
    }

    // The label of a point stands at the point's anchor `xt`, on the label
    // line `yAt(x)` of its anchor x, running up from it. A value moved
    // beside the value of a point less than a text size away (the end of a
    // room and the start and end of the end wall's half thickness) leaves
    // its label at the anchor, where it would cover the label of that
    // point: the formulas of the design load were written over each other.
    // Such a label stands with its value, at `xv`; every other label keeps
    // its anchor. The label of a converted value (換算値) stands beside the
    // value itself (convertedLabels), whether the row shows its formulas or
    // not.
    template <class YAt>
    void label(int16_t xt, const RowTextBox& value, const YAt& yAt, const std::string& text) {
        if (text == data::KanzanchiMei) {
            converted_.push_back(value);
            return;
        }
        if (!showLabels_) return;
        const int16_t xv = zuv::checkedInt16(value.right);
        int16_t x = xt;
        int16_t y = yAt(x);
        if (xv != xt)
            for (const RowTextBox& o : labelBoxes_)
                if (textBox(x, y, text, ts_, TextRun::Upright).covers(o)) {
                    x = xv;
                    y = yAt(x);
                    break;
                }
        // A value left at its anchor less than a text size from the label
        // before it (three points of the end wall, their values clear of
        // each other, their longer labels not): the label moves on right
        // until it stands clear.
        const RowTextBox clear =
            moveClear(textBox(x, y, text, ts_, TextRun::Upright), labelBoxes_, Away::Right);
        if (clear.right != x) {
            x = zuv::checkedInt16(clear.right);
            y = yAt(x);
        }
        fig_.Write_ZuK(x, y, textV_, text);
        labelBoxes_.push_back(textBox(x, y, text, ts_, TextRun::Upright));
        keep(labelBoxes_.back());
    }
    // A label on the line of the row's labels.
    void labelAtRowLine(int16_t xt, const RowTextBox& value, const std::string& text) {
        label(
            xt, value, [&](int16_t) { return yS_; }, text);
    }

    // Label height of a value at the converted segment: 13 text sizes below
    // its outline, where the value stands beyond the outline too. The room
    // between them takes a label of about 17 columns; a longer one
    // ("1.1D\D0+1.2ΔR+1.2U", 19 columns) would run up into the value, and
    // moves down until it stands half a text size under it.
    int16_t yConverted(double v, int16_t xt, const std::string& text) const {
        const int16_t yt = cint(KY_ + std::fabs(v) * z_ * f_ + (10 * ts_) / 2.0 + (16 * ts_) / 2.0);
        if (!showLabels_) return yt;
        const int length = cint(textLength(text, ts_));
        const RowTextBox b = moveClear(RowTextBox{xt - ts_, xt, yt - length, yt}, values_,
                                       Away::Down, static_cast<int>(cint(ts_ / 2.0)));
        return zuv::checkedInt16(b.bottom);
    }

    // 1. Captions and 2. the base line.
    void captionsAndBaseLine() {
        const std::string textC = data::ZuTextSize(c_, c_, 0);
        fig_.Write_ZuK(xCap_, sub(KY_, c_), textC, captions_.t1);
        fig_.Write_ZuK(xCap_, KY_, textC, captions_.t2);
        fig_.Write_ZuK(xCap_, add(KY_, c_), textC, captions_.t3);
        fig_.Write_ZuK(xCap_, add(KY_, add(c_, c_)), textC, captions_.t4);
        fig_.Write_ZuL(X_, KY_, add(X_, L_), KY_);
    }

    // 3. The segments. The neighbours (i - 1) and (i + 1) are read only
    // where a rule needs them: segment 0 has no left neighbour and segment
    // n + 1 no right one.
    //
    // Where the value of a segment's start stands; nothing when the end of
    // the segment before writes it.
    std::optional<int16_t> startAnchor(int i) const {
        const auto& T = kajuu_.Ten(i);
        const double v = T.Chi(0);
        const bool right = i == 1 || (i == n_ + 1 && landFooting_);
        const int16_t base = right ? pxr(T.X(0)) : px(T.X(0));
        if (i == 0) return base;
        const auto& P = kajuu_.Ten(i - 1);
        if (kajuu_.Bunkatsu(i))
            return (v > 0 && std::fabs(v - P.Chi(1)) > 0.0001) ? pxr(T.X(0)) : base;
        if (!kajuu_.Bunkatsu(i - 1)) return std::fabs(v - P.Chi(1)) > 0.0001 ? pxr(T.X(0)) : base;
        if ((v > 0 && std::fabs(v - P.Chi(1)) > 0.0001) ||
            (v < 0 && std::fabs(v - P.Moto(1)) > 0.0001))
            return pxr(T.X(0));
        if ((i == 1 && seaFooting_) || (i == n_ + 1 && landFooting_)) return base;
        // The downward shape of the converted span ends on this value and
        // leaves its end text to this start (3.5), so the start writes it:
        // otherwise the ordinate at the wall stood without its value, and
        // without its formula in the design-load row.
        if (v < 0) return pxr(T.X(0));
        return std::nullopt;
    }

    // 3.1 Start of the segment.
    void segmentStart(int i) {
        const auto& T = kajuu_.Ten(i);
        const double v = T.Chi(0);
        if (std::fabs(v) <= 0.0001) return;
        ordinate(T.X(0), v);
        const std::optional<int16_t> xt = startAnchor(i);
        if (!xt) return;
        const bool converted = kajuu_.Bunkatsu(i);
        const RowTextBox value = valueText(*xt, v, converted ? Place::Beyond : Place::Standard);
        label(
            *xt, value, [&](int16_t x) { return converted ? yConverted(v, x, T.Mei1(0)) : yS_; },
            T.Mei1(0));
    }

    // 3.2 Outline, with the break point and 3.3 its dimension chain.
    void segmentOutline(int i) {
        const auto& T = kajuu_.Ten(i);
        if (i != kajuu_.TenSuu) {
            fig_.Write_ZuL(px(T.X(0)), py(T.Chi(0)), px(T.X(1)), py(T.Chi(1)));
            return;
        }
        if (std::fabs(T.Chi(2)) > 0.0001) {
            ordinate(T.X(2), T.Chi(2));
            valueText(px(T.X(2)), T.Chi(2), Place::Standard);
        }
        fig_.Write_ZuL(px(T.X(0)), py(T.Chi(0)), px(T.X(2)), py(T.Chi(2)));
        fig_.Write_ZuL(px(T.X(2)), py(T.Chi(2)), px(T.X(1)), py(T.Chi(1)));
        breakChain(T);
    }

    // One dimension of the chain: from A to B, its length printed centred
    // on it (the centring counts `len` characters).
    struct Dimension {
        double A, B;
        std::string text;
        int16_t x;
    };
    Dimension dimension(double A, double B, double length, int len) const {
        const double m = (A + (B - A) / 2) * s_ * f_ + X_;
        return Dimension{A, B, data::Format(length, "0.000"), cint(m - len * ts_ / 4.0)};
    }
    double endOf(const Dimension& dim) const { return dim.x + data::Len(dim.text) * ts_ / 2.0; }

    // The chain's marks and its two dimensions, each text centred on its
    // length. Two short lengths side by side (a break 0.45 m into a footing
    // 1.0 m wide, 66 and 80 units at 146 units per m) have texts longer
    // than themselves, centred so that they run into each other. Then each
    // stands on its own side of the break's mark, g clear of it; texts that
    // kept clear stay centred.
    void chainDimensions(const data::KajuuTenRec& T, double (&marks)[3], Dimension& first,
                         Dimension& second) const {
        const double x0 = T.X(0), x1 = T.X(1), x2 = T.X(2), ore = T.TotsuKyori;
        if (std::fabs(ore) < 0.00001) {
            marks[0] = x0, marks[1] = x2, marks[2] = x1;
            first = dimension(x0, x2, x2 - x0, lenOf(x2 - x0));
            second = dimension(x2, x1, x1 - x2, lenOf(x1 - x2));
        } else if (ore > 0) {
            marks[0] = x0, marks[1] = x2, marks[2] = x2 + ore;
            first = dimension(x0, x2, x2 - x0, lenOf(x2 - x0));
            second = dimension(x2, x2 + ore, std::fabs(ore), lenOf(ore));
        } else {
            marks[0] = x2 + ore, marks[1] = x2, marks[2] = x1;
            first = dimension(x2 + ore, x2, std::fabs(ore), lenOf(ore));
            second = dimension(x2, x1, x1 - x2, lenOf(x1 - x2));
        }
        if (textsCover(first.x, first.text, second.x, second.text, ts_)) {
            const int16_t mid = px(x2);
            const int16_t leftOfMark = cint(mid - g_ - data::Len(first.text) * ts_ * 0.5);
            first.x = std::min(first.x, leftOfMark);
            second.x = std::max(second.x, add(mid, g_));
        }
    }

    // 3.3 The chain lies on the side of the base line away from the
    // break-point ordinate. The dimension line stands 4.5 text sizes off the
    // base line, beyond the values of up to eight characters. A longer value
    // on that side under the chain ("-1300.00", placed as "-1300.000") would
    // reach through the line into the texts: then the line and its texts
    // stand g beyond the farthest such value.
    void breakChain(const data::KajuuTenRec& T) {
        const bool up = T.Chi(2) >= 0;
        const double e = up ? 0.0 : static_cast<double>(ts_);
        double marks[3];
        Dimension first, second;
        chainDimensions(T, marks, first, second);
        double dd = (up ? -4.5 : 4.5) * ts_ * f_;
        const double left = std::min({double(px(marks[0])), double(first.x), double(second.x)});
        const double right = std::max({double(px(marks[2])), endOf(first), endOf(second)});
        for (const RowTextBox& o : rowValues_) {
            if (!(o.left < right && left < o.right)) continue;
            if (!up && o.bottom > KY_ + dd) dd = o.bottom + g_ - KY_;
            if (up && o.top < KY_ + dd) dd = o.top - g_ - KY_;
        }
        const int16_t yd = cint(KY_ + dd);
        for (double p : marks) fig_.Write_ZuL(px(p), KY_, px(p), yd);
        for (const Dimension& dim : {first, second}) {
            fig_.Write_ZuY(px(dim.A), yd, px(dim.B), yd, h_, h_, 2);
            const int16_t yt = cint(KY_ + dd + e);
            fig_.Write_ZuK(dim.x, yt, textH_, dim.text);
            chainTexts_.push_back({dim.x, cint(endOf(dim)), yt - ts_, yt});
            keep(chainTexts_.back());
        }
    }

    // 3.4 End of the segment.
    void segmentEnd(int i) {
        const auto& T = kajuu_.Ten(i);
        const double v = T.Chi(1);
        if (i == n_ + 1) {
            if (std::fabs(v) <= 0.0001) return;
            ordinate(T.X(1), v);
            labelAtRowLine(pxr(T.X(1)), valueText(pxr(T.X(1)), v, Place::Standard), T.Mei1(1));
            return;
        }
        const auto& N = kajuu_.Ten(i + 1);
        const bool converted = kajuu_.Bunkatsu(i);
        const bool continued =
            std::fabs(v - N.Chi(0)) <= 0.0001 && std::fabs(T.X(1) - N.X(0)) <= 0.0001 && !converted;
        if (continued || std::fabs(v) <= 0.0001) return;
        ordinate(T.X(1), v);
        const int16_t xt = px(T.X(1));
        const RowTextBox value = valueText(xt, v, converted ? Place::Beyond : Place::Standard);
        label(
            xt, value,
            [&](int16_t x) {
                return converted ? yConverted(v, x, T.Mei1(1))
                                 : cint(KY_ - (10 * ts_) / 2.0 - extentMin_ + g_);
            },
            T.Mei1(1));
    }

    // 3.5 Shape before conversion of the converted segment.
    void convertedShape(int i) {
        const auto& T = kajuu_.Ten(i);
        const double m1 = T.Moto(0), m2 = T.Moto(1);
        if (std::fabs(m1) > 0.0001 &&
            (i == 0 || !(std::fabs(kajuu_.Ten(i - 1).Chi(1) - m1) <= 0.0001 &&
                         std::fabs(kajuu_.Ten(i - 1).X(1) - T.X(0)) <= 0.0001))) {
            ordinate(T.X(0), m1);
            const int16_t xt = i == 0 ? px(T.X(0)) : pxr(T.X(0));
            labelAtRowLine(xt, valueText(xt, m1, Place::Above), T.Mei2(0));
        }
        fig_.Write_ZuL(px(T.X(0)), py(m1), px(T.X(1)), py(m2));
        bool endWritten = std::fabs(m2) > 0.0001;
        if (i < n_ + 1) {
            const bool footingEnd = (i == 0 && seaFooting_) || (i == n_ && landFooting_);
            if (std::fabs(m2 - kajuu_.Ten(i + 1).Chi(0)) <= 0.0001 && !footingEnd)
                endWritten = false;
        }
        if (endWritten) {
            ordinate(T.X(1), m2);
            const int16_t xt = i < n_ + 1 ? px(T.X(1)) : pxr(T.X(1));
            labelAtRowLine(xt, valueText(xt, m2, m2 <= 0 ? Place::Above : Place::Beyond),
                           T.Mei2(1));
        }
    }

    // 4. The labels of the converted values. A value that a conversion gave,
    // not a formula at its point, is labelled 換算値 beside it: written on
    // from the value's far end (away from the base line) a text size clear
    // of it, else in the column beside it, right or left, a fifth of a text
    // size clear, from the value's end nearest the base line; the first of
    // these places that reads as one with no text of the row (a value, a
    // formula, a dimension, a caption, a label placed before) and that no
    // line of the row runs through. Where none is free, it stands in the
    // column beside the value, right or left, slid on towards the value's
    // far end past the texts in the way, while it still shares a stretch of
    // the value's length (whichever is slid the less); only where neither
    // is, it is written on further along its value's line, past the texts
    // in the way. (On the line of the row's formulas it stood up to 13 text
    // sizes from its value, and beside a formula's column read as part of
    // the formula; between a caption right of the row's end value and the
    // formulas over it the label went on up the line, between the rows.)
    void convertedLabels() {
        const int size = ts_;
        for (const RowTextBox& value : converted_) {
            std::vector<PlacedText> taken;
            for (const auto* upright : {&values_, &labelBoxes_, &placedLabels_})
                for (const RowTextBox& o : *upright) taken.push_back({o, TextRun::Upright});
            for (const auto* across : {&chainTexts_, &captionBoxes_})
                for (const RowTextBox& o : *across) taken.push_back({o, TextRun::Across});
            const RowTextBox b = besideValue(value, taken);
            fig_.Write_ZuK(zuv::checkedInt16(b.right), zuv::checkedInt16(b.bottom), textV_,
                           data::KanzanchiMei);
            placedLabels_.push_back(b);
            // The rows beside keep the label's reading room clear.
            keep(withReadingRoom(b, TextRun::Upright, size));
            if (drawn_) drawn_->labels.push_back(b);
        }
    }

    // A text of the row with the way it runs.
    struct PlacedText {
        RowTextBox box;
        TextRun run;
    };

    // Where the label of `value` stands among the texts `taken`.
    RowTextBox besideValue(const RowTextBox& v, const std::vector<PlacedText>& taken) const {
        const int size = ts_;
        const int length = cint(textLength(data::KanzanchiMei, ts_));
        const int across = acrossRoom(size);
        const bool over = v.bottom <= KY_;  // the value stands over the base line
        const int nearTop = over ? v.bottom - length : v.top;
        const RowTextBox inLine =
            over ? RowTextBox{v.left, v.right, v.top - size - length, v.top - size}
                 : RowTextBox{v.left, v.right, v.bottom + size, v.bottom + size + length};
        // Beside the value in a column of its own, a label has no other
        // upright text within a text size on its far side, so that it cannot
        // be taken for the label of that text.
        const RowTextBox right{v.right + across, v.right + across + size, nearTop,
                               nearTop + length};
        const RowTextBox left{v.left - across - size, v.left - across, nearTop, nearTop + length};
        // The far side of a label in the column right (or left) of the value.
        const auto farSide = [&](const RowTextBox& b, bool onRight) {
            return onRight ? RowTextBox{b.right, b.right + size, b.top, b.bottom}
                           : RowTextBox{b.left - size, b.left, b.top, b.bottom};
        };
        const auto free = [&](const RowTextBox& b, const RowTextBox& far) {
            for (const PlacedText& o : taken)
                if (readAsOne(b, TextRun::Upright, o.box, o.run, size) ||
                    (o.run == TextRun::Upright && far.covers(o.box)))
                    return false;
            for (const RowLine& l : lines_)
                if (l.crosses(b)) return false;
            return true;
        };
        if (free(inLine, inLine)) return inLine;
        if (free(right, farSide(right, true))) return right;
        if (free(left, farSide(left, false))) return left;
        std::vector<RowTextBox> room;
        for (const PlacedText& o : taken)
            room.push_back(o.run == TextRun::Upright ? withReadingRoom(o.box, o.run, size) : o.box);
        const Away onwards = over ? Away::Up : Away::Down;
        // The column beside the value slid onwards, past the reading room of
        // the texts in the way, then a fifth of a text size at a time past
        // a line or a text on its far side, while it shares a stretch of
        // the value's length.
        const auto slid = [&](RowTextBox b, bool onRight) -> std::optional<RowTextBox> {
            const auto beside = [&] { return b.top < v.bottom && v.top < b.bottom; };
            while (beside()) {
                b = moveClear(b, room, onwards);
                if (!beside()) break;
                if (free(b, farSide(b, onRight))) return b;
                b.shift(0, over ? -across : across);
            }
            return std::nullopt;
        };
        const std::optional<RowTextBox> onRight = slid(right, true), onLeft = slid(left, false);
        if (onRight &&
            (!onLeft || std::abs(onRight->top - nearTop) <= std::abs(onLeft->top - nearTop)))
            return *onRight;
        if (onLeft) return *onLeft;
        return moveClear(inLine, room, onwards);
    }

    RowTarget fig_;
    const TeibanKajuuRec& kajuu_;
    const RowCaptions& captions_;
    RowDrawing* drawn_;
    const std::vector<RowTextBox>& rowValues_;
    const double f_;  // magnification
    const double s_;  // units per m
    const double z_;  // units per kN/m2
    const int n_;
    const int16_t X_, KY_, L_, ts_, g_, amin_;
    const double h_;
    const bool seaFooting_, landFooting_, showLabels_;
    const std::string& mask_;
    const std::string textV_, textH_;
    const double extentMin_;
    const int16_t yS_;
    const int16_t c_;     // caption text size
    const int16_t xCap_;  // the captions' anchor
    std::vector<RowTextBox> captionBoxes_;
    std::vector<int> chainMarks_;
    bool chainUp_ = false;
    // The values written upright so far and the labels, each as the box it
    // takes: one text size left of its anchor, running up from it.
    std::vector<RowTextBox> values_, labelBoxes_;
    std::vector<RowTextBox> chainTexts_;    // the texts of the dimension chain
    std::vector<RowTextBox> converted_;     // the converted values, to be labelled
    std::vector<RowTextBox> placedLabels_;  // their labels
    std::vector<RowLine> lines_;            // every line of the row
};

void drawLoadRow(const DesignData& d, RowTarget fig, const KajuuBunpuWaku& waku,
                 const TeibanKajuuRec& kajuu, const RowCaptions& captions, PointLabels labels,
                 RowDrawing* drawn, const std::vector<RowTextBox>& rowValues,
                 std::vector<RowTextBox>* valuesOut) {
    LoadRow(d, fig, waku, kajuu, captions, labels, drawn, rowValues).draw(valuesOut);
}

// The value texts of a row with a break point, which its dimension chain
// keeps clear of; none is needed for a row without one.
std::vector<RowTextBox> valuesForTheChain(const DesignData& d, const KajuuBunpuWaku& waku,
                                          const TeibanKajuuRec& kajuu, const RowCaptions& captions,
                                          PointLabels labels) {
    std::vector<RowTextBox> values;
    if (kajuu.TenSuu >= 0)
        drawLoadRow(d, RowTarget{nullptr}, waku, kajuu, captions, labels, nullptr, {}, &values);
    return values;
}

}  // namespace

void Out_ZuKajuuBunpu(const DesignData& d, FigureFile& fig, const KajuuBunpuWaku& waku,
                      const TeibanKajuuRec& kajuu, const RowCaptions& captions, PointLabels labels,
                      RowDrawing* drawn) {
    drawLoadRow(d, RowTarget{&fig}, waku, kajuu, captions, labels, drawn,
                valuesForTheChain(d, waku, kajuu, captions, labels), nullptr);
}

}  // namespace zuv::figures
