// Time to compute the whole plate-coefficient table (the generator's work), and one
// plate of each support kind at the largest edge ratio. The whole table is meant to
// take well under 30 s on one core.
#include <benchmark/benchmark.h>

#include "khyo_cases.h"

namespace zuv::khyo_gen {
namespace {

void WholeTable(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(formatTable(computeTable(Resolution{})));
}
BENCHMARK(WholeTable)->Unit(benchmark::kSecond)->Iterations(1);

void OnePlate(benchmark::State& state) {
    const Support support = state.range(0) ? Support::ThreeEdgesFreeTop : Support::FourEdges;
    for (auto _ : state) benchmark::DoNotOptimize(computeCases(support, 5.0, Resolution{}));
}
BENCHMARK(OnePlate)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zuv::khyo_gen
