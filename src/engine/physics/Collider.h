#pragma once

#include "engine/physics/Shape.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

class Collider;

/// A component that inherits from this hears, even while disabled, of the contacts of its object's colliders.
class TriggerHandler {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// In each later fixed step of the contact.
    virtual void OnTriggerStay(Collider& /*other*/) {}
    /// Also when either collider is disabled or destroyed.
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~TriggerHandler() = default;
};

/// A region of its object, for the pointer to hit and for triggers to notice. Nothing is ever pushed apart.
/// Its tests are in world space, and work whether or not it is enabled.
class Collider : public Component {
public:
    static void Describe(Type<Collider>& type);

    Rect Bounds() const { return WorldShape().Bounds(); }
    bool Contains(Vec2 point) const { return WorldShape().Contains(point); }
    /// `point` itself when it is inside.
    Vec2 ClosestPoint(Vec2 point) const { return WorldShape().ClosestPoint(point); }
    /// Valid until the next call.
    const Shape& WorldShape() const;

    /// Two overlapping colliders of different objects are in contact when either is a trigger.
    bool isTrigger = false;
    Vec2 offset{0};

private:
    /// Sets the outlines or the radius, around the offset and in the object's own units.
    virtual void Outline(Shape& shape) const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnBeforeDestroy() override;

    mutable Shape _shape; // kept for its memory
};

class BoxCollider final : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);

    Vec2 size{1};

private:
    void Outline(Shape& shape) const override;
};

/// Stays round, and grows with the larger of its object's two scales.
class CircleCollider final : public Collider {
public:
    static void Describe(Type<CircleCollider>& type);

    float radius = 0.5f;

private:
    void Outline(Shape& shape) const override;
};

/// Its paths may be concave; one inside another is a hole.
class PolygonCollider : public Collider {
public:
    static void Describe(Type<PolygonCollider>& type);

    std::vector<Polygon> paths;

private:
    void OnValidate() override;
    void Outline(Shape& shape) const override;
};

/// Takes the place of several boxes and polygons: when created, it merges them into its paths and disables them.
class CompositeCollider final : public PolygonCollider {
public:
    static void Describe(Type<CompositeCollider>& type);

private:
    void OnCreate() override;

    std::vector<Ref<Collider>> _parts;
};

} // namespace Engine
