/*
 * Builds the side-wall moment summary in three passes. Cal_SokuhekiMomentSoukatsu gathers each
 * part's six candidate tables from sokuhekiMomentSet and reduces them to per-point, per-line
 * envelopes. Set_SokuhekiMomentSoukatsu stores those as design moments at locations 4k + 1 .. 4k +
 * 4. Out_SokuhekiMomentSoukatsu writes headings and figures that read the stored moments back, so
 * Set must run before Out. The partition-wall figure formats locations 43 to 46 into the same
 * common frame.
 */
#include "moments/wall_summary.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/figure_file.h"
#include "data/number_text.h"
#include "data/room_layout.h"
#include "moments/moment_check_file.h"
#include "moments/moment_envelope.h"
#include "moments/side_wall_moments.h"
#include "moments/summary_figure.h"
#include "platform/utf8_text.h"

namespace zuv::moments {
using namespace data::codes;

using data::DesignData;
using data::FigureFile;
using data::FormatKakko;
using data::MomentHyouRec;
using data::ReportFile;

namespace {

// A location with no stored moment for this point, line, state and set 0 reads as 0.
double cell(const DesignData& d, int p, int l, int loc, int state) {
    return d.HaikinMoment(p, l, loc, state, 0).value_or(0.0);
}

}  // namespace

SideWallEnvelope Cal_SideWallEnvelope(const DesignData& d, const MomentHyouRec* tables, int own,
                                      int count) {
    SideWallEnvelope env{};
    // env has room for nine points, so a MomentBunkatsu above 8 makes at() throw
    // std::out_of_range.
    for (int p = 1; p <= d.MomentBunkatsu + 1; ++p)
        for (int l = 1; l <= 5; ++l) {
            const int last =
                (l == 5 && d.GuukakuHaatsuKouryo != GuukakuHaatsuKbn::Shinai) ? count : own;
            auto& cell =
                env.at(static_cast<std::size_t>(p - 1)).at(static_cast<std::size_t>(l - 1));
            for (const bool my : {true, false}) {
                MomentEnvelope& e = cell[my ? 0 : 1];
                for (int i = 0; i < last; ++i) {
                    const auto& c = tables[i].Ten(p, l);
                    // MY pairs with label Mei(2) and MX with Mei(1); the last argument is false
                    // only for a neighbour's table.
                    e.take(my ? c.MY : c.MX, c.Mei(my ? 2 : 1), i < own);
                }
            }
        }
    return env;
}

void Set_SideWallEnvelope(DesignData& d, const SideWallEnvelope& env, int locHP, int locHN,
                          int locVP, int locVN, int state) {
    for (int p = 1; p <= d.MomentBunkatsu + 1; ++p)
        for (int l = 1; l <= 5; ++l) {
            const auto& cell =
                env.at(static_cast<std::size_t>(p - 1)).at(static_cast<std::size_t>(l - 1));
            // The loop bounds match Cal_SideWallEnvelope, so MomentBunkatsu must not change
            // between computing and storing an envelope.
            storeEnvelope(d, p, l, locHP, locHN, state, 0, cell[0]);
            storeEnvelope(d, p, l, locVP, locVN, state, 0, cell[1]);
        }
}

void storeSideWallEnvelope(DesignData& d, const MomentHyouRec* tables, int own, int count,
                           int locHP, int locHN, int locVP, int locVN, int state) {
    Set_SideWallEnvelope(d, Cal_SideWallEnvelope(d, tables, own, count), locHP, locHN, locVP, locVN,
                         state);
}

void Cal_HaikinMomentSokuheki(DesignData& d, const SokuhekiSlots& slots, int locHP, int locHN,
                              int locVP, int locVN, int state) {
    storeSideWallEnvelope(d, slots.data(), 4, 6, locHP, locHN, locVP, locVN, state);
}

namespace {

// A candidate table of a side-wall part: (wall, span part, load case).
struct SlotSource {
    int w, s, c;
};

// One side-wall part of the summary in the order of the report.
struct SummaryPart {
    int k;                            // part 2w + s: locations 4k + 1 .. 4k + 4
    bool always;                      // written in every layout and state kind
    std::array<SlotSource, 6> slots;  // state kinds 1 and 2
    unsigned kind3Slots;              // bit i: slot i is kept in the earthquake state
};

// Entries run in report order (k 0, 1, 6, 7, 2, 3, 4, 5), and the always parts are k 0, 1, 2 and
// 4. A mask of 0b110010 keeps slots 1, 4 and 5. The zero masks are never read, because their parts
// are skipped in state kind 3.
constexpr std::array<SummaryPart, 8> kSummaryParts = {{
    {0, true, {{{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}, {1, 0, 2}, {1, 0, 3}}}, 0b000010},
    {1, true, {{{0, 1, 0}, {0, 1, 1}, {0, 1, 2}, {0, 1, 3}, {2, 0, 4}, {2, 0, 5}}}, 0b110010},
    {6, false, {{{3, 0, 0}, {3, 0, 1}, {3, 0, 2}, {3, 0, 3}, {1, 1, 2}, {1, 1, 3}}}, 0},
    {7, false, {{{3, 1, 0}, {3, 1, 1}, {3, 1, 2}, {3, 1, 3}, {2, 1, 4}, {2, 1, 5}}}, 0},
    {2, true, {{{1, 0, 0}, {1, 0, 1}, {1, 0, 2}, {1, 0, 3}, {0, 0, 2}, {0, 0, 3}}}, 0b000010},
    {3, false, {{{1, 1, 0}, {1, 1, 1}, {1, 1, 2}, {1, 1, 3}, {3, 0, 2}, {3, 0, 3}}}, 0},
    {4, true, {{{2, 0, 0}, {2, 0, 1}, {2, 0, 4}, {2, 0, 5}, {0, 1, 2}, {0, 1, 3}}}, 0b111110},
    {5, false, {{{2, 1, 0}, {2, 1, 1}, {2, 1, 4}, {2, 1, 5}, {3, 1, 2}, {3, 1, 3}}}, 0},
}};

}  // namespace

// The heading of part k; `head` for layouts with head-direction loads.
std::string sokuhekiSummaryHeading(const DesignData& d, int k, bool head) {
    const auto& H = d.HekiName;
    const auto& U = d.UmiRikuName;
    const auto& T = d.TeitouTeikanName;
    // With head false, k 2 gives just H(1); any k not listed, 5 included, takes the default
    // heading.
    switch (k) {
        case 0:
        case 1: return head ? H(0) + T(0) + "(" + U(k) + ")" : H(0) + U(k);
        case 6: return H(3) + T(1) + "(" + U(0) + ")";
        case 7: return H(3) + T(1) + "(" + U(1) + ")";
        case 2: return head ? H(1) + "(" + T(0) + ")" : H(1);
        case 3: return H(1) + "(" + T(1) + ")";
        case 4: return head ? H(2) + "(" + T(0) + ")" : H(2);
        default: return H(2) + "(" + T(1) + ")";
    }
}

void writeSokuhekiSummaryBlock(DesignData& d, ReportFile& report, int k, bool head, int kind,
                               int& pageFlag) {
    if (pageFlag == 0) report.line(k == 1 ? "$1  0行.pfm" + std::string(10, ' ') : "$1  0行.pfm");
    report.line(std::string(d.SekkeiHouhou == SekkeiHouhouKbn::Kyoyou ? "$M2 " : "$M3 ") +
                sokuhekiSummaryHeading(d, k, head) + "  曲げモーメントの総括");
    Out_ZuSokuhekiSoukatsu(d, report, 4 * k + 1, kind, pageFlag);
    // Setting pageFlag after the figure makes every later block skip the opening line and
    // reference its figure with "$1".
    pageFlag = 1;
}

SokuhekiSoukatsu Cal_SokuhekiMomentSoukatsu(const DesignData& d, int kind) {
    SokuhekiSoukatsu s;
    s.kind = kind;
    s.head = data::Get_ShitsuType(d, data::TeitouHaatsu::Kouryo) >= data::ShitsuTypeKbn::Teitou11;
    const auto& set = sokuhekiMomentSet(d, kind);
    for (const auto& part : kSummaryParts) {
        if (!part.always && !(s.head && kind != 3)) continue;
        auto slots = std::make_unique<SokuhekiSlots>();
        for (std::size_t i = 0; i < 6; ++i) {
            // In kind 3 the slots masked out stay default-constructed records, yet they still
            // reach Chk_MomentAri and the envelope.
            if (kind == 3 && !(part.kind3Slots & (1u << i))) continue;
            const SlotSource& src = part.slots[i];
            (*slots)[i] = set(src.w, src.s, src.c);
        }
        SokuhekiSoukatsuPart& out = s.parts.emplace_back();
        out.k = part.k;
        out.needsMoment = part.always;  // the parts of every layout
        out.hasMoment = Chk_MomentAri(slots->data(), 6) != 0;
        // Every gathered part gets an envelope, even one not written later, so Set still stores
        // its locations.
        out.envelope = Cal_SideWallEnvelope(d, slots->data(), 4, 6);
    }
    return s;
}

void Set_SokuhekiMomentSoukatsu(DesignData& d, const SokuhekiSoukatsu& s) {
    for (const auto& part : s.parts) {
        const int k = part.k;
        // For example part 6 fills locations 25 (horizontal inner) to 28 (vertical outer).
        Set_SideWallEnvelope(d, part.envelope, 4 * k + 1, 4 * k + 2, 4 * k + 3, 4 * k + 4, s.kind);
    }
}

void Out_SokuhekiMomentSoukatsu(DesignData& d, ReportFile& report, const SokuhekiSoukatsu& s) {
    // page is shared across blocks, so the opening line comes once, before whichever part is
    // written first.
    int page = 0;
    for (const auto& part : s.parts) {
        // Always parts without any moment are dropped; head-direction parts are written whenever
        // they were gathered.
        if (part.needsMoment && !part.hasMoment) continue;
        writeSokuhekiSummaryBlock(d, report, part.k, s.head, s.kind, page);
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

    struct Value {
        double x, y;
        int angle;
        std::string text;
    };
    // Values are collected before the frame is written because the right caption's height depends
    // on them.
    std::vector<Value> values;
    forEachSideWallCell(n, 325, [&](const SideWallCell& s) {
        // Layer t picks location loc + t - 1: loc and loc + 1 hold horizontal inner and outer, loc
        // + 2 and loc + 3 vertical inner and outer.
        const int at = loc + s.t - 1;
        const double v = cell(d, s.p, s.l, at, kind);
        // Slots 0 and 1 (positive corner, inner) show the stored value and slots 2 and 3 its
        // negation, since outer locations hold the magnitude of a negative moment.
        std::string text = FormatKakko(s.j <= 1 ? v : -v, s.paren, d.KetaMoment);
        if (d.JoutaiHyoujiSw == JoutaiHyoujiKbn::Suru)
            text += zuv::utf8Left(d.HaikinMomentJoutai(s.p, s.l, at, kind, 0), 1);
        values.push_back({s.x, s.y, s.angle, text});
    });

    // The MX values stand turned at the top point, running up from y 1110,
    // 35 units a column: a value of ten columns with its state letter
    // ("   -19.01 山", twelve) reaches up to 690, 10 into the caption "ＭＸ"
    // (x 2400 to 2590, foot at 700) over column Ⅱ. Such a caption
    // stands with its foot at the top of the highest value under it.
    SummaryFrame frame{n, 900, 2400, 700, "ＭＹ", "ＭＸ", 500.0 * n + 1200, 950, 900};
    const double captionRight = frame.headRightX + data::Get_ByteLen(frame.headRight) * 95 / 2.0;
    for (const Value& v : values) {
        // Only column 4's turned values (x 2500 and 2570) pass this test. Column 3 (2000, 2070)
        // lies left of the caption, and column 5 has x − 70 at 2930 or more, right of its end at
        // 2590.
        if (v.angle != 90 || v.x - 70 >= captionRight || v.x <= frame.headRightX) continue;
        const double top = v.y - data::Get_ByteLen(v.text) * 70 / 2.0;
        // The minimum over all rows leaves the caption at headY unless a value reaches above it,
        // and otherwise sets its foot at the highest top.
        frame.headRightY = std::min(frame.headRightY > 0 ? frame.headRightY : frame.headY, top);
    }
    writeSummaryFrame(fig, frame);
    for (const Value& v : values) writeValueText(fig, v.x, v.y, v.angle, v.text);
    fig.Write_ZuClose();

    if (d.JoutaiHyoujiSw == JoutaiHyoujiKbn::Suru) {
        const std::string pad(12, ' ');
        // The five-label legend goes only with H19 limit-state design; every other combination
        // gets the three-label one.
        if (d.Kijun2007Sw == KijunKbn::H19 && d.SekkeiHouhou == SekkeiHouhouKbn::Genkai) {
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
    // Kind 4 reads locations 43 and 44, any other kind 45 and 46; state 1 names the figure with 終,
    // any other state with 使.
    const int h = kind == 4 ? 43 : 45;
    const int v = kind == 4 ? 44 : 46;
    const std::string name =
        std::string(kind == 4 ? "K総隔直" : "K総隔平") + (state == 1 ? "終" : "使") + ".pzk";
    FigureFile fig(report, "$1", "1行.pfm", name, name + "  モーメントの総括", wallFigureSize(n));
    report.field(0, kind == 4 ? "  法線直角方向隔壁の曲げモーメントの総括"
                              : "  法線平行方向隔壁の曲げモーメントの総括");

    writeSummaryFrame(fig, {n, 900, 2400, 300, "ＭＹ", "ＭＸ", 500.0 * n + 800, 550, 500});
    for (int r = 0; r <= n; ++r) {
        const int p = n + 1 - r;
        for (int c = 0; c <= 5; ++c) {
            // Each column shows a single location per point: the horizontal one on the left half
            // and the vertical one on the right. No parentheses, sign change or state letter are
            // added, and the caption is never lifted.
            const int l = summaryColumnLine(c);
            const std::string text =
                FormatKakko(cell(d, p, l, c <= 2 ? h : v, state), false, d.KetaMoment);
            if (c <= 2)
                writeValueText(fig, 500.0 * c + 325, 500.0 * r + 500, 0, text);
            else
                writeValueText(fig, 500.0 * c + 500, 500.0 * r + 710, 90, text);
        }
    }
    fig.Write_ZuClose();
}

}  // namespace zuv::moments
