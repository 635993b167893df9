// A small limit-state caisson for the section-check tests: materials and
// safety factors chosen so that every hand calculation is easy to follow,
// the JIS bar series with the shipped bar table (25 cm pitch group), every
// effective depth 40 cm and every cover 6 cm, and no design moment until a
// test sets one.
//
//   f'yk = 345, f'ck = 24 N/mm2; Es = 200, Ec = 25 kN/mm2 (n = 8.0)
//   γs = 1.0, γc = 1.3 (ultimate); γs = γc = 1.0 (serviceability)
//   γb: bending 1.1, earthquake 1.0, serviceability 1.0; shear of the
//       concrete 1.3 (earthquake 1.2), of the shear reinforcement 1.1 (1.0)
//   γi: ultimate 1.1, earthquake 1.0, serviceability 1.0
//   so fyd = 345.0 and f'cd = 24/1.3 = 18.46 -> 18.5 N/mm2.
//   H19 crack width: k1 = 1.0, one layer of tension bars (k3 = 1), k2 =
//   15/(24 + 20) + 0.7 = 1.040909; K = 1.1 k1 k2 k3 = 1.145. ε'csd = 150e-6.
//   Wlim = 0.0035 c for the outer and lower layers, 0.0040 c for the others.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "data/data_session.h"
#include "data/design_data.h"
#include "data/rebar_names.h"
#include "data/tekkin_table.h"
#include "platform/prompt.h"

namespace zuv::design::test {

inline std::unique_ptr<data::DesignData> lsCaisson() {
    auto d = data::makeDesignData();
    d->SekkeiHouhou = data::SekkeiHouhouKbn::Genkai;
    d->Kijun2007Sw = data::KijunKbn::H19;
    d->Kouzou = data::KouzouKbn::Keisengan;
    d->MarumeHouhou = data::MarumeHouhouEven;
    d->TekkinKikaku = data::TekkinKikakuKbn::JIS;
    data::Set_TekkinSeries(*d);
    d->TekkinKagen = 0;    // D6
    d->TekkinJougen = 11;  // D41
    d->JidouHaikinRule = 2;
    d->TekkinPitchCode = data::PitchKbn::P25;
    d->TekkinPitch = 25;
    data::loadNewTekTable(ZUV_RESOURCE_DIR "/NewTek.Dat", 0, d->NewTekTable, d->NewTekKensuu);
    d->MomentBunkatsu = 6;
    d->KetaKajuu = 2;
    d->KetaMoment = 2;
    d->Shitsusuu(data::ShitsusuuIchi::Heiko) = 2;
    d->Shitsusuu(data::ShitsusuuIchi::Chokkaku) = 2;
    for (int i = 0; i <= 4; ++i) d->HekiName(i) = "側壁";
    d->HekiName(1) = "前壁";
    d->HekiName(2) = "後壁";
    d->UmiRikuName(0) = "海側";
    d->UmiRikuName(1) = "陸側";
    data::Set_HaikinName(*d);

    d->Fyk = 345;
    d->Fck = 24;
    d->Es = 200;
    d->Ec = 25;
    d->ZairyouKeisuu.Gs = 1.0;
    d->ZairyouKeisuu.Gc = 1.3;
    d->ZairyouKeisuu.GsSiyou = 1.0;
    d->ZairyouKeisuu.GcSiyou = 1.0;
    d->BuzaiKeisuu.Mage = 1.1;
    d->BuzaiKeisuu.MageJishin = 1.0;
    d->BuzaiKeisuu.MageSiyou = 1.0;
    d->BuzaiKeisuu.SendanConc = 1.3;
    d->BuzaiKeisuu.SendanConcJishin = 1.2;
    d->BuzaiKeisuu.SendanHokyou = 1.1;
    d->BuzaiKeisuu.SendanHokyouJishin = 1.0;
    d->KouzouKeisuu.Syuukyoku = 1.1;
    d->KouzouKeisuu.Jishin = 1.0;
    d->KouzouKeisuu.Siyou = 1.0;

    d->EnkabutsuKentouSw = data::EnkabutsuKbn::Nashi;
    d->Enka.K1 = 1.0;
    d->Enka.Dansuu = 1;
    d->K2NyuuryokuSw = 0;
    d->TekkinKeiSaiyou = 1;
    d->EpsSokuheki(0) = d->EpsSokuheki(1) = 150e-6;
    d->EpsTeiban(0) = d->EpsTeiban(1) = 150e-6;
    d->EpsFooting = 150e-6;
    d->EpsKakuheki = 150e-6;
    d->WlimKeisuuSoto = 0.0035;
    d->WlimKeisuuUchi = 0.0040;
    d->SiyouKaburiSw = 2;

    for (int set = 0; set <= 1; ++set)
        for (int loc = 0; loc <= 82; ++loc) {
            d->TekkinKaburi(loc, set) = 6.0;
            for (int l = 0; l <= 5; ++l)
                for (int p = 0; p <= 9; ++p) d->HaikinYuukouAtsu(p, l, loc, set) = 40.0;
        }
    return d;
}

// Sets the design moment (kN·m per metre) of one cell in state k.
inline void setMoment(data::DesignData& d, int p, int l, int loc, int k, double md, int set = 0) {
    d.HaikinMoment(p, l, loc, k, set) = md;
}

}  // namespace zuv::design::test
