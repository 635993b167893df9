// Plate moments of the fatigue check at the check points of the side wall
// and of one bottom-slab room, for the wave crest, the wave trough and the
// calm state.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "data/room_layout.h"
#include "design/fatigue/hirou.h"
#include "moments/moment_check_file.h"
#include "moments/panel_moment.h"
#include "moments/panel_section.h"
#include "platform/runtime_error.h"

namespace zuv::design::fatigue {

using data::DesignData;
using data::MomentHyouRec;
using data::ReportFile;
using namespace data::codes;

namespace {

// The member index of the side wall in HirouOuryoku; Cal_HirouMoment compares the member number
// with it to choose between the wall and a bottom-slab room.
constexpr int kWall = HirouBuzaiKbn::Sokuheki;

// Member kind of the check-point tables: 1 the side wall, 2 the bottom slab.
constexpr int kKentouHeki = 1;
constexpr int kKentouTeiban = 2;

// Fills HirouOuryoku2(·, p, s) from the moments of the two candidate tables
// at the check points of member kind c: per moment direction the positive
// moment (or 0) and the negative moment (or 0). With two moments of one
// sign the larger in magnitude is kept.
void kentouTen(DesignData& d, const MomentHyouRec& first, const MomentHyouRec& second, int c, int s,
               int points) {
    // There are four result slots per check point and state: dir 1 (MX) and dir 2 (MY) hold the
    // positive moments, and dir + 2 holds the negative ones; p 1 is the span point and p 2 the
    // support point.
    for (int dir = 1; dir <= 2; ++dir)
        for (int p = 1; p <= 2; ++p) {
            const int j = d.KentouTenJ(dir, p, c);
            const int k = d.KentouTenK(dir, p, c);
            // j must be a grid point in 1..points and k a moment line in 1..3. A check point
            // outside these ranges throws BadData naming the point, rather than reading outside
            // the table.
            if (j < 1 || j > points || k < 1 || k > 3)
                throw RuntimeError(
                    ErrorKind::BadData,
                    std::string("疲労の検討点が") + (c == kKentouHeki ? "側壁" : "底版") +
                        "の版の格子点にありません（" + (dir == 1 ? "MX" : "MY") + "、" +
                        (p == 1 ? "スパン部" : "支点部") + "：格子点 " + std::to_string(j) +
                        "、モーメント線 " + std::to_string(k) + "）");
            const auto& a = first.Ten(j, k);
            const auto& b = second.Ten(j, k);
            const double m1 = dir == 1 ? a.MX : a.MY;
            const double m2 = dir == 1 ? b.MX : b.MY;
            // Example: m1 = 3.2 and m2 = -5.0 fill the positive slot with 3.2 and the negative
            // slot with -5.0. m1 = 3.2 and m2 = 4.1 give 4.1 and 0, so a sign found in neither
            // table reads 0.
            d.HirouOuryoku2(dir, p, s) = std::max({m1, m2, 0.0});
            d.HirouOuryoku2(dir + 2, p, s) = std::min({m1, m2, 0.0});
        }
}

// The heading lines of the crest of the side wall, by ShihenKeisan, up to
// the first plate.
void yamaHeading(ReportFile& r, int sk) {
    r.pageBlock("3行.pfm");
    r.field(2, "  モーメントの計算");
    switch (sk) {
        case ShihenKeisanKbn::Sanpen:
            moments::textBlock(r, false, "2行.pfm", 0,
                               {"    i) 波の山作用時", "      三辺固定一辺自由版として計算する"});
            moments::textBlock(r, false, "1行.pfm", 0, {""});
            break;
        case ShihenKeisanKbn::HokanRyouhou:
        case ShihenKeisanKbn::KeisanRyouhou:
            if (sk == ShihenKeisanKbn::HokanRyouhou)
                moments::textBlock(
                    r, false, "5行.pfm", 0,
                    {"    i) 波の山作用時",
                     "      三辺固定一辺自由版及び四辺固定版の両方で計算し､各格子点の",
                     "      曲げモーメントのうち､大きい方を採用する｡",
                     "      四辺固定版の数表は､四等分のものを比例配分して使用する｡"});
            else
                moments::textBlock(
                    r, false, "4行.pfm", 0,
                    {"    i) 波の山作用時",
                     "      三辺固定一辺自由版及び四辺固定版の両方で計算し､各格子点の",
                     "      曲げモーメントのうち､大きい方を採用する｡"});
            moments::textBlock(r, false, "1行.pfm", 0, {"      (イ) 三辺固定"});
            break;
        case ShihenKeisanKbn::HokanShihen:
            moments::textBlock(r, false, "4行.pfm", 0,
                               {"    i) 波の山作用時", "      四辺固定版として計算する。",
                                "      係数表は四等分のものを比例配分して使用する｡"});
            moments::textBlock(r, false, "1行.pfm", 0, {""});
            break;
        default:
            moments::textBlock(r, false, "3行.pfm", 0,
                               {"    i) 波の山作用時", "      四辺固定版として計算する。"});
            moments::textBlock(r, false, "1行.pfm", 0, {""});
            break;
    }
}

// Computes the side-wall plate moments for the crest, trough and calm states, printing only when
// write is set. r is dereferenced only under write, and Cal_HirouMoment has checked it is not null
// in that case.
void sokuheki(DesignData& d, ReportFile* r, bool write, double lx, double ly) {
    ReportFile* const out = write ? r : nullptr;
    const int sk = d.ShihenKeisan;
    // sk must lie from Sanpen to KeisanShihen, the range the switch in yamaHeading and the
    // comparisons below depend on.
    if (sk < ShihenKeisanKbn::Sanpen || sk > ShihenKeisanKbn::KeisanShihen)
        throw RuntimeError(ErrorKind::BadData,
                           "側壁の版の計算方法（ShihenKeisan = " + std::to_string(sk) +
                               "）が 1 から 5 のいずれでもありません");
    // The number of grid points along the plate, MomentBunkatsu divisions plus one; it is the
    // upper bound that kentouTen checks j against.
    const int points = d.MomentBunkatsu + 1;
    auto first = std::make_unique<MomentHyouRec>();
    auto second = std::make_unique<MomentHyouRec>();
    // Out_BanMoment's results are read from this shared table. Each result is copied into first or
    // second before the next call overwrites it.
    MomentHyouRec& work = d.BanMomentWork(0);

    // i) Wave crest: the outer-face load.
    const double top = d.HirouOuryoku(1, 2, HirouJoutaiKbn::Yama, kWall);
    const double bottom = d.HirouOuryoku(1, 1, HirouJoutaiKbn::Yama, kWall);
    // When both crest loads are within 0.0001 of zero, only the notice is written and no plate is
    // calculated; kentouTen still reads first and second for the crest.
    if (std::abs(top) <= 0.0001 && std::abs(bottom) <= 0.0001) {
        if (write) {
            r->pageBlock("4行.pfm");
            r->field(1, "  モーメントの計算");
            r->field(2, "    i) 波の山作用時");
            r->field(3, "        波高が小さいため考慮しない");
        }
    } else {
        if (write) yamaHeading(*r, sk);
        // The three-edge plate runs for kinds up to KeisanRyouhou and the four-edge plate for
        // kinds from HokanRyouhou on. The two Ryouhou kinds therefore run both plates and then go
        // through Cal_MomentSaiyou.
        if (sk <= ShihenKeisanKbn::KeisanRyouhou) {
            moments::Out_BanMoment(d, out, moments::BanKbn::Sanpen, lx, ly, top, bottom,
                                   "山:波の山");
            *first = work;
        }
        if (sk >= ShihenKeisanKbn::HokanRyouhou) {
            // The (ロ) sub-heading is written only where (イ) was, that is, when both plates are
            // calculated.
            if (write && sk <= ShihenKeisanKbn::KeisanRyouhou) {
                r->pageBlock("3行.pfm");
                moments::textBlock(*r, false, "1行.pfm", 0, {"      (ロ) 四辺固定"});
            }
            moments::Out_BanMoment(d, out, moments::BanKbn::Shihen, lx, ly, top, bottom,
                                   "山:波の山");
            *second = work;
        }
        if (sk == ShihenKeisanKbn::HokanRyouhou || sk == ShihenKeisanKbn::KeisanRyouhou) {
            moments::Cal_MomentSaiyou(d, moments::BanKbn::Sanpen, *second, *first);
            if (write)
                moments::Out_MomentSaiyou(d, *r, moments::BanKbn::Sanpen, *second, *first, 2);
        }
    }
    kentouTen(d, *first, *second, kKentouHeki, HirouJoutaiKbn::Yama, points);

    // ii) Wave trough and iii) calm: the inner-face load on the plate fixed
    // on three edges, whatever ShihenKeisan says.
    moments::clearTable(*second);
    const struct {
        int s;
        const char* head;
        const char* label;
    } inner[] = {{HirouJoutaiKbn::Tani, "    ii) 波の谷作用時", "谷:波の谷"},
                 {HirouJoutaiKbn::Seion, "    iii) 静穏時", "静:静穏時"}};
    for (const auto& st : inner) {
        // work is cleared for each state so that moments of the crest or trough cannot carry into
        // the next state.
        moments::clearTable(work);
        if (write) {
            r->pageBlock("3行.pfm");
            r->field(2, st.head);
        }
        // The inner-face loads (a = 2) are passed in the same order as the crest: the top from
        // slot 2, the bottom from slot 1.
        moments::Out_BanMoment(d, out, moments::BanKbn::Sanpen, lx, ly,
                               d.HirouOuryoku(2, 2, st.s, kWall), d.HirouOuryoku(2, 1, st.s, kWall),
                               st.label);
        kentouTen(d, work, *second, kKentouHeki, st.s, points);
    }
}

// Computes room m of the bottom slab as a four-edge plate (Shihen4) under the upward (a = 1) and
// downward (a = 2) loads of each state. The upward moments go to first and the downward to second,
// and kentouTen keeps the larger of each sign at every check point.
void teiban(DesignData& d, ReportFile* r, bool write, int m, int direction, double lx, double ly) {
    ReportFile* const out = write ? r : nullptr;
    const std::string room = "    " + HeyaName(m, direction);
    auto first = std::make_unique<MomentHyouRec>();
    auto second = std::make_unique<MomentHyouRec>();
    MomentHyouRec& work = d.BanMomentWork(0);
    const struct {
        int s;
        int field;  // the calm headings go into field 03
        const char* up;
        const char* down;
        const char* upLabel;
        const char* downLabel;
    } states[] = {
        {HirouJoutaiKbn::Yama, 2, "    　  波の山作用時上向き荷重",
         "    　  波の山作用時下向き荷重", "山上:波の山上向き", "山下:波の山下向き"},
        {HirouJoutaiKbn::Tani, 2, "    　  波の谷作用時上向き荷重",
         "    　  波の谷作用時下向き荷重", "谷上:波の谷上向き", "谷下:波の谷下向き"},
        {HirouJoutaiKbn::Seion, 3, "    　  静穏時上向き荷重", "    　  静穏時下向き荷重",
         "静上:静穏時上向き", "静下:静穏時下向き"},
    };
    for (const auto& st : states) {
        moments::clearTable(*first);
        moments::clearTable(*second);
        moments::clearTable(work);
        for (int a = 1; a <= 2; ++a) {
            const double p1 = d.HirouOuryoku(a, 2, st.s, m);
            const double p2 = d.HirouOuryoku(a, 1, st.s, m);
            // A load direction whose two values are both within 0.0001 of zero is neither
            // calculated nor printed. Its table is then the cleared work, so it contributes zeros.
            if (std::abs(p1) > 0.0001 || std::abs(p2) > 0.0001) {
                if (write) {
                    r->pageBlock("4行.pfm");
                    r->field(1, room);
                    r->field(st.field, a == 1 ? st.up : st.down);
                }
                moments::Out_BanMoment(d, out, moments::BanKbn::Shihen4, lx, ly, p1, p2,
                                       a == 1 ? st.upLabel : st.downLabel);
            }
            *(a == 1 ? first : second) = work;
            // work is cleared after the copy so that the downward table cannot start out holding
            // the upward moments when its own load is zero.
            moments::clearTable(work);
        }
        // The slab check points index a fixed five grid points, unlike the wall, which uses
        // MomentBunkatsu + 1.
        kentouTen(d, *first, *second, kKentouTeiban, st.s, 5);
    }
}

}  // namespace

void Cal_HirouMoment(DesignData& d, ReportFile* report, int member, HirouReport mode,
                     int direction) {
    // All 4 × 2 × 3 result slots are zeroed first. A member number that is neither the wall nor a
    // room 1..n therefore leaves every moment at 0, not at the value of an earlier member.
    for (int k = 1; k <= 4; ++k)
        for (int p = 1; p <= 2; ++p)
            for (int s = 1; s <= 3; ++s) d.HirouOuryoku2(k, p, s) = 0;
    const int n = data::Get_Shitsusuu(d, direction);
    const bool write = mode == HirouReport::Write;
    // This is checked here because sokuheki and teiban dereference report whenever write is set.
    if (write && !report)
        throw RuntimeError(ErrorKind::BadData,
                           "Cal_HirouMoment: 断面力を書く報告書が開かれていません");

    double lx = 0, ly = 0;
    if (member == kWall) {
        // The wall height (LX) and the governing horizontal span (LY) of the
        // wave-struck wall: the front wall, or the end wall in the head
        // direction.
        const moments::SokuhekiSpan s = moments::Get_SokuhekiSpan(
            d, direction == HoukouKbn::Hyoujun ? SokuhekiKbn::Zenpeki : SokuhekiKbn::Chokkaku);
        lx = s.takasa;
        ly = s.span;
        sokuheki(d, report, write, lx, ly);
    } else if (member >= 1 && member <= n) {
        const moments::HekiSpan s = moments::Get_HekiSpan(d, member, direction);
        lx = s.lx;
        ly = s.ly;
        teiban(d, report, write, member, direction, lx, ly);
    }
}

}  // namespace zuv::design::fatigue
