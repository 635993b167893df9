// Record types shared by the subsystems: the input records of the caisson
// (footing, walls, reactions, pressure distributions, fatigue waves), the
// safety-factor tables, the reference-table records and the result records
// that the load, moment, design and figure code hand to each other.
//
// Every record is a plain value: copying one copies its texts too, and two
// records compare equal when every field does. Field order follows the
// record layout of the original program; arrays keep its index bounds.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/bounded_array.h"

namespace zuv::data {

using zuv::Array1;
using zuv::Array2;
using zuv::Array3;
using zuv::Array4;

// A value that holds nothing, a number or a text (the fatigue summary cells,
// the display values of the footing shear fatigue check).
using Variant = std::variant<std::monostate, double, std::string>;

// A design moment of a rebar cell: empty where no moment applies.
using OptionalNumber = std::optional<double>;

// ---------------------------------------------------------------------------
// Input records

// General material and load data (KihonJouken).
struct KihonJoukenRec {
    // Unit weights (kN/m3): 1 reinforced concrete, 2 lid, 3 filling sand in
    // air, 4 filling sand submerged, 5 sea water, 6 ballast 1 floating,
    // 7 ballast 1 after completion, 8 friction mat, 9 ballast 2 floating,
    // 10 ballast 2 after completion.
    Array1<double, 0, 10> TaniJuuryou;
    std::string NiniChouiName;           // name of the arbitrary tide level ("" none)
    Array1<double, 0, 3> SekisaiKajuu;   // room surcharge 1 H.W.L, 2 L.W.L, 3 arbitrary level
    Array1<double, 0, 3> KyoyouOuryoku;  // allowable stresses 1 σsa, 2 σca, 3 τa (N/mm2)
    bool operator==(const KihonJoukenRec&) const = default;
};

// Footing of one direction; triples indexed 0 seaward, 1 landward, 2 entered.
struct FootingRec {
    int16_t Kbn = 0;                  // FootingKbn
    Array1<double, 0, 2> Haba;        // width
    Array1<double, 0, 2> SakiTaka;    // tip height
    Array1<double, 0, 2> NekoneTaka;  // root height at the wall face
    Array1<double, 0, 2> Hanchi;      // haunch
    double KaburiShita = 0;           // cover of the lower face (m)
    double KaburiUe = 0;              // cover of the upper face (m)
    bool operator==(const FootingRec&) const = default;
};

// Wall thicknesses (m).
struct HekiAtsuRec {
    double Zenpeki = 0;   // front wall
    double Kouheki = 0;   // rear wall
    double Sokuheki = 0;  // side walls
    bool operator==(const HekiAtsuRec&) const = default;
};

// Trapezoidal bottom reaction or uplift.
struct HanryokuRec {
    double Dai = 0;       // larger edge value (kN/m2)
    double Shou = 0;      // smaller edge value (kN/m2)
    double Haba = 0;      // acting width (m); 0 removes the case
    int16_t DaiGawa = 0;  // side of the larger value: 1 inner edge, 2 outer edge
    bool operator==(const HanryokuRec&) const = default;
};

// Pressure distribution over a wall: points 1 to 10, elevation -999 = no point.
struct AtsuBunpuRec {
    Array1<double, 0, 10> Ichi;
    Array1<double, 0, 10> Atsu;
    bool operator==(const AtsuBunpuRec&) const = default;
};

// Fatigue wave input of one direction.
struct NamiHirouRec {
    // Per wave-height rank 1..15: 0 cycles (thousands), 1 wave height, 3..12
    // point elevations, 14..23 intensities, 24 uplift, 25/26 larger/smaller
    // reaction, 27 reaction width (the crest group).
    Array2<double, 0, 15, 0, 27> Ti;
    Array1<int16_t, 0, 15> Kbn1;           // side of the larger crest reaction
    Array2<double, 0, 15, 0, 3> Hanryoku;  // trough group: 0 uplift, 1/2 reactions, 3 width
    Array1<int16_t, 0, 15> Kbn2;           // side of the larger trough reaction
    double Choui = 0;                      // design tide level of the fatigue check
    double Dai = 0;                        // calm-state reaction, larger edge value
    double Shou = 0;                       // smaller edge value
    double Haba = 0;                       // reaction width
    int16_t Kbn = 0;                       // side of the larger value
    double SekisaiShitsu = 0;              // room surcharge
    Array1<double, 0, 4> Sekisai;          // footing surcharge at positions 1..4
    bool operator==(const NamiHirouRec&) const = default;
};

// H11 crack-width and chloride-ion settings.
struct EnkabutsuRec {
    double K1 = 0;      // bar surface factor k1
    double Dansuu = 0;  // layers of tension bars
    double Gcl = 0;     // γcl
    double Clim = 0;    // chloride limit (kg/m3)
    // Surface chloride (kg/m3): 0 side wall outer, 1 side wall inner, 2 slab
    // lower, 3 slab upper, 4 footing, 5 partition wall; 0 = face not verified.
    Array1<double, 0, 5> C0;
    double Nensuu = 0;  // design service life (years)
    double Dk = 0;      // diffusion coefficient (cm2/year)
    double D0 = 0;      // crack constant (cm2/year)
    bool operator==(const EnkabutsuRec&) const = default;
};

// The most bars one stirrup set of a footing may count: some 166 of the
// thinnest size (6 mm) stand side by side in a metre, so this is far beyond
// any arrangement. The limit-state shear capacity grows with the count: one of
// 1E+300 gave a capacity no double holds. The dialog refuses a larger count
// and the companion reader a file holding one.
inline constexpr double kLargestStirrupCount = 1000.0;
// The smallest stirrup spacing (mm) that counts as a spacing: the dialog
// takes one below it as none (no provided area), and its spacing box keeps
// whole millimetres. The limit-state capacity divides by the spacing: one
// just above 0 made it astronomically large, and the allowable-stress check
// required no bars where a spacing of 0 is judged to have none. A companion
// holding a spacing above 0 and below it is refused.
inline constexpr double kSmallestStirrupSpacing = 0.001;

// Shear reinforcement of a footing side.
struct SendanHokyouRec {
    int16_t Kei = 0;        // nominal size (mm); 0 or less = none
    double Kankaku = 0;     // spacing (mm)
    double Honsuu = 0;      // bars per spacing
    double Kakudo = 0;      // angle to the member axis (degrees)
    double Tekkinryou = 0;  // provided area per metre (cm2), allowable-stress check
    double Aw = 0;          // area of one set (mm2), limit-state check
    bool operator==(const SendanHokyouRec&) const = default;
};

// One row of the apply-to-all panel of the rebar page.
struct IkkatsuHaikinRec {
    int16_t BaiPitch = 0;  // double pitch ticked
    int16_t ShuKei = 0;    // main bar diameter
    int16_t FukuKei = 0;   // secondary bar diameter
    bool operator==(const IkkatsuHaikinRec&) const = default;
};

// ---------------------------------------------------------------------------
// Safety factors. Suffix S: serviceability, D: bottom slab under waves with
// the load direction considered, none: ultimate.

// Load factors γf of breakwaters.
struct AnzenKeisuuBRec {
    double JojiTeiban_Jijuu = 0;
    double JojiTeiban_JijuuS = 0;
    double JojiTeiban_Seisuiatsu = 0;
    double JojiTeiban_SeisuiatsuS = 0;
    double JojiSokuheki_NaibuDoatsu = 0;
    double JojiSokuheki_NaibuDoatsuS = 0;
    double JojiTeiban_TeibanHanryoku = 0;
    double JojiTeiban_TeibanHanryokuS = 0;
    double JojiSokuheki_NaibuSuiatsu = 0;
    double JojiSokuheki_NaibuSuiatsuS = 0;
    double NamiTeiban_Jijuu = 0;
    double NamiTeiban_JijuuS = 0;
    double NamiTeiban_JijuuD = 0;
    double NamiTeiban_Seisuiatsu = 0;
    double NamiTeiban_SeisuiatsuS = 0;
    double NamiTeiban_SeisuiatsuD = 0;
    double NamiYamaSokuheki_NaibuDoatsu = 0;
    double NamiYamaSokuheki_NaibuDoatsuS = 0;
    double NamiTaniSokuheki_NaibuDoatsu = 0;
    double NamiTaniSokuheki_NaibuDoatsuS = 0;
    double NamiTeiban_TeibanHanryoku = 0;
    double NamiTeiban_TeibanHanryokuS = 0;
    double NamiTeiban_TeibanHanryokuD = 0;
    double NamiTaniSokuheki_NaibuSuiatsu = 0;
    double NamiTaniSokuheki_NaibuSuiatsuS = 0;
    double NamiTeiban_Youatsu = 0;
    double NamiTeiban_YouatsuS = 0;
    double NamiTeiban_YouatsuD = 0;
    double NamiTeiban_HanryokuHendou = 0;
    double NamiTeiban_HanryokuHendouS = 0;
    double NamiTeiban_HanryokuHendouD = 0;
    double NamiTaniSokuheki_SuiatsuHendou = 0;
    double NamiTaniSokuheki_SuiatsuHendouS = 0;
    double NamiYamaSokuheki_Haryoku = 0;
    double NamiYamaSokuheki_HaryokuS = 0;
    double FuyuuTeiban_Jijuu = 0;
    double FuyuuTeiban_JijuuS = 0;
    double FuyuuTeiban_Seisuiatsu = 0;
    double FuyuuTeiban_SeisuiatsuS = 0;
    double FuyuuSokuheki_Seisuiatsu = 0;
    double FuyuuSokuheki_SeisuiatsuS = 0;
    double SuetsukeKakuheki_SeisuiatsuSa = 0;
    double SuetsukeKakuheki_SeisuiatsuSaS = 0;
    bool operator==(const AnzenKeisuuBRec&) const = default;
};

// Load factors γf of quay walls.
struct AnzenKeisuuKRec {
    double JojiTeiban_Jijuu = 0;
    double JojiTeiban_JijuuS = 0;
    double JojiTeiban_Seisuiatsu = 0;
    double JojiTeiban_SeisuiatsuS = 0;
    double JojiSokuheki_NaibuSuiatsu = 0;
    double JojiSokuheki_NaibuSuiatsuS = 0;
    double JojiSokuheki_NaibuDoatsu = 0;
    double JojiSokuheki_NaibuDoatsuS = 0;
    double JojiTeiban_TeibanHanryoku = 0;
    double JojiTeiban_TeibanHanryokuS = 0;
    double JojiTeiban_Jousai = 0;
    double JojiTeiban_JousaiS = 0;
    double JishinTeiban_Jijuu = 0;
    double JishinTeiban_Seisuiatsu = 0;
    double JishinTeiban_Jousai = 0;
    double JishinTeiban_JishinHanryoku = 0;
    double JishinSokuheki_NaibuSuiatsu = 0;
    double JishinSokuheki_NaibuDoatsu = 0;
    double JishinSokuheki_Dousuiatsu = 0;
    double FuyuuTeiban_Jijuu = 0;
    double FuyuuTeiban_JijuuS = 0;
    double SuetsukeKakuheki_Suetsuke = 0;
    double SuetsukeKakuheki_SuetsukeS = 0;
    double FuyuuTeiban_Seisuiji = 0;
    double FuyuuTeiban_SeisuijiS = 0;
    double FuyuuSokuheki_Seisuiji = 0;
    double FuyuuSokuheki_SeisuijiS = 0;
    bool operator==(const AnzenKeisuuKRec&) const = default;
};

// Member factors γb: fourteen slots 0..13 of which eight carry values; the
// even slots below 12 are spare and neither read nor written.
struct BuzaiKeisuuRec {
    double Yobi0 = 0;
    double Mage = 0;  // 1 bending, ultimate
    double Yobi2 = 0;
    double MageJishin = 0;  // 3 bending, earthquake
    double Yobi4 = 0;
    double SendanConc = 0;  // 5 shear carried by the concrete, ultimate
    double Yobi6 = 0;
    double SendanConcJishin = 0;  // 7 the same, earthquake
    double Yobi8 = 0;
    double SendanHokyou = 0;  // 9 shear reinforcement, ultimate
    double Yobi10 = 0;
    double SendanHokyouJishin = 0;  // 11 the same, earthquake
    double MageSiyou = 0;           // 12 bending, serviceability
    double MageHirou = 0;           // 13 bending, fatigue
    bool operator==(const BuzaiKeisuuRec&) const = default;
};

// Structure factors γi.
struct KouzouKeisuuRec {
    double Jishin = 0;     // ultimate, earthquake
    double Syuukyoku = 0;  // ultimate, other states
    double Siyou = 0;      // serviceability
    double Hirou = 0;      // fatigue
    bool operator==(const KouzouKeisuuRec&) const = default;
};

// Material factors γc and γs.
struct ZairyouKeisuuRec {
    double Gc = 0;
    double GcSiyou = 0;
    double GcHirou = 0;
    double Yobi = 0;  // spare, neither read nor written
    double Gs = 0;
    double GsSiyou = 0;
    double GsHirou = 0;
    bool operator==(const ZairyouKeisuuRec&) const = default;
};

// ---------------------------------------------------------------------------
// Reference-table records

// One arrangement of the bar-arrangement table.
struct TekkinKumiRec {
    int16_t Yobi = 0;    // never written or read by the table loader
    int16_t Kei1 = 0;    // smaller diameter (mm)
    int16_t Kei2 = 0;    // second diameter (mm), 0 for a single size
    double Menseki = 0;  // area of the arrangement (mm2 per metre)
    bool operator==(const TekkinKumiRec&) const = default;
};

// One case of the plate bending-moment coefficient table.
struct KhyoRec {
    int16_t No = 0;     // plate type 1..5
    double Lambda = 0;  // edge ratio
    int16_t Kind = 0;   // 1 uniform, 2 triangular load
    // 1..27 MX on lines Ⅰ..Ⅲ at points 1..9, 28..54 MY likewise.
    Array1<double, 0, 54> K;
    bool operator==(const KhyoRec&) const = default;
};

// ---------------------------------------------------------------------------
// Result records

// One point of the real load line of a span: position (m) and load (kN/m2).
struct SenTen {
    double X = 0;
    double Chi = 0;
    bool operator==(const SenTen&) const = default;
};

// The label of a load value that a conversion of its span gave rather than
// a formula at its point; every figure that draws the value writes it beside
// the value.
inline constexpr std::string_view KanzanchiMei = "換算値";

// How the design load of a span compares with the real loads it stands for,
// each face in magnitudes at the span's left and right end: index 0, 1 the
// upward face (the slab's lower face in tension over a room), 2, 3 the
// downward face. `Houshiki` is the method's value (the ends factored one by
// one, the three-point conversion, the convex-part option), `Saishou` the
// least load of that face that carries the real loads (a trapezoid, or a
// uniform load where the uniform conversion is chosen); the design load is
// the method's face where that carries them, else at each end the larger of
// the two.
struct KajuuHikakuRec {
    bool Ari = false;     // the span was compared
    bool Touhen = false;  // the least loads are uniform loads
    Array1<double, 0, 3> Houshiki;
    Array1<double, 0, 3> Saishou;
    bool operator==(const KajuuHikakuRec&) const = default;
};

// One segment of a bottom-slab or footing load span.
struct KajuuTenRec {
    Array1<double, 0, 2> X;     // 0 left end, 1 right end, 2 break point (-10000 none), m
    Array1<double, 0, 2> Chi;   // load values at the three positions (kN/m2)
    Array1<double, 0, 2> Moto;  // second shape of a converted segment at X(0), X(1)
    // The labels of the values in Chi and Moto: the formula of a point, or
    // KanzanchiMei where a conversion gave the value.
    Array1<std::string, 0, 2> Mei1;
    Array1<std::string, 0, 2> Mei2;
    std::string Mei;        // governing state or case (":" in the template)
    double TotsuKyori = 0;  // value returned by the convex-part conversion
    // The real load of the span from X(0) to X(1) where the three points
    // above do not hold it: a load that ends at the break point with a
    // value steps there (two points at one position, the value left of it
    // first), and a combination may bend at several points. The figures
    // draw the three points; the conversion converts this line. Empty when
    // the three points are the load. A design load converted from its line
    // in place (no break point left) keeps the line, whose derivation the
    // report prints.
    std::vector<SenTen> Sen;
    // The conversion split the span's load into two shapes: the upward one
    // in Chi, the downward one in Moto.
    bool Bunkatsu = false;
    // A design load compared with its real loads (`Sen`, kept for the
    // report's derivation).
    KajuuHikakuRec Hikaku;
    bool operator==(const KajuuTenRec&) const = default;
};

// A bottom-slab or footing load distribution: segment 0 the seaward footing,
// 1..n the rooms, n+1 the landward footing.
struct TeibanKajuuRec {
    Array1<KajuuTenRec, 0, 9> Ten;
    double MaxChi = 0;
    double MinChi = 0;
    int16_t TenSuu = 0;    // segment with a break point, -10000 none
    int16_t TotsuIdx = 0;  // segment split by the convex-part conversion, -10000 none
    // Whether segment i holds two shapes: the one `TotsuIdx` names, or one
    // whose own conversion split it (a record whose design load is converted
    // span by span may split several).
    bool Bunkatsu(int i) const { return i == TotsuIdx || Ten(i).Bunkatsu; }
    bool operator==(const TeibanKajuuRec&) const = default;
};

// A trapezoidal wall load.
struct KajuuChiRec {
    double Ue = 0;     // value at the top (kN/m2)
    double Shita = 0;  // value at the bottom (kN/m2)
    std::string Mei;   // label of the state
    bool operator==(const KajuuChiRec&) const = default;
};

// Side-wall design loads of one state set, groups indexed by SokuhekiKbn:
// group 1 inner-face load, 2 and 3 the two parts of the outer load, 4 the
// rear wall's outer earth pressure, 6 the inner load of the calm state.
struct SokuhekiKajuuRec {
    KajuuChiRec Goukei;
    Array1<KajuuChiRec, 0, 3> Group1;
    Array1<KajuuChiRec, 0, 3> Group2;
    Array1<KajuuChiRec, 0, 3> Group3;
    Array1<KajuuChiRec, 0, 3> Group4;
    Array1<KajuuChiRec, 0, 3> Group5;
    Array1<KajuuChiRec, 0, 3> Group6;
    bool operator==(const SokuhekiKajuuRec&) const = default;
};

// One inner-face load component of a side wall at its six key levels.
struct SokuhekiUtiKajuuRec {
    double Naibu = 0;      // internal water level
    double Zenmen = 0;     // front water level
    double Gendo = 0;      // internal level less the room length
    double Tani = 0;       // front level at the wave trough
    double Teiban = 0;     // bottom-slab centre line
    double Nukedashi = 0;  // pull-out check level
    bool operator==(const SokuhekiUtiKajuuRec&) const = default;
};

// One grid point of a plate: coefficients and moments of MX and MY.
struct MomentTenRec {
    MomentTenRec() {}               // see MomentHyouRec below
    double Yobi1 = 0;               // first value, not used by the moment code
    double KeisuuX = 0;             // coefficient of MX
    double KeisuuY = 0;             // coefficient of MY
    double Yobi4 = 0;               // fourth value, not used by the moment code
    double MX = 0;                  // moment carried by the vertical bars (kN·m/m)
    double MY = 0;                  // moment carried by the horizontal bars (kN·m/m)
    Array1<std::string, 1, 2> Mei;  // 1 label of MX, 2 label of MY
    bool operator==(const MomentTenRec&) const = default;
};

// Moment table of one plate: grid point 0..9 by moment line Ⅰ, Ⅱ, Ⅲ, Ⅰ’, Ⅲ’.
// A new table is empty through the initialisers of its grid points alone:
// the constructor is the class's own, so that a table made empty
// (MomentHyouRec{}, an array of tables, a member of a plate result) is not
// first cleared byte by byte and then initialised again.
struct MomentHyouRec {
    MomentHyouRec() {}  // not "= default", which would keep the clearing
    Array2<MomentTenRec, 0, 9, 0, 5> Ten;
    bool operator==(const MomentHyouRec&) const = default;
};

// One panel of the bottom-slab summary plan; arrays by bar layer 1..4.
struct TeibanSoukatsuRec {
    Array1<double, 0, 4> SoukatsuMoment;  // governing design moment
    Array1<std::string, 0, 4> Txt1;       // its governing state
    Array1<double, 0, 4> Asn;             // required steel area (cm2)
    Array1<double, 0, 4> YuukouAtsu;      // effective depth (cm)
    Array1<std::string, 0, 4> Txt2;       // bar text
    Array1<std::string, 0, 4> Txt3;       // spacing text
    Array1<double, 0, 4> As;              // provided steel area (cm2)
    // The bars shown have no area (the bar table lacks their pair): As holds
    // no area of theirs and the plan prints none.
    Array1<bool, 0, 4> AsMiKeisan;
    bool operator==(const TeibanSoukatsuRec&) const = default;
};

// Pull-out of a partition member.
struct NukedashiRec {
    double Td = 0;          // pull-out force T (kN/m)
    double HitsuyouAs = 0;  // required bar area (cm2)
    double Tud = 0;         // pull-out capacity of the provided bars (kN)
    double Hi = 0;          // γi·T/Tud
    double Gi = 0;          // structure factor of the check
    double Gb = 0;          // member factor of the check
    int16_t Kbn = 0;        // 1 ordinary, 3 earthquake
    bool operator==(const NukedashiRec&) const = default;
};

// Footing shear of one check point: thirty-one numbers and two codes.
struct FootingSendanRec {
    double S = 0;   // shear force of the footing cantilever at the wall face
    double Vd = 0;  // design shear force at the check section
    double Yobi3 = 0;
    // Allowable-stress check.
    double Tau = 0;         // shear stress τ (N/mm2)
    double Ss = 0;          // shear force left to the shear reinforcement (kN)
    double Sc = 0;          // shear force carried by the concrete (kN)
    double HitsuyouAb = 0;  // required area of shear reinforcement (cm2)
    // Limit-state check.
    double Gs = 0;
    double Gc = 0;
    double Gi = 0;
    double GbC = 0;  // γb of Vcd
    double GbS = 0;  // γb of Vsd
    double BetaD = 0;
    double BetaP = 0;
    double BetaN = 0;
    double BetaA = 0;
    double Fvcd = 0;
    double Fdd = 0;
    double Vcd = 0;  // shear capacity of the concrete
    double HiC = 0;  // γi·Vd/Vcd
    double Fwyd = 0;
    double Z = 0;         // lever arm
    double Vsd = 0;       // capacity of the shear reinforcement
    double Vyd = 0;       // Vcd + Vsd
    double Hi = 0;        // γi·Vd/Vyd
    double Vcd07 = 0;     // 0.7·Vcd
    double Vpd = 0;       // shear force of the permanent state
    double SigmaWpd = 0;  // stress increase of the shear reinforcement
    double Yobi29 = 0;
    double Yobi30 = 0;
    double Yobi31 = 0;
    int16_t HitsuyouKbn = 0;   // serviceability: 1 check not needed, 0 needed, 2 not verified
    int16_t SendanHantei = 0;  // serviceability: 1 satisfied, 0 not, 2 not verified
    // Limit-state check: the capacities above were not computed, the cell's
    // bars being a pair the bar table lacks (no area, no capacity, no check
    // made); the record then holds its shear forces only.
    bool MiKeisan = false;
    bool operator==(const FootingSendanRec&) const = default;
};

// Chloride-ion result of one rebar cell.
struct EnkaKekkaRec {
    double Hi = 0;      // γi·Cd/Clim
    double Cd = 0;      // design concentration (kg/m3)
    double Kaburi = 0;  // cover c
    double Dd = 0;      // design diffusion coefficient
    double WL = 0;      // 3·(σse/Es + ε'csd)
    double Yobi6 = 0;
    double Yobi7 = 0;
    double Yobi8 = 0;
    bool operator==(const EnkaKekkaRec&) const = default;
};

// ---------------------------------------------------------------------------
// Fatigue work records

// Section values of one stress pass, each by state 1..3 (crest, trough, calm).
struct HirouKekkaRec {
    Array1<double, 0, 3> Md;       // design moment
    Array1<double, 0, 3> As;       // tension bars (cm2/m)
    Array1<double, 0, 3> As2;      // compression bars (cm2/m)
    Array1<double, 0, 3> D;        // effective depth d (cm)
    Array1<double, 0, 3> D2;       // depth d' of the compression bars (cm)
    Array1<double, 0, 3> P;        // tension bar ratio
    Array1<double, 0, 3> P2;       // compression bar ratio
    Array1<double, 0, 3> K;        // neutral-axis depth ratio
    Array1<double, 0, 3> SigmaC;   // concrete stress σ'c
    Array1<double, 0, 3> SigmaCf;  // 3/4 of σ'c
    Array1<double, 0, 3> SigmaS;   // tension bar stress
    Array1<double, 0, 3> SigmaS2;  // compression bar stress
    Array1<double, 0, 3> SigmaSA;  // bar stress of bar check 3
    Array1<double, 0, 3> SigmaSB;  // bar stress of bar check 4
    // Not computed: the bars of either face have no area (the bar table
    // lacks their pair); the record holds its moments and depths, and the
    // area and the bar ratio of a face whose bars have one.
    bool MiKeisan = false;
    bool AsMiKeisan = false;   // the tension bars have no area: no As, P
    bool As2MiKeisan = false;  // the compression bars have no area: no As2, P2
    bool operator==(const HirouKekkaRec&) const = default;
};

// Fatigue checks of one bar direction and check point, by check 1..4
// (1, 2 concrete of side 1, 2; 3, 4 bars of side 1, 2).
struct HirouKekka2Rec {
    Array1<double, 0, 4> SigmaR;  // stress range
    Array1<double, 0, 4> SigmaP;  // stress under permanent loads
    Array1<double, 0, 4> N;       // fatigue life; -1 no range, 1 σp beyond fud
    Array1<double, 0, 4> Phi;     // bar diameter (checks 3, 4)
    Array1<double, 0, 4> Alpha;   // α of the bar fatigue strength
    // Not computed: a section of the check point has bars without area
    // (HirouKekkaRec::MiKeisan); no stress, life or verdict, and the member
    // is not judged. Phi and Alpha of checks 3 and 4 are held for bars with
    // an area; PhiMiKeisan(k) marks bars of check k without one.
    bool MiKeisan = false;
    Array1<bool, 0, 4> PhiMiKeisan;
    bool operator==(const HirouKekka2Rec&) const = default;
};

// Concrete or bar block of a member line's fatigue record.
struct HirouMageBlock {
    int16_t Rank = 0;              // counted ranks; 0 = no recorded check
    int16_t RankNext = 0;          // first rank whose life exceeds 2×10^6
    int16_t Dir = 0;               // direction code of the critical point
    int16_t Ten = 0;               // position code: 1 span section, other the support section
    int16_t Kentou = 0;            // check 1..4
    double Alpha = 0;              // α of the critical bar (bar block only)
    Array1<double, 0, 15> SigmaR;  // stress range per rank
    double SigmaP = 0;             // stress under permanent load
    // The permanent stress each collected rank's life was worked out with,
    // where the check recorded it (unset: SigmaP). The concrete takes σp = 0
    // only in a rank whose stresses alternate, so a smaller wave may keep
    // the calm stress that the largest one dropped.
    Array1<std::optional<double>, 0, 15> SigmaPk;
    Array1<double, 0, 15> N;       // life per rank
    double Strength = 0;           // fatigue strength frd / fsrd
    bool KyoudoNashi = false;      // no strength left: not satisfied, no ratio
    Array1<double, 0, 15> Cycles;  // equivalent cycles per rank
    double Neq = 0;                // equivalent number of cycles
    double Damage = 0;             // check ratio, ≤ 1.0 satisfied
    bool operator==(const HirouMageBlock&) const = default;
};

// Footing shear block of a member line's fatigue record.
struct HirouSendanBlock {
    int16_t Rank = 0;
    int16_t RankNext = 0;
    int16_t Dir = 0;            // always 1
    int16_t Gawa = 0;           // side 1 seaward, 2 landward
    int16_t Men = 0;            // face 1 upper, 2 lower
    Array1<double, 0, 15> Vrd;  // variable shear force per rank
    double Vpd = 0;
    double Vcd = 0;
    Array1<double, 0, 15> N;  // life per rank
    double Strength = 0;
    bool KyoudoNashi = false;  // no capacity left: not satisfied, no ratio
    Array1<double, 0, 15> Cycles;
    double Neq = 0;
    double Damage = 0;
    // The shear reinforcement of the recorded face: its life per rank and
    // the damage Σ n/N of the collected ranks (0 without shear reinforcement).
    Array1<double, 0, 15> Nw;
    double DamageW = 0;
    bool operator==(const HirouSendanBlock&) const = default;
};

// Fatigue record of one member line.
struct HirouBuzaiRec {
    HirouMageBlock Con;    // concrete under bending
    HirouMageBlock Tek;    // bars under bending
    HirouSendanBlock Sen;  // footing shear
    bool operator==(const HirouBuzaiRec&) const = default;
};

// Footing shear fatigue result of one face and side.
struct HirouFootingRec {
    double Pw = 0;
    double Gb = 0;
    double BetaD = 0;
    double BetaP = 0;
    double BetaN = 0;
    double Fvcd = 0;
    double Vcd = 0;
    double Vpd = 0;
    double Vrmax = 0;
    int16_t Joutai = 0;  // wave state of Vrmax: 1 crest, 2 trough
    double Vrd = 0;
    double N = 0;  // shear fatigue life of the concrete; -1 when Vcd = Vpd
    double BetaA = 0;
    double Fdd = 0;
    Array1<Variant, 0, 13> Hyouji;  // display values of the shear-reinforcement check
    double Nw = 0;                  // fatigue life of the shear reinforcement
    bool operator==(const HirouFootingRec&) const = default;
};

}  // namespace zuv::data
