#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

/// Fades or disarms everything on and below its object. Groups inside one another add up.
class CanvasGroup final : public Component {
public:
    static void Describe(Type<CanvasGroup>& type) {
        type.Field("alpha", &CanvasGroup::alpha)
            .Field("interactable", &CanvasGroup::interactable)
            .Field("blocksPointer", &CanvasGroup::blocksPointer);
    }

    float alpha = 1;
    /// Whether its buttons, sliders and fields answer.
    bool interactable = true;
    /// Otherwise the pointer goes through to what lies behind.
    bool blocksPointer = true;
};

/// What is on and below its object is seen and hit only inside the object's rectangle.
class ClipArea final : public Component {};

} // namespace Engine
