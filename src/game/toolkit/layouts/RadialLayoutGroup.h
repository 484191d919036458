#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace Quorvel {

/// Sets its children on an arc around its pivot. Angles are degrees, anticlockwise from the right; the left and
/// right margins count as degrees too. The alignment's column says whether the arc starts at `_angle` and runs
/// clockwise, is centred on it, or runs anticlockwise; its row, whether children stand outside, on or inside the arc.
class RadialLayoutGroup final : public Engine::LayoutGroup {
public:
    static void Describe(Engine::Type<RadialLayoutGroup>& type);

    void MeasureHorizontally() override;
    void PlaceHorizontally() override { PlaceAlong(Engine::Axis::Horizontal); }
    void MeasureVertically() override;
    void PlaceVertically() override { PlaceAlong(Engine::Axis::Vertical); }

private:
    void OnValidate() override;
    float AngleOf(std::size_t index) const;
    void PlaceAlong(Engine::Axis axis);

    bool _uniform = false; // spread over `_amplitude`, rather than `_spacing` apart
    float _radius = 0, _spacing = 0, _amplitude = 0, _angle = 0;
    float _rotationFactor = 1;
    bool _reverseArrangement = false;

    float _angularStep = 0, _addjustedAngle = 0, _addjustedAmplitude = 0;
    Engine::Vec2 _center{0}; // from the top left
};

} // namespace Quorvel
