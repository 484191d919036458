/*
 * Moves items against the camera's travel, by factors read from two curves at each item's z.
 * Places are worked out afresh from the stored origins and the reference camera position, so
 * calling PlaceAssets twice changes nothing. Origins and reference belong together, which is why
 * SetReferencePositions takes both at once.
 */
#include "game/world/camera/ParallaxManager.h"

namespace Quorvel {

void ParallaxItem::Describe(Engine::Type<ParallaxItem>& type) {
    type.Field("Origin", &ParallaxItem::Origin);
}

void ParallaxItem::OnValidate() {
    // An origin that is already there stays, even if the item has been moved since.
    if (!Origin)
        Origin = GetTransform().Position();
}

void ParallaxManager::Describe(Engine::Type<ParallaxManager>& type) {
    type.Field("objects", &ParallaxManager::_objects)
        .Field("referenceCameraPosition", &ParallaxManager::_referenceCameraPosition)
        .Field("XParallax", &ParallaxManager::_xParallax)
        .Field("YParallax", &ParallaxManager::_yParallax)
        .Field("_referenceCamera", &ParallaxManager::_referenceCamera)
        .Operation("PlaceAssets", &ParallaxManager::PlaceAssets)
        .Operation("SetReferencePositions", &ParallaxManager::SetReferencePositions)
        .Operation("ResetPositions", &ParallaxManager::ResetPositions);
}

Engine::Transform& ParallaxManager::CameraTransform() {
    if (!_referenceCamera)
        _referenceCamera = Engine::Camera::Main();
    return _referenceCamera->GetTransform();
}

void ParallaxManager::PlaceAssets() {
    const Engine::Vec3 travel = CameraTransform().Position() - _referenceCameraPosition;
    for (const auto& item : _objects) {
        if (!item || !item->Origin)
            continue;
        const Engine::Vec3 origin = *item->Origin;
        // With the camera 10 units right of its reference and a factor of 0.2, the item goes 2
        // units left of its origin.
        const Engine::Vec3 factor(_xParallax.Evaluate(origin.z), _yParallax.Evaluate(origin.z), 0);
        item->GetTransform().SetPosition(origin - travel * factor);
    }
}

void ParallaxManager::SetReferencePositions() {
    _referenceCameraPosition = Engine::Ref(Engine::Camera::Main())->GetTransform().Position();
    for (const auto& item : _objects)
        if (item)
            item->Origin = item->GetTransform().Position();
}

void ParallaxManager::ResetPositions() {
    // The camera goes first: its travel is then zero, and PlaceAssets puts the items back on their
    // origins.
    CameraTransform().SetPosition(_referenceCameraPosition);
    PlaceAssets();
}

} // namespace Quorvel
