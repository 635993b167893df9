// The limit-state report tests: the bundled samples opened and prepared for
// a calculation as the calculation command prepares them, a recorder of the
// figures the design-load report asks for, and a report in a temporary folder
// read back line by line.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/calc_prep.h"
#include "data/control_snapshot.h"
#include "data/design_data.h"
#include "data/effective_depth.h"
#include "data/rebar_names.h"
#include "data/report_file.h"
#include "design/limit_state/k2_design_loads.h"
#include "design/limit_state/k2_figures.h"
#include "figures/pullout_services.h"
#include "platform/clock.h"
#include "platform/prompt.h"
#include "platform/text_file.h"
#include "support/sample_data.h"
#include "support/temp_dir.h"

namespace zuv::test {

inline const FixedClock kClock({2026, 12, 12, 9, 30, 0});

// A bundled sample (samples/NAME) opened with its tables and prepared as the
// calculation command prepares a run: location names, effective depths,
// slab layout and templates, the state headings of the limit-state method.
inline std::unique_ptr<data::DesignData> preparedSample(const std::string& name,
                                                        const std::filesystem::path& work) {
    auto d = openSample(name, work);
    ScriptedPrompt prompt;
    data::DeriveFootingSides(*d);
    data::DeriveL2JishinAri(*d);
    data::Set_HaikinName(*d);
    EXPECT_GE(data::Cal_YuukouAtsu(*d, prompt), 0);
    data::Set_HaikinShoki(*d, data::controlSnapshotFromModel(*d));
    const bool h19 =
        d->SekkeiHouhou == data::SekkeiHouhouKbn::Genkai && d->Kijun2007Sw == data::KijunKbn::H19;
    d->JoujiName = h19 ? "永続状態" : "常時";
    d->JishinjiName = h19 ? "L1地震動" : "地震時";
    return d;
}

// Records every figure the design-load report asks for ("name(args)"), in
// order, and writes a marker line into the report where the figure's
// reference line would stand. `failOn` makes the call of that name fail as a
// figure writer fails.
class RecordingFigures : public design::K2Figures {
  public:
    std::vector<std::string> calls;
    // The side-wall load figures in order: kind and values.
    std::vector<std::pair<figures::SokuhekiZuKbn, figures::SokuhekiKajuuZuValues>> sokuheki;
    std::string failOn;
    // What each bottom-slab figure was handed, by its call ("TeibanW(3,0)").
    std::map<std::string, loads::TeibanKumiaiKajuu> slabCases;
    std::map<std::string, loads::TeibanKeisenganKajuu> slabStates;
    std::map<std::string, figures::TeibanKajuuKiroku> slabRecords;

    void fuyuu(data::DesignData&, data::ReportFile& r, const design::FuyuuZuValues&) override {
        note(r, "Fuyuu");
    }
    void suetsuke(data::DesignData&, data::ReportFile& r,
                  const design::SuetsukeZuValues&) override {
        note(r, "Suetsuke");
    }
    void sokuhekiKajuu(data::DesignData&, data::ReportFile& r, figures::SokuhekiZuKbn kind,
                       const figures::SokuhekiKajuuZuValues& v) override {
        sokuheki.emplace_back(kind, v);
        note(r, "SokuhekiKajuu(" + std::to_string(static_cast<int>(kind)) + "," +
                    std::to_string(v.HekiNo) + ")");
    }
    void sokuhekiUtiJishin(data::DesignData&, data::ReportFile& r, int wall,
                           const loads::SokuhekiDousuiatsuKajuu&, double, double, double) override {
        note(r, "SokuhekiUtiJishin(" + std::to_string(wall) + ")");
    }
    void sokuhekiSotoHaatsu(data::DesignData&, data::ReportFile& r,
                            const loads::SokuhekiHaryokuKajuu&, double, double, int kind,
                            int direction) override {
        note(r,
             "SokuhekiSotoHaatsu(" + std::to_string(kind) + "," + std::to_string(direction) + ")");
    }
    void sokuhekiSotoDoatsu(data::DesignData&, data::ReportFile& r, double) override {
        note(r, "SokuhekiSotoDoatsu");
    }
    void teibanEikyuu(data::DesignData&, data::ReportFile& r, const loads::TeibanKumiaiKajuu& k,
                      int c, int dir) override {
        slabCases[note(r, "TeibanEikyuu(" + std::to_string(c) + "," + std::to_string(dir) + ")")] =
            k;
    }
    void teibanDeltaR(data::DesignData&, data::ReportFile& r, const loads::TeibanKumiaiKajuu& k,
                      int c, int dir) override {
        slabCases[note(r, "TeibanDeltaR(" + std::to_string(c) + "," + std::to_string(dir) + ")")] =
            k;
    }
    void teibanW(data::DesignData&, data::ReportFile& r, const loads::TeibanKumiaiKajuu& k, int c,
                 int dir) override {
        slabCases[note(r, "TeibanW(" + std::to_string(c) + "," + std::to_string(dir) + ")")] = k;
    }
    void teibanEizoku(data::DesignData&, data::ReportFile& r, const loads::TeibanKeisenganKajuu& k,
                      int dir) override {
        slabStates[note(r, "TeibanEizoku(" + std::to_string(dir) + ")")] = k;
    }
    void teibanFuyuuEizoku(data::DesignData&, data::ReportFile& r,
                           const loads::TeibanKeisenganKajuu& k,
                           const figures::TeibanKajuuKiroku& records, int dir) override {
        const std::string call = note(r, "TeibanFuyuuEizoku(" + std::to_string(dir) + ")");
        slabStates[call] = k;
        slabRecords[call] = records;
    }
    void teibanSiyou(data::DesignData&, data::ReportFile& r,
                     const figures::TeibanKajuuKiroku& records, int dir) override {
        slabRecords[note(r, "TeibanSiyou(" + std::to_string(dir) + ")")] = records;
    }
    void teibanJishin(data::DesignData&, data::ReportFile& r, const loads::TeibanKeisenganKajuu& k,
                      int dir, int level) override {
        slabStates[note(
            r, "TeibanJishin(" + std::to_string(dir) + "," + std::to_string(level) + ")")] = k;
    }
    void teibanSono12(data::DesignData&, data::ReportFile& r,
                      const figures::TeibanKajuuKiroku& records, int part, int dir) override {
        slabRecords[note(
            r, "TeibanSono12(" + std::to_string(part) + "," + std::to_string(dir) + ")")] = records;
    }
    void teibanSekkeiKajuu(data::DesignData&, data::ReportFile& r,
                           const figures::TeibanKajuuKiroku& records, int state, int dir) override {
        slabRecords[note(r, "TeibanSekkeiKajuu(" + std::to_string(state) + "," +
                                std::to_string(dir) + ")")] = records;
    }
    loads::PullOutServices pullOut() override { return figures::pullOutServices(); }

    // The marker line of a figure in the report.
    static std::string marker(const std::string& call) { return "#図 " + call; }

  private:
    // Records `call` and returns it.
    std::string note(data::ReportFile& r, const std::string& call) {
        calls.push_back(call);
        r.comment("図 " + call);
        if (!failOn.empty() && call.rfind(failOn, 0) == 0)
            throw RuntimeError(ErrorKind::Overflow, "図の座標が範囲外です: " + call);
        return call;
    }
};

// Runs `body` with a report open in `folder` (file `name`) and returns its
// lines after the title and date lines.
template <class Body>
std::vector<std::string> reportBody(const std::filesystem::path& folder, const std::string& name,
                                    Body body) {
    data::ReportFile r(folder, name, "設計荷重", kClock);
    body(r);
    r.close();
    auto lines = readTextLines(folder / name);
    lines.erase(lines.begin(), lines.begin() + 2);
    return lines;
}

// The lines of a report file after its title and date lines.
inline std::vector<std::string> bodyOf(const std::filesystem::path& file) {
    auto lines = readTextLines(file);
    if (lines.size() >= 2) lines.erase(lines.begin(), lines.begin() + 2);
    return lines;
}

// The figures a report refers to: the last word of every "$0" or "$1" line
// that names a ".pzk" file.
inline std::vector<std::string> figureReferences(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (const auto& l : lines) {
        if (l.rfind("$0", 0) != 0 && l.rfind("$1", 0) != 0) continue;
        const auto at = l.find_last_of(' ');
        const std::string name = l.substr(at == std::string::npos ? 0 : at + 1);
        if (name.size() > 4 && name.substr(name.size() - 4) == ".pzk") out.push_back(name);
    }
    return out;
}

// The lines starting with `prefix`, in order.
inline std::vector<std::string> linesStarting(const std::vector<std::string>& lines,
                                              const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& l : lines)
        if (l.rfind(prefix, 0) == 0) out.push_back(l);
    return out;
}

// Index of the first line equal to `line` at or after `from`; npos when none.
inline std::size_t indexOf(const std::vector<std::string>& lines, const std::string& line,
                           std::size_t from = 0) {
    for (std::size_t i = from; i < lines.size(); ++i)
        if (lines[i] == line) return i;
    return std::string::npos;
}

// The design-load report of a sample (with a change of its data before the
// report) written with the figure recorder, and its lines.
struct K2Run {
    TempDir dir;
    std::unique_ptr<data::DesignData> d;
    RecordingFigures figures;
    std::vector<std::string> body;

    explicit K2Run(const std::string& sample,
                   const std::function<void(data::DesignData&)>& change = {}) {
        d = preparedSample(sample, dir.path());
        if (change) change(*d);
        design::Out_K2G(*d, kClock, figures);
        body = bodyOf(dir / "K2.pdt");
    }
    // A fresh copy of the data as the report left it, for running a
    // derivation on its own.
    std::unique_ptr<data::DesignData> copy() const {
        return std::make_unique<data::DesignData>(*d);
    }
    std::vector<std::string> headings() const { return linesStarting(body, "$M"); }
    // The figures of the bottom slab, in order.
    std::vector<std::string> slabFigures() const {
        std::vector<std::string> out;
        for (const auto& c : figures.calls)
            if (c.rfind("Teiban", 0) == 0) out.push_back(c);
        return out;
    }
};

}  // namespace zuv::test
