#include "Allocations.h"
#include "support/Probe.h"
#include "support/Stage.h"

namespace {

/// A frame with that many components that have no per-frame call.
void IdleComponents(benchmark::State& state) {
    Testing::Stage stage;
    stage.Start(R"([{"name": "Ticker", "components": [{"type": "TimedTrigger", "_delay": 0.1}]}])");
    for (int i = 0; i < state.range(0); ++i)
        Engine::NewObject("Idle").Add<Testing::Probe>();
    stage.Frames(3);
    Bench::Measure(state, [&] { stage.Frames(); });
}
BENCHMARK(IdleComponents)->Arg(0)->Arg(10'000);

} // namespace
