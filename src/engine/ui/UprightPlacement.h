#pragma once

#include "engine/ui/RectTransform.h"

#include <optional>

namespace Engine {

/// Puts its object elsewhere while the screen stands upright, taller than wide, and back where content put it
/// when the screen lies down again. On an object with a rectangle, `position` is its offset from the anchors and
/// `size` its size beyond them; on any other, `position` is its local position and `size` does nothing. `scale`
/// multiplies its local scale.
class UprightPlacement final : public Component {
public:
    static void Describe(Type<UprightPlacement>& type);

    bool IsUpright() const { return _upright; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void Place(bool upright);

    std::optional<Vec2> _position, _size;
    float _scale = 1;
    Vec2 _lyingPosition{0}, _lyingSize{0}; // as content put them
    Vec3 _lyingScale{1};
    bool _upright = false;
};

} // namespace Engine
