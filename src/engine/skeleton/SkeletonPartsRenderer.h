#pragma once

#include "engine/skeleton/SkeletonAnimation.h"

namespace Engine {

/// Takes over the drawing of a run of a skeleton's slots, so that they have a place of their own in the drawing order
/// and materials of their own. They are still drawn where the skeleton is.
class SkeletonPartsRenderer final : public Renderer {
public:
    static void Describe(Type<SkeletonPartsRenderer>& type);

    void Draw(Painter& painter) override;
    /// For the frame, once the skeleton is posed: goes back to its own `material`, or else the skeleton's.
    void Refresh();

    /// For this frame, one for each slot from the first. The last serves for the rest.
    std::vector<Ref<Material>> materials;
    /// After each `Refresh`.
    Event<> Refreshed;

private:
    void OnValidate() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<SkeletonAnimation> _skeleton;
    std::string _firstSlot, _lastSlot;
    int _first = 0, _last = -1;
};

} // namespace Engine
