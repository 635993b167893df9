#include "design/limit_state/k4_ultimate.h"

#include <cmath>
#include <set>
#include <string>

#include "data/not_computed.h"
#include "data/number_text.h"
#include "design/limit_state/k4_rows.h"

namespace zuv::design {

using data::DesignData;
using data::FormatKeta;
using data::ReportFile;
using namespace k4;

namespace {

int caseOf(bool jishin) { return jishin ? data::JoutaiKbn::Jishin : data::JoutaiKbn::Syuukyoku; }

// Whether any cell the table would list carries a moment of the case. The
// columns are taken both as listed and as numbered 1..lineCount, so a table
// whose listed (corner-corrected) lines carry moments is never left out.
bool hasMoment(const DesignData& d, const K4Layout& k, int jcase) {
    std::set<int> columns(k.columns.begin(), k.columns.end());
    for (int c = 1; c <= k.lineCount; ++c) columns.insert(c);
    for (int p = 1; p <= k.points; ++p)
        for (int c : columns)
            if (std::abs(momentOrZero(d.HaikinMoment(p, c, k.cells.loc, jcase, k.cells.set))) >
                1e-5)
                return true;
    return false;
}

}  // namespace

bool Out_HaikinSyuu(DesignData& d, ReportFile& r, const data::RebarLocation& at, bool jishin,
                    bool newPage) {
    const K4Layout k = k4Layout(d, at);
    if (!k.exists) return false;
    const int jcase = caseOf(jishin);
    if (!hasMoment(d, k, jcase)) return false;
    const bool quay = d.Kouzou == data::KouzouKbn::Keisengan;

    if (newPage) {
        r.pageBlock("1行.pfm");
    } else {
        r.block("1行.pfm");
        r.block("1行.pfm");
    }
    if (jishin)
        r.field(0, " 終局時(地震時)");
    else if (quay)
        r.field(0, " 終局時(" + d.JoujiName + ")");
    else
        r.field(0, " 終局時");
    const std::string suffix = jishin ? "－地震時" : quay ? "－" + d.JoujiName : "";
    r.indexEntry(2, k.name + suffix);
    r.block("1行.pfm");
    r.field(0, "  " + k.name);

    bool mark = false;
    for (int c : k.columns)
        for (int p = 1; p <= k.points; ++p)
            if (komeMark(d, k.cells.cell(p, c))) mark = true;
    r.tableHeader("G配筋終H.pfm");
    r.block("G配筋終H.pfm");
    ultimateHead(r, d, jcase);
    if (mark) r.field(77, "※  使用限界状態より決定");

    for (int c : k.columns) {
        for (int p = k.points; p >= 1; --p) {
            if (p == 1)
                r.closingBlock("G配筋終.pfm");
            else
                r.block("G配筋終.pfm");
            r.field(0, rowLabel(c, p, p == k.points));
            ultimateFields(r, d, k.cells.cell(p, c), jcase, rowBars(d, k.cells.cell(p, c)));
            r.field(10, komeMark(d, k.cells.cell(p, c)) ? "※" : "  ");
        }
    }
    // The note closes the table (a line of text after its last row).
    notMadeNote(r, d, k, "曲げ");
    r.endTableHeader();
    if (k.cornerNotes) writeCornerNotes(r);
    return true;
}

void Out_CsvMud(const DesignData& d, SyousaCheckFile& f, const data::RebarLocation& at,
                bool jishin) {
    const K4Layout k = k4Layout(d, at);
    const auto [loc, s] = k.cells;
    if (!k.exists) return;
    const int jcase = caseOf(jishin);
    f.line(k.name);
    for (int c : k.columns) {
        for (int p = k.points; p >= 1; --p) {
            f.line(rowLabel(c, p, p == k.points));
            f.value("Md(kN･m)", ketaOrNa(8, d.KetaMoment, d.HaikinMoment(p, c, loc, jcase, s)));
            // A cell whose earthquake capacity was computed without a moment
            // of the case (a breakwater's cell whose bars the serviceability
            // state raised) prints it with its ratio and mark.
            if (ultimateChecked(d, k.cells.cell(p, c), jcase) ||
                (jishin && hasBars(d, k.cells.cell(p, c)) &&
                 d.HaikinMudJishinZumi(p, c, loc, s) == 1)) {
                f.value("Mud(kN･m)", FormatKeta(8, 3, d.HaikinMud(p, c, loc, jcase, s)));
                const bool kome = (d.HaikinFlag(p, c, loc, s) & kSiyouBit) != 0;
                f.value("γi･Md/Mud", FormatKeta(4, 2, d.HaikinMudHi(p, c, loc, jcase, s)),
                        kome ? "※" : "");
            } else {
                f.value("Mud(kN･m)", data::notComputedText(8));
                f.value("γi･Md/Mud", data::notComputedText(4));
            }
        }
    }
}

}  // namespace zuv::design
