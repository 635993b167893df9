/*
 * Describes every control of the settlement window as one table of ControlSpec entries, each
 * giving a name and an index, a kind, the name and index of the frame that holds it, a rectangle
 * in twips, its starting text and, for some, a hint. SettlementForm's constructor passes the table
 * to buildControls and then finds each control through the registry by the same name and index, so
 * a renamed or renumbered entry breaks the lookups there and in the tab order. Some rectangles are
 * only starting points: the form places the unit captions "txtT" over the grid header, moves the
 * moment box below its note, and resizes the two-line f'ck label to fit its frame.
 */
#include "ui/settlement/settlement_controls.h"

namespace zuv::ui::settlement {

namespace {

using K = ControlKind;
// Written where a control has no index of its own (found with the default kNoIndex, as
// box("txtZT") does) and where it has no parent frame, always paired with an empty parent name, as
// in {"txtZT", N, K::TextBox, "", N, ...}; a contained control instead names its frame, such as
// "FFF" with index 1.
constexpr int N = kNoIndex;

// Frames come before their contents; the order of the inputs is not the tab
// order (that is set by the form).
const ControlSpec kControls[] = {
    // Total height, layer count and weight.
    {"LblF", 1, K::Label, "", N, {150, 240, 1065, 195}, "全高（cm）"},
    {"txtZT", N, K::TextBox, "", N, {1320, 210, 915, 270}, ""},
    {"LblF", 0, K::Label, "", N, {150, 510, 1065, 225}, "分割数", true},
    {"txtDN",
     N,
     K::TextBox,
     "",
     N,
     {1320, 480, 915, 270},
     "10",
     false,
     "最初に決定してください。必ず入力してください"},
    {"LblF", 2, K::Label, "", N, {150, 810, 1065, 195}, "重量(kN/m)", true},
    {"txtW_",
     N,
     K::TextBox,
     "",
     N,
     {1320, 750, 915, 270},
     "",
     false,
     "検討断面方向のm単位の重量(浮力考慮)を入力してください"},

    // Direction of the check.
    {"FFF",
     0,
     K::Frame,
     "",
     N,
     {2370, 90, 2715, 885},
     "検討方向(長手方向が初期値)",
     false,
     "設計法を選択してください"},
    {"O方向", 1, K::Option, "FFF", 0, {180, 270, 1515, 240}, "法線平行方向"},
    {"O方向", 2, K::Option, "FFF", 0, {180, 540, 1515, 240}, "法線直角方向"},

    // Method of the check.
    {"FFF", 2, K::Frame, "", N, {2370, 1020, 3255, 585}, "検討方法"},
    // As high as the window's type and wide enough for their captions.
    {"OS", 0, K::Option, "FFF", 2, {90, 270, 780, 240}, "許容"},
    {"OS", 1, K::Option, "FFF", 2, {900, 270, 2280, 240}, "限界(γiMd／Mud≦1.0)"},

    // Limit-state constants.
    {"FFF", 1, K::Frame, "", N, {5790, 90, 3555, 1515}, "限界状態設計法"},
    {"Lbl", 5, K::Label, "FFF", 1, {120, 300, 1740, 195}, "γi：構造物係数"},
    {"T限", 0, K::TextBox, "FFF", 1, {1890, 270, 795, 270}, "1.0"},
    {"Lbl", 6, K::Label, "FFF", 1, {120, 600, 1740, 195}, "γb：部材係数"},
    {"T限", 1, K::TextBox, "FFF", 1, {1890, 570, 795, 270}, "1.1"},
    {"Lbl", 7, K::Label, "FFF", 1, {120, 900, 1740, 195}, "γｃ：材料係数"},
    {"T限", 2, K::TextBox, "FFF", 1, {1890, 870, 795, 270}, "1.3"},
    {"Lbl", 8, K::Label, "FFF", 1, {60, 1110, 1800, 390}, "f'ck：ｺﾝｸﾘｰﾄの圧縮降伏強度(特性値)"},
    {"T限", 3, K::TextBox, "FFF", 1, {1890, 1170, 795, 270}, "24"},
    {"Lbl", 9, K::Label, "FFF", 1, {2745, 1200, 720, 195}, "(N/mm2)"},

    // Allowable stresses.
    {"FFF", 21, K::Frame, "", N, {9420, 90, 2445, 1515}, "許容応力度(N/mm2)"},
    {"Lbl", 45, K::Label, "FFF", 21, {120, 300, 1560, 195}, "鉄筋(σsa)"},
    {"T許", 0, K::TextBox, "FFF", 21, {1710, 270, 585, 270}, "196"},
    {"Lbl", 46, K::Label, "FFF", 21, {120, 600, 1560, 195}, "ｺﾝｸﾘｰﾄ(σca)"},
    {"T許", 1, K::TextBox, "FFF", 21, {1710, 570, 585, 270}, "9"},
    {"Lbl", 2, K::Label, "FFF", 21, {120, 900, 1560, 195}, "ｺﾝｸﾘｰﾄ(σck)"},
    {"T許", 3, K::TextBox, "FFF", 21, {1710, 870, 585, 270}, "24"},
    {"Lbl", 3, K::Label, "FFF", 21, {120, 1200, 1560, 195}, "σckにかかる係数"},
    {"T許", 4, K::TextBox, "FFF", 21, {1710, 1170, 585, 270}, "0.05"},

    // The layer grid, its unit captions and its cell editor.
    {"FLG_V", N, K::Grid, "", N, {60, 1650, 11835, 5955}, ""},
    {"txtT", 0, K::TextBox, "", N, {0, 0, 240, 240}, "数"},
    {"txtT", 1, K::TextBox, "", N, {0, 0, 350, 240}, "(cm)", true},
    {"txtT", 2, K::TextBox, "", N, {0, 0, 450, 240}, "(cm2)", true},
    {"txtT", 3, K::TextBox, "", N, {0, 0, 450, 240}, "(cm2)", true},
    {"txtT", 4, K::TextBox, "", N, {0, 0, 450, 240}, "(cm2)"},
    {"txtT", 5, K::TextBox, "", N, {0, 0, 450, 240}, "(cm2)"},
    {"txtT", 6, K::TextBox, "", N, {0, 0, 450, 240}, "(cm2)"},
    {"txtT", 7, K::TextBox, "", N, {0, 0, 450, 240}, "(cm)"},
    {"txtT", 8, K::TextBox, "", N, {0, 0, 450, 240}, "(cm)"},
    {"txtT", 9, K::TextBox, "", N, {0, 0, 450, 240}, "(cm)"},
    {"txtT", 10, K::TextBox, "", N, {0, 0, 450, 240}, "(cm2)"},
    {"txtT", 11, K::TextBox, "", N, {0, 0, 450, 240}, "(cm2)"},
    {"txtEdit", N, K::TextBox, "", N, {0, 0, 750, 195}, "-999.999", true},

    // Notes and commands.
    {"Lbl",
     4,
     K::Label,
     "",
     N,
     {120, 7650, 11625, 255},
     "※青字の項目を入力してください。最初に分割数を決めてください。グリッド部分には分割数だけ分割幅"
     "、Ac,Asを入力します。",
     true},
    {"Lbl",
     0,
     K::Label,
     "",
     N,
     {180, 7980, 5175, 255},
     "引張側連力線：Ao(i)=Ao(i-1)+{ΣnAsi×1/2×(Hi＋Hi＋1)}/10000"},
    {"Lbl",
     1,
     K::Label,
     "",
     N,
     {180, 8310, 6075, 255},
     "圧縮側連力線：Aoi=Aoi＋1＋{Σ(Ac＋nAs)i＋2×1/2×(Hi＋2＋Hi＋1)}/10000"},
    {"cmdCal", N, K::Button, "", N, {9600, 7920, 1065, 375}, "計算"},
    {"cmdReturn", N, K::Button, "", N, {10680, 7920, 1065, 375}, "戻る"},
    {"lbli", N, K::Label, "", N, {10560, 8640, 1155, 315}, ""},

    // The moment of the checked section, below the part the window shows at start.
    {"lblSecretM", 0, K::Label, "", N, {240, 8940, 4335, 255}, "検討断面のモーメント値"},
    {"lblSecretM",
     1,
     K::Label,
     "",
     N,
     {240, 9210, 10635, 405},
     "法線直角方向の検討時、フーチングや波返しのため、単純に重量が求められない場合に、検討断面に作"
     "用するモーメントを直接入力します。0.1を超える値は重量からのモーメント計算値に代わり、帳票には"
     "入力値として記されます。",
     true},
    {"txtSecretM", N, K::TextBox, "", N, {270, 9690, 1425, 315}, ""},
};

}  // namespace

// The span views the namespace-scope array, so it stays valid for the whole run. Its indexes have
// to match the form's: "T許" has entries 0, 1, 3 and 4 only, the same as kKyoIndexes, and "T限" has
// 0 to 3. "txtT" has one entry for each of the twelve grid columns, 0 to 11, matching
// kGridColWidths, which setUpGrid and placeUnitCaptions walk through.
std::span<const ControlSpec> settlementControls() { return kControls; }

}  // namespace zuv::ui::settlement
