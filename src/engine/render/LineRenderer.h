#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Ribbon.h"

namespace Engine {

/// A band through a list of points, straight from each to the next.
class LineRenderer final : public Renderer {
public:
    static void Describe(Type<LineRenderer>& type);

    void Draw(Painter& painter) override;

    std::vector<Vec3> points;
    bool worldSpace = false; // otherwise the points move with the object
    float width = 0.1f;
    std::optional<float> endWidth;
    Color color;
    std::optional<Color> endColor;
    Ref<Texture> texture;
    bool tiled = true;

private:
    std::vector<Spline::Sample> _samples;
    Ribbon _ribbon;
};

} // namespace Engine
