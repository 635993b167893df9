#include "moments/summary_figure.h"

#include <array>

namespace zuv::moments {

int summaryColumnLine(int c) {
    static constexpr std::array<int, 6> kLine = {3, 2, 1, 1, 2, 3};
    return kLine.at(static_cast<std::size_t>(c));
}

void writeSummaryFrame(data::FigureFile& fig, const SummaryFrame& f) {
    static constexpr std::array<const char*, 6> kNames = {"Ⅲ", "Ⅱ", "Ⅰ", "Ⅰ", "Ⅱ", "Ⅲ"};
    fig.Write_ZuK(f.headLeftX, f.headY, data::kZuText95, f.headLeft);
    fig.Write_ZuK(f.headRightX, f.headY, data::kZuText95, f.headRight);
    for (int c = 0; c <= 5; ++c)
        fig.Write_ZuK(500.0 * c + 450, f.columnY, data::kZuText95, kNames[static_cast<std::size_t>(c)]);
    for (int r = 0; r <= f.rows; ++r)
        fig.Write_ZuK(200, f.rowY0 + 500.0 * r, data::kZuText95, std::to_string(f.rows + 1 - r));
    for (int r = 0; r < f.rows; ++r)
        for (int c : {0, 1, 3, 4})
            fig.Write_ZuQ(500.0 * c + 500, f.boxY0 + 500.0 * r, 500.0 * c + 1000,
                          f.boxY0 + 500.0 * r + 500);
}

void writeValueText(data::FigureFile& fig, double x, double y, int angle, std::string_view text) {
    fig.Write_ZuK(x, y, data::ZuTextSize(70, 70, angle), text);
}

int wallFigureSize(int n) { return n >= 8 ? 54 : 44; }

}  // namespace zuv::moments
