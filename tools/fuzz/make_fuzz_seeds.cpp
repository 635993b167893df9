// Writes the seed corpus of every fuzz target into OUTDIR/<target>/: the
// samples and shipped tables as they stand, and what the system's own
// writers write for the sample caisson (the design-load and moment CSVs, the
// hand-over and the settlement program's files), with the test fixtures of
// the gravity-type import, and the reports and figures of a calculation of
// two samples for the report viewer.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "data/data_session.h"
#include "data/khyo_table.h"
#include "data/tekkin_table.h"
#include "design/calc_driver.h"
#include "exchange/kajuu_file.h"
#include "exchange/moment_file.h"
#include "fuzz_support.h"
#include "platform/clock.h"
#include "platform/prompt.h"
#include "platform/text_file.h"
#include "settlement_start.h"

namespace fs = std::filesystem;
using namespace zuv;

namespace {

fs::path out;

void seed(const char* target, const std::string& name, const std::string& bytes) {
    const fs::path dir = out / target;
    fs::create_directories(dir);
    fuzz::writeFile(dir / name, bytes);
}

std::string file(const fs::path& p) { return readFileBytes(p, 64u << 20); }

bool endsWithPzk(std::string t) {
    if (t.size() < 4) return false;
    for (char& c : t) c = char(std::tolower(static_cast<unsigned char>(c)));
    return t.compare(t.size() - 4, 4, ".pzk") == 0;
}

// The first figure a report refers to ("$0" or "$1" lines naming a .pzk),
// or "".
std::string firstFigure(const std::string& report) {
    std::istringstream in(report);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("$0", 0) != 0 && line.rfind("$1", 0) != 0) continue;
        std::istringstream words(line.substr(2));
        for (std::string w; words >> w;)
            if (endsWithPzk(w)) return w;
    }
    return {};
}

// A report's seed is at most this long, cut after a whole line: the member
// reports run to hundreds of kilobytes of rows laid out alike, and a short
// input keeps each run of the fuzzer quick.
constexpr std::size_t kReportSeedBytes = 6 * 1024;

// The reports and figures the calculation of sample `name` writes, as the
// viewer finds them in the work folder: each report with the first figure
// it refers to (fuzz_viewer_report.cpp), and one figure of each kind (the
// name without its running number).
bool viewerSeeds(const char* name) {
    auto d = data::makeDesignData();
    ScriptedPrompt prompt;
    const fs::path work = fuzz::scratch() / (std::string("calc_") + name);
    fs::create_directories(work);
    if (!data::Open_DataFile(*d, fs::path(ZUV_SAMPLE_DIR) / (std::string(name) + ".zuv"), prompt))
        return false;
    d->ProgramPath = ZUV_RESOURCE_DIR;
    d->AppPath = work;
    if (!data::Read_Khyo(*d, prompt) || !data::Read_NewTek(*d, d->TekkinKikaku, prompt))
        return false;
    design::CalcFrontEnd front;
    const FixedClock clock(DateTime{2026, 12, 15, 9, 0, 0});
    const design::CalcResult run =
        design::RunCalculation(*d, design::CalcKind::Automatic, front, prompt, clock);
    if (run.status != design::CalcStatus::Calculated) {
        std::fprintf(stderr, "the calculation of %s stopped: %s\n", name, run.message.c_str());
        return false;
    }
    std::vector<fs::path> written;
    for (const auto& e : fs::directory_iterator(work)) written.push_back(e.path());
    std::sort(written.begin(), written.end());
    std::map<std::string, fs::path> kinds;
    for (const fs::path& p : written) {
        const std::string fileName = p.filename().string();
        if (endsWithPzk(fileName)) {
            std::string stem = p.stem().string();
            while (!stem.empty() && (std::isdigit(static_cast<unsigned char>(stem.back())) ||
                                     stem.back() == '_' || stem.back() == '-'))
                stem.pop_back();
            kinds.emplace(stem, p);
        } else if (p.extension() == ".pdt") {
            std::string report = file(p);
            if (report.size() > kReportSeedBytes)
                report.resize(report.rfind("\r\n", kReportSeedBytes) + 2);
            const std::string figure = firstFigure(report);
            if (!figure.empty() && fs::is_regular_file(work / figure))
                report += '\0' + file(work / figure);
            seed("fuzz_viewer_report", std::string(name) + "_" + fileName, report);
        }
    }
    for (const auto& [stem, p] : kinds)
        seed("fuzz_viewer_figure", std::string(name) + "_" + p.filename().string(), file(p));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_fuzz_seeds OUTDIR\n");
        return 2;
    }
    out = argv[1];
    const fs::path samples = ZUV_SAMPLE_DIR, tables = ZUV_RESOURCE_DIR;
    const fs::path fixtures = fs::path(ZUV_FIXTURE_DIR) / "exchange";
    for (const char* s : {"quay_wall", "breakwater"}) {
        const std::string zuv = file(samples / (std::string(s) + ".zuv"));
        const std::string zud = file(samples / (std::string(s) + ".zud"));
        seed("fuzz_data_file", std::string(s) + "_pair", zuv + '\0' + zud);
        seed("fuzz_data_file", std::string(s) + "_alone", zuv);
    }
    seed("fuzz_khyo", "Khyo.new", file(tables / "Khyo.new"));
    // The bar-table target's first byte chooses the file (fuzz_newtek.cpp).
    const std::string jis = file(tables / "NewTek.Dat");
    seed("fuzz_newtek", "NewTek.Dat", "J" + jis);
    seed("fuzz_newtek", "NewTekTCVN.Dat", "T" + file(tables / "NewTekTCVN.Dat"));
    seed("fuzz_newtek", "NewTekOpt_15", "O" + std::string("15\r\n") + '\0' + jis);

    const data::DesignData& d = fuzz::sampleModel();
    const fs::path tmp = fuzz::scratch();
    exchange::Write_KajuuFile(d, tmp / "Pattern.csv");
    seed("fuzz_kajuu_csv", "sample_calc", "0" + file(tmp / "Pattern.csv"));
    seed("fuzz_kajuu_csv", "sample_check", "1" + file(tmp / "Pattern.csv"));
    seed("fuzz_kajuu_csv", "one_room", "0" + file(fixtures / "kajuu_one_room.csv"));
    exchange::Write_MomentFileSokuheki(d, tmp / "MoSoku.csv", d.SekkeiHouhou);
    exchange::Write_MomentFileTeiban(d, tmp / "MoTei.csv", d.SekkeiHouhou);
    seed("fuzz_moment_sokuheki", "MoSoku.csv", file(tmp / "MoSoku.csv"));
    seed("fuzz_moment_teiban", "MoTei.csv", file(tmp / "MoTei.csv"));
    seed("fuzz_moment_teiban", "one_room", file(fixtures / "moment_slab_one_room.csv"));
    seed("fuzz_juuryoku", "quay_v0",
         "F" + file(fixtures / "quay_v0.ksn") + '\0' + file(fixtures / "quay_v0.kfu"));
    seed("fuzz_juuryoku", "breakwater_v2", "F" + file(fixtures / "breakwater_v2.ksn"));
    seed("fuzz_juuryoku", "breakwater_v2_head", "H" + file(fixtures / "breakwater_v2.ksn"));

    const fuzz::SettlementStart& st = fuzz::settlementStart();
    seed("fuzz_settlement_datapath", "DataPath.Dat", st.dataPath);
    seed("fuzz_settlement_handover", "A.FTR", st.handOver);
    seed("fuzz_settlement_ftw", "A.FTW", st.ftw);
    for (const char* s : {"quay_wall", "breakwater"})
        if (!viewerSeeds(s)) return 2;
    std::printf("seeds written to %s\n", out.c_str());
    return 0;
}
