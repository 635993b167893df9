#include "data/control_snapshot.h"

#include "platform/units.h"
#include "platform/vb_number.h"

namespace zuv::data {

ControlSnapshot controlSnapshotFromModel(const DesignData& d) {
    // The texts carry the stored values in full, so the core reads back exactly
    // what the model holds (the window shows them rounded to its own mask, after
    // it has stored the same rounded values into the model).
    const auto text = [](double v) { return generalNumber(v); };
    const FootingRec& f = d.FootingData(0);

    ControlSnapshot c;
    c.cbo_T1 = text(d.Shitsusuu(ShitsusuuIchi::Heiko));
    c.cbo_T2 = text(d.Shitsusuu(ShitsusuuIchi::Chokkaku));
    c.T4 = text(d.Hyoukou(HyoukouIchi::Joutan));
    c.T5 = text(d.Hyoukou(HyoukouIchi::Katan));
    c.T6 = text(d.Sunpou(SunpouIchi::HashiHeiko));
    c.T7 = text(d.Sunpou(SunpouIchi::HashiChokkaku));
    c.T8 = text(d.Sunpou(SunpouIchi::NakaHeiko));
    c.T9 = text(d.Sunpou(SunpouIchi::NakaChokkaku));
    c.T10 = text(d.Sunpou(SunpouIchi::Hanchi));
    c.T11 = {text(d.HekiAtsu.Zenpeki), text(d.HekiAtsu.Kouheki), text(d.HekiAtsu.Sokuheki)};
    c.T12 = text(d.Sunpou(SunpouIchi::Kakuheki));
    c.T13 = text(d.Sunpou(SunpouIchi::Teiban));
    c.T72 = text(d.Sunpou(SunpouIchi::Futa));
    c.Cbo_F = f.Kbn;
    // The footing boxes show the entered values (index 2). T15 is the box
    // captioned tip height (先端高) and T16 the root height (付根高), as the
    // input checks and the settlement hand-over read them.
    c.T14 = text(f.Haba(2));
    c.T15 = text(f.SakiTaka(2));
    c.T16 = text(f.NekoneTaka(2));
    c.T17 = text(f.Hanchi(2));
    // Covers are stored in m and shown in cm.
    c.T_ka = {text(mToCm(d.Sunpou(SunpouIchi::KaburiSotoSokuheki))),
              text(mToCm(d.Sunpou(SunpouIchi::KaburiUchiSokuheki))),
              text(mToCm(d.Sunpou(SunpouIchi::KaburiShitaTeiban))),
              text(mToCm(d.Sunpou(SunpouIchi::KaburiUeTeiban))),
              text(mToCm(f.KaburiShita)),
              text(mToCm(f.KaburiUe))};
    c.opt_p1 = d.TekkinPitchCode;
    c.oM = d.MomentBunkatsu < 7 ? 1 : 2;
    c.OTH = d.TeibanHaikinJun;
    c.O_marume = d.MarumeHouhou;
    // The allowable-stress method shows the H19 box cleared.
    c.ChkK2007 = d.SekkeiHouhou != SekkeiHouhouKbn::Kyoyou ? d.Kijun2007Sw : 0;
    return c;
}

}  // namespace zuv::data
