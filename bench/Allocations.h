#pragma once

#include <benchmark/benchmark.h>

namespace Bench {

/// How often `operator new` has run.
std::size_t AllocationCount();

/// Times `step`, and reports its allocations as the counter "allocations".
template <class Step>
void Measure(benchmark::State& state, Step&& step) {
    std::size_t allocations = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const std::size_t before = AllocationCount();
        step();
        allocations += AllocationCount() - before;
    }
    state.counters["allocations"] = {static_cast<double>(allocations), benchmark::Counter::kAvgIterations};
}

} // namespace Bench
