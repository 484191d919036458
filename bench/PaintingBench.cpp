/*
 * Times one pen stroke on a canvas, including the texture cache's work on the result, against a
 * plain upload of the whole canvas. Each iteration does both in turn, but only the stroke counts
 * as the benchmark's time.
 */
#include "engine/render/TextureCache.h"
#include "game/minigames/drawing/DrawableImage.h"
#include "support/Stage.h"

#include <benchmark/benchmark.h>
#include <chrono>

namespace {

// Must match the sizes in the scene below, as the bare upload reads Side by Side pixels from the
// canvas.
constexpr int Side = 1024;

/// One step of a pen of radius 30, as far as the display. The argument is how many pixels each way the pointer jumps.
/// Between the steps the whole texture is uploaded bare, for the counter "ratio".
void PenStep(benchmark::State& state) {
    Testing::Stage stage;
    stage.Start(
        R"([{"name": "Screen", "components": [{"type": "Canvas"}], "children": [{"name": "Paper", "components": [
        {"type": "RectTransform", "size": [1024, 1024]},
        {"type": "Image", "sprite": {"type": "Sprite", "texture": {"type": "Texture", "size": [1024, 1024]}}},
        {"type": "BrushSettings", "id": "pen", "radius": 30}, {"type": "DrawableImage", "brushSettings": "#pen"}]}]}])");
    stage.Run("size 1920 1080\nframes 2");
    auto& paper = stage.Get<Pravik::Drawing::DrawableImage>();
    Engine::Display& display = stage.GetHost().GetDisplay();
    const Engine::TextureId bare = display.CreateTexture(Side, Side);
    Engine::TextureCache textures;
    // Done once before the loop, so that the cache's first meeting with the texture is not timed.
    textures.Prepare(*paper.Texture, 1);
    // With the paper centred on the screen this is its pixel 992 each way, as 1440 - (960 - 512) =
    // 992. The loop counts the jump back from there.
    stage.Run("move 1440 60");

    using Clock = std::chrono::steady_clock;
    std::chrono::duration<double> stepTime{}, bareTime{};
    for ([[maybe_unused]] auto iteration : state) {
        // A jump of 20 starts at 972 and one of 960 at 32, while the largest starts far outside
        // the canvas.
        const int from = 992 - static_cast<int>(state.range(0));
        paper.brushSettings->SetPosition(from, from, true);
        const auto start = Clock::now();
        paper.Paint({}, false);
        textures.Prepare(*paper.Texture, 1);
        const auto between = Clock::now();
        display.UpdateTexture(bare, {0, 0, Side, Side}, paper.Canvas->pixels.data());
        bareTime += Clock::now() - between;
        stepTime += between - start;
        state.SetIterationTime(std::chrono::duration<double>(between - start).count());
    }
    state.counters["bare_us"] = {1e6 * bareTime.count(), benchmark::Counter::kAvgIterations};
    // Both sums cover the same iterations, so they need no averaging. Below 1, a step costs less
    // than uploading everything.
    state.counters["ratio"] = stepTime / bareTime;
}
BENCHMARK(PenStep)->Arg(20)->Arg(200)->Arg(960)->Arg(100'000'000)->Iterations(500)->UseManualTime();

} // namespace
