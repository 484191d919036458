#include "Allocations.h"
#include "game/GameManager.h"
#include "game/screens/CurrentProfile.h"
#include "support/Stage.h"

namespace {

/// From the title to the list of everyone, with that many saves on the disk and none of them read yet. Not drawn.
void OpenProfiles(benchmark::State& state) {
    Testing::Stage stage(Testing::Stage::Bundled);
    stage.StartIn("scenes/Menus.json");
    stage.Run("call FeedbackHandler.Disable");
    for (int i = 0; i < state.range(0); ++i) {
        Quorvel::Saver().SetProfile({})->Avatar.Name = "child " + std::to_string(i);
        Quorvel::GameManager::Instance()->LoadProfile();
        Quorvel::Collection().Obtain(Quorvel::Collection().Stickers().front());
        Quorvel::Saver().SaveSceneData();
    }
    for ([[maybe_unused]] auto run : state) {
        state.PauseTiming();
        stage.Restart();
        stage.StartIn("scenes/Menus.json");
        stage.Frames(6);
        state.ResumeTiming();
        stage.Run("tap Beat/Start\ncall Everyone:Button.Click\nframes 1");
    }
}
BENCHMARK(OpenProfiles)->Arg(3)->Arg(200)->Iterations(10)->Unit(benchmark::kMillisecond);

/// A frame of the title screen. It is not drawn.
void TitleAtRest(benchmark::State& state) {
    Testing::Stage stage(Testing::Stage::Bundled);
    stage.StartIn("scenes/Menus.json");
    stage.Seconds(3);
    Bench::Measure(state, [&] { stage.Frames(); });
}
BENCHMARK(TitleAtRest);

} // namespace
