// Codes of the design options and indexes of the data model. Option items
// are plain 16-bit integers; code compares them with these constants.
#pragma once

#include <cstdint>

#include "data/rounding.h"  // MarumeKbn, MarumeHouhouKbn

namespace zuv::data {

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

// Mode of a side-wall inner-load derivation (negative: no report lines).
namespace NaiatsuKeisanKbn {
constexpr int16_t Kyoyou = 1;  // allowable-stress method, one state
constexpr int16_t Genkai = 2;  // limit-state method, inner loads or wave trough
constexpr int16_t Hirou = 3;   // fatigue limit state, one wave-height rank
constexpr int16_t Seion = 4;   // H19 persistent state (calm)
}  // namespace NaiatsuKeisanKbn

// State index of the member drivers, summaries and result arrays.
namespace JoutaiKbn {
constexpr int16_t Syuukyoku = 1;     // ultimate (the allowable-stress method's only state)
constexpr int16_t Siyou = 2;         // serviceability, crack width
constexpr int16_t Jishin = 3;        // earthquake
constexpr int16_t SiyouAsshuku = 4;  // serviceability, compression stress
}  // namespace JoutaiKbn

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
}  // namespace HirouHanteiKbn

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

// Indexes of KihonJouken.TaniJuuryou (unit weights, kN/m3).
namespace TaniJuuryouIchi {
constexpr int TekkinConcrete = 1;   // reinforced concrete
constexpr int Futa = 2;             // lid concrete
constexpr int ChuuzumeKichuu = 3;   // filling sand in air
constexpr int ChuuzumeSuichuu = 4;  // filling sand submerged
constexpr int Kaisui = 5;           // sea water
constexpr int Ballast1 = 7;         // ballast 1 after completion
constexpr int Ballast2 = 10;        // ballast 2 after completion
}  // namespace TaniJuuryouIchi

// Slots of KajuuWork that the bottom-slab load derivations leave for the
// load tables and figures (loads rounded to KajuuTani).
namespace KajuuWorkIchi {
constexpr int TeibanJijuu = 20;      // self-weight and surcharge on the slab (negative)
constexpr int Seisuiatsu = 21;       // hydrostatic pressure under the slab
constexpr int SuiiSa = 23;           // R.W.L - L.W.L (m)
constexpr int FootingUmiSaki = 30;   // submerged footing, seaward tip (negative)
constexpr int FootingUmiNe = 31;     // seaward root
constexpr int FootingRikuNe = 32;    // landward root
constexpr int FootingRikuSaki = 33;  // landward tip
}  // namespace KajuuWorkIchi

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

}  // namespace zuv::data
