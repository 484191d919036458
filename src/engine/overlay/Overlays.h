#pragma once

#include "engine/overlay/OverlayPanel.h"
#include "engine/render/Painter.h"

namespace Engine {

/// Runs the developer panels on Dear ImGui, which starts only when one is first shown.
class Overlays {
public:
    ~Overlays();

    /// Lays the panels out and lets them answer the pointer, whether or not the frame is drawn.
    void Step();
    void Draw(Painter& painter);

private:
    void Start();
    void BeginFrame();
    /// Returns the panel's right edge.
    float LayOut(OverlayPanel& panel, float left);

    std::unique_ptr<Texture> _glyphs;
    bool _laidOut = false;
    float _scale = 1; // pixels to a point
    std::vector<Painter::Vertex> _vertices;
    std::vector<int> _indices;
};

} // namespace Engine
