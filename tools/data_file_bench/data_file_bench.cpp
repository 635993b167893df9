// Reading and writing a full data file with its companion (every stored item
// set). The target is well under 10 ms for each.
#include <benchmark/benchmark.h>

#include "data/data_file.h"
#include "data_file_support.h"

namespace {

using namespace zuv::data;

void BM_WriteDataFile(benchmark::State& state) {
    testing::ScratchFolder dir("bench_write");
    auto d = makeDesignData();
    testing::fillStoredItems(*d, {"bench", 1, 2, 1, 2});
    testing::nameDataFile(*d, dir.file("bench"));
    for (auto _ : state) Write_DataFile(*d, "");
}
BENCHMARK(BM_WriteDataFile)->Unit(benchmark::kMillisecond);

void BM_ReadDataFile(benchmark::State& state) {
    testing::ScratchFolder dir("bench_read");
    auto d = makeDesignData();
    testing::fillStoredItems(*d, {"bench", 1, 2, 1, 2});
    testing::nameDataFile(*d, dir.file("bench"));
    Write_DataFile(*d, "");
    auto target = makeDesignData();
    testing::nameDataFile(*target, dir.file("bench"));
    zuv::ScriptedPrompt prompt;
    for (auto _ : state) benchmark::DoNotOptimize(Read_DataFile(*target, prompt));
}
BENCHMARK(BM_ReadDataFile)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
