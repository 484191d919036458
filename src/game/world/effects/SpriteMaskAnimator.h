#pragma once

#include "engine/render/SpriteMask.h"

namespace Pravik::Animations {

/// Runs a mask through its frames, from the first, for as long as it is enabled.
class SpriteMaskAnimator final : public Engine::Component {
public:
    static void Describe(Engine::Type<SpriteMaskAnimator>& type);

private:
    void OnEnable() override { StartRoutine(Animate()); }
    void OnDisable() override { StopAllRoutines(); }

    Engine::Routine Animate();

    Engine::Ref<Engine::SpriteMask> _mask;
    int _framesPerSecond = 12; // 0 shows one on each frame of the game
    std::vector<Engine::Ref<Engine::Sprite>> _spriteArray;
    std::size_t _currentIndex = 0;
};

} // namespace Pravik::Animations
