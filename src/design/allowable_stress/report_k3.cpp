// K3.pdt: the member forces of an allowable-stress calculation. The moment
// routines compute the plate moments, write their sections and set the
// design moments of state 1 that the member design reads; this report fixes
// their order and headings and decides which side-wall corners are corrected
// and which tables are copies.
#include "data/codes.h"
#include "data/report_file.h"
#include "data/room_layout.h"
#include "design/allowable_stress/kyoyou_reports.h"
#include "figures/bottom_slab/summary_plan.h"
#include "moments/corner_correction.h"
#include "moments/footing_moments.h"
#include "moments/panel_moment.h"
#include "moments/partition_moments.h"
#include "moments/side_wall_moments.h"
#include "moments/slab_room_moments.h"
#include "moments/slab_summary.h"
#include "moments/wall_summary.h"

namespace zuv::design::kyoyou {

namespace {

using data::DesignData;
using data::MomentHyouRec;

constexpr int kState = data::JoutaiKbn::Syuukyoku;

void clearWorkTables(DesignData& d) {
    const MomentHyouRec empty{};
    for (int i = 0; i <= 5; ++i) d.BanMomentWork(i) = empty;
    for (int i = 0; i <= 12; ++i) d.BanMomentHyouA(i) = empty;
    for (int w = 0; w <= 3; ++w)
        for (int p = 0; p <= 1; ++p)
            for (int c = 0; c <= 5; ++c) d.SokuhekiBanMoment1(w, p, c) = empty;
    for (int b = 1; b <= 32; ++b)
        for (int s = 1; s <= 4; ++s)
            for (int h = 0; h <= 1; ++h) d.TeibanBanMoment(b, s, h) = empty;
    for (int i = 1; i <= 2; ++i) d.KakuhekiBanMoment(i) = empty;
    for (int i = 0; i <= 1; ++i) {
        d.FutsuriaiBunpaiA(i) = 0.0;
        d.FutsuriaiBunpaiB(i) = 0.0;
    }
}

// One corner of two side walls: the correction table of each state, then
// the copy of the corrected corner into the wall's other end.
struct Corner {
    int wallA, partA, wallB, partB;
    moments::KadoKbn kado;
    int copyFromPart, copyToPart;  // within wall A
};

void correctCorner(DesignData& d, data::ReportFile& r, const Corner& k, const std::string& nameA,
                   const std::string& nameB) {
    r.heading(2, nameA + "と" + nameB);
    const bool fuyuu = data::Chk_FuyuuAri(d) == 1;
    for (int c = fuyuu ? 0 : 1; c <= 1; ++c) {
        MomentHyouRec& a = d.SokuhekiBanMoment1(k.wallA, k.partA, c);
        MomentHyouRec& b = d.SokuhekiBanMoment1(k.wallB, k.partB, c);
        const moments::FutsuriaiHyou hyou = moments::Cal_FutsuriaiHyou(d, a, b, k.kado);
        moments::Set_FutsuriaiHyou(hyou, a, b);
        moments::Out_FutsuriaiHyou(d, r, hyou, nameA, nameB, c == 0 ? "  浮遊時" : "  完成後");
        moments::Set_GuukakuMoment(d, d.SokuhekiBanMoment1(k.wallA, k.copyFromPart, c),
                                   d.SokuhekiBanMoment1(k.wallA, k.copyToPart, c));
    }
}

// The room plates of one direction: computed, stored, written (the first
// block on the page of the heading).
void slabRooms(DesignData& d, data::ReportFile& r, int houkou) {
    const moments::TeibanMomentResult rooms = moments::Cal_TeibanMoment(d, kState, houkou);
    moments::Set_TeibanMoment(d, rooms);
    moments::Out_TeibanMoment(d, r, rooms, false);
}

// The summary of the room plates of one direction: computed, stored, then
// the room figures and the four plans.
void slabSummary(DesignData& d, data::ReportFile& r, int houkou) {
    const moments::TeibanSoukatsuResult summary =
        moments::Cal_TeibanMomentSoukatsu(d, kState, houkou);
    moments::Set_TeibanMomentSoukatsu(d, summary);
    moments::Out_TeibanMomentSoukatsu(d, r, summary, figures::Out_ZuTeibanAll);
}

}  // namespace

std::filesystem::path Out_K3Kyo(DesignData& d, const Clock& clock) {
    clearWorkTables(d);
    data::ReportFile r(d.AppPath, "K3.pdt", "各部材に作用する部材力計算", clock);
    r.heading(0, "各部材に作用する部材力計算");
    r.pageBlock("k3-ALL.pfm");

    r.heading(1, "側壁");
    r.block("k3-S.pfm");
    moments::Out_SokuhekiMoment(d, r, kState);

    r.heading(1, "側壁隅角部における不つり合い曲げモーメントの修正");
    const moments::FutsuriaiBunpai bunpai = moments::Cal_FutsuriaiBunpai(d);
    moments::Set_FutsuriaiBunpai(d, bunpai);
    moments::Out_FutsuriaiSetsumei(d, r, bunpai);
    // Walls 0 and 3 carry loads of their own in a breakwater-head caisson
    // with head-direction loads (room-layout code above 1).
    auto headName = [&](int wall, int end) {
        return data::Get_ShitsuType(d, data::TeitouHaatsu::Mushi) > data::ShitsuTypeKbn::Fukusuu
                   ? d.HekiName(wall) + d.TeitouTeikanName(end)
                   : d.HekiName(wall);
    };
    correctCorner(d, r, {0, 0, 1, 0, moments::KadoKbn::Mae, 0, 1}, headName(0, 0), d.HekiName(1));
    correctCorner(d, r, {0, 1, 2, 0, moments::KadoKbn::Ushiro, 1, 0}, headName(0, 0),
                  d.HekiName(2));
    if (data::Get_ShitsuType(d, data::TeitouHaatsu::Mushi) > data::ShitsuTypeKbn::Fukusuu) {
        const std::string wall3 = d.HekiName(3) + d.TeitouTeikanName(1);
        correctCorner(d, r, {3, 0, 1, 1, moments::KadoKbn::Mae, 0, 1}, wall3, d.HekiName(1));
        correctCorner(d, r, {3, 1, 2, 1, moments::KadoKbn::Ushiro, 1, 0}, wall3, d.HekiName(2));
    } else {
        // The far ends are the corrected near ends.
        auto& t = d.SokuhekiBanMoment1;
        for (auto [wt, pt, wf, pf] :
             {std::array{3, 0, 0, 0}, {1, 1, 1, 0}, {3, 1, 0, 1}, {2, 1, 2, 0}})
            for (int c = 0; c <= 1; ++c) t(wt, pt, c) = t(wf, pf, c);
    }

    r.heading(1, "側壁総括");
    const moments::SokuhekiSoukatsu sideWalls = moments::Cal_SokuhekiMomentSoukatsu(d, kState);
    moments::Set_SokuhekiMomentSoukatsu(d, sideWalls);
    moments::Out_SokuhekiMomentSoukatsu(d, r, sideWalls);

    const bool head = d.Teitou == data::TeitouKbn::Teitou;
    r.heading(1, "底版");
    r.pageBlock("K3-T.pfm");
    if (head) r.heading(2, "法線直角方向断面");
    slabRooms(d, r, data::HoukouKbn::Hyoujun);
    if (head)
        r.heading(2, "底版(法線直角方向断面)総括");
    else
        r.heading(1, "底版総括");
    slabSummary(d, r, data::HoukouKbn::Hyoujun);
    if (head && d.TeitouTeibanShouryakuSw != data::TeitouTeibanShouryaku::Shouryaku) {
        r.heading(2, "法線平行方向断面");
        slabRooms(d, r, data::HoukouKbn::Teitou);
        r.heading(2, "底版(法線平行方向断面)総括");
        slabSummary(d, r, data::HoukouKbn::Teitou);
    }

    if (d.FootingData(0).Kbn != data::FootingKbn::Nashi) {
        r.heading(1, "フーチング");
        r.pageBlock("K3-F.pfm");
        const moments::FootingMomentResult footing =
            moments::Cal_FootingMoment(d, moments::adoptedFootingLoads(d, kState), kState);
        moments::Set_FootingMoment(d, footing);
        moments::Out_FootingMoment(d, r, footing);
    }
    if (d.Shitsusuu(data::ShitsusuuIchi::Chokkaku) != 1 ||
        d.Shitsusuu(data::ShitsusuuIchi::Heiko) != 1) {
        r.heading(1, "隔壁");
        const moments::KakuhekiMomentResult partitions = moments::Cal_KakuhekiMoment(d, kState);
        moments::Set_KakuhekiMoment(d, partitions);
        moments::Out_KakuhekiMoment(d, r, partitions);
    }
    r.close();
    return r.path();
}

}  // namespace zuv::design::kyoyou
