// Exchange files that are no regular files (a folder, a pipe where the load
// CSV, a moment CSV or the gravity-type program's files stand): each reader
// refuses them with the runtime error naming the file, or, for the optional
// companion of the gravity-type import, reads on without it. Nothing waits
// on a pipe and no stream exception ends the program.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "exchange/juuryoku_import.h"
#include "exchange/kajuu_file.h"
#include "exchange/moment_file.h"
#include "exchange_support.h"
#include "platform/runtime_error.h"

namespace zuv::test {
namespace {

namespace fs = std::filesystem;

// A folder under `name` and a pipe under "pipe_" + `name`.
std::vector<fs::path> nonFiles(const TempDir& t, const std::string& name) {
    fs::create_directories(t / name);
    EXPECT_EQ(::mkfifo((t / ("pipe_" + name)).c_str(), 0600), 0);
    return {t / name, t / ("pipe_" + name)};
}

TEST(NonFileInputs, LoadAndMomentFilesAreRefused) {
    TempDir t;
    for (const char* name : {"Pattern.csv", "MoSoku.csv", "MoTei.csv"})
        for (const fs::path& p : nonFiles(t, name)) {
            auto d = caisson(2, 1, 1.0, 0);
            const auto before = copyOf(*d);
            ScriptedPrompt prompt;
            prompt.setFallback(PromptAnswer::Ok);
            expectFileError(
                [&] {
                    if (std::string(name) == "Pattern.csv")
                        exchange::Read_KajuuFile(*d, p, exchange::KajuuFileYomi::Yomikomi, prompt);
                    else if (std::string(name) == "MoSoku.csv")
                        exchange::Read_MomentFileSokuheki(*d, p, prompt);
                    else
                        exchange::Read_MomentFileTeiban(*d, p, prompt);
                },
                p.filename().string(), "通常のファイルではありません", p.string());
            EXPECT_TRUE(*d == *before) << p;
        }
}

TEST(NonFileInputs, GravityTypeFileIsRefusedAndItsCompanionSkipped) {
    TempDir t;
    for (const fs::path& p : nonFiles(t, "g.ksn")) {
        auto d = caisson(1, 1);
        const auto before = copyOf(*d);
        ScriptedPrompt prompt;
        data::ControlSnapshot c;
        expectFileError([&] { exchange::Read_JuuryokuData(*d, p, 0, c, prompt); },
                        p.filename().string(), "通常のファイルではありません", p.string());
        EXPECT_TRUE(*d == *before) << p;
    }
}

}  // namespace
}  // namespace zuv::test
