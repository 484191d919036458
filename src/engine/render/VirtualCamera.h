#pragma once

#include "engine/scene/SceneObject.h"

#include <vector>

namespace Engine {

/// What a camera shows.
struct CameraView {
    static CameraView Between(const CameraView& from, const CameraView& to, float t) {
        return {Lerp(from.centre, to.centre, t), Lerp(from.halfHeight, to.halfHeight, t)};
    }

    Vec2 centre{0};
    float halfHeight = 0;
};

/// Who speaks now. A shot that follows someone keeps them in its picture too, as it does its own `keepInView`.
struct Speakers {
    std::vector<Ref<Transform>> shown; // once for each line that is being said
};

/// A view on offer. The `CameraRig` shows the running one with the highest priority; of equals, the latest enabled.
class CameraShot : public Component {
public:
    static void Describe(Type<CameraShot>& type);

    /// Moves the shot on by one frame, for a picture of that shape.
    virtual CameraView Advance(float aspect) = 0;

    int priority = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Stands at its object, or follows a target.
class VirtualCamera final : public CameraShot {
public:
    static void Describe(Type<VirtualCamera>& type);

    CameraView Advance(float aspect) override;

    float halfHeight = 5.4f;
    Ref<Transform> follow;
    Vec2 offset{0};
    float damping = 0;          // seconds in which it makes up two thirds of its lag
    std::optional<Rect> bounds; // the picture stays inside; it is centred on them where they are too small
    /// Kept in the picture with the target as far as it allows, the target first, as on a narrow screen.
    std::vector<Ref<Transform>> keepInView;
    /// The half height to which the picture may widen so that all it keeps in view shows; below `halfHeight`, none.
    float widest = 0;
    /// On a screen taller than wide, the shot stands still and shows all of this instead, with more around it where
    /// the picture is of another shape: a fixed shot laid out anew for a phone held upright.
    std::optional<Rect> upright;

private:
    Vec2 _centre{0}, _lastTarget{0};
    float _height = 0;
    std::int64_t _lastFrame = -2;
};

/// The weighted mean of two virtual cameras, which need not be enabled themselves.
class CameraMixer final : public CameraShot {
public:
    static void Describe(Type<CameraMixer>& type);

    CameraView Advance(float aspect) override;

    Ref<VirtualCamera> first, second;
    float firstWeight = 1, secondWeight = 0; // below 0 counts as 0
};

} // namespace Engine
