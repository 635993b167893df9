#include "settlement_start.h"

#include "data/control_snapshot.h"
#include "exchange/futou_chinka.h"
#include "fuzz_support.h"
#include "platform/runtime_error.h"
#include "platform/text_file.h"

namespace zuv::fuzz {

namespace fs = std::filesystem;

namespace {

std::string replaceAll(std::string s, std::string_view from, const std::string& to) {
    for (auto at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

}  // namespace

const SettlementStart& settlementStart() {
    static const SettlementStart start = [] {
        // The hand-over of the sample, as the main program writes it.
        const fs::path dir = scratch() / "seed";
        fs::create_directories(dir);
        auto d = std::make_unique<data::DesignData>(sampleModel());
        d->AppPath = dir;
        d->DataFileName = dir / "A.zuv";
        d->DataFileBase = dir / "A";
        exchange::Write_FutouChinkaData(*d, data::controlSnapshotFromModel(*d));
        // The program's own file of a checked section: four layers.
        settlement::FormState form;
        form.txtDN = "4";
        form.txtW_ = "1520.5";
        form.T_kyo = {"196", "9", "", "24", "0.05"};
        form.T_gen = {"1.0", "1.1", "1.3", "24"};
        form.O_houkou = 2;
        form.OS = 1;
        settlement::SettlementData s;
        s.DanSuu = 4;
        for (int i = 1; i <= 4; ++i) {
            s.BunkatsuHaba(i) = 412.5;
            s.DanAc(i) = 3000.0 * i;
            s.DanAs(i) = 25.5;
        }
        settlement::Make_FGrid(s, form);
        settlement::Write_Ftw(form, dir / "A.FTW");
        SettlementStart st;
        st.dataPath =
            replaceAll(readFileBytes(dir / "DataPath.Dat", 1 << 20), dir.string(), "@DIR@");
        st.handOver = readFileBytes(dir / "A.FTR", 1 << 24);
        st.ftw = readFileBytes(dir / "A.FTW", 1 << 20);
        fs::remove_all(dir);
        return st;
    }();
    return start;
}

void runSettlementStart(StartFile replaced, std::string_view input) {
    const SettlementStart& st = settlementStart();
    const fs::path dir = scratch();
    std::string dataPath = replaced == StartFile::DataPath ? std::string(input) : st.dataPath;
    writeFile(dir / "DataPath.Dat", replaceAll(dataPath, "@DIR@", dir.string()));
    writeFile(dir / "A.FTR", replaced == StartFile::HandOver ? input : st.handOver);
    writeFile(dir / "A.FTW", replaced == StartFile::Ftw ? input : st.ftw);
    settlement::SettlementData before;
    before.AppFolder = dir;
    settlement::SettlementData d = before;
    try {
        settlement::Read_Data(d);
    } catch (const RuntimeError&) {
        expectUnchanged(before, d, "the settlement program's start-up read");
    }
}

}  // namespace zuv::fuzz
