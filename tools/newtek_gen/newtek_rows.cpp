#include "newtek_rows.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace zuv::newtek_gen {

std::vector<Row> arrangementRows(std::span<const data::BarSize> series) {
    std::vector<Row> all;
    for (double pitch : kPitches) {
        std::vector<Row> rows;
        auto perMetre = [pitch](double area) {
            return std::round(area * 100.0 / pitch * 100.0) / 100.0;
        };
        for (const auto& b : series) rows.push_back({pitch, b.diameter, 0, perMetre(b.area)});
        for (size_t i = 0; i < series.size(); ++i)
            for (size_t k = i; k < series.size(); ++k)
                rows.push_back({pitch, series[i].diameter, series[k].diameter,
                                perMetre(series[i].area + series[k].area)});
        std::stable_sort(rows.begin(), rows.end(),
                         [](const Row& a, const Row& b) { return a.area < b.area; });
        all.insert(all.end(), rows.begin(), rows.end());
    }
    return all;
}

std::string formatRows(const std::vector<Row>& rows) {
    std::string out;
    char buf[96];
    for (const Row& r : rows) {
        std::snprintf(buf, sizeof buf, "%.0f,%d,%d,%.2f\r\n", r.pitch, r.kei1, r.kei2, r.area);
        out += buf;
    }
    out += "999,0,0,0\r\n";
    return out;
}

}  // namespace zuv::newtek_gen
