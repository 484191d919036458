#pragma once

#include "engine/render/Texture.h"

namespace Engine {

/// A texture with a size and an anchor in the world. A picture's path stands for one with the defaults.
class Sprite final : public Asset {
public:
    static void Describe(Type<Sprite>& type);

    /// In units around the pivot; empty without a texture.
    Rect Bounds() const;

    Ref<Texture> texture;
    Vec2 pivot{0.5f}; // from (0, 0) at the bottom left to (1, 1)
    float pixelsPerUnit = 100;
    Vec4 border{0}; // pixels that nine-slicing does not stretch: left, bottom, right, top

private:
    void OnValidate() override;
};

} // namespace Engine
