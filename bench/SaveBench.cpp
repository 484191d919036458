#include "game/saves/SaveManager.h"
#include "support/Stage.h"

#include <benchmark/benchmark.h>

namespace {

using Quorvel::SaveManager;

/// A profile whose save holds that many keys of story flags, in its cached copy and on the disk.
SaveManager& ProfileWithKeys(Testing::Stage& stage, std::int64_t count) {
    stage.Restart();
    stage.Start();
    stage.Run("call SaveManager.SetProfile \"bench\"");
    auto& saves = stage.Get<SaveManager>();
    for (std::int64_t i = 0; i < count; ++i)
        saves.SaveToCache(fmt::format("Encounter-{}", i), std::vector<std::string>{"Met", "Helped"});
    saves.SaveToFile();
    return saves;
}

/// A new game with that many keys saved: all but four go, and the file is written.
void SaveReset(benchmark::State& state) {
    Testing::Stage stage(Testing::Stage::Game);
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        SaveManager& saves = ProfileWithKeys(stage, state.range(0));
        state.ResumeTiming();
        saves.ResetGameData();
    }
}
BENCHMARK(SaveReset)->Arg(20'000)->Arg(80'000)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

/// Reading a save of that many keys into the cache, from the disk.
void SaveLoad(benchmark::State& state) {
    Testing::Stage stage(Testing::Stage::Game);
    const std::string path = ProfileWithKeys(stage, state.range(0)).SavePath();
    stage.Run("call SaveManager.EmptyProfile");
    auto& store = Engine::Service<Engine::SaveStore>();
    for ([[maybe_unused]] auto iteration : state) {
        store.CacheFile(path);
        benchmark::DoNotOptimize(store.KeyCount(path));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(SaveLoad)
    ->RangeMultiplier(2)
    ->Range(10'000, 80'000)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Complexity(benchmark::oN);

/// Listing the profiles from the disk, when one entry of a save holds that many keys besides its type and value.
void WideEntryLoad(benchmark::State& state) {
    Testing::Stage stage(Testing::Stage::Game);
    const std::string path = ProfileWithKeys(stage, 0).SavePath();
    stage.Run("call SaveManager.EmptyProfile");
    std::string wide = R"(  "Wide": {"type": "int", "value": 1)";
    for (std::int64_t i = 0; i < state.range(0); ++i)
        wide += fmt::format(R"(, "k{}": {})", i, i);
    std::string text = stage.Files().Read(path);
    text.insert(text.find('{') + 1, "\n" + wide + "},");
    stage.Files().Write(path, text);
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        stage.Restart();
        stage.Start();
        auto& saves = stage.Get<SaveManager>();
        state.ResumeTiming();
        benchmark::DoNotOptimize(saves.Profiles().size());
    }
}
BENCHMARK(WideEntryLoad)->Arg(100'000)->Arg(300'000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

/// A new profile made and confirmed, as the profile editor does: on the disk with its name, then written again.
void ProfileCreation(benchmark::State& state) {
    Testing::Stage stage(Testing::Stage::Game);
    stage.Start();
    auto& saves = stage.Get<SaveManager>();
    for ([[maybe_unused]] auto iteration : state) {
        saves.EmptyProfile();
        saves.CreateProfile({"zoé"});
        stage.Run("call GameManager.LoadProfile");
        saves.SaveToFile();
    }
}
BENCHMARK(ProfileCreation)->Iterations(200)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
