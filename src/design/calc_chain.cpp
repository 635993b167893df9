#include "design/calc_chain.h"

#include <filesystem>
#include <system_error>
#include <unordered_set>

#include "exchange/kajuu_file.h"
#include "exchange/moment_file.h"
#include "moments/moment_check_file.h"
#include "platform/file_ops.h"
#include "platform/text_file.h"
#include "platform/write_behind.h"

namespace zuv::design {
using namespace data::codes;

void ChainContext::wrote(const std::filesystem::path& file) {
    // A file being written is listed without waiting for it: a write that
    // fails stops the run, which then lists only what it wrote.
    // The check files' blocks are collected and saved at the end of the run.
    if (WriteBehind::pending(file) || CollectedAppends::holds(file)) {
        written.push_back(file);
        return;
    }
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) written.push_back(file);
}

void ChainContext::wroteFigures() {
    // A run writes hundreds of figures: look the listed ones up in a set of
    // what is already recorded rather than searching the list for each. The
    // set keeps what it holds from call to call and takes in only what was
    // added to the list since.
    if (listedUpTo > written.size()) {
        listed.clear();
        listedUpTo = 0;
    }
    for (; listedUpTo < written.size(); ++listedUpTo) listed.insert(written[listedUpTo].native());
    // A figure is listed as the work folder joined with its name; the text of
    // that path is the folder's with a separator, and the name.
    std::string file = (d.AppPath / "x").native();
    file.pop_back();
    const std::size_t folderLength = file.size();
    // Only the figures of a run (K*.pzk, which every run deletes before it
    // starts): another figure of the folder, such as the settlement
    // program's F連力図.pzk, is of no run of these data.
    for (const std::string& name : listNamesMatching(d.AppPath, "K*.pzk")) {
        file.resize(folderLength);
        file += name;
        if (!listed.insert(file).second) continue;
        written.emplace_back(file);
        ++listedUpTo;
    }
}

void ExchangeDesignLoads(ChainContext& c) {
    const auto pattern = c.d.AppPath / exchange::kPatternCsv;
    const auto import = [&] {
        exchange::Read_KajuuFile(c.d, c.d.KajuuFileName, exchange::KajuuFileYomi::Yomikomi,
                                 c.prompt);
    };
    // The loads imported may be the very file the run writes its loads into:
    // the work folder's design loads, edited where they lie (the import
    // offers that folder first). Written first, the edits would be gone and
    // the run would take its own loads as imported; read first, the run takes
    // the edited loads and the file is written with them.
    std::error_code ec;
    const bool importsOwnFile =
        !c.d.KajuuFileName.empty() && std::filesystem::equivalent(c.d.KajuuFileName, pattern, ec);
    if (importsOwnFile) import();
    exchange::Write_KajuuFile(c.d, pattern);
    c.wrote(pattern);
    if (!c.d.KajuuFileName.empty() && !importsOwnFile) import();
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
            exchange::Read_MomentFiles(c.d, c.d.DataFileBase.string(), c.prompt);
        }
    }
    moments::Out_CsvMomentAll(c.d);
    c.wrote(c.d.AppPath / moments::kChkMoSo);
    c.wrote(c.d.AppPath / moments::kChkMoTe);
}

}  // namespace zuv::design
