// Reading and writing a full data file with its companion (every stored item
// set). The target is well under 10 ms for each.
#include <benchmark/benchmark.h>

#include "data/data_file.h"
#include "data_file_support.h"
#include "support/temp_dir.h"

namespace {

using namespace zuv::data;

void BM_WriteDataFile(benchmark::State& state) {
    zuv::test::TempDir dir;
    auto d = makeDesignData();
    testing::fillStoredItems(*d, {"bench", 1, 2, 1, 2});
    testing::nameDataFile(*d, dir / "bench");
    for (auto _ : state) Write_DataFile(*d, "");
}
BENCHMARK(BM_WriteDataFile)->Unit(benchmark::kMillisecond);

void BM_ReadDataFile(benchmark::State& state) {
    zuv::test::TempDir dir;
    auto d = makeDesignData();
    testing::fillStoredItems(*d, {"bench", 1, 2, 1, 2});
    testing::nameDataFile(*d, dir / "bench");
    Write_DataFile(*d, "");
    auto target = makeDesignData();
    testing::nameDataFile(*target, dir / "bench");
    zuv::ScriptedPrompt prompt;
    for (auto _ : state) benchmark::DoNotOptimize(Read_DataFile(*target, prompt));
}
BENCHMARK(BM_ReadDataFile)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
