/*
 * Scales an object so that a box around `_fits` goes into the parent's rectangle. Fit does the
 * work: on enabling, when the parent or `_fits` is resized, and in a late update that is the first
 * since enabling or finds another screen size. It works from the offsets and sizes that OnCreate
 * noted, not from its own last results, so repeated fits do not add up.
 */
#include "engine/ui/ScaleToFit.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace Engine {

void ScaleToFit::Describe(Type<ScaleToFit>& type) {
    type.Field("fits", &ScaleToFit::_fits)
        .Field("around", &ScaleToFit::_around)
        .Field("margin", &ScaleToFit::_margin)
        .Property("scale", &ScaleToFit::Scale);
}

namespace {

/// How far the rectangle and those of its active children reach from its pivot, each way along each axis.
Vec2 Reach(const RectTransform& rect) {
    const Rect own = rect.LocalRect();
    // The farther side counts, as the box is centred on the pivot: edges at -100 and 300 reach
    // 300, and Fit doubles that to 600.
    Vec2 reach = glm::max(glm::abs(own.Min()), glm::abs(own.Max()));
    for (std::size_t i = 0; i < rect.Owner().ChildCount(); ++i) {
        const SceneObject& child = rect.Owner().Child(i);
        const auto* inner = child.Find<RectTransform>();
        if (!inner || !child.IsActive())
            continue;
        const Transform& placed = child.GetTransform();
        const Vec2 at = placed.LocalPosition(), scale = placed.LocalScale();
        const Rect box = inner->LocalRect();
        reach = glm::max(reach, glm::max(glm::abs(at + box.Min() * scale), glm::abs(at + box.Max() * scale)));
    }
    return reach;
}

} // namespace

float ScaleToFit::Scale() const {
    return GetTransform().LocalScale().y;
}

void ScaleToFit::OnCreate() {
    // Children with stretched anchors are left out, since they follow the object's rectangle by
    // themselves, and so is `_fits`, which is meant to shrink.
    for (std::size_t i = 0; i < Owner().ChildCount(); ++i)
        if (auto* rect = Owner().Child(i).Find<RectTransform>();
            rect && rect != _fits.Get() && rect->AnchorMin() == rect->AnchorMax())
            _kept.push_back({*rect, rect->Offset(), rect->SizeDelta()});
}

void ScaleToFit::OnEnable() {
    _settled = false;
    // Remembered, so that OnDisable stops listening to this same parent even if the object has
    // been moved to another.
    _parent = Owner().Parent() ? Owner().Parent()->Find<RectTransform>() : nullptr;
    if (_parent)
        _parent->Resized.Add(this, &ScaleToFit::Fit);
    if (_fits)
        _fits->Resized.Add(this, &ScaleToFit::Fit);
    Fit();
}

void ScaleToFit::OnLateUpdate() {
    // What lies in the box moves as it comes in and when the screen turns.
    if (_settled && ScreenSize() == _settledFor)
        return;
    _settled = true;
    _settledFor = ScreenSize();
    Fit();
}

void ScaleToFit::OnDisable() {
    if (_parent)
        _parent->Resized.RemoveAll(this);
    if (_fits)
        _fits->Resized.RemoveAll(this);
}

void ScaleToFit::Fit() {
    if (!_parent || !_fits)
        return;
    const Vec2 room = _parent->Size() - 2 * _margin;
    const Vec2 box = 2.f * Reach(*_fits) + _around;
    // Inside a panel that has shrunk, it may grow back up to its own size on the screen.
    const Canvas* canvas = Owner().FindAbove<Canvas>();
    const float inherited =
        canvas ? _parent->GetTransform().WorldScale().y / canvas->Root().GetTransform().WorldScale().y : 1;
    // In a panel shown at 0.8 the first limit is 1.25. A room of 952 by 552 and a box of 1190 by
    // 600 allow 0.8 and 0.92, so 0.8 wins.
    const float scale = std::min({1 / inherited, room.x / box.x, room.y / box.y});
    // Written as a negation so that NaN is turned away along with zero and negative scales.
    if (!(scale > 0))
        return;
    // Makes up for the scale: in a parent 1000 wide, 0.8 gives a delta of 250, and 1250 times 0.8
    // is 1000 again. It comes before the early return because the parent may have changed size at
    // the same scale.
    RectTransform::Of(Owner()).SetSizeDelta(_parent->Size() * (1 / scale - 1));
    if (scale == Scale())
        return;
    GetTransform().SetLocalScale({scale, scale, 1});
    for (const Kept& kept : _kept)
        if (RectTransform* rect = kept.rect.Get()) {
            // At 0.8 a button 80 wide becomes 100, which shows as 80.
            rect->SetOffset(kept.offset / scale);
            rect->SetSizeDelta(kept.size / scale);
        }
}

} // namespace Engine
