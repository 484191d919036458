/*
 * A routine shows the listed sprites on a mask in turn, starting over after the last.
 */
#include "game/world/effects/SpriteMaskAnimator.h"

namespace Pravik::Animations {

void SpriteMaskAnimator::Describe(Engine::Type<SpriteMaskAnimator>& type) {
    type.Field("mask", &SpriteMaskAnimator::_mask)
        .Field("framesPerSecond", &SpriteMaskAnimator::_framesPerSecond)
        .Field("spriteArray", &SpriteMaskAnimator::_spriteArray);
}

Engine::Routine SpriteMaskAnimator::Animate() {
    // The default of 12 waits about 0.083 seconds; 0 is caught to avoid a division by zero.
    const double frameTime = _framesPerSecond == 0 ? 0 : 1.0 / _framesPerSecond;
    for (_currentIndex = 0; !_spriteArray.empty();) {
        // Wrapping before the access keeps the index valid even if the list shrank during the
        // wait.
        _currentIndex %= _spriteArray.size();
        _mask->sprite = _spriteArray[_currentIndex++];
        co_await Engine::Seconds(frameTime);
    }
}

} // namespace Pravik::Animations
