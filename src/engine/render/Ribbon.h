#pragma once

#include "engine/core/Spline.h"
#include "engine/render/Painter.h"

namespace Engine {

/// Draws a band along a line of samples. It keeps its buffers from one frame to the next.
class Ribbon {
public:
    struct Look {
        Texture* texture = nullptr; // its width runs along the line, its height across; none draws flat colour
        float width = 1;
        bool tiled = true; // repeats the texture in proportion, rather than stretching it once
        Color startColor = {}, endColor = {};
        Blend blend = Blend::Cover;
    };

    void Draw(Painter& painter, const Mat4& toWorld, std::span<const Spline::Sample> samples, const Look& look);

private:
    /// A cut across the band.
    struct Rib {
        Vec2 centre, reach;
        float distance;
    };

    void PlaceRibs(std::span<const Spline::Sample> samples, float width);
    void AddRib(const Rib& rib, float u, bool joined, const Look& look, float feather);

    std::vector<Rib> _ribs;
    std::vector<Painter::Vertex> _vertices;
    std::vector<int> _indices;
};

} // namespace Engine
