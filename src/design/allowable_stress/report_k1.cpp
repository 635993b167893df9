// K1.pdt: the design conditions of an allowable-stress calculation. It only
// formats values of the data model.
#include <cmath>

#include "data/codes.h"
#include "data/number_text.h"
#include "data/report_file.h"
#include "design/allowable_stress/kyoyou_reports.h"
#include "platform/units.h"

namespace zuv::design::kyoyou {

namespace {

// A level as the reports print it: the sign character and the magnitude.
std::string level(double v) { return data::Get_Fugou(v) + data::FormatKeta(7, 3, std::fabs(v)); }

}  // namespace

std::filesystem::path Out_K1Kyo(const data::DesignData& d, const Clock& clock) {
    using data::FormatKeta;
    data::ReportFile r(d.AppPath, "K1.pdt", "設計条件", clock);
    r.heading(0, "設計条件");
    const bool quay = d.Kouzou == data::KouzouKbn::Keisengan;
    const bool head = d.Teitou == data::TeitouKbn::Teitou;
    r.pageBlock(quay ? "k1k.pfm" : "k1b.pfm");
    r.field("00", level(d.Hyoukou(data::HyoukouIchi::Tenba)));
    r.field("01", level(d.Hyoukou(data::HyoukouIchi::Joutan)));
    r.field("02", level(d.Hyoukou(data::HyoukouIchi::Katan)));
    r.field("72",
            level(quay ? d.Hyoukou(data::HyoukouIchi::RWL) : d.Hyoukou(data::HyoukouIchi::HWL)));
    const std::string& nini = d.KihonJouken.NiniChouiName;
    if (!nini.empty()) {
        r.field("73", nini);
        r.field("74", level(d.Hyoukou(data::HyoukouIchi::NiniChoui)));
        r.field("75", "(m)");
    }
    r.field("04", level(d.Hyoukou(data::HyoukouIchi::LWL)));
    r.field("182", d.HekiName(0) + (head ? d.TeitouTeikanName(0) : std::string()));
    r.field("180", d.HekiName(1));
    r.field("181", d.HekiName(2));
    r.field("171", 8, 3, d.SekkeiHakou(0, 0));
    r.field("173", 8, 3, d.SekkeiHakou(0, 1));
    r.field("175", 8, 3, d.SekkeiHakou(0, 2));
    if (head) {
        r.field("183", d.HekiName(3) + d.TeitouTeikanName(1));
        r.field("177", 8, 3, d.SekkeiHakou(0, 3));
        r.field("184", "(m)");
    }
    const char* const weightFields[] = {"06", "07", "08", "09", "10", "11", "40", "41", "70", "71"};
    for (int i = 1; i <= 10; ++i)
        r.field(weightFields[i - 1], data::FormatKetaOfValue(8, 2, d.KihonJouken.TaniJuuryou(i)));
    r.field("12", data::FormatKetaOfValue(8, 1, d.KihonJouken.KyoyouOuryoku(1)));
    r.field("13", data::FormatKetaOfValue(8, 1, d.KihonJouken.KyoyouOuryoku(2)));
    r.field("14", data::FormatKetaOfValue(8, 2, d.KihonJouken.KyoyouOuryoku(3)));
    r.field("15", 6, 1, mToCm(d.Sunpou(data::SunpouIchi::KaburiSotoSokuheki)));
    r.field("16", 6, 1, mToCm(d.Sunpou(data::SunpouIchi::KaburiUchiSokuheki)));
    r.field("17", 6, 1, mToCm(d.Sunpou(data::SunpouIchi::KaburiShitaTeiban)));
    r.field("30", 6, 1, mToCm(d.Sunpou(data::SunpouIchi::KaburiUeTeiban)));
    const auto& f = d.FootingData(0);
    if (f.Kbn != data::FootingKbn::Nashi) {
        r.field("31", 6, 1, mToCm(f.KaburiShita));
        r.field("32", 6, 1, mToCm(f.KaburiUe));
    } else {
        r.field("31", "------");
        r.field("32", "------");
    }
    // The bar limits in the plain number form of report output (" 25 ").
    for (auto [code, idx] : {std::pair{"18", d.TekkinJougen}, {"19", d.TekkinKagen}}) {
        r.out().write(std::string(code) + "  ");
        r.out().writeNumber(d.TekkinKei(idx));
        r.out().newLine();
    }
    r.field("20", 6, 1, d.TekkinPitch);
    r.field("21", 6, 1, d.TekkinPitch / 2.0);
    r.field("22", data::FormatKetaOfValue(5, 2, d.ChuuzumeSeishiDoatsuKeisuu));
    r.close();
    return r.path();
}

}  // namespace zuv::design::kyoyou
