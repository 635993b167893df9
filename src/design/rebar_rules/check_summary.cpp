#include "design/rebar_rules/check_summary.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

#include "data/codes.h"
#include "data/not_computed.h"
#include "data/number_text.h"
#include "data/rebar_names.h"
#include "design/limit_state/section_checks.h"
#include "design/rebar_rules/hirou_summary.h"
#include "platform/vb_number.h"

namespace zuv::design::rules {

using data::DesignData;
using namespace data::codes;

namespace {

// -1, 0 or 1 as a is below, equal to or above b.
int side(double a, double b) { return (a > b) - (a < b); }

// The value to 17 significant digits, which read back give the same double
// (printf's "%.17g" in the C locale, with a decimal point whatever the
// locale the program runs under).
std::string roundTripText(double v) {
    char text[40];
    return std::string(
        text, std::to_chars(text, text + sizeof text, v, std::chars_format::general, 17).ptr);
}

// The decimals the member-design report prints a check's value with: the
// ratios (γi·Md/Mud, γi·Cd/Clim, γi·Vd/Vyd, γi·Td/Tud), σ'c, σc and the
// areas of shear reinforcement two, the crack width four, the stresses of
// the bars under allowable stresses one, the stirrup stress σwpd and the
// stirrup spacing Ss those of the moments (KetaMoment).
int reportDecimals(const DesignData& d, HanteiCheck kind) {
    switch (kind) {
        case HanteiCheck::CrackWidth: return 4;
        case HanteiCheck::SteelStress:
        case HanteiCheck::PullOutStress: return 1;
        case HanteiCheck::StirrupStress:
        case HanteiCheck::StirrupsMissing:
            return (d.KetaMoment >= 0 && d.KetaMoment <= 9) ? d.KetaMoment : 2;
        default: return 2;
    }
}

// The decimals the reports print a check's limit with: an entered allowable
// stress (σsa, σca, σsl) with those of its value and more where it holds
// more, as the design conditions print it; any other limit with those of
// its value.
int limitDecimals(const DesignData& d, HanteiCheck kind, double limit) {
    const int decimals = reportDecimals(d, kind);
    switch (kind) {
        case HanteiCheck::SteelStress:
        case HanteiCheck::PullOutStress:
        case HanteiCheck::ConcreteStress:
        case HanteiCheck::StirrupStress: return data::KetaOfValue(limit, decimals);
        default: return decimals;
    }
}

// A value and its limit for the terminal, with the decimals the report
// prints them with, and more where those would print them equal or in the
// wrong order: the figures lie on the same sides of each other as the
// values (a stress of 999.99 is not "1000", and one of 180.04 against 180
// is not "180.0 against 180.0").
std::pair<std::string, std::string> valueAndLimit(const DesignData& d, const HanteiValue& c) {
    const int wanted = side(c.value, c.limit);
    const int valueDecimals = reportDecimals(d, c.kind);
    const int limitDecimalsShown = limitDecimals(d, c.kind, c.limit);
    for (int extra = 0; valueDecimals + extra <= 15; ++extra) {
        const int vd = valueDecimals + extra;
        std::string v = data::formatFixed(c.value, vd);
        std::string l = data::formatFixed(c.limit, std::max(limitDecimalsShown, vd));
        if (side(Val(v), Val(l)) == wanted) return {v, l};
    }
    return {roundTripText(c.value), roundTripText(c.limit)};
}

// The ratio of a check, or why it has none. Two decimals as the report
// prints a ratio (rounded half away from zero on its decimal figures), more
// where two would round it onto or across 1: the figure printed lies on the
// same side of 1 as the value does of its limit, so it never reads against
// the verdict (0.996 passing is not "1.00", 1.004 failing neither). A ratio
// within a millionth of 1 prints 0.999999 or 1.000001.
std::string ratioText(const HanteiValue& c) {
    if (c.kind == HanteiCheck::Bars) return "no tabulated bars: its checks not made";
    const double r = c.ratio();
    if (std::isinf(r)) return "above a limit of 0";
    if (!(c.limit > 0.0)) return data::formatFixed(r, 2);
    const int wanted = side(c.value, c.limit);
    for (int decimals = 2; decimals <= 6; ++decimals) {
        std::string text = data::formatFixed(r, decimals);
        if (side(Val(text), 1.0) == wanted) return text;
    }
    return wanted > 0 ? "1.000001" : "0.999999";
}

// A stirrup-stress check of a footing side without stirrup bars: the
// calculation takes σwpd as beyond any limit (999.99), and the member-design
// report prints "---" for it. Its value and ratio are no stress of bars.
bool withoutStirrups(const DesignData& d, int loc, int line, const HanteiValue& c) {
    return c.kind == HanteiCheck::StirrupStress && loc == HaikinIchi::Footing &&
           (line == 1 || line == 2) && d.SendanHokyou(line).Kei <= 0;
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

// The member lines of one column of the fatigue summary judged OUT into
// `out`, those not judged into `notMade`.
void addFatigue(CheckSummary& s, const std::array<std::string, 12>& texts,
                const std::array<std::optional<std::string>, 12>& notMade, bool head,
                const char* wave) {
    for (std::size_t i = 0; i < 12; ++i) {
        const std::string member = fatigueMember(static_cast<int>(i), head) + " (" + wave + ")";
        if (texts[i] == "OUT") s.fatigueOut.push_back(member);
        if (notMade[i]) s.fatigueNotMade.push_back({member, *notMade[i]});
    }
}

}  // namespace

CheckSummary summariseChecks(DesignData& d, Prompt& prompt) {
    CheckSummary s;
    for (const data::RebarLocation at : hanteiCheckPoints(d)) {
        const auto [loc, set] = at;
        MemberCheck m;
        m.at = at;
        const HanteiCells cells = hanteiCells(d, loc);
        for (int p = 1; p <= cells.lastPoint; ++p)
            for (int l : cells.lines) {
                const CellHantei c = Chk_CellHantei(d, at.cell(p, l), Saikeisan::Nashi, prompt);
                for (const HanteiValue& k : c.checks) {
                    if (!m.governing || k.ratio() > m.governing->ratio()) {
                        m.governing = k;
                        m.governingLine = l;
                    }
                    if (k.code != HanteiKbn::NG) continue;
                    m.satisfied = false;
                    s.failures.push_back({at.cell(p, l), k});
                }
            }
        s.members.push_back(m);
    }
    if (d.SekkeiHouhou == SekkeiHouhouKbn::Genkai && d.Kouzou == KouzouKbn::Bouhatei) {
        const HirouSummaryTexts t = Get_HirouSummary(d);
        addFatigue(s, t.LblH, t.NotMade, false, "最大波");
        addFatigue(s, t.LblH2, t.NotMade2, false, "各波高");
        addFatigue(s, t.LblH3, t.NotMade3, true, "最大波");
        addFatigue(s, t.LblH4, t.NotMade4, true, "各波高");
    }
    return s;
}

std::vector<std::string> checkSummaryLines(const DesignData& d, const CheckSummary& s) {
    std::vector<std::string> out;
    auto checkText = [&d](int loc, int line, const HanteiValue& c) {
        if (withoutStirrups(d, loc, line, c))
            return std::string(hanteiCheckName(c.kind)) + " without stirrups";
        return std::string(hanteiCheckName(c.kind)) + " " + ratioText(c);
    };
    if (s.satisfied()) {
        const MemberCheck* top = nullptr;
        // Only a check point with a judged cell has a ratio to name.
        for (const MemberCheck& m : s.members)
            if (m.governing && (!top || m.governing->ratio() > top->governing->ratio())) top = &m;
        std::string line = "Every check is satisfied";
        if (top)
            line += ": the largest ratio is " +
                    checkText(top->at.loc, top->governingLine, *top->governing) + " at " +
                    data::rebarLocationName(d, top->at);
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
            out.push_back("  " + data::rebarLocationName(d, m.at) + ": largest " +
                          checkText(m.at.loc, m.governingLine, *m.governing));
        }
        out.push_back("Cells whose checks are not satisfied:");
        for (const CellFailure& f : s.failures) {
            std::string line =
                "  " + cellName(d, f.cell) + ": " + checkText(f.cell.loc, f.cell.l, f.check);
            if (withoutStirrups(d, f.cell.loc, f.cell.l, f.check)) {
                line += std::string(" (") + data::kNotComputedText + " against " +
                        valueAndLimit(d, f.check).second + ")";
            } else if (f.check.kind != HanteiCheck::Bars) {
                const auto [value, limit] = valueAndLimit(d, f.check);
                line += " (" + value + " against " + limit + ")";
            }
            out.push_back(line);
        }
    }
    if (!s.fatigueOut.empty()) {
        out.push_back("Fatigue judged OUT (疲労強度の照査):");
        for (const std::string& m : s.fatigueOut) out.push_back("  " + m);
    }
    // Neither OK nor OUT: the report K5 prints "---" where the check could
    // not be made.
    if (!s.fatigueNotMade.empty()) {
        out.push_back("Fatigue not judged, its checks not made (疲労強度の照査 \"---\"):");
        for (const FatigueNotMade& m : s.fatigueNotMade)
            out.push_back("  " + m.member + ": " + m.why);
    }
    return out;
}

}  // namespace zuv::design::rules
