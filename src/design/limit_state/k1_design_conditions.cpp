#include "design/limit_state/k1_design_conditions.h"

#include <cmath>
#include <string>

#include "data/number_text.h"
#include "data/report_file.h"
#include "platform/units.h"
#include "platform/vb_number.h"

namespace zuv::design {

using data::DesignData;
using data::FormatKeta;
using data::ReportFile;

namespace {

// A level: its full-width sign and the magnitude with three decimals.
std::string level(double v) { return data::Get_Fugou(v) + FormatKeta(7, 3, std::fabs(v)); }

// A cover, stored in m, printed in cm.
std::string coverCm(double metres) { return FormatKeta(6, 1, mToCm(metres)); }

}  // namespace

std::filesystem::path Out_K1G(const DesignData& d, const Clock& clock) {
    namespace H = data::HyoukouIchi;
    namespace S = data::SunpouIchi;
    const bool quay = d.Kouzou == data::KouzouKbn::Keisengan;
    const bool head = d.Teitou == data::TeitouKbn::Teitou;
    const auto& g = d.KihonJouken.TaniJuuryou;

    ReportFile r(d.AppPath, "K1.pdt", "設計条件", clock);
    r.heading(0, "設計条件");
    r.pageBlock(quay ? "Gk1k.pfm" : "Gk1b.pfm");

    r.field(0, level(d.Hyoukou(H::Tenba)));
    r.field(1, level(d.Hyoukou(H::Joutan)));
    r.field(2, level(d.Hyoukou(H::Katan)));
    r.field(72, level(d.Hyoukou(quay ? H::RWL : H::HWL)));
    r.field(4, level(d.Hyoukou(H::LWL)));
    if (!d.KihonJouken.NiniChouiName.empty()) {
        r.field(73, d.KihonJouken.NiniChouiName);
        r.field(74, level(d.Hyoukou(H::NiniChoui)));
        r.field(75, "(m)");
    }

    r.field(182, head ? d.HekiName(0) + d.TeitouTeikanName(0) : d.HekiName(0));
    r.field(180, d.HekiName(1));
    r.field(181, d.HekiName(2));
    // Design wave heights: ultimate (0) and serviceability (1) of walls 0 to 2.
    r.field(171, 8, 3, d.SekkeiHakou(0, 0));
    r.field(173, 8, 3, d.SekkeiHakou(0, 1));
    r.field(175, 8, 3, d.SekkeiHakou(0, 2));
    r.field(172, 8, 3, d.SekkeiHakou(1, 0));
    r.field(174, 8, 3, d.SekkeiHakou(1, 1));
    r.field(176, 8, 3, d.SekkeiHakou(1, 2));
    if (head) {
        // The trunk-side wall of a breakwater-head caisson.
        r.field(177, 8, 3, d.SekkeiHakou(0, 3));
        r.field(178, 8, 3, d.SekkeiHakou(1, 3));
        r.field(183, d.HekiName(3) + d.TeitouTeikanName(1));
        r.field(184, " (m)");
        r.field(185, " (m)");
    }

    // Unit weights 1 to 8 in fields 06 to 13, ballast 2 in 70 and 71.
    for (int i = 1; i <= 8; ++i) r.field(5 + i, data::FormatKetaOfValue(8, 2, g(i)));
    r.field(70, data::FormatKetaOfValue(8, 2, g(9)));
    r.field(71, data::FormatKetaOfValue(8, 2, g(10)));

    r.field(51, data::FormatKetaOfValue(8, 1, d.Fyk));
    r.field(80, data::FormatKetaOfValue(8, 1, d.Fuk));
    r.field(52, data::FormatKetaOfValue(8, 1, d.Es));
    r.field(53, data::FormatKetaOfValue(8, 1, d.Fck));
    r.field(54, data::FormatKetaOfValue(8, 1, d.Ec));

    r.field(15, coverCm(d.Sunpou(S::KaburiSotoSokuheki)));
    r.field(16, coverCm(d.Sunpou(S::KaburiUchiSokuheki)));
    r.field(17, coverCm(d.Sunpou(S::KaburiShitaTeiban)));
    r.field(30, coverCm(d.Sunpou(S::KaburiUeTeiban)));
    const auto& f = d.FootingData(0);
    const bool footing = f.Kbn != data::FootingKbn::Nashi;
    r.field(31, footing ? coverCm(f.KaburiShita) : "------");
    r.field(32, footing ? coverCm(f.KaburiUe) : "------");

    // The bar limits as plain numbers in the unformatted form (" 25 ").
    r.field(18, printNumber(d.TekkinKei(d.TekkinJougen)));
    r.field(19, printNumber(d.TekkinKei(d.TekkinKagen)));
    r.field(20, 6, 1, d.TekkinPitch);
    r.field(21, 6, 1, d.TekkinPitch * 0.5);
    r.field(22, data::FormatKetaOfValue(5, 2, d.ChuuzumeSeishiDoatsuKeisuu));

    r.close();
    return r.path();
}

}  // namespace zuv::design
