#include "moments/wall_summary.h"

#include <string>

#include "data/figure_file.h"
#include "data/number_text.h"
#include "moments/moment_envelope.h"
#include "moments/summary_figure.h"
#include "platform/utf8_text.h"

namespace zuv::moments {

using data::DesignData;
using data::FigureFile;
using data::FormatKakko;
using data::MomentHyouRec;
using data::ReportFile;

namespace {

double cell(const DesignData& d, int p, int l, int loc, int state) {
    return d.HaikinMoment(p, l, loc, state, 0).value_or(0.0);
}

}  // namespace

void Cal_HaikinMomentSokuheki(DesignData& d, const SokuhekiSlots& slots, int locHP, int locHN,
                              int locVP, int locVN, int state) {
    const int n = d.MomentBunkatsu;
    for (int pass = 0; pass < 2; ++pass) {
        const bool my = pass == 0;
        for (int p = 1; p <= n + 1; ++p)
            for (int l = 1; l <= 5; ++l) {
                const int last = (l == 5 && d.GuukakuHaatsuKouryo != 2) ? 5 : 3;
                MomentEnvelope e;
                for (int i = 0; i <= last; ++i) {
                    const auto& c = slots[static_cast<std::size_t>(i)].Ten(p, l);
                    e.take(my ? c.MY : c.MX, c.Mei(my ? 2 : 1), i < 4);
                }
                if (my)
                    storeEnvelope(d, p, l, locHP, locHN, state, 0, e);
                else
                    storeEnvelope(d, p, l, locVP, locVN, state, 0, e);
            }
    }
}

void Out_ZuSokuhekiSoukatsu(const DesignData& d, ReportFile& report, int loc, int kind,
                            int pageFlag) {
    const int n = d.MomentBunkatsu;
    const std::string name = "K側総" + std::to_string(loc) + "_" + std::to_string(kind) + ".pzk";
    FigureFile fig(report, pageFlag == 1 ? "$1" : "$0", "4行.pfm", name,
                   name + "  モーメントの総括", wallFigureSize(n));
    report.field(1, "    上(左)側：＋のモーメント");
    report.field(2, "    下(右)側：－のモーメント");
    report.field(3, "    (　)付き：隅角部の修正後のモーメント");

    writeSummaryFrame(fig, {n, 900, 2400, 700, "ＭＹ", "ＭＸ", 500.0 * n + 1200, 950, 900});

    forEachSideWallCell(n, 325, [&](const SideWallCell& s) {
        const int at = loc + s.t - 1;
        const double v = cell(d, s.p, s.l, at, kind);
        std::string text = FormatKakko(s.j <= 1 ? v : -v, s.paren ? 1 : 0, d.KetaMoment);
        if (d.JoutaiHyoujiSw == 1) text += zuv::utf8Left(d.HaikinMomentJoutai(s.p, s.l, at, kind, 0), 1);
        writeValueText(fig, s.x, s.y, s.angle, text);
    });
    fig.Write_ZuClose();

    if (d.JoutaiHyoujiSw == 1) {
        const std::string pad(12, ' ');
        if (d.Kijun2007Sw == 1 && d.SekkeiHouhou == 1) {
            report.block("5行.pfm");
            report.line("00" + pad + "浮：浮遊時");
            report.line("01" + pad + "静：静穏時内から");
            report.line("02" + pad + "山：波の山外から");
            report.line("03" + pad + "谷：波の谷内から");
            report.line("04" + pad + "地：動水圧内から");
        } else {
            report.block("3行.pfm");
            report.line("00" + pad + "浮：浮遊時");
            report.line("01" + pad + "内：完成後内から");
            report.line("02" + pad + "外：完成後外から");
        }
    }
}

void Out_ZuKakuhekiSoukatsu(const DesignData& d, ReportFile& report, int kind, int state) {
    const int n = d.MomentBunkatsu;
    const int h = kind == 4 ? 43 : 45;
    const int v = kind == 4 ? 44 : 46;
    const std::string name = std::string(kind == 4 ? "K総隔直" : "K総隔平") +
                             (state == 1 ? "終" : "使") + ".pzk";
    FigureFile fig(report, "$1", "1行.pfm", name, name + "  モーメントの総括", wallFigureSize(n));
    report.field(0, kind == 4 ? "  法線直角方向隔壁の曲げモーメントの総括"
                              : "  法線平行方向隔壁の曲げモーメントの総括");

    writeSummaryFrame(fig, {n, 900, 2400, 300, "ＭＹ", "ＭＸ", 500.0 * n + 800, 550, 500});
    for (int r = 0; r <= n; ++r) {
        const int p = n + 1 - r;
        for (int c = 0; c <= 5; ++c) {
            const int l = summaryColumnLine(c);
            const std::string text = FormatKakko(cell(d, p, l, c <= 2 ? h : v, state), 0, d.KetaMoment);
            if (c <= 2)
                writeValueText(fig, 500.0 * c + 325, 500.0 * r + 500, 0, text);
            else
                writeValueText(fig, 500.0 * c + 500, 500.0 * r + 710, 90, text);
        }
    }
    fig.Write_ZuClose();
}

}  // namespace zuv::moments
