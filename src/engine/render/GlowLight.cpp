#include "engine/render/GlowLight.h"

namespace Engine {
namespace {

constexpr float BrightestLight = 8;

/// White, fading from the middle to nothing at the rim. All lights share it.
struct Falloff {
    static constexpr int Side = 128;

    Falloff() {
        const std::span<Color32> pixels = texture.EditPixels();
        for (int i = 0; i < Side * Side; ++i) {
            const Vec2 fromCentre = (Vec2(i % Side, i / Side) + 0.5f) * (2.f / Side) - 1.f;
            const float nearness = Clamp01(1 - glm::dot(fromCentre, fromCentre));
            pixels[i] = ToColor32({1, 1, 1, nearness * nearness / (1 + 6 * (1 - nearness))});
        }
    }

    Texture texture{Side, Side};
};

} // namespace

void GlowLight::Describe(Type<GlowLight>& type) {
    type.Base<Renderer>()
        .Field("color", &GlowLight::color)
        .Field("intensity", &GlowLight::intensity)
        .Field("radius", &GlowLight::radius);
}

void GlowLight::Draw(Painter& painter) {
    // One pass adds the colour once at most.
    for (float left = std::min(intensity, BrightestLight); left > 0; left -= 1)
        painter.DrawRect(&Service<Falloff>().texture, GetTransform().LocalToWorld(),
                         {-radius, -radius, 2 * radius, 2 * radius}, Tinted(color) * Color{1, 1, 1, Clamp01(left)},
                         {0, 0, 1, 1}, Blend::Add);
}

} // namespace Engine
