#include "design/calc_chain.h"

#include <algorithm>

#include "exchange/kajuu_file.h"
#include "exchange/moment_file.h"
#include "moments/moment_check_file.h"
#include "platform/file_ops.h"

namespace zuv::design {
using namespace data::codes;

void ChainContext::wrote(const std::filesystem::path& file) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) written.push_back(file);
}

void ChainContext::wroteFigures() {
    for (const auto& f : listMatching(d.AppPath, "*.pzk"))
        if (std::find(written.begin(), written.end(), f) == written.end()) written.push_back(f);
}

void ExchangeDesignLoads(ChainContext& c) {
    const auto pattern = c.d.AppPath / exchange::kPatternCsv;
    exchange::Write_KajuuFile(c.d, pattern);
    c.wrote(pattern);
    if (!c.d.KajuuFileName.empty())
        exchange::Read_KajuuFile(c.d, c.d.KajuuFileName, exchange::KajuuFileYomi::Yomikomi,
                                 c.prompt);
}

void ExchangeMoments(ChainContext& c) {
    if (c.d.RuleHaikinPass != RuleHaikinKbn::Nikaime) {
        const auto soku = c.d.AppPath / exchange::kMoSokuCsv;
        const auto tei = c.d.AppPath / exchange::kMoTeiCsv;
        exchange::Write_MomentFileSokuheki(c.d, soku, c.d.SekkeiHouhou);
        c.wrote(soku);
        exchange::Write_MomentFileTeiban(c.d, tei, c.d.SekkeiHouhou);
        c.wrote(tei);
        // Untitled data has no folder to look beside.
        if (!c.d.DataFileBase.empty()) {
            const std::string base = c.d.DataFileBase.string();
            exchange::Read_MomentFileSokuheki(c.d, base + exchange::kMoSokuCsv, c.prompt);
            exchange::Read_MomentFileTeiban(c.d, base + exchange::kMoTeiCsv, c.prompt);
        }
    }
    moments::Out_CsvMomentAll(c.d);
    c.wrote(c.d.AppPath / moments::kChkMoSo);
    c.wrote(c.d.AppPath / moments::kChkMoTe);
}

}  // namespace zuv::design
