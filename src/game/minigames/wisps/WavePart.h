#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Asset.h"
#include "game/minigames/wisps/StateMachine.h"

namespace Quorvel {

class WaveManager;

/// One phase of a wave. Its run state is on the asset, so two uses of one asset share it.
/// `Exit` is safe at any time, entered or not.
class WavePart : public Engine::Asset, public IState<WaveManager> {
public:
    void Enter(WaveManager&) override {}
    void Update() override {}
    void Exit() override {}

    Engine::Event<WavePart&> OnPartEnded;

protected:
    void End() { OnPartEnded.Raise(*this); }

private:
    void OnUnload() override { Exit(); }
};

} // namespace Quorvel
