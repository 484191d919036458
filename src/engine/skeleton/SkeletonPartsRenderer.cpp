/*
 * Draws a range of a skeleton's slots with materials chosen here. Validation turns the slot names
 * into indices; enabling joins the roster and borrows the slots, and disabling undoes both. Each
 * refresh resets the materials before `Draw` reads them.
 */
#include "engine/skeleton/SkeletonPartsRenderer.h"

#include "engine/core/Roster.h"

namespace Engine {

void SkeletonPartsRenderer::Describe(Type<SkeletonPartsRenderer>& type) {
    type.Base<Renderer>()
        .Field("skeleton", &SkeletonPartsRenderer::_skeleton)
        .Field("firstSlot", &SkeletonPartsRenderer::_firstSlot)
        .Field("lastSlot", &SkeletonPartsRenderer::_lastSlot)
        .Property("materials", &SkeletonPartsRenderer::materials);
}

void SkeletonPartsRenderer::OnValidate() {
    if (!_skeleton)
        _skeleton = Owner().FindAbove<SkeletonAnimation>();
    _first = _skeleton->Data().SlotIndex(_firstSlot);
    // An empty last name makes a range of one slot.
    _last = _lastSlot.empty() ? _first : _skeleton->Data().SlotIndex(_lastSlot);
}

void SkeletonPartsRenderer::OnEnable() {
    Renderer::OnEnable();
    Service<Roster<SkeletonPartsRenderer>>().Add(*this);
    if (_skeleton)
        _skeleton->LendSlots(_first, _last, true);
}

void SkeletonPartsRenderer::OnDisable() {
    Renderer::OnDisable();
    Service<Roster<SkeletonPartsRenderer>>().Remove(*this);
    if (_skeleton)
        _skeleton->LendSlots(_first, _last, false);
}

void SkeletonPartsRenderer::Refresh() {
    // Drops whatever was put in the list for the previous frame.
    materials.assign(1, material || !_skeleton ? material : _skeleton->material);
    // Raised after the reset, which would otherwise overwrite what listeners put in.
    Refreshed.Raise();
}

void SkeletonPartsRenderer::Draw(Painter& painter) {
    if (!_skeleton || !_skeleton->IsRunning())
        return;
    // The skeleton's current order decides what is drawn first, and the range only filters. For
    // slots 3 to 5 and the order 5, 0, 3, 4, it draws 5, 3, 4.
    for (const int slot : _skeleton->DrawOrder()) {
        if (slot < _first || slot > _last)
            continue;
        // Materials go by slot index, not by drawing position. With `_first` 4 and two materials,
        // slots 4, 5 and 6 take 0, 1 and 1. For an empty list the subtraction wraps to the largest
        // value, and the next line picks null without using the index.
        const auto index = std::min<std::size_t>(slot - _first, materials.size() - 1);
        const Material* with = materials.empty() ? nullptr : materials[index].Get();
        _skeleton->DrawSlot(painter, slot, ColorOf(with), with ? with->blend : Blend::Cover);
    }
}

} // namespace Engine
