// The settlement program's window contents without widgets: the layer grid as
// text cells, the reading and reformatting of the boxes, and the filling of
// the controls from the data model at start.
#include "settlement/settlement.h"
#include "data/codes.h"
#include "platform/units.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "data/number_text.h"
#include "data/rounding.h"
#include "platform/vb_number.h"
#include "settlement/settlement_detail.h"

namespace zuv::settlement {
using namespace data::codes;

const std::array<const char*, LayerGrid::kCols> kGridHeader = {
    "段",        "分割幅H",       "Ac",        "As",        "nAs",      "ΣnAs",
    "Σ(Ac+nAs)", "H(i)+H(i+1)/2", "引張側 Ao", "圧縮側 Ao", "引張側 A", "圧縮側 A"};
const std::array<const char*, LayerGrid::kCols> kGridUnit = {"数",    "(cm)",  "(cm2)", "(cm2)",
                                                             "(cm2)", "(cm2)", "(cm2)", "(cm)",
                                                             "(cm)",  "(cm)",  "(cm2)", "(cm2)"};

// ---- Layer grid ----------------------------------------------------------

LayerGrid::LayerGrid(int rows) {
    setRows(rows);
    for (int c = 0; c < kCols; ++c) cells_[c] = kGridHeader[c];
}

void LayerGrid::setRows(int rows) {
    rows = std::clamp(rows, 1, kMaxLayers + 1);
    cells_.resize(static_cast<std::size_t>(rows) * kCols);
    rows_ = rows;
    for (int r = 1; r < rows_; ++r) cells_[faIndex(r, 0)] = std::to_string(r);
}

const std::string& LayerGrid::text(int row, int col) const { return cells_.at(faIndex(row, col)); }

void LayerGrid::setText(int row, int col, const std::string& t) {
    cells_.at(faIndex(row, col)) = t;
}

double LayerGrid::value(int row, int col) const { return Val(text(row, col)); }

int32_t LayerGrid::faIndex(int row, int col) const {
    if (row < 0 || row >= rows_ || col < 0 || col >= kCols)
        throw RuntimeError(ErrorKind::SubscriptOutOfRange,
                           "表のセル (" + std::to_string(row) + ", " + std::to_string(col) +
                               ") は " + std::to_string(rows_) + " 行の範囲外です");
    return kCols * row + col;
}

// ---- Texts of the boxes ----------------------------------------------------

namespace {

// The value of a text whose leading number a double can hold; nothing for a
// number beyond that range (1e400), which Val refuses as an overflow.
std::optional<double> heldValue(const std::string& text) {
    try {
        const double v = Val(text);
        if (std::isfinite(v)) return v;
    } catch (const RuntimeError&) {
        // Beyond the range of a double.
    }
    return std::nullopt;
}

}  // namespace

double valueOfText(const std::string& text) { return Val(text); }

bool isNumberText(const std::string& text) { return IsNumeric(text) && heldValue(text); }

int layerCountOfText(const std::string& text) {
    double v = std::floor(Val(text));
    if (!(v > 0)) return 0;
    return static_cast<int>(std::min<double>(v, kMaxLayers));
}

std::string reformatBoxText(const std::string& text, int decimals) {
    if (!isNumberText(text)) return text;
    return detail::keta(0, decimals, Val(text));
}

std::string plainNumber(double value) { return generalNumber(value); }

// ---- Filling the window ----------------------------------------------------

void Set_FormData(const SettlementData& d, FormState& form) {
    form.txtDN = std::to_string(d.DanSuu);
    form.txtZT = plainNumber(mToCm(d.ZenKou));
    form.O_houkou = d.KentouHoukou == ShitsusuuIchi::Heiko ? 1 : 2;
    // A negative weight is shown as well, so that 計算 refuses it by name;
    // an empty box would drop the stored value without a word (and the next
    // save would write 0 over it).
    if (std::fabs(d.JuuryouW) > 0.0001) form.txtW_ = plainNumber(d.JuuryouW);
    // The stresses and factors in their boxes' decimals, unless a file holds
    // more (a hand-over or .FTW written elsewhere, a value once kept by a box
    // only passed through): such a value is shown in full, for the
    // calculation and the save read the boxes and would take it rounded.
    const auto held = [](double v, int decimals) {
        return data::FormatKetaOfValue(0, decimals, v);
    };
    form.T_kyo[0] = held(d.SigmaSA, 1);
    form.T_kyo[1] = held(d.SigmaCA, 1);
    form.T_kyo[3] = held(d.SigmaCK, 1);
    form.T_kyo[4] = held(d.SigmaCKKeisuu, 2);
    form.T_gen[0] = held(d.GammaI, 2);
    form.T_gen[1] = held(d.GammaB, 2);
    form.T_gen[2] = held(d.GammaC, 2);
    form.T_gen[3] = held(d.Fck, 1);
    form.OS = d.KentouHouhou == SekkeiHouhouKbn::Genkai ? 1 : 0;
    form.txtSecretM = d.SecretMText;
}

void Make_FGrid(const SettlementData& d, FormState& form) {
    int n = std::max(layerCountOfText(form.txtDN), 2);
    LayerGrid grid(n + 1);
    for (int i = 1; i <= n; ++i) {
        // Heights are shown as entered (one decimal), not cut to whole centimetres.
        grid.setText(i, 1, plainNumber(d.BunkatsuHaba(i)));
        grid.setText(i, 2, plainNumber(d.DanAc(i)));
        grid.setText(i, 3, plainNumber(d.DanAs(i)));
    }
    form.FLG_V = grid;
}

void ResizeGridToCount(FormState& form) {
    // The count is read once, by the same rule as the calculation, so the grid
    // and the count box never disagree (a text such as "12abc" gives 12 rows).
    form.FLG_V.setRows(layerCountOfText(form.txtDN) + 1);
}

namespace {
// A box or cell left empty (or holding blanks only) reads as 0, as it always
// has; anything else must read as a number as a whole.
bool readableText(const std::string& text) {
    if (text.find_first_not_of(" \t") == std::string::npos || text == "　") return true;
    return isNumberText(text);
}
// A layer cell's number is taken to 0.001: one whose thousandths a double
// cannot hold (1e306 is 1e309 thousandths) is none the cell can take.
bool thousandthsHeld(double v) { return std::isfinite(v / 0.001); }
bool readableCellText(const std::string& text) {
    if (!readableText(text)) return false;
    const auto v = heldValue(text);
    return !v || thousandthsHeld(*v);
}
}  // namespace

namespace {
// A box the calculation reads, by the name of the messages. A box whose text
// a blank leaves 0 (as it always has) reads `readableText`; the limit-state
// factors, which no section is checked with at 0, must hold a number.
struct NamedBox {
    const char* name;
    const std::string* text;
    bool numberRequired;
};
std::array<NamedBox, 12> namedBoxes(const FormState& form) {
    return {{{"分割数", &form.txtDN, false},
             {"全高", &form.txtZT, false},
             {"重量", &form.txtW_, false},
             {"検討断面のモーメント値", &form.txtSecretM, false},
             {"σsa", &form.T_kyo[0], false},
             {"σca", &form.T_kyo[1], false},
             {"σck", &form.T_kyo[3], false},
             {"σckにかかる係数", &form.T_kyo[4], false},
             {"γi", &form.T_gen[0], true},
             {"γb", &form.T_gen[1], true},
             {"γc", &form.T_gen[2], true},
             {"f'ck", &form.T_gen[3], true}}};
}
}  // namespace

std::optional<std::string> unreadableItem(const FormState& form) {
    for (const auto& [name, text, numberRequired] : namedBoxes(form))
        if (numberRequired ? !isNumberText(*text) : !readableText(*text)) return name;
    const int layers = std::min(layerCountOfText(form.txtDN), form.FLG_V.layerRows());
    for (int r = 1; r <= layers; ++r)
        for (int c = 1; c <= 3; ++c)
            if (!readableCellText(form.FLG_V.text(r, c)))
                return std::to_string(r) + "段目の" + kGridHeader[static_cast<std::size_t>(c)];
    return std::nullopt;
}

std::optional<std::string> tooLargeItem(const FormState& form) {
    const auto check = [](const std::string& name,
                          const std::string& text) -> std::optional<std::string> {
        const auto v = heldValue(text);
        if (!v) return std::nullopt;
        if (const auto beyond = data::beyondStoredMagnitude(*v)) return name + "の" + *beyond;
        return std::nullopt;
    };
    for (const auto& [name, text, numberRequired] : namedBoxes(form))
        if (auto m = check(name, *text)) return m;
    const int layers = std::min(layerCountOfText(form.txtDN), form.FLG_V.layerRows());
    for (int r = 1; r <= layers; ++r)
        for (int c = 1; c <= 3; ++c)
            if (auto m =
                    check(std::to_string(r) + "段目の" + kGridHeader[static_cast<std::size_t>(c)],
                          form.FLG_V.text(r, c)))
                return m;
    return std::nullopt;
}

std::string unsavedHeightNotice(const SettlementData& d, const FormState& form) {
    // The height as the window shows it at start (Set_FormData).
    const std::string handedOver = plainNumber(mToCm(d.ZenKou));
    if (!isNumberText(form.txtZT) || Val(form.txtZT) == Val(handedOver)) return {};
    return "全高（" + plainNumber(Val(form.txtZT)) +
           " cm）は保存されません。\r次の起動では引渡しの全高（" + handedOver +
           " cm）になります。\r";
}

std::string committedCellText(const SettlementData& d, int col, const std::string& typed,
                              const std::string& old, bool leavingCell) {
    if (typed.empty() || typed == " " || typed == "　") return old;
    // A text that is no number as a whole ("1,000", "12m") stays as typed, as
    // in a box, for 計算 to refuse by its layer and column: taken by its
    // leading number it would become another section without a word. So does
    // a number beyond the range of a double (1e400), or one whose thousandths
    // a double cannot hold (1e306): the cell keeping its old value instead
    // showed a number the engineer had just typed over, and 計算 and the save
    // took that one without a word.
    if (!IsNumeric(typed)) return typed;
    const auto typedValue = heldValue(typed);
    if (!typedValue || !thousandthsHeld(*typedValue)) return typed;
    double v = detail::R(d, *typedValue, 0.001);
    if (!std::isfinite(v)) return typed;
    int decimals = leavingCell ? 3 : (col == 1 ? 1 : 2);
    const std::string committed = detail::keta(0, decimals, v);
    // The cell's own text committed unchanged (walked through with Enter, or
    // opened and left without typing) keeps a value held with more decimals
    // than the format: nothing was typed, and the calculation and the save
    // read the cell.
    if (typed == old && Val(committed) != *typedValue) return old;
    return committed;
}

}  // namespace zuv::settlement
