/*
 * Finds a single factor by which elements and gaps must shrink to fit along the chosen axis, and
 * places the children with it. The horizontal measuring computes the factor for either axis, so it
 * has to precede both placing passes.
 */
#include "game/toolkit/layouts/StuffedLayout.h"

namespace Quorvel {

void StuffedLayout::Describe(Engine::Type<StuffedLayout>& type) {
    type.Base<Engine::LayoutGroup>()
        .Field("_axis", &StuffedLayout::_axis)
        .Field("_spacing", &StuffedLayout::_spacing)
        .Field("_elementMaxSize", &StuffedLayout::_elementMaxSize)
        .Field("_reverse", &StuffedLayout::_reverse);
}

void StuffedLayout::MeasureHorizontally() {
    LayoutGroup::MeasureHorizontally();
    const auto count = static_cast<float>(Children().size());
    _totalSize = _elementMaxSize * count + _spacing * (count - 1);
    // Five elements of 100 with gaps of 10 want 540; in 270 the ratio is 0.5, which makes elements
    // of 50 at steps of 55. The clamp keeps them from growing beyond `_elementMaxSize` when there
    // is room to spare.
    _ratio = Engine::Clamp01((Along(_axis, GetRect().Size()) - GetMargins().Total(_axis)) / _totalSize);
}

void StuffedLayout::PlaceAlong(Engine::Axis axis) {
    const float element = _elementMaxSize * _ratio, step = element + _spacing * _ratio;
    const float start = AlignedStart(axis, _totalSize * _ratio);
    for (std::size_t i = 0, count = Children().size(); i < count; ++i) {
        const auto slot = static_cast<float>(_reverse ? count - 1 - i : i);
        if (axis == _axis)
            Place(*Children()[i], axis, start + step * slot, element);
        else
            Place(*Children()[i], axis, 0, Along(axis, GetRect().Size()));
    }
}

} // namespace Quorvel
