#include "Allocations.h"
#include "support/Stage.h"

namespace {

constexpr const char* Scenes[] = {"Menus", "Garden", "Workshop", "Wisps", "Ending"};

void StartWithAProfile(Testing::Stage& stage) {
    stage.Restart();
    stage.Start();
    stage.Run("frames 3\ncall SaveManager.SetProfile \"bench\"\ncall GameManager.NewGame");
}

void Load(Testing::Stage& stage, const char* scene) {
    const auto load = Engine::Service<Engine::Scenes>().Load(scene, Engine::LoadMode::Single);
    while (!load->IsOver())
        stage.Frames();
}

/// A scene's first load in a run, without fades, up to its first picture at 1280 by 720, read back.
void SceneLoad(benchmark::State& state) {
    Testing::Stage stage(Testing::Stage::Bundled);
    state.SetLabel(Scenes[state.range(0)]);
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        StartWithAProfile(stage);
        stage.Pixel(0, 0); // OpenGL starts once in a run of the game
        state.ResumeTiming();
        Load(stage, Scenes[state.range(0)]);
        stage.Pixel(0, 0);
    }
}
BENCHMARK(SceneLoad)->DenseRange(0, 4)->Iterations(8)->Unit(benchmark::kMillisecond)->UseRealTime();

/// Twenty seconds of a scene left to itself, undrawn. "quiet" is the share of its frames that allocate nothing.
void SceneFrame(benchmark::State& state) {
    Testing::Stage stage(Testing::Stage::Bundled);
    state.SetLabel(Scenes[state.range(0)]);
    StartWithAProfile(stage);
    Load(stage, Scenes[state.range(0)]);
    stage.Seconds(5);
    double quiet = 0;
    Bench::Measure(state, [&] {
        const std::size_t before = Bench::AllocationCount();
        stage.Frames();
        quiet += Bench::AllocationCount() == before ? 1 : 0;
    });
    state.counters["quiet"] = {quiet, benchmark::Counter::kAvgIterations};
}
BENCHMARK(SceneFrame)->DenseRange(0, 4)->Iterations(1200)->Unit(benchmark::kMicrosecond);

} // namespace
