/*
 * Keeps each sortable listed with Rendering while it is enabled, and gives it the serial that
 * settles ties in the drawing order.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Rendering.h"
#include "engine/render/SpriteMask.h"

namespace Engine {

void Sortable::Describe(Type<Sortable>& type) {
    type.Field("order", &Sortable::_order).Field("mask", &Sortable::mask);
}

Sortable::Sortable() : _serial(Service<Rendering>().NextSerial()) {}

// The search starts at its own object, so a renderer beside a group belongs to it, while a group
// skips itself and finds the one around it.
SortingGroup* Sortable::Group() const {
    for (const SceneObject* object = &Owner(); object; object = object->Parent())
        if (auto* group = object->Find<SortingGroup>(); group && group != this && group->IsRunning())
            return group;
    return nullptr;
}

void Sortable::OnEnable() {
    Service<Rendering>().Add(*this);
}

void Sortable::OnDisable() {
    Service<Rendering>().Remove(*this);
}

void Renderer::Describe(Type<Renderer>& type) {
    type.Base<Sortable>().Field("material", &Renderer::material);
}

} // namespace Engine
