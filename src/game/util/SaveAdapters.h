#pragma once

#include "engine/scene/Transform.h"
#include "engine/store/SaveAdapter.h"

// What is saved of the engine's own types.
namespace Quorvel {

struct TransformSaveAdapter : Engine::SaveAdapter {
    TransformSaveAdapter() : SaveAdapter(Engine::TypeOf<Engine::Transform>(), {"position"}) {}
};

} // namespace Quorvel
