// A small caisson for the side-wall load tests, with every value the
// derivations read set here (not taken from the defaults), and a report
// written into a temporary folder and read back line by line.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/defaults.h"
#include "data/design_data.h"
#include "data/report_file.h"
#include "platform/clock.h"
#include "platform/text_file.h"
#include "support/report_capture.h"
#include "support/temp_dir.h"

namespace zuv::test {

// Levels (m): caisson top +3.0, bottom -12.0, internal water +1.0, L.W.L 0.0,
// H.W.L +1.5, R.W.L +0.5, arbitrary tide +0.8. Slab 1.0 m thick, so the slab
// mid-plane lies at -11.5 and the filling stands 12.5 m above it. Lid 0.5 m.
// Rooms 4.0 m along and 5.0 m across the face line.
// Unit weights: lid 24.0, submerged sand 10.0, sea water 10.1 kN/m3.
// K0 = 0.5. Loads rounded half up to 0.01, printed with 2 decimals.
inline std::unique_ptr<data::DesignData> makeCaisson(int kouzou, int sekkeiHouhou, int kijun) {
    auto d = data::makeDesignData();
    data::Set_DataDefault(*d);
    d->Kouzou = static_cast<int16_t>(kouzou);
    d->SekkeiHouhou = static_cast<int16_t>(sekkeiHouhou);
    d->Kijun2007Sw = static_cast<int16_t>(kijun);
    d->Teitou = data::TeitouKbn::Hyoujun;
    d->Hyoukou(data::HyoukouIchi::Joutan) = 3.0;
    d->Hyoukou(data::HyoukouIchi::Katan) = -12.0;
    d->Hyoukou(data::HyoukouIchi::NaibuSuii) = 1.0;
    d->Hyoukou(data::HyoukouIchi::LWL) = 0.0;
    d->Hyoukou(data::HyoukouIchi::HWL) = 1.5;
    d->Hyoukou(data::HyoukouIchi::RWL) = 0.5;
    d->Hyoukou(data::HyoukouIchi::NiniChoui) = 0.8;
    d->Sunpou(data::SunpouIchi::Teiban) = 1.0;
    d->Sunpou(data::SunpouIchi::Futa) = 0.5;
    d->Sunpou(data::SunpouIchi::HashiHeiko) = 4.0;
    d->Sunpou(data::SunpouIchi::HashiChokkaku) = 5.0;
    d->Shitsusuu(data::ShitsusuuIchi::Heiko) = 2;
    d->Shitsusuu(data::ShitsusuuIchi::Chokkaku) = 2;
    d->KihonJouken.TaniJuuryou(data::TaniJuuryouIchi::Futa) = 24.0;
    d->KihonJouken.TaniJuuryou(data::TaniJuuryouIchi::ChuuzumeSuichuu) = 10.0;
    d->KihonJouken.TaniJuuryou(data::TaniJuuryouIchi::Kaisui) = 10.1;
    d->KihonJouken.SekisaiKajuu(data::ChouiKbn::HWL) = 10.0;
    d->KihonJouken.SekisaiKajuu(data::ChouiKbn::LWL) = 5.0;
    d->KihonJouken.SekisaiKajuu(data::ChouiKbn::Nini) = 7.0;
    d->KihonJouken.NiniChouiName = "任意";
    d->ChuuzumeSeishiDoatsuKeisuu = 0.5;
    d->JousaiSokuhekiJoji(0) = 3.0;
    d->JousaiSokuhekiJoji(1) = 5.0;
    d->JousaiSokuhekiJishin(0) = 1.5;
    d->JousaiSokuhekiJishin(1) = 2.5;
    d->KajuuTani = 0.01;
    d->KetaKajuu = data::KetaKbn::Two;
    d->MarumeHouhou = data::MarumeHouhouUp;
    d->SokuhekiSayouHaba = data::SayouHabaKbn::Naibu;
    d->SokuhekiKanzan = data::SokuhekiKanzanKbn::Daikei;
    d->HaatsuMinusShori = data::HaatsuMinusKbn::Mushi;
    d->FutaJuuryouSw = data::FutaJuuryouKbn::Suichuu;
    d->RikugawaSaikaSw = data::RikugawaSaikaKbn::Nyuuryoku;
    d->NukedashiIchi = data::NukedashiIchiKbn::Chuushin;
    d->ZenmenHakou = data::HakouKbn::HmaxThird;
    data::Set_HekiNameDefault(*d);
    d->HekiName(data::SokuhekiKbn::Zenpeki) = "前壁";  // short names for the parallel walls
    d->HekiName(data::SokuhekiKbn::Kouheki) = "後壁";
    d->TeitouTeikanName(0) = "(堤頭側)";
    d->TeitouTeikanName(1) = "(堤幹側)";
    d->JishinjiName = "L1地震動";
    for (int k = 0; k <= 8; ++k)
        for (int dir = 0; dir <= 1; ++dir)
            for (int i = 1; i <= 10; ++i) {
                d->HaatsuBunpu(k, dir).Ichi(i) = -999.0;
                d->HaatsuBunpu(k, dir).Atsu(i) = 0.0;
            }
    for (int c = 0; c <= 4; ++c)
        for (int i = 1; i <= 10; ++i) {
            d->DoatsuBunpu(c).Ichi(i) = -999.0;
            d->DoatsuBunpu(c).Atsu(i) = 0.0;
        }
    return d;
}

// Sets the points of a pressure table: (elevation, intensity) pairs.
// A quay wall (limit-state method, H11) whose side-wall inner-load factors
// differ between the quay-wall table (D 1.2, S 1.3; serviceability 1.0) and
// the breakwater table's wave-trough factors (1.1; serviceability 0.8), so a
// test tells which table a quay wall took.
inline std::unique_ptr<data::DesignData> makeQuayWallFactorsApart() {
    auto d = makeCaisson(1, 1, 0);
    d->AnzenKeisuuK.JojiSokuheki_NaibuDoatsu = 1.2;
    d->AnzenKeisuuK.JojiSokuheki_NaibuSuiatsu = 1.3;
    d->AnzenKeisuuK.JojiSokuheki_NaibuDoatsuS = 1.0;
    d->AnzenKeisuuK.JojiSokuheki_NaibuSuiatsuS = 1.0;
    d->AnzenKeisuuB.NamiTaniSokuheki_NaibuDoatsu = 1.1;
    d->AnzenKeisuuB.NamiTaniSokuheki_NaibuSuiatsu = 1.1;
    d->AnzenKeisuuB.NamiTaniSokuheki_NaibuDoatsuS = 0.8;
    d->AnzenKeisuuB.NamiTaniSokuheki_NaibuSuiatsuS = 0.8;
    return d;
}

inline void setPoints(data::AtsuBunpuRec& t, std::initializer_list<std::pair<double, double>> pts) {
    int i = 1;
    for (auto [y, p] : pts) {
        t.Ichi(i) = y;
        t.Atsu(i) = p;
        ++i;
    }
}

}  // namespace zuv::test
