#pragma once

#include "engine/scene/SceneObject.h"

namespace Quorvel {

/// Plays its part when the `Menu` above it opens or closes.
class MenuElement : public Engine::Component {
public:
    struct TransitionInfo {
        static void Describe(Engine::Type<TransitionInfo>& type) { type.Field("Delay", &TransitionInfo::Delay); }

        float Delay = 0; // seconds of game time
    };

    virtual void Display() = 0;
    virtual void Hide() = 0;

    /// Raised once each time a display or a hide has finished.
    Engine::Event<> GetReady;
};

} // namespace Quorvel
