#pragma once

#include "engine/render/Renderer.h"

namespace Quorvel {

/// Draws what stands lower on the screen later, and so nearer.
class SpriteOrderer final : public Engine::Component {
public:
    static void Describe(Engine::Type<SpriteOrderer>& type);

    /// Orders the static lists as well as the dynamic ones, which are ordered every frame anyway.
    void OrderSprites();

    int GetSortingOrder(const Engine::Sortable& sortable) const;
    bool HasDynamic(Engine::Renderer& renderer) const;
    bool HasDynamic(Engine::SortingGroup& group) const;

private:
    void OnUpdate() override;

    template <class T>
    void Order(const std::vector<Engine::Ref<T>>& list) const;

    float _precision = 100; // steps per world unit
    std::vector<Engine::Ref<Engine::Renderer>> _staticRenderers, _dynamicRenderers;
    std::vector<Engine::Ref<Engine::SortingGroup>> _staticGroups, _dynamicGroups;
};

} // namespace Quorvel
