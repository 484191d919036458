/*
 * Turns each collider's own outline or radius into a world-space shape, and ends its contacts when
 * it is disabled or about to be destroyed. WorldShape has the subclass fill in the shape through
 * Outline, then applies the offset and the object's transform. Enabling and disabling maintain the
 * roster that Contacts searches for overlaps.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Roster.h"
#include "engine/physics/Contacts.h"

namespace Engine {

void Collider::Describe(Type<Collider>& type) {
    type.Field("isTrigger", &Collider::isTrigger)
        .Field("offset", &Collider::offset)
        .Property("bounds", &Collider::Bounds);
}

const Shape& Collider::WorldShape() const {
    const Transform& transform = GetTransform();
    // The shape still holds the last call's world-space values, so Outline must overwrite what it
    // uses. A circle that left its radius alone would have it scaled again on each call.
    Outline(_shape);
    for (Polygon& outline : _shape.outlines)
        for (Vec2& point : outline)
            point = transform.ToWorld(Vec3(point + offset, 0));
    _shape.centre = transform.ToWorld(Vec3(offset, 0));
    // The absolute value keeps a mirrored object's radius positive: a scale of (-2, 1) turns a
    // radius of 0.5 into 1.
    const Vec3 scale = glm::abs(transform.WorldScale());
    _shape.radius *= std::max(scale.x, scale.y);
    return _shape;
}

void Collider::OnEnable() {
    Service<Roster<Collider>>().Add(*this);
}

void Collider::OnDisable() {
    Service<Roster<Collider>>().Remove(*this);
    Service<Contacts>().EndAllOf(*this);
}

void Collider::OnBeforeDestroy() {
    Service<Contacts>().EndAllOf(*this);
}

void BoxCollider::Describe(Type<BoxCollider>& type) {
    type.Base<Collider>().Field("size", &BoxCollider::size);
}

void BoxCollider::Outline(Shape& shape) const {
    const Vec2 half = size / 2.f;
    shape.outlines.resize(1);
    shape.outlines[0] = {-half, {half.x, -half.y}, half, {-half.x, half.y}};
}

void CircleCollider::Describe(Type<CircleCollider>& type) {
    type.Base<Collider>().Field("radius", &CircleCollider::radius);
}

void CircleCollider::Outline(Shape& shape) const {
    shape.radius = std::abs(radius);
}

void PolygonCollider::Describe(Type<PolygonCollider>& type) {
    type.Base<Collider>().Field("paths", &PolygonCollider::paths);
}

void PolygonCollider::OnValidate() {
    for (const Polygon& path : paths)
        if (path.size() < 3)
            throw Error("each of a polygon's \"paths\" needs three points or more");
}

void PolygonCollider::Outline(Shape& shape) const {
    shape.outlines = paths;
}

void CompositeCollider::Describe(Type<CompositeCollider>& type) {
    type.Base<Collider>().Field("parts", &CompositeCollider::_parts);
}

void CompositeCollider::OnCreate() {
    std::vector<Polygon> outlines;
    for (const Ref<Collider>& part : _parts) {
        if (part.As<CircleCollider>())
            throw Error("a composite collider cannot take the circle of \"{}\"", part->Name());
        // Parts may sit on other objects, so their outlines pass through world space into this
        // object's own. Each is copied, because WorldShape returns the shape that the part keeps
        // and reuses.
        for (Polygon outline : part->WorldShape().outlines) {
            for (Vec2& point : outline)
                point = GetTransform().ToLocal(Vec3(point, 0));
            outlines.push_back(std::move(outline));
        }
        part->SetEnabled(false);
    }
    // Pieces and their holes go into one flat list; the even-odd rule in Encloses still tells them
    // apart.
    for (const std::vector<Polygon>& piece : Merge(outlines, {}, 0))
        paths.insert(paths.end(), piece.begin(), piece.end());
}

} // namespace Engine
