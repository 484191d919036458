#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

/// A round glow that adds its colour to whatever was drawn before it.
class GlowLight final : public Renderer {
public:
    static void Describe(Type<GlowLight>& type);

    void Draw(Painter& painter) override;

    Color color;
    float intensity = 1;
    float radius = 1;
};

} // namespace Engine
