/*
 * Places a group's child rectangles one axis at a time. `MeasureHorizontally` collects the
 * children that take part, and both placing steps work from that list, so it must run before them.
 * Distances count from the group's left or top edge: `AlignedStart` picks the first, and `Place`
 * turns each into a local position.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include <algorithm>

namespace Engine {

void Margins::Describe(Type<Margins>& type) {
    type.Positional()
        .Field("left", &Margins::left)
        .Field("right", &Margins::right)
        .Field("top", &Margins::top)
        .Field("bottom", &Margins::bottom);
}

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
    type.Field("margins", &LayoutGroup::_margins)
        .Field("childAlignment", &LayoutGroup::ChildAlignment, &LayoutGroup::SetChildAlignment);
}

void LayoutGroup::OnEnable() {
    GetRect();
    Layout::MarkStale();
}

void LayoutGroup::SetChildAlignment(Alignment alignment) {
    // `std::exchange` hands back the old value, so setting the same alignment again marks nothing
    // stale.
    if (std::exchange(_childAlignment, alignment) != alignment)
        Layout::MarkStale();
}

void LayoutGroup::MeasureHorizontally() {
    _children.clear();
    for (std::size_t i = 0; i < Owner().ChildCount(); ++i) {
        auto* child = Owner().Child(i).Find<RectTransform>();
        if (child && child->Owner().IsActive() && !child->ignoreLayout)
            _children.emplace_back(child);
    }
}

void LayoutGroup::Place(RectTransform& child, Axis axis, float distance, std::optional<float> length) const {
    // The length is set first, because `LocalRect` below has to show the new size.
    if (length)
        child.SetLength(axis, *length);
    // With the group's rect starting at x -50, a distance of 10 and the child's own rect at -20, x
    // becomes -50 + 10 + 20 = -20, so the child's left edge lands at -40. Vertically the distance
    // runs down from the top edges, hence `Max` and the minus.
    const Rect group = GetRect().LocalRect(), own = child.LocalRect();
    Vec3 position = child.GetTransform().LocalPosition();
    if (axis == Axis::Horizontal)
        position.x = group.x + distance - own.x;
    else
        position.y = group.Max().y - distance - own.Max().y;
    child.GetTransform().SetLocalPosition(position);
}

float LayoutGroup::AlignedStart(Axis axis, float length) const {
    const float spare = Along(axis, GetRect().Size()) - _margins.Total(axis) - length;
    return _margins.Leading(axis) + spare * Along(axis, _childAlignment);
}

void StackLayout::Describe(Type<StackLayout>& type) {
    type.Base<LayoutGroup>()
        .Field("axis", &StackLayout::_axis)
        .Field("spacing", &StackLayout::_spacing)
        .Field("sizeChildren", &StackLayout::_sizeChildren)
        .Field("stretch", &StackLayout::_stretch);
}

float StackLayout::LengthOf(const RectTransform& child, Axis axis) const {
    return _sizeChildren ? Layout::PreferredLength(child, axis) : Along(axis, child.Size());
}

// Children of 30 and 50 with a spacing of 10 and margins of 5 + 5 give 100 along the stack: the
// loop adds a spacing after each child, and the last one is taken off again. Across it, the
// longest child counts. Without children only the margins remain.
float StackLayout::PreferredLength(Axis axis) {
    float length = 0;
    for (const Ref<RectTransform>& child : Children())
        length = axis == _axis ? length + LengthOf(*child, axis) + _spacing : std::max(length, LengthOf(*child, axis));
    if (axis == _axis && !Children().empty())
        length -= _spacing;
    return length + GetMargins().Total(axis);
}

void StackLayout::PlaceAlong(Axis axis) {
    const float margins = GetMargins().Total(axis);
    if (axis != _axis) {
        const float room = Along(axis, GetRect().Size()) - margins;
        for (const Ref<RectTransform>& child : Children()) {
            const float length = _stretch ? room : LengthOf(*child, axis);
            // A stretched child leaves no spare room, so it starts at the leading margin whatever
            // the alignment.
            Place(*child, axis, AlignedStart(axis, length), length);
        }
        return;
    }
    // `AlignedStart` takes the margins off by itself, so they must not be in the length passed to
    // it.
    float distance = AlignedStart(axis, PreferredLength(axis) - margins);
    for (const Ref<RectTransform>& child : Children()) {
        const float length = LengthOf(*child, axis);
        Place(*child, axis, distance, length);
        distance += length + _spacing;
    }
}

} // namespace Engine
