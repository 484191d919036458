#include "Allocations.h"
#include "engine/ui/layout/Layout.h"
#include "support/Stage.h"

namespace {

/// A frame of the options panel, with the selection on a slider. It is not drawn.
void OptionsPanelAtRest(benchmark::State& state) {
    Testing::Stage stage(Testing::Stage::Bundled);
    stage.Start(R"([{"template": "templates/ui/ShowHud.json"}])");
    stage.Run("frames 5\ntap PauseButton\ntap Frame/Settings\npad dpad/down 1\npad dpad/down 0\nseconds 1");
    Bench::Measure(state, [&] { stage.Frames(); });
}
BENCHMARK(OptionsPanelAtRest);

/// Laying out a list of that many buttons anew.
void ListLayout(benchmark::State& state) {
    Testing::Stage stage(Testing::Stage::Bundled);
    stage.Start(
        R"([{"name": "Screen", "components": [{"type": "Canvas"}], "children": [{"template": "templates/ui/List.json"}]}])");
    for (int i = 0; i < state.range(0); ++i)
        Engine::Spawn(stage.Asset<Engine::SceneObject>("templates/ui/Button.json"), &stage.Object("List/Content"));
    stage.Frames(3);
    auto& list = stage.Get<Engine::RectTransform>("List");
    Bench::Measure(state, [&] { Engine::Layout::Rebuild(list); });
}
BENCHMARK(ListLayout)->Arg(200);

} // namespace
