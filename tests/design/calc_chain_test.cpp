// The list of files a run wrote, as the chain keeps it: the figures of the
// work folder follow the report that references them, each once.
#include "design/calc_chain.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "design/calc_driver.h"
#include "design/k_report_fixture.h"
#include "platform/prompt.h"
#include "platform/text_file.h"
#include "platform/write_behind.h"
#include "support/temp_dir.h"

namespace zuv::design {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAreArray;

void writeAtOnce(const fs::path& file) { std::ofstream(file) << "x\r\n"; }

void writeBehind(const fs::path& file) {
    TextFileWriter w(file, Durability::Replaceable);
    w.writeLine("x");
    w.close();
}

// After each report the figures of the work folder not listed yet follow in
// name order: a figure that was there before the run, figures written at once
// and figures handed over to be written (done or not), whatever the case of
// their extension; a figure listed before, or listed by another step, is not
// listed again, and other files are not figures of a run (the figures of a
// run are K*.pzk: the settlement program's F連力図.pzk left in the folder was
// listed as written by the run). The same with the work folder spelled with
// a separator at its end.
TEST(ChainContext, FiguresOfTheWorkFolderFollowTheirReportEachOnce) {
    for (const bool trailingSeparator : {false, true}) {
        zuv::test::TempDir dir;
        auto d = data::makeDesignData();
        d->AppPath = trailingSeparator ? dir / "" : dir.path();
        ScriptedPrompt prompt;
        std::vector<fs::path> written;
        ChainContext c{*d, CalcKind::Automatic, prompt, zuv::test::kClock, written};
        WriteBehind behind;

        writeAtOnce(dir / "Kb.pzk");  // left from before
        writeAtOnce(dir / "notes.txt");
        writeAtOnce(dir / "F連力図.pzk");  // of the settlement program
        written.push_back(dir / "K1.pdt");
        c.wroteFigures();

        writeAtOnce(dir / "Ka.pzk");
        writeBehind(dir / "Kc.PZK");
        writeBehind(dir / "Kb.pzk");  // written again
        writeBehind(dir / "Ke.pzk");
        c.wrote(dir / "Ke.pzk");  // listed by another step first
        written.push_back(dir / "K2.pdt");
        c.wroteFigures();
        c.wroteFigures();  // nothing new

        writeBehind(dir / "Kd.pzk");
        c.wroteFigures();
        behind.finish();

        const std::vector<fs::path> expected = {dir / "K1.pdt", dir / "Kb.pzk", dir / "Ke.pzk",
                                                dir / "K2.pdt", dir / "Ka.pzk", dir / "Kc.PZK",
                                                dir / "Kd.pzk"};
        EXPECT_THAT(written, ElementsAreArray(expected))
            << "trailing separator " << trailingSeparator;
        for (const fs::path& f : written)
            EXPECT_EQ(f.native(), (dir.path() / f.filename()).native()) << f;
    }
}

}  // namespace
}  // namespace zuv::design
