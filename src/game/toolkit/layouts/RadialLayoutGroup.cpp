/*
 * Turns the index of a child into an angle, and the angle into a position on a circle around the
 * pivot. The horizontal measuring settles the step, the sweep and the starting angle, and the
 * vertical one completes the centre, so both must have run before the children are placed.
 */
#include "game/toolkit/layouts/RadialLayoutGroup.h"

#include <cmath>

namespace Quorvel {

using Engine::Axis;

void RadialLayoutGroup::Describe(Engine::Type<RadialLayoutGroup>& type) {
    type.Base<Engine::LayoutGroup>()
        .Field("_uniform", &RadialLayoutGroup::_uniform)
        .Field("_radius", &RadialLayoutGroup::_radius)
        .Field("_spacing", &RadialLayoutGroup::_spacing)
        .Field("_amplitude", &RadialLayoutGroup::_amplitude)
        .Field("_angle", &RadialLayoutGroup::_angle)
        .Field("_rotationFactor", &RadialLayoutGroup::_rotationFactor)
        .Field("_reverseArrangement", &RadialLayoutGroup::_reverseArrangement);
}

void RadialLayoutGroup::OnValidate() {
    _rotationFactor = Engine::Clamp01(_rotationFactor);
}

void RadialLayoutGroup::MeasureHorizontally() {
    LayoutGroup::MeasureHorizontally();
    const Engine::Margins& margins = GetMargins();
    const float gaps = static_cast<float>(Children().size()) - 1;
    _addjustedAmplitude = (_uniform ? _amplitude : _spacing * gaps) - margins.Total(Axis::Horizontal);
    // Spread evenly, four children over 90 degrees have three gaps of 30. Fewer than two children
    // have no gap to divide by, hence the 0.
    _angularStep = !_uniform ? _spacing : gaps >= 1 ? _addjustedAmplitude / gaps : 0;
    _center.x = GetRect().Size().x * GetRect().Pivot().x;
    const float column = Along(Axis::Horizontal, ChildAlignment());
    _addjustedAngle = _angle - (column == 0 ? margins.left : column == 1 ? margins.right : 0);
}

void RadialLayoutGroup::MeasureVertically() {
    // The pivot counts from the bottom but the centre from the top: a height of 200 and a pivot of
    // 0.25 give 150.
    _center.y = GetRect().Size().y * (1 - GetRect().Pivot().y);
}

// With a step of 30, four children and an angle of 90, the left column gives 90, 60, 30, 0; the
// right one 90, 120, 150, 180; the middle one 45, 75, 105, 135. A lone child in the middle column
// sits on the angle itself, not half a sweep before it.
float RadialLayoutGroup::AngleOf(std::size_t index) const {
    const float column = Along(Axis::Horizontal, ChildAlignment());
    const float swept = _angularStep * static_cast<float>(index);
    if (column == 0)
        return _addjustedAngle - swept;
    if (column == 1)
        return _addjustedAngle + swept;
    return Children().size() < 2 ? _addjustedAngle : _addjustedAngle - _addjustedAmplitude / 2 + swept;
}

void RadialLayoutGroup::PlaceAlong(Axis axis) {
    const float inward = Along(Axis::Vertical, ChildAlignment()) - 0.5f; // in child lengths
    for (std::size_t i = 0, count = Children().size(); i < count; ++i) {
        Engine::RectTransform& child = *Children()[_reverseArrangement ? count - 1 - i : i];
        // Negated because positions grow downwards: 90 degrees has to give a sine of -1, which is
        // above the centre.
        const float angle = AngleOf(i), radians = -angle * Engine::DegreesToRadians;
        const float direction = axis == Axis::Horizontal ? std::cos(radians) : std::sin(radians);
        const float length = Along(axis, child.Size());
        // For a radius of 100 and a child of length 20, the child's centre lies at 110, 100 or 90
        // as `inward` is -0.5, 0 or 0.5. The last term goes from that centre to the leading edge.
        Place(child, axis, Along(axis, _center) + direction * (_radius - inward * length) - length / 2);
        // The rotation covers both axes at once, so one of the two passes is enough to set it.
        if (axis == Axis::Vertical)
            child.GetTransform().SetEulerAngles({0, 0, angle * _rotationFactor});
    }
}

} // namespace Quorvel
