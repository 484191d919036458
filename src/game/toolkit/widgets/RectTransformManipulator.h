#pragma once

#include "engine/ui/RectTransform.h"
#include "game/util/TransformManipulator.h"

namespace Quorvel {

/// Also lets an editor event give its rectangle the pivot of another.
class RectTransformManipulator final : public TransformManipulator {
public:
    static void Describe(Engine::Type<RectTransformManipulator>& type) {
        type.Base<TransformManipulator>().Operation("SetPivot", &RectTransformManipulator::SetPivot);
    }

    void SetPivot(Engine::Ref<Engine::RectTransform> target) {
        if (auto* own = Owner().Find<Engine::RectTransform>())
            own->SetPivot(target->Pivot());
    }
};

} // namespace Quorvel
