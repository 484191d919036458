#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/controls/Slider.h"

namespace Quorvel {

/// Shows a value from 0 to 1 as an image's fill between `_minimum` and `_maximum`.
class UIGauge final : public Engine::Component {
public:
    static void Describe(Engine::Type<UIGauge>& type);

    float Value() const { return _value; }
    void SetValue(float value);

private:
    void OnValidate() override;

    Engine::Ref<Engine::Image> _image;
    float _minimum = 0, _maximum = 1, _value = 0;
};

/// Fills an image by a slider's value over its maximum; the slider's minimum plays no part.
class SliderFill final : public Engine::Component {
public:
    static void Describe(Engine::Type<SliderFill>& type);

    void Fill();

private:
    void OnCreate() override { Fill(); }

    Engine::Ref<Engine::Slider> _slider;
    Engine::Ref<Engine::Image> _fill;
};

/// The area that a slider's handle runs in.
class ModulableSlideArea final : public Engine::Component {
public:
    static void Describe(Engine::Type<ModulableSlideArea>& type);

    /// Insets it by half the handle's width at each end, so that the handle stays inside the parent.
    void AdjustArea(Engine::Ref<Engine::RectTransform> handle);
};

} // namespace Quorvel
