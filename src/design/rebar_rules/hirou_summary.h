// The texts of the fatigue result summary 疲労強度の照査 (the dialog Form4
// that a limit-state calculation of a breakwater shows after 計算終了): per
// member line and direction the judgement of the maximum wave ("最大波",
// HirouHantei) and of the other wave heights ("各波高", HirouHantei2).
//
// Cells, by label index: 0 the seaward footing, 1..8 the bottom slab under
// the rooms, 9 the landward footing (member line n + 1 of n rooms), 11 the
// side wall; 10 is not used. A cell the summary does not reach keeps "---":
// rooms beyond the room count, absent footings, the whole head direction of
// a standard caisson, and its slab rooms when that check is omitted.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "data/design_data.h"
#include "data/not_computed.h"

namespace zuv::design::rules {

inline constexpr const char* kHirouNashi = data::kNotComputedText;

// The text of a fatigue judgement code HirouHanteiKbn: "OK", "OUT" or "---".
// An element the fatigue check never wrote reads "---" too: a member line
// without a result is not shown as satisfied; so does a member line not
// judged because a check of it could not be made (hirouNotMade), which is
// not shown as failed either. Any other value is RuntimeError
// SubscriptOutOfRange.
std::string hirouText(const data::Variant& code);

// Why the fatigue of a member line was not judged, by its code: the words
// for a terminal, or nothing for a code of a judgement (OK, OUT), of no
// equivalent-cycle check (Nashi) or of an element never written.
std::optional<std::string> hirouNotMade(const data::Variant& code);

// The captions of the summary's member lines in a direction (0 the
// standard, 1 the breakwater head), as the dialog's rows show them: the
// wave-struck side wall, the slab rooms and the footing sides; the head
// direction has no footing sides of its own and shows "－" there.
struct HirouRowCaptions {
    const char* sokuheki;
    std::array<const char*, 8> rooms;
    std::array<const char*, 2> footingSides;  // seaward, landward
};
inline constexpr const char* kHirouTeibanCaption = "底版";
inline constexpr const char* kHirouFootingCaption = "フーチング";
inline constexpr std::array<HirouRowCaptions, 2> kHirouRowCaptions = {{
    {"法線平行方向側壁", {"A", "B", "C", "D", "E", "F", "G", "H"}, {"港外側", "港内側"}},
    {"側壁堤頭側", {"１", "２", "３", "４", "５", "６", "７", "８"}, {"－", "－"}},
}};

struct HirouSummaryTexts {
    std::array<std::string, 12> LblH;   // standard direction, 最大波
    std::array<std::string, 12> LblH2;  // standard direction, 各波高
    std::array<std::string, 12> LblH3;  // head direction, 最大波
    std::array<std::string, 12> LblH4;  // head direction, 各波高
    // Per cell as above, why the member line was not judged (hirouNotMade);
    // nothing for a cell judged, not checked by equivalent cycles, or not
    // reached.
    std::array<std::optional<std::string>, 12> NotMade;
    std::array<std::optional<std::string>, 12> NotMade2;
    std::array<std::optional<std::string>, 12> NotMade3;
    std::array<std::optional<std::string>, 12> NotMade4;
};

// Form4.Form_Load without its widgets.
HirouSummaryTexts Get_HirouSummary(const data::DesignData& d);

}  // namespace zuv::design::rules
