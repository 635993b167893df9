// Codes of the design options and indexes of the data model. Option items
// are plain 16-bit integers; code compares them with these constants and
// indexes the arrays of the model (Sunpou, Hyoukou, KajuuWork ...) with these
// names, never with bare numbers.
//
// The names live in zuv::data (zuv::data::KouzouKbn::Bouhatei). Code of
// another layer brings them all in with `using namespace data::codes;`.
#pragma once

#include <cstdint>

#include "data/rounding.h"  // MarumeKbn, MarumeHouhouKbn

namespace zuv::data {
inline namespace codes {

// Bits of a rebar cell's `HaikinFlag`: 1 the serviceability state raised
// the bars of the automatic arrangement (the ※ of the check tables), 2 the
// bars stand at twice the pitch (the provided area counts half).
inline constexpr std::int16_t kSiyouBit = 1;
inline constexpr std::int16_t kBaiPitchBit = 2;

// Design method.
namespace SekkeiHouhouKbn {
constexpr int16_t Kyoyou = 0;  // allowable-stress method (許容応力度法)
constexpr int16_t Genkai = 1;  // limit-state method (限界状態設計法)
}  // namespace SekkeiHouhouKbn

// Structure type.
namespace KouzouKbn {
constexpr int16_t Keisengan = 1;  // quay wall (係船岸（護岸）)
constexpr int16_t Bouhatei = 2;   // breakwater (防波堤)
}  // namespace KouzouKbn

// Caisson kind.
namespace TeitouKbn {
constexpr int16_t Hyoujun = 0;  // standard caisson
constexpr int16_t Teitou = 1;   // breakwater-head caisson
}  // namespace TeitouKbn

// Head-side layout of a breakwater-head caisson.
namespace TeitouPatternKbn {
constexpr int16_t A = 0;
constexpr int16_t B = 1;
}  // namespace TeitouPatternKbn

// Head-direction bottom-slab check of a breakwater-head caisson.
namespace TeitouTeibanShouryaku {
constexpr int16_t Kentou = 0;     // verify it
constexpr int16_t Shouryaku = 1;  // omit it
}  // namespace TeitouTeibanShouryaku

// Direction of a breakwater-head caisson's check.
namespace HoukouKbn {
constexpr int16_t Hyoujun = 0;  // standard direction
constexpr int16_t Teitou = 1;   // head direction
}  // namespace HoukouKbn

// Edition of the port-facility standard.
namespace KijunKbn {
constexpr int16_t H11 = 0;
constexpr int16_t H19 = 1;
}  // namespace KijunKbn

// The rounding method (MarumeHouhouKbn) and the rounding modes (MarumeKbn)
// are declared with the rounding routine, data/rounding.h.

// Bar series.
namespace TekkinKikakuKbn {
constexpr int16_t JIS = 0;   // 12 diameters D6 to D41
constexpr int16_t TCVN = 1;  // 10 diameters
}  // namespace TekkinKikakuKbn

// Bar pitch set (the middle value is the standard pitch).
namespace PitchKbn {
constexpr int16_t P25 = 1;  // 12.5/25/50 cm
constexpr int16_t P30 = 2;  // 15/30/60 cm
constexpr int16_t P20 = 3;  // 10/20/40 cm
}  // namespace PitchKbn

// Plate division count.
namespace BunkatsuSuu {
constexpr int16_t Six = 6;
constexpr int16_t Eight = 8;
}  // namespace BunkatsuSuu

// Printed decimals of loads and moments.
namespace KetaKbn {
constexpr int16_t Two = 2;    // unit 0.01
constexpr int16_t Three = 3;  // unit 0.001
}  // namespace KetaKbn

// Member model of the footing shear check (limit state).
namespace SendanKbn {
constexpr int16_t Bou = 0;       // bar member
constexpr int16_t Deep2002 = 1;  // deep beam, 2002 specification
constexpr int16_t Deep2017 = 2;  // deep beam, 2017 specification
}  // namespace SendanKbn

// The permanent concrete stress of the fatigue check where the concrete
// stress alternates between wave crest and trough (HirouKoubanSw).
namespace HirouKoubanKbn {
constexpr int16_t SigmaPZero = 1;  // taken as 0
constexpr int16_t SigmaPKeep = 2;  // kept (the calm-state stress)
}  // namespace HirouKoubanKbn

// Faces and sides of a footing in the footing checks (rows and columns of
// the footing's rebar cells, indexes of the footing work tables).
namespace FootingMenKbn {
constexpr int Ue = 1;     // upper face
constexpr int Shita = 2;  // lower face
}  // namespace FootingMenKbn
namespace FootingGawaKbn {
constexpr int Umi = 1;   // seaward
constexpr int Riku = 2;  // landward
}  // namespace FootingGawaKbn

// Chloride-ion check.
namespace EnkabutsuKbn {
constexpr int16_t Nashi = 1;  // no check
constexpr int16_t Ari = 2;    // check
}  // namespace EnkabutsuKbn

// ※ mark on the rebar results.
namespace KomeMarkKbn {
constexpr int16_t Siyou = 0;   // locations decided by the serviceability limit
constexpr int16_t HiShou = 1;  // ultimate ratio below the serviceability crack-width ratio
constexpr int16_t Nashi = 2;   // no mark
}  // namespace KomeMarkKbn

// Handling of a convex part of a combined slab or footing load.
namespace TotsuShoriKbn {
constexpr int16_t Touhen = 1;   // convert it to a uniform load
constexpr int16_t Idou = 2;     // move it to the nearer acting point
constexpr int16_t Mushi = 3;    // ignore it
constexpr int16_t Tsuujou = 4;  // the normal conversion
}  // namespace TotsuShoriKbn

// Adoption of the design load among the states.
namespace KajuuSaiyouKbn {
constexpr int16_t GoukeiMax = 1;  // largest one state by the sum of the span-end loads
constexpr int16_t IchiMax = 2;    // largest load per acting position
constexpr int16_t KataMax = 3;    // largest state per span side (up to two)
}  // namespace KajuuSaiyouKbn

// Wave height added to the front water level of a side wall.
namespace HakouKbn {
constexpr int16_t H13Half = 0;    // H1/3 / 2
constexpr int16_t HmaxThird = 1;  // Hmax / 3
}  // namespace HakouKbn

// Wave-pressure cases: 1..4 ultimate (allowable-stress method) at H.W.L,
// L.W.L, the arbitrary level and a spare; 5..8 serviceability likewise.
namespace HaatsuCaseKbn {
constexpr int16_t HWL = 1;
constexpr int16_t LWL = 2;
constexpr int16_t Nini = 3;
constexpr int16_t Yobi = 4;
constexpr int16_t SiyouHWL = 5;
constexpr int16_t SiyouLWL = 6;
constexpr int16_t SiyouNini = 7;
constexpr int16_t SiyouYobi = 8;
}  // namespace HaatsuCaseKbn

// Earth-pressure cases.
namespace DoatsuCaseKbn {
constexpr int16_t Joji = 1;          // ordinary without surcharge
constexpr int16_t JojiJousai = 2;    // ordinary with surcharge
constexpr int16_t Jishin = 3;        // earthquake without surcharge
constexpr int16_t JishinJousai = 4;  // earthquake with surcharge
}  // namespace DoatsuCaseKbn

// Side walls.
namespace SokuhekiKbn {
constexpr int16_t Chokkaku = 0;        // perpendicular wall (head side of a head caisson)
constexpr int16_t Zenpeki = 1;         // front wall
constexpr int16_t Kouheki = 2;         // rear wall
constexpr int16_t ChokkakuTeikan = 3;  // perpendicular wall on the trunk side
}  // namespace SokuhekiKbn

// The design-state family of a side wall (Get_KentouJoutai).
namespace KentouJoutaiKbn {
constexpr int16_t H19Nashi = 0;  // limit state under H19 without a design wave height: no trough
constexpr int16_t Kyoyou = 1;    // allowable-stress method
constexpr int16_t H11 = 2;       // limit state under H11
constexpr int16_t H19Hakou = 3;  // limit state under H19 with a design wave height: the trough
}  // namespace KentouJoutaiKbn

// Footing arrangement.
namespace FootingKbn {
constexpr int16_t Nashi = 0;     // none
constexpr int16_t Ryougawa = 1;  // both sides
constexpr int16_t Umigawa = 2;   // seaward side only
constexpr int16_t Rikugawa = 3;  // landward side only
}  // namespace FootingKbn

// Judgement of a rebar location.
namespace HanteiKbn {
constexpr int16_t OK = 0;     // within the limits
constexpr int16_t NG = 1;     // not satisfied (red)
constexpr int16_t Sikii = 2;  // satisfied but beyond the threshold (green)
}  // namespace HanteiKbn

// Room-layout code.
namespace ShitsuTypeKbn {
constexpr int16_t Hitoheya = 0;  // one room across, no head-side loads
constexpr int16_t Fukusuu = 1;   // several rooms across, no head-side loads
constexpr int16_t Teitou11 = 2;  // head caisson, one room each way
constexpr int16_t TeitouN1 = 3;  // several across, one along
constexpr int16_t Teitou1N = 4;  // one across, several along
constexpr int16_t TeitouNN = 5;  // several each way
}  // namespace ShitsuTypeKbn

// Combination formed by a side-wall inner-load derivation (its result).
namespace UtiKajuuKbn {
constexpr int16_t DS = 1;        // D + S
constexpr int16_t DSTani = 2;    // D + S'
constexpr int16_t DS2 = 3;       // D + S in two limit states
constexpr int16_t DSDeltaS = 4;  // D + S + ΔS
constexpr int16_t DSDousui = 5;  // D + S + dynamic water pressure
}  // namespace UtiKajuuKbn

// The job of a side-wall load derivation: the inner-load derivation does all
// four, the wave-pressure derivation and its table the first three, the
// partition-wall pull-out the first two. Whether it writes report lines is
// said by the report it is given (none: no lines).
enum class NaiatsuKeisanKbn : int16_t {
    Kyoyou = 1,  // allowable-stress method, one state
    Genkai = 2,  // limit-state method, inner loads or wave trough
    Hirou = 3,   // fatigue limit state, one wave-height rank
    Seion = 4,   // H19 persistent state (calm)
};

// State index of the member drivers, summaries and result arrays.
namespace JoutaiKbn {
constexpr int16_t Syuukyoku = 1;     // ultimate (the allowable-stress method's only state)
constexpr int16_t Siyou = 2;         // serviceability, crack width
constexpr int16_t Jishin = 3;        // earthquake
constexpr int16_t SiyouAsshuku = 4;  // serviceability, compression stress
}  // namespace JoutaiKbn

// The part of an adopted bottom-slab or footing design load: upward and
// downward, part 1 and part 2 (a part 2 is zero unless the adoption keeps a
// second state for the span).
namespace SekkeiKajuuBu {
constexpr int16_t Ue1 = 0;     // upward, part 1 (上向き1)
constexpr int16_t Ue2 = 1;     // upward, part 2 (上向き2)
constexpr int16_t Shita1 = 2;  // downward, part 1 (下向き1)
constexpr int16_t Shita2 = 3;  // downward, part 2 (下向き2)
}  // namespace SekkeiKajuuBu

// The record of TeibanKajuu and TeibanKajuuTei that holds part `bu` of the
// adopted design loads of state `joutai` (JoutaiKbn): four records a state,
// 21 to 24 ultimate, 25 to 28 serviceability (crack width), 29 to 32
// earthquake, 33 to 36 serviceability (compression). Records 1 to 19 hold
// the loads of the numbered slab cases.
constexpr int TeibanSekkeiKiroku(int16_t joutai, int16_t bu) { return 4 * (joutai - 1) + 21 + bu; }

// The ranges of records of TeibanKajuu and TeibanKajuuTei.
namespace TeibanKirokuIchi {
constexpr int CaseFirst = 1;     // the first numbered slab case
constexpr int CaseLast = 19;     // the last numbered slab case (calm state, arbitrary level)
constexpr int SekkeiFirst = 21;  // the first adopted design load (ultimate, upward part 1)
constexpr int Last = 36;         // the last adopted design load (compression, downward part 2)
}  // namespace TeibanKirokuIchi
static_assert(TeibanSekkeiKiroku(JoutaiKbn::Syuukyoku, SekkeiKajuuBu::Ue1) ==
              TeibanKirokuIchi::SekkeiFirst);
static_assert(TeibanSekkeiKiroku(JoutaiKbn::SiyouAsshuku, SekkeiKajuuBu::Shita2) ==
              TeibanKirokuIchi::Last);

// Columns of TeibanKajuuWork(room, column), rooms 1 to 8: the quay wall's
// slab surcharges of the room, negated (downward), as the load derivation
// lays them out.
namespace TeibanKajuuWorkIchi {
constexpr int JousaiJoji = 1;    // ordinary state
constexpr int JousaiJishin = 3;  // earthquake state
}  // namespace TeibanKajuuWorkIchi

// Plate type of a case of the plate-coefficient table.
namespace KhyoKbn {
constexpr int16_t Sanpen6 = 1;  // three edges fixed, one free, 6 divisions
constexpr int16_t Sanpen8 = 2;  // three edges fixed, one free, 8 divisions
constexpr int16_t Shihen4 = 3;  // four edges fixed, 4 divisions
constexpr int16_t Shihen6 = 4;  // four edges fixed, 6 divisions
constexpr int16_t Shihen8 = 5;  // four edges fixed, 8 divisions
}  // namespace KhyoKbn

// Load kind of a case of the plate-coefficient table.
namespace BunpuKbn {
constexpr int16_t Touhen = 1;   // uniform load
constexpr int16_t Sankaku = 2;  // triangular load
}  // namespace BunpuKbn

// Case index of the side-wall moment tables.
namespace SokuhekiMomentKbn {
constexpr int Fuyuu = 0;    // floating
constexpr int Naibu = 1;    // load from inside (H19: wave trough)
constexpr int HaatsuA = 2;  // wave pressure, table A (H19: wave crest, first table)
constexpr int HaatsuB = 3;  // wave pressure, table B (H19: wave crest, second table)
constexpr int DoatsuA = 4;  // active earth pressure, table A
constexpr int DoatsuB = 5;  // active earth pressure, table B
constexpr int Seion = 6;    // calm state (H19)
constexpr int Jishin = 7;   // earthquake (H19)
}  // namespace SokuhekiMomentKbn

// Member lines of the fatigue check: 0 seaward footing, 1..n the rooms of
// the bottom slab, n + 1 the landward footing, 11 the side wall.
namespace HirouBuzaiKbn {
constexpr int UmiFooting = 0;
constexpr int Sokuheki = 11;
}  // namespace HirouBuzaiKbn

// Fatigue judgement of a member line.
namespace HirouHanteiKbn {
constexpr int16_t OK = 0;
constexpr int16_t OUT = 1;
constexpr int16_t Nashi = 2;  // no equivalent-cycle check ("---")
// Not judged ("---"): a check of the member line could not be made, and none
// that was made fails. Neither a pass nor a failure.
constexpr int16_t MiKeisan = 3;    // bars without area at a check point or footing face
constexpr int16_t KajuuNashi = 4;  // no design loads (those of H.W.L not computed)
}  // namespace HirouHanteiKbn

// Source of the fatigue design loads (HirouGairyokuSw).
namespace HirouGairyokuKbn {
constexpr int16_t Siyou = 1;     // the serviceability design loads of the completed state
constexpr int16_t NamiHyou = 2;  // derived from the fatigue wave table of the direction
}  // namespace HirouGairyokuKbn

// Wave state of the fatigue check (third index of HirouOuryoku).
namespace HirouJoutaiKbn {
constexpr int Yama = 1;   // wave crest
constexpr int Tani = 2;   // wave trough
constexpr int Seion = 3;  // calm
}  // namespace HirouJoutaiKbn

// Load cases of TeibanKajuu / TeibanKajuuTei that the fatigue check reads
// when it takes the serviceability design loads.
namespace TeibanKajuuCaseKbn {
constexpr int SiyouYamaHWL = 9;   // wave crest at H.W.L, serviceability
constexpr int SiyouTaniHWL = 13;  // wave trough at H.W.L, serviceability
constexpr int SeionHWL = 17;      // calm at H.W.L
}  // namespace TeibanKajuuCaseKbn

// Indexes of Hyoukou.
namespace HyoukouIchi {
constexpr int Tenba = 1;     // crown height
constexpr int Joutan = 2;    // caisson top
constexpr int Katan = 3;     // caisson bottom
constexpr int HekiTaka = 4;  // derived wall height
constexpr int RWL = 10;
constexpr int NiniChoui = 11;  // arbitrary tide level
constexpr int HWL = 12;
constexpr int LWL = 13;
constexpr int NaibuSuii = 14;  // internal water level after completion
constexpr int Kissui = 15;     // floating draught
}  // namespace HyoukouIchi

// Indexes of Sunpou.
namespace SunpouIchi {
constexpr int HashiHeiko = 1;     // end room along the face line
constexpr int HashiChokkaku = 2;  // end room across it
constexpr int NakaHeiko = 3;      // central room along
constexpr int NakaChokkaku = 4;   // central room across
constexpr int Hanchi = 5;         // haunch
constexpr int HekiAtsuKyuu = 11;  // single wall thickness of old files
constexpr int Kakuheki = 12;      // partition-wall thickness
constexpr int Teiban = 13;        // bottom-slab thickness
constexpr int KaburiSotoSokuheki = 14;
constexpr int KaburiUchiSokuheki = 15;
constexpr int KaburiShitaTeiban = 16;
constexpr int KaburiUeTeiban = 17;
constexpr int Chuuzume = 18;  // filling sand
constexpr int Futa = 19;      // lid
constexpr int Ballast1 = 20;
constexpr int SpanHashiHeiko = 21;  // derived spans
constexpr int SpanZenChokkaku = 22;
constexpr int SpanNakaHeiko = 23;
constexpr int SpanNakaChokkaku = 24;
constexpr int SpanKouChokkaku = 26;
constexpr int Mat = 36;  // friction mat
constexpr int Ballast2 = 38;
}  // namespace SunpouIchi

// Rebar locations 0..82: 0 footing, 1..32 side-wall layers, 43..46
// partition walls, 51..82 bottom-slab layers.
namespace HaikinIchi {
constexpr int Footing = 0;
constexpr int SokuhekiFirst = 1;
constexpr int SokuhekiLast = 32;
constexpr int KakuhekiFirst = 43;
constexpr int KakuhekiLast = 46;
constexpr int TeibanFirst = 51;
constexpr int TeibanLast = 82;
constexpr int Count = 83;
}  // namespace HaikinIchi

// The "not set" value of an input number.
constexpr double MiSettei = -999.0;
// The bound of the empty points of a table: a position below it (or, where
// the original compared so, at or below it) is an empty point.
constexpr double MiSetteiSakai = -990.0;

// Directions of the room counts Shitsusuu and of other (1, 2) pairs.
namespace ShitsusuuIchi {
constexpr int Heiko = 1;     // along the face line
constexpr int Chokkaku = 2;  // across the face line
}  // namespace ShitsusuuIchi

// Indexes of KihonJouken.TaniJuuryou, the unit weights (kN/m3).
namespace TaniJuuryouIchi {
constexpr int Konkuriito = 1;       // reinforced concrete
constexpr int Futa = 2;             // lid concrete
constexpr int ChuuzumeKuuchuu = 3;  // filling sand in air
constexpr int ChuuzumeSuichuu = 4;  // filling sand submerged
constexpr int Kaisui = 5;           // sea water
constexpr int Ballast1Fuyuu = 6;    // ballast 1 in the floating state
constexpr int Ballast1 = 7;         // ballast 1 after completion
constexpr int Mat = 8;              // friction mat
constexpr int Ballast2Fuyuu = 9;    // ballast 2 in the floating state
constexpr int Ballast2 = 10;        // ballast 2 after completion
}  // namespace TaniJuuryouIchi

// Tide levels of the room surcharges KihonJouken.SekisaiKajuu and of the
// first three footing-surcharge cases.
namespace ChouiKbn {
constexpr int HWL = 1;
constexpr int LWL = 2;
constexpr int Nini = 3;  // the arbitrary tide level
}  // namespace ChouiKbn

// Indexes of KihonJouken.KyoyouOuryoku, the allowable stresses (N/mm2).
namespace KyoyouOuryokuIchi {
constexpr int SigmaSa = 1;  // σsa of the bars
constexpr int SigmaCa = 2;  // σca of the concrete
constexpr int TauA = 3;     // τa, shear
}  // namespace KyoyouOuryokuIchi

// Positions of the footing surcharges FootingSekisai (first index).
namespace FootingIchi {
constexpr int UmiSaki = 1;     // seaward tip
constexpr int UmiNekone = 2;   // seaward root
constexpr int RikuNekone = 3;  // landward root
constexpr int RikuSaki = 4;    // landward tip
}  // namespace FootingIchi

// Cases of the footing surcharges FootingSekisai (second index).
namespace FootingSekisaiCase {
constexpr int HWL = 1;
constexpr int LWL = 2;
constexpr int Nini = 3;           // arbitrary tide level
constexpr int FootingJoji = 4;    // footing check, ordinary state
constexpr int FootingJishin = 5;  // footing check, earthquake state
}  // namespace FootingSekisaiCase

// Slots of KajuuWork, the work area through which the load derivations hand
// their values to the report and figure writers. A slot holds its value only
// until the next derivation; derivations of different members use the same
// slot for quantities of their own, so each name says whose slot it is.
namespace KajuuWorkIchi {
// Construction states (floating, placing) of the design loads.
constexpr int FuyuuSokuheki = 0;  // floating: side-wall load at the slab (kN/m2)
constexpr int FuyuuSuiatsu = 1;   // floating: water pressure under the slab (kN/m2)
constexpr int FuyuuJijuu = 2;     // floating: weight of slab and ballast, negative (kN/m2)
constexpr int SuetsukeKajuu = 0;  // placing: side-wall load at the slab (kN/m2)
// Side-wall derivations: the fill pressure D and the integration of the
// outside polyline.
constexpr int ChuuzumeD1 = 1;         // D at the top of the filling (kN/m2)
constexpr int ChuuzumeD2 = 2;         // D at the depth L below the internal water level (kN/m2)
constexpr int SayouTaka = 9;          // acting height H of the wall (m)
constexpr int ChuuzumeTeiTaka = 11;   // height of the constant part of D below the depth L (m)
constexpr int ChuuzumeGouryoku = 12;  // resultant of D over the acting height (kN/m)
constexpr int BunkatsuWa = 14;        // sum of the end intensities of the last segment (kN/m2)
constexpr int BunkatsuTaka = 15;      // height of the last segment integrated (m)
constexpr int HaryokuGoukei = 16;     // net total of the wave-pressure derivation (kN/m)
// Side-wall earth-pressure derivation.
constexpr int NaisuiSa = 3;          // internal water above the front level ΔH (m)
constexpr int NaisuiAtsu = 4;        // internal water pressure below the front level (kN/m2)
constexpr int NaisuiTaka = 7;        // front level down to the slab mid-plane (m)
constexpr int NaisuiSa2 = 10;        // ΔH once more, in its second slot (m)
constexpr int NaisuiGouryoku = 13;   // resultant S of the internal water pressure (kN/m)
constexpr int ZanryuuSuiSa = 23;     // residual water head ΔHr, R.W.L − L.W.L (m)
constexpr int ZanryuuSuiAtsu = 24;   // residual water pressure below L.W.L (kN/m2)
constexpr int ZanryuuTaka = 27;      // L.W.L down to the slab mid-plane (m)
constexpr int ZanryuuGouryoku = 33;  // resultant Sr of the residual water pressure (kN/m)
constexpr int Sagaku = 40;           // net total, inside − outside, of state 1; state 2 in 41
constexpr int UchiGoukei = 50;       // inside total of state 1 (kN/m); state 2 in 51
constexpr int SotoGoukei = 52;       // outside total of state 1 (kN/m); state 2 in 53
// Every side-wall derivation: the design trapezoid (kN/m2). State j (0, 1)
// stands in SekkeiUe + 2j and SekkeiShita + 2j.
constexpr int SekkeiUe = 70;      // design load at the top, first (or only) state
constexpr int SekkeiShita = 71;   // design load at the bottom, first (or only) state
constexpr int SekkeiUe2 = 72;     // design load at the top, second state
constexpr int SekkeiShita2 = 73;  // design load at the bottom, second state
// Bottom-slab load components (kN/m2).
constexpr int TeibanJijuu = 20;             // uniform self-weight load of a room
constexpr int TeibanSeisui = 21;            // hydrostatic load
constexpr int FootingJijuuUmiSaki = 30;     // submerged footing weight at the seaward tip
constexpr int FootingJijuuUmiNekone = 31;   // the same at the seaward root
constexpr int FootingJijuuRikuNekone = 32;  // the same at the landward root
constexpr int FootingJijuuRikuSaki = 33;    // the same at the landward tip
// Partition-wall pull-out.
constexpr int NukedashiTd = 3;      // pull-out force T of a side wall (kN/m), until LX replaces it
constexpr int NukedashiLX = 3;      // acting width LX of the partition-to-slab pull-out (m)
constexpr int NukedashiLY = 4;      // span LY of the partition-to-slab pull-out (m)
constexpr int NukedashiW = 5;       // pull-out load w of the partition walls and slab (kN/m2)
constexpr int NukedashiSpan1 = 11;  // first span s1 beside the partition wall (m)
constexpr int NukedashiSpan2 = 12;  // second span s2 beside the partition wall (m)
}  // namespace KajuuWorkIchi

// Slots of KajuuWorkI.
namespace KajuuWorkIIchi {
constexpr int TenSuu = 1;        // points of the outside polyline in use
constexpr int BunkatsuBan = 50;  // running number of the segments integrated
}  // namespace KajuuWorkIIchi

// Slots of SekkeiKajuuTi, single design-load values (kN/m2).
// A pair slot holds the top (Ue) of a side-wall load at the slot and its
// bottom (Shita) at slot + 1; "Siyou" the serviceability state of the
// limit-state method, the slot without it the ultimate (or only) state.
namespace SekkeiKajuuTiIchi {
constexpr int FuyuuSokuheki = 1;          // floating state, side walls (allowable stress)
constexpr int FuyuuTeiban = 3;            // floating state, bottom slab, ultimate
constexpr int FuyuuTeibanSiyou = 4;       // floating state, bottom slab, serviceability
constexpr int SuetsukeKakuheki = 5;       // installation, partition wall, ultimate
constexpr int SuetsukeKakuhekiSiyou = 6;  // installation, partition wall, serviceability
// Inner loads after completion, pairs: wall 0 at 10 (serviceability 12),
// wall 1 at 14 (16), wall 2 at 18 (20); Naibu + 4 x wall.
constexpr int Naibu = 10;
constexpr int NaibuSiyouOffset = 2;  // from a wall's pair to its serviceability pair
// Wave pressure of the sea-side wall, the adopted state and, under the
// per-end rule, the second adopted state (pairs).
constexpr int Haatsu = 22;
constexpr int HaatsuSiyou = 24;
constexpr int Haatsu2 = 40;
constexpr int Haatsu2Siyou = 42;
// Rear wall of a quay wall under active earth pressure, the governing net
// loads (pairs, as magnitudes): from inside (Uchi) and from outside (Soto),
// ordinary state and earthquake (Jishin).
constexpr int DoatsuUchi = 26;
constexpr int DoatsuUchiSiyou = 28;
constexpr int DoatsuSoto = 30;
constexpr int DoatsuSotoSiyou = 32;
constexpr int DoatsuUchiJishin = 34;
constexpr int DoatsuSotoJishin = 38;
}  // namespace SekkeiKajuuTiIchi

// Bottom-slab load cases of HanryokuData and TeibanKajuu (first index).
namespace TeibanCaseIchi {
constexpr int Joji = 1;         // HanryokuData: the ordinary (persistent) state
constexpr int Jishin1 = 2;      // HanryokuData: level-1 (or the only) earthquake
constexpr int Jishin2 = 3;      // HanryokuData: level-2 earthquake
constexpr int Fuyuu = 8;        // TeibanKajuu: floating state, ultimate
constexpr int FuyuuSiyou = 16;  // TeibanKajuu: floating state, serviceability
constexpr int Seion = 16;       // calm state at tide level k (ChouiKbn): Seion + k
}  // namespace TeibanCaseIchi

// Columns of NamiHirouRec.Ti of one wave-height rank (the wave crest).
namespace NamiHirouTiIchi {
constexpr int Youatsu = 24;       // uplift (kN/m2)
constexpr int HanryokuDai = 25;   // larger edge value of the bottom reaction (kN/m2)
constexpr int HanryokuShou = 26;  // smaller edge value
constexpr int HanryokuHaba = 27;  // width of the bottom reaction (m)
}  // namespace NamiHirouTiIchi

// Columns of NamiHirouRec.Hanryoku of one wave-height rank (the wave trough).
namespace NamiHirouHanryokuIchi {
constexpr int Youatsu = 0;  // uplift (kN/m2)
constexpr int Dai = 1;      // larger edge value of the bottom reaction (kN/m2)
constexpr int Shou = 2;     // smaller edge value
constexpr int Haba = 3;     // width of the bottom reaction (m)
}  // namespace NamiHirouHanryokuIchi

// Converted acting width of side walls after completion (SokuhekiSayouHaba).
namespace SayouHabaKbn {
constexpr int16_t Naibu = 1;  // internal water level to half the slab
constexpr int16_t Tenba = 2;  // caisson top to half the slab
constexpr int16_t Betsu = 3;  // the first for loads from inside, the second for loads from outside
}  // namespace SayouHabaKbn

// Conversion of side-wall design loads after completion (SokuhekiKanzan).
namespace SokuhekiKanzanKbn {
constexpr int16_t Touhen = 1;  // uniform load
constexpr int16_t Daikei = 2;  // trapezoidal load
constexpr int16_t Betsu = 3;   // loads from inside uniform, loads from outside trapezoidal
}  // namespace SokuhekiKanzanKbn

// Combined slab or footing load with a change point (GouseiKajuuKanzan).
namespace GouseiKanzanKbn {
constexpr int16_t Daikei = 0;  // trapezoidal load
constexpr int16_t Touhen = 1;  // uniform load
}  // namespace GouseiKanzanKbn

// Acting range of the partition-to-slab pull-out (NukedashiHani).
namespace NukedashiHaniKbn {
constexpr int16_t Teiban = 1;  // the bond part with the slab only
constexpr int16_t Zentai = 2;  // the whole partition
}  // namespace NukedashiHaniKbn

// Check position of the partition-to-side-wall pull-out (NukedashiIchi).
namespace NukedashiIchiKbn {
constexpr int16_t Chuushin = 0;  // slab centre line
constexpr int16_t Hanbun = 1;    // L/2 from the slab centre line
}  // namespace NukedashiIchiKbn

// Acting width LX of the pull-out (NukedashiHaba).
namespace NukedashiHabaKbn {
constexpr int16_t Saidai = 0;  // the largest span
constexpr int16_t Heikin = 1;  // the mean of both spans
}  // namespace NukedashiHabaKbn

// Plate model of side walls under outside loads (ShihenKeisan).
namespace ShihenKeisanKbn {
constexpr int16_t Sanpen = 1;         // three edges fixed only
constexpr int16_t HokanRyouhou = 2;   // three and four edges, four-edge table interpolated
constexpr int16_t KeisanRyouhou = 3;  // three and four edges, four-edge table computed
constexpr int16_t HokanShihen = 4;    // four edges only, interpolated
constexpr int16_t KeisanShihen = 5;   // four edges only, computed
}  // namespace ShihenKeisanKbn

// Check section of the footing shear (FootingSendanDanmen).
namespace SendanDanmenKbn {
constexpr int16_t Hekimen = 1;    // the wall face
constexpr int16_t HanTaka = 2;    // root height / 2 from the wall face
constexpr int16_t Shihousho = 3;  // the same by the concrete standard specification's method
}  // namespace SendanDanmenKbn

// Negative total side-wall load under wave pressure (HaatsuMinusShori).
namespace HaatsuMinusKbn {
constexpr int16_t Mushi = 1;    // ignore the wave-pressure load
constexpr int16_t Sankaku = 2;  // triangle, the wave-pressure value at the top and 0 at the bottom
}  // namespace HaatsuMinusKbn

// Governing state shown in the moment summaries (JoutaiHyoujiSw).
namespace JoutaiHyoujiKbn {
constexpr int16_t Suru = 1;    // show it
constexpr int16_t Shinai = 2;  // do not
}  // namespace JoutaiHyoujiKbn

// Lid weight when the front level stands above the lid's underside (FutaJuuryouSw).
namespace FutaJuuryouKbn {
constexpr int16_t Suichuu = 1;  // submerged weight
constexpr int16_t Kuuchuu = 2;  // weight in air
}  // namespace FutaJuuryouKbn

// Hydrostatic pressure on the slab with a friction mat (MatSeisuiatsuSw).
namespace MatSeisuiatsuKbn {
constexpr int16_t Kissui = 1;   // (draught + freeboard) × sea-water unit weight
constexpr int16_t MatHiku = 2;  // the same less the mat thickness
}  // namespace MatSeisuiatsuKbn

// Range of the uplift (YouatsuHani).
namespace YouatsuHaniKbn {
constexpr int16_t Shitsu = 0;  // the rooms, footings excluded
constexpr int16_t Zentai = 1;  // the whole slab, footings included
}  // namespace YouatsuHaniKbn

// Internal water pressure of the landward parallel wall of a quay wall (NaibuSuiatsuSw).
namespace NaibuSuiatsuKbn {
constexpr int16_t LWL = 0;  // level difference to L.W.L
constexpr int16_t RWL = 1;  // level difference to R.W.L
}  // namespace NaibuSuiatsuKbn

// Surcharge on the landward parallel wall without earth pressure (RikugawaSaikaSw).
namespace RikugawaSaikaKbn {
constexpr int16_t Nyuuryoku = 0;  // the input value
constexpr int16_t Mushi = 1;      // ignored as a construction state
}  // namespace RikugawaSaikaKbn

// Span Ly of the moments (LySaiyou).
namespace LySaiyouKbn {
constexpr int16_t Ookii = 0;    // the larger of end and central room
constexpr int16_t Chiisai = 1;  // the smaller
}  // namespace LySaiyouKbn

// Cover of the serviceability check (SiyouKaburiSw).
namespace SiyouKaburiKbn {
constexpr int16_t Nyuuryoku = 1;  // the input covers
constexpr int16_t Saishou = 2;    // minimum cover: outer 7 cm, inner 5 cm
}  // namespace SiyouKaburiKbn

// Bottom-slab rebar-result output (TeibanZenShutsuryoku).
namespace TeibanShutsuryokuKbn {
constexpr int16_t Mabiki = 0;  // thin out the grid points
constexpr int16_t Zenten = 1;  // every grid point, pitch omitted
}  // namespace TeibanShutsuryokuKbn

// Kind of a bottom-slab summary plan (TeibanAllKbn): what its grid points
// show, and for which check direction.
namespace TeibanAllKbn {
constexpr int16_t MomentHyoujun = 1;  // design moments, normal-perpendicular check
constexpr int16_t MomentTeitou = 2;   // design moments, normal-parallel check
constexpr int16_t SyousaHyoujun = 3;  // member check, normal-perpendicular check
constexpr int16_t SyousaTeitou = 4;   // member check, normal-parallel check
constexpr int16_t HaikinHyoujun = 5;  // chosen bars, normal-perpendicular check
constexpr int16_t HaikinTeitou = 6;   // chosen bars, normal-parallel check
constexpr int16_t HaikinGousei = 7;   // chosen bars of both checks combined
}  // namespace TeibanAllKbn

// Unbalanced-moment correction at side-wall corners (FutsuriaiHoseiSw).
namespace FutsuriaiHoseiKbn {
constexpr int16_t Tsuujou = 1;  // normal correction
constexpr int16_t Uchi = 2;     // inner bars corrected, outer bars not
}  // namespace FutsuriaiHoseiKbn

// The same with one room across (FutsuriaiHoseiSw2).
namespace FutsuriaiHosei2Kbn {
constexpr int16_t Tsuujou = 1;  // normal correction
constexpr int16_t Okikae = 2;   // the landward span value takes the corrected seaward one
}  // namespace FutsuriaiHosei2Kbn

// Unbalanced-moment correction under H19 (FutsuriaiHosei2007).
namespace FutsuriaiHosei2007Kbn {
constexpr int16_t Nashi = 0;  // none
constexpr int16_t Seion = 1;  // floating and calm states
constexpr int16_t HaTei = 2;  // also the wave trough
}  // namespace FutsuriaiHosei2007Kbn

// An on/off switch of the options (KentouChoui, DousuiatsuKentouSw) and of
// the flags of the program state.
namespace SwKbn {
constexpr int16_t Off = 0;
constexpr int16_t On = 1;
}  // namespace SwKbn

// Upper limit of the dynamic-water-pressure range (DousuiatsuJougenSw).
namespace DousuiatsuJougenKbn {
constexpr int16_t Jidou = 0;      // automatic: the caisson top
constexpr int16_t Nyuuryoku = 1;  // the entered elevation DousuiatsuJougen
}  // namespace DousuiatsuJougenKbn

// K2 of the crack-width formula (K2NyuuryokuSw).
namespace K2Kbn {
constexpr int16_t Shiki = 0;      // K2 = 15/(f'c + 20) + 0.7
constexpr int16_t Nyuuryoku = 1;  // the input value K2Ti
}  // namespace K2Kbn

// Effective-cover additions of the effective depths (YuukouKaburiSw).
namespace YuukouKaburiKbn {
constexpr int16_t Kotei = 0;      // 1 and 2 cm
constexpr int16_t Nyuuryoku = 1;  // the four entered additions
}  // namespace YuukouKaburiKbn

// Calm-state check of slab and footing of breakwaters (SeionKentouSw).
namespace SeionKentouKbn {
constexpr int16_t Suru = 1;    // verify it
constexpr int16_t Shinai = 2;  // do not
}  // namespace SeionKentouKbn

// Corner Ⅲ of the perpendicular wall takes the parallel wall's pressure (GuukakuHaatsuKouryo).
namespace GuukakuHaatsuKbn {
constexpr int16_t Kouryo = 1;  // include it
constexpr int16_t Shinai = 2;  // do not
}  // namespace GuukakuHaatsuKbn

// Edge ratio and moment coefficient (LambdaKeisuu).
namespace LambdaKeisuuKbn {
constexpr int16_t Kinji = 1;  // the table nearest to the ratio
constexpr int16_t Hokan = 2;  // interpolated between tables
}  // namespace LambdaKeisuuKbn

// Load of the partition-to-slab pull-out (NukedashiKajuuSw).
namespace NukedashiKajuuKbn {
constexpr int16_t Saidai = 1;  // largest downward load
constexpr int16_t Heikin = 2;  // largest mean of the span ends
}  // namespace NukedashiKajuuKbn

// Order of the bottom-slab bars (TeibanHaikinJun).
namespace TeibanHaikinJunKbn {
constexpr int16_t ChokkakuSoto = 1;  // bars across the face line outside
constexpr int16_t HeikoSoto = 2;     // bars along the face line outside
}  // namespace TeibanHaikinJunKbn

// Text size of load values in the load figures (KajuuMojiSizeSw).
namespace KajuuMojiKbn {
constexpr int16_t Hyoujun = 1;  // standard, 100 %
constexpr int16_t Ookii = 2;    // larger, 120 %
}  // namespace KajuuMojiKbn

// Orientation of the sideways figures (YokoZuMuki).
namespace YokoZuMukiKbn {
constexpr int16_t Futsuu = 0;  // normal
constexpr int16_t Hanten = 1;  // turned by 180 degrees
}  // namespace YokoZuMukiKbn

// Automatic arrangement rule (JidouHaikinRule).
namespace JidouHaikinRuleKbn {
constexpr int16_t On = 1;  // reject two sizes more than 2 steps apart
constexpr int16_t Off = 2;
}  // namespace JidouHaikinRuleKbn

// State of the rule-based automatic arrangement (RuleHaikinPass).
namespace RuleHaikinKbn {
constexpr int16_t Chuushi = -1;  // aborted
constexpr int16_t Nashi = 0;     // not running
constexpr int16_t Ikkaime = 1;   // first pass
constexpr int16_t Nikaime = 2;   // second pass: the moment files are not rewritten
}  // namespace RuleHaikinKbn

}  // namespace codes
}  // namespace zuv::data
