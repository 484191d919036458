/*
 * Sizes and arranges a tree of rectangles, and keeps count of whether that is due. For each axis
 * `Rebuild` measures from the leaves up and then places from the top down, with the width finished
 * before the height begins. The counts live in one shared `Staleness`, which `MarkStale` raises
 * and `MarkFresh` catches up with.
 */
#include "engine/ui/layout/Layout.h"

#include "engine/ui/layout/LayoutGroup.h"

#include <algorithm>

namespace Engine {

namespace {

// A group measures before its parent has sized it, so a change of size calls for another pass.
constexpr int MostPasses = 4;

// Counts instead of a flag let `Rebuild` notice a change that its own pass has caused.
struct Staleness {
    std::uint64_t changes = 0, builtChanges = 0, builtHierarchy = 0;
};

// The cast reaches interfaces that are not components themselves, such as `LayoutContent`. The
// first running match wins.
template <class T>
T* FindRunning(const SceneObject& object) {
    for (const auto& component : object.Components())
        if (T* found = component->IsRunning() ? dynamic_cast<T*>(component.get()) : nullptr)
            return found;
    return nullptr;
}

float ContentLength(const RectTransform& rect, Axis axis) {
    auto* content = FindRunning<LayoutContent>(rect.Owner());
    return content ? content->PreferredLength(axis) : Along(axis, rect.Size());
}

std::optional<float> FittedLength(const RectTransform& rect, Axis axis) {
    const auto* fitter = FindRunning<SizeToContent>(rect.Owner());
    return fitter ? fitter->Length(rect, axis) : std::nullopt;
}

void Measure(SceneObject& object, Axis axis) {
    if (auto* rect = axis == Axis::Horizontal ? object.Find<RectTransform>() : nullptr)
        rect->Follow();
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        if (object.Child(i).IsActive())
            Measure(object.Child(i), axis);
    // Comes after the children, so that the group can build on their measures.
    if (auto* group = FindRunning<LayoutGroup>(object))
        axis == Axis::Horizontal ? group->MeasureHorizontally() : group->MeasureVertically();
}

void Place(SceneObject& object, Axis axis) {
    // A child's fitter runs after its parent's group has placed it, so the fitter has the last
    // word on the length.
    if (auto* rect = object.Find<RectTransform>())
        if (const auto length = FittedLength(*rect, axis))
            rect->SetLength(axis, *length);
    if (auto* group = FindRunning<LayoutGroup>(object))
        axis == Axis::Horizontal ? group->PlaceHorizontally() : group->PlaceVertically();
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        if (object.Child(i).IsActive())
            Place(object.Child(i), axis);
}

} // namespace

void Layout::Rebuild(RectTransform& rect) {
    const std::uint64_t& changes = Service<Staleness>().changes;
    for (int pass = 0; pass < MostPasses; ++pass) {
        // `changes` refers to the live count. If a pass raises it from 7 to 9 and the next leaves
        // it at 9, the second pass is the last.
        const std::uint64_t before = changes;
        for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
            Measure(rect.Owner(), axis);
            Place(rect.Owner(), axis);
        }
        if (changes == before)
            return;
    }
}

void Layout::MarkStale() {
    ++Service<Staleness>().changes;
}

bool Layout::IsStale() {
    const Staleness& state = Service<Staleness>();
    return state.builtChanges != state.changes || state.builtHierarchy != HierarchyVersion();
}

void Layout::MarkFresh() {
    // Belongs after a rebuild, because it also takes in the changes that the passes made;
    // `Rebuild` does not call it.
    Staleness& state = Service<Staleness>();
    state.builtChanges = state.changes;
    state.builtHierarchy = HierarchyVersion();
}

float Layout::PreferredLength(const RectTransform& rect, Axis axis) {
    const auto fitted = FittedLength(rect, axis);
    return fitted ? *fitted : ContentLength(rect, axis);
}

void SizeToContent::Describe(Type<SizeToContent>& type) {
    type.Field("width", &SizeToContent::_width)
        .Field("height", &SizeToContent::_height)
        .Field("minSize", &SizeToContent::_minSize);
}

void SizeToContent::OnEnable() {
    Layout::MarkStale();
}

std::optional<float> SizeToContent::Length(const RectTransform& rect, Axis axis) const {
    if (!(axis == Axis::Horizontal ? _width : _height))
        return std::nullopt;
    // Content of 80 with a minimum of 100 gives 100. On an axis that is switched off, the minimum
    // does not count either.
    return std::max(ContentLength(rect, axis), Along(axis, _minSize));
}

} // namespace Engine
