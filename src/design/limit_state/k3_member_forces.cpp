#include "design/limit_state/k3_member_forces.h"

#include <string>

#include "data/report_file.h"
#include "data/room_layout.h"
#include "figures/bottom_slab/summary_plan.h"
#include "moments/corner_correction.h"
#include "moments/footing_moments.h"
#include "moments/moment_check_file.h"
#include "moments/panel_moment.h"
#include "moments/partition_moments.h"
#include "moments/side_wall_moments.h"
#include "moments/side_wall_moments_h19.h"
#include "moments/slab_room_moments.h"
#include "moments/slab_summary.h"
#include "moments/wall_summary.h"

namespace zuv::design {

using data::DesignData;
using data::MomentHyouRec;
using data::ReportFile;

namespace {

namespace M = moments;
using Case = moments::SokuhekiMomentKbn;

bool h19(const DesignData& d) { return d.Kijun2007Sw == data::KijunKbn::H19; }
bool quayWall(const DesignData& d) { return d.Kouzou == data::KouzouKbn::Keisengan; }
bool headCaisson(const DesignData& d) { return d.Teitou == data::TeitouKbn::Teitou; }
bool withFooting(const DesignData& d) { return d.FootingData(0).Kbn != data::FootingKbn::Nashi; }
bool withPartitions(const DesignData& d) {
    return !(d.Shitsusuu(data::ShitsusuuIchi::Heiko) == 1 &&
             d.Shitsusuu(data::ShitsusuuIchi::Chokkaku) == 1);
}
// The head-direction bottom slab of a breakwater-head caisson is checked.
bool headDirectionSlab(const DesignData& d) {
    return headCaisson(d) && d.TeitouTeibanShouryakuSw != data::TeitouTeibanShouryaku::Shouryaku;
}
// The walls that take the dynamic water pressure of the earthquake.
bool dynamicWalls(const DesignData& d) {
    if (d.SekkeiShindo <= 1e-6) return false;
    for (int w = 0; w <= 2; ++w)
        if (d.DousuiatsuKentouSw(w) == 1) return true;
    return headCaisson(d) && d.DousuiatsuKentouSw(3) == 1;
}

// The footing moments of state K: computed, stored for the rebar checks,
// written.
void footingMoments(DesignData& d, ReportFile& r, const M::FootingLoads& loads, int K) {
    const M::FootingMomentResult m = M::Cal_FootingMoment(d, loads, K);
    M::Set_FootingMoment(d, m);
    M::Out_FootingMoment(d, r, m);
}

// The partition-wall moments of state K: computed, stored, written.
void partitionMoments(DesignData& d, ReportFile& r, int K) {
    const M::KakuhekiMomentResult m = M::Cal_KakuhekiMoment(d, K);
    M::Set_KakuhekiMoment(d, m);
    M::Out_KakuhekiMoment(d, r, m);
}

// A side-wall summary as computed: stored, then written.
void sideWallSummary(DesignData& d, ReportFile& r, const M::SokuhekiSoukatsu& s) {
    M::Set_SokuhekiMomentSoukatsu(d, s);
    M::Out_SokuhekiMomentSoukatsu(d, r, s);
}

void clearMomentTables(DesignData& d) {
    for (int i = 0; i <= 5; ++i) M::clearTable(d.BanMomentWork(i));
    for (int i = 0; i <= 12; ++i) {
        M::clearTable(d.BanMomentHyouA(i));
        M::clearTable(d.BanMomentHyouB(i));
    }
    for (int i = 0; i <= 3; ++i) M::clearTable(d.BanMomentHyouC(i));
    for (int p = 1; p <= 32; ++p)
        for (int s = 1; s <= 4; ++s)
            for (int h = 0; h <= 1; ++h) M::clearTable(d.TeibanBanMoment(p, s, h));
    M::clearTable(d.KakuhekiBanMoment(1));
    M::clearTable(d.KakuhekiBanMoment(2));
    for (int i = 0; i <= 1; ++i) {
        d.FutsuriaiBunpaiA(i) = 0.0;
        d.FutsuriaiBunpaiB(i) = 0.0;
    }
}

// The H19 side-wall plates of state set `set`, every wall in every design
// state in the report's order. Returns the page flag the last plate left.
int sideWallPlates2007(DesignData& d, ReportFile& r, int set) {
    const bool head = headCaisson(d);
    const auto& N = d.HekiName;
    const std::string headSide = head ? N(0) + d.TeitouTeikanName(0) : N(0);
    const auto wave = [&](int wall) { return d.SekkeiHakou(set - 1, wall) > 0.0001; };
    int flag = 0;
    const auto plate = [&](int wall, const std::string& name, int state) {
        flag = M::Out_SokuhekiMoment2007(d, r, set, wall, name, state, flag);
    };
    plate(0, N(0), Case::CaseFloating);
    plate(1, N(4), Case::CaseFloating);
    plate(0, N(0), Case::CaseCalm);
    plate(1, N(4), Case::CaseCalm);
    if (head) plate(0, N(0) + d.TeitouTeikanName(0), Case::CaseOutsideA);
    plate(1, N(1), Case::CaseOutsideA);
    plate(2, N(2), Case::CaseOutsideA);
    if (wave(0)) plate(0, headSide, Case::CaseInside);
    if (head && wave(3)) plate(3, N(3) + d.TeitouTeikanName(1), Case::CaseInside);
    if (wave(1)) plate(1, N(1), Case::CaseInside);
    if (wave(2)) plate(2, N(2), Case::CaseInside);
    if (set == 1 && d.SekkeiShindo > 1e-6) {
        for (int wall = 0; wall <= 2; ++wall)
            if (d.DousuiatsuKentouSw(wall) == 1) plate(wall, N(wall), Case::CaseEarthquake);
        if (head && d.DousuiatsuKentouSw(3) == 1) plate(3, N(3), Case::CaseEarthquake);
    }
    return flag;
}

// A heading of level 2 or 3; no heading for an empty text.
struct Heading {
    int level = 0;
    std::string text;
};

// One bottom-slab section of state `state` and direction `dir`: the heading
// of the room plates, the plates (a page flag left set by the side walls
// opens their first block on a new page; after them it is clear), the
// summary heading and the summary with its four plans.
void slabMoments(DesignData& d, ReportFile& r, int state, int dir, int& flag, const Heading& plates,
                 const Heading& summary) {
    if (!plates.text.empty()) r.heading(plates.level, plates.text);
    const M::TeibanMomentResult rooms = M::Cal_TeibanMoment(d, state, dir);
    M::Set_TeibanMoment(d, rooms);
    M::Out_TeibanMoment(d, r, rooms, flag != 0);
    flag = 0;
    r.heading(summary.level, summary.text);
    const M::TeibanSoukatsuResult soukatsu = M::Cal_TeibanMomentSoukatsu(d, state, dir);
    M::Set_TeibanMomentSoukatsu(d, soukatsu);
    M::Out_TeibanMomentSoukatsu(d, r, soukatsu, figures::Out_ZuTeibanAll);
}

// One corner of the correction: the side wall's span part at the corner and
// the front or rear wall's, the other span part of the side wall, and the
// distribution kind (1 the corners at the front wall, 2 at the rear wall).
struct Corner {
    int wallA, partA, wallB, partB, otherPartA;
    M::KadoKbn kind;
};

constexpr Corner kCorners[4] = {
    {0, 0, 1, 0, 1, M::KadoKbn::Mae},     // A: head end, front wall
    {0, 1, 2, 0, 0, M::KadoKbn::Ushiro},  // B: head end, rear wall
    {3, 0, 1, 1, 1, M::KadoKbn::Mae},     // C: trunk end, front wall
    {3, 1, 2, 1, 0, M::KadoKbn::Ushiro},  // D: trunk end, rear wall
};

// The caption of a corrected corner in the moment check file.
std::string csvLabel(const Corner& c, int set, int kase) {
    std::string label = c.wallA == 0 ? "側壁堤頭－" : "側壁堤幹－";
    label += c.kind == M::KadoKbn::Mae ? "前壁" : "後壁";
    switch (kase) {
        case Case::CaseFloating: return label + "－浮";
        case Case::CaseCalm: return label + "－静穏時";
        default:
            // The trunk-end rear corner of the ultimate set keeps its old caption.
            return label +
                   (c.wallA == 3 && c.kind == M::KadoKbn::Ushiro && set == 1 ? "－完" : "－波の谷");
    }
}

void correctCorner(DesignData& d, ReportFile& r, int set, const Corner& c,
                   const std::string& nameA) {
    M::SokuhekiMomentSet& T = M::sokuhekiMomentSet(d, set);
    const std::string nameB = d.HekiName(c.wallB);
    r.heading(3, nameA + "と" + nameB);

    struct Pass {
        int kase;
        const char* title;
    };
    Pass passes[3];
    int count = 0;
    if (data::Chk_FuyuuAri(d) == 1) passes[count++] = {Case::CaseFloating, "　浮遊時"};
    if (set == 2 && h19(d)) passes[count++] = {Case::CaseCalm, "　永続状態(静穏時)"};
    const bool troughBoth =
        d.SekkeiHakou(set - 1, c.wallA) > 0.0001 && d.SekkeiHakou(set - 1, c.wallB) > 0.0001;
    if (!h19(d))
        passes[count++] = {Case::CaseInside, "　内部荷重"};
    else if (d.FutsuriaiHosei2007 == 2 && troughBoth)
        passes[count++] = {Case::CaseInside, "　波浪に関する変動状態(波の谷)"};

    for (int i = 0; i < count; ++i) {
        const int k = passes[i].kase;
        MomentHyouRec& a = T(c.wallA, c.partA, k);
        MomentHyouRec& b = T(c.wallB, c.partB, k);
        const M::FutsuriaiHyou hyou = M::Cal_FutsuriaiHyou(d, a, b, c.kind);
        M::Set_FutsuriaiHyou(hyou, a, b);
        M::Out_FutsuriaiHyou(d, r, hyou, nameA, nameB, passes[i].title);
        M::Set_GuukakuMoment(d, a, T(c.wallA, c.otherPartA, k));
        M::Out_CsvFutsuriai(d, csvLabel(c, set, k), a, b, set);
    }
}

}  // namespace

void Out_K3GFutsuriai(DesignData& d, ReportFile& r, int set) {
    r.heading(2, "側壁隅角部における不つり合い曲げモーメントの修正");
    const M::FutsuriaiBunpai bunpai = M::Cal_FutsuriaiBunpai(d);
    M::Set_FutsuriaiBunpai(d, bunpai);
    M::Out_FutsuriaiSetsumei(d, r, bunpai);
    const bool split =
        data::Get_ShitsuType(d, data::TeitouHaatsu::Mushi) > data::ShitsuTypeKbn::Fukusuu;
    const std::string headName = split ? d.HekiName(0) + d.TeitouTeikanName(0) : d.HekiName(0);
    correctCorner(d, r, set, kCorners[0], headName);
    correctCorner(d, r, set, kCorners[1], headName);
    if (split) {
        const std::string trunkName = d.HekiName(3) + d.TeitouTeikanName(1);
        correctCorner(d, r, set, kCorners[2], trunkName);
        correctCorner(d, r, set, kCorners[3], trunkName);
        return;
    }
    // One wall section across: the trunk side and the second span parts are
    // copies of their counterparts.
    M::SokuhekiMomentSet& T = M::sokuhekiMomentSet(d, set);
    for (int k : {Case::CaseFloating, Case::CaseInside, Case::CaseCalm}) {
        if (k == Case::CaseCalm && set != 2) continue;
        T(3, 0, k) = T(0, 0, k);
        T(1, 1, k) = T(1, 0, k);
        T(3, 1, k) = T(0, 1, k);
        T(2, 1, k) = T(2, 0, k);
    }
}

std::filesystem::path Out_K3G(DesignData& d, const Clock& clock) {
    clearMomentTables(d);
    const bool quay = quayWall(d);
    const bool head = headCaisson(d);
    const bool correct = d.FutsuriaiHosei2007 != 0 || !h19(d);

    ReportFile r(d.AppPath, "K3.pdt", "各部材に作用する部材力計算", clock);
    r.heading(0, "各部材に作用する部材力計算");
    r.pageBlock("k3-ALL.pfm");
    r.heading(1, "終局限界状態");
    r.block("1行.pfm");
    // Under H11 the headings name the persistent state when the side-wall
    // summary of the loads printed a seismic one.
    const std::string S = !h19(d) && d.JishinKajuuAri > 0 ? "－" + d.JoujiName : "";

    // Ultimate limit state: side walls.
    if (h19(d)) {
        r.heading(2, "側壁");
        r.block("K3-S.pfm");
        sideWallPlates2007(d, r, 1);
    } else {
        r.heading(2, "側壁" + S);
        r.block("K3-S.pfm");
        M::Out_SokuhekiMoment(d, r, 1);
    }
    if (correct) Out_K3GFutsuriai(d, r, 1);
    if (h19(d)) {
        r.heading(2, "側壁総括");
        sideWallSummary(d, r, M::Cal_SokuhekiMomentSoukatsu2007(d, data::JoutaiKbn::Syuukyoku));
        if (dynamicWalls(d)) {
            r.heading(2, "側壁総括－レベル1,2地震動");
            sideWallSummary(d, r, M::Cal_SokuhekiMomentSoukatsu2007(d, data::JoutaiKbn::Jishin));
        }
    } else {
        r.heading(2, "側壁総括" + S);
        sideWallSummary(d, r, M::Cal_SokuhekiMomentSoukatsu(d, data::JoutaiKbn::Syuukyoku));
        if (d.JishinKajuuAri > 0) {
            r.heading(2, "側壁－" + d.JishinjiName);
            r.pageBlock("K3-S.pfm");
            M::Out_SokuhekiMoment(d, r, 3);
            r.heading(2, "側壁総括－" + d.JishinjiName);
            sideWallSummary(d, r, M::Cal_SokuhekiMomentSoukatsu(d, data::JoutaiKbn::Jishin));
        }
    }

    // Ultimate limit state: bottom slab, footing and partition walls.
    int flag = 0;
    r.heading(2, "底版" + S);
    r.pageBlock("K3-T.pfm");
    const Heading none{};
    if (quay) {
        slabMoments(d, r, 1, 0, flag, {3, d.JoujiName}, {3, "底版総括－" + d.JoujiName});
        slabMoments(d, r, 3, 0, flag, {3, "底版－地震時"}, {3, "底版総括－地震時"});
    } else if (head) {
        slabMoments(d, r, 1, 0, flag, {3, "法線直角方向断面"}, {3, "底版(法線直角方向断面)総括"});
    } else {
        slabMoments(d, r, 1, 0, flag, none, {2, "底版総括"});
    }
    if (headDirectionSlab(d))
        slabMoments(d, r, 1, 1, flag, {3, "法線平行方向断面"}, {3, "底版(法線平行方向断面)総括"});
    if (withFooting(d)) {
        r.heading(2, "フーチング");
        r.pageBlock("K3-F.pfm");
        footingMoments(d, r, M::adoptedFootingLoads(d, data::JoutaiKbn::Syuukyoku),
                       data::JoutaiKbn::Syuukyoku);
        if (quay)
            footingMoments(d, r, M::adoptedFootingLoads(d, data::JoutaiKbn::Jishin),
                           data::JoutaiKbn::Jishin);
    }
    if (withPartitions(d)) {
        r.heading(2, "隔壁");
        partitionMoments(d, r, data::JoutaiKbn::Syuukyoku);
    }

    // Serviceability limit state: side walls.
    r.heading(1, "使用限界状態");
    r.pageBlock("1行.pfm");
    r.heading(2, "側壁");
    r.block("K3-S.pfm");
    flag = 0;
    if (h19(d))
        flag = sideWallPlates2007(d, r, 2);
    else
        M::Out_SokuhekiMoment(d, r, 2);
    if (correct) Out_K3GFutsuriai(d, r, 2);
    if (h19(d)) {
        r.heading(2, "側壁総括");
        sideWallSummary(d, r, M::Cal_SokuhekiMomentSoukatsu2007(d, data::JoutaiKbn::Siyou));
        r.heading(2, "側壁総括－永続状態(静穏時)");
        sideWallSummary(d, r, M::Cal_SokuhekiMomentSoukatsu2007(d, data::JoutaiKbn::SiyouAsshuku));
    } else {
        r.heading(2, "側壁総括");
        sideWallSummary(d, r, M::Cal_SokuhekiMomentSoukatsu(d, data::JoutaiKbn::Siyou));
    }

    // Serviceability limit state: bottom slab, footing and partition walls.
    r.heading(2, "底版");
    r.pageBlock("K3-T.pfm");
    if (head) {
        slabMoments(d, r, 2, 0, flag, {3, "法線直角方向断面"}, {3, "底版(法線直角方向断面)総括"});
        if (h19(d))
            slabMoments(d, r, 4, 0, flag, {3, "法線直角方向断面－圧縮応力"},
                        {3, "底版(法線直角方向断面－圧縮応力)総括"});
    } else {
        slabMoments(d, r, 2, 0, flag, none, {2, "底版総括"});
        if (h19(d)) slabMoments(d, r, 4, 0, flag, {2, "底版－圧縮応力"}, {2, "底版総括－圧縮応力"});
    }
    if (headDirectionSlab(d)) {
        slabMoments(d, r, 2, 1, flag, {3, "法線平行方向断面"}, {3, "底版(法線平行方向断面)総括"});
        if (h19(d))
            slabMoments(d, r, 4, 1, flag, {3, "法線平行方向断面－圧縮応力"},
                        {3, "底版(法線平行方向断面－圧縮応力)総括"});
    }
    if (withFooting(d)) {
        r.heading(2, "フーチング");
        r.pageBlock("K3-F.pfm");
        footingMoments(d, r, M::adoptedFootingLoads(d, data::JoutaiKbn::Siyou),
                       data::JoutaiKbn::Siyou);
        if (h19(d))
            footingMoments(d, r, M::adoptedFootingLoads(d, data::JoutaiKbn::SiyouAsshuku),
                           data::JoutaiKbn::SiyouAsshuku);
    }
    if (withPartitions(d)) {
        r.heading(2, "隔壁");
        partitionMoments(d, r, data::JoutaiKbn::Siyou);
    }

    r.close();
    return r.path();
}

}  // namespace zuv::design
