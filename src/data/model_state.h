// Program state, design options, output settings, reference tables and the
// working selections of the input pages and the bar editor.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "data/records.h"
#include "platform/bounded_array.h"

namespace zuv::data {

// Version, flags, paths and the working state of the report writers.
struct ProgramState {
    int16_t DataFileVersion = 42;        // first item of the data file
    int16_t MiHozonFlag = 0;             // 1: data changed and not saved
    int16_t HaikinHenshuuFlag = 0;       // 1: the bar editor committed a change
    int16_t KeisanZumiFlag = 0;          // 1: a calculation succeeded in this run
    int16_t HaikinKekkaFlag = 0;         // 1: rebar results exist
    int16_t RuleHaikinPass = 0;          // rule-based arrangement: 0 off, 1, 2 pass, -1 aborted
    std::filesystem::path DataFileName;  // current data file; empty for new data
    std::filesystem::path DataFileBase;  // data file path without its extension
    std::filesystem::path AppPath;       // work folder: reports, figures, fixed-name CSV files
    // Folder of the shipped tables (Khyo.new, NewTek*.Dat, SYSVER.DAT): the
    // program's own folder. Empty when the work folder is the program folder
    // (a build tree or a portable install); see tablesFolder().
    std::filesystem::path ProgramPath;
    std::filesystem::path KajuuFileName;  // imported design-load CSV; empty for none
    std::string SysVerText;               // version text of SYSVER.DAT
    int16_t VerCheckSw = 0;               // start-up update check (per-user setting)
    int16_t FileNo = 0;                   // file number of the one open report or file
    int16_t ZuNo = 0;                     // running number of side-wall and moment figures
    int16_t ZuNoTeibanAll = 0;            // running number of the bottom-slab summary figures
    // Drawings so far of the adopted slab loads of (set 1..4, direction) in
    // this calculation: a repeat gets a file name of its own.
    Array2<int16_t, 1, 4, 0, 1> ZuKaisuuSono12;
    bool operator==(const ProgramState&) const = default;
};

// Where the shipped tables are read from.
inline const std::filesystem::path& tablesFolder(const ProgramState& s) {
    return s.ProgramPath.empty() ? s.AppPath : s.ProgramPath;
}

// Design switches and calculation options (codes in data/codes.h).
struct DesignOptions {
    int16_t SekkeiHouhou = 0;             // SekkeiHouhouKbn
    int16_t Kouzou = 0;                   // KouzouKbn
    int16_t Teitou = 0;                   // TeitouKbn
    int16_t TeitouPattern = 0;            // TeitouPatternKbn
    int16_t TeitouTeibanShouryakuSw = 0;  // TeitouTeibanShouryaku
    int16_t Kijun2007Sw = 0;              // KijunKbn
    int16_t MarumeHouhou = 0;             // MarumeHouhouKbn
    int16_t TekkinKikaku = 0;             // TekkinKikakuKbn
    int16_t TekkinPitchCode = 0;          // PitchKbn
    int16_t MomentBunkatsu = 0;           // BunkatsuSuu: 6 or 8
    int16_t TekkinJougen = 0;             // index into TekkinKei of the largest bar
    int16_t TekkinKagen = 0;              // index into TekkinKei of the smallest bar
    int16_t KetaKajuu = 0;                // KetaKbn: printed decimals of loads
    int16_t KetaMoment = 0;               // KetaKbn: printed decimals of moments

    int16_t SokuhekiSayouHaba = 0;            // converted acting width of side walls
    int16_t SokuhekiKanzan = 0;               // conversion of side-wall design loads
    int32_t HanchiKouryoMask = 0;             // locations whose effective thickness takes haunch/3
    int16_t GouseiKajuuKanzan = 0;            // combined slab load with a change point
    int16_t TeibanHaikinJun = 0;              // order of the bottom-slab bars
    int16_t NukedashiHani = 0;                // acting range of the partition-to-slab pull-out
    int16_t NukedashiIchi = 0;                // check position of the partition-to-wall pull-out
    int16_t NukedashiKajuuSw = 0;             // load of the partition-to-slab pull-out
    int16_t NukedashiHaba = 0;                // acting width LX of the pull-out
    int16_t GuukakuHaatsuKouryo = 0;          // corner Ⅲ takes the parallel wall's pressure
    int16_t LambdaKeisuu = 0;                 // nearest coefficient table or interpolation
    int16_t ShihenKeisan = 0;                 // plate model of side walls under outside loads
    int16_t FootingSendanDanmen = 0;          // check section of the footing shear
    int16_t SendanModel = 0;                  // SendanKbn
    int16_t LwlKentouSw = 0;                  // L.W.L check of breakwaters (not in use)
    int16_t TotsuShoriTeiban = 0;             // TotsuShoriKbn, bottom slab
    int16_t TotsuShoriFooting = 0;            // TotsuShoriKbn, footing
    int16_t TeibanKajuuSaiyou = 0;            // KajuuSaiyouKbn, bottom slab
    int16_t SokuhekiKajuuSaiyou = 0;          // KajuuSaiyouKbn, side walls
    int16_t YobiOption1 = 0;                  // spreading of the single wave height of old files
    int16_t FutsuriaiHoseiSw = 0;             // unbalanced-moment correction at corners
    int16_t FutsuriaiHoseiSw2 = 0;            // the same with one room across
    int16_t HaatsuMinusShori = 0;             // negative total side-wall load under waves
    int16_t JoutaiHyoujiSw = 0;               // show the governing state in moment summaries
    int16_t KajuuMojiSizeSw = 0;              // text size of load values in load figures
    int16_t YokoZuMuki = 0;                   // orientation of the sideways figures
    int16_t HirouKeiSaiyou = 0;               // fatigue bar diameter of two alternating sizes
    int16_t FutaJuuryouSw = 0;                // lid weight submerged or in air
    int16_t MatSeisuiatsuSw = 0;              // hydrostatic pressure with a friction mat
    int16_t YouatsuHani = 0;                  // range of the uplift
    int16_t NaibuSuiatsuSw = 0;               // internal water level of the landward wall
    int16_t RikugawaSaikaSw = 0;              // surcharge on the landward wall after completion
    int16_t JidouHaikinRule = 0;              // pairing rule of the automatic arrangement
    int16_t LySaiyou = 0;                     // span Ly: larger or smaller room
    int16_t SuetsukeKajuuSw = 0;              // partition-wall load at installation
    int16_t SeionKentouSw = 0;                // calm-state check of slab and footing
    int16_t TaishouHaikinSw = 0;              // symmetric arrangement (not in use)
    int16_t SiyouKaburiSw = 0;                // cover of the serviceability check
    int16_t TekkinKeiSaiyou = 0;              // bar diameter in the check formulas
    int16_t HirouGairyokuSw = 0;              // external force of the fatigue check
    int16_t HirouKoubanSw = 0;                // σp of alternating concrete stress
    int16_t EnkabutsuKentouSw = 0;            // EnkabutsuKbn
    int16_t HaimenDoatsuSw = 0;               // rear wall under backfill earth pressure
    int16_t KomeMarkHyouji = 0;               // KomeMarkKbn
    int16_t TeibanZenShutsuryoku = 0;         // bottom-slab rebar-result output
    int16_t ZenmenHakou = 0;                  // HakouKbn, front water level of side walls
    int16_t ZenmenHakouHirou = 0;             // HakouKbn, the same for the fatigue check
    int16_t K2NyuuryokuSw = 0;                // K2 of the crack-width formula: 0 formula, 1 input
    double K2Ti = 0;                          // K2 when K2NyuuryokuSw is 1
    int16_t FutsuriaiHosei2007 = 0;           // unbalanced-moment correction under H19
    double SikiiTi = 0;                       // check threshold as a ratio 0..1
    Array2<int16_t, 0, 8, 0, 1> KentouChoui;  // (tide case HaatsuCaseKbn, direction): 1 verified
    bool operator==(const DesignOptions&) const = default;
};

// Rounding units, number masks, drawing settings and display names.
struct OutputSettings {
    double KajuuTani = 0;                        // rounding unit of loads: 0.01 or 0.001
    double MomentTani = 0;                       // rounding unit of moments: 0.01 or 0.001
    std::string KajuuFormat;                     // "0.00" or "0.000"
    std::string MomentFormat;                    // "0.00" or "0.000"
    int16_t KajuuZuMoji = 0;                     // text size of load values in load figures
    double ZuBairitsuSokuheki = 0;               // drawing scale of side-wall pressure figures
    double ZuBairitsuTeiban = 0;                 // drawing scale of bottom-slab load figures
    std::string JoujiName;                       // name of the ordinary (persistent) state
    std::string JishinjiName;                    // name of the seismic state
    int16_t L2JishinAri = 0;                     // 1: level-2 earthquake state verified
    int16_t JishinKajuuAri = 0;                  // 1: the side-wall summary printed a seismic load
    Array1<std::string, 0, 4> HekiName;          // wall display names
    Array1<std::string, 0, 1> UmiRikuName;       // 0 seaward, 1 landward
    Array1<std::string, 0, 1> TeitouTeikanName;  // 0 head side, 1 trunk side
    Array1<std::string, 0, 82> HaikinName;       // rebar location names
    Array1<std::string, 0, 82> HaikinNameTei;    // the same for the head direction
    bool operator==(const OutputSettings&) const = default;
};

// Reference tables and the current bar series (loaded at start-up).
struct ReferenceTables {
    Array1<int16_t, 0, 11> TekkinKei;                 // bar diameters (mm) of the series
    int16_t TekkinKeiSuu = 0;                         // 12 JIS, 10 TCVN
    Array1<double, 0, 51> TekkinMenseki;              // area of one bar (mm2) by diameter
    double TekkinPitch = 0;                           // standard bar pitch (cm)
    double NewTekOptValue = 0;                        // alternative pitch of NewTekOpt.txt
    Array1<int16_t, 0, 3> NewTekKensuu;               // arrangements per pitch group
    Array2<TekkinKumiRec, 0, 200, 0, 3> NewTekTable;  // (row, pitch group)
    Array1<KhyoRec, 0, 200> KhyoTable;                // plate coefficient cases 1..200
    bool operator==(const ReferenceTables&) const = default;
};

// Selections of the input pages and the state of the bar editor.
struct UiSelections {
    int16_t HaatsuHyoujiCase = 1;  // wave-pressure case shown (1..16)
    int16_t DoatsuHyoujiCase = 1;  // earth-pressure case shown
    int16_t AnzenKeisuuSelB = 0;   // selected breakwater load-factor label
    int16_t AnzenKeisuuSelK = 0;   // selected quay-wall load-factor label
    int16_t KentouTenNo = 0;       // rebar location opened in the bar editor
    int16_t KentouSpan = 0;        // span layout of the opened check point
    int16_t KentouBunkatsu = 0;    // grid divisions of the opened check point
    int16_t KentouMen = 0;         // bar set of the opened check point
    int16_t BaiPitchMode = 0;      // 2 double pitch ticked, else 1
    int16_t HokyouKinIndex = 0;    // footing shear-reinforcement record being edited
    Array1<IkkatsuHaikinRec, 0, 11> IkkatsuHaikin;  // last apply-to-all setting per row
    Array1<int16_t, 0, 11> IkkatsuHaikinZumi;       // 1 after the row was applied
    bool operator==(const UiSelections&) const = default;
};

}  // namespace zuv::data
