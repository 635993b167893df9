#include "design/limit_state/k4_service.h"

#include <string>

#include "data/not_computed.h"
#include "data/number_text.h"
#include "design/limit_state/k4_rows.h"
#include "design/limit_state/section_checks.h"

namespace zuv::design {

using data::DesignData;
using data::FormatKeta;
using data::ReportFile;
using namespace k4;

namespace {

// The head of the three tables: page, title, location name, table head.
void tableHead(ReportFile& r, const K4Layout& k, bool newPage, const char* title,
               const char* headTpl, bool chloride) {
    if (newPage) {
        r.pageBlock("1行.pfm");
    } else {
        r.block("1行.pfm");
        r.block("1行.pfm");
    }
    r.field(0, title);
    r.block("1行.pfm");
    r.field(0, "  " + k.name);
    if (chloride) r.block("1行.pfm");
    r.tableHeader(headTpl);
    r.block(headTpl);
}

// The row template; the row of point 1 closes its column.
void rowBlock(ReportFile& r, const char* tpl, int point) {
    if (point == 1)
        r.closingBlock(tpl);
    else
        r.block(tpl);
}

// The table's end: the sentence on the cells of bars without area, whose
// `check` was not made, "$H", and the corner notes after horizontal
// side-wall bars.
void tableEnd(ReportFile& r, const DesignData& d, const K4Layout& k, const char* check) {
    // The note closes the table (a line of text after its last row): it is
    // no caption of the table after it.
    notMadeNote(r, d, k, check);
    r.endTableHeader();
    if (k.cornerNotes) writeCornerNotes(r);
}

// The chloride table and lines exist for the location: the check is on and
// the location's face carries a surface concentration.
bool chlorideChecked(const DesignData& d, const K4Layout& k, int loc) {
    return k.exists && d.EnkabutsuKentouSw == data::EnkabutsuKbn::Ari &&
           d.Enka.C0(chlorideFace(loc)) >= 0.0001;
}

}  // namespace

void Out_HaikinSiyouW(DesignData& d, ReportFile& r, const data::RebarLocation& at, bool newPage) {
    const K4Layout k = k4Layout(d, at);
    const auto [loc, s] = k.cells;
    if (!k.exists) return;
    tableHead(r, k, newPage, " 使用時(ひび割れ)", "G配筋使H.pfm", false);
    crackHead(r, d);
    for (int c : k.columns) {
        for (int p = k.points; p >= 1; --p) {
            rowBlock(r, "G配筋使.pfm", p);
            r.field(0, rowLabel(c, p, p == k.points));
            crackFields(r, d, k.cells.cell(p, c), rowBars(d, k.cells.cell(p, c)));
            // The limit Wlim = k × c = its value, on the second row. The
            // cover prints with the decimals it has (one at least): the
            // middle of a partition wall 0.225 m thick lies 11.25 cm in, and
            // 11.3 would read a limit 0.0452 beside the 0.0450 worked out.
            if (p == k.points - 1) {
                const double cover = d.TekkinKaburi(loc, s);
                r.field(10, "  " + wlimFactorText(Get_WaKeisu(d, loc)) + "×" +
                                data::formatFixed(cover, data::KetaOfValue(cover, 1)) + "=" +
                                data::Format(d.HaikinWlim(loc, s), "0.0000"));
            }
        }
    }
    tableEnd(r, d, k, "ひび割れ");
}

bool Out_HaikinSiyouCl(DesignData& d, ReportFile& r, const data::RebarLocation& at, bool newPage) {
    const K4Layout k = k4Layout(d, at);
    const auto [loc, s] = k.cells;
    if (!chlorideChecked(d, k, loc)) return false;
    const ChlorideConstants constants = chlorideConstants(d, d.Enka.C0(chlorideFace(loc)));
    tableHead(r, k, newPage, " 使用時(塩化物イオン)", "G配筋使2H.pfm", true);
    chlorideHead(r, d);
    for (int c : k.columns) {
        for (int p = k.points; p >= 1; --p) {
            rowBlock(r, "G配筋使2.pfm", p);
            r.field(0, rowLabel(c, p, p == k.points));
            chlorideFields(r, d, k.cells.cell(p, c), constants);
        }
    }
    tableEnd(r, d, k, "塩化物イオン");
    return true;
}

bool Out_HaikinSiyouSc(DesignData& d, ReportFile& r, const data::RebarLocation& at, bool newPage) {
    const K4Layout k = k4Layout(d, at);
    if (!k.exists || d.Kijun2007Sw != data::KijunKbn::H19) return false;
    tableHead(r, k, newPage, " 使用時(圧縮応力)", "G配筋表GcH.pfm", false);
    compressionHead(r, d);
    for (int c : k.columns) {
        for (int p = k.points; p >= 1; --p) {
            rowBlock(r, "G配筋表Gc.pfm", p);
            r.field(0, rowLabel(c, p, p == k.points));
            compressionFields(r, d, k.cells.cell(p, c), rowBars(d, k.cells.cell(p, c)));
        }
    }
    tableEnd(r, d, k, "圧縮応力度");
    return true;
}

void Out_CsvW(const DesignData& d, SyousaCheckFile& f, const data::RebarLocation& at) {
    const K4Layout k = k4Layout(d, at);
    const auto [loc, s] = k.cells;
    if (!k.exists) return;
    f.line(k.name);
    for (int c : k.columns) {
        for (int p = k.points; p >= 1; --p) {
            f.line(rowLabel(c, p, p == k.points));
            f.value("Ms(kN･m)", ketaOrNa(8, d.KetaMoment, d.HaikinMoment(p, c, loc, 2, s)));
            f.value("W ひび割れ幅(cm)", checked(d, k.cells.cell(p, c), data::JoutaiKbn::Siyou)
                                            ? FormatKeta(6, 4, d.HaikinW(p, c, loc, s))
                                            : data::notComputedText(6));
        }
    }
}

void Out_CsvCl(const DesignData& d, SyousaCheckFile& f, const data::RebarLocation& at) {
    const K4Layout k = k4Layout(d, at);
    const auto [loc, s] = k.cells;
    if (!chlorideChecked(d, k, loc)) return;
    f.line("使用時－鋼材位置における塩化物イオン濃度の検討");
    f.line(k.name);
    for (int c : k.columns) {
        for (int p = k.points; p >= 1; --p) {
            f.line(rowLabel(c, p, p == k.points));
            f.value("γi・Cd/Clim", checked(d, k.cells.cell(p, c), data::JoutaiKbn::Siyou)
                                       ? FormatKeta(9, 2, d.EnkaKekka(p, c, loc, s).Hi)
                                       : data::notComputedText(9));
        }
    }
}

}  // namespace zuv::design
