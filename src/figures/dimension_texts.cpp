#include "figures/dimension_texts.h"

#include <cstddef>

#include "data/figure_file.h"

namespace zuv::figures {

std::vector<int> chainTextRows(const std::vector<ChainText>& texts, int gap) {
    std::vector<int> rows(texts.size(), 0);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const auto taken = [&](int row) {
            for (std::size_t j = 0; j < i; ++j)
                if (rows[j] == row && texts[i].from < texts[j].to + gap &&
                    texts[j].from < texts[i].to + gap)
                    return true;
            return false;
        };
        int row = 0;
        while (taken(row)) ++row;
        rows[i] = row;
    }
    return rows;
}

int chainRowOffset(int row, int c) {
    if (row <= 0) return 0;
    return data::ZuCoord(1.1 * c) + (row - 1) * c;
}

std::vector<int> chainTextOffsets(const std::vector<ChainText>& texts, int c) {
    std::vector<int> offsets;
    for (int row : chainTextRows(texts, data::ZuCoord(c * 0.5)))
        offsets.push_back(chainRowOffset(row, c));
    return offsets;
}

}  // namespace zuv::figures
