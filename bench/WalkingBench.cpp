#include "Allocations.h"
#include "engine/core/Random.h"
#include "game/world/characters/PlayerController.h"
#include "support/Stage.h"

namespace {

/// Between random points of the garden, on the lawn or off it.
void GardenPath(benchmark::State& state) {
    Testing::Stage stage(Testing::Stage::Bundled);
    stage.StartIn("scenes/Garden.json");
    auto& agent = stage.Get<Engine::NavAgent>("Child");
    Engine::WalkableArea& area = agent.Mesh()->AreaFor(agent.radius);
    const auto anywhere = [] {
        return Engine::Vec2{Engine::Random::Range(-19.f, 19.f), Engine::Random::Range(-5.4f, 1.f)};
    };
    std::vector<Engine::Vec2> path;
    Bench::Measure(state, [&] { area.FindPath(anywhere(), anywhere(), path); });
}
BENCHMARK(GardenPath);

/// A frame of the garden, undrawn, with the characters at rest and the mouse over the lawn.
void GardenFrameAtRest(benchmark::State& state) {
    Testing::Stage stage(Testing::Stage::Bundled);
    stage.StartIn("scenes/Garden.json");
    stage.Run("frames 1\nmove 640 600\nseconds 5");
    Bench::Measure(state, [&] { stage.Frames(); });
}
BENCHMARK(GardenFrameAtRest);

} // namespace
