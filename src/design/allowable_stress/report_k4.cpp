// K4.pdt: the member design of an allowable-stress calculation. The bars of
// every location are chosen (or kept) first; only when every selection went
// through are the report and the check files written: the effective
// thicknesses, the stress tables of every member (with the pull-out of the
// partition walls and the footing tables), the rebar results and the
// bottom-slab summary plans; then Chk_SyousaKyoN.csv and ChkK4.csv.
#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/codes.h"
#include "data/not_computed.h"
#include "data/number_text.h"
#include "data/rebar_names.h"
#include "data/report_file.h"
#include "data/room_layout.h"
#include "data/rounding.h"
#include "design/allowable_stress/kyoyou_reports.h"
#include "design/limit_state/k4_basis.h"
#include "design/limit_state/k4_layout.h"
#include "design/limit_state/k4_rebar_results.h"
#include "moments/rebar_results.h"
#include "platform/text_file.h"
#include "platform/units.h"
#include "platform/vb_number.h"

namespace zuv::design::kyoyou {

namespace {

using data::DesignData;
using data::FormatKeta;
using data::ReportFile;

constexpr int kState = data::JoutaiKbn::Syuukyoku;
constexpr const char* kChkSyousa = "Chk_SyousaKyoN.csv";
constexpr const char* kChkK4 = "ChkK4.csv";
using data::kBaiPitchBit;  // HaikinFlag: bars at twice the pitch

bool hasPartitions(const DesignData& d) {
    return d.Shitsusuu(data::ShitsusuuIchi::Chokkaku) != 1 ||
           d.Shitsusuu(data::ShitsusuuIchi::Heiko) != 1;
}
bool hasFooting(const DesignData& d) { return d.FootingData(0).Kbn != data::FootingKbn::Nashi; }
// The head direction's slab rooms: those of a head caisson whose
// head-direction slab check is not omitted.
bool headSlab(const DesignData& d) {
    return data::hasRebarLocation(d, data::RebarLocation{data::HaikinIchi::TeibanFirst, 1});
}

// The member groups in the order of the selection and of the stress tables.
std::vector<data::RebarLocation> wallLocations(const DesignData& d) {
    std::vector<data::RebarLocation> v;
    for (int first : {1, 5, 25, 29, 9, 13, 17, 21})
        for (int i = first; i < first + 4; ++i)
            if (data::hasRebarLocation(d, data::RebarLocation{i, 0})) v.emplace_back(i, 0);
    return v;
}

std::vector<data::RebarLocation> slabLocations(const DesignData& d, int set) {
    std::vector<data::RebarLocation> v;
    const int rooms = set == 0 ? d.Shitsusuu(data::ShitsusuuIchi::Chokkaku)
                               : d.Shitsusuu(data::ShitsusuuIchi::Heiko);
    for (int i = data::HaikinIchi::TeibanFirst; i <= data::lastSlabLocation(rooms); ++i)
        v.emplace_back(i, set);
    return v;
}

std::string barText(const DesignData& d, int r, int c, int ichi, int set) {
    std::string t = "D" + std::to_string(d.HaikinKei(r, c, ichi, set));
    if (d.HaikinKei2(r, c, ichi, set) != 0)
        t += ",D" + std::to_string(d.HaikinKei2(r, c, ichi, set));
    return t;
}

double moment(const DesignData& d, int r, int c, int ichi, int set) {
    return d.HaikinMoment(r, c, ichi, kState, set).value_or(0.0);
}

// The sentence after a table whose cells include bars without area: the
// place named (with what of it, `which`), and the check not made there.
void notMadeLine(ReportFile& r, const std::string& place, const char* which, const char* check) {
    r.block("1行.pfm");
    r.field("00", "   " + place + "：" + which + "鉄筋量を求められないため、" + check +
                      "に対する照査を行えない");
}

// --- Footing tables -----------------------------------------------------------------

std::vector<int> footingSides(const DesignData& d) {
    switch (d.FootingData(0).Kbn) {
        case data::FootingKbn::Ryougawa: return {1, 2};
        case data::FootingKbn::Umigawa: return {1};
        case data::FootingKbn::Rikugawa: return {2};
        default: return {};
    }
}

// The last lines of a table of the faces of side i, closing it: each face
// whose bars have no area.
void footingNotes(const DesignData& d, ReportFile& r, int i, const char* check) {
    for (int j = 1; j <= 2; ++j)
        if (data::barsWithoutArea(d, {j, i, 0, 0}))
            notMadeLine(r, d.UmiRikuName(i - 1) + (j == 1 ? "上側" : "下側"), "", check);
}

void Out_FootingKyo(const DesignData& d, ReportFile& r) {
    const int KM = d.KetaMoment;
    const char* const face[] = {"", "上側", "下側"};
    r.pageBlock("1行.pfm");
    for (int i : footingSides(d)) {
        r.block("3行.pfm");
        r.field("01", " " + d.UmiRikuName(i - 1) + "フーチング");
        r.tableHeader("kﾌH.pfm");
        r.block("kﾌH.pfm");
        r.field("00", "曲げ");
        for (int j = 1; j <= 2; ++j) {
            const bool made = !data::barsWithoutArea(d, {j, i, 0, 0});
            r.block("kﾌB.pfm");
            r.field("00", face[j]);
            r.field("02", 5, 1, d.HaikinYuukouAtsu(j, i, 0, 0));
            r.field("04", 8, KM, moment(d, j, i, 0, 0));
            r.field("03", 5, 2, d.TekkinAsn(j, i, 0, 1, 0));
            r.field("06", barText(d, j, i, 0, 0));
            r.field("07", 5, 1, d.HaikinPitch(j, i, 0, 0));
            r.field("08", data::formatKetaIfComputed(made, 6, 2, d.TekkinAs(j, i, 0, 0)));
            r.field("09", data::formatKetaIfComputed(made, 6, 3, d.HaikinSigma(j, i, 0, 0)));
            r.field("10", data::formatKetaIfComputed(made, 6, 1, d.HaikinSigmaSKyo(j, i, 0, 0)));
            r.field("11", data::formatKetaIfComputed(made, 6, 2, d.HaikinSigmaCKyo(j, i, 0, 0)));
        }
        footingNotes(d, r, i, "曲げ");
        r.endTableHeader();
        r.block("1行.pfm");
        r.tableHeader("kﾌ3H.pfm");
        r.block("kﾌ3H.pfm");
        r.field("00", "せん断");
        for (int j = 1; j <= 2; ++j) {
            const auto& e = d.FootingSendan(j, i, 1);
            const bool made = !data::barsWithoutArea(d, {j, i, 0, 0});
            r.block("kﾌ3B.pfm");
            r.field("00", face[j]);
            r.field("01", 5, 1, d.HaikinYuukouAtsu(j + 2, i, 0, 0));
            r.field("02", 8, KM, e.Vd);
            r.field("03", data::formatKetaIfComputed(made, 6, 3, d.HaikinSigma(j + 2, i, 0, 0)));
            r.field("04", data::formatKetaIfComputed(made, 5, 2, e.Tau));
        }
        footingNotes(d, r, i, "せん断");
        r.endTableHeader();
        const auto& hk = d.SendanHokyou(i);
        // A face whose τ exceeds τa needs stirrups: their table is written
        // then too when the side has none ("---", Aw 0.00), so that the
        // page does not end at a τ above τa as if nothing were missing.
        const bool needed =
            d.FootingSendan(1, i, 1).HitsuyouAb > 0.0 || d.FootingSendan(2, i, 1).HitsuyouAb > 0.0;
        if (hk.Kei > 0 || needed) {
            r.block("1行.pfm");
            r.tableHeader("kﾌH2.pfm");
            r.block("kﾌH2.pfm");
            r.field("08", hk.Kei > 0 ? "D" + std::to_string(hk.Kei)
                                     : std::string(data::kNotComputedText));
            // Aw and the bar amount take the spacing and the angle as they
            // are held: a data file's 212.5 mm is not printed as 213.
            r.field("09", data::FormatKetaOfValue(4, 0, hk.Kankaku));
            for (int j = 1; j <= 2; ++j) {
                const auto& e = d.FootingSendan(j, i, 1);
                const bool made = !data::barsWithoutArea(d, {j, i, 0, 0});
                r.block("kﾌB2.pfm");
                r.field("00", face[j]);
                r.field("06", 8, KM, e.Vd);
                r.field("01", data::formatKetaIfComputed(made, 8, KM, e.Sc));
                r.field("02", data::formatKetaIfComputed(made, 8, KM, e.Ss));
                r.field("03", data::FormatKetaOfValue(3, 0, hk.Kakudo));
                r.field("04", data::formatKetaIfComputed(made, 6, 2, e.HitsuyouAb));
                r.field("05", 6, 2, hk.Tekkinryou);
            }
            r.endTableHeader();
        }
    }
}

// --- Stress tables and the stress check file ----------------------------------------

const char* lineLabel(int l) {
    static const char* const labels[] = {"", "Ⅰ ", "Ⅱ ", "Ⅲ ", "Ⅰ'", "Ⅲ'"};
    return labels[l];
}

bool isPartition(int ichi) { return ichi >= 43 && ichi <= 46; }

// Whether the caisson has the location in the set of its cells: a slab room
// of the head direction is counted along the face line, not across it.
bool locationExists(const DesignData& d, const data::RebarLocation& at) {
    return data::hasRebarLocation(d, at.ofCells());
}

bool isHorizontalWall(int ichi) {
    for (int i : {1, 2, 5, 6, 9, 10, 13, 14, 17, 18, 21, 22, 25, 26, 29, 30})
        if (i == ichi) return true;
    return false;
}

// The moment lines of a location in their order: a horizontal wall layer
// across one room has only the corrected corner lines and the middle line.
std::vector<int> momentLines(const DesignData& d, int ichi) {
    if (!isHorizontalWall(ichi)) return {1, 2, 3};
    const bool across = ichi <= 6 || ichi >= 25;
    const int rooms = across ? d.Shitsusuu(data::ShitsusuuIchi::Chokkaku)
                             : d.Shitsusuu(data::ShitsusuuIchi::Heiko);
    if (rooms >= 3) return {1, 2, 3, 4, 5};
    if (rooms == 2) return {4, 2, 3, 5};
    return {4, 2, 5};
}

int points(const DesignData& d, int ichi) {
    return data::isSlabLocation(ichi) ? 5 : d.MomentBunkatsu + 1;
}

const char* nukedashiTitle(int ichi) {
    switch (ichi) {
        case 43: return "法線平行方向側壁との抜け出しによる応力計算";
        case 45: return "法線直角方向側壁との抜け出しによる応力計算";
        default: return "底版との抜け出しによる応力計算";
    }
}

struct NukedashiCell {
    int row = 0, col = 0;
    double As = 0;
    bool notMade = false;  // bars without area: no σst
};

// The first cell the pull-out acts on whose bars have no area, if any.
std::optional<NukedashiCell> nukedashiNotMade(const DesignData& d, int ichi) {
    for (int row = 1; row <= d.MomentBunkatsu + 1; ++row)
        for (int col = 1; col <= 3; ++col)
            if (NukedashiRow(d, ichi, row) && data::barsWithoutArea(d, {row, col, ichi, 0}))
                return NukedashiCell{row, col, 0.0, true};
    return std::nullopt;
}

// The cell whose pull-out stress the section prints, and the pull-out
// stress of the wall for it. That is the cell of the largest provided area
// (the first of equal areas) while every cell the pull-out acts on keeps σst
// below σsa. When one of them does not (bars set smaller in the editor), the
// check of the wall fails there (the judgement of a cell fails a stress that
// reaches its allowable value), and the section prints that cell: the
// smallest such area (the first of equal areas), so that the stress printed
// is the one that fails, not the passing stress of the largest bars.
// Otherwise a cell whose bars have no area is no check made: the section
// prints that one, without area or stress.
NukedashiCell nukedashiCell(DesignData& d, int ichi) {
    NukedashiCell best, governing;
    for (int row = 1; row <= d.MomentBunkatsu + 1; ++row)
        for (int col = 1; col <= 3; ++col) {
            const double as = d.TekkinAs(row, col, ichi, 0);
            if (as > best.As) best = {row, col, as};
            if (NukedashiRow(d, ichi, row) && as > 0.0 &&
                (governing.As == 0.0 || as < governing.As))
                governing = {row, col, as};
        }
    if (governing.As > 0.0) {
        Cal_NukedashiSigma(d, ichi, governing.As);
        if (d.NukedashiSigma(ichi - 42) >= d.KihonJouken.KyoyouOuryoku(1)) return governing;
    }
    if (const auto none = nukedashiNotMade(d, ichi)) return *none;
    Cal_NukedashiSigma(d, ichi, best.As);
    return best;
}

// σst as printed (8, 1): a stress over σsa never reads as σsa's own figure,
// nor does one within it (179.96 would print 180.0, and a stress equal to
// its allowable value fails): such a stress prints with the decimals it is
// held with (0.001).
std::string nukedashiSigmaText(const DesignData& d, int ichi) {
    const double sigma = d.NukedashiSigma(ichi - 42);
    const double sigmaSa = d.KihonJouken.KyoyouOuryoku(1);
    const std::string text = data::FormatKetaVerdict(8, 1, sigma, sigmaSa, sigma > sigmaSa);
    if (sigma < sigmaSa && Val(text) >= sigmaSa) return data::FormatKetaOfValue(8, 1, sigma, 3);
    return text;
}

// The spacing of the chosen bars: two sizes alternate at half the standard
// pitch, and a double pitch set in the editor (whose cell holds half the
// tabulated area) doubles it, so that the spacing stands beside the area it
// gives.
double nukedashiPitch(const DesignData& d, const NukedashiCell& c, int ichi) {
    double pitch = d.HaikinKei2(c.row, c.col, ichi, 0) != 0 ? d.TekkinPitch / 2.0 : d.TekkinPitch;
    if (d.HaikinFlag(c.row, c.col, ichi, 0) & kBaiPitchBit) pitch *= 2.0;
    return pitch;
}

// Out_NukedashiKyo: the stress table of one location into the report.
void Out_NukedashiKyo(DesignData& d, ReportFile& r, const data::RebarLocation& at) {
    if (!locationExists(d, at)) return;
    const int ichi = at.loc, cs = at.cellSet();
    const int P = points(d, ichi);
    if (isPartition(ichi)) {
        const NukedashiCell c = nukedashiCell(d, ichi);
        r.pageBlock("1行.pfm");
        r.field("00", "  " + d.HaikinName(ichi));
        r.block("k4抜出.pfm");
        r.field("10", nukedashiTitle(ichi));
        r.field("00", 8, 3, d.NukedashiKajuu(ichi - 42).Td);
        r.field("01", "D" + std::to_string(d.HaikinKei(c.row, c.col, ichi, 0)));
        if (d.HaikinKei2(c.row, c.col, ichi, 0) != 0)
            r.field("02", ",D" + std::to_string(d.HaikinKei2(c.row, c.col, ichi, 0)));
        r.field("03", 5, 1, nukedashiPitch(d, c, ichi));
        r.field("04", data::formatKetaIfComputed(!c.notMade, 8, 3, c.As));
        r.field("05", c.notMade ? data::notComputedText(8) : nukedashiSigmaText(d, ichi));
    } else {
        r.pageBlock("1行.pfm");
        r.field("00", "  " + data::rebarLocationName(d, at));
    }
    r.tableHeader("配筋表H.pfm");
    r.block("配筋表H.pfm");
    const int KM = d.KetaMoment;
    bool anyNotMade = false;
    for (int l : momentLines(d, ichi))
        for (int h = P; h >= 1; --h) {
            if (h == 1)
                r.closingBlock("配筋表.pfm");
            else
                r.block("配筋表.pfm");
            r.field("00", std::string(h == P ? lineLabel(l) : "   ") + std::to_string(h));
            r.field("04", 8, KM, moment(d, h, l, ichi, cs));
            r.field("02", data::FormatDepthText(d.HaikinYuukouAtsu(h, l, ichi, cs)));
            r.field("03", 5, 2, d.TekkinAsn(h, l, ichi, 1, cs));
            const bool made = !data::barsWithoutArea(d, {h, l, ichi, cs});
            anyNotMade = anyNotMade || !made;
            r.field("05", barText(d, h, l, ichi, cs));
            r.field("06", 5, 1, d.HaikinPitch(h, l, ichi, cs));
            r.field("07", data::formatKetaIfComputed(made, 6, 2, d.TekkinAs(h, l, ichi, cs)));
            r.field("08", data::formatKetaIfComputed(made, 6, 3, d.HaikinSigma(h, l, ichi, cs)));
            r.field("09",
                    data::formatKetaIfComputed(made, 6, 1, d.HaikinSigmaSKyo(h, l, ichi, cs)));
            r.field("10",
                    data::formatKetaIfComputed(made, 6, 2, d.HaikinSigmaCKyo(h, l, ichi, cs)));
        }
    // The notes close the table (lines of text after its last row).
    if (anyNotMade) notMadeLine(r, data::rebarLocationName(d, at), "---の点は", "応力度");
    if (isPartition(ichi) && nukedashiNotMade(d, ichi))
        notMadeLine(r, d.HaikinName(ichi), "", "抜け出し");
    r.endTableHeader();
    if (isHorizontalWall(ichi)) {
        r.block("3行.pfm");
        r.field("01", "    注）　Ⅰ　～Ⅲ　：修正前　中間部の版");
        r.field("02", "    注）　Ⅰ’～Ⅲ’：修正後　側壁隅角部の版");
    }
}

// Out_CsvNukedashiKyo: the same location's block of Chk_SyousaKyoN.csv: a
// label, blanks to the next 14-column print zone, the value.
void Out_CsvNukedashiKyo(DesignData& d, TextFileWriter& w, const data::RebarLocation& at) {
    if (!locationExists(d, at)) return;
    const int ichi = at.loc, cs = at.cellSet();
    const int P = points(d, ichi);
    auto labelled = [&](const std::string& label, const std::string& value) {
        w.write(label);
        w.nextZone();
        w.write(value);
        w.newLine();
    };
    if (isPartition(ichi)) {
        const NukedashiCell c = nukedashiCell(d, ichi);
        w.writeLine(d.HaikinName(ichi));
        w.writeLine(nukedashiTitle(ichi));
        labelled("Td", FormatKeta(8, 3, d.NukedashiKajuu(ichi - 42).Td));
        std::string bar = "D" + std::to_string(d.HaikinKei(c.row, c.col, ichi, 0));
        if (d.HaikinKei2(c.row, c.col, ichi, 0) != 0)
            bar += ",D" + std::to_string(d.HaikinKei2(c.row, c.col, ichi, 0));
        w.writeLine(bar + "@" + FormatKeta(5, 1, nukedashiPitch(d, c, ichi)));
        labelled("TAs", data::formatKetaIfComputed(!c.notMade, 8, 3, c.As));
        labelled("σst", c.notMade ? data::notComputedText(8) : nukedashiSigmaText(d, ichi));
    } else {
        w.writeLine(data::rebarLocationName(d, at));
    }
    for (int l : momentLines(d, ichi))
        for (int h = P; h >= 1; --h) {
            w.writeLine(std::string(h == P ? lineLabel(l) : "   ") + std::to_string(h));
            const bool made = !data::barsWithoutArea(d, {h, l, ichi, cs});
            labelled("M(kN･m)", FormatKeta(8, d.KetaMoment, moment(d, h, l, ichi, cs)));
            labelled("σs",
                     data::formatKetaIfComputed(made, 6, 1, d.HaikinSigmaSKyo(h, l, ichi, cs)));
            labelled("σc",
                     data::formatKetaIfComputed(made, 6, 2, d.HaikinSigmaCKyo(h, l, ichi, cs)));
        }
}

// --- ChkK4.csv ----------------------------------------------------------------------------

void writeChkK4(const DesignData& d, const std::filesystem::path& file) {
    TextFileWriter w(file, Durability::Replaceable);
    w.writeLine("");
    w.writeLine(",\"部材名\",\"M\",\"σs\",\"σc\"");
    const char* const csvLine[] = {"", "Ⅰ", "Ⅱ", "Ⅲ", "Ⅰ'", "Ⅲ'"};
    // "label","line-row","M","σs","σc", composed in one buffer whose room is
    // kept from line to line: the label and the line first, a text of a
    // few kinds that comes again and again (converted to code page 932
    // once), then the rest in plain ASCII.
    std::string line;
    auto cell = [&](const char* label, int ichi, int l, int h) {
        line.assign("\"");
        line += label;
        line += "\",\"";
        line += csvLine[l];
        line += '-';
        w.write(line);
        line.clear();
        char row[12];
        line.append(row, std::to_chars(row, row + sizeof row, h).ptr);
        line += "\",\"";
        data::appendFormatKeta(line, 8, d.KetaMoment, moment(d, h, l, ichi, 0));
        line += "\",\"";
        // Bars without area have no stresses: "---" in the width of each.
        if (data::barsWithoutArea(d, {h, l, ichi, 0})) {
            line += data::notComputedText(8) + "\",\"" + data::notComputedText(4) + '"';
            w.writeLine(line);
            return;
        }
        data::appendFormatKeta(line, 8, 3, d.HaikinSigmaSKyo(h, l, ichi, 0));
        line += "\",\"";
        data::appendFormatKeta(line, 4, 2, d.HaikinSigmaCKyo(h, l, ichi, 0));
        line += '"';
        w.writeLine(line);
    };
    const int P = d.MomentBunkatsu + 1;
    // Lines ascending, rows ascending within each.
    auto byLine = [&](const char* label, int ichi, std::initializer_list<int> lines, int rows) {
        for (int l : lines)
            for (int h = 1; h <= rows; ++h) cell(label, ichi, l, h);
    };
    // Rows ascending, lines 3, 2, 1 within each.
    auto byRow = [&](const char* label, int ichi, int rows) {
        for (int h = 1; h <= rows; ++h)
            for (int l : {3, 2, 1}) cell(label, ichi, l, h);
    };
    byLine("側壁鉛直内側", 3, {1, 2, 3}, P);
    byLine("側壁鉛直外側", 4, {1, 2, 3}, P);
    byLine("側壁水平内側", 1, {5, 4, 3, 2, 1}, P);
    byLine("側壁水平外側", 2, {5, 4, 3, 2, 1}, P);
    byLine("前壁鉛直内側", 11, {1, 2, 3}, P);
    byLine("前壁鉛直外側", 12, {1, 2, 3}, P);
    byLine("前壁水平内側", 9, {5, 4, 3, 2, 1}, P);
    byLine("前壁水平外側", 10, {5, 4, 3, 2, 1}, P);
    for (auto [room, first] : {std::pair{"A", 51}, {"C", 59}, {"B", 55}}) {
        const std::string r(room);
        const std::string heikouUe = "底版" + r + "室法平上側",
                          heikouShita = "底版" + r + "室法平下側";
        const std::string chokuUe = "底版" + r + "室法直上側",
                          chokuShita = "底版" + r + "室法直下側";
        byLine(heikouUe.c_str(), first + 2, {1, 2, 3}, 5);
        byLine(heikouShita.c_str(), first + 3, {1, 2, 3}, 5);
        byRow(chokuUe.c_str(), first, 5);
        byRow(chokuShita.c_str(), first + 1, 5);
    }
    byLine("法直隔壁(横隔壁)鉛直", 44, {1, 2, 3}, P);
    byRow("法直隔壁(横隔壁)水平", 43, P);
    byLine("法平隔壁(縦隔壁)鉛直", 46, {1, 2, 3}, P);
    byRow("法平隔壁(縦隔壁)水平", 45, P);
    w.close();
}

}  // namespace

K4Result Out_K4Kyo(DesignData& d, Prompt& prompt, HaikinMode mode, const Clock& clock) {
    K4Result result;
    // 1. Every selection before anything is written.
    std::vector<data::RebarLocation> order = wallLocations(d);
    if (hasPartitions(d))
        for (int i = 43; i <= 46; ++i) order.emplace_back(i, 0);
    for (auto p : slabLocations(d, 0)) order.push_back(p);
    if (d.Teitou == data::TeitouKbn::Teitou)
        for (auto p : slabLocations(d, 1)) order.push_back(p);
    if (hasFooting(d)) order.emplace_back(0, 0);
    for (const data::RebarLocation& at : order) {
        const TekkinKyoResult t = Cal_TekkinKyo(d, prompt, mode, at);
        if (!t.ok) {
            result.ok = false;
            result.message = t.message;
            return result;
        }
    }

    ReportFile r(d.AppPath, "K4.pdt", "部材の設計", clock);
    TextFileWriter syousa(d.AppPath / kChkSyousa, Durability::Replaceable);
    r.heading(0, "部材の設計");
    r.pageBlock("1行.pfm");
    Out_K4YuukouAtsu(d, r);
    r.heading(1, "応力度計算");
    r.pageBlock("LB_231.PFM", "LB_230.pzk");
    // The modular ratio and the width of the strip the stresses are of.
    r.field("01", 2, 0, kYoungHi);
    r.field("02", 3, 0, kBuzaiHaba / 10.0);
    r.heading(1, "側壁");
    auto both = [&](const data::RebarLocation& at) {
        Out_NukedashiKyo(d, r, at);
        Out_CsvNukedashiKyo(d, syousa, at);
    };
    for (const data::RebarLocation& at : wallLocations(d)) both(at);
    if (hasPartitions(d)) {
        r.heading(1, "隔壁");
        for (int i = 43; i <= 46; ++i) both({i, 0});
    }
    r.heading(1, d.Teitou != data::TeitouKbn::Hyoujun ? "底版－標準方向" : "底版");
    for (const data::RebarLocation& at : slabLocations(d, 0)) both(at);
    if (headSlab(d)) {
        r.heading(1, "底版－堤幹方向");
        for (const data::RebarLocation& at : slabLocations(d, 1)) both(at);
    }
    if (hasFooting(d)) {
        r.heading(1, "フーチング");
        Out_FootingKyo(d, r);
    }
    moments::Out_HaikinKekka(d, r);
    // The bottom-slab plans of the member check (the one state of the
    // method) and of the chosen bars.
    Out_TeibanAllSyousa(d, r, kState, "照査－底版(法直方向の検討)", "照査－底版(法平方向の検討)");
    Out_TeibanAllHaikin(d, r);
    r.close();
    result.written.push_back(r.path());
    syousa.close();
    result.written.push_back(syousa.path());
    writeChkK4(d, d.AppPath / kChkK4);
    result.written.push_back(d.AppPath / kChkK4);
    return result;
}

}  // namespace zuv::design::kyoyou
