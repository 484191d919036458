#include "Allocations.h"
#include "support/Stage.h"

namespace {

/// From nothing loaded to the garden's first picture, read back, at 1920 by 1080.
void GardenFirstPicture(benchmark::State& state) {
    Testing::Stage stage(Testing::Stage::Bundled);
    stage.Run("size 1920 1080");
    stage.Pixel(0, 0); // OpenGL starts once in a run of the game
    for ([[maybe_unused]] auto iteration : state) {
        stage.Restart();
        stage.StartIn("scenes/Garden.json");
        stage.Frames();
        stage.Pixel(0, 0);
    }
}
BENCHMARK(GardenFirstPicture)->Unit(benchmark::kMillisecond)->UseRealTime();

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
