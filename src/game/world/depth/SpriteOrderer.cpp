/*
 * Derives sorting orders from world height. The dynamic lists are renumbered on each update, the
 * static ones only when OrderSprites runs, so a static object that moves keeps its old order until
 * then.
 */
#include "game/world/depth/SpriteOrderer.h"

#include <algorithm>
#include <cmath>

namespace Quorvel {

void SpriteOrderer::Describe(Engine::Type<SpriteOrderer>& type) {
    type.Field("_precision", &SpriteOrderer::_precision)
        .Field("StaticRenderers", &SpriteOrderer::_staticRenderers)
        .Field("StaticGroups", &SpriteOrderer::_staticGroups)
        .Field("DynamicRenderers", &SpriteOrderer::_dynamicRenderers)
        .Field("DynamicGroups", &SpriteOrderer::_dynamicGroups)
        .Operation("OrderSprites", &SpriteOrderer::OrderSprites);
}

// At a precision of 100, a y of 1.5 gives -150 and a y of -0.25 gives 25, so the lower object has
// the higher order.
int SpriteOrderer::GetSortingOrder(const Engine::Sortable& sortable) const {
    // Halves round to the even number.
    return static_cast<int>(std::lrint(-sortable.GetTransform().Position().y * _precision));
}

template <class T>
void SpriteOrderer::Order(const std::vector<Engine::Ref<T>>& list) const {
    for (const auto& listed : list)
        if (T* sortable = listed.Get())
            sortable->SetOrder(GetSortingOrder(*sortable));
}

void SpriteOrderer::OrderSprites() {
    Order(_staticRenderers);
    Order(_staticGroups);
    OnUpdate();
}

void SpriteOrderer::OnUpdate() {
    Order(_dynamicRenderers);
    Order(_dynamicGroups);
}

// Looks through the dynamic list alone; a renderer listed as static gives false.
bool SpriteOrderer::HasDynamic(Engine::Renderer& renderer) const {
    return std::ranges::count(_dynamicRenderers, Engine::Ref(renderer)) > 0;
}

bool SpriteOrderer::HasDynamic(Engine::SortingGroup& group) const {
    return std::ranges::count(_dynamicGroups, Engine::Ref(group)) > 0;
}

} // namespace Quorvel
