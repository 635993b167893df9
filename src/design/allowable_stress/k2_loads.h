// The design loads of the allowable-stress method as computed results, one
// per section of the design-load report (K2.pdt). Each `Cal_` routine derives
// the numbers of its section and returns them; the matching `Set_` routine
// hands over to the model, in one step, the loads the later stages (the
// member forces, the summaries, the figures) read. The report writers
// (report_k2.cpp) print a section from its result and write nothing into the
// model.
//
// Loads in kN/m2, rounded to the load unit `KajuuTani` by the rounding
// method of the calculation; levels and thicknesses in m.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/design_data.h"
#include "figures/side_wall_inner/side_wall_load_figure.h"
#include "loads/side_wall_inner.h"
#include "loads/side_wall_outside.h"
#include "loads/slab_combinations.h"

namespace zuv::design::kyoyou {

// ---------------------------------------------------------------------------
// Floating state: the caisson floats at its draught with empty rooms.

struct FuyuuJiKajuu {
    double kissui = 0;    // dr, draught
    double kangen = 0;    // e, freeboard above the water, taken at most 1.0
    double sokuheki = 0;  // water pressure on the side walls at the slab mid-depth:
                          //   (e + dr - t/2 - tm) x γw
    double suiatsu = 0;   // water pressure under the slab: (e + dr) x γw, or
                          //   (e + dr - tm) x γw when the mat carries none of it
    double jijuu = 0;     // weight of the slab, the ballasts and the mat (negative)
    double teiban = 0;    // design load of the bottom slab: suiatsu + jijuu
};

FuyuuJiKajuu Cal_FuyuuJi(const data::DesignData& d);
// KajuuWork FuyuuSokuheki, FuyuuSuiatsu, FuyuuJijuu; SekkeiKajuuTi
// FuyuuSokuheki and FuyuuTeiban; the side-wall total of state 1 ("浮遊時").
void Set_FuyuuJi(data::DesignData& d, const FuyuuJiKajuu& f);

// ---------------------------------------------------------------------------
// Installation state: a partition wall between rooms whose water levels
// differ by 1.000 m.

struct SuetsukeJiKajuu {
    bool chouki = true;   // a long-term load (γw x 1.000 / 1.5), else short-term
    double kakuheki = 0;  // design load of the partition wall
};

SuetsukeJiKajuu Cal_SuetsukeJi(const data::DesignData& d);
// SekkeiKajuuTi SuetsukeKakuheki.
void Set_SuetsukeJi(data::DesignData& d, const SuetsukeJiKajuu& s);

// ---------------------------------------------------------------------------
// Inner loads of the side walls after completion: fill pressure and internal
// water pressure (at the wave trough for a wall with a design wave height).

struct NaibuKajuu {
    int wall = 0;     // SokuhekiKbn
    double suii = 0;  // water level in front of the wall: the lowest tide level checked
                      // (the R.W.L for the rear wall of a quay wall with internal water)
    loads::SokuhekiNaibuKajuu naibu;  // the derivation, for its report section
    double ue = 0;     // design load at the top of the acting height (below 0.0001: 0)
    double shita = 0;  // design load at the slab mid-plane
    figures::SokuhekiZuKbn zuKbn = figures::SokuhekiZuKbn::NaibuChokkaku;
    figures::SokuhekiKajuuZuValues zu;  // what the wall's inner-face figure draws
};

// `direction` chooses the tide levels checked (HoukouKbn; 1 for the trunk-side
// wall of a head caisson).
NaibuKajuu Cal_NaibuKajuu(data::DesignData& d, int wall, int direction);
// KajuuWork SekkeiUe / SekkeiShita; SekkeiKajuuTi Naibu + 4 x wall (walls 0 to
// 2); SokuhekiKajuu(1).Group1(wall) ("完成後内から").
void Set_NaibuKajuu(data::DesignData& d, const NaibuKajuu& n);

struct NaibuKajuuAll {
    std::vector<NaibuKajuu> walls;  // in report order: 0, 3 (own trunk side), 1, 2
    bool teikanAsChokkaku = false;  // wall 3 without its own room type takes wall 0's load
};

// Wall 0; wall 3 where the head caisson's trunk side has a room type of its
// own; wall 1; wall 2 unless the rear wall takes earth pressure from behind.
NaibuKajuuAll Cal_NaibuKajuuAll(data::DesignData& d);
void Set_NaibuKajuuAll(data::DesignData& d, const NaibuKajuuAll& a);

// ---------------------------------------------------------------------------
// Wave pressure on the sea-side wall of a breakwater, per direction (HoukouKbn;
// 1 the head-side wall of a head caisson): each tide level checked is derived
// in turn, then the governing load is adopted among the three levels.

struct HaatsuChoui {
    int choui = 0;         // ChouiKbn: H.W.L, L.W.L, the arbitrary level
    std::string mei;       // "H.W.L時", "L.W.L時", the arbitrary level's name and "時"
    bool kentou = false;   // the level is checked in this direction
    bool derived = false;  // checked, and its pressure table carries load
    loads::SokuhekiHaryokuKajuu haryoku;  // the derivation, when derived
};

// Loads the level's pressure table into the outside polyline and derives the
// level when it is checked and carries load (a level that carries none clears
// the design load in `KajuuWork` 70/71). The polyline and the work slots stay
// for the level's figure.
HaatsuChoui Cal_HaatsuChoui(data::DesignData& d, int choui, int direction);

struct HaatsuKajuu {
    int direction = 0;
    // 1 to 3: the design load of each level with its name. A level not
    // checked repeats the one before it (level 0: none), a checked level
    // without wave pressure is 0.
    std::array<data::KajuuChiRec, 4> chi;
    loads::SokuhekiSaiyou saiyou;  // adopted by SokuhekiKajuuSaiyou
};

HaatsuKajuu Cal_HaatsuSaiyou(const data::DesignData& d, int direction,
                             const std::array<HaatsuChoui, 4>& levels);
// SekkeiKajuuTi Haatsu and Haatsu2 (pairs), SokuhekiSaiyouName 1 and 2, and
// SokuhekiKajuu(1).Group2 / Group3 of the sea-side wall (wall 1 in direction
// 0, wall 0 in direction 1).
void Set_Haatsu(data::DesignData& d, const HaatsuKajuu& h);

// ---------------------------------------------------------------------------
// Active earth pressure on the rear wall of a quay wall: four cases (without
// and with surcharge on the backfill, ordinary state and earthquake), each
// derived in turn, then the governing net loads from inside and from outside.

struct DoatsuCase {
    int jousai = 1;   // 1 without, 2 with surcharge on the backfill
    int joutai = 1;   // 1 ordinary state, 2 earthquake
    double suii = 0;  // water level in front of the wall: R.W.L with internal water, else L.W.L
    bool derived = false;               // its pressure table carries load
    loads::SokuhekiDoatsuKajuu doatsu;  // the derivation, when derived
    double ue = 0, shita = 0;           // its design load (0 when not derived)
};

// Loads the case's pressure table into the outside polyline and derives the
// case when it carries load (else the design loads in `KajuuWork` 70 to 73 are
// cleared). The polyline and the work slots stay for the case's figures.
DoatsuCase Cal_DoatsuCase(data::DesignData& d, int jousai, int joutai);

struct DoatsuKajuu {
    // The governing load pressing from inside (net > 0) and, as magnitudes,
    // from outside, at the top and at the slab mid-plane: by the largest sum
    // under KajuuSaiyouKbn::GoukeiMax, else by the largest value at each end.
    double uchiUe = 0, uchiShita = 0;
    double sotoUe = 0, sotoShita = 0;
};

// `cases` in the order without / with surcharge, ordinary then earthquake.
DoatsuKajuu Cal_DoatsuSaiyou(const data::DesignData& d, const std::array<DoatsuCase, 4>& cases);
// SekkeiKajuuTi DoatsuUchi and DoatsuSoto (pairs).
void Set_Doatsu(data::DesignData& d, const DoatsuKajuu& k);

// ---------------------------------------------------------------------------
// Bottom slab and footing: the load record of every state, then the
// governing design loads among them. Records of direction 0 are
// `TeibanKajuu`, of direction 1 (the head side of a head caisson)
// `TeibanKajuuTei`.

// Every record of both directions starts as the direction's template
// (`TeibanKajuuHina`, `TeibanKajuuHinaTei`: wall positions, no loads).
void Set_TeibanKajuuHina(data::DesignData& d);

// A state's name "short:long" (`TeibanJoutaiName`).
struct TeibanJoutaiMei {
    int joutai = 0;
    std::string mei;
};

// Quay wall: 1 the ordinary state, 2 the earthquake. Breakwater: 1 to 3 the
// wave crest and 5 to 7 the trough at H.W.L, L.W.L and the arbitrary level
// (4 and 8 none), with the calm-state check 17 to 19 the calm state.
std::vector<TeibanJoutaiMei> Cal_TeibanJoutaiName(const data::DesignData& d);
void Set_TeibanJoutaiName(data::DesignData& d, const std::vector<TeibanJoutaiMei>& names);

// The states of a breakwater's slab in direction `direction`, in report
// order: with the calm-state check the calm permanent loads 17 to 19, then
// the wave crest 1 to 3 and the trough 5 to 7, each at a tide level checked in
// that direction (the arbitrary level only when it has a name).
std::vector<int> Get_TeibanJoutai(const data::DesignData& d, int direction);

struct TeibanJoutaiKajuu {
    int joutai = 0;
    int direction = 0;
    // The components of the state as its derivation built them, which its
    // table and figure draw.
    loads::TeibanKumiaiKajuu kumiai;
    // The design load of the state, one of its components: P of a calm state
    // (17 to 19), W of a wave combination.
    const data::TeibanKajuuRec& kajuu() const { return joutai >= 17 ? kumiai.P : kumiai.W; }
    data::TeibanKajuuRec& kajuu() { return joutai >= 17 ? kumiai.P : kumiai.W; }
};

// Derives state `joutai` of a breakwater's slab: a calm permanent load (17 to
// 19) or a wave combination (1 to 3, 5 to 7), with its components.
TeibanJoutaiKajuu Cal_TeibanJoutai(data::DesignData& d, int joutai, int direction);
// The state's record of its direction.
void Set_TeibanJoutai(data::DesignData& d, const TeibanJoutaiKajuu& k);

// A candidate of the governing loads: a load record and its state (the index
// of its name).
struct TeibanKouho {
    const data::TeibanKajuuRec* kajuu = nullptr;
    int joutai = 0;
};

struct TeibanSaiyou {
    int direction = 0;
    // Records 21 to 32 of the direction: the governing upward loads of every
    // segment in 21 (and under the per-side rule a second state in 22), the
    // downward in 23 (24), each with its state's long name where the rule
    // keeps names; every record with its extremes.
    static constexpr int kFirst =
        data::TeibanSekkeiKiroku(data::JoutaiKbn::Syuukyoku, data::SekkeiKajuuBu::Ue1);
    static constexpr int kLast =
        data::TeibanSekkeiKiroku(data::JoutaiKbn::Jishin, data::SekkeiKajuuBu::Shita2);
    std::array<data::TeibanKajuuRec, kLast - kFirst + 1> kajuu;
    const data::TeibanKajuuRec& operator()(int i) const { return kajuu.at(i - kFirst); }
};

// The governing loads among the candidates by TeibanKajuuSaiyou
// (KajuuSaiyouKbn), built on the direction's records 21 to 32 as they stand.
TeibanSaiyou Cal_TeibanSaiyou(const data::DesignData& d, int direction,
                              const std::vector<TeibanKouho>& kouho);
void Set_TeibanSaiyou(data::DesignData& d, const TeibanSaiyou& s);

}  // namespace zuv::design::kyoyou
