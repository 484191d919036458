/*
 * Copies a bone's position, and optionally its rotation and scale, onto this object after the
 * frame's updates. Initialize checks the skeleton and resolves the bone, and runs again whenever
 * the skeleton is rebuilt. OnLateUpdate then takes one of two paths: local values when the
 * skeleton's object is the direct parent, world values otherwise. Scale comes last on both paths,
 * as it needs the mirroring sign that the world path works out.
 */
#include "game/world/skeletons/CustomBoneFollower.h"

#include <cmath>

namespace Quorvel {

using Engine::Vec2;
using Engine::Vec3;

void CustomBoneFollower::Describe(Engine::Type<CustomBoneFollower>& type) {
    using Self = CustomBoneFollower;
    type.Field("skeletonRenderer", &Self::skeletonRenderer)
        .Field("boneName", &Self::boneName)
        .Field("followXYPosition", &Self::followXYPosition)
        .Field("followZPosition", &Self::followZPosition)
        .Field("followBoneRotation", &Self::followBoneRotation)
        .Field("followSkeletonFlip", &Self::followSkeletonFlip)
        .Field("followLocalScale", &Self::followLocalScale)
        .Field("followParentWorldScale", &Self::followParentWorldScale)
        .Field("initializeOnAwake", &Self::initializeOnAwake)
        .Field("maintainedAxisOrientation", &Self::maintainedAxisOrientation)
        .Property("SkeletonRenderer", &Self::SkeletonRenderer, &Self::SetSkeletonRenderer)
        .Property("valid", &Self::valid)
        .Operation("SetBone", &Self::SetBone)
        .Operation("Initialize", &Self::Initialize);
}

void CustomBoneFollower::OnCreate() {
    if (initializeOnAwake)
        Initialize();
}

void CustomBoneFollower::SetSkeletonRenderer(Engine::Ref<Engine::SkeletonAnimation> renderer) {
    skeletonRenderer = renderer;
    Initialize();
}

bool CustomBoneFollower::SetBone(const std::string& name) {
    // A failed lookup clears the bone but keeps the old boneName, so the next late update goes
    // back to the bone of that name.
    bone = skeletonRenderer->FindBone(name);
    if (bone)
        boneName = name;
    else
        Engine::Log::Error("Bone not found: {}", name);
    return bone.has_value();
}

void CustomBoneFollower::Initialize() {
    bone.reset();
    valid = skeletonRenderer && skeletonRenderer->IsValid();
    if (!valid)
        return;
    skeletonTransform = skeletonRenderer->GetTransform();
    // Removing before adding keeps a single subscription however often this runs, including when
    // Rebuilt itself calls it.
    skeletonRenderer->Rebuilt.Remove(this, &CustomBoneFollower::Initialize);
    skeletonRenderer->Rebuilt.Add(this, &CustomBoneFollower::Initialize);
    skeletonTransformIsParent = skeletonTransform.Get() == GetTransform().Parent();
    if (!boneName.empty())
        bone = skeletonRenderer->FindBone(boneName);
}

void CustomBoneFollower::OnLateUpdate() {
    // Following starts on the late update after a successful Initialize, not on this one.
    if (!valid || !skeletonRenderer)
        return Initialize();
    // The name is only consulted while no bone is held, so writing boneName directly changes
    // nothing until the next Initialize.
    if (!bone && (boneName.empty() || !SetBone(boneName)))
        return;
    if (skeletonTransformIsParent)
        FollowLocally();
    // Under the skeleton's own object the parent already passes its mirroring on, so the sign is
    // 1.
    FollowScale(skeletonTransformIsParent ? 1 : FollowInWorld());
}

float CustomBoneFollower::BoneRotation() const {
    const Engine::Vec4& axis = skeletonRenderer->BoneMatrix(*bone)[0];
    // FollowScale will give this object the bone's negative x scale, which turns its x axis round
    // by itself. A bone mirrored in x and otherwise unrotated reads as 180 degrees, and the extra
    // 180 brings that to a full turn.
    const bool mirrored = followLocalScale && skeletonRenderer->LocalPose(*bone).scale.x < 0;
    return std::atan2(axis.y, axis.x) / Engine::DegreesToRadians + (mirrored ? 180.f : 0.f);
}

void CustomBoneFollower::FollowLocally() {
    Engine::Transform& own = GetTransform();
    const Vec3 now = own.LocalPosition(), target = skeletonRenderer->BoneMatrix(*bone)[3];
    // A local z of 0 is the plane of the skeleton's object.
    own.SetLocalPosition({Vec2(followXYPosition ? target : now), followZPosition ? 0 : now.z});
    if (followBoneRotation)
        own.SetLocalEulerAngles({0, 0, BoneRotation()});
}

float CustomBoneFollower::FollowInWorld() {
    Engine::Transform& own = GetTransform();
    const Vec3 now = own.Position(), target = skeletonTransform->ToWorld(skeletonRenderer->BoneMatrix(*bone)[3]);
    own.SetPosition({Vec2(followXYPosition ? target : now), followZPosition ? target.z : now.z});

    const Vec3 scale = skeletonTransform->WorldScale();
    // Only the signs matter: a component is negative when the skeleton and this object's parent
    // are mirrored differently on that axis.
    const Vec3 relative = scale * (own.Parent() ? own.Parent()->WorldScale() : Vec3(1));
    if (followBoneRotation) {
        // Mirroring one axis reverses the direction of turning, while mirroring both does not.
        float rotation = scale.x * scale.y < 0 ? -BoneRotation() : BoneRotation();
        // With a skeleton scale of (-1, 1), an unmirrored parent and XAxis, a bone at 30 degrees
        // becomes -30 and then 150, which is where its mirrored x axis points. With YAxis it stays
        // at -30, which keeps the y axis right instead.
        if (!followSkeletonFlip && (maintainedAxisOrientation == AxisOrientation::XAxis ? relative.x : relative.y) < 0)
            rotation += 180;
        own.SetEulerAngles(skeletonTransform->EulerAngles() + Vec3(0, 0, rotation));
    }
    return relative.y >= 0 ? 1 : -1;
}

void CustomBoneFollower::FollowScale(float flip) {
    if (!followParentWorldScale && !followLocalScale && !followSkeletonFlip)
        return;
    Vec2 scale(1);
    // A root bone has no parent and keeps a scale of 1. The column lengths are never negative, so
    // they carry the parent's size but not its mirroring.
    if (const int parent = skeletonRenderer->Data().Bones()[*bone].parentIndex; followParentWorldScale && parent >= 0) {
        const Engine::Mat4& matrix = skeletonRenderer->BoneMatrix(parent);
        scale = {glm::length(matrix[0]), glm::length(matrix[1])};
    }
    if (followLocalScale)
        scale *= skeletonRenderer->LocalPose(*bone).scale;
    if (followSkeletonFlip)
        scale.x *= skeletonRenderer->Scale().x >= 0 ? flip : -flip;
    // This applies whenever one of the three scale options is on, not just followSkeletonFlip.
    if (skeletonRenderer->Scale().y < 0)
        scale.y = -scale.y;
    GetTransform().SetLocalScale({scale, 1});
}

} // namespace Quorvel
