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

/// Who speaks. A conversation lasts while cut-scenes with lines play, one straight after the other. A shot that
/// follows someone frames it: from the first line that its own picture does not hold, it keeps everyone with lines in
/// its picture, as it does its own `keepInView`, and holds the widest picture that this took until the last line's
/// cut-scene is over.
struct Speakers {
    std::vector<Ref<Transform>> shown; // once for each line that is being said
    std::vector<Ref<Transform>> cast;  // once for each track of lines in the cut-scenes that are playing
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
    /// The half height to which the picture may widen so that all it keeps in view shows, never past `bounds`; below
    /// `halfHeight`, none.
    float widest = 0;
    /// On a screen taller than wide, the shot stands still and shows all of this instead, with more around it where
    /// the picture is of another shape: a fixed shot laid out anew for a phone held upright.
    std::optional<Rect> upright;

    /// How often the picture has turned from widening to narrowing or back since the present or last conversation
    /// began.
    int Turns() const { return _turns; }
    /// How many frames it has shown past its `bounds`.
    int FramesPastBounds() const { return _framesPastBounds; }

private:
    /// Its own `keepInView`; and who speaks now; and everyone with lines; or only who speaks now.
    enum class Kept { Own, Speaking, Everyone, Shown };

    float Widest(float aspect) const;
    template <class Visit>
    void EachKept(Kept kept, Visit visit) const;
    /// The picture that holds those kept as far as it may widen, or as far as `from` allows, nearest to where `from`
    /// stands.
    CameraView Framing(Kept kept, Vec2 followed, float aspect, std::optional<CameraView> from = {}) const;
    void Watch(float widening, Vec2 halfSize);

    Vec2 _centre{0}, _lastTarget{0};
    float _height = 0;
    std::int64_t _lastFrame = -2;
    bool _talking = false;
    std::optional<CameraView> _held; // the picture held through the conversation under way
    int _trend = 0, _turns = 0, _framesPastBounds = 0;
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
