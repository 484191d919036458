/*
 * Draws a sprite as one tinted rectangle, with flips applied both to where it lies and to how its
 * texture is read.
 */
#include "engine/render/SpriteRenderer.h"

namespace Engine {

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
    type.Base<Renderer>()
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY);
}

Rect SpriteRenderer::LocalBounds() const {
    const Rect bounds = sprite ? sprite->Bounds() : Rect{};
    // A flip mirrors around the pivot, not the middle: a sprite from x = -1 to 3 then lies from -3
    // to 1.
    return {flipX ? -bounds.Max().x : bounds.x, flipY ? -bounds.Max().y : bounds.y, bounds.width, bounds.height};
}

void SpriteRenderer::Draw(Painter& painter) {
    if (!sprite)
        return;
    // A flipped axis starts at 1 and runs back by 1.
    const Rect uv{flipX ? 1.f : 0.f, flipY ? 1.f : 0.f, flipX ? -1.f : 1.f, flipY ? -1.f : 1.f};
    painter.DrawRect(sprite->texture.Get(), GetTransform().LocalToWorld(), LocalBounds(), Tinted(color), uv,
                     GetBlend());
}

} // namespace Engine
