/*
 * Gathers the bottom-slab room tables of one state and direction into summary moments, and draws
 * them in the summary figures and plans. Cal_TeibanMomentSoukatsu reads the per-room tables
 * TeibanBanMoment and the plan cells already in TeibanSoukatsu, and returns the result without
 * writing to the design data. Set_TeibanMomentSoukatsu then stores it into HaikinMoment and
 * TeibanSoukatsu. Out_ZuTeibanSoukatsu draws one room from HaikinMoment, so it shows stored values
 * only after the Set step. Out_TeibanMomentSoukatsu writes the room figures and then the four
 * layer plans.
 */
#include "moments/slab_summary.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "data/figure_file.h"
#include "data/number_text.h"
#include "data/room_layout.h"
#include "moments/moment_envelope.h"
#include "moments/room_names.h"
#include "moments/summary_figure.h"
#include "platform/bounded_array.h"

namespace zuv::moments {

using data::DesignData;
using data::FigureFile;
using data::ReportFile;
using namespace data::codes;

namespace {

// Moment line of the across index j = 1..5 of a room: Ⅲ, Ⅱ, Ⅰ, Ⅱ, Ⅲ.
constexpr std::array<int, 6> kLineAcross = {0, 3, 2, 1, 2, 3};

// The figure's room name, used both in the figure file name and in its title.
std::string roomName(int room, int houkou) { return "底版" + roomMark(room, houkou); }

// The figure file suffix of states 1 to 4; any other state adds nothing to the name.
std::string stateSuffix(int state) {
    switch (state) {
        case 1: return "終";
        case 2: return "使";
        case 3: return "地";
        case 4: return "使AO";
        default: return "";
    }
}

// The label drawn beside a value: the short name before the first ":"
// (nothing when the label has none), right-aligned in nine columns.
std::string shortLabel(const std::string& s) {
    // Only the text before the first colon is kept; a label without one yields only padding, nine
    // spaces.
    const auto colon = s.find(':');
    std::string t = colon == std::string::npos ? std::string() : s.substr(0, colon);
    const int b = data::Get_ByteLen(t);
    // A short name of length 4, as Get_ByteLen counts it, gets 5 leading spaces; one of 10 or more
    // gets none and overruns the column.
    if (b < 10) t.insert(0, static_cast<std::size_t>(9 - b), ' ');
    return t;
}

}  // namespace

std::string teibanSummaryPlanTitle(int layer, int houkou) {
    static constexpr std::array<const char*, 4> kStandard = {
        "法直方向の検討－法直方向上側(MX)", "法直方向の検討－法直方向下側(MX)",
        "法直方向の検討－法平方向上側(MY)", "法直方向の検討－法平方向下側(MY)"};
    static constexpr std::array<const char*, 4> kHead = {
        "法平方向の検討－法直方向上側(MY)", "法平方向の検討－法直方向下側(MY)",
        "法平方向の検討－法平方向上側(MX)", "法平方向の検討－法平方向下側(MX)"};
    // layer runs 1 to 4; checkedAt guards the index. Any houkou other than 0 takes the
    // head-direction titles.
    return checkedAt(houkou == 0 ? kStandard : kHead, layer - 1);
}

TeibanSoukatsuResult Cal_TeibanMomentSoukatsu(const DesignData& d, int state, int houkou) {
    const int N = data::Get_Shitsusuu(d, houkou);
    TeibanSoukatsuResult m;
    m.state = state;
    m.houkou = houkou;
    m.rooms.resize(static_cast<std::size_t>(std::max(N, 0)));

    // 1. Design moments of every room: MX into 51 + 4r / 52 + 4r, MY into
    // 53 + 4r / 54 + 4r; upward, downward and (states 1, 2) floating table.
    const int candidates = state <= 2 ? 3 : 2;
    for (int r = 0; r < N; ++r)
        for (int p = 1; p <= 5; ++p)
            for (int l = 1; l <= 3; ++l)
                for (int pass = 0; pass < 2; ++pass) {
                    const bool mx = pass == 0;
                    MomentEnvelope e;
                    for (int k = 1; k <= candidates; ++k) {
                        const auto& c = d.TeibanBanMoment(4 * r + k, state, houkou).Ten(p, l);
                        // For MX the label is the table's first name and for MY its second; the
                        // envelope keeps the label of whichever table gives the extreme.
                        e.take(mx ? c.MX : c.MY, c.Mei(mx ? 1 : 2));
                    }
                    auto& cell =
                        m.rooms[static_cast<std::size_t>(r)][static_cast<std::size_t>(p - 1)]
                               [static_cast<std::size_t>(l - 1)];
                    // The cell's four slots are MX positive, MX negative, MY positive and MY
                    // negative. Set stores them as locations 51 to 54 plus 4r.
                    const std::size_t t = mx ? 0 : 2;
                    cell[t] = {e.max, e.maxLabel};
                    // The negative moment is kept as a magnitude; the figure puts the minus sign
                    // back.
                    cell[t + 1] = {std::abs(e.min), e.minLabel};
                }

    // 2. Plan cells. Layers 1, 2 are always the normal-perpendicular bars and
    // 3, 4 the normal-parallel ones; in the head direction the plate's MX
    // belongs to the normal-parallel bars. A cell takes the design moment of
    // a room when it is larger than what it holds.
    // A cell's place in m.cells by its plan indexes (both 1 to 4N + 1), -1
    // before it is taken from the plan.
    const int span = 4 * std::max(N, 0) + 2;
    // Plan indexes run 1 to 4N + 1, so span is 4N + 2; index 0 of each axis is never used.
    std::vector<int> place(static_cast<std::size_t>(span * span), -1);
    // The first use of a plan cell copies the stored TeibanSoukatsu record into m.cells, so values
    // from earlier results are kept and only raised. The returned reference is valid only until
    // the next new cell is added, because push_back may move the vector.
    const auto cell = [&](int i, int j) -> data::TeibanSoukatsuRec& {
        int& k = place.at(static_cast<std::size_t>(i * span + j));
        if (k < 0) {
            k = static_cast<int>(m.cells.size());
            m.cells.push_back({i, j, d.TeibanSoukatsu(i, j, state, houkou)});
        }
        return m.cells[static_cast<std::size_t>(k)].rec;
    };
    for (int i = 1; i <= N; ++i)
        for (int p = 1; p <= 5; ++p)
            for (int j = 1; j <= 5; ++j)
                for (int t = 1; t <= 4; ++t) {
                    const int line = kLineAcross[static_cast<std::size_t>(j)];
                    const TeibanMd& md =
                        m.rooms[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(p - 1)]
                               [static_cast<std::size_t>(line - 1)]
                               [static_cast<std::size_t>(t - 1)];
                    int u = t;
                    data::TeibanSoukatsuRec* c = nullptr;
                    if (houkou == HoukouKbn::Hyoujun) {
                        // Adjacent rooms share a column. Room 1 point 5 and room 2 point 1 both
                        // map to column 4·1 − 4 + 5 = 5 = 4·2 − 4 + 1, so that cell takes the
                        // larger of the two.
                        c = &cell(j, 4 * i - 4 + p);
                    } else {
                        static constexpr std::array<int, 5> kField = {0, 3, 4, 1, 2};
                        // Pattern A numbers the head-direction plan from room 1. Otherwise it is
                        // mirrored: with N = 2, room 1 point 1 maps to 4·1 + 6 − 1 = 9 = 4N + 1,
                        // and room 2 point 5 maps to 1.
                        const int k = d.TeitouPattern == TeitouPatternKbn::A ? 4 * i - 4 + p
                                                                             : 4 * (N - i) + 6 - p;
                        c = &cell(k, j);
                        // In the head direction the MX and MY layers swap: slots 1, 2 become 3, 4
                        // and slots 3, 4 become 1, 2.
                        u = kField[static_cast<std::size_t>(t)];
                    }
                    // Only a strictly larger value replaces the cell; on a tie the existing label
                    // stays.
                    if (c->SoukatsuMoment(u) < md.value) {
                        c->SoukatsuMoment(u) = md.value;
                        c->Txt1(u) = md.label;
                    }
                }
    return m;
}

void Set_TeibanMomentSoukatsu(DesignData& d, const TeibanSoukatsuResult& m) {
    for (std::size_t r = 0; r < m.rooms.size(); ++r)
        for (int p = 1; p <= 5; ++p)
            for (int l = 1; l <= 3; ++l)
                for (int t = 1; t <= 4; ++t) {
                    const TeibanMd& md =
                        m.rooms[r][static_cast<std::size_t>(p - 1)][static_cast<std::size_t>(l - 1)]
                               [static_cast<std::size_t>(t - 1)];
                    // Layer t of room r goes to location 50 + 4r + t, the same block that
                    // Out_ZuTeibanSoukatsu reads as first + t.
                    const int loc = 50 + 4 * static_cast<int>(r) + t;
                    d.HaikinMoment(p, l, loc, m.state, m.houkou) = md.value;
                    d.HaikinMomentJoutai(p, l, loc, m.state, m.houkou) = md.label;
                }
    for (const auto& c : m.cells) d.TeibanSoukatsu(c.i, c.j, m.state, m.houkou) = c.rec;
}

void Out_TeibanMomentSoukatsu(DesignData& d, ReportFile& report, const TeibanSoukatsuResult& m,
                              const SummaryPlanWriter& plan) {
    const int N = static_cast<int>(m.rooms.size());
    // The room count comes from the result, not from the design data.
    for (int room = 1; room <= N; ++room) Out_ZuTeibanSoukatsu(d, report, room, m.state, m.houkou);
    for (int layer = 1; layer <= 4; ++layer) {
        plan(d, report,
             {.kbn = m.houkou == HoukouKbn::Hyoujun ? TeibanAllKbn::MomentHyoujun
                                                    : TeibanAllKbn::MomentTeitou,
              .shitsu1 = d.Shitsusuu(ShitsusuuIchi::Heiko),
              .shitsu2 = d.Shitsusuu(ShitsusuuIchi::Chokkaku),
              .title = teibanSummaryPlanTitle(layer, m.houkou),
              .kentouHoukou = m.houkou,
              .sou = layer,
              .joutai = m.state});
    }
}

void Out_ZuTeibanSoukatsu(const DesignData& d, ReportFile& report, int room, int state,
                          int houkou) {
    const std::string R = roomName(room, houkou);
    const std::string name = "K" + R + stateSuffix(state) + ".pzk";
    // The file name joins "K", the room name, the state suffix and ".pzk"; it doubles as the
    // figure's caption.
    FigureFile fig(report, "$1", "5行.pfm", name, name + "  モーメントの総括", 33);
    std::string prefix;
    // Only for the Keisengan structure do states 1 and 3 put the state name before the room title.
    if (d.Kouzou == KouzouKbn::Keisengan && state == 1) prefix = d.JoujiName + " ";
    if (d.Kouzou == KouzouKbn::Keisengan && state == 3) prefix = d.JishinjiName + " ";
    report.field(1, "  " + prefix + R + "室曲げモーメントの総括");
    report.field(2, "    上(左)側：＋のモーメント");
    report.field(3, "    下(右)側：－のモーメント");

    writeSummaryFrame(fig, {4, 900, 2400, 600, "ＭＹ", "ＭＸ", 3100, 850, 800});
    const int first = 50 + 4 * (room - 1);
    for (int r = 0; r <= 4; ++r) {
        // Row 0 is drawn at the top and shows point 5, so points run downward from 5 to 1.
        const int p = 5 - r;
        for (int c = 0; c <= 5; ++c) {
            const int l = summaryColumnLine(c);
            for (int g = 1; g <= 2; ++g) {
                // Left half: the MY layers 3, 4; right half: the MX layers 1, 2.
                const int t = c <= 2 ? g + 2 : g;
                const double v = d.HaikinMoment(p, l, first + t, state, houkou).value_or(0.0);
                const std::string& s = d.HaikinMomentJoutai(p, l, first + t, state, houkou);
                // g 1 draws the positive moment; g 2 draws the stored magnitude negated.
                const std::string text = data::FormatKakko(g == 1 ? v : -v, false, d.KetaMoment);
                // A label is drawn only when the state display is on and the value is not zero to
                // within 0.0001.
                const bool label =
                    d.JoutaiHyoujiSw == JoutaiHyoujiKbn::Suru && std::abs(v) > 0.0001;
                const double shift = g == 1 ? -70 : 70;
                if (c <= 2) {
                    // Left-half values are horizontal, one column per 500 units. At c = 0, r = 0
                    // and g = 1 the value sits at (325, 800) and its label at (325, 730).
                    const double x = 500.0 * c + 325;
                    const double y = 500.0 * r + 730 + 70.0 * g;
                    writeValueText(fig, x, y, 0, text);
                    if (label) writeValueText(fig, x, y + shift, 0, shortLabel(s));
                } else {
                    // Right-half values are rotated 90°. At c = 3 and g = 1 the value sits at x =
                    // 2000 and its label at x = 1930.
                    const double x = 500.0 * c + 430 + 70.0 * g;
                    const double y = 500.0 * r + 1010;
                    writeValueText(fig, x, y, 90, text);
                    if (label) writeValueText(fig, x + shift, y, 90, shortLabel(s));
                }
            }
        }
    }
    fig.Write_ZuClose();

    if (d.JoutaiHyoujiSw == JoutaiHyoujiKbn::Suru) {
        // Entries 1 to 9 are written as codes 00 to 08. An entry left unset prints as its code
        // followed by spaces only.
        std::array<std::string, 10> L;
        L[1] = "浮：浮遊時";
        L[2] = "上：上向きの荷重";
        L[3] = "下：下向きの荷重";
        // Entries 4 to 7 hold the load-state names unless the slab load is adopted as IchiMax.
        // Entries 8 and 9 are added only for the allowable-stress method with the calm check.
        if (d.TeibanKajuuSaiyou != KajuuSaiyouKbn::IchiMax) {
            for (int j = 4; j <= 7; ++j) L[static_cast<std::size_t>(j)] = d.TeibanJoutaiName(j - 3);
            if (d.SekkeiHouhou == SekkeiHouhouKbn::Kyoyou &&
                d.SeionKentouSw == SeionKentouKbn::Suru) {
                L[8] = d.TeibanJoutaiName(5);
                L[9] = d.TeibanJoutaiName(6);
            }
        }
        report.block("9行.pfm");
        for (int j = 1; j <= 9; ++j)
            report.line(data::Format(j - 1, "00") + std::string(12, ' ') +
                        L[static_cast<std::size_t>(j)]);
    }
}

}  // namespace zuv::moments
