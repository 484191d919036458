#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace Quorvel {

/// Changes the mouse pointer's picture while it is over the object.
class CursorIconHandler final : public Engine::Component, public Engine::HoverHandler {
public:
    static void Describe(Engine::Type<CursorIconHandler>& type);

    void OnPointerEnter(const Engine::PointerEvent&) override;
    void OnPointerExit(const Engine::PointerEvent&) override { Restore(); }

private:
    void OnValidate() override;
    void OnDisable() override { Restore(); }
    void Restore();

    Engine::Ref<Engine::Texture> _hoverCursor;
    Engine::Vec2 _hotspot{0}; // pixels from the top left
    bool _hovered = false;
};

} // namespace Quorvel
