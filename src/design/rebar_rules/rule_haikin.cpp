#include "design/rebar_rules/rule_haikin.h"

#include <cstdlib>
#include <string>

#include "data/codes.h"
#include "data/room_layout.h"
#include "data/tekkin_table.h"
#include "design/allowable_stress/stress_check.h"
#include "design/limit_state/ls_support.h"
#include "design/limit_state/section_checks.h"
#include "design/rebar_rules/hantei.h"
#include "platform/prompt.h"
#include "platform/work_folder.h"

namespace zuv::design::rules {

using data::DesignData;
using namespace data::codes;

namespace {

int lowerLimit(const DesignData& d) { return d.TekkinKei(d.TekkinKagen); }

bool inRange(int loc, int first, int last) { return loc >= first && loc <= last; }

// The grid points of a ruled location: the side and partition walls
// 1..MomentBunkatsu+1, the bottom slab 1..5.
int lastPoint(const DesignData& d, int loc) {
    return data::isSlabLocation(loc) ? 5 : d.MomentBunkatsu + 1;
}

// One rule applied to one location: the cells, the engineer's prompt and the
// cells that could not be made to pass.
class Ruling {
  public:
    Ruling(DesignData& d, int loc, int set, Prompt& prompt)
        : d_(d), loc_(loc), set_(set), prompt_(prompt) {
        // The arrangement of the automatic calculation, which a cell gets back
        // when no bars within the rules make it pass.
        for (int p = 0; p <= 9; ++p)
            for (int l = 0; l <= 5; ++l) before_[p][l] = {kei(p, l), kei2(p, l), as(p, l)};
    }

    int16_t& kei(int p, int l) { return d_.HaikinKei(p, l, loc_, set_); }
    int16_t& kei2(int p, int l) { return d_.HaikinKei2(p, l, loc_, set_); }
    double& as(int p, int l) { return d_.TekkinAs(p, l, loc_, set_); }

    // Sets a cell to (main, second), with the area of that pair when asked.
    void set(int p, int l, int main, int second, bool withArea) {
        kei(p, l) = static_cast<int16_t>(main);
        kei2(p, l) = static_cast<int16_t>(second);
        if (withArea) as(p, l) = ruleArea(d_, data::RebarCell{p, l, loc_, set_}, main, second);
    }

    // Try_Haikin on a cell. A cell that fails gets back the bars of the
    // automatic arrangement with their area and check values: a failed
    // trial is never left in place. The engineer is told once per location.
    TryResult tryCell(int p, int l, TryMode mode) {
        const TryResult r = Try_Haikin(d_, data::RebarCell{p, l, loc_, set_}, mode, prompt_);
        failed_[p][l] = !passed(r);
        if (passed(r)) return r;
        const Bars& b = before_[p][l];
        kei(p, l) = b.kei;
        kei2(p, l) = b.kei2;
        Chk_HaikinOK(d_, data::RebarCell{p, l, loc_, set_}, prompt_);
        as(p, l) = b.as;
        if (!told_) {
            prompt_.message(PromptIcon::Exclamation, "",
                            "ルール付加の配筋不能です。BNo = " + std::to_string(loc_));
            told_ = true;
        }
        return r;
    }

    // The cells whose last trial failed, points outer and lines inner.
    std::vector<data::RebarCell> failures() const {
        std::vector<data::RebarCell> out;
        for (int p = 0; p <= 9; ++p)
            for (int l = 0; l <= 5; ++l)
                if (failed_[p][l]) out.push_back({p, l, loc_, set_});
        return out;
    }

    void spanRule();
    void uniformRule();
    void pullOutRule();
    void largestAreaRule();
    void midPointRule();

  private:
    struct Bars {
        int16_t kei = 0;
        int16_t kei2 = 0;
        double as = 0;
    };
    DesignData& d_;
    int loc_;
    int set_;
    Prompt& prompt_;
    Bars before_[10][6];
    bool failed_[10][6] = {};
    bool told_ = false;
};

// At each grid point one main size on every moment line: the largest of
// lines Ⅰ and Ⅰ’, raised to what lines Ⅱ, Ⅲ and Ⅲ’ need; lines Ⅰ and Ⅰ’
// then get it too, with second bars where they need more.
void Ruling::spanRule() {
    const bool fiveLines = loc_ <= HaikinIchi::SokuhekiLast;
    const std::vector<int> sweep = fiveLines ? std::vector<int>{2, 3, 5} : std::vector<int>{2, 3};
    const std::vector<int> corners = fiveLines ? std::vector<int>{1, 4} : std::vector<int>{1};
    for (int p = 1; p <= lastPoint(d_, loc_); ++p) {
        int m = kei(p, 1);
        if (fiveLines && kei(p, 4) > m) m = kei(p, 4);
        bool failed = false;
        for (std::size_t i = 0; i < sweep.size();) {
            const int l = sweep[i];
            set(p, l, m, 0, true);
            const TryResult r = tryCell(p, l, TryMode::MainToo);
            if (r == TryResult::PassedMainEnlarged) {
                m = kei(p, l);
                i = 0;  // the lines already swept take the larger bar too
                continue;
            }
            if (!passed(r)) {
                failed = true;
                break;
            }
            ++i;
        }
        if (failed) continue;
        for (int l : corners) {
            if (kei(p, l) >= m) continue;
            kei(p, l) = static_cast<int16_t>(m);
            tryCell(p, l, TryMode::SecondOnly);
        }
    }
}

// One main size over the location: the smallest that every cell can take
// with second bars within two sizes of it.
void Ruling::uniformRule() {
    const int last = lastPoint(d_, loc_);
    int m = lowerLimit(d_);
    for (int p = 1; p <= last; ++p)
        for (int l = 1; l <= 3; ++l) {
            set(p, l, m, 0, false);
            if (tryCell(p, l, TryMode::MainToo) == TryResult::PassedMainEnlarged) m = kei(p, l);
        }
    for (int p = 1; p <= last; ++p)
        for (int l = 1; l <= 3; ++l) {
            kei(p, l) = static_cast<int16_t>(m);
            tryCell(p, l, TryMode::SecondOnly);
        }
}

// The main size that the bond part at the slab (point 1) needs; above it the
// lower bar limit unless the pull-out acts on the whole partition.
void Ruling::pullOutRule() {
    const int lower = lowerLimit(d_);
    int m = lower;
    for (int l = 1; l <= 3; ++l) {
        set(1, l, m, 0, false);
        if (tryCell(1, l, TryMode::MainToo) == TryResult::PassedMainEnlarged) m = kei(1, l);
    }
    const bool whole = d_.NukedashiHani == NukedashiHaniKbn::Zentai;
    for (int l = 1; l <= 3; ++l)
        for (int p = 1; p <= lastPoint(d_, loc_); ++p) {
            kei(p, l) = static_cast<int16_t>(p == 1 || whole ? m : lower);
            tryCell(p, l, TryMode::SecondOnly);
        }
}

// The bars of the first cell with the largest area, everywhere.
void Ruling::largestAreaRule() {
    const int last = lastPoint(d_, loc_);
    int bp = 0, bl = 0;
    double best = 0.0;
    for (int p = 1; p <= last; ++p)
        for (int l = 1; l <= 3; ++l)
            if (as(p, l) > best) {
                best = as(p, l);
                bp = p;
                bl = l;
            }
    // A location without any bar has nothing to copy.
    if (bp == 0) return;
    const int16_t m = kei(bp, bl), s = kei2(bp, bl);
    for (int p = 1; p <= last; ++p)
        for (int l = 1; l <= 3; ++l) {
            kei(p, l) = m;
            kei2(p, l) = s;
            as(p, l) = best;
        }
}

// Along each moment line the bars of the middle point 3, enlarged where the
// points 1, 2, 4 or 5 need more; point 3 then gets the main size too.
void Ruling::midPointRule() {
    static constexpr int kSweep[] = {1, 2, 4, 5};
    for (int l = 1; l <= 3; ++l) {
        int m = kei(3, l);
        int s = kei2(3, l);
        bool failed = false;
        for (std::size_t i = 0; i < std::size(kSweep);) {
            const int p = kSweep[i];
            set(p, l, m, s, true);
            const TryResult r = tryCell(p, l, TryMode::MainToo);
            if (r == TryResult::PassedMainEnlarged) {
                m = kei(p, l);
                s = 0;
                i = 0;
                continue;
            }
            if (!passed(r)) {
                failed = true;
                break;
            }
            ++i;
        }
        if (failed || kei(3, l) >= m) continue;
        kei(3, l) = static_cast<int16_t>(m);
        tryCell(3, l, TryMode::SecondOnly);
    }
}

// Whether the caisson lacks the location, or the rule pass leaves it alone.
bool leftAlone(const DesignData& d, int loc, int set) {
    const int16_t type = data::Get_ShitsuType(d, data::TeitouHaatsu::Kouryo);
    const bool headWalls = inRange(loc, 13, 16) || inRange(loc, 21, 32);
    if (inRange(loc, 5, 8) && type == ShitsuTypeKbn::Hitoheya) return true;
    if (headWalls && type <= ShitsuTypeKbn::Fukusuu) return true;
    if (d.Teitou == TeitouKbn::Hyoujun && (set == HoukouKbn::Teitou || headWalls)) return true;
    if ((loc == 43 || loc == 44) && d.Shitsusuu(ShitsusuuIchi::Heiko) == 1) return true;
    if ((loc == 45 || loc == 46) && d.Shitsusuu(ShitsusuuIchi::Chokkaku) == 1) return true;
    if (data::isSlabLocation(loc)) {
        // The slab rooms of the direction: across the face line in the
        // standard direction, along it in the head direction.
        const int rooms = data::Get_Shitsusuu(d, set == HoukouKbn::Teitou ? 1 : 0);
        if (data::slabRoomOf(loc) >= rooms) return true;
        if (set == HoukouKbn::Teitou &&
            d.TeitouTeibanShouryakuSw == TeitouTeibanShouryaku::Shouryaku)
            return true;
    }
    return ruleOf(loc) == RuleKind::None;
}

}  // namespace

std::optional<int16_t> Sel_NextKei(const DesignData& d, int main, int second, NextKei which) {
    int cand = which == NextKei::Main ? main : second;
    const int partner = which == NextKei::Main ? second : main;
    const int largest = d.TekkinKei(d.TekkinKeiSuu - 1);
    const int lower = lowerLimit(d);
    const bool jis = d.TekkinKikaku == TekkinKikakuKbn::JIS;
    // Each round takes a strictly larger size, so the search ends.
    for (;;) {
        if (cand >= largest) return std::nullopt;
        if (cand < lower) {
            cand = lower;
        } else {
            int next = 0;
            for (int i = 0; i <= 9 && next == 0; ++i)
                if (d.TekkinKei(i) > cand) next = d.TekkinKei(i);
            // The largest JIS size (D41) stays out of the enlargement.
            if (next == 0 && jis && d.TekkinKei(10) > cand) next = d.TekkinKei(10);
            if (next == 0) return std::nullopt;
            cand = next;
        }
        if (which == NextKei::Main && partner < 1) return static_cast<int16_t>(cand);
        const int steps = data::Get_KeiIndex(static_cast<int16_t>(cand), d.TekkinKikaku) -
                          data::Get_KeiIndex(static_cast<int16_t>(partner), d.TekkinKikaku);
        if (std::abs(steps) <= 2) return static_cast<int16_t>(cand);
    }
}

bool Chk_HaikinOK(DesignData& d, const data::RebarCell& cell, Prompt& prompt) {
    const auto [p, l, loc, set] = cell;
    const int k1 = d.HaikinKei(p, l, loc, set);
    const int k2 = d.HaikinKei2(p, l, loc, set);
    if (d.SekkeiHouhou == SekkeiHouhouKbn::Kyoyou) {
        if (kyoyou::Get_Sigma1(d, data::RebarCell{p, l, loc, set}, k1, k2) !=
            kyoyou::SigmaHantei::Passed)
            return false;
        // Get_σ1 lets a stress equal to its allowable pass; the automatic
        // selection moves on from such bars and the check point is judged not
        // satisfied by them, so the rules do not stop at them either.
        return Chk_CellHantei(d, cell, Saikeisan::Nashi, prompt).code != HanteiKbn::NG;
    }
    const CellCheck ultimate = Get_Mud1(d, cell, k1, k2);
    const CellCheck service = Get_W1(d, cell, k1, k2, prompt);
    return satisfied(ultimate) && satisfied(service);
}

double ruleArea(const DesignData& d, const data::RebarCell& cell, int main, int second) {
    return ls::R(d, ls::tableArea(d, cell, main, second) * 0.01, 0.01);
}

TryResult Try_Haikin(DesignData& d, const data::RebarCell& cell, TryMode mode, Prompt& prompt) {
    const auto [p, l, loc, set] = cell;
    int16_t& kei = d.HaikinKei(p, l, loc, set);
    int16_t& kei2 = d.HaikinKei2(p, l, loc, set);
    bool mainEnlarged = false;
    TryResult failure = TryResult::MainExhausted;
    bool failed = false;
    while (!Chk_HaikinOK(d, cell, prompt)) {
        if (const auto r = Sel_NextKei(d, kei, kei2, NextKei::Second)) {
            kei2 = *r;
            continue;
        }
        if (mode == TryMode::SecondOnly) {
            failure = TryResult::SecondExhausted;
            failed = true;
            break;
        }
        const auto f = Sel_NextKei(d, kei, 0, NextKei::Main);
        if (!f) {
            failed = true;
            break;
        }
        kei = *f;
        kei2 = 0;
        mainEnlarged = true;
    }
    // Passed or not, the area is that of the bars the cell now holds: the
    // check values are those of these bars, and a failed cell must not keep
    // the area of an earlier, different arrangement.
    d.TekkinAs(p, l, loc, set) = ruleArea(d, cell, kei, kei2);
    if (failed) return failure;
    return mainEnlarged ? TryResult::PassedMainEnlarged : TryResult::Passed;
}

RuleKind ruleOf(int loc) {
    if (inRange(loc, 1, 32)) {
        switch ((loc - 1) % 4) {
            case 0:
            case 1: return RuleKind::Span;  // horizontal bars, inner and outer
            default: return RuleKind::Uniform;
        }
    }
    if (loc == 44 || loc == 46) return RuleKind::PullOut;
    if (loc == 43 || loc == 45) return RuleKind::LargestArea;
    if (data::isSlabLocation(loc)) {
        switch ((loc - HaikinIchi::TeibanFirst) % 4) {
            case 0:
            case 1: return RuleKind::Span;  // across the face line, upper and lower
            default: return RuleKind::MidPoint;
        }
    }
    return RuleKind::None;
}

RuleHaikinResult Cal_RuleHaikin(DesignData& d, data::RebarLocation at, Prompt& prompt) {
    const auto [loc, set] = at;
    RuleHaikinResult out;
    if (leftAlone(d, loc, set)) return out;
    out.ruled = true;
    Ruling r(d, loc, set, prompt);
    switch (ruleOf(loc)) {
        case RuleKind::Span: r.spanRule(); break;
        case RuleKind::Uniform: r.uniformRule(); break;
        case RuleKind::PullOut: r.pullOutRule(); break;
        case RuleKind::LargestArea: r.largestAreaRule(); break;
        case RuleKind::MidPoint: r.midPointRule(); break;
        case RuleKind::None: break;
    }
    out.failures = r.failures();
    return out;
}

std::vector<int> RuleHaikinOrder(int rooms) {
    std::vector<int> order;
    auto run = [&order](int first, int last, int step) {
        for (int b = first; b <= last; b += step) order.push_back(b);
    };
    auto slab = [&order, rooms](int first) {
        for (int k = 0; k < rooms; ++k) order.push_back(first + 4 * k);
    };
    run(1, 29, 4);
    run(3, 31, 4);
    for (int b : {43, 45, 44, 46}) order.push_back(b);
    slab(53);
    slab(51);
    run(2, 30, 4);
    run(4, 32, 4);
    slab(54);
    slab(52);
    return order;
}

RuleHaikinCommandResult RunRuleHaikinCommand(DesignData& d,
                                             const std::function<bool(CalcKind)>& calculate,
                                             const std::function<RuleHaikinResult(int loc)>& rule) {
    RuleHaikinCommandResult out;
    d.RuleHaikinPass = RuleHaikinKbn::Ikkaime;
    out.firstRun = calculate(CalcKind::Automatic);
    if (!out.firstRun || d.RuleHaikinPass == RuleHaikinKbn::Chuushi) {
        d.RuleHaikinPass = RuleHaikinKbn::Nashi;
        out.firstRun = false;
        return out;
    }
    for (int loc : RuleHaikinOrder(d.Shitsusuu(ShitsusuuIchi::Chokkaku))) {
        const RuleHaikinResult r = rule(loc);
        out.failures.insert(out.failures.end(), r.failures.begin(), r.failures.end());
    }
    d.RuleHaikinPass = RuleHaikinKbn::Nikaime;
    out.secondRun = calculate(CalcKind::Corrected);
    d.RuleHaikinPass = RuleHaikinKbn::Nashi;
    return out;
}

std::string ruleErrorText(int loc, const std::string& what) {
    return "ルール付加の配筋中にエラー発生（BNo = " + std::to_string(loc) + "）: " + what;
}

RuleHaikinCommandResult RunRuleHaikinCalculation(DesignData& d, CalcFrontEnd& frontEnd,
                                                 Prompt& prompt, const Clock& clock,
                                                 std::vector<CalcResult>& runs) {
    return RunRuleHaikinCalculation(d, frontEnd, prompt, clock, runs, [&](int loc) {
        return Cal_RuleHaikin(d, {loc, HoukouKbn::Hyoujun}, prompt);
    });
}

RuleHaikinCommandResult RunRuleHaikinCommandCaught(
    DesignData& d, CalcFrontEnd& frontEnd, Prompt& prompt, WorkFolderLock& lock,
    const std::function<bool(CalcKind)>& calculate,
    const std::function<RuleHaikinResult(int)>& rule) {
    int ruling = 0;  // the location whose rules are being applied
    try {
        return RunRuleHaikinCommand(d, calculate, [&](int loc) {
            ruling = loc;
            RuleHaikinResult r = rule(loc);
            ruling = 0;
            return r;
        });
    } catch (const std::exception& e) {
        // The bars of the first pass are partly ruled: no results, and the
        // engineer is told what stopped it, as an error of a run is told.
        d.RuleHaikinPass = RuleHaikinKbn::Nashi;
        d.KeisanZumiFlag = 0;
        d.HaikinKekkaFlag = 0;
        frontEnd.setEditingEnabled(false);
        RuleHaikinCommandResult out;
        out.rulesFailed = true;
        out.message = ruling != 0 ? ruleErrorText(ruling, e.what()) : std::string(e.what());
        // The command writes no more: the folder is free while the box waits.
        LockLettingPrompt(prompt, lock).message(PromptIcon::Critical, "計算中止", out.message);
        return out;
    }
}

RuleHaikinCommandResult RunRuleHaikinCalculation(DesignData& d, CalcFrontEnd& frontEnd,
                                                 Prompt& prompt, const Clock& clock,
                                                 std::vector<CalcResult>& runs,
                                                 const std::function<RuleHaikinResult(int)>& rule) {
    // Both passes hold the work folder: no other calculation comes between.
    WorkFolderLock lock;
    RuleHaikinCommandResult out = RunRuleHaikinCommandCaught(
        d, frontEnd, prompt, lock,
        [&](CalcKind kind) {
            runs.push_back(RunCalculation(d, kind, frontEnd, prompt, clock, lock));
            return runs.back().status == CalcStatus::Calculated;
        },
        rule);
    if (out.rulesFailed) {
        CalcResult failed;
        failed.status = CalcStatus::Failed;
        failed.message = out.message;
        runs.push_back(std::move(failed));
    }
    return out;
}

}  // namespace zuv::design::rules
