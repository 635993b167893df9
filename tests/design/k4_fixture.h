// A small limit-state caisson for the tests of the member design report:
// options, names and materials as the calculation leaves them before the
// member design, and helpers that fill rebar cells the way the member design
// stores its results, with values chosen by hand in each test.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/design_data.h"
#include "data/rebar_names.h"
#include "data/report_file.h"
#include "platform/clock.h"
#include "platform/text_file.h"

namespace zuv::design::test {

struct K4Options {
    int kouzou = data::KouzouKbn::Keisengan;
    int kijun = data::KijunKbn::H19;
    int along = 2;   // Shitsusuu(1): rooms along the face line
    int across = 2;  // Shitsusuu(2): rooms across it
    int bunkatsu = 6;
    int footing = data::FootingKbn::Ryougawa;
    int chloride = data::EnkabutsuKbn::Nashi;
    int teitou = data::TeitouKbn::Hyoujun;
};

// Materials: f'yk 345, f'ck 24 N/mm2, Es 200, Ec 25 kN/mm2 (n = 8.0),
// γs 1.0, γc 1.3, γi 1.0 in every state; Wlim coefficients 0.0035 (outer,
// lower bars) and 0.0040 (inner, upper bars); moments with 2 decimals.
inline std::unique_ptr<data::DesignData> k4Caisson(const std::filesystem::path& work,
                                                   const K4Options& o = {}) {
    auto d = data::makeDesignData();
    d->AppPath = work;
    d->SekkeiHouhou = data::SekkeiHouhouKbn::Genkai;
    d->Kouzou = static_cast<int16_t>(o.kouzou);
    d->Kijun2007Sw = static_cast<int16_t>(o.kijun);
    d->Teitou = static_cast<int16_t>(o.teitou);
    d->MarumeHouhou = data::MarumeHouhouUp;
    d->Shitsusuu(data::ShitsusuuIchi::Heiko) = static_cast<int16_t>(o.along);
    d->Shitsusuu(data::ShitsusuuIchi::Chokkaku) = static_cast<int16_t>(o.across);
    d->MomentBunkatsu = static_cast<int16_t>(o.bunkatsu);
    d->KetaMoment = 2;
    d->KetaKajuu = 2;
    d->EnkabutsuKentouSw = static_cast<int16_t>(o.chloride);
    d->KomeMarkHyouji = data::KomeMarkKbn::Siyou;
    d->SiyouKaburiSw = 2;
    d->TeibanHaikinJun = 1;
    d->FootingData(0).Kbn = static_cast<int16_t>(o.footing);
    d->FootingData(0).KaburiUe = 0.07;
    d->FootingData(0).KaburiShita = 0.10;
    d->Fyk = 345;
    d->Fck = 24;
    d->Es = 200;
    d->Ec = 25;
    d->ZairyouKeisuu.Gs = 1.0;
    d->ZairyouKeisuu.Gc = 1.3;
    d->KouzouKeisuu = {1.0, 1.0, 1.0, 1.0};
    d->WlimKeisuuSoto = 0.0035;
    d->WlimKeisuuUchi = 0.0040;
    d->Enka.Clim = 1.2;
    d->Enka.Nensuu = 50;
    d->SigmaSlGendo = 120.0;
    d->K2Footing(0) = 1.0;
    d->K2Footing(1) = 1.0;
    d->JoujiName = o.kijun == data::KijunKbn::H19 ? "永続状態" : "常時";
    d->JishinjiName = o.kijun == data::KijunKbn::H19 ? "L1地震動" : "地震時";
    const char* walls[] = {"側壁", "前壁", "後壁", "側壁", "前後壁"};
    for (int i = 0; i <= 4; ++i) d->HekiName(i) = walls[i];
    d->UmiRikuName(0) = "港外側";
    d->UmiRikuName(1) = "港内側";
    d->TeitouTeikanName(0) = "堤頭部";
    d->TeitouTeikanName(1) = "堤幹部";
    data::Set_HaikinName(*d);
    return d;
}

// What the member design stores for one cell.
struct CellValues {
    int kei = 19;
    int kei2 = 0;
    double pitch = 25.0;                        // cm
    double as = 11.46;                          // cm2: four D19 (286.5 mm2 each) per metre
    double md1 = 0, md2 = 0, md3 = 0, md4 = 0;  // design moments of the states
    bool noMoment3 = false, noMoment4 = false;  // states without a stored moment
    double asn1 = 0, asn3 = 0;                  // required areas
    double mud1 = 0, mud3 = 0;                  // bending capacities
    double hi1 = 0, hi3 = 0;                    // γi·Md/Mud
    double sigmaSe = 0, w = 0;
    double j = 0, giSigmaC = 0;
    data::EnkaKekkaRec enka{};
    int16_t flag = 0;
    double depth = 0;  // effective depth (cm)
    // The earthquake capacity mud3 was computed for the bars in this member
    // design (HaikinMudJishinZumi).
    bool quakeCapacity = true;
};

inline void fillCell(data::DesignData& d, int p, int l, int loc, int set, const CellValues& v) {
    d.HaikinKei(p, l, loc, set) = static_cast<int16_t>(v.kei);
    d.HaikinKei2(p, l, loc, set) = static_cast<int16_t>(v.kei2);
    d.HaikinPitch(p, l, loc, set) = v.pitch;
    d.TekkinAs(p, l, loc, set) = v.as;
    d.HaikinMoment(p, l, loc, 1, set) = v.md1;
    d.HaikinMoment(p, l, loc, 2, set) = v.md2;
    if (!v.noMoment3) d.HaikinMoment(p, l, loc, 3, set) = v.md3;
    if (!v.noMoment4) d.HaikinMoment(p, l, loc, 4, set) = v.md4;
    d.TekkinAsn(p, l, loc, 1, set) = v.asn1;
    d.TekkinAsn(p, l, loc, 3, set) = v.asn3;
    d.HaikinMud(p, l, loc, 1, set) = v.mud1;
    d.HaikinMud(p, l, loc, 3, set) = v.mud3;
    d.HaikinMudHi(p, l, loc, 1, set) = v.hi1;
    d.HaikinMudHi(p, l, loc, 3, set) = v.hi3;
    d.HaikinMudJishinZumi(p, l, loc, set) = v.quakeCapacity ? 1 : 0;
    d.HaikinSigmaSe(p, l, loc, set) = v.sigmaSe;
    d.HaikinW(p, l, loc, set) = v.w;
    d.HaikinSigma(p, l, loc, set) = v.j;
    d.HaikinSigmaGc(p, l, loc, set) = v.giSigmaC;
    d.EnkaKekka(p, l, loc, set) = v.enka;
    d.HaikinFlag(p, l, loc, set) = v.flag;
    d.HaikinYuukouAtsu(p, l, loc, set) = v.depth;
}

// Runs `body` with K4.pdt open in `folder`; returns the lines after the
// title and date lines.
template <class Body>
std::vector<std::string> k4Lines(const std::filesystem::path& folder, Body body) {
    zuv::FixedClock clock({2026, 12, 12, 9, 0, 0});
    data::ReportFile report(folder, "K4.pdt", "部材の設計", clock);
    body(report);
    report.close();
    auto lines = zuv::readTextLines(folder / "K4.pdt");
    lines.erase(lines.begin(), lines.begin() + 2);
    return lines;
}

// The lines from `first` (inclusive) to the next line equal to `end`
// (inclusive), or to the end.
inline std::vector<std::string> slice(const std::vector<std::string>& lines, std::size_t first,
                                      std::size_t count) {
    std::vector<std::string> out;
    for (std::size_t i = first; i < lines.size() && out.size() < count; ++i)
        out.push_back(lines[i]);
    return out;
}

}  // namespace zuv::design::test
