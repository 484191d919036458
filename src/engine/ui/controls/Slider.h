#pragma once

#include "engine/ui/controls/Selectable.h"

namespace Engine {

/// A value chosen by a handle that runs from the left to the right of its parent's rectangle.
class Slider final : public Selectable {
public:
    static void Describe(Type<Slider>& type);

    float Value() const { return _value; }
    /// Kept within its limits. Once the slider has loaded, a change raises its events, whoever made it.
    void SetValue(float value);
    float MaxValue() const { return _max; }

    bool Push(Vec2 direction) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerDrag(const PointerEvent& event) override;

private:
    void OnValidate() override;
    void PlaceHandle();

    Ref<RectTransform> _handle;
    float _min = 0, _max = 1, _value = 0;
    int _steps = 10; // pushes of a key or a stick from one end to the other
    EditorEvent<float> _onValueChanged;
    EditorEvent<float> _feedback; // raised first, as a button's is
    bool _loaded = false;
};

} // namespace Engine
