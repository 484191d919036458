#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// A stencil: renderers and groups that name it as their `mask` show only where its sprite is solid.
/// Without a sprite, or while it is not running, they do not show at all.
class SpriteMask final : public Component {
public:
    static void Describe(Type<SpriteMask>& type);

    /// The solid part as rectangles that do not overlap, in the object's space. An unreadable sprite has none.
    std::span<const Rect> SolidArea();

    Ref<Sprite> sprite;

private:
    std::vector<std::pair<Ref<Sprite>, std::vector<Rect>>> _traced; // each sprite that it has shown
};

} // namespace Engine
