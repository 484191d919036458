/*
 * Turns the list of points into samples with relative widths and hands them to the ribbon, which
 * draws the band.
 */
#include "engine/render/LineRenderer.h"

namespace Engine {

void LineRenderer::Describe(Type<LineRenderer>& type) {
    type.Base<Renderer>()
        .Field("points", &LineRenderer::points)
        .Field("worldSpace", &LineRenderer::worldSpace)
        .Field("width", &LineRenderer::width)
        .Field("endWidth", &LineRenderer::endWidth)
        .Field("color", &LineRenderer::color)
        .Field("endColor", &LineRenderer::endColor)
        .Field("texture", &LineRenderer::texture)
        .Field("tiled", &LineRenderer::tiled);
}

void LineRenderer::Draw(Painter& painter) {
    const float last = endWidth.value_or(width), widest = std::max(width, last);
    // Two points are needed to divide by the count less one, and a positive width to divide by the
    // widest.
    if (points.size() < 2 || !(widest > 0))
        return;
    _samples.clear();
    for (const Vec3& point : points) {
        // The sample count serves as the point's index, so width changes evenly by point, not by
        // distance. For three points with widths 0.1 to 0.3, the middle one gets 0.2 / 0.3, about
        // 0.67.
        const float along = static_cast<float>(_samples.size()) / static_cast<float>(points.size() - 1);
        _samples.push_back({point, Lerp(width, last, along) / widest});
    }
    _ribbon.Draw(painter, worldSpace ? Mat4(1) : GetTransform().LocalToWorld(), _samples,
                 {texture.Get(), widest, tiled, Tinted(color), Tinted(endColor.value_or(color)), GetBlend()});
}

} // namespace Engine
