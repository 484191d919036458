#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Ribbon.h"

namespace Engine {

/// A picture repeated along a spline: a cable, a path, a hedge. A closed one may be filled.
class SpriteShape final : public Renderer {
public:
    static void Describe(Type<SpriteShape>& type);

    void Draw(Painter& painter) override;

    /// The polygon that the spline traces, in the world.
    std::vector<Vec2> Outline() const;

    Spline spline;              // in the object's space
    Ref<Sprite> sprite;         // none draws a band of flat colour
    std::optional<float> width; // the sprite's height when left out
    Color color;
    std::optional<Color> fill;

private:
    void DrawFill(Painter& painter);

    Spline _flattened; // what the samples were taken from
    std::vector<Spline::Sample> _samples;
    std::vector<Painter::Vertex> _fillVertices;
    std::vector<int> _fillIndices;
    Ribbon _ribbon;
};

} // namespace Engine
