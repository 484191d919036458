/*
 * Sets up one run of the game, loads its data and first scene, and then advances it a frame at a
 * time. Other code registers steps by phase, and `Frame` weaves them between the component
 * callbacks, routines and scene loads in a fixed order. Destruction and the freeing of retired
 * objects wait until the end of the frame.
 */
#include "engine/scene/Runtime.h"

#include "engine/core/Random.h"
#include "engine/host/Host.h"
#include "engine/host/Web.h"
#include "engine/scene/Content.h"
#include "engine/scene/Lifecycle.h"

#include <algorithm>

namespace Engine {

namespace {

// After a stall the game goes on from where it was, rather than leaping ahead.
constexpr float LongestFrame = 0.1f;

} // namespace

Runtime::Runtime(Host& host, std::uint64_t seed) {
    Service<Runtime*>() = this;
    SetHost(host);
    Random::Seed(seed);
    GetTypes().Add<SceneObject>().Add<Component>().Add<Transform>();
    AddStep(Phase::Poll, [&host] { host.GetWeb().Poll(); });
}

// Scenes go first, since their last callbacks may still use routines and assets. Retired objects
// are freed last, because the destruction above retires more.
Runtime::~Runtime() {
    Service<Scenes>().DestroyAll();
    Service<Routines>().Sweep();
    Service<Content>().UnloadAssets();
    _context.FreeRetired();
}

void Runtime::AddStep(Phase phase, std::function<void()> step) {
    _steps[static_cast<std::size_t>(phase)].push_back(std::move(step));
}

bool Runtime::Start(std::string_view firstScene) {
    auto& content = Service<Content>();
    if (!Guarded(nullptr, [&] {
            content.Open();
            content.LoadData();
            if (firstScene.empty() && content.Game().firstScene.empty())
                throw Error("game.json: \"firstScene\" is missing");
        }))
        return false;
    Guarded(nullptr, [&] { StartingUp.Raise(); });
    // `TurnAway` may be called by a `StartingUp` handler, so this is checked after the event.
    if (!_heldElsewhere.empty())
        return false;

    auto& scenes = Service<Scenes>();
    const auto load = scenes.Load(firstScene.empty() ? content.Game().firstScene : firstScene, LoadMode::Single);
    // No frames run yet, so the load is driven by hand: one call builds the scene and the next
    // enters it.
    while (!load->IsOver())
        scenes.Advance(*load);
    return load->GetStatus() == SceneLoad::Status::Done;
}

void Runtime::RunSteps(Phase phase) {
    // Each step is guarded by itself, so a failing one does not stop the rest. A step must not add
    // another to its own phase, as that could move the vector under this loop.
    for (const auto& step : _steps[static_cast<std::size_t>(phase)])
        Guarded(nullptr, step);
}

void Runtime::Frame(float seconds) {
    auto& lifecycle = Service<Lifecycle>();
    auto& routines = Service<Routines>();

    Clock& clock = _context.clock;
    ++clock.frame;
    // A stall of 0.5 seconds counts as 0.1, and a negative time as 0.
    clock.unscaledDelta = std::clamp(seconds, 0.f, LongestFrame);
    clock.delta = clock.unscaledDelta * clock.scale;
    clock.unscaledNow += clock.unscaledDelta;
    clock.now += clock.delta;

    RunSteps(Phase::Input);
    lifecycle.StartPending();
    // The remainder carries over: with a step of 0.02, a delta of 0.05 runs two steps and leaves
    // 0.01.
    for (_fixedDebt += clock.delta; _fixedDebt >= Time::FixedDelta; _fixedDebt -= Time::FixedDelta)
        RunSteps(Phase::Fixed);

    lifecycle.Run(Lifecycle::Update);
    RunSteps(Phase::Animate);

    routines.Step();
    Service<Scenes>().Step();
    RunSteps(Phase::Poll);

    RunSteps(Phase::Simulate);
    lifecycle.Run(Lifecycle::LateUpdate);

    // Whatever was enabled since `OnLateUpdate` began gets its `OnStart` before it is drawn.
    lifecycle.StartPending();
    RunSteps(Phase::Layout);
    RunSteps(Phase::Draw);
    RunSteps(Phase::Sound);

    routines.StepEndOfFrame();
    lifecycle.DestroyDoomed();
    // Raised once, however many frames follow.
    if (_quitRequested && !std::exchange(_quit, true))
        Guarded(nullptr, [&] { Quitting.Raise(); });
    routines.Sweep();
    _context.FreeRetired();
}

} // namespace Engine
