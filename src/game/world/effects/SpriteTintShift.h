#pragma once

#include "engine/render/Renderer.h"

namespace Quorvel {

/// Fades a renderer to a colour. Other renderers that share its material keep theirs.
class SpriteTintShift final : public Engine::Component {
public:
    static void Describe(Engine::Type<SpriteTintShift>& type);

    /// During a shift it starts over from the colour reached.
    void ShiftTint();

private:
    Engine::Routine Shift();
    void Apply(Engine::Color color);

    Engine::Ref<Engine::Renderer> _renderer;
    Engine::Color _targetColor;
    float _duration = 0;
};

} // namespace Quorvel
