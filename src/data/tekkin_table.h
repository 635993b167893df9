// The bar-arrangement table and the bar selection of the automatic arrangement.
//
// Each row of NewTek.Dat (JIS), NewTekTCVN.Dat (TCVN) or the alternative table named by
// NewTekOpt.txt is one arrangement at the standard pitch of a pitch group: one bar size,
// or two sizes laid alternately, with the steel area it provides per metre of width.
// The rows are kept per pitch group (1: 25 cm, 2: 30 cm or the alternative pitch,
// 3: 20 cm) in ascending order of area, and the member design takes the first row that
// covers its required area within the permitted bar sizes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "data/design_data.h"
#include "platform/file_type.h"
#include "platform/prompt.h"

namespace zuv::data {

inline constexpr const char* kNewTekFileName = "NewTek.Dat";
inline constexpr const char* kNewTekTcvnFileName = "NewTekTCVN.Dat";
inline constexpr const char* kNewTekOptFileName = "NewTekOpt.txt";
inline constexpr int kNewTekRowsPerGroup = 200;

// Pitch group of a row by its pitch (cm): 1 about 25, 3 about 20, else 2.
int newTekGroup(double pitch);

// The table file Read_NewTek reads for a series (non-zero: TCVN) from `folder`, and
// the alternative pitch it found in NewTekOpt.txt (0 when none, and 0 when the
// table that NewTekOpt.txt names is missing and NewTek.Dat is read: the pitch of
// pitch set 2 is then that of NewTek.Dat's rows, 30 cm). The TCVN table has
// no alternative: its pitch is 0 whatever table was read before, so that the
// standard pitch of a TCVN caisson is that of its own table (30 cm for pitch set 2)
// and does not depend on the series loaded earlier in the session.
// `reading` names the file being read, for the message of a failure.
// `look` is the look at `file` the search for it took, when it took one (a
// caller checking and reading the file takes that instead of looking again).
struct NewTekChoice {
    std::filesystem::path file;
    double optValue = 0;
    std::optional<PathLook> look;
};
NewTekChoice chooseNewTekFile(const std::filesystem::path& folder, int16_t series,
                              std::string& reading);

// Reads one table file into `table` and `counts`: counts restart from 0, rows are
// overwritten from row 1 of their group, two-size rows list the smaller size first, and
// each group is sorted by area. A missing file, a non-numeric value, a file without its
// 999 record, a 201st row in one group, a bar size that is not one of the series (non-zero:
// TCVN; a second size of 0 is a row of one size), a pitch not above 0, an area not above 0
// or above 1 000 000 mm2/m (a steel plate 1 m thick), a pair of sizes given a second row of
// another area in its pitch group, or a file without any row is RuntimeError naming the file;
// `table` and `counts` are then left as they were.
void loadNewTekTable(const std::filesystem::path& file, int16_t series,
                     Array2<TekkinKumiRec, 0, 200, 0, 3>& table, Array1<int16_t, 0, 3>& counts);
// The same with the look at `file` the caller took already.
void loadNewTekTable(const std::filesystem::path& file, int16_t series,
                     Array2<TekkinKumiRec, 0, 200, 0, 3>& table, Array1<int16_t, 0, 3>& counts,
                     const PathLook& seen);

// What follows a table that cannot be read: at start-up the program ends, as for the
// plate-coefficient table; a switch of the bar series keeps the series in use.
// What follows a table that cannot be read: the program ends (start-up), the
// series in use stays (a click on the other series), or the data keep their
// series but cannot be calculated until the table can be read (opening or
// storing data of that series).
enum class NewTekFailure { EndsProgram, KeepsSeries, StopsCalculation };

// Read_NewTek: loads the table of the series (non-zero: TCVN) from the program folder
// (tablesFolder(d)) into d.NewTekTable and d.NewTekKensuu and sets d.NewTekOptValue. On failure
// it shows a critical box naming the file and what follows, and returns false with the
// previous table kept.
bool Read_NewTek(DesignData& d, int16_t series, Prompt& prompt,
                 NewTekFailure failure = NewTekFailure::EndsProgram);

// Sel_Tekkin: the first row of the group, in ascending area, whose area rounded to 1
// covers the required area (mm2/m) rounded the same way, within the diameter limits
// TekkinKagen..TekkinJougen, and under the pairing rule (JidouHaikinRule 1: the steps of
// the two sizes differ by at most 2). 0 when no row qualifies.
int16_t Sel_Tekkin(const DesignData& d, double required, int16_t group);

// Get_TekkinMenseki: the area (mm2/m, as stored) of the first row of the group made of
// the sizes a and b in either order (b = 0: one size); 0 when there is none.
double Get_TekkinMenseki(const DesignData& d, int16_t a, int16_t b, int16_t group);

// Get_KeiIndex: the step of a diameter in the size series (0 JIS, else TCVN).
int16_t Get_KeiIndex(int16_t diameter, int16_t series);

// Msg_TekkinOver: asks whether to go on with the largest bar when no row covers the
// required area; `text` names the rebar location, `cell` the cell of it the
// question concerns (the request's subject; "" for the location as a whole).
// Returns Yes or No as pressed.
PromptAnswer Msg_TekkinOver(Prompt& prompt, const std::string& text, const std::string& cell = {});

}  // namespace zuv::data
