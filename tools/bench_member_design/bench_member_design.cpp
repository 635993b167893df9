// The limit-state member design of a bundled sample on one core: the bar
// pass over every rebar location (ultimate and serviceability bar
// calculations in the automatic and in the modified arrangement), and the
// whole driver with report sections that write nothing. The target is under
// 10 ms for the larger sample, the breakwater (its chloride check runs in
// every cell and raises many of them to the largest bars).
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>

#include "design/limit_state/member_design.h"
#include "ls_sample.h"
#include "platform/clock.h"

namespace {

using namespace zuv;
using namespace zuv::design;

// Answers every question with Yes and keeps no record of it.
class YesPrompt : public Prompt {
  public:
    PromptAnswer ask(const PromptRequest&) override { return PromptAnswer::Yes; }
};

class NoSections : public K4Sections {
  public:
    void basis(data::DesignData&, data::ReportFile&) override {}
    void haikinSyuu(data::DesignData&, data::ReportFile&, const data::RebarLocation&, bool,
                    bool) override {}
    void haikinSiyouW(data::DesignData&, data::ReportFile&, const data::RebarLocation&,
                      bool) override {}
    void haikinSiyouCl(data::DesignData&, data::ReportFile&, const data::RebarLocation&,
                       bool) override {}
    void haikinSiyouSc(data::DesignData&, data::ReportFile&, const data::RebarLocation&,
                       bool) override {}
    void csvMud(data::DesignData&, const data::RebarLocation&, bool) override {}
    void csvW(data::DesignData&, const data::RebarLocation&) override {}
    void csvCl(data::DesignData&, const data::RebarLocation&) override {}
    void buzaiKentou(data::DesignData&, data::ReportFile&) override {}
    void haikinKekka(data::DesignData&, data::ReportFile&) override {}
    void hirou(data::DesignData&, data::ReportFile&, int) override {}
    void chkG4(data::DesignData&) override {}
};

std::filesystem::path workFolder() {
    const auto p = std::filesystem::temp_directory_path() /
                   ("zuv_bench_member_design_" + std::to_string(::getpid()));
    std::filesystem::create_directories(p);
    return p;
}

void BM_BarPass(benchmark::State& state, const char* sample, CalcKind mode) {
    YesPrompt prompt;
    auto d = zuv::design::test::preparedSample(sample, workFolder(), prompt);
    if (!d) {
        state.SkipWithError("the sample could not be prepared");
        return;
    }
    Cal_HaikinAll(*d, CalcKind::Automatic, prompt);
    for (auto _ : state) benchmark::DoNotOptimize(Cal_HaikinAll(*d, mode, prompt));
}
BENCHMARK_CAPTURE(BM_BarPass, breakwater_automatic, "breakwater.zuv", CalcKind::Automatic)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BarPass, breakwater_modified, "breakwater.zuv", CalcKind::Corrected)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BarPass, quay_wall_automatic, "quay_wall.zuv", CalcKind::Automatic)
    ->Unit(benchmark::kMillisecond);

void BM_MemberDesign(benchmark::State& state, const char* sample) {
    YesPrompt prompt;
    auto d = zuv::design::test::preparedSample(sample, workFolder(), prompt);
    if (!d) {
        state.SkipWithError("the sample could not be prepared");
        return;
    }
    NoSections sections;
    FixedClock clock({2026, 1, 1, 0, 0, 0});
    for (auto _ : state)
        benchmark::DoNotOptimize(Out_K4G(*d, CalcKind::Automatic, prompt, clock, sections));
}
BENCHMARK_CAPTURE(BM_MemberDesign, breakwater, "breakwater.zuv")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(workFolder());
    return 0;
}
