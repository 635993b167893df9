// First skeleton of the settlement core; the bodies follow.
#include "settlement/settlement.h"

#include "platform/runtime_error.h"

namespace zuv::settlement {

const std::array<const char*, LayerGrid::kCols> kGridHeader = {
    "段", "分割幅H", "Ac", "As", "nAs", "ΣnAs", "Σ(Ac+nAs)", "H(i)+H(i+1)/2",
    "引張側 Ao", "圧縮側 Ao", "引張側 A", "圧縮側 A"};
const std::array<const char*, LayerGrid::kCols> kGridUnit = {
    "数", "(cm)", "(cm2)", "(cm2)", "(cm2)", "(cm2)", "(cm2)", "(cm)", "(cm)", "(cm)", "(cm2)", "(cm2)"};

LayerGrid::LayerGrid(int rows) { setRows(rows); }

void LayerGrid::setRows(int rows) {
    if (rows < 1) rows = 1;
    cells_.resize(static_cast<std::size_t>(rows) * kCols);
    rows_ = rows;
}

const std::string& LayerGrid::text(int row, int col) const { return cells_.at(faIndex(row, col)); }
void LayerGrid::setText(int row, int col, const std::string& t) { cells_.at(faIndex(row, col)) = t; }
double LayerGrid::value(int row, int col) const { return valueOfText(text(row, col)); }
int32_t LayerGrid::faIndex(int row, int col) const { return kCols * row + col; }

double valueOfText(const std::string&) { return 0; }
bool isNumberText(const std::string&) { return false; }
int layerCountOfText(const std::string&) { return 0; }
std::string reformatBoxText(const std::string& text, int) { return text; }
std::string plainNumber(double) { return {}; }

std::filesystem::path Read_DataPath(const std::filesystem::path&) { return {}; }
std::filesystem::path ftwPathFor(const std::filesystem::path& ftr) { return ftr; }
void Read_HandOver(SettlementData&, const std::filesystem::path&) {}
void Derive_Lengths(SettlementData&) {}
void Set_FtwDefaults(SettlementData&) {}
bool Read_Ftw(SettlementData&, const std::filesystem::path&) { return false; }
void Read_Data(SettlementData&) {}
void Write_Ftw(const FormState&, const std::filesystem::path&) {}
void Set_FormData(const SettlementData&, FormState&) {}
void Make_FGrid(const SettlementData&, FormState&) {}
void ResizeGridToCount(FormState&) {}
std::string committedCellText(int, const std::string&, const std::string& old) { return old; }

CalcOutcome cmdCal_Click(SettlementData&, FormState&, Prompt&, const Clock&) {
    return CalcOutcome::CalcError;
}
FullSectionResult computeFullSection(const SettlementData&, double, double) { return {}; }

}  // namespace zuv::settlement
