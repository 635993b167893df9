// The cumulative-damage judgement tables of K5.pdt: concrete and bars of a
// member line (Hirou20H, Hirou20, Hirou21) and the shear of a footing
// (Hirou22H, Hirou22, Hirou23).
#include <string>

#include "data/not_computed.h"
#include "data/number_text.h"
#include "data/room_layout.h"
#include "design/fatigue/fatigue_life.h"
#include "design/fatigue/hirou.h"
#include "design/fatigue/k5_sections.h"

namespace zuv::design::fatigue {

using data::FormatKeta;

namespace {

// The name of the critical point of a bending block: the member line, then
// for the wall and the rooms the bar direction and the section.
std::string ruisekiName(const data::DesignData& d, int m, int direction, int dirCode, int posCode) {
    const int n = data::Get_Shitsusuu(d, direction);
    const std::string part = posCode == 1 ? "スパン部" : "支点部";
    if (m == data::HirouBuzaiKbn::Sokuheki)
        return WallName(d, direction) + (dirCode == 1 ? "鉛直方向" : "平行方向") + part;
    if (m >= 1 && m <= n) {
        const bool first = dirCode == 1;
        const bool hyoujun = direction == data::HoukouKbn::Hyoujun;
        return "底版" + HeyaName(m, direction) +
               (first == hyoujun ? "法線直角方向" : "法線平行方向") + part;
    }
    return Get_HirouLineName(d, m, direction);
}

// What one table shows: the ranges, lives and cycles per rank, and the
// summary with the terms of the ratio.
struct RuisekiTable {
    const data::Array1<double, 0, 15>* range;  // σr(k) or Vr(k)
    const data::Array1<double, 0, 15>* life;   // N(k)
    int rank;                                  // R
    int extra;                                 // E
    const RuisekiKekka* kekka;
};

void writeRows(const data::DesignData& d, data::ReportFile& r, const RuisekiTable& t,
               const data::NamiHirouRec& nami, const char* rowTemplate) {
    const int rows = t.extra > 0 ? t.extra : t.rank;
    for (int row = 1; row <= rows; ++row) {
        r.block(rowTemplate);
        r.field(0, 7, 3, nami.Ti(row, 1));
        // A rank without cycles adds no equivalent cycles. One between
        // counted ranks is passed over by the rank check: it has no stress
        // range worked out (not one of 0). The largest wave (rank 1) always
        // has its range and life, worked out by the screening: they are the
        // σr of the ratio, printed above and below the table.
        const bool noCycles = row != t.extra && !(nami.Ti(row, 0) > 0.0);
        if (noCycles && row != 1) {
            r.field(1, data::notComputedText(8));
            r.field(2, Get_JumyouText(d, 0.0));
            r.field(3, 13, 3, 0.0);
            r.field(4, "     0");
            continue;
        }
        r.field(1, 8, 3, (*t.range)(row));
        r.field(2, Get_JumyouText(d, (*t.life)(row)));
        if (row == t.extra) {
            r.field(3, "     --------");
            r.field(4, " ----------- ");
        } else if (noCycles) {
            r.field(3, 13, 3, 0.0);
            r.field(4, "     0");
        } else {
            r.field(3, 13, 3, nami.Ti(row, 0));
            // A rank with cycles but no stress range (no life) adds none:
            // 0, as the rows without cycles print it, not the dashes of no
            // life.
            const double cycles = t.kekka->cycles(row);
            r.field(4, cycles > 0.0 ? Get_JumyouText(d, cycles) : std::string("     0"));
        }
    }
}

// The summary block; the caller adds the numbers of the strength's formula.
void writeSummary(const data::DesignData& d, data::ReportFile& r, const RuisekiTable& t,
                  const char* summaryTemplate) {
    const RuisekiKekka& k = *t.kekka;
    // Without a strength there is no ratio: dashes, and not satisfied.
    const std::string strength =
        k.kyoudoNashi ? data::notComputedText(8) : FormatKeta(8, 3, k.strength);
    r.block(summaryTemplate);
    // No equivalent cycles at all (the counted ranks have no cycles) is a
    // sum of 0, as the rows print it, not the dashes of no life.
    r.field(0, k.neq > 0.0 ? Get_JumyouText(d, k.neq) : std::string("     0"));
    r.field(1, strength);
    // A damage above 1.0 never prints as 1.00 beside "＞ 1.0".
    r.field(2, k.kyoudoNashi ? data::notComputedText(5)
                             : data::FormatKetaVerdict(5, 2, k.ratio, 1.0, !k.satisfied()));
    // γi and γb enter the damage as they are held: printed with the
    // decimals they have where two would round them.
    r.field(10, data::FormatKetaOfValue(4, 2, d.KouzouKeisuu.Hirou));
    r.field(11, 8, 3, (*t.range)(1));
    r.field(12, strength);
    r.field(13, data::FormatKetaOfValue(4, 2, d.BuzaiKeisuu.MageHirou));
    r.field(3, k.satisfied() ? "≦ 1.0" : "＞ 1.0");
    r.field(77, k.satisfied() ? "OK" : "OUT");
}

// The strength f at Neq of the concrete, with the numbers of its formula
// (Cal_RuisekiCon): c = 0.85・f'cd(1 − |σp|/f'cd), f = c(1 − log Neq / 10),
// log Neq taken as 0 where the counted ranks have no cycles.
std::string concreteStrengthLine(const data::DesignData& d, const data::HirouMageBlock& b) {
    return "f = 0.85(f'cd － |σp|)(1 － log Neq/10)   f'cd = " +
           FormatKeta(0, 1, Get_HirouZairyou(d).fd) + "   σp = " + FormatKeta(0, 3, b.SigmaP) +
           " N/mm$U2$Z" + (b.Neq > 0.0 ? "" : "   (Neq = 0: log Neq = 0)");
}

// The same of the bars (Cal_RuisekiTekkin): the strength at Neq cycles, at one
// cycle where the counted ranks have none.
std::string barStrengthLine(const data::DesignData& d, const data::HirouMageBlock& b) {
    return "f = 10$Uα$Z・190(1 － |σp|/fud)/(γs・Neq$Uk$Z)   α = " + FormatKeta(0, 3, b.Alpha) +
           "  σp = " + FormatKeta(0, 3, b.SigmaP) +
           "  fud = " + data::Format(Get_HirouZairyou(d).fud, "0") +
           "  γs = " + data::FormatKetaOfValue(0, 2, d.ZairyouKeisuu.GsHirou) +
           "  k = " + data::Format(kBarK, "0.00") +
           (b.Neq > 0.0 ? "" : "  (Neq = 0: Neq$Uk$Z = 1)");
}

// The concrete or bar table of a bending block.
void writeMage(const data::DesignData& d, data::ReportFile& r, int m, int direction,
               const data::HirouMageBlock& b, const RuisekiKekka& k,
               const std::string& strengthLine) {
    const RuisekiTable t{&b.SigmaR, &b.N, b.Rank, b.RankNext, &k};
    r.pageBlock("1行.pfm");
    r.field(0, "  " + ruisekiName(d, m, direction, b.Dir, b.Ten));
    r.block("Hirou20H-1.pfm");
    r.field(1, 8, 3, b.SigmaR(1));
    r.field(2, 8, 3, b.SigmaP);
    // N1 of the rows' conversion, as the table prints it in the first row.
    r.field(3, Get_JumyouText(d, b.N(1)));
    r.tableHeader("Hirou20H-2.pfm");
    r.block("Hirou20H-2.pfm");
    writeRows(d, r, t, d.NamiHirou(direction), "Hirou20.pfm");
    r.endTableHeader();
    writeSummary(d, r, t, "Hirou21.pfm");
    r.field(20, strengthLine);
}

}  // namespace

void Out_HirouConcrete(data::DesignData& d, data::ReportFile& r, int m, int direction) {
    data::HirouMageBlock& b = d.HirouMember(m).Con;
    const RuisekiKekka k = Cal_RuisekiCon(d, b, d.NamiHirou(direction));
    storeRuiseki(k, b);
    writeMage(d, r, m, direction, b, k, concreteStrengthLine(d, b));
}

void Out_HirouTekkin(data::DesignData& d, data::ReportFile& r, int m, int direction) {
    data::HirouMageBlock& b = d.HirouMember(m).Tek;
    const RuisekiKekka k = Cal_RuisekiTekkin(d, b, d.NamiHirou(direction));
    storeRuiseki(k, b);
    writeMage(d, r, m, direction, b, k, barStrengthLine(d, b));
}

void Out_HirouSendan(data::DesignData& d, data::ReportFile& r, int m, int direction) {
    data::HirouSendanBlock& b = d.HirouMember(m).Sen;
    // The ranks and cycles of the direction being verified.
    const data::NamiHirouRec& nami = d.NamiHirou(direction);
    const RuisekiKekka k = Cal_RuisekiSendan(d, b, nami);
    storeRuiseki(k, b);
    const RuisekiTable t{&b.Vrd, &b.N, b.Rank, b.RankNext, &k};
    r.pageBlock("Hirou22H-1.pfm");
    r.field(10, "せん断による疲労破壊の判定");
    r.field(0, m == data::HirouBuzaiKbn::UmiFooting ? "港外側フーチング" : "港内側フーチング");
    r.field(1, 8, 3, b.Vrd(1));
    r.field(2, 8, 3, b.Vpd);
    // Vcd of the equivalent cycles and of Vrcd.
    r.field(3, 8, 3, b.Vcd);
    r.block("Hirou22H-2.pfm");
    writeRows(d, r, t, nami, "Hirou22.pfm");
    writeSummary(d, r, t, "Hirou23.pfm");
    r.field(20, 8, 3, b.Vcd);
    r.field(21, 8, 3, b.Vpd);
}

}  // namespace zuv::design::fatigue
