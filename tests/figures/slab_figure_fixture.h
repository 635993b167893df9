// A small caisson for the bottom-slab load tables and figures, laid out by the
// calculation's own preparation from round dimensions, and helpers that run a
// writer with a report open and read back what it wrote.
//
// Across the face line (standard direction): 1.5 m footings on both sides,
// front and rear walls 0.5 m, partitions 0.2 m, end rooms 3.3 m and the
// central room 4.0 m clear:
//   wall centre lines P1 = 1.5 + 0.25 = 1.75, P2 = 1.75 + 0.25 + 3.3 + 0.1 =
//   5.40, P3 = 5.40 + 0.1 + 4.0 + 0.1 = 9.60, P4 = 9.60 + 0.1 + 3.3 + 0.25 =
//   13.25; rear face 13.5; slab length L = 13.5 + 1.5 = 15.0 m,
//   spans 3.65, 4.20, 3.65 m.
//   Horizontal scale H = 3000 / 15 = 200 units per m: x = 500 + 200 X, so the
//   wall centre lines stand at x = 850, 1580, 2420, 3150 and the slab ends at
//   500 and 3500 (footing roots at 800 and 3200).
// Along the face line (head direction): side walls 0.4 m, two rooms of 4.5 m:
//   P1 = 0.2, P2 = 0.2 + 0.2 + 4.5 + 0.1 = 5.0, P3 = 9.8, L = 10.0 m,
//   H = 300 units per m: x = 560, 2000, 3440, slab ends 500 and 3500.
// Load scale V = `ZuBairitsuTeiban` = 2 units per kN/m2; loads to 0.01 kN/m2,
// two load decimals, load-value texts of size 50.
#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "data/calc_prep.h"
#include "data/control_snapshot.h"
#include "data/design_data.h"
#include "data/figure_file.h"
#include "figures/bottom_slab/slab_load_figures.h"
#include "figures/bottom_slab/slab_sub_drawings.h"
#include "loads/slab_combinations.h"
#include "platform/runtime_error.h"
#include "support/figure_reader.h"
#include "support/temp_dir.h"

namespace zuv::test {

inline std::unique_ptr<data::DesignData> slabFigureCaisson(int16_t kouzou = 1,
                                                           int16_t footingKbn = 1) {
    auto d = data::makeDesignData();
    using namespace data::SunpouIchi;
    d->Kouzou = kouzou;
    d->MarumeHouhou = 2;
    d->KajuuTani = 0.01;
    d->KetaKajuu = 2;
    d->KajuuFormat = "0.00";
    d->KajuuMojiSizeSw = 1;  // text size 50
    d->Shitsusuu(data::ShitsusuuIchi::Heiko) = 2;
    d->Shitsusuu(data::ShitsusuuIchi::Chokkaku) = 3;
    d->Sunpou(HashiHeiko) = 4.5;
    d->Sunpou(HashiChokkaku) = 3.3;
    d->Sunpou(NakaHeiko) = 4.5;
    d->Sunpou(NakaChokkaku) = 4.0;
    d->Sunpou(Hanchi) = 0.3;
    d->Sunpou(Kakuheki) = 0.2;
    d->Sunpou(Teiban) = 0.6;
    d->HekiAtsu.Zenpeki = 0.5;
    d->HekiAtsu.Kouheki = 0.5;
    d->HekiAtsu.Sokuheki = 0.4;
    d->Hyoukou(data::HyoukouIchi::Joutan) = 2.0;
    d->Hyoukou(data::HyoukouIchi::Katan) = -15.0;
    auto& F = d->FootingData(0);
    F.Kbn = footingKbn;
    F.Haba(2) = 1.5;
    F.SakiTaka(2) = 0.5;
    F.NekoneTaka(2) = 0.8;
    F.Hanchi(2) = 0.2;
    data::DeriveFootingSides(*d);
    data::Set_HaikinShoki(*d, data::controlSnapshotFromModel(*d));
    d->ZuBairitsuTeiban = 2.0;
    d->UmiRikuName(0) = "海側";
    d->UmiRikuName(1) = "陸側";
    d->TeitouTeikanName(0) = "堤頭側";
    d->TeitouTeikanName(1) = "堤幹側";
    return d;
}

// A load over the whole slab of a direction: value v at every segment end
// (the footings included), with its extreme values.
inline data::TeibanKajuuRec uniformLoad(const data::DesignData& d, int direction, double v) {
    data::TeibanKajuuRec r = direction == 0 ? d.TeibanKajuuHina : d.TeibanKajuuHinaTei;
    const int n = direction == 0 ? d.Shitsusuu(data::ShitsusuuIchi::Chokkaku)
                                 : d.Shitsusuu(data::ShitsusuuIchi::Heiko);
    for (int j = 0; j <= n + 1; ++j) r.Ten(j).Chi(0) = r.Ten(j).Chi(1) = v;
    r.MaxChi = v > 0 ? v : 0.0;
    r.MinChi = v < 0 ? v : 0.0;
    return r;
}

// What a writer left: the report's lines after its head lines, and the folder.
struct WriterRun {
    std::vector<std::string> lines;
    std::filesystem::path folder;
    // The figure named by the report's reference line `name` read back.
    ParsedFigure figure(const std::string& name) const { return parseFigureFile(folder / name); }
    bool exists(const std::string& name) const { return std::filesystem::exists(folder / name); }
};

// Runs `body` with report K2.pdt open in `dir` and returns its lines.
inline WriterRun runWriter(const TempDir& dir, const std::function<void(data::ReportFile&)>& body) {
    WriterRun run;
    run.folder = dir.path();
    run.lines = reportLines(dir.path(), body);
    return run;
}

// The reference line of a figure.
inline std::string referenceLine(const std::string& name) {
    return "$0" + std::string(19, ' ') + name;
}

// The base-line y of every load row of a figure, top to bottom: the rows are
// the L commands from x = 500 to 3500 below the key drawing (y > 1000).
inline std::vector<long> rowBaseLines(const ParsedFigure& f) {
    std::vector<long> ys;
    for (const auto& c : f.commands)
        if (c.letter == 'L' && c.tokens.size() == 6 && c.tokens[0] == 500 && c.tokens[2] == 3500 &&
            c.tokens[1] == c.tokens[3] && c.tokens[1] > 1000)
            ys.push_back(c.tokens[1]);
    return ys;
}

// The caption texts of a row (x = 3500 + 100) from its base line y: t1 at
// y - 70, t2 at y, t3 at y + 70, t4 at y + 140.
inline std::vector<std::string> rowCaptions(const ParsedFigure& f, long y) {
    std::vector<std::string> t(4);
    for (const auto& c : f.commands) {
        if (c.letter != 'K' || c.tokens.size() < 2 || c.tokens[0] != 3600) continue;
        for (int k = 0; k < 4; ++k)
            if (c.tokens[1] == y + 70 * (k - 1)) t[static_cast<std::size_t>(k)] = c.text;
    }
    return t;
}

// The sixteen bottom-slab component records of the model.
inline std::vector<data::TeibanKajuuRec*> slabComponents(data::DesignData& d) {
    return {&d.TeibanHanryokuHarou, &d.TeibanYouatsu,        &d.TeibanSeisuiatsu,
            &d.TeibanJijuuSekisai,  &d.TeibanGouseiKajuu,    &d.TeibanSekkeiKajuuW,
            &d.TeibanHanryokuSeion, &d.TeibanEikyuuKajuu,    &d.TeibanHanryokuHendou,
            &d.TeibanDeltaR,        &d.TeibanEizokuKajuu,    &d.TeibanJousaiJoji,
            &d.TeibanJousaiJishin,  &d.TeibanHanryokuJishin, &d.TeibanGouseiJishin,
            &d.TeibanSekkeiJishin};
}

// The inputs the load tables print: wave case 2 (L.W.L), the calm case 18,
// the ordinary and earthquake states of direction 0, with the working values
// of their derivation; every component record a template copy.
inline void slabTableInputs(data::DesignData& d) {
    using namespace zuv::data::SunpouIchi;
    auto& K = d.KihonJouken;
    K.TaniJuuryou(data::TaniJuuryouIchi::Konkuriito) = 24.5;
    K.TaniJuuryou(data::TaniJuuryouIchi::Futa) = 22.6;
    K.TaniJuuryou(data::TaniJuuryouIchi::ChuuzumeKuuchuu) = 18.0;
    K.TaniJuuryou(data::TaniJuuryouIchi::Kaisui) = 10.1;
    K.SekisaiKajuu(1) = 12.0;
    K.SekisaiKajuu(2) = 10.0;
    d.Sunpou(Futa) = 1.5;
    d.Sunpou(Chuuzume) = 14.2;
    d.Hyoukou(zuv::data::HyoukouIchi::HWL) = 1.6;
    d.Hyoukou(zuv::data::HyoukouIchi::LWL) = 0.0;
    // F = 10.1 x (0.0 + 15.0) = 151.5; D and the submerged footing weights.
    d.KajuuWork(data::KajuuWorkIchi::TeibanSeisui) = 151.5;
    d.KajuuWork(data::KajuuWorkIchi::TeibanJijuu) = -300.25;
    d.KajuuWork(data::KajuuWorkIchi::FootingJijuuUmiSaki) = -12.25;
    d.KajuuWork(data::KajuuWorkIchi::FootingJijuuUmiNekone) = -19.6;
    d.KajuuWork(data::KajuuWorkIchi::FootingJijuuRikuNekone) = -19.6;
    d.KajuuWork(data::KajuuWorkIchi::FootingJijuuRikuSaki) = -12.25;
    // Footing surcharges at the seaward tip, seaward root, landward root and
    // landward tip: L.W.L 5..8, H.W.L 1..4, ordinary state 10..40,
    // earthquake 11..14; room surcharges of the completed caisson.
    for (int pos = 1; pos <= 4; ++pos) {
        d.FootingSekisai(pos, 1, 0) = pos;
        d.FootingSekisai(pos, 2, 0) = 4.0 + pos;
        d.FootingSekisai(pos, 4, 0) = 10.0 * pos;
        d.FootingSekisai(pos, 5, 0) = 10.0 + pos;
    }
    for (int i = 0; i <= 2; ++i) {
        d.JousaiTeibanJoji(i) = 10.0 + 5 * i;
        d.JousaiTeibanJishin(i) = 5.0 + i;
    }
    d.Hyoukou(zuv::data::HyoukouIchi::RWL) = 0.6;
    d.HanryokuData(2, 0) = {350.5, 120.25, 12.0, 2};
    d.HanryokuData(18, 0) = {210.0, 90.0, 15.0, 1};
    d.Youatsu(2, 0) = 45.678;
    for (auto* r : slabComponents(d)) *r = d.TeibanKajuuHina;
}

// The blocks of self-weight, footing and water that both case tables print
// for case 2 / 18 (L.W.L). Widths: lengths (7, 3), unit weights (6, 2),
// surcharges (8, 3), loads (8, 2).
inline const std::vector<std::string> kSelfWeight = {
    "$0  完底1.pfm", "00    1.500",  "01   22.60",  "03   14.200", "04   18.00",
    "11    0.000",   "12    0.00",   "20    0.000", "21    0.00",  "06    0.600",
    "07   24.50",    "09    10.000", "10    300.25"};
inline const std::vector<std::string> kWaterLwl = {"$0  完底3.pfm", "00  (L.W.L時)", "01  L.W.L",
                                                   "02    0.000",   "03  -15.000",   "04   10.10",
                                                   "05    151.50"};

inline std::vector<std::string> concat(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// What a slab figure writer takes, as the model holds it when the test
// calls the writer: the components of a breakwater case, the states of a
// quay wall, the slab records of a direction (the head direction's for 1,
// else the standard direction's).
// One load row of `r` drawn alone on the base line y = `base` of a figure of
// its own (x = 500 + 200 X across the face line, 500 + 300 X along it, size
// factor 1, captions "t1" to "t4"), and read back.
inline ParsedFigure drawSlabLoadRow(const data::DesignData& d, const data::TeibanKajuuRec& r,
                                    figures::PointLabels labels = figures::PointLabels::Hidden,
                                    int houkou = 0, int base = 2000) {
    TempDir dir;
    data::FigureFile fig(dir.path(), "row.pzk", "row.pzk  β版", 65);
    const double H = houkou == 0 ? 200.0 : 300.0;
    figures::Out_ZuKajuuBunpu(d, fig,
                              {.gentenX = 500,
                               .kijunY = base,
                               .bairitsu = 1.0,
                               .shukushaku = H,
                               .kajuuShukushaku = d.ZuBairitsuTeiban,
                               .houkou = houkou},
                              r, {"t1", "t2", "t3", "t4"}, labels);
    fig.Write_ZuClose();
    return parseFigureFile(dir / "row.pzk");
}

inline loads::TeibanKumiaiKajuu caseLoads(const data::DesignData& d, int direction) {
    return loads::Get_TeibanKumiaiKajuu(d, direction);
}
inline loads::TeibanKeisenganKajuu stateLoads(const data::DesignData& d) {
    return loads::Get_TeibanKeisenganKajuu(d);
}
inline const figures::TeibanKajuuKiroku& slabRecords(const data::DesignData& d, int direction) {
    return direction == data::HoukouKbn::Teitou ? d.TeibanKajuuTei : d.TeibanKajuu;
}

}  // namespace zuv::test
