/*
 * Keeps a list of the tagged colliders inside its trigger, one of them selected, and a world-space
 * prompt placed over the selected one. Entering and leaving colliders update the list first, then
 * the selection, then the count. Cycle relies on the selected collider being in the list to find
 * its place there. Interact reads the graph of the InteractionComponent on the selected collider's
 * object.
 */
#include "game/interactions/gamepad/InteractionDetector.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/graphs/InteractionComponent.h"

#include <algorithm>

namespace Quorvel {

void InteractionDetector::Describe(Engine::Type<InteractionDetector>& type) {
    type.Field("_detectedTag", &InteractionDetector::_detectedTag)
        .Field("_markerTemplate", &InteractionDetector::_markerTemplate)
        .Field("_markerPosition", &InteractionDetector::_markerPosition)
        .Property("_interactables", &InteractionDetector::_interactables)
        .Property("SelectedInteractible", &InteractionDetector::_selectedInteractible)
        .Property("Marker", [](InteractionDetector& detector) { return Engine::Ref(detector.Marker()); })
        .Operation("Interact", &InteractionDetector::Interact)
        .Operation("Cycle", &InteractionDetector::Cycle);
}

void InteractionDetector::OnValidate() {
    _markerPosition = glm::clamp(_markerPosition, 0.f, 1.f);
}

void InteractionDetector::OnEnable() {
    // UpdateInputDisplay does nothing, so what counts here is that Marker() makes the prompt:
    // SetSelectedInteractible and UpdateCount skip their prompt work without one.
    Marker().UpdateInputDisplay();
}

void InteractionDetector::OnDisable() {
    // Deselecting hides the prompt, and once the list is cleared a later exit of one of these
    // colliders is ignored.
    SetSelectedInteractible(nullptr);
    _interactables.clear();
}

InteractionInputMarker& InteractionDetector::Marker() {
    if (!_markerInstance) {
        Engine::SceneObject& holder = Engine::NewObject("InputMarker canvas (WORLD)");
        holder.SetActive(false); // until the canvas knows its mode
        holder.Add<Engine::RectTransform>();
        auto& canvas = holder.Add<Engine::Canvas>();
        canvas.mode = Engine::CanvasMode::World;
        canvas.camera = Engine::Camera::Main();
        canvas.SetOrder(999);
        holder.SetActive(true);
        _markerInstance = Engine::Spawn(_markerTemplate->Owner(), &holder).Find<InteractionInputMarker>();
        _markerInstance->Owner().SetActive(false);
    }
    return *_markerInstance;
}

void InteractionDetector::Interact() {
    if (_selectedInteractible)
        Engine::Ref(_selectedInteractible->Owner().Find<InteractionComponent>())->ReadGraph();
}

void InteractionDetector::Cycle(int increment) {
    const auto count = std::ssize(_interactables);
    if (!_selectedInteractible || count <= 1)
        return;
    const auto index = std::ranges::find(_interactables, _selectedInteractible) - _interactables.begin();
    // The remainder keeps the sign of the dividend, hence the added count: from index 0 of 3, an
    // increment of -1 gives -1, then 2, then 2, the last entry. count must stay signed for this to
    // work.
    SetSelectedInteractible(_interactables[((index + increment) % count + count) % count]);
}

void InteractionDetector::OnTriggerEnter(Engine::Collider& other) {
    if (!IsRunning() || other.Owner().Tag() != _detectedTag)
        return;
    // Checked on entry because Interact later looks for this component on the selected collider's
    // object.
    if (!other.Owner().Find<InteractionComponent>())
        return Engine::Log::Warning("{} is tagged \"{}\" but has no interaction", other.Name(), _detectedTag);
    _interactables.emplace_back(other);
    if (!_selectedInteractible)
        SetSelectedInteractible(other);
    UpdateCount();
}

void InteractionDetector::OnTriggerExit(Engine::Collider& other) {
    // Nothing is erased when the collider was turned away on entry or the list has been cleared
    // since.
    if (std::erase(_interactables, Engine::Ref(other)) == 0)
        return;
    // When the selected one leaves, the latest to enter takes over: with A, B and C entered and A
    // selected, A's exit selects C.
    if (_selectedInteractible.Get() == &other)
        SetSelectedInteractible(_interactables.empty() ? nullptr : _interactables.back());
    UpdateCount();
}

// These two also run while the scene is being destroyed, when no new marker must be made.

void InteractionDetector::SetSelectedInteractible(Engine::Ref<Engine::Collider> collider) {
    _selectedInteractible = collider;
    if (!_markerInstance)
        return;
    _markerInstance->Owner().SetActive(static_cast<bool>(collider));
    if (collider) {
        const Engine::Rect bounds = collider->Bounds();
        // With bounds from (2, 1), size (2, 4) and fractions (0.5, 1), the prompt goes to (3, 5),
        // the middle of the edge with the highest y. It is placed on selection, not moved along
        // with the collider afterwards.
        _markerInstance->GetTransform().SetPosition(
            {bounds.Min() + bounds.Size() * _markerPosition, collider->GetTransform().Position().z});
    }
}

void InteractionDetector::UpdateCount() {
    if (_markerInstance)
        _markerInstance->UpdateCountUI(static_cast<int>(_interactables.size()));
}

} // namespace Quorvel
