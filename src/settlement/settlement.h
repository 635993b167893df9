// The differential-settlement program (不等沈下): the caisson body is checked
// as a cantilever one third of its length long under its own weight, first as
// a full (uncracked) section, then, when that fails, as a cracked section whose
// neutral axis is found by the funicular-line method.
//
// This header is the program's core without any window: its own data model
// (the values handed over by the main program, the engineer's input, the
// results), the window's controls as plain texts (`FormState`, which the Qt
// window mirrors), the hand-over and `.FTW` files, and the calculation behind
// the button 計算, which writes the report `FT.pdt` and the figure
// `F連力図.pzk`.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/bounded_array.h"
#include "platform/clock.h"
#include "platform/prompt.h"

namespace zuv::settlement {

// Layers 1..kMaxLayers can be held; index 0 of every layer array is unused.
inline constexpr int kMaxLayers = 100;

// Wall thicknesses of the caisson body (m).
struct HekiAtsuRec {
    double Zenpeki = 0;   // front wall
    double Kouheki = 0;   // back wall
    double Sokuheki = 0;  // side wall
    bool operator==(const HekiAtsuRec&) const = default;
};

// One component of the full section (bottom slab, footing slab, footing
// triangle, haunches, first wall, back wall, partitions), in m, m2, m3, m4.
struct SectionComponent {
    bool present = false;
    int16_t count = 0;  // number of equal pieces (footings, haunches, partitions, 2 walls)
    double width = 0;   // b, B, w, h_h, t_1, Kouheki, t_p as the row prints it
    double height = 0;  // t_s, t_f, g, h_h, h_w
    double A = 0, y = 0, S = 0, I0 = 0;
    double e = 0, D = 0, I = 0;
    bool operator==(const SectionComponent&) const = default;
};

// The seven components in the order of the report.
enum ComponentIndex : int {
    kBottomSlab = 1,
    kFootingSlab = 2,
    kFootingTriangle = 3,
    kHaunches = 4,
    kFirstWall = 5,
    kBackWall = 6,
    kPartitions = 7,
};

// Results of the full-section check.
struct FullSectionResult {
    int16_t d = 0;    // direction checked
    int16_t n_r = 0;  // rooms across the section
    double H = 0;     // total height (m) = ZT * 0.01
    double b = 0;     // slab width
    double h_w = 0;   // height of walls above the slab
    Array1<SectionComponent, 1, 7> comp;
    double sumA = 0, sumS = 0, y_c = 0, y_t = 0, sumI = 0, Z_t = 0, Z_c = 0;
    double M = 0;
    // allowable-stress method (kN/m2 and N/mm2)
    double sigma_c = 0, sigma_c_N = 0, sigma_t = 0, sigma_t_N = 0, sigma_ta = 0;
    // limit-state method
    double f_t = 0, f_c = 0, Mud_t = 0, Mud_c = 0, r_t = 0, r_c = 0;
    bool compressionOk = false, tensionOk = false;
    bool ok() const { return compressionOk && tensionOk; }
    bool operator==(const FullSectionResult&) const = default;
};

// The program's own data model, alive for the whole run. Names follow the
// main program's where the meaning is the same; nothing is shared with it.
struct SettlementData {
    // Folder of the outputs FT.pdt and F連力図.pzk and of DataPath.Dat.
    std::filesystem::path AppFolder;
    std::filesystem::path FtrFileName;  // hand-over file named in DataPath.Dat
    std::filesystem::path FtwFileName;  // own data file beside it (.FTW)

    // Values taken from the hand-over file.
    double FtrVersion = 0;
    int16_t Kouzou = 0;                  // structure type (read, not used)
    Array1<double, 0, 20> Hyoukou{};     // (2) caisson top, (3) caisson bottom (m)
    Array1<int16_t, 0, 20> Shitsusuu{};  // (1) rooms normal-parallel, (2) normal-perpendicular
    Array1<double, 0, 50> Sunpou{};      // inner widths, haunch, thicknesses (m)
    HekiAtsuRec HekiAtsu;
    int16_t ZenKouChigai = 0;  // 1 when front and back walls differ
    int16_t FootingKbn = 0;    // 1 both sides, 2 seaward only, 3 landward only
    double FootingHaba = 0, FootingNekoneTaka = 0, FootingSakiTaka = 0, FootingHanchi = 0;
    Array1<double, 0, 1> FootingHabaSoku{};  // per side: 0 seaward, 1 landward
    Array1<double, 0, 1> FootingNekoneTakaSoku{};
    Array1<double, 0, 1> FootingSakiTakaSoku{};
    Array1<double, 0, 1> FootingHanchiSoku{};
    std::array<double, 6> Kaburi{};        // covers (read, not used)
    int16_t PitchKbn = 0;                  // (read, not used)
    int16_t TeibanHaikinJun = 0;           // (read, not used)
    int16_t MarumeHouhou = 2;              // 1 half to even, other half up
    Array1<double, 0, 3> KyoyouOuryoku{};  // (1) sigma_sa, (2) sigma_ca, (3) tau_a

    // Derived at start.
    double ZenKou = 0;                     // total height H (m)
    Array1<double, 0, 2> KentouNagasa{};   // L(j) (m)
    Array1<double, 0, 2> KatamochiSpan{};  // l(j) = L(j)/3 (m)
    int16_t KentouHoukou = 2;              // 1 法線平行方向, 2 法線直角方向

    // Input of the check.
    double JuuryouW = 0;  // kN/m
    int16_t DanSuu = 0;
    // Layer heights (cm) as the engineer entered them (one decimal); they are
    // never rounded to whole centimetres, so a section checks the same after
    // saving and reopening.
    Array1<double, 0, kMaxLayers> BunkatsuHaba{};
    Array1<double, 0, kMaxLayers> DanAc{};  // cm2
    Array1<double, 0, kMaxLayers> DanAs{};  // cm2
    double SigmaSA = 0, SigmaCA = 0, SigmaCK = 0, SigmaCKKeisuu = 0;
    int16_t KentouHouhou = 0;  // 0 allowable stress, 1 limit state
    double GammaI = 1.0, GammaB = 1.1, GammaC = 1.3, Fck = 24.0;
    // Text for the moment box after reading the .FTW (empty when the stored
    // moment is 0.1 or less).
    std::string SecretMText;

    // Results of the full-section check.
    Array1<double, 0, 2> KentouMoment{};  // kN·m
    // The moments are the one entered directly (検討断面のモーメント値), not
    // worked out from the weight: the report says the moment is given.
    bool KentouMomentNyuuryoku = false;
    FullSectionResult Full;

    // Results of the cracked-section check.
    int16_t KoutenDan = 0;  // U: the lines cross between the centres of layers U+1 and U+2
    Array1<double, 0, kMaxLayers> HippariAo{};
    Array1<double, 0, kMaxLayers> AsshukuAo{};
    double KoutenDy = 0, KoutenDx = 0, KoutenAo = 0;
    double ChuuritsuY = 0, ChuuritsuX = 0;
    Array1<double, 0, kMaxLayers> NAs{};
    Array1<double, 0, kMaxLayers> RuikeiNAs{};
    Array1<double, 0, kMaxLayers> RuikeiAcNAs{};
    // Distance between the centres of layers i and i+1 (cm), as computed
    // (heights may carry a decimal, so this is not forced to a whole number).
    Array1<double, 0, kMaxLayers> DankanH{};
    double GoukeiAc = 0, GoukeiNAs = 0;
    Array1<double, 0, kMaxLayers + 1> RenryokuA{};
    double GoukeiA = 0, DanmenI = 0, SigmaC = 0, SigmaS = 0;
    double LineAt = 0, LineBt = 0, LineAc = 0, LineBc = 0;  // slopes and intercepts
    double SumHU = 0;                                       // H(1) + ... + H(U)
    double ZT = 0;                                          // total height of the run (cm)
    bool operator==(const SettlementData&) const = default;
};

// Whether the cracked section of a check that reached it is safe against the
// settlement: the concrete and the steel stress each below its allowable
// value, as the report concludes.
inline bool crackedSectionSafe(const SettlementData& d) {
    return d.SigmaC < d.SigmaCA && d.SigmaS < d.SigmaSA;
}

// The layer grid FLG_V as text cells: row 0 headers, rows 1..n layers,
// column 0 the layer number, 1..3 input (H, Ac, As), 4..11 computed.
class LayerGrid {
  public:
    static constexpr int kCols = 12;
    explicit LayerGrid(int rows = 3);

    int rows() const { return rows_; }
    int cols() const { return kCols; }
    int layerRows() const { return rows_ - 1; }
    // Keeps the text of rows that remain, clears new rows, renumbers column 0.
    void setRows(int rows);

    const std::string& text(int row, int col) const;
    void setText(int row, int col, const std::string& text);
    // The number at the start of a cell (0 for an empty or non-numeric cell).
    double value(int row, int col) const;
    // Index of a cell in the flat text array: cols * row + col.
    int32_t faIndex(int row, int col) const;
    const std::vector<std::string>& cells() const { return cells_; }

  private:
    int rows_ = 0;
    std::vector<std::string> cells_;
};

// The column headings and unit captions of the grid.
extern const std::array<const char*, LayerGrid::kCols> kGridHeader;
extern const std::array<const char*, LayerGrid::kCols> kGridUnit;

// The window's controls, held as the texts the engineer sees. The calculation
// and the .FTW writer read these, never the variables, as the window did.
struct FormState {
    std::string txtZT;         // total height (cm)
    std::string txtDN = "10";  // layer count
    std::string txtW_;         // weight W (kN/m)
    std::string txtSecretM;    // moment entered directly (kN·m)
    std::array<std::string, 5> T_kyo{"196", "9", "", "24",
                                     "0.05"};                     // T許(0),(1),(3),(4); (2) unused
    std::array<std::string, 4> T_gen{"1.0", "1.1", "1.3", "24"};  // T限(0..3)
    int16_t O_houkou = 2;                                         // selected O方向: 1 or 2
    int16_t OS = 0;                                               // selected OS: 0 許容, 1 限界
    std::string lbli;  // crossing row written by the cracked-section check
    LayerGrid FLG_V;
};

// ---- Texts of the boxes ----------------------------------------------------

// The number at the start of a text (blanks skipped; 0 when none).
double valueOfText(const std::string& text);
// True when the whole text (blanks around allowed) is one number that a
// double can hold (1e400 is none).
bool isNumberText(const std::string& text);
// The layer count of a text of the count box: the integer part of its
// leading number, read once and bounded to 0..kMaxLayers.
int layerCountOfText(const std::string& text);
// The name of the first box or layer cell (of the layers counted) whose text
// is no number as a whole ("1,000", "12m", "1.2.3", full-width digits, a
// number beyond the range of a double, in a layer cell one whose thousandths
// a double cannot hold): read by its leading number (1 of "1,000") it would
// become another section without a word. Empty or blank texts read as 0 and
// pass, but in the boxes of the limit-state factors γi, γb, γc and f'ck,
// which must hold a number (a blank factor would be saved as 0). The name is
// that of the messages, e.g. "重量", "γb" or "2段目のAc".
std::optional<std::string> unreadableItem(const FormState& form);
// The first box, factor or layer cell (of the layers counted) holding a
// number beyond the magnitude the system stores (1E+300), which the .FTW
// does not take either and which would carry the moments and stresses
// beyond the range of a double: "<item>の値 … は大きすぎます（…）".
std::optional<std::string> tooLargeItem(const FormState& form);
// Rewrites a box's text on losing the focus with the given number of
// decimals; a text that does not read as a number (isNumberText) is
// returned unchanged.
std::string reformatBoxText(const std::string& text, int decimals);
// Plain decimal text, shortest form (200 → "200", 253.4 → "253.4").
std::string plainNumber(double value);

// ---- Start-up and files ----------------------------------------------------

// Reads DataPath.Dat in `folder` and returns the hand-over file it names: an
// absolute path, without "..", to an existing regular file whose extension
// is .FTR in any letter case. Any other name is RuntimeError(BadData) naming
// it, so the program reads and writes nowhere but beside the hand-over.
std::filesystem::path Read_DataPath(const std::filesystem::path& folder);
// `ftr` with its last three characters replaced by "FTW".
std::filesystem::path ftwPathFor(const std::filesystem::path& ftr);
// Reads the head of the hand-over file into `d`.
void Read_HandOver(SettlementData& d, const std::filesystem::path& ftr);
// Total height, lengths, cantilever spans and default direction.
void Derive_Lengths(SettlementData& d);
// Defaults of a first run without .FTW.
void Set_FtwDefaults(SettlementData& d);
// Reads the own data file (any version); returns false when it does not exist.
// A truncated or malformed file, or one with more than kMaxLayers layers, is
// a RuntimeError and leaves `d` unchanged (the caller should then not offer
// to overwrite that file with defaults).
bool Read_Ftw(SettlementData& d, const std::filesystem::path& ftw);
// The whole start-up read: DataPath.Dat in d.AppFolder, hand-over, .FTW
// (defaults when there is none), each found whatever the letter case of
// its name; two names differing only in letter case, none of them the
// exact one, are refused naming both. Throws zuv::RuntimeError (FileError /
// BadData) with a message naming the file, leaving `d` as it was.
void Read_Data(SettlementData& d);
// Writes the .FTW (version 3) from the controls, atomically, under the name
// of `ftw` found in another letter case when there is one. A box or layer
// cell whose text is no number as a whole (unreadableItem) is
// RuntimeError(BadData) "<item>には数値を入力してください。", nothing written.
void Write_Ftw(const FormState& form, const std::filesystem::path& ftw);

// The .FTW has no record of the total height: the box starts from the
// hand-over at every start. When the box holds a number other than the
// handed-over height, the line that says so before the save question
// ("全高（1900 cm）は保存されません。…\r"); otherwise empty.
std::string unsavedHeightNotice(const SettlementData& d, const FormState& form);

// ---- Window filling (no widgets) -------------------------------------------

// Fills the boxes and options from the data model.
void Set_FormData(const SettlementData& d, FormState& form);
// Builds the grid (at least 2 layers) and fills columns 0..3.
void Make_FGrid(const SettlementData& d, FormState& form);
// After the count box was reformatted: grid rows = count + 1.
void ResizeGridToCount(FormState& form);
// The text a grid cell receives when the cell editor is committed: an editor
// text that is empty, one blank or one full-width blank leaves the old text;
// a text that is no number as a whole (IsNumeric), or a number whose
// thousandths a double cannot hold (1e400, 1e306), is kept as typed, for the
// calculation and the save to refuse (unreadableItem); a number is rounded to
// 0.001, written with one decimal in column 1 (heights) and two elsewhere
// when committed by a key (`leavingCell` false), or with three when the
// current cell changes. The old text itself, committed again, is kept when
// the format would change its number (a value held with more decimals, the
// cell only passed through).
std::string committedCellText(const SettlementData& d, int col, const std::string& typed,
                              const std::string& old, bool leavingCell);

// ---- Calculation ------------------------------------------------------------

enum class CalcOutcome {
    FullSectionOk,   // full section passes; report closed, "計算終了"
    CrackedChecked,  // cracked-section check done, report and figure written, "計算終了"
    WidthMismatch,   // layer heights do not add up to the total height
    NoCrossing,      // funicular lines do not cross
    InputError,      // an input that cannot be used (message shown)
    CalcError,       // an arithmetic fault (zero divisor, overflow); message shown
    FolderBusy,      // another calculation holds the work folder; nothing touched
};

// The handler of the button 計算: reads the controls, runs the full-section
// check and, when it fails, the cracked-section check; writes FT.pdt (and
// F連力図.pzk) into d.AppFolder; shows its messages through `prompt`. Writes
// the computed grid columns and lbli into `form`: it empties them first, and
// a run that does not complete the cracked-section check leaves no strip
// areas and no crossing row (a run without a crossing keeps its ordinates).
// The run holds the work folder's lock (WorkFolderLock) from before it
// deletes the earlier report until it returns: while another calculation
// (the main program's, zuv-calc's, another settlement check's) holds it, the
// run deletes and writes nothing there, tells so and returns FolderBusy. A
// lock file that cannot be opened is RuntimeError(FileError) naming it.
CalcOutcome cmdCal_Click(SettlementData& d, FormState& form, Prompt& prompt, const Clock& clock);

// The full-section properties and check alone (no report, no window), from
// the values already in `d` (KentouHoukou, stresses, method, factors), for the
// total height ZT (cm) and the design moment M (kN·m).
FullSectionResult computeFullSection(const SettlementData& d, double ZT_cm, double M);

}  // namespace zuv::settlement
