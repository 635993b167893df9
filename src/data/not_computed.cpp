#include "data/not_computed.h"

#include <set>
#include <utility>

#include "data/number_text.h"
#include "data/room_layout.h"
#include "data/tekkin_table.h"

namespace zuv::data {

std::string notComputedText(int width) {
    return std::string(static_cast<std::size_t>(width > 3 ? width - 3 : 0), ' ') + kNotComputedText;
}

std::string formatKetaIfComputed(bool computed, int width, int decimals, double value) {
    return computed ? FormatKeta(width, decimals, value) : notComputedText(width);
}

bool untabulatedBars(const DesignData& d, const RebarCell& c) {
    const int16_t kei1 = cellOf(d.HaikinKei, c);
    return kei1 > 0 &&
           !(Get_TekkinMenseki(d, kei1, cellOf(d.HaikinKei2, c), d.TekkinPitchCode) > 0.0);
}

void Set_MiKeisan(DesignData& d, const RebarCell& c) {
    const auto [p, l, loc, set] = c;
    cellOf(d.HaikinMiKeisan, c) = 1;
    cellOf(d.TekkinAs, c) = 0.0;
    for (int k = 0; k <= 3; ++k) {
        d.HaikinMud(p, l, loc, k, set) = 0.0;
        d.HaikinMudHi(p, l, loc, k, set) = 0.0;
    }
    cellOf(d.HaikinMudJishinZumi, c) = 0;
    for (auto* values : {&d.HaikinSigma, &d.HaikinSigmaGc, &d.HaikinSigmaSKyo, &d.HaikinSigmaCKyo,
                         &d.HaikinSigmaSe, &d.HaikinW, &d.HaikinTekkinHi})
        cellOf(*values, c) = 0.0;
    cellOf(d.EnkaKekka, c) = EnkaKekkaRec{};
    if (loc != HaikinIchi::Footing || p < 1 || p > 2 || l < 1 || l > 2) return;
    // The shear section of the face: its j (allowable stresses) and, in the
    // ultimate, serviceability and earthquake states, every capacity, stress
    // and required stirrup area; the shear forces stay (the permanent
    // state's record holds a force only).
    d.HaikinSigma(p + 2, l, loc, set) = 0.0;
    for (int state = JoutaiKbn::Syuukyoku; state <= JoutaiKbn::Jishin; ++state) {
        FootingSendanRec& rec = d.FootingSendan(p, l, state);
        FootingSendanRec forces;
        forces.S = rec.S;
        forces.Vd = rec.Vd;
        forces.HitsuyouKbn = 2;
        forces.SendanHantei = 2;
        forces.MiKeisan = true;
        rec = forces;
    }
}

std::vector<RebarCell> cellsNotComputed(const DesignData& d) {
    std::vector<RebarCell> cells;
    std::set<std::pair<int, int>> seen;
    for (const RebarLocation& at : rebarLocations(d)) {
        const RebarLocation of = at.ofCells();
        if (!seen.insert({of.loc, of.set}).second) continue;
        for (int p = 0; p <= 9; ++p)
            for (int l = 0; l <= 5; ++l)
                if (d.HaikinMiKeisan(p, l, of.loc, of.set) != 0) cells.push_back(of.cell(p, l));
    }
    return cells;
}

}  // namespace zuv::data
