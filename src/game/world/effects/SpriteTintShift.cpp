/*
 * Blends a renderer from its colour at the start to a target colour over a set time. A routine
 * computes the blend each frame, and Apply writes it to the sprite or, for other renderers, to
 * their property block.
 */
#include "game/world/effects/SpriteTintShift.h"

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace Quorvel {

void SpriteTintShift::Describe(Engine::Type<SpriteTintShift>& type) {
    type.Field("_renderer", &SpriteTintShift::_renderer)
        .Field("_targetColor", &SpriteTintShift::_targetColor)
        .Field("_duration", &SpriteTintShift::_duration)
        .Operation("ShiftTint", &SpriteTintShift::ShiftTint);
}

void SpriteTintShift::ShiftTint() {
    // Two shifts running at once would overwrite each other's colour.
    StopAllRoutines();
    StartRoutine(Shift());
}

Engine::Routine SpriteTintShift::Shift() {
    const auto* sprite = _renderer.As<Engine::SpriteRenderer>();
    const Engine::Color start = sprite ? sprite->color : _renderer->MaterialColor();
    for (float time = 0; time < _duration;) {
        co_await Engine::NextFrame();
        time += Engine::Time::Delta();
        Apply(Engine::Lerp(start, _targetColor, time / _duration));
    }
    // The last step may pass a ratio of 1, so the exact target is set here. It also covers a
    // duration of 0, which skips the loop.
    Apply(_targetColor);
}

void SpriteTintShift::Apply(Engine::Color color) {
    if (auto* sprite = _renderer.As<Engine::SpriteRenderer>())
        sprite->color = color;
    else
        _renderer->properties.SetColor(Engine::PropertyBlock::ColorName, color);
}

} // namespace Quorvel
