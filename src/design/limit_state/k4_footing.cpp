#include "design/limit_state/k4_footing.h"

#include <cmath>
#include <string>
#include <vector>

#include "data/not_computed.h"
#include "data/number_text.h"
#include "design/limit_state/k4_layout.h"
#include "design/limit_state/k4_rows.h"
#include "design/limit_state/section_checks.h"
#include "platform/units.h"
#include "platform/vb_number.h"

namespace zuv::design {

using data::DesignData;
using data::FormatKeta;
using data::ReportFile;
using namespace k4;

namespace {

constexpr int kFooting = data::HaikinIchi::Footing;

// Section numbers in the order the sub-sections are written.
constexpr const char* kNumbers[] = {" i)",  " ii)",  " iii)",  " iv)", " v)",
                                    " vi)", " vii)", " viii)", " ix)", " x)"};

// The footing sides present (moment-line columns 1 seaward, 2 landward).
std::vector<int> sidesOf(const DesignData& d) {
    switch (d.FootingData(0).Kbn) {
        case data::FootingKbn::Ryougawa: return {1, 2};
        case data::FootingKbn::Umigawa: return {1};
        case data::FootingKbn::Rikugawa: return {2};
        default: return {};
    }
}

const std::string& sideName(const DesignData& d, int side) { return d.UmiRikuName(side - 1); }

// Row 1 (upper bars): the side name and "上"; row 2: as many blanks as the
// side name is wide and "下", so that the two marks align.
std::string footingRowLabel(const DesignData& d, int side, int row) {
    const std::string& name = sideName(d, side);
    if (row == 1) return name + "上";
    return std::string(static_cast<std::size_t>(data::Get_ByteLen2(name)), ' ') + "下";
}

// "D22,D19", or "  D22  " for one size; "---" without bars.
std::string footingBarText(const DesignData& d, int row, int side) {
    if (!hasBars(d, data::RebarCell{row, side, kFooting, 0})) return data::kNotComputedText;
    const int k1 = d.HaikinKei(row, side, kFooting, 0);
    const int k2 = d.HaikinKei2(row, side, kFooting, 0);
    if (k2 != 0) return "D" + std::to_string(k1) + ",D" + std::to_string(k2);
    return "  D" + std::to_string(k1) + "  ";
}

// The cover (cm) in the limit Wlim = k × c: whole centimetres as an integer,
// a cover such as 7.5 cm with the decimals it has, so that the printed
// product is the limit printed beside it (7.5 as "8" would read
// 0.0035x8=0.0263).
std::string coverText(double cm) {
    static constexpr const char* kMasks[] = {"0", "0.0", "0.00"};
    double scale = 1.0;
    for (const char* mask : kMasks) {
        const double scaled = cm * scale;
        if (std::fabs(scaled - std::round(scaled)) < 1e-6) return data::Format(cm, mask);
        scale *= 10.0;
    }
    return data::Format(cm, "0.000");
}

// The crack-width limit wlim of a footing face (cm) beside the width w of
// its row: four decimals, as the widths print. A limit of more decimals
// (k × c with a cover of half centimetres: 0.0035 × 7.5 = 0.02625) may print
// at or above the figure of a width that lies over it (0.0263 beside
// 0.0263); the face is judged not satisfied there (w over `judged`, the
// limit of the check point's judgement), and the limit then prints with the
// decimals it has (0.02625), so that the row reads as it is judged.
std::string limitText(double w, double wlim, double judged) {
    const std::string four = data::Format(wlim, "0.0000");
    if (w > judged && Val(data::formatFixed(w, 4)) <= Val(four))
        return data::formatFixed(wlim, data::KetaOfValue(wlim, 4, 6));
    return four;
}

class FootingSection {
  public:
    FootingSection(DesignData& d, ReportFile& r) : d_(d), r_(r), sides_(sidesOf(d)) {}

    void write() {
        r_.pageBlock("1行.pfm");
        r_.block("1行.pfm");
        r_.block("1行.pfm");
        bending();
        crackWidth();
        if (d_.EnkabutsuKentouSw == data::EnkabutsuKbn::Ari) chloride();
        if (d_.Kijun2007Sw == data::KijunKbn::H19) compression();
        r_.block("1行.pfm");
        shear();
    }

  private:
    const char* nextNumber() {
        if (number_ >= 10)
            throw RuntimeError(ErrorKind::SubscriptOutOfRange,
                               "フーチングの検討の項番が足りません");
        return kNumbers[number_++];
    }
    bool quay() const { return d_.Kouzou == data::KouzouKbn::Keisengan; }
    // The bar text of a footing row: "  D22  " for one size.
    std::string bars(int row, int side) const { return footingBarText(d_, row, side); }

    // i) ultimate bending, the ordinary state and (quay walls) the earthquake.
    void bending() {
        r_.field(0, std::string(nextNumber()) + "終局時―曲げに対する検討");
        bool mark = false;
        for (int side : sides_)
            for (int row = 1; row <= 2; ++row)
                if (komeMark(d_, data::RebarCell{row, side, kFooting, 0})) mark = true;
        std::vector<int> states = {data::JoutaiKbn::Syuukyoku};
        if (quay()) states.push_back(data::JoutaiKbn::Jishin);
        for (int k : states) {
            r_.block("1行.pfm");
            if (quay()) {
                r_.block("1行.pfm");
                r_.field(0, "  " + (k == data::JoutaiKbn::Syuukyoku ? d_.JoujiName
                                                                    : std::string("地震時")));
            }
            r_.tableHeader("G配筋終H.pfm");
            r_.block("G配筋終H.pfm");
            ultimateHead(r_, d_, k);
            if (mark) r_.field(77, "※  使用限界状態より決定");
            for (int side : sides_)
                for (int row = 1; row <= 2; ++row) {
                    r_.block("G配筋終.pfm");
                    r_.field(0, footingRowLabel(d_, side, row));
                    ultimateFields(r_, d_, data::RebarCell{row, side, kFooting, 0}, k,
                                   bars(row, side));
                    r_.field(10,
                             komeMark(d_, data::RebarCell{row, side, kFooting, 0}) ? "※" : "  ");
                }
        }
        faceNotes("曲げ");
        r_.endTableHeader();
    }

    // ii) crack width under the serviceability state, with the limit
    // Wlim = k × c of each face (the minimum cover 7 cm unless the entered
    // covers are chosen).
    void crackWidth() {
        r_.block("1行.pfm");
        r_.block("1行.pfm");
        r_.field(0, std::string(nextNumber()) + "使用時―ひび割れに対する検討");
        r_.block("G配筋使H.pfm");
        crackHead(r_, d_);
        const double k = Get_WaKeisu(d_, kFooting);
        const auto& f = d_.FootingData(0);
        for (int side : sides_)
            for (int row = 1; row <= 2; ++row) {
                r_.block("G配筋使.pfm");
                r_.field(0, footingRowLabel(d_, side, row));
                crackFields(r_, d_, data::RebarCell{row, side, kFooting, 0}, bars(row, side));
                const double c =
                    d_.SiyouKaburiSw != 1 ? 7.0 : mToCm(row == 1 ? f.KaburiUe : f.KaburiShita);
                const double wlim = k * c;
                r_.field(10, wlimFactorText(k) + "x" + coverText(c) + "=" +
                                 limitText(d_.HaikinW(row, side, kFooting, 0), wlim,
                                           Get_FootingWlim(d_, row, 0)));
                d_.HaikinWlim(kFooting, 0) = wlim;
            }
        faceNotes("ひび割れ");
        r_.endTableHeader();
    }

    void chloride() {
        r_.block("1行.pfm");
        r_.block("2行.pfm");
        r_.field(0, std::string(nextNumber()) + "使用時―鋼材位置における塩化物イオン濃度の検討");
        r_.tableHeader("G配筋使2H.pfm");
        r_.block("G配筋使2H.pfm");
        chlorideHead(r_, d_);
        const ChlorideConstants constants = chlorideConstants(d_, d_.Enka.C0(4));
        for (int side : sides_)
            for (int row = 1; row <= 2; ++row) {
                r_.block("G配筋使2.pfm");
                r_.field(0, footingRowLabel(d_, side, row));
                chlorideFields(r_, d_, data::RebarCell{row, side, kFooting, 0}, constants);
            }
        faceNotes("塩化物イオン");
        r_.endTableHeader();
    }

    void compression() {
        r_.block("1行.pfm");
        r_.block("1行.pfm");
        r_.field(0, std::string(nextNumber()) + "使用時－圧縮応力度の検討");
        r_.tableHeader("G配筋表GcH.pfm");
        r_.block("G配筋表GcH.pfm");
        compressionHead(r_, d_);
        for (int side : sides_)
            for (int row = 1; row <= 2; ++row) {
                r_.block("G配筋表Gc.pfm");
                r_.field(0, footingRowLabel(d_, side, row));
                compressionFields(r_, d_, data::RebarCell{row, side, kFooting, 0}, bars(row, side));
            }
        faceNotes("圧縮応力度");
        r_.endTableHeader();
    }

    // The last lines of a table of the faces, closing it: each face whose
    // bars have no area (the bar table lacks them), named, with the check
    // not made.
    void faceNotes(const char* check) {
        for (int side : sides_)
            for (int row = 1; row <= 2; ++row) {
                if (!data::barsWithoutArea(d_, data::RebarCell{row, side, kFooting, 0})) continue;
                r_.block("1行.pfm");
                r_.field(0, footingNotMadeText(d_, row, side, check));
            }
    }

    std::string stateLabel(int k) const {
        switch (k) {
            case data::JoutaiKbn::Syuukyoku:
                return quay() ? "終局時 " + d_.JoujiName : std::string("終局時");
            case data::JoutaiKbn::Siyou: return "使用時";
            default: return "終局時 地震時";
        }
    }

    void rowBlock(const char* tpl, int row) {
        if (row == 2)
            r_.closingBlock(tpl);
        else
            r_.block(tpl);
    }

    // The shear checks of every side.
    void shear() {
        r_.pageBlock("3行.pfm");
        r_.field(2, std::string(nextNumber()) + "せん断に対する検討");
        const bool deep = d_.SendanModel != data::SendanKbn::Bou;
        for (int side : sides_) {
            const data::SendanHokyouRec& h = d_.SendanHokyou(side);
            if (side == 2 && d_.SendanHokyou(1).Kei > 0 && d_.SendanHokyou(2).Kei > 0 &&
                d_.SendanModel <= data::SendanKbn::Deep2002) {
                r_.pageBlock("5行.pfm");
                r_.field(4, " " + sideName(d_, side) + "フーチング");
            } else {
                r_.block("2行.pfm");
                r_.field(1, " " + sideName(d_, side) + "フーチング");
            }

            // Shear capacity of the concrete.
            std::vector<int> states = {data::JoutaiKbn::Syuukyoku};
            if (quay()) states.push_back(data::JoutaiKbn::Jishin);
            states.push_back(data::JoutaiKbn::Siyou);
            for (int k : states) {
                if (k == data::JoutaiKbn::Syuukyoku) {
                    r_.tableHeader("GSenH.pfm");
                    r_.block("GSenH.pfm");
                }
                r_.field(70, deep ? "βa" : "βn");
                r_.field(71, deep ? "fdd" : "fvcd");
                r_.block("GSenBT.pfm");
                r_.field(0, stateLabel(k));
                for (int row = 1; row <= 2; ++row) {
                    const data::FootingSendanRec& s = d_.FootingSendan(row, side, k);
                    rowBlock("GSenB.pfm", row);
                    r_.field(0, footingRowLabel(d_, side, row));
                    if (s.MiKeisan) {
                        r_.field(1, 8, d_.KetaMoment, s.Vd);
                        r_.field(2, 5, 1, d_.HaikinYuukouAtsu(row + 2, side, kFooting, 0));
                        notComputed({{9, 4},
                                     {10, 4},
                                     {3, 7},
                                     {4, 7},
                                     {5, deep ? 7 : 4},
                                     {6, 6},
                                     {7, 8},
                                     {8, 5}});
                        continue;
                    }
                    // γi and γb of the state, which Vcd and γi·Vd/Vcd take
                    // as they are held (the serviceability state's ratio
                    // takes its γi too).
                    r_.field(9, factorText(s.Gi));
                    r_.field(10, data::FormatKetaOfValue(4, 2, s.GbC));
                    r_.field(1, 8, d_.KetaMoment, s.Vd);
                    r_.field(2, 5, 1, d_.HaikinYuukouAtsu(row + 2, side, kFooting, 0));
                    r_.field(3, 7, 5, s.BetaD);
                    r_.field(4, 7, 5, s.BetaP);
                    r_.field(5, deep ? FormatKeta(7, 5, s.BetaA) : FormatKeta(4, 2, s.BetaN));
                    r_.field(6, 6, 3, deep ? s.Fdd : s.Fvcd);
                    r_.field(7, 8, d_.KetaMoment, s.Vcd);
                    // Without stirrups (no table of Vyd follows) Vyd is
                    // Vcd, and an ultimate state's γi·Vd/Vcd is the ratio
                    // judged: one over 1 never prints as 1.00.
                    if (k != data::JoutaiKbn::Siyou && h.Kei <= 0)
                        r_.field(8, data::FormatKetaVerdict(5, 2, s.HiC, 1.0, s.Hi > 1.0));
                    else
                        r_.field(8, 5, 2, s.HiC);
                }
            }
            r_.endTableHeader();

            // Capacity with the shear reinforcement of the side.
            if (h.Kei > 0) {
                std::vector<int> ult = {data::JoutaiKbn::Syuukyoku};
                if (quay()) ult.push_back(data::JoutaiKbn::Jishin);
                r_.block("GSen2.pfm");
                r_.field(0, "D" + std::to_string(h.Kei));
                // Aw is the entered number of bars (its box takes 0.01)
                // times the bar's area: a part of a bar is printed. Vsd
                // takes it, the spacing and the angle as they are held.
                r_.field(1, data::FormatKetaOfValue(0, 0, h.Honsuu) + "本");
                r_.field(2, data::FormatKetaOfValue(4, 0, h.Kankaku));
                r_.field(3, 5, 1, h.Aw);
                r_.field(4, data::KetaOfValue(h.Kakudo, 0) == 0
                                ? data::Format(h.Kakudo, "0")
                                : data::FormatKetaOfValue(0, 0, h.Kakudo));
                r_.tableHeader("GSenH2.pfm");
                r_.block("GSenH2.pfm");
                r_.field(80, deep ? "φ･Vsd" : "Vsd");
                for (int k : ult) {
                    r_.block("GSenBT2.pfm");
                    r_.field(0, stateLabel(k));
                    for (int row = 1; row <= 2; ++row) {
                        const data::FootingSendanRec& s = d_.FootingSendan(row, side, k);
                        rowBlock("GSenB2.pfm", row);
                        r_.field(0, footingRowLabel(d_, side, row));
                        if (s.MiKeisan) {
                            r_.field(1, 8, d_.KetaMoment, s.Vd);
                            notComputed({{12, 4},
                                         {14, 5},
                                         {20, 4},
                                         {7, 8},
                                         {15, 8},
                                         {16, 8},
                                         {17, 5},
                                         {9, 4}});
                            continue;
                        }
                        r_.field(12, 4, 2, s.Fwyd);
                        r_.field(14, 5, 1, s.Z);
                        r_.field(20, data::FormatKetaOfValue(4, 2, s.GbS));
                        r_.field(7, 8, d_.KetaMoment, s.Vcd);
                        r_.field(15, 8, d_.KetaMoment, s.Vsd);
                        r_.field(16, 8, d_.KetaMoment, s.Vyd);
                        // The ratio judged: one over 1 never prints as 1.00.
                        r_.field(17, data::FormatKetaVerdict(5, 2, s.Hi, 1.0, s.Hi > 1.0));
                        // γi and Vd of the ratio γi·Vd/Vyd.
                        r_.field(9, factorText(s.Gi));
                        r_.field(1, 8, d_.KetaMoment, s.Vd);
                    }
                }
                r_.endTableHeader();
            }

            // Serviceability: whether the stirrups must be checked, and their
            // stress increase against its limit.
            r_.block("1行.pfm");
            r_.field(0, "  使用時");
            r_.tableHeader("GSenH34.pfm");
            r_.block("GSenH34.pfm");
            for (int row = 1; row <= 2; ++row) {
                const data::FootingSendanRec& s =
                    d_.FootingSendan(row, side, data::JoutaiKbn::Siyou);
                rowBlock("GSenB34.pfm", row);
                r_.field(0, footingRowLabel(d_, side, row));
                r_.field(11, 8, d_.KetaMoment, s.Vd);
                r_.field(12, !s.MiKeisan ? FormatKeta(8, d_.KetaMoment, s.Vcd07)
                                         : data::notComputedText(8));
                r_.field(13, s.HitsuyouKbn == 1 ? "不要" : s.HitsuyouKbn == 0 ? "必要" : "----");
                const bool stirrups = footingStirrupStressShown(d_, row, side);
                r_.field(14,
                         stirrups ? FormatKeta(8, d_.KetaMoment, s.Vpd) : data::kNotComputedText);
                r_.field(16, stirrups ? FormatKeta(8, d_.KetaMoment, s.SigmaWpd)
                                      : data::kNotComputedText);
                // k2 and the limit σsl enter the check as they are held.
                r_.field(15, data::FormatKetaOfValue(4, 1, d_.K2Footing(side - 1)));
                r_.field(17, data::FormatKetaOfValue(8, d_.KetaMoment, d_.SigmaSlGendo));
                r_.field(18, s.SendanHantei == 1   ? "OK"
                             : s.SendanHantei == 0 ? "OUT"
                                                   : data::kNotComputedText);
            }
            notMadeNote(side);
            r_.endTableHeader();
        }
    }

    // The fields of a row whose capacity was not computed (bars the bar
    // table lacks: no area to take), each code with the width of its value:
    // "---" for what the check would have computed, never the zeros of a
    // capacity and ratio that read as a pass.
    void notComputed(std::initializer_list<std::pair<int, int>> fields) {
        for (const auto& [code, width] : fields) r_.field(code, data::notComputedText(width));
    }

    // The last lines of the shear tables of a side, closing them: the faces
    // whose check was not made, each named.
    void notMadeNote(int side) {
        for (int row = 1; row <= 2; ++row) {
            if (!d_.FootingSendan(row, side, data::JoutaiKbn::Syuukyoku).MiKeisan) continue;
            r_.block("1行.pfm");
            r_.field(0, footingNotMadeText(d_, row, side, "せん断"));
        }
    }

    DesignData& d_;
    ReportFile& r_;
    std::vector<int> sides_;
    int number_ = 0;
};

}  // namespace

void Out_BuzaiKentou(DesignData& d, ReportFile& r) { FootingSection(d, r).write(); }

}  // namespace zuv::design
