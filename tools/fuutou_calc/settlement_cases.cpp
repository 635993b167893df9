#include "settlement_cases.h"

#include <cmath>
#include <memory>
#include <string>

#include "data/control_snapshot.h"
#include "data/data_session.h"
#include "data/design_data.h"
#include "exchange/futou_chinka.h"
#include "platform/prompt.h"
#include "platform/runtime_error.h"
#include "settlement/settlement.h"

namespace zuv::settlement::cases {

namespace fs = std::filesystem;

namespace {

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

}  // namespace

std::vector<Case> comparisonCases() {
    // Bars in the lowest layer, concrete above it (cm2 a layer).
    const std::vector<Layer> light = {{0.4, 0, 50}, {0.3, 20000, 0}, {0.3, 30000, 0}};
    // Heavy bars: the funicular lines cross in the first interval.
    const std::vector<Layer> heavy = {{0.4, 0, 2000}, {0.3, 20000, 0}, {0.3, 20000, 0}};
    // The quay wall of 16.5 m across its face line in six layers, five of
    // 316 cm and one of 70 at the compression edge, 150 cm wide with bars
    // at both faces: the neutral axis stands 64 cm above the centre of the
    // last layer, and both intervals at the compression edge are too short
    // for their texts.
    std::vector<Layer> quayWall;
    for (int i = 0; i < 5; ++i) quayWall.push_back({316.0 / 1650, 47400, i == 0 ? 189.6 : 94.8});
    quayWall.push_back({70.0 / 1650, 112000, 224});
    // The same wall in forty layers of about 41 cm: tables of forty rows,
    // longer than a page.
    std::vector<Layer> forty;
    for (int i = 0; i < 40; ++i) forty.push_back({1.0 / 40, 6190, i == 0 ? 189.6 : 9.48});
    return {
        // A light weight: the full section passes in either method.
        {"full-allowable", "quay_wall.zuv", "50", "", "0.05", 2, 0, light},
        {"full-limit", "breakwater.zuv", "50", "", "0.05", 1, 1, light},
        // σta = 0: any tension fails the full section, and the cracked
        // section is checked.
        {"cracked", "breakwater.zuv", "100", "4000", "0", 2, 0, light},
        {"cracked-along", "breakwater_head.zuv", "100", "4000", "0", 1, 0, light},
        {"crossing-first", "quay_wall.zuv", "100", "4000", "0", 2, 0, heavy},
        // Its weight fails the full section in the limit-state method.
        {"cracked-quay-wall", "quay_wall.zuv", "12580", "", "0.05", 1, 1, quayWall},
        {"forty-layers", "quay_wall.zuv", "12580", "", "0.05", 1, 1, forty},
    };
}

namespace {

// The sample `name` of `sampleDir`, read. RuntimeError naming it when it
// cannot be.
std::unique_ptr<data::DesignData> readSample(const fs::path& sampleDir, const std::string& name) {
    const fs::path file = sampleDir / name;
    auto model = data::makeDesignData();
    ScriptedPrompt prompt;
    // The reader's error names the file.
    if (data::Open_DataFile(*model, file, prompt)) return model;
    throw RuntimeError(ErrorKind::BadData, file.string() + ": not read (the reader refused it)");
}

}  // namespace

void readSamples(const fs::path& sampleDir) {
    for (const Case& c : comparisonCases()) readSample(sampleDir, c.sample);
}

void writeCase(const fs::path& sampleDir, const fs::path& dir, const Case& c) {
    fs::create_directories(dir);
    // The hand-over, as the main program writes it for the sample.
    const auto model = readSample(sampleDir, c.sample);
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

}  // namespace zuv::settlement::cases
