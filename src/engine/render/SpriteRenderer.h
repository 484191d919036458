#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

class SpriteRenderer final : public Renderer {
public:
    static void Describe(Type<SpriteRenderer>& type);

    void Draw(Painter& painter) override;

    /// Around its object, flips included; empty without a sprite.
    Rect LocalBounds() const;

    Ref<Sprite> sprite;
    Color color;
    bool flipX = false, flipY = false;
};

} // namespace Engine
