#pragma once

#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"

namespace Quorvel {

/// For a prop whose base runs at an angle: draws each `T` in its trigger zone just before or just behind the prop,
/// by the side of the line that it stands on. Enabled only while the zone holds something.
template <class T>
class DiagonalSorter final : public Engine::Component, public Engine::TriggerHandler {
public:
    static void Describe(Engine::Type<DiagonalSorter>& type);

    bool IsAscending() const { return _diagonalLeft.y - _diagonalRight.y < 0; }

private:
    using List = std::vector<Engine::Ref<T>>;

    void OnValidate() override;
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    bool IsInFront(Engine::Vec2 point) const;

    Engine::Ref<T> _self;
    Engine::Vec2 _leftOffset{0}, _rightOffset{0};
    Engine::Vec2 _diagonalLeft{0}, _diagonalRight{0}; // in the world, as the prop stood when created
    List _dynamicRenderers;                           // once for each of its colliders in the zone
    List _frontRenderers, _backRenderers;
};

using DiagonalRenderer = DiagonalSorter<Engine::Renderer>;
using DiagonalSortingGroup = DiagonalSorter<Engine::SortingGroup>;

} // namespace Quorvel
