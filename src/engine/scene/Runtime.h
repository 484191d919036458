#pragma once

#include "engine/core/Describe.h"
#include "engine/core/Event.h"

namespace Engine {

class Host;

/// Where a folder's work goes in the frame. Within a phase, steps run in the order they were added.
enum class Phase {
    Input,    // actions, then pointer events
    Fixed,    // fifty times a game second: trigger contacts
    Animate,  // after `OnUpdate`: tweens, skeletons
    Poll,     // after routines, delayed calls and loads: web requests and the like
    Simulate, // before `OnLateUpdate`: navigation agents, timelines
    Layout,
    Draw,
    Sound,
};

/// One run of the game: it owns all state. Two made one after the other share nothing but the disk.
class Runtime {
public:
    /// The host must outlive it.
    Runtime(Host& host, std::uint64_t seed);
    ~Runtime();

    static Runtime& Current() { return *Service<Runtime*>(); }

    // What the folders register with.
    Types& GetTypes() { return Service<Types>(); }
    void AddStep(Phase phase, std::function<void()> step);

    /// Loads the data, raises `StartingUp` and loads the first scene: the given one, or else the game's own.
    /// False, with the reason logged, when there is nothing to play; false too when it was turned away.
    bool Start(std::string_view firstScene = {});
    /// `seconds` is the real time since the last one.
    void Frame(float seconds);

    /// Raises `Quitting` at the end of this frame; the host then stops.
    void RequestQuit() { _quitRequested = true; }
    bool HasQuit() const { return _quit; }
    /// From the request on: the frame that ends the game is not drawn.
    bool IsQuitting() const { return _quitRequested; }

    /// Another copy of the game holds a folder that this one needs, found while starting up: the start goes no
    /// further, and the host says so and ends, as it does when another holds the data folder.
    void TurnAway(std::string heldFolder) { _heldElsewhere = std::move(heldFolder); }
    /// Empty unless it was turned away.
    const std::string& HeldElsewhere() const { return _heldElsewhere; }

    /// After the data has loaded and before the first scene does.
    Event<> StartingUp;
    Event<> Quitting;

private:
    void RunSteps(Phase phase);

    Context _context;
    std::array<std::vector<std::function<void()>>, 8> _steps;
    double _fixedDebt = 0;
    bool _quitRequested = false, _quit = false;
    std::string _heldElsewhere;
};

} // namespace Engine
