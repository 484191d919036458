#pragma once

#include "game/minigames/wisps/Wisp.h"

namespace Quorvel {

/// Hides once the visibility duration is over.
class SimpleWispIdle : public State<Wisp> {
public:
    void Update() override;
};

/// Stays out four times as long.
class WispExhausted final : public State<Wisp> {
public:
    void Update() override;
};

class WispKingIdle final : public SimpleWispIdle {};

/// Stays out half as long, unless a hit stuns him.
class WispKingPanic final : public State<Wisp> {
public:
    void Enter(Wisp& controller) override;
    void Update() override;
    void Exit() override;

private:
    Engine::HandlerId _panicExit{};
};

/// Hides when the hit has played out.
class WispKingStuned final : public State<Wisp> {
public:
    void Enter(Wisp& controller) override;
    void Exit() override;

private:
    Engine::HandlerId _runAway{};
};

} // namespace Quorvel
