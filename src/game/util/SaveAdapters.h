/*
 * Each adapter pairs a type with the names of the properties to save; RegisterUtil hands them to
 * the store.
 */
#pragma once

#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/store/SaveAdapter.h"
#include "game/util/LineRendererUtils.h"

// What is saved of the engine's own types, and of this folder's.
namespace Quorvel {

// Rotation and scale are not listed, so only the position is saved.
struct TransformSaveAdapter : Engine::SaveAdapter {
    TransformSaveAdapter() : SaveAdapter(Engine::TypeOf<Engine::Transform>(), {"position"}) {}
};

// The points are left out; where a LineRendererUtils drives the line, it computes them again on
// update.
struct LineRendererSaveAdapter : Engine::SaveAdapter {
    LineRendererSaveAdapter() : SaveAdapter(Engine::TypeOf<Engine::LineRenderer>(), {"enabled"}) {}
};

struct LineRendererUtilsSaveAdapter : Engine::SaveAdapter {
    // The ends are saved under their property names, as registered in Describe, not under the
    // field names.
    LineRendererUtilsSaveAdapter()
        : SaveAdapter(Engine::TypeOf<LineRendererUtils>(), {"FromObject", "ToObject", "enabled"}) {}
};

struct PolygonCollider2DSaveAdapter : Engine::SaveAdapter {
    PolygonCollider2DSaveAdapter() : SaveAdapter(Engine::TypeOf<Engine::PolygonCollider>(), {"enabled"}) {}
};

struct SkeletonAnimationSaveAdapter : Engine::SaveAdapter {
    SkeletonAnimationSaveAdapter() : SaveAdapter(Engine::TypeOf<Engine::SkeletonAnimation>(), {"AnimationName"}) {}
};

} // namespace Quorvel
