#include "design/rebar_rules/bar_editor.h"

#include <cmath>

#include "data/codes.h"
#include "data/not_computed.h"
#include "data/number_text.h"
#include "data/reinforcement_ratio.h"
#include "design/allowable_stress/stress_check.h"
#include "design/limit_state/ls_support.h"
#include "design/limit_state/section_checks.h"
#include "design/rebar_rules/hantei.h"
#include "platform/prompt.h"
#include "platform/runtime_error.h"
#include "platform/vb_number.h"

namespace zuv::design::rules {

using data::DesignData;
using namespace data::codes;

// ---------------------------------------------------------------------------
// The snapshot of a check point

namespace {

template <class T>
using CellMember = data::CellArray<T> DesignData::*;
template <class T>
using CaseMember = data::CaseCellArray<T> DesignData::*;

const CellMember<int16_t> kIntCells[] = {&DesignData::HaikinFlag, &DesignData::HaikinKei,
                                         &DesignData::HaikinKei2, &DesignData::HaikinMudJishinZumi,
                                         &DesignData::HaikinMiKeisan};
const CellMember<double> kDoubleCells[] = {
    &DesignData::TekkinAs,         &DesignData::HaikinPitch,     &DesignData::HaikinSigma,
    &DesignData::HaikinSigmaGc,    &DesignData::HaikinSigmaSKyo, &DesignData::HaikinSigmaCKyo,
    &DesignData::HaikinSigmaSe,    &DesignData::HaikinW,         &DesignData::HaikinTekkinHi,
    &DesignData::HaikinYuukouAtsu, &DesignData::HaikinBuzaiAtsu};
const CaseMember<double> kCaseCells[] = {&DesignData::TekkinAsn, &DesignData::HaikinMud,
                                         &DesignData::HaikinMudHi};

}  // namespace

struct KentouTenSnapshot::Cells {
    // Visits every cell value of (loc, set) in one fixed order.
    template <class D, class Fi, class Fd, class Fe>
    static void each(D& d, int loc, int set, Fi&& fi, Fd&& fd, Fe&& fe) {
        for (int p = 0; p <= 9; ++p)
            for (int l = 0; l <= 5; ++l) {
                for (auto m : kIntCells) fi((d.*m)(p, l, loc, set));
                for (auto m : kDoubleCells) fd((d.*m)(p, l, loc, set));
                for (auto m : kCaseCells)
                    for (int k = 0; k <= 3; ++k) fd((d.*m)(p, l, loc, k, set));
                fe(d.EnkaKekka(p, l, loc, set));
            }
    }
};

KentouTenSnapshot::KentouTenSnapshot(const DesignData& d, const data::RebarLocation& at)
    : loc_(at.loc),
      set_(at.set),
      wlim_(d.HaikinWlim(at.loc, at.set)),
      kaburi_(d.TekkinKaburi(at.loc, at.set)),
      nukedashi_(d.NukedashiKajuu),
      nukedashiSigma_(d.NukedashiSigma),
      footingSendan_(d.FootingSendan),
      sendanHokyou_(d.SendanHokyou) {
    Cells::each(
        d, at.loc, at.set, [this](int16_t v) { ints_.push_back(v); },
        [this](double v) { doubles_.push_back(v); },
        [this](const data::EnkaKekkaRec& v) { enka_.push_back(v); });
}

void KentouTenSnapshot::restore(DesignData& d) const {
    std::size_t i = 0, x = 0, e = 0;
    Cells::each(
        d, loc_, set_, [&](int16_t& v) { v = ints_.at(i++); },
        [&](double& v) { v = doubles_.at(x++); },
        [&](data::EnkaKekkaRec& v) { v = enka_.at(e++); });
    d.HaikinWlim(loc_, set_) = wlim_;
    d.TekkinKaburi(loc_, set_) = kaburi_;
    d.NukedashiKajuu = nukedashi_;
    d.NukedashiSigma = nukedashiSigma_;
    d.FootingSendan = footingSendan_;
    d.SendanHokyou = sendanHokyou_;
}

bool KentouTenSnapshot::sameCells(const KentouTenSnapshot& other) const {
    return loc_ == other.loc_ && set_ == other.set_ && ints_ == other.ints_ &&
           doubles_ == other.doubles_ && sendanHokyou_ == other.sendanHokyou_;
}

// ---------------------------------------------------------------------------
// Texts and colours

namespace {

using data::kBaiPitchBit;
using data::kSiyouBit;
// Shown in place of a pull-out value of a partition cell without bars.
constexpr const char* kNoBars = "鉄筋なし";

std::string plain(double v) { return generalNumber(v); }
std::string plain(const data::OptionalNumber& v) { return v ? generalNumber(*v) : std::string(); }
std::string fixed(double v, const char* mask) { return data::Format(v, mask); }
// A judged value with `decimals` beside its limit: one judged over the limit
// (NG) never shows the limit's own figure or one below it (a γi·σ'c of 9.603
// over 0.4·f'ck = 9.60 shows 9.61, not a red 9.60 beside 9.60), as the member
// design report prints it; any other value is shown as fixed() shows it.
std::string fixedJudged(double v, int decimals, double limit, int16_t code) {
    return data::FormatKetaVerdict(0, decimals, v, limit, code == HanteiKbn::NG);
}

ResultText text(const char* name, int index, std::string t) {
    return {name, index, std::move(t), std::nullopt};
}
ResultText judged(const char* name, int index, std::string t, int16_t code) {
    return {name, index, std::move(t), Set_HanteiForeColor(code)};
}

// What a cell whose bars have no area shows (the bar table lacks their
// pair; the member design made none of its checks): "---" for every value
// that takes the area, a judged one in the colour of a check not satisfied,
// never a 0 that reads as a pass.
constexpr const char* kNotMade = data::kNotComputedText;
ResultText notMadeJudged(const char* name, int index) {
    return judged(name, index, kNotMade, HanteiKbn::NG);
}

// The reinforcement ratio of a grid cell as its label shows it, "---" where
// its bars have no area.
std::string gridPw(const DesignData& d, const data::RebarCell& c) {
    return data::checksMade(d, c) ? plain(data::cellOf(d.HaikinTekkinHi, c)) : kNotMade;
}

// The reinforcement ratio of a cell, "---" in red where its bars have no area.
ResultText pwText(const DesignData& d, const data::RebarCell& c) {
    if (!data::checksMade(d, c)) return {"LblPw", -1, kNotMade, TextColour::LightRed};
    const double pw = data::cellOf(d.HaikinTekkinHi, c);
    return {"LblPw", -1, plain(pw), pwColour(pw, data::Cal_ZairyouTeisuu(d))};
}

bool isWallOrSlab(int loc) {
    return (loc >= HaikinIchi::SokuhekiFirst && loc <= HaikinIchi::SokuhekiLast) ||
           data::isSlabLocation(loc);
}

}  // namespace

TextColour Set_HanteiForeColor(int16_t code) {
    switch (code) {
        case HanteiKbn::NG: return TextColour::LightRed;
        case HanteiKbn::Sikii: return TextColour::LightGreen;
        default: return TextColour::Black;
    }
}

TextColour pwColour(double pw, double pb75) {
    if (pw < 0.0015) return TextColour::LightRed;
    if (pw < 0.002) return TextColour::Orange;
    return pb75 >= pw ? TextColour::WindowText : TextColour::LightRed;
}

// ---------------------------------------------------------------------------
// Opening

BarEditor::BarEditor(DesignData& d, Prompt& prompt, BarEditorForm& form)
    : d_(d), prompt_(prompt), form_(form) {}

bool BarEditor::genkai() const { return d_.SekkeiHouhou != SekkeiHouhouKbn::Kyoyou; }
bool BarEditor::partition() const { return ls::isKakuheki(loc_); }

double BarEditor::allowableSteelStress() const {
    return d_.KihonJouken.KyoyouOuryoku(KyoyouOuryokuIchi::SigmaSa);
}

int BarEditor::lines() const { return partition() || data::isSlabLocation(loc_) ? 3 : 5; }

bool BarEditor::columnShown(int c) const {
    if (c < 0 || c > 4) return false;
    switch (d_.KentouSpan) {
        case 0: return c <= 2;
        case 1: return c == 1 || c >= 3;
        case 2: return c >= 1;
        default: return true;
    }
}

bool BarEditor::sideExists(int side) const {
    switch (d_.FootingData(0).Kbn) {
        case FootingKbn::Ryougawa: return side == 1 || side == 2;
        case FootingKbn::Umigawa: return side == 1;
        case FootingKbn::Rikugawa: return side == 2;
        default: return false;
    }
}

void BarEditor::Form_Load(int lower, int upper) {
    loc_ = d_.KentouTenNo;
    if (loc_ < 0 || loc_ > HaikinIchi::TeibanLast || d_.KentouMen < 0 || d_.KentouMen > 1 ||
        d_.KentouBunkatsu < 1 || d_.KentouBunkatsu > 8)
        throw RuntimeError(ErrorKind::SubscriptOutOfRange,
                           "配筋編集: 検討点 " + std::to_string(loc_) + " は範囲外です");
    // The cells the check point's bars are held in.
    set_ = data::RebarLocation{loc_, d_.KentouMen}.cellSet();

    // What Cancel restores, flags included, is the editor's own snapshot. The
    // model's flag backup HaikinFlagBak belongs to the undo of the rebar-edit
    // page: taken over here, a layer applied on the page with a double pitch
    // and undone after its check point was opened would get back its bars
    // but keep the double pitch (half the area at twice the spacing).
    d_.BaiPitchMode = 1;
    for (int j = 1; j <= 2; ++j) d_.SendanHokyouBackup(j) = d_.SendanHokyou(j);
    opening_ = KentouTenSnapshot(d_, data::RebarLocation{loc_, set_});

    jflg_ = false;
    for (int p = 1; p <= 9; ++p)
        for (int l = 1; l <= 5; ++l)
            if (std::fabs(d_.HaikinMoment(p, l, loc_, JoutaiKbn::Jishin, set_).value_or(0.0)) >
                0.000001)
                jflg_ = true;

    // The bars of the next edit: the lower diameter limit alone.
    lower_ = lower;
    upper_ = upper;
    chk_.fill(false);
    t_kin1_ = "D" + (lower >= 0 && lower <= 11 ? std::to_string(d_.TekkinKei(lower)) : "");
    t_kin2_.clear();

    legend_ = false;
    shownCell_ = -1;
    cells_.fill({});
    footCells_.fill({});
    findBarsOutsideLimits();
    if (footing())
        fillFooting();
    else
        fillGrid();
}

void BarEditor::findBarsOutsideLimits() {
    heldOutside_.fill(false);
    auto take = [this](int kei) {
        if (kei <= 0) return;
        for (int i = 0; i <= 11 && i < d_.TekkinKeiSuu; ++i)
            if (d_.TekkinKei(i) == kei && (i < lower_ || i > upper_)) heldOutside_[i] = true;
    };
    auto cell = [&](int p, int l) {
        take(d_.HaikinKei(p, l, loc_, set_));
        take(d_.HaikinKei2(p, l, loc_, set_));
    };
    if (footing()) {
        for (int side = 1; side <= 2; ++side)
            if (sideExists(side))
                for (int h = 1; h <= 2; ++h) cell(h, side);
        return;
    }
    for (int l = 1; l <= lines(); ++l)
        for (int p = 1; p <= d_.KentouBunkatsu + 1; ++p)
            if (cellShown(l - 1, p - 1)) cell(p, l);
}

bool BarEditor::barOffered(int index) const {
    if (index < 0 || index > 11) return false;
    return (index >= lower_ && index <= upper_) || heldOutside_[index];
}

// "D16", "D16-D13".
static std::string barCaption(const DesignData& d, int p, int l, int loc, int set) {
    std::string t = "D" + std::to_string(d.HaikinKei(p, l, loc, set));
    if (d.HaikinKei2(p, l, loc, set) != 0) t += "-D" + std::to_string(d.HaikinKei2(p, l, loc, set));
    return t;
}

bool BarEditor::mark(int p, int l) {
    // Bars without area have no check to govern, as the reports mark them.
    if (!data::checksMade(d_, data::RebarCell{p, l, loc_, set_})) return false;
    switch (d_.KomeMarkHyouji) {
        case KomeMarkKbn::Siyou: return (d_.HaikinFlag(p, l, loc_, set_) & kSiyouBit) != 0;
        case KomeMarkKbn::HiShou: return Get_SyousaChk(d_, data::RebarCell{p, l, loc_, set_});
        default: return false;
    }
}

void BarEditor::showMark(CellLabel& c, int p, int l, MarkAt at) {
    std::string& t = c.caption;
    const bool before = !t.empty() && t.front() == '*';
    const bool after = !t.empty() && t.back() == '*';
    if (before) t.erase(0, 1);
    if (after && !t.empty()) t.pop_back();
    if (!genkai() || !mark(p, l)) return;
    const bool behind = at == MarkAt::After || (at == MarkAt::AsBefore && after);
    t = behind ? t + "*" : "*" + t;
    legend_ = true;
}

void BarEditor::fillGrid() {
    for (int l = 1; l <= lines(); ++l)
        for (int p = 1; p <= d_.KentouBunkatsu + 1; ++p) {
            CellLabel& c = cells_[10 * (l - 1) + (p - 1)];
            c.doublePitch = (d_.HaikinFlag(p, l, loc_, set_) & kBaiPitchBit) != 0;
            if (d_.HaikinKei(p, l, loc_, set_) == 0) continue;
            c.caption = barCaption(d_, p, l, loc_, set_);
            c.colour = Set_HanteiForeColor(loadJudgeGrid(p, l));
            showMark(c, p, l, MarkAt::Front);
        }
}

void BarEditor::fillFooting() {
    for (int side = 1; side <= 2; ++side) {
        if (!sideExists(side)) continue;
        for (int h = 1; h <= 2; ++h) {
            CellLabel& c = footCells_[2 * (side - 1) + (h - 1)];
            // The limit-state cells of an existing side are always filled.
            if (!genkai() && d_.HaikinKei(h, side, loc_, set_) == 0) continue;
            c.caption = barCaption(d_, h, side, loc_, set_);
            c.colour = Set_HanteiForeColor(footingJudge(h, side));
            showMark(c, h, side, MarkAt::Front);
            c.doublePitch = (d_.HaikinFlag(h, side, loc_, set_) & kBaiPitchBit) != 0;
        }
    }
}

int16_t BarEditor::loadJudgeGrid(int p, int l) {
    // Bars the bar table lacks: no check was made, none passes.
    if (!data::checksMade(d_, data::RebarCell{p, l, loc_, set_})) return HanteiKbn::NG;
    CellHantei c = sectionHantei(d_, data::RebarCell{p, l, loc_, set_}, quakeBending());
    if (!partition()) return c.code;
    const bool acts = ls::nukedashiActs(d_, p, loc_);
    const double as = d_.TekkinAs(p, l, loc_, set_);
    // Bars without an area carry no pull-out force.
    if (as <= 0.0) return acts ? HanteiKbn::NG : c.code;
    if (genkai()) {
        Set_NukedashiAs(d_, loc_, as);
        if (acts) c.add(d_, HanteiCheck::PullOut, 1.0, d_.NukedashiKajuu(loc_ - 42).Hi);
    } else if (acts) {
        kyoyou::Cal_NukedashiSigma(d_, loc_, as);
        c.add(d_, HanteiCheck::PullOutStress, allowableSteelStress(), d_.NukedashiSigma(loc_ - 42));
    }
    return c.code;
}

int16_t BarEditor::footingJudge(int p, int side) {
    // The face's own judgement, which OK gives its check point: the stirrups
    // judged by their stress where the serviceability shear needs them.
    return Chk_CellHantei(d_, data::RebarCell{p, side, loc_, set_}, Saikeisan::Nashi, prompt_).code;
}

ResultTexts BarEditor::loadTexts() const {
    const auto& k = d_.KihonJouken;
    const std::string sa = plain(k.KyoyouOuryoku(KyoyouOuryokuIchi::SigmaSa));
    const std::string ca = plain(k.KyoyouOuryoku(KyoyouOuryokuIchi::SigmaCa));
    const std::string ta = plain(k.KyoyouOuryoku(KyoyouOuryokuIchi::TauA));
    ResultTexts t = {text("lbl_a", 11, sa), text("lbl_a", 14, sa), text("lbl_a", 12, ca),
                     text("lbl_a", 13, ca), text("lbl_a", 10, ta), text("lbl_a", 15, ta)};
    if (footing()) t.push_back(text("LblPb75", -1, plain(data::Cal_ZairyouTeisuu(d_))));
    return t;
}

// ---------------------------------------------------------------------------
// Bar choice

void BarEditor::opt_1_Click(int index) {
    if (index < 0 || index > 11) return;
    t_kin1_ = "D" + std::to_string(d_.TekkinKei(index));
}

void BarEditor::chk_1_Click(int index) {
    if (index < 0 || index > 11) return;
    chk_[index] = !chk_[index];
    // The box ticked before is cleared: at most one second bar.
    if (form_.fk_no != index && form_.fk_no >= 0 && form_.fk_no <= 11) chk_[form_.fk_no] = false;
    form_.fk_no = index;
    t_kin2_ = chk_[index] ? "-D" + std::to_string(d_.TekkinKei(index)) : std::string();
}

void BarEditor::Chk_Bai_Click(bool ticked) { d_.BaiPitchMode = ticked ? 2 : 1; }

BarEditor::Bars BarEditor::chosenBars() const {
    Bars b;
    b.kei1 = CInt(Val(t_kin1_.size() > 1 ? std::string_view(t_kin1_).substr(1) : ""));
    b.kei2 = CInt(Val(t_kin2_.size() > 2 ? std::string_view(t_kin2_).substr(2) : ""));
    return b;
}

// ---------------------------------------------------------------------------
// Selection

void BarEditor::deselect() {
    const int n = form_.lb1_no;
    auto off = [this](int i) {
        if (i >= 0 && i < 50) cells_[i].selected = false;
    };
    if (n >= 0 && n <= GridSelectionCode::CellLast) {
        off(n);
    } else if (n >= GridSelectionCode::ColumnFirst && n <= GridSelectionCode::ColumnFirst + 4) {
        for (int r = 0; r <= 8; ++r) off(10 * (n - GridSelectionCode::ColumnFirst) + r);
    } else if (n == GridSelectionCode::All) {
        for (int c = 0; c <= 4; ++c)
            for (int r = 0; r <= 8; ++r) off(10 * c + r);
    } else if (n >= GridSelectionCode::RowFirst && n <= GridSelectionCode::RowFirst + 8) {
        for (int c = 0; c <= 4; ++c) off(10 * c + n - GridSelectionCode::RowFirst);
    }
}

ResultTexts BarEditor::lbl_1_Click(int index) {
    const int c = index / 10, r = index % 10;
    if (index < 0 || c >= 5 || r == 9) return {};
    deselect();
    cells_[index].selected = true;
    form_.lb1_no = index;
    shownCell_ = index;
    ResultTexts t = gridResults(c, r, false);
    t.push_back(text("LblPw", -1, gridPw(d_, data::RebarCell{r + 1, c + 1, loc_, set_})));
    return t;
}

void BarEditor::lbl_2_Click(int index) {
    if (index == 50 || index < 0 || index > 60 || index % 10 != 0) return;
    deselect();
    for (int c = 0; c <= 4; ++c) {
        if (index != 60 && c != index / 10) continue;
        for (int r = 0; r <= 8; ++r) cells_[10 * c + r].selected = true;
    }
    form_.lb1_no = index / 10 + 50;
}

void BarEditor::lbl_3_Click(int r) {
    if (r < 0 || r > 8) return;
    deselect();
    for (int c = 0; c <= 4; ++c) cells_[10 * c + r].selected = true;
    form_.lb1_no = GridSelectionCode::RowFirst + r;
}

// ---------------------------------------------------------------------------
// Applying bars

bool BarEditor::recompute(int p, int l, const Bars& b) {
    // The double-pitch flag goes in first: the checks read it for the area
    // and the spacing. The cell keeps everything it had when they cannot
    // compute it.
    const KentouTenSnapshot before(d_, data::RebarLocation{loc_, set_});
    int16_t& flag = d_.HaikinFlag(p, l, loc_, set_);
    flag = d_.BaiPitchMode == 2 ? static_cast<int16_t>(flag | kBaiPitchBit)
                                : static_cast<int16_t>(flag & kSiyouBit);
    bool stored = false;
    try {
        if (genkai()) {
            const CellCheck u = Get_Mud1(d_, data::RebarCell{p, l, loc_, set_}, b.kei1, b.kei2);
            const CellCheck s =
                Get_W1(d_, data::RebarCell{p, l, loc_, set_}, b.kei1, b.kei2, prompt_);
            stored = u != CellCheck::NoBarArea && s != CellCheck::NoBarArea;
        } else {
            stored = kyoyou::Get_Sigma1(d_, data::RebarCell{p, l, loc_, set_}, b.kei1, b.kei2) !=
                     kyoyou::SigmaHantei::NoArea;
        }
    } catch (...) {
        before.restore(d_);
        throw;
    }
    if (!stored) {
        before.restore(d_);
        met_.notApplied.push_back(data::RebarCell{p, l, loc_, set_});
        met_.chosen = chosenCaption();
    }
    return stored;
}

int16_t BarEditor::applyJudge(int p, int l, ApplyBy by) {
    // An applied cell weighs the earthquake bending whatever the location
    // holds; the recompute has just derived it from the new bars.
    CellHantei c = sectionHantei(d_, data::RebarCell{p, l, loc_, set_}, JishinMage::Ari);
    // The pull-out enters only the cells it acts on.
    const bool pullOut = partition() && ls::nukedashiActs(d_, p, loc_);
    if (genkai()) {
        // A single cell applied also weighs the partition's pull-out when an
        // earlier check has already marked it, on the cells above the bond
        // part too: a cell near its limits is not left green while the
        // pull-out of its partition fails.
        const bool marked = by == ApplyBy::Cell && c.code != HanteiKbn::OK;
        if (partition() && (pullOut || marked))
            c.add(d_, HanteiCheck::PullOut, 1.0, d_.NukedashiKajuu(loc_ - 42).Hi);
    } else if (pullOut) {
        c.add(d_, HanteiCheck::PullOutStress, allowableSteelStress(), d_.NukedashiSigma(loc_ - 42));
    }
    return c.code;
}

bool BarEditor::applyGridCell(int c, int r, ApplyBy by) {
    const int p = r + 1, l = c + 1;
    if (!recompute(p, l, chosenBars())) return false;
    CellLabel& cl = cells_[10 * c + r];
    cl.caption = chosenCaption();
    cl.doublePitch = d_.BaiPitchMode == 2;
    cl.colour = Set_HanteiForeColor(applyJudge(p, l, by));
    // The row buttons put the mark after the bars, the cells before them.
    showMark(cl, p, l, by == ApplyBy::Row ? MarkAt::After : MarkAt::Front);
    return true;
}

ResultTexts BarEditor::lbl_1_DblClick(int index) {
    const int c = index / 10, r = index % 10;
    if (index < 0 || c >= 5 || r == 9 || !cellShown(c, r)) return {};
    applyGridCell(c, r, ApplyBy::Cell);
    shownCell_ = index;
    ResultTexts t = gridResults(c, r, true);
    t.push_back(text("LblPw", -1, gridPw(d_, data::RebarCell{r + 1, c + 1, loc_, set_})));
    return t;
}

ResultTexts BarEditor::shownCellAgain(bool applied) {
    if (!applied || shownCell_ < 0) return {};
    // What a click on the cell shows, with its new bars.
    const int c = shownCell_ / 10, r = shownCell_ % 10;
    ResultTexts t = gridResults(c, r, false);
    t.push_back(text("LblPw", -1, gridPw(d_, data::RebarCell{r + 1, c + 1, loc_, set_})));
    return t;
}

ResultTexts BarEditor::lbl_2_DblClick(int index) {
    if (index == 50 || index < 0 || index > 60 || index % 10 != 0) return {};
    bool shownApplied = false;
    for (int c = 0; c <= 4; ++c) {
        if (index != 60 && c != index / 10) continue;
        for (int r = 0; r <= 8; ++r)
            if (cellShown(c, r) && applyGridCell(c, r, ApplyBy::Column) && 10 * c + r == shownCell_)
                shownApplied = true;
    }
    return shownCellAgain(shownApplied);
}

ResultTexts BarEditor::lbl_3_DblClick(int r) {
    if (r < 0 || r > 8) return {};
    bool shownApplied = false;
    for (int c = 0; c <= 4; ++c)
        if (cellShown(c, r) && applyGridCell(c, r, ApplyBy::Row) && 10 * c + r == shownCell_)
            shownApplied = true;
    return shownCellAgain(shownApplied);
}

// ---------------------------------------------------------------------------
// Results of a grid cell

namespace {

// The rows of the limit-state result frames for cell (p, l, loc, set).
struct CellRows {
    const DesignData& d;
    int p, l, loc, set;
    ResultTexts& t;

    // Whether the cell's bars had an area: else "---" for what takes it.
    bool made() const { return data::checksMade(d, data::RebarCell{p, l, loc, set}); }
    std::string area() const { return made() ? plain(d.TekkinAs(p, l, loc, set)) : kNotMade; }

    // Md, d, Asn, As, Mud and γi·Md/Mud of a state; the ratio with two
    // decimals or as its plain number.
    void bending(const char* name, int state, bool fixedRatio) {
        const double hi = d.HaikinMudHi(p, l, loc, state, set);
        t.push_back(text(name, 0, plain(d.HaikinMoment(p, l, loc, state, set))));
        t.push_back(text(name, 1, plain(d.HaikinYuukouAtsu(p, l, loc, set))));
        t.push_back(text(name, 2, plain(d.TekkinAsn(p, l, loc, state, set))));
        t.push_back(text(name, 3, area()));
        if (!made()) {
            t.push_back(text(name, 4, kNotMade));
            t.push_back(notMadeJudged(name, 5));
            return;
        }
        t.push_back(text(name, 4, plain(d.HaikinMud(p, l, loc, state, set))));
        t.push_back(judged(name, 5, fixedRatio ? fixed(hi, "0.00") : plain(hi),
                           Chk_Hantei(d, 0, 1.0, hi, d.SikiiTi)));
    }
    // Ms, d, As, σse, W (four decimals or plain) and Wlim.
    void crack(const char* name, bool fixedW) {
        const double w = d.HaikinW(p, l, loc, set), wlim = d.HaikinWlim(loc, set);
        t.push_back(text(name, 0, plain(d.HaikinMoment(p, l, loc, JoutaiKbn::Siyou, set))));
        t.push_back(text(name, 1, plain(d.HaikinYuukouAtsu(p, l, loc, set))));
        t.push_back(text(name, 2, area()));
        if (made()) {
            t.push_back(text(name, 3, plain(d.HaikinSigmaSe(p, l, loc, set))));
            t.push_back(judged(name, 4, fixedW ? fixed(w, "0.0000") : plain(w),
                               Chk_Hantei(d, 0, wlim, w, d.SikiiTi)));
        } else {
            t.push_back(text(name, 3, kNotMade));
            t.push_back(notMadeJudged(name, 4));
        }
        t.push_back(text(name, 5, plain(wlim)));
    }
    // The chloride ions (Cd, Clim, γi·Cd/Clim) and the compression stress
    // (Ms, γi·σc, 0.4·f'ck).
    void chlorideAndCompression() {
        const data::EnkaKekkaRec& e = d.EnkaKekka(p, l, loc, set);
        const double gc = d.HaikinSigmaGc(p, l, loc, set), fck04 = 0.4 * d.Fck;
        if (made()) {
            t.push_back(text("lbl_a3", 6, plain(e.Cd)));
            t.push_back(text("lbl_a3", 7, plain(d.Enka.Clim)));
            t.push_back(judged("lbl_a3", 8, plain(e.Hi), Chk_Hantei(d, 0, 1.0, e.Hi, d.SikiiTi)));
        } else {
            t.push_back(text("lbl_a3", 6, kNotMade));
            t.push_back(text("lbl_a3", 7, plain(d.Enka.Clim)));
            t.push_back(notMadeJudged("lbl_a3", 8));
        }
        t.push_back(
            text("lbl_a3", 11, plain(d.HaikinMoment(p, l, loc, JoutaiKbn::SiyouAsshuku, set))));
        const int16_t code = Chk_Hantei(d, 0, fck04, gc, d.SikiiTi);
        t.push_back(made() ? judged("lbl_a3", 9, fixedJudged(gc, 2, fck04, code), code)
                           : notMadeJudged("lbl_a3", 9));
        t.push_back(text("lbl_a3", 10, fixed(fck04, "0.00")));
    }
};

}  // namespace

ResultTexts BarEditor::gridResults(int c, int r, bool afterApply) {
    const int p = r + 1, l = c + 1, L = loc_, S = set_;
    const double rr = d_.SikiiTi;
    ResultTexts t;
    CellRows rows{d_, p, l, L, S, t};

    if (genkai()) {
        rows.bending("lbl_a1", JoutaiKbn::Syuukyoku, true);
        rows.chlorideAndCompression();

        if (isWallOrSlab(L) && jflg_) {
            // After an apply the ratio and the crack width are shown plain.
            rows.bending("lbl_a2", JoutaiKbn::Jishin, !afterApply);
            rows.crack("lbl_a3", !afterApply);
        } else if (isWallOrSlab(L)) {
            rows.crack("lbl_a2", false);
        } else if (partition()) {
            const data::NukedashiRec& rec = d_.NukedashiKajuu(L - 42);
            std::string state;
            if (rec.Kbn == JoutaiKbn::Jishin)
                state = "地震時";
            else if (d_.Kouzou == KouzouKbn::Keisengan)
                state = d_.JoujiName;
            t.push_back(text("lbl_a2", 0, state));
            // A cell without bars has no pull-out capacity: nothing is divided
            // by its zero area, and the stored record stays as it is.
            const double as = d_.TekkinAs(p, l, L, S);
            const bool noBars = !afterApply && !(as > 0.0);
            if (!afterApply && !noBars) Set_NukedashiAs(d_, L, as);
            t.push_back(text("lbl_a2", 1, plain(rec.Td)));
            t.push_back(text("lbl_a2", 2, plain(rec.HitsuyouAs)));
            t.push_back(text("lbl_a2", 3, rows.area()));
            if (!rows.made()) {
                t.push_back(text("lbl_a2", 4, kNotMade));
                t.push_back(notMadeJudged("lbl_a2", 5));
            } else if (noBars) {
                t.push_back(text("lbl_a2", 4, kNoBars));
                t.push_back(judged("lbl_a2", 5, kNoBars, HanteiKbn::OK));
            } else {
                t.push_back(text("lbl_a2", 4, plain(rec.Tud)));
                t.push_back(judged("lbl_a2", 5, plain(rec.Hi), Chk_Hantei(d_, 0, 1.0, rec.Hi, rr)));
            }
            rows.crack("lbl_a3", false);
        }
        return t;
    }

    const double sigmaSa = d_.KihonJouken.KyoyouOuryoku(KyoyouOuryokuIchi::SigmaSa);
    const double sigmaCa = d_.KihonJouken.KyoyouOuryoku(KyoyouOuryokuIchi::SigmaCa);
    const double ss = d_.HaikinSigmaSKyo(p, l, L, S), sc = d_.HaikinSigmaCKyo(p, l, L, S);
    const bool made = rows.made();
    t.push_back(text("lbl_a", 0, plain(d_.HaikinMoment(p, l, L, JoutaiKbn::Syuukyoku, S))));
    t.push_back(text("lbl_a", 1, plain(d_.HaikinYuukouAtsu(p, l, L, S))));
    t.push_back(text("lbl_a", 2, rows.area()));
    t.push_back(text("lbl_a", 3, made ? plain(d_.HaikinSigma(p, l, L, S)) : kNotMade));
    t.push_back(text("lbl_a", 4, plain(d_.HaikinPitch(p, l, L, S))));
    t.push_back(made ? judged("lbl_a", 5, plain(ss), Chk_Hantei(d_, 0, sigmaSa, ss, rr))
                     : notMadeJudged("lbl_a", 5));
    t.push_back(made ? judged("lbl_a", 6, plain(sc), Chk_Hantei(d_, 0, sigmaCa, sc, rr))
                     : notMadeJudged("lbl_a", 6));
    t.push_back(text("lbl_a", 7, plain(d_.TekkinAsn(p, l, L, JoutaiKbn::Syuukyoku, S))));
    if (partition() && !made) {
        t.push_back(notMadeJudged("lbl_a", 8));
        t.push_back(text("lbl_a", 9, plain(d_.NukedashiKajuu(L - 42).Td)));
    } else if (partition()) {
        const double as = d_.TekkinAs(p, l, L, S);
        const bool noBars = !afterApply && !(as > 0.0);
        if (!afterApply && !noBars) kyoyou::Cal_NukedashiSigma(d_, L, as);
        const double st = d_.NukedashiSigma(L - 42);
        int16_t code = Chk_Hantei(d_, 0, sigmaSa, st, rr);
        if (noBars || (afterApply && !ls::nukedashiActs(d_, p, L))) code = HanteiKbn::OK;
        t.push_back(judged("lbl_a", 8, noBars ? kNoBars : plain(st), code));
        t.push_back(text("lbl_a", 9, plain(d_.NukedashiKajuu(L - 42).Td)));
    }
    return t;
}

// ---------------------------------------------------------------------------
// The footing cells of the allowable-stress method

ResultTexts BarEditor::kyoyouFootingResults(int i) {
    const int row = i % 2 + 1, side = i / 2 + 1, S = set_;
    const double rr = d_.SikiiTi;
    const double sigmaSa = d_.KihonJouken.KyoyouOuryoku(KyoyouOuryokuIchi::SigmaSa);
    const double sigmaCa = d_.KihonJouken.KyoyouOuryoku(KyoyouOuryokuIchi::SigmaCa);
    const double tauA = d_.KihonJouken.KyoyouOuryoku(KyoyouOuryokuIchi::TauA);
    const data::FootingSendanRec& fs = d_.FootingSendan(row, side, JoutaiKbn::Syuukyoku);
    const double provided = d_.SendanHokyou(side).Tekkinryou;
    const std::optional<HanteiValue> stirrups =
        footingStirrupHantei(d_, data::RebarCell{row, side, loc_, S});
    const double ss = d_.HaikinSigmaSKyo(row, side, 0, S), sc = d_.HaikinSigmaCKyo(row, side, 0, S);
    // Bars without area: "---" for what takes the area, judged not satisfied.
    const bool made = data::checksMade(d_, data::RebarCell{row, side, 0, S});
    const auto value = [&](int index, double v) {
        return text("lbl_a4", index, made ? plain(v) : kNotMade);
    };
    const auto judgedValue = [&](int index, double v, double limit) {
        return made ? judged("lbl_a4", index, plain(v), Chk_Hantei(d_, 0, limit, v, rr))
                    : notMadeJudged("lbl_a4", index);
    };
    ResultTexts t = {
        text("lbl_a4", 0, plain(d_.HaikinMoment(row, side, 0, JoutaiKbn::Syuukyoku, S))),
        text("lbl_a4", 1, plain(d_.HaikinYuukouAtsu(row, side, 0, S))),
        text("lbl_a4", 2, plain(fs.Vd)),
        text("lbl_a4", 3, plain(d_.TekkinAsn(row, side, 0, JoutaiKbn::Syuukyoku, S))),
        text("lbl_a4", 4, plain(d_.HaikinPitch(row, side, 0, S))),
        value(5, d_.TekkinAs(row, side, 0, S)),
        value(6, d_.HaikinSigma(row, side, 0, S)),
        judgedValue(7, ss, sigmaSa),
        judgedValue(8, sc, sigmaCa),
        judgedValue(9, fs.Tau, tauA),
        value(10, fs.HitsuyouAb),
        judged("lbl_a4", 11, plain(provided), stirrups ? stirrups->code : HanteiKbn::OK)};
    // τ reaching τa is carried by the shear reinforcement: judged through Ab.
    footCells_[i].colour = Set_HanteiForeColor(footingJudge(row, side));
    t.push_back(pwText(d_, data::RebarCell{row, side, 0, S}));
    return t;
}

ResultTexts BarEditor::lbl_4_Click(int i) {
    // The cells of a side without footing are disabled: no selection.
    if (i < 0 || i > 3 || !footingCellEnabled(i)) return {};
    if (form_.lb5_no >= 0 && form_.lb5_no <= 3) footCells_[form_.lb5_no].selected = false;
    footCells_[i].selected = true;
    form_.lb5_no = i;
    return kyoyouFootingResults(i);
}

ResultTexts BarEditor::lbl_4_DblClick(int i) {
    if (i < 0 || i > 3 || !footingCellEnabled(i)) return {};
    const int row = i % 2 + 1, side = i / 2 + 1;
    if (recompute(row, side, chosenBars())) {
        footCells_[i].caption = chosenCaption();
        footCells_[i].doublePitch = d_.BaiPitchMode == 2;
    }
    footCells_[i].selected = true;
    return kyoyouFootingResults(i);
}

// ---------------------------------------------------------------------------
// The footing cells of the limit-state method

ResultTexts BarEditor::genkaiFootingResults(int i) {
    const int row = i % 2 + 1, side = i / 2 + 1, S = set_;
    const double rr = d_.SikiiTi;
    ResultTexts t;
    // The shear of the ordinary and the earthquake state.
    auto shear = [&](int state, int first) {
        const data::FootingSendanRec& s = d_.FootingSendan(row, side, state);
        t.push_back(text("lbl_a5", first, plain(s.Vd)));
        if (s.MiKeisan) {
            // Bars the bar table lacks have no capacity: the check is not
            // made, "---" in the colour of a check not satisfied, never the
            // ratio 0.000 of a capacity of 0 that reads as a pass.
            t.push_back(text("lbl_a5", first + 1, kNotMade));
            t.push_back(judged("lbl_a5", first + 2, kNotMade, HanteiKbn::NG));
            t.push_back(judged("lbl_a5", first + 3, kNotMade, HanteiKbn::NG));
            return;
        }
        t.push_back(
            text("lbl_a5", first + 1, plain(s.Vyd) + " = " + plain(s.Vcd) + " + " + plain(s.Vsd)));
        const int16_t codeC = Chk_Hantei(d_, 0, 1.0, s.HiC, rr);
        t.push_back(judged("lbl_a5", first + 2, fixedJudged(s.HiC, 3, 1.0, codeC), codeC));
        const int16_t code = Chk_Hantei(d_, 0, 1.0, s.Hi, rr);
        t.push_back(judged("lbl_a5", first + 3, fixedJudged(s.Hi, 3, 1.0, code), code));
    };
    shear(JoutaiKbn::Syuukyoku, 0);
    shear(JoutaiKbn::Jishin, 4);
    const data::FootingSendanRec& s2 = d_.FootingSendan(row, side, JoutaiKbn::Siyou);
    // Vd must stay below 0.7·Vcd. Judged again after an apply too: the new
    // bars give the concrete another Vcd, shown beside it.
    const bool made = !s2.MiKeisan;
    t.push_back(judged("lbl_a5", 12, plain(s2.Vd),
                       made ? Chk_HanteiFugou(s2.Vcd07, HanteiFugou::Lt, s2.Vd, rr, HanteiKbn::OK)
                            : HanteiKbn::NG));
    t.push_back(text("lbl_a5", 13, made ? plain(s2.Vcd07) : std::string(kNotMade)));
    // σwd is evaluated only where Vd reaches 0.7·Vcd, and is a stress only
    // where the side has stirrups: without them the check fails with no
    // stress to show (the 999.99 the calculation holds is none), "---" in the
    // colour of the failed check, as the report prints "---" and OUT.
    const int16_t stirrupCode =
        !made ? HanteiKbn::NG
        : s2.HitsuyouKbn != 0
            ? HanteiKbn::OK
            : Chk_HanteiFugou(d_.SigmaSlGendo, HanteiFugou::Lt, s2.SigmaWpd, rr, HanteiKbn::OK);
    t.push_back(judged("lbl_a5", 14,
                       footingStirrupStressShown(d_, row, side) ? plain(s2.SigmaWpd) : kNotMade,
                       stirrupCode));
    t.push_back(text("lbl_a5", 15, plain(d_.SigmaSlGendo)));

    CellRows rows{d_, row, side, 0, S, t};
    rows.bending("lbl_a1", JoutaiKbn::Syuukyoku, false);
    d_.HaikinWlim(0, S) = Get_FootingWlim(d_, row, S);
    // The crack row follows the earthquake bending row when there is one.
    if (jflg_) rows.bending("lbl_a2", JoutaiKbn::Jishin, false);
    rows.crack(jflg_ ? "lbl_a3" : "lbl_a2", false);
    rows.chlorideAndCompression();

    footCells_[i].colour = Set_HanteiForeColor(footingJudge(row, side));
    t.push_back(pwText(d_, data::RebarCell{row, side, 0, S}));
    return t;
}

void BarEditor::checkShearAgain(int row, int side) {
    const data::RebarCell face{row, side, loc_, 0};
    const int16_t kei1 = d_.HaikinKei(row, side, 0, set_);
    // A face without bars has none to name.
    if (!Get_Vyd1(d_, face, kei1, d_.HaikinKei2(row, side, 0, set_), d_.SendanHokyou(side)) &&
        kei1 > 0)
        met_.notChecked.push_back(face);
}

ResultTexts BarEditor::lbl_5_Click(int i) {
    if (i < 0 || i > 3 || !footingCellEnabled(i)) return {};
    if (form_.lb5_no >= 0 && form_.lb5_no <= 3) footCells_[form_.lb5_no].selected = false;
    footCells_[i].selected = true;
    form_.lb5_no = i;
    const int row = i % 2 + 1, side = i / 2 + 1;
    // The shear of the cell follows its bars and the current reinforcement.
    checkShearAgain(row, side);
    ResultTexts t = genkaiFootingResults(i);
    showMark(footCells_[i], row, side, MarkAt::AsBefore);
    return t;
}

ResultTexts BarEditor::lbl_5_DblClick(int i) {
    if (i < 0 || i > 3 || !footingCellEnabled(i)) return {};
    const int row = i % 2 + 1, side = i / 2 + 1;
    const bool stored = recompute(row, side, chosenBars());
    if (stored) {
        footCells_[i].caption = chosenCaption();
        footCells_[i].doublePitch = d_.BaiPitchMode == 2;
    }
    ResultTexts t = genkaiFootingResults(i);
    // The bars applied take the mark after them.
    showMark(footCells_[i], row, side, stored ? MarkAt::After : MarkAt::AsBefore);
    return t;
}

// ---------------------------------------------------------------------------
// Shear reinforcement, OK and Cancel

void BarEditor::Cmd_Ho_Prepare(int index) {
    d_.HokyouKinIndex = static_cast<int16_t>(genkai() ? index : index - 2);
}

ResultTexts BarEditor::Cmd_Ho_Refresh() {
    // The reinforcement of one side serves both faces of that side: their
    // shear follows it and their cells are judged again, whichever cell is
    // shown, so that neither they nor OK's judgement of the check point keep
    // a capacity of reinforcement no longer there.
    const int side = d_.HokyouKinIndex + 1;
    if (footing() && sideExists(side))
        for (int row = 1; row <= 2; ++row) {
            CellLabel& c = footCells_[2 * (side - 1) + (row - 1)];
            // A cell without bars is not judged.
            if (c.caption.empty() || d_.HaikinKei(row, side, 0, set_) == 0) continue;
            if (genkai()) checkShearAgain(row, side);
            c.colour = Set_HanteiForeColor(footingJudge(row, side));
            // Which limit state governs follows the shear capacity too.
            showMark(c, row, side, MarkAt::AsBefore);
        }
    const int i = form_.lb5_no;
    if (i < 0 || i > 3 || !footingCellEnabled(i)) return {};
    return genkai() ? lbl_5_Click(i) : lbl_4_Click(i);
}

void BarEditor::cmd_ok_Click() {
    d_.HaikinHenshuuFlag = 1;
    // Bars the engineer changed are unsaved data until a save, also after
    // the corrected calculation has taken them: closing and opening ask.
    if (!opening_.sameCells(KentouTenSnapshot(d_, data::RebarLocation{loc_, set_})))
        d_.MiHozonFlag = 1;
}

void BarEditor::Command2_Click() {
    // The flags, bars, check values and shear reinforcement of the opening.
    opening_.restore(d_);
}

}  // namespace zuv::design::rules
