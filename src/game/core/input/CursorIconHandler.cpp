/*
 * Shows a custom cursor while the pointer is over the object, and clears it on leaving or
 * disabling.
 */
#include "game/core/input/CursorIconHandler.h"

#include "engine/input/Cursor.h"

namespace Quorvel {

void CursorIconHandler::Describe(Engine::Type<CursorIconHandler>& type) {
    type.Field("_hoverCursor", &CursorIconHandler::_hoverCursor).Field("_hotspot", &CursorIconHandler::_hotspot);
}

void CursorIconHandler::OnValidate() {
    // Without a texture the upper bound is zero too, so the hotspot becomes zero.
    _hotspot = glm::clamp(_hotspot, Engine::Vec2(0), _hoverCursor ? _hoverCursor->Size() : Engine::Vec2(0));
}

void CursorIconHandler::OnPointerEnter(const Engine::PointerEvent&) {
    _hovered = true;
    Engine::SetCursor(_hoverCursor.Get(), _hotspot);
}

void CursorIconHandler::Restore() {
    // Disabling an object that is not hovered must leave the cursor alone, as another object may
    // have set it.
    if (std::exchange(_hovered, false))
        Engine::SetCursor(nullptr, Engine::Vec2(0));
}

} // namespace Quorvel
