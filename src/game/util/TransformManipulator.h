#pragma once

#include "engine/scene/SceneObject.h"

namespace Quorvel {

/// Lets an editor event put its object where another one is.
class TransformManipulator : public Engine::Component {
public:
    static void Describe(Engine::Type<TransformManipulator>& type) {
        type.Operation("SetPosition", &TransformManipulator::SetPosition);
    }

    void SetPosition(Engine::Ref<Engine::Transform> target) { GetTransform().SetPosition(target->Position()); }
};

} // namespace Quorvel
