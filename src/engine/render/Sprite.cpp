/*
 * Measures a sprite in units from its texture's pixels, and refuses a scale that this could not
 * divide by.
 */
#include "engine/render/Sprite.h"

namespace Engine {

void Sprite::Describe(Type<Sprite>& type) {
    type.Field("texture", &Sprite::texture)
        .Field("pivot", &Sprite::pivot)
        .Field("pixelsPerUnit", &Sprite::pixelsPerUnit)
        .Field("border", &Sprite::border);
}

Rect Sprite::Bounds() const {
    const Texture* picture = texture.Get();
    const Vec2 size = picture ? picture->Size() / pixelsPerUnit : Vec2(0);
    // 200 by 100 pixels at 100 per unit, with a central pivot, give {-1, -0.5, 2, 1}.
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void Sprite::OnValidate() {
    // Negated so that NaN is refused too.
    if (!(pixelsPerUnit > 0))
        throw Error("pixelsPerUnit must be above 0");
}

} // namespace Engine
