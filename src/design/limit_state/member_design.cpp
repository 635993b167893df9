#include "design/limit_state/member_design.h"

#include <optional>
#include <string>

#include "data/room_layout.h"
#include "design/limit_state/section_checks.h"
#include "platform/runtime_error.h"

namespace zuv::design {

namespace {

bool hasPartitions(const data::DesignData& d) {
    return d.Shitsusuu(data::ShitsusuuIchi::Heiko) != 1 ||
           d.Shitsusuu(data::ShitsusuuIchi::Chokkaku) != 1;
}

// The head direction's slab rooms: those of a head caisson whose
// head-direction slab check is not omitted.
bool headSlabChecked(const data::DesignData& d) {
    return data::hasRebarLocation(d, data::RebarLocation{data::HaikinIchi::TeibanFirst, 1});
}

// The side-wall tables of one location, all on set 0 and a new page each.
void writeSokuheki(data::DesignData& d, data::ReportFile& report, K4Sections& w, int loc) {
    const data::RebarLocation at{loc, 0};
    w.haikinSyuu(d, report, at, false, true);
    w.haikinSyuu(d, report, at, true, true);
    w.haikinSiyouW(d, report, at, true);
    w.haikinSiyouCl(d, report, at, true);
    w.haikinSiyouSc(d, report, at, true);
    w.csvMud(d, at, false);
    w.csvMud(d, at, true);
    w.csvW(d, at);
    w.csvCl(d, at);
}

void writeKakuheki(data::DesignData& d, data::ReportFile& report, K4Sections& w, int loc) {
    // Partition walls have no earthquake table, no compression-stress table
    // and no earthquake rows.
    const data::RebarLocation at{loc, 0};
    w.haikinSyuu(d, report, at, false, true);
    w.haikinSiyouW(d, report, at, true);
    w.haikinSiyouCl(d, report, at, true);
    w.csvMud(d, at, false);
    w.csvW(d, at);
    w.csvCl(d, at);
}

// The tables of one bottom-slab location: the first starts a page, each
// further one follows the directive "$R  20".
void writeTeiban(data::DesignData& d, data::ReportFile& report, K4Sections& w,
                 const data::RebarLocation& at) {
    w.haikinSyuu(d, report, at, false, true);
    if (d.Kouzou == data::KouzouKbn::Keisengan) {
        report.rLine(20);
        w.haikinSyuu(d, report, at, true, false);
    }
    report.rLine(20);
    w.haikinSiyouW(d, report, at, false);
    report.rLine(20);
    w.haikinSiyouCl(d, report, at, false);
    report.rLine(20);
    w.haikinSiyouSc(d, report, at, false);
    // The earthquake rows are asked for breakwaters too; the writer decides.
    w.csvMud(d, at, false);
    w.csvMud(d, at, true);
    w.csvW(d, at);
    w.csvCl(d, at);
}

// The fatigue report K5.pdt of a breakwater, once per check direction. An
// error of the fatigue check ends the report with a line naming its cause
// and is returned (not thrown), so that the check files still follow.
std::optional<RuntimeError> writeHirou(data::DesignData& d, const Clock& clock,
                                       K4Sections& sections, MemberDesignResult& result) {
    const auto stopped = [](const RuntimeError& e) {
        return RuntimeError(e.kind(), std::string("K5.pdt: ") + kHirouChuushi + e.what());
    };
    std::optional<RuntimeError> error;
    try {
        data::ReportFile report(d.AppPath, "K5.pdt", "疲労限界状態の検討", clock);
        try {
            report.heading(0, d.Teitou != data::TeitouKbn::Hyoujun ? "疲労限界状態の検討－標準方向"
                                                                   : "疲労限界状態の検討");
            sections.hirou(d, report, data::HoukouKbn::Hyoujun);
            if (d.Teitou == data::TeitouKbn::Teitou) {
                report.heading(0, "疲労限界状態の検討－堤頭方向");
                sections.hirou(d, report, data::HoukouKbn::Teitou);
            }
        } catch (const RuntimeError& e) {
            // The report shows where the check stopped and why; it is not
            // taken for a complete one.
            error = stopped(e);
            report.pageBlock("1行.pfm");
            report.field(0, std::string(kHirouChuushi) + e.what());
        }
        report.close();
        result.written.push_back(report.path());
    } catch (const RuntimeError& e) {
        // K5.pdt itself could not be written: the first cause is the one
        // to name.
        if (!error) error = stopped(e);
    }
    return error;
}

}  // namespace

std::vector<HaikinGroup> Get_HaikinGroups(const data::DesignData& d) {
    using K = HaikinGroupKind;
    std::vector<HaikinGroup> g;
    for (int first : {1, 5, 25, 29, 9, 13, 17, 21})
        if (data::hasRebarLocation(d, data::RebarLocation{first, 0}))
            g.push_back({K::Sokuheki, first, first + 3, 0});
    if (hasPartitions(d)) g.push_back({K::Kakuheki, 43, 46, 0});
    constexpr int slab = data::HaikinIchi::TeibanFirst;
    g.push_back({K::TeibanHyoujun, slab,
                 data::lastSlabLocation(d.Shitsusuu(data::ShitsusuuIchi::Chokkaku)), 0});
    if (headSlabChecked(d))
        g.push_back({K::TeibanTeitou, slab,
                     data::lastSlabLocation(d.Shitsusuu(data::ShitsusuuIchi::Heiko)), 1});
    if (d.FootingData(0).Kbn != data::FootingKbn::Nashi) g.push_back({K::Footing, 0, 0, 0});
    return g;
}

BarPassResult Cal_HaikinAll(data::DesignData& d, CalcKind mode, Prompt& prompt) {
    // Every spacing and crack width is computed from the standard pitch of
    // the bar table in use.
    if (d.TekkinPitch <= 0.0)
        throw RuntimeError(ErrorKind::BadData,
                           "標準鉄筋ピッチが設定されていません（鉄筋組合せ表）");
    // Cells of many locations share cover, bars and bar stress: the chloride
    // checks of the pass share their error-function values.
    data::ErfMemo erf;
    // The earthquake capacities held from before belong to other bars.
    d.HaikinMudJishinZumi.fill(0);
    for (const HaikinGroup& g : Get_HaikinGroups(d)) {
        for (int loc = g.first; loc <= g.last; ++loc) {
            const data::RebarLocation at{loc, g.set};
            if (Cal_TekkinSyuukyoku(d, mode, at, prompt) == BarCalc::Stopped ||
                Cal_TekkinSiyou(d, mode, at, prompt, erf) == BarCalc::Stopped)
                return {false, loc, g.set};
        }
    }
    return {};
}

MemberDesignResult Out_K4G(data::DesignData& d, CalcKind mode, Prompt& prompt, const Clock& clock,
                           K4Sections& sections) {
    MemberDesignResult result;
    result.bars = Cal_HaikinAll(d, mode, prompt);
    if (!result.bars.done) return result;

    const auto groups = Get_HaikinGroups(d);
    {
        data::ReportFile report(d.AppPath, "K4.pdt", "部材の設計", clock);
        report.heading(0, "部材の設計");
        report.pageBlock("1行.pfm");
        sections.basis(d, report);

        report.heading(1, "側壁");
        for (const HaikinGroup& g : groups)
            if (g.kind == HaikinGroupKind::Sokuheki)
                for (int loc = g.first; loc <= g.last; ++loc)
                    writeSokuheki(d, report, sections, loc);

        if (hasPartitions(d)) {
            report.heading(1, "隔壁");
            Out_Nukedashi(d, report);
            for (int loc = 43; loc <= 46; ++loc) writeKakuheki(d, report, sections, loc);
        }

        report.heading(1, d.Teitou != data::TeitouKbn::Hyoujun ? "底版－標準方向" : "底版");
        auto slab = [&](HaikinGroupKind kind) {
            for (const HaikinGroup& g : groups)
                if (g.kind == kind)
                    for (int loc = g.first; loc <= g.last; ++loc)
                        writeTeiban(d, report, sections, data::RebarLocation{loc, g.set});
        };
        slab(HaikinGroupKind::TeibanHyoujun);
        if (headSlabChecked(d)) {
            report.heading(1, "底版－堤頭方向");
            slab(HaikinGroupKind::TeibanTeitou);
        }

        if (d.FootingData(0).Kbn != data::FootingKbn::Nashi) {
            report.heading(1, "フーチング");
            sections.buzaiKentou(d, report);
        }
        sections.haikinKekka(d, report);
        report.close();
        result.written.push_back(report.path());
    }

    if (d.Kouzou == data::KouzouKbn::Bouhatei && sections.hirouBuilt())
        result.hirouError = writeHirou(d, clock, sections, result);

    // The check files belong to the member design: written whatever the
    // fatigue report came to.
    sections.chkG4(d);
    result.written.push_back(d.AppPath / "ChkG4.csv");
    return result;
}

}  // namespace zuv::design
