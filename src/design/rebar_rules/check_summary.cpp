#include "design/rebar_rules/check_summary.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "data/codes.h"
#include "design/limit_state/section_checks.h"
#include "design/rebar_rules/hirou_summary.h"

namespace zuv::design::rules {

using data::DesignData;
using namespace data::codes;

namespace {

// -1, 0 or 1 as a is below, equal to or above b.
int side(double a, double b) { return (a > b) - (a < b); }

// A value and its limit for the terminal: four significant digits, more
// where four would print them equal or in the wrong order (a stress of
// 180.004 against 180 is not "180 against 180").
std::pair<std::string, std::string> valueAndLimit(double value, double limit) {
    char v[40];
    char l[40];
    for (int digits = 4; digits <= 17; ++digits) {
        std::snprintf(v, sizeof v, "%.*g", digits, value);
        std::snprintf(l, sizeof l, "%.*g", digits, limit);
        if (side(std::strtod(v, nullptr), std::strtod(l, nullptr)) == side(value, limit)) break;
    }
    return {v, l};
}

// The ratio of a check, or why it has none. Two decimals, more where two
// would round it onto or across 1: the figure printed lies on the same side
// of 1 as the value does of its limit, so it never reads against the
// verdict (0.996 passing is not "1.00", 1.004 failing neither). A ratio
// within a millionth of 1 prints 0.999999 or 1.000001.
std::string ratioText(const HanteiValue& c) {
    if (c.kind == HanteiCheck::Bars) return "no tabulated bars";
    const double r = c.ratio();
    if (std::isinf(r)) return "above a limit of 0";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", r);
    if (!(c.limit > 0.0)) return buf;
    const int wanted = side(c.value, c.limit);
    for (int decimals = 2; decimals <= 6; ++decimals) {
        std::snprintf(buf, sizeof buf, "%.*f", decimals, r);
        if (side(std::strtod(buf, nullptr), 1.0) == wanted) return buf;
    }
    return wanted > 0 ? "1.000001" : "0.999999";
}

// The member captions of the fatigue summary by label index: 0 the seaward
// footing, 1..8 the slab rooms, 9 the landward footing, 11 the side wall. The
// footings of the head direction are named by their sides as in the
// standard direction, after "堤頭方向".
std::string fatigueMember(int label, bool head) {
    const HirouRowCaptions& row = kHirouRowCaptions[head ? 1 : 0];
    if (label == HirouBuzaiKbn::Sokuheki) return row.sokuheki;
    if (label >= 1 && label <= 8)
        return std::string(kHirouTeibanCaption) + " " + row.rooms[static_cast<size_t>(label - 1)];
    const auto& sides = kHirouRowCaptions[0].footingSides;
    return std::string(head ? "堤頭方向 " : "") + kHirouFootingCaption + " " +
           (label == HirouBuzaiKbn::UmiFooting ? sides[0] : sides[1]);
}

void addFatigue(std::vector<std::string>& out, const std::array<std::string, 12>& texts, bool head,
                const char* wave) {
    for (int i = 0; i < 12; ++i)
        if (texts[static_cast<size_t>(i)] == "OUT")
            out.push_back(fatigueMember(i, head) + " (" + wave + ")");
}

}  // namespace

CheckSummary summariseChecks(DesignData& d, Prompt& prompt) {
    CheckSummary s;
    for (auto [loc, set] : hanteiCheckPoints(d)) {
        MemberCheck m;
        m.loc = loc;
        m.set = set;
        const HanteiCells cells = hanteiCells(d, loc);
        for (int p = 1; p <= cells.lastPoint; ++p)
            for (int l : cells.lines) {
                const CellHantei c = Chk_CellHantei(d, p, l, loc, set, Saikeisan::Nashi, prompt);
                for (const HanteiValue& k : c.checks) {
                    if (!m.governing || k.ratio() > m.governing->ratio()) m.governing = k;
                    if (k.code != HanteiKbn::NG) continue;
                    m.satisfied = false;
                    s.failures.push_back({p, l, loc, set, k});
                }
            }
        s.members.push_back(m);
    }
    if (d.SekkeiHouhou == SekkeiHouhouKbn::Genkai && d.Kouzou == KouzouKbn::Bouhatei) {
        const HirouSummaryTexts t = Get_HirouSummary(d);
        addFatigue(s.fatigueOut, t.LblH, false, "最大波");
        addFatigue(s.fatigueOut, t.LblH2, false, "各波高");
        addFatigue(s.fatigueOut, t.LblH3, true, "最大波");
        addFatigue(s.fatigueOut, t.LblH4, true, "各波高");
    }
    return s;
}

std::vector<std::string> checkSummaryLines(const DesignData& d, const CheckSummary& s) {
    std::vector<std::string> out;
    auto checkText = [](const HanteiValue& c) {
        return std::string(hanteiCheckName(c.kind)) + " " + ratioText(c);
    };
    if (s.satisfied()) {
        const MemberCheck* top = nullptr;
        // Only a check point with a judged cell has a ratio to name.
        for (const MemberCheck& m : s.members)
            if (m.governing && (!top || m.governing->ratio() > top->governing->ratio())) top = &m;
        std::string line = "Every check is satisfied";
        if (top)
            line += ": the largest ratio is " + checkText(*top->governing) + " at " +
                    locationName(d, top->loc, top->set);
        out.push_back(line + ".");
        return out;
    }
    if (!s.failures.empty()) {
        std::size_t count = 0;
        for (const MemberCheck& m : s.members) count += m.satisfied ? 0 : 1;
        out.push_back("Checks not satisfied at " + std::to_string(count) +
                      (count == 1 ? " check point" : " check points") +
                      " (red on the rebar-edit page 配筋編集):");
        for (const MemberCheck& m : s.members) {
            if (m.satisfied) continue;
            out.push_back("  " + locationName(d, m.loc, m.set) + ": largest " +
                          checkText(*m.governing));
        }
        out.push_back("Cells whose checks are not satisfied:");
        for (const CellFailure& f : s.failures) {
            std::string line =
                "  " + cellName(d, f.p, f.l, f.loc, f.set) + ": " + checkText(f.check);
            if (f.check.kind != HanteiCheck::Bars) {
                const auto [value, limit] = valueAndLimit(f.check.value, f.check.limit);
                line += " (" + value + " against " + limit + ")";
            }
            out.push_back(line);
        }
    }
    if (!s.fatigueOut.empty()) {
        out.push_back("Fatigue judged OUT (疲労強度の照査):");
        for (const std::string& m : s.fatigueOut) out.push_back("  " + m);
    }
    return out;
}

}  // namespace zuv::design::rules
