/*
 * Gives the depth at a position in two ways: by blending alpha from a texture, or by passing the
 * height between two limits through a curve. For the texture, a PixelPair for each axis picks two
 * pixels and a share, and DepthAtPosition blends along two rows and then between them.
 */
#include "game/world/depth/DepthMap.h"

#include <algorithm>
#include <cmath>

namespace Quorvel {
namespace {

/// Along one axis: the pixel under a coordinate, its nearer neighbour, and that neighbour's share.
struct PixelPair {
    PixelPair(float coordinate, int size) {
        const float whole = std::trunc(coordinate), fraction = coordinate - whole;
        // Limiting the value before the cast keeps a far-off coordinate from overflowing the int;
        // anything not above 0, NaN included, becomes 0.
        const auto clamped = [size](float index) {
            return index > 0 ? static_cast<int>(std::min(index, static_cast<float>(size - 1))) : 0;
        };
        own = clamped(whole);
        // A pixel's middle lies at .5: 7.75 gives pixel 7, neighbour 8 and a share of 0.25, while
        // 7.5 takes pixel 7 alone.
        neighbour = clamped(whole + (fraction > 0.5f ? 1.f : -1.f));
        share = std::abs(fraction - 0.5f);
    }

    int own, neighbour;
    float share;
};

} // namespace

void TextureBasedDepthMap::Describe(Engine::Type<TextureBasedDepthMap>& type) {
    type.Field("DepthMap", &TextureBasedDepthMap::_texture)
        .Field("PixelsPerUnit", &TextureBasedDepthMap::_pixelsPerUnit)
        .Field("Offset", &TextureBasedDepthMap::_offset);
}

float TextureBasedDepthMap::DepthAtPosition(Engine::Vec2 position) const {
    Engine::Texture* texture = _texture.Get();
    if (!texture)
        throw Engine::Error("Missing depth map texture");
    const Engine::Vec2 pixel = (position - _offset) * _pixelsPerUnit;
    const PixelPair x(pixel.x, texture->Width()), y(pixel.y, texture->Height());
    const auto alongRow = [&](int row) {
        return Engine::Lerp(texture->PixelAt(x.own, row).a, texture->PixelAt(x.neighbour, row).a, x.share);
    };
    return Engine::Lerp(alongRow(y.own), alongRow(y.neighbour), y.share);
}

void YBasedDepthMap::Describe(Engine::Type<YBasedDepthMap>& type) {
    type.Field("MinY", &YBasedDepthMap::_minY)
        .Field("MaxY", &YBasedDepthMap::_maxY)
        .Field("DepthCurve", &YBasedDepthMap::_depthCurve);
}

float YBasedDepthMap::DepthAtPosition(Engine::Vec2 position) const {
    // With limits of 0 and 10, a y of 2 enters the curve at 0.8.
    return _depthCurve.Evaluate(1 - Engine::InverseLerp(_minY, _maxY, position.y));
}

} // namespace Quorvel
