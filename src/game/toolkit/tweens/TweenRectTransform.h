#pragma once

#include "game/toolkit/tweens/PropertyTweens.h"

namespace Pravik::UI {

/// Moves and resizes a rectangle. A position or a size that `transformation` leaves at zero is never touched.
class TweenRectTransform final : public ComponentTween<Engine::RectTransform> {
public:
    static void Describe(Engine::Type<TweenRectTransform>& type);

    /// Measures the rectangle anew, as the back state.
    void CalculateValues();
    void SetSizeAndPosition();

private:
    void OnStart() override { Prepare(); }
    void OnUpdate() override;
    void TakeInitialState() override { CalculateValues(); }
    Engine::SceneObject& CompletionHost() const override { return Owner(); }
    void StartValueTweens(bool reverse, float seconds) override;
    void ApplyEnd(bool reverse) override;

    Engine::Vec4 Measure() const;

    // Each is x, y, width and height.
    Engine::Vec4 transformation{0};
    Engine::Vec4 _initial{0}, _target{0}, _current{0};
    bool relative = true;
};

} // namespace Pravik::UI
