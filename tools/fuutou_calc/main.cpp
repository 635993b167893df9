// fuutou-calc: runs the settlement program's calculation, as its button 計算
// does, over a work folder without a window, and writes the cases the output
// comparison runs it on.
//
//   fuutou-calc FOLDER
//     FOLDER holds DataPath.Dat, which names the hand-over file; the program's
//     own .FTW beside the hand-over gives the check's input, as the window
//     shows it at start. Writes FT.pdt (and F連力図.pzk) into FOLDER and
//     prints every message the window would show. Exit status: 0 the report
//     was written, 3 the run stopped at an input (data error, widths, no
//     crossing), 1 any other stop.
//
//   fuutou-calc --cases SAMPLE_DIR OUT_DIR
//     Writes one work folder a case into OUT_DIR (which must not exist; its
//     absolute path goes into each DataPath.Dat): the hand-over of a bundled
//     sample by the main program's writer and the .FTW of a check by the
//     settlement program's own writer.
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "data/control_snapshot.h"
#include "data/data_session.h"
#include "data/design_data.h"
#include "exchange/futou_chinka.h"
#include "platform/clock.h"
#include "platform/prompt.h"
#include "platform/runtime_error.h"
#include "settlement/settlement.h"

namespace {

namespace fs = std::filesystem;
using namespace zuv;
using namespace zuv::settlement;

// Prints every box as the window would show it, answering its first button.
class PrintingPrompt : public Prompt {
  public:
    PromptAnswer ask(const PromptRequest& q) override {
        std::string text = q.text;
        for (auto& c : text)
            if (c == '\r') c = '\n';
        std::cout << "! " << q.title << ": " << text << "\n";
        return firstButton(q.buttons);
    }
    bool waitsForPerson() const override { return false; }
};

int runFolder(const fs::path& folder) {
    SettlementData d;
    d.AppFolder = folder;
    Read_Data(d);
    FormState form;
    Set_FormData(d, form);
    Make_FGrid(d, form);
    PrintingPrompt prompt;
    SystemClock clock;
    switch (cmdCal_Click(d, form, prompt, clock)) {
        case CalcOutcome::FullSectionOk:
        case CalcOutcome::CrackedChecked: return 0;
        case CalcOutcome::WidthMismatch:
        case CalcOutcome::NoCrossing:
        case CalcOutcome::InputError: return 3;
        case CalcOutcome::CalcError:
        case CalcOutcome::FolderBusy: break;
    }
    return 1;
}

// One case: a sample's hand-over and the check's input.
struct Layer {
    double share;  // of the total height
    double Ac, As;
};
struct Case {
    const char* name;
    const char* sample;
    const char* weight;  // kN/m
    const char* moment;  // entered directly (kN·m), or empty
    const char* keisuu;  // σta = keisuu × σck
    int16_t direction;   // 1 法線平行方向, 2 法線直角方向
    int16_t method;      // 0 allowable stress, 1 limit state
    std::vector<Layer> layers;
};

// Layer heights (cm, one decimal) as shares of the handed-over height; the
// last layer takes what is left, so that they add up to it.
void setLayers(FormState& form, const SettlementData& d, const std::vector<Layer>& layers) {
    const double total = d.ZenKou * 100.0;
    form.txtDN = std::to_string(layers.size());
    form.FLG_V.setRows(static_cast<int>(layers.size()) + 1);
    double used = 0;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        const double h = i + 1 < layers.size() ? std::round(total * layers[i].share * 10.0) / 10.0
                                               : std::round((total - used) * 10.0) / 10.0;
        used += h;
        form.FLG_V.setText(r, 1, plainNumber(h));
        form.FLG_V.setText(r, 2, plainNumber(layers[i].Ac));
        form.FLG_V.setText(r, 3, plainNumber(layers[i].As));
    }
}

void writeCase(const fs::path& sampleDir, const fs::path& dir, const Case& c) {
    fs::create_directories(dir);
    // The hand-over, as the main program writes it for the sample.
    auto model = data::makeDesignData();
    PrintingPrompt prompt;
    if (!data::Open_DataFile(*model, sampleDir / c.sample, prompt))
        throw RuntimeError(ErrorKind::BadData, std::string(c.sample) + " was refused");
    model->AppPath = dir;
    model->DataFileName = dir / "A.zuv";
    model->DataFileBase = dir / "A";
    exchange::Write_FutouChinkaData(*model, data::controlSnapshotFromModel(*model));
    // The check's input, as the settlement window saves it.
    SettlementData d;
    Read_HandOver(d, dir / "A.FTR");
    Derive_Lengths(d);
    FormState form;
    form.txtW_ = c.weight;
    form.txtSecretM = c.moment;
    form.T_kyo = {"196", "9", "", "24", c.keisuu};
    form.T_gen = {"1.0", "1.1", "1.3", "24"};
    form.O_houkou = c.direction;
    form.OS = c.method;
    setLayers(form, d, c.layers);
    Write_Ftw(form, dir / "A.FTW");
}

int writeCases(const fs::path& sampleDir, const fs::path& out) {
    if (fs::exists(out)) {
        std::cerr << "fuutou-calc: " << out.string() << " exists already\n";
        return 2;
    }
    // Bars in the lowest layer, concrete above it (cm2 a layer).
    const std::vector<Layer> light = {{0.4, 0, 50}, {0.3, 20000, 0}, {0.3, 30000, 0}};
    // Heavy bars: the funicular lines cross in the first interval.
    const std::vector<Layer> heavy = {{0.4, 0, 2000}, {0.3, 20000, 0}, {0.3, 20000, 0}};
    const Case cases[] = {
        // A light weight: the full section passes in either method.
        {"full-allowable", "quay_wall.zuv", "50", "", "0.05", 2, 0, light},
        {"full-limit", "breakwater.zuv", "50", "", "0.05", 1, 1, light},
        // σta = 0: any tension fails the full section, and the cracked
        // section is checked.
        {"cracked", "breakwater.zuv", "100", "4000", "0", 2, 0, light},
        {"cracked-along", "breakwater_head.zuv", "100", "4000", "0", 1, 0, light},
        {"crossing-first", "quay_wall.zuv", "100", "4000", "0", 2, 0, heavy},
    };
    for (const Case& c : cases) writeCase(sampleDir, out / c.name, c);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const std::vector<std::string> args(argv + 1, argv + argc);
        if (args.size() == 1 && args[0] != "--cases") return runFolder(args[0]);
        if (args.size() == 3 && args[0] == "--cases")
            return writeCases(args[1], fs::absolute(args[2]));
        std::cerr << "usage: fuutou-calc FOLDER\n       fuutou-calc --cases SAMPLE_DIR OUT_DIR\n";
        return 2;
    } catch (const std::exception& e) { std::cerr << "fuutou-calc: " << e.what() << "\n"; }
    return 1;
}
