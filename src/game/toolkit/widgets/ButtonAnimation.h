#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/controls/Selectable.h"

namespace Quorvel {

/// Swells its object under the pointer and under the selection, also while the game is paused.
class ButtonAnimation final : public Engine::Component, public Engine::SelectionHandler, public Engine::HoverHandler {
public:
    static void Describe(Engine::Type<ButtonAnimation>& type);

    /// Deactivates the button's parent.
    void CloseChoice();

    void OnSelect() override;
    void OnDeselect() override;
    void OnPointerEnter(const Engine::PointerEvent&) override { Animate(true); }
    void OnPointerExit(const Engine::PointerEvent&) override { Animate(false); }

private:
    void OnDisable() override;
    void Animate(bool swollen);
    void StopTween();

    float _scaleFactor = 1;
    Engine::EditorEvent<> _onSelected, _onDeselected;
    bool _selected = false;
    Engine::Ref<Engine::Tween> _tween;
};

} // namespace Quorvel
