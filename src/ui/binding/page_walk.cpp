#include "ui/binding/page_walk.h"

#include <QAbstractButton>
#include <QComboBox>
#include <array>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "data/calc_prep.h"
#include "data/codes.h"
#include "data/data_file.h"
#include "platform/vb_number.h"
#include "ui/binding/wave_fatigue_binding.h"
#include "ui/input_pages/page_kit.h"
#include "ui/input_pages/safety_factors.h"

namespace zuv::ui::binding {

namespace {

using namespace data::codes;

// The item a row binds, as an accessor of the data model.
#define ITEM(expr) \
    [](Data & d) -> auto& { return d.expr; }

constexpr double kCoarse = 0.01;      // tolerance of the serviceability limits and k2
constexpr double kFine = 0.0001;      // tolerance of the additional room self-weight
constexpr double kStrain = 1e-9;      // tolerance of the shrinkage strains εφ
constexpr double kTyped = 1e-9;       // tolerance of a coefficient kept as typed
constexpr double kCmToM = 0.01;       // covers: cm in the box, m in the model
constexpr double kUnsetBelow = -990;  // a pressure point below this is not set
constexpr double kUnset = -999;

// ---------------------------------------------------------------------------
// Design conditions (ST1).

const TextRow kTitle[] = {{"Txt", 0, ITEM(GyoumuMei)}};

const OptionRow kMethod[] = {{"OS", 0, 1, ITEM(SekkeiHouhou)}};

const TwoWayRow kStructure[] = {{"O係防", ITEM(Kouzou), KouzouKbn::Keisengan, KouzouKbn::Bouhatei}};

const OptionRow kCaissonKind[] = {{"O函", 0, 1, ITEM(Teitou)}};
const CheckRow kOmitHeadSlab[] = {{"Chk堤頭側底版省略", kNoIndex, ITEM(TeitouTeibanShouryakuSw)}};

// The options of tabs 0 to 2 up to the haunch mask.
const OptionRow kOptionsBeforeMask[] = {
    {"O堤方", 0, 1, ITEM(TeitouPattern)},   {"OKikaku", 0, 1, ITEM(TekkinKikaku)},
    {"O幅", 1, 3, ITEM(SokuhekiSayouHaba)}, {"O壁換算", 1, 3, ITEM(SokuhekiKanzan)},
    {"O凸T", 1, 4, ITEM(TotsuShoriTeiban)}, {"O凸F", 1, 4, ITEM(TotsuShoriFooting)},
};

const OptionRow kOptionsBeforeRounding[] = {
    {"O底換算", 0, 1, ITEM(GouseiKajuuKanzan)},
    {"O背面土圧Sw", 0, 1, ITEM(HaimenDoatsuSw)},
    {"OTH", 1, 2, ITEM(TeibanHaikinJun)},
    {"O摩", 1, 2, ITEM(MatSeisuiatsuSw)},
    {"ONukeR", 1, 2, ITEM(NukedashiHani)},
    {"ONukeL2", 0, 1, ITEM(NukedashiIchi)},
    {"ONukeP", 1, 2, ITEM(NukedashiKajuuSw)},
    {"ONukeW", 0, 1, ITEM(NukedashiHaba)},
    {"O側M", 1, 2, ITEM(GuukakuHaatsuKouryo)},
    {"Oλ", 1, 2, ITEM(LambdaKeisuu)},
    {"O四辺", 1, 5, ITEM(ShihenKeisan)},
    {"OFSSw", 1, 3, ITEM(FootingSendanDanmen)},
    {"O荷重比較S", 1, 3, ITEM(SokuhekiKajuuSaiyou)},
    {"O荷重比較T", 1, 3, ITEM(TeibanKajuuSaiyou)},
    // Every number read after the rounding method is rounded by it.
    {"O丸め", 1, 2, ITEM(MarumeHouhou)},
};

const OptionRow kLoadDecimals[] = {{"OKetaK", 2, 3, ITEM(KetaKajuu)}};
const OptionRow kMomentDecimals[] = {{"OKetaM", 2, 3, ITEM(KetaMoment)}};

const OptionRow kOptionsAfterDecimals[] = {
    {"O補正", 1, 2, ITEM(FutsuriaiHoseiSw)},
    {"O補正2", 1, 2, ITEM(FutsuriaiHoseiSw2)},
    {"OLWL", 1, 2, ITEM(LwlKentouSw)},
    {"O※", 0, 2, ITEM(KomeMarkHyouji)},
    {"OC", 1, 2, ITEM(SiyouKaburiSw)},
    {"O交", 1, 2, ITEM(HirouKoubanSw)},
    {"Oφ", 1, 3, ITEM(HirouKeiSaiyou)},
    {"O波荷重", 1, 2, ITEM(HaatsuMinusShori)},
    {"Oふた", 1, 2, ITEM(FutaJuuryouSw)},
    {"OZo", 1, 2, ITEM(JoutaiHyoujiSw)},
    {"OMoji", 1, 2, ITEM(KajuuMojiSizeSw)},
    {"OYoko", 0, 1, ITEM(YokoZuMuki)},
    {"OYo", 0, 1, ITEM(YouatsuHani)},
    {"O内部水圧", 0, 1, ITEM(NaibuSuiatsuSw)},
    {"O陸側載荷重", 0, 1, ITEM(RikugawaSaikaSw)},
};

// The tide levels checked, standard and head direction: boxes 4 and 8 are
// spare levels, neither read nor shown.
const CheckRow kTideLevels[] = {
    {"Chk検討潮位", 1, ITEM(KentouChoui(1, 0))}, {"Chk検討潮位", 2, ITEM(KentouChoui(2, 0))},
    {"Chk検討潮位", 3, ITEM(KentouChoui(3, 0))}, {"Chk検討潮位", 5, ITEM(KentouChoui(5, 0))},
    {"Chk検討潮位", 6, ITEM(KentouChoui(6, 0))}, {"Chk検討潮位", 7, ITEM(KentouChoui(7, 0))},
};
const CheckRow kTideLevelsHead[] = {
    {"Chk検討潮位Tei", 1, ITEM(KentouChoui(1, 1))}, {"Chk検討潮位Tei", 2, ITEM(KentouChoui(2, 1))},
    {"Chk検討潮位Tei", 3, ITEM(KentouChoui(3, 1))}, {"Chk検討潮位Tei", 5, ITEM(KentouChoui(5, 1))},
    {"Chk検討潮位Tei", 6, ITEM(KentouChoui(6, 1))}, {"Chk検討潮位Tei", 7, ITEM(KentouChoui(7, 1))},
};

const OptionRow kOutputOptions[] = {
    {"OLySel", 0, 1, ITEM(LySaiyou)},
    {"O底版全出力", 0, 1, ITEM(TeibanZenShutsuryoku)},
    {"Oせん断", 0, 2, ITEM(SendanModel)},
};

// ---------------------------------------------------------------------------
// Caisson dimensions and footing (ST2). Lengths in m to 0.001.

#define LENGTH(name, index, expr) \
    { name, index, ITEM(expr), Unit::Thousandth, "0.000" }
#define COVER(index, expr) \
    { "Tか", index, ITEM(expr), Unit::Thousandth, "0.0", 1e-6, kCmToM }

const NumberRow kDimensions[] = {
    LENGTH("Txt", 2, Hyoukou(HyoukouIchi::Tenba)),              // crown
    LENGTH("T4", kNoIndex, Hyoukou(HyoukouIchi::Joutan)),       // caisson top
    LENGTH("T5", kNoIndex, Hyoukou(HyoukouIchi::Katan)),        // caisson bottom
    LENGTH("T6", kNoIndex, Sunpou(SunpouIchi::HashiHeiko)),     // end room along the face line
    LENGTH("T7", kNoIndex, Sunpou(SunpouIchi::HashiChokkaku)),  // end room across
    LENGTH("T8", kNoIndex, Sunpou(SunpouIchi::NakaHeiko)),      // central room along
    LENGTH("T9", kNoIndex, Sunpou(SunpouIchi::NakaChokkaku)),   // central room across
    LENGTH("T10", kNoIndex, Sunpou(SunpouIchi::Hanchi)),        // haunch
    LENGTH("T11", 0, HekiAtsu.Zenpeki),
    LENGTH("T11", 1, HekiAtsu.Kouheki),
    LENGTH("T11", 2, HekiAtsu.Sokuheki),
    LENGTH("T12", kNoIndex, Sunpou(SunpouIchi::Kakuheki)),  // partition wall
    LENGTH("T13", kNoIndex, Sunpou(SunpouIchi::Teiban)),    // bottom slab
    COVER(0, Sunpou(SunpouIchi::KaburiSotoSokuheki)),       // side wall, outer face
    COVER(1, Sunpou(SunpouIchi::KaburiUchiSokuheki)),       // side wall, inner face
    COVER(2, Sunpou(SunpouIchi::KaburiShitaTeiban)),        // bottom slab, lower face
    COVER(3, Sunpou(SunpouIchi::KaburiUeTeiban)),           // bottom slab, upper face
    COVER(4, FootingData(0).KaburiShita),
    COVER(5, FootingData(0).KaburiUe),
    LENGTH("T71", kNoIndex, Sunpou(SunpouIchi::Chuuzume)),  // filling sand
    LENGTH("T72", kNoIndex, Sunpou(SunpouIchi::Futa)),      // lid
    LENGTH("T70", kNoIndex, Sunpou(SunpouIchi::Ballast1)),  // ballast 1
    LENGTH("T74", kNoIndex, Sunpou(SunpouIchi::Ballast2)),  // ballast 2
    LENGTH("T73", kNoIndex, Sunpou(SunpouIchi::Mat)),       // friction mat
};

const ListRow kRooms[] = {
    {"cbo_T1", kNoIndex, ITEM(Shitsusuu(ShitsusuuIchi::Heiko)), ListRow::By::Text},
    {"cbo_T2", kNoIndex, ITEM(Shitsusuu(ShitsusuuIchi::Chokkaku)), ListRow::By::Text},
    {"Cbo_F", kNoIndex, ITEM(FootingData(0).Kbn), ListRow::By::Index},
};

// The entered footing. The boxes follow their captions: T15 is the tip
// height (先端高) and T16 the root height at the wall face (付根高), as the
// control snapshot, the input checks and the settlement hand-over read them.
const NumberRow kFooting[] = {
    LENGTH("T14", kNoIndex, FootingData(0).Haba(2)),
    LENGTH("T15", kNoIndex, FootingData(0).SakiTaka(2)),
    LENGTH("T16", kNoIndex, FootingData(0).NekoneTaka(2)),
    LENGTH("T17", kNoIndex, FootingData(0).Hanchi(2)),
};

// The footing surcharges, one block: box 30 + j, 34 + j, 38 + j hold
// position j (1..4) at tide cases 1, 2, 3 (kN/m2).
#define FOOT_LOAD(box, j, k) \
    { "T積載", box, ITEM(FootingSekisai(j, k, 0)), Unit::Load, "0.000" }
const NumberRow kFootingLoads[] = {
    FOOT_LOAD(31, 1, 1), FOOT_LOAD(35, 1, 2), FOOT_LOAD(39, 1, 3),  //
    FOOT_LOAD(32, 2, 1), FOOT_LOAD(36, 2, 2), FOOT_LOAD(40, 2, 3),  //
    FOOT_LOAD(33, 3, 1), FOOT_LOAD(37, 3, 2), FOOT_LOAD(41, 3, 3),  //
    FOOT_LOAD(34, 4, 1), FOOT_LOAD(38, 4, 2), FOOT_LOAD(42, 4, 3),
};

// ---------------------------------------------------------------------------
// Materials, water levels and bar settings (ST1).

const NumberRow kFillingPressure[] = {
    {"Txt", 1, ITEM(ChuuzumeSeishiDoatsuKeisuu), Unit::Hundredth, "0.00"}};

#define UNIT_WEIGHT(i) \
    { "T単重", i, ITEM(KihonJouken.TaniJuuryou(i)), Unit::Hundredth, "0.00" }
const NumberRow kUnitWeights[] = {
    UNIT_WEIGHT(1), UNIT_WEIGHT(2), UNIT_WEIGHT(3), UNIT_WEIGHT(4), UNIT_WEIGHT(5),
    UNIT_WEIGHT(6), UNIT_WEIGHT(7), UNIT_WEIGHT(8), UNIT_WEIGHT(9), UNIT_WEIGHT(10),
};

// R.W.L, arbitrary tide, H.W.L, L.W.L, internal water level, draught.
const NumberRow kLevels[] = {
    LENGTH("TH1", 10, Hyoukou(HyoukouIchi::RWL)),
    LENGTH("TH1", 11, Hyoukou(HyoukouIchi::NiniChoui)),
    LENGTH("TH1", 12, Hyoukou(HyoukouIchi::HWL)),
    LENGTH("TH1", 13, Hyoukou(HyoukouIchi::LWL)),
    LENGTH("TH1", 14, Hyoukou(HyoukouIchi::NaibuSuii)),
    LENGTH("TH1", 15, Hyoukou(HyoukouIchi::Kissui)),
};
const TextRow kTideName[] = {{"txtNName", kNoIndex, ITEM(KihonJouken.NiniChouiName)}};

const ListRow kBarLimits[] = {
    {"Combo1", kNoIndex, ITEM(TekkinJougen), ListRow::By::Index},
    {"Combo2", kNoIndex, ITEM(TekkinKagen), ListRow::By::Index},
};
const OptionRow kPitchSet[] = {{"opt_p1", 1, 3, ITEM(TekkinPitchCode)}};

// ---------------------------------------------------------------------------
// External forces (ST3).

#define LOAD(name, index, expr) \
    { name, index, ITEM(expr), Unit::Load, "0.000" }
const NumberRow kRoomLoads[] = {
    LOAD("T積載", 1, KihonJouken.SekisaiKajuu(1)),   // H.W.L
    LOAD("T積載", 11, KihonJouken.SekisaiKajuu(2)),  // L.W.L
    LOAD("T積載", 21, KihonJouken.SekisaiKajuu(3)),  // arbitrary level
};

const CheckRow kUpliftShape[] = {{"ChkYoDai", kNoIndex, ITEM(YouatsuDaikeiSw)}};

const NumberRow kWaveHeights[] = {
    LENGTH("T波高", 0, SekkeiHakou(0, 0)), LENGTH("T波高", 1, SekkeiHakou(0, 1)),
    LENGTH("T波高", 2, SekkeiHakou(0, 2)), LENGTH("T波高", 3, SekkeiHakou(0, 3)),
    LENGTH("T波高", 4, SekkeiHakou(1, 0)), LENGTH("T波高", 5, SekkeiHakou(1, 1)),
    LENGTH("T波高", 6, SekkeiHakou(1, 2)), LENGTH("T波高", 7, SekkeiHakou(1, 3)),
};

// The boxes follow their captions: txtDo(0) is "水深Hにおける地盤高(m)",
// txtDo(1) the design seismic coefficient "設計震度 k".
const NumberRow kDynamicPressure[] = {
    LENGTH("txtDo", 0, DousuiatsuJibanTaka),
    LENGTH("txtDo", 1, SekkeiShindo),
};
const CheckRow kDynamicWalls[] = {
    {"ChkDoSw", 0, ITEM(DousuiatsuKentouSw(0))},
    {"ChkDoSw", 1, ITEM(DousuiatsuKentouSw(1))},
    {"ChkDoSw", 2, ITEM(DousuiatsuKentouSw(2))},
    {"ChkDoSw", 3, ITEM(DousuiatsuKentouSw(3))},
};

// Wall names ①..④, seaward and landward, head and trunk side, and the name
// of the front and rear wall together.
const TextRow kWallNames[] = {
    {"txtSName", 0, ITEM(HekiName(0))},         {"txtSName", 1, ITEM(HekiName(1))},
    {"txtSName", 2, ITEM(HekiName(2))},         {"txtSName", 3, ITEM(HekiName(3))},
    {"txtSName", 4, ITEM(UmiRikuName(0))},      {"txtSName", 5, ITEM(UmiRikuName(1))},
    {"txtSName", 6, ITEM(TeitouTeikanName(0))}, {"txtSName", 7, ITEM(TeitouTeikanName(1))},
    {"txtSName", 8, ITEM(HekiName(4))},
};

// ---------------------------------------------------------------------------
// Inputs of the design method (ST1 tab 6).

const OptionRow kAllowableOptions[] = {
    {"O据付", 1, 2, ITEM(SuetsukeKajuuSw)},
    {"O対称", 1, 2, ITEM(TaishouHaikinSw)},
    {"O静", 1, 2, ITEM(SeionKentouSw)},
};
const NumberRow kAllowableStresses[] = {
    {"T許", 0, ITEM(KihonJouken.KyoyouOuryoku(1)), Unit::Tenth, "0.0"},       // σsa
    {"T許", 1, ITEM(KihonJouken.KyoyouOuryoku(2)), Unit::Tenth, "0.0"},       // σca
    {"T許", 2, ITEM(KihonJouken.KyoyouOuryoku(3)), Unit::Hundredth, "0.00"},  // τa
};
const NumberRow kMaterials[] = {
    {"TG", 0, ITEM(Fyk), Unit::Tenth, "0.0"},
    {"TG", 6, ITEM(Fuk), Unit::Tenth, "0.0"},
    {"TG", 1, ITEM(Fck), Unit::Tenth, "0.0"},
    // The coefficient k of Wlim = k·c is kept as typed, as a data file holds
    // it (input_boxes.cpp): its range starts at one unit of the box's
    // pattern, and 0.00011 kept to 0.0001 made the limit crack width 9 %
    // smaller than the same value ran from a data file.
    {"TG", 2, ITEM(WlimKeisuuSoto), Unit::AsRead, "0.0000", kTyped},
    {"TG", 3, ITEM(WlimKeisuuUchi), Unit::AsRead, "0.0000", kTyped},
    {"TG", 4, ITEM(Es), Unit::Tenth, "0.0"},
    {"TG", 5, ITEM(Ec), Unit::Tenth, "0.0"},
};

const TwoWayRow kLimitStateOptions[] = {
    {"O鉄", ITEM(TekkinKeiSaiyou), 1, 2},
    {"O示方", ITEM(EnkabutsuKentouSw), 1, 2},
    {"OHirou", ITEM(HirouGairyokuSw), 1, 2},
};
// The k2 of the footings (0.5 to 1) kept as typed: kept to 0.1, 0.75 was
// taken as 0.8, more of the concrete's shear capacity than entered.
const NumberRow kServiceability[] = {
    {"TG", 10, ITEM(SigmaSlGendo), Unit::Tenth, "0.0", kCoarse},
    {"TG", 11, ITEM(K2Footing(0)), Unit::AsRead, "0.0", kTyped},
    {"TG", 12, ITEM(K2Footing(1)), Unit::AsRead, "0.0", kTyped},
};

const ListRow kExtraRooms[] = {
    {"cbo_Extra自重", 0, ITEM(TsuikaJijuuShitsu(0)), ListRow::By::Text},
    {"cbo_Extra自重", 1, ITEM(TsuikaJijuuShitsu(1)), ListRow::By::Text},
};
const NumberRow kExtraLoads[] = {
    {"Txt", 100, ITEM(TsuikaJijuu(0)), Unit::Load, "0.000", kFine},
    {"Txt", 101, ITEM(TsuikaJijuu(1)), Unit::Load, "0.000", kFine},
};
// The strains εφ (about 150 × 10^-6, 15 units of their pattern) kept as
// typed.
#define STRAIN(index, expr) \
    { "TG", index, ITEM(expr), Unit::AsRead, "0.00000", kStrain }
const NumberRow kStrains[] = {
    STRAIN(7, EpsSokuheki(0)), STRAIN(14, EpsSokuheki(1)), STRAIN(8, EpsTeiban(0)),
    STRAIN(15, EpsTeiban(1)),  STRAIN(9, EpsFooting),      STRAIN(16, EpsKakuheki),
};

// ---------------------------------------------------------------------------
// Rows with rules of their own.

template <class Row, std::size_t N>
std::span<const Row> all(const Row (&table)[N]) {
    return {table, N};
}

// The threshold of the check: a percentage in the box, a ratio in the model,
// taken by the rule of every command that takes the box (ThresholdRefusal,
// data::SikiiTiFromPercent): below 1 % no threshold, 100 %, which the box
// then shows; outside 0 to 100 % refused in the words of its range. It only
// colours the rebar-edit page and the bar editor (no report and no check
// file reads it), so it is taken in either mode and is never a change of the
// inputs: neither a calculation nor the printing says the data changed for
// it. The window asks before a threshold no file holds is lost.
void threshold(Walk& w) {
    double& item = w.d().SikiiTi;
    if (w.loading()) {
        w.setText("txtしきい値", kNoIndex, ThresholdText(item), &item);
        return;
    }
    if (w.text("txtしきい値", kNoIndex) == ThresholdText(item)) return;
    const auto v = w.number("txtしきい値", kNoIndex, item);
    if (!v) return;
    if (auto refused = ThresholdRefusal(w.d(), *v)) {
        if (w.pass() == Pass::Store) w.refuse("txtしきい値", kNoIndex, std::move(*refused));
        return;
    }
    item = data::SikiiTiFromPercent(*v);
}

// The standard edition chooses the checks of the limit-state method: the
// allowable-stress method shows the box cleared (choosing that method clears
// it), and the box is stored as it shows under either method, so no edition
// of the limit-state method reaches an allowable-stress calculation.
void edition(Walk& w) {
    static const CheckRow row{"ChkK2007", kNoIndex, ITEM(Kijun2007Sw)};
    if (w.showing()) return;
    if (w.loading() && w.d().SekkeiHouhou == SekkeiHouhouKbn::Kyoyou) {
        w.controls().as<QAbstractButton>("ChkK2007")->setChecked(false);
        return;
    }
    w.row(row);
}

// The unit and mask of loads follow the load decimals whenever they are
// stored, so that the loads read later in the walk are rounded to them; so
// do those of moments. Both are the calculation's own derivation.
void decimals(Walk& w) {
    if (!w.row(kLoadDecimals[0]) && !w.loading()) data::DeriveLoadUnit(w.d());
    if (!w.row(kMomentDecimals[0]) && !w.loading()) data::DeriveMomentUnit(w.d());
}

// The moment division count: 6 with oM(1) selected, else 8.
void divisions(Walk& w) {
    int16_t& item = w.d().MomentBunkatsu;
    if (w.showing()) return;
    if (w.loading()) {
        w.controls().as<QAbstractButton>("oM", item < 7 ? 1 : 2)->setChecked(true);
        return;
    }
    const int16_t code = w.selected("oM", 1) ? BunkatsuSuu::Six : BunkatsuSuu::Eight;
    if (w.comparing() && item != code) return w.differ();
    item = code;
}

// The footing: its boxes are read whatever the kind, so that values typed
// before the footing was switched off stay with the data for the day it is
// switched on again, as do the values of a file (a box still showing its
// item keeps it). Then the side values follow the entered ones by the kind.
void footing(Walk& w) {
    w.rows(all(kFooting));
    w.block(all(kFootingLoads));
    if (!w.loading()) data::DeriveFootingSides(w.d());
}

// One set of reaction boxes (inner edge, outer edge, width) of case `c`:
// the larger of the two edge boxes is the larger edge value, the outer one
// when they are equal.
void reaction(Walk& w, const char* inner, const char* outer, const char* width, int box,
              data::HanryokuRec& r) {
    if (w.loading()) {
        if (r.DaiGawa == 1 || r.DaiGawa == 2) {
            const bool innerLarger = r.DaiGawa == 1;
            w.setText(innerLarger ? inner : outer, box, MaskText(r.Dai, "0.000"), &r.Dai);
            w.setText(innerLarger ? outer : inner, box, MaskText(r.Shou, "0.000"), &r.Shou);
        }
        w.setText(width, box, MaskText(r.Haba, "0.000"), &r.Haba);
        return;
    }
    // Boxes that still show the reaction keep it, with its side.
    const bool innerShowsDai = r.DaiGawa == 1;
    const bool edgesShown =
        (r.DaiGawa == 1 || r.DaiGawa == 2) &&
        w.text(innerShowsDai ? inner : outer, box) == MaskText(r.Dai, "0.000") &&
        w.text(innerShowsDai ? outer : inner, box) == MaskText(r.Shou, "0.000");
    if (!edgesShown) {
        // Each box named by the value it shows.
        const auto i = w.number(inner, box, innerShowsDai ? r.Dai : r.Shou);
        const auto o = w.number(outer, box, innerShowsDai ? r.Shou : r.Dai);
        if (i && o) {
            const bool innerLarger = *i > *o;
            const double dai = innerLarger ? *i : *o, shou = innerLarger ? *o : *i;
            // Each edge value refused as typed is named by its box.
            auto field = [&](double& item, double v, const char* from) {
                if (w.comparing() && std::fabs(item - v) >= 1e-6) return w.differ();
                if (const auto k = w.kept(from, box, item, v, w.round(v, Unit::Load))) item = *k;
            };
            field(r.Dai, dai, innerLarger ? inner : outer);
            field(r.Shou, shou, innerLarger ? outer : inner);
            // The side is taken from the boxes on a store only.
            if (w.pass() == Pass::Store) r.DaiGawa = innerLarger ? 1 : 2;
        }
    }
    if (w.text(width, box) == MaskText(r.Haba, "0.000")) return;
    const auto h = w.number(width, box, r.Haba);
    if (!h) return;
    if (w.comparing() && std::fabs(r.Haba - *h) >= 1e-6) return w.differ();
    if (const auto k = w.kept(width, box, r.Haba, *h, w.round(*h, Unit::Thousandth))) r.Haba = *k;
}

// The bottom reactions: a quay wall reads its three cases from boxes 21 to
// 23, a breakwater its twenty cases of both directions; both are shown.
void reactions(Walk& w) {
    auto& d = w.d();
    if (w.loading()) {
        for (int c = 1; c <= 20; ++c) {
            reaction(w, "T反内", "T反外", "T反幅", c, d.HanryokuData(c, 0));
            reaction(w, "B反内", "B反外", "B反幅", c, d.HanryokuData(c, 1));
        }
        for (int c = 1; c <= 3; ++c)
            reaction(w, "T反内", "T反外", "T反幅", c + 20, d.HanryokuData(c, 0));
        return;
    }
    if (d.Kouzou == KouzouKbn::Keisengan) {
        for (int c = 1; c <= 3; ++c)
            reaction(w, "T反内", "T反外", "T反幅", c + 20, d.HanryokuData(c, 0));
        return;
    }
    for (int c = 1; c <= 20; ++c) {
        reaction(w, "T反内", "T反外", "T反幅", c, d.HanryokuData(c, 0));
        reaction(w, "B反内", "B反外", "B反幅", c, d.HanryokuData(c, 1));
    }
}

// The uplift of the load cases, one pass reading the standard then the head
// direction of each case.
void uplift(Walk& w, const char* standard, const char* head,
            Array2<double, 0, 16, 0, 1> data::ExternalForces::*table) {
    for (int i = 1; i <= 16; ++i)
        for (int dir = 0; dir <= 1; ++dir)
            w.row(NumberRow{dir == 0 ? standard : head, i,
                            [table, i, dir](Data& d) -> double& { return (d.*table)(i, dir); },
                            Unit::Load, "0.000"});
}

// One point of a pressure grid: the intensity box and the position box.
// A position box that is empty, a blank or below -990 leaves the point
// unset (-999); the intensity of an unset point whose box is empty is kept.
void pressurePoint(Walk& w, const char* intensity, const char* position, int j,
                   data::AtsuBunpuRec& r) {
    if (w.loading()) {
        w.setText(intensity, j, MaskText(r.Atsu(j), "0.000"), &r.Atsu(j));
        if (r.Ichi(j) < kUnsetBelow) {
            w.setText(position, j, {}, &r.Ichi(j));
            w.setText(intensity, j, {}, &r.Atsu(j));
        } else {
            w.setText(position, j, MaskText(r.Ichi(j), "0.000"), &r.Ichi(j));
        }
        return;
    }
    const QString atsuText = w.text(intensity, j);
    const QString ichiText = w.text(position, j);
    // A point that still shows what SetValue showed keeps its values.
    const bool shownUnset = r.Ichi(j) < kUnsetBelow && ichiText.isEmpty() && atsuText.isEmpty();
    const bool shownSet = r.Ichi(j) >= kUnsetBelow && ichiText == MaskText(r.Ichi(j), "0.000") &&
                          atsuText == MaskText(r.Atsu(j), "0.000");
    if (shownUnset || shownSet) return;
    const auto a = w.number(intensity, j, r.Atsu(j));
    const auto p = w.number(position, j, r.Ichi(j));
    if (!a || !p) return;
    const bool unset = input_pages::IsBlankText(ichiText) || *p < kUnsetBelow;
    const auto ichi =
        unset ? kUnset : w.kept(position, j, r.Ichi(j), *p, w.round(*p, Unit::Thousandth));
    // An unset point whose intensity box is empty keeps its intensity.
    const auto atsu = unset && input_pages::IsBlankText(atsuText)
                          ? r.Atsu(j)
                          : w.kept(intensity, j, r.Atsu(j), *a, w.round(*a, Unit::Load));
    // A number refused as typed (recorded by the store) differs from its item.
    if (!ichi || !atsu) return w.comparing() ? w.differ() : void();
    if (w.comparing() &&
        (std::fabs(r.Ichi(j) - *ichi) >= 1e-6 || std::fabs(r.Atsu(j) - *atsu) >= 1e-6))
        return w.differ();
    r.Ichi(j) = *ichi;
    r.Atsu(j) = *atsu;
}

// The wave-pressure grid of the case shown, then, when the walk changed the
// load unit, every stored wave-pressure intensity rounded to it.
void pressureGrids(Walk& w, double loadUnitBefore) {
    auto& d = w.d();
    const int h = d.HaatsuHyoujiCase;
    const int kase = h <= 8 ? h : h - 8, dir = h <= 8 ? 0 : 1;
    for (int j = 1; j <= 10; ++j) pressurePoint(w, "TP2", "TH2", j, d.HaatsuBunpu(kase, dir));
    // A change of the load decimals rounds every case to the new unit; the
    // intensities of a data file are otherwise kept as they are.
    if (!w.loading() && d.KajuuTani != loadUnitBefore)
        for (int k = 1; k <= 8; ++k)
            for (int di = 0; di <= 1; ++di)
                for (int j = 1; j <= 10; ++j)
                    d.HaatsuBunpu(k, di).Atsu(j) =
                        w.round(d.HaatsuBunpu(k, di).Atsu(j), Unit::Load);
}

void earthGrid(Walk& w) {
    auto& d = w.d();
    for (int j = 1; j <= 10; ++j)
        pressurePoint(w, "TDP", "TDI", j, d.DoatsuBunpu(d.DoatsuHyoujiCase));
}

// The internal-water wave heights: box 8(t + 1) + 4s + w for tide level t,
// limit state s and wall w.
void innerWaveHeights(Walk& w) {
    for (int t = 0; t <= 2; ++t)
        for (int s = 0; s <= 1; ++s)
            for (int wall = 0; wall <= 3; ++wall)
                w.row(NumberRow{
                    "T波高", 8 * (t + 1) + 4 * s + wall,
                    [t, s, wall](Data& d) -> double& { return d.SekkeiHakouNaibu(s, wall, t); },
                    Unit::Thousandth, "0.000"});
}

// The load factors of both tables and the member, structure and material
// factors, by the tables of the safety-factor page.
void safetyFactors(Walk& w) {
    using input_pages::FactorForm;
    auto form = [](FactorForm f) {
        return f == FactorForm::Paren     ? LabelRow::Form::Paren
               : f == FactorForm::Bracket ? LabelRow::Form::Bracket
                                          : LabelRow::Form::Plain;
    };
    for (const auto& l : input_pages::bouhateiFactorLabels())
        w.row(LabelRow{"l_bk", l.index,
                       [f = l.field](Data& d) -> double& { return d.AnzenKeisuuB.*f; },
                       form(l.form)});
    for (const auto& l : input_pages::keisenganFactorLabels())
        if (l.field && l.form != FactorForm::Dash)
            w.row(LabelRow{"l_kk", l.index,
                           [f = l.field](Data& d) -> double& { return d.AnzenKeisuuK.*f; },
                           form(l.form)});
    for (int k = 0; k < input_pages::kTxtKs1Count; ++k)
        w.row(NumberRow{"txt_ks1", k,
                        [k](Data& d) -> double& { return input_pages::txt_ks1Field(d, k); },
                        Unit::AsRead, "0.00"});
}

}  // namespace

std::vector<const TextRow*> NameBoxes() {
    std::vector<const TextRow*> boxes;
    for (const std::span<const TextRow> table : {all(kTitle), all(kTideName), all(kWallNames)})
        for (const TextRow& r : table) boxes.push_back(&r);
    return boxes;
}

std::vector<const NumberRow*> NumberBoxes() {
    std::vector<const NumberRow*> boxes;
    for (const std::span<const NumberRow> table :
         {all(kDimensions), all(kFooting), all(kFootingLoads), all(kFillingPressure),
          all(kUnitWeights), all(kLevels), all(kRoomLoads), all(kWaveHeights),
          all(kDynamicPressure), all(kAllowableStresses), all(kMaterials), all(kServiceability),
          all(kExtraLoads), all(kStrains)})
        for (const NumberRow& r : table) boxes.push_back(&r);
    return boxes;
}

void WalkPages(Walk& w, BindingContext* fatigue) {
    const double loadUnitBefore = w.d().KajuuTani;
    // Design conditions.
    threshold(w);
    w.rows(all(kTitle));
    w.rows(all(kMethod));
    edition(w);
    w.rows(all(kStructure));
    w.rows(all(kCaissonKind));
    w.rows(all(kOmitHeadSlab));
    w.rows(all(kOptionsBeforeMask));
    w.mask("ChkH", 0, 19, ITEM(HanchiKouryoMask));
    w.rows(all(kOptionsBeforeRounding));
    decimals(w);
    w.rows(all(kOptionsAfterDecimals));
    w.block(all(kTideLevels));
    w.block(all(kTideLevelsHead));
    w.rows(all(kOutputOptions));

    // Caisson dimensions and footing.
    w.rows(all(kDimensions));
    w.rows(all(kRooms));
    footing(w);

    // Materials, levels and bars.
    w.rows(all(kFillingPressure));
    w.block(all(kUnitWeights));
    w.block(all(kLevels));
    w.rows(all(kTideName));
    divisions(w);
    w.rows(all(kBarLimits));
    w.rows(all(kPitchSet));
    if (!w.loading()) data::DeriveTekkinPitch(w.d());

    // External forces.
    w.rows(all(kRoomLoads));
    reactions(w);
    uplift(w, "T揚", "B揚", &data::ExternalForces::Youatsu);
    w.rows(all(kUpliftShape));
    uplift(w, "T揚2", "B揚2", &data::ExternalForces::Youatsu2);
    pressureGrids(w, loadUnitBefore);
    w.rows(all(kWaveHeights));
    innerWaveHeights(w);
    earthGrid(w);
    w.rows(all(kDynamicPressure));
    w.block(all(kDynamicWalls));
    w.rows(all(kWallNames));

    // The inputs of both design methods, whichever is selected on the page:
    // what the engineer entered for one method before choosing the other is
    // kept with the data, as the page still shows it.
    w.rows(all(kAllowableOptions));
    w.block(all(kAllowableStresses));
    w.rows(all(kMaterials));
    safetyFactors(w);
    w.rows(all(kLimitStateOptions));
    if (fatigue) {
        if (w.showing())
            showWaveFatigue(*fatigue, w);
        else if (w.loading())
            loadWaveFatigue(*fatigue);
        else if (w.comparing() && compareWaveFatigue(*fatigue))
            w.differ();
        // The fatigue pages refuse together, named by their first box (or
        // grid) holding a text that is no number.
        else if (w.pass() == Pass::Store) {
            if (const auto bad = unreadableWaveFatigue(*fatigue))
                w.refuse(bad->name, bad->index, bad->item, bad->text);
            else if (auto typed = waveFatigueRefusedAsTyped(*fatigue))
                w.refuse(typed->control.name, typed->control.index, std::move(typed->words));
            else
                storeWaveFatigue(*fatigue);
        }
    }
    w.rows(all(kServiceability));
    if (!w.loading()) data::DeriveL2JishinAri(w.d());
    w.rows(all(kExtraRooms));
    w.rows(all(kExtraLoads));
    w.rows(all(kStrains));
}

}  // namespace zuv::ui::binding
