#include "Allocations.h"
#include "support/Stage.h"

namespace {

/// A frame of the garden, drawn and read back, at that screen height.
void GardenDraw(benchmark::State& state) {
    Testing::Stage stage(Testing::Stage::Bundled);
    stage.StartIn("scenes/Garden.json");
    stage.Run(fmt::format("size {} {}\nseconds 1", state.range(0) * 16 / 9, state.range(0)));
    stage.Pixel(0, 0);
    for ([[maybe_unused]] auto iteration : state) {
        stage.Frames();
        stage.Pixel(0, 0);
    }
}
BENCHMARK(GardenDraw)->Arg(720)->Arg(1080)->Iterations(120)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
