/*
 * Gives the game one static way to the player's input and announces changes of its control scheme.
 * OnCreate registers the instance that the static accessors read, picks the starting scheme and
 * then listens for changes. HandleControlsChange drops the reports that bring no new scheme and
 * passes the others on.
 */
#include "game/core/input/InputManager.h"

#include "engine/scene/SceneObject.h"

namespace Quorvel {

namespace {

// A type of its own keeps this event apart from others with the same argument. It does not live in
// the manager, so listeners can subscribe without one.
struct SchemeChanged : Engine::Event<const std::string&> {};

void LogScheme(const std::string& scheme) {
    Engine::Log::Info("Active input scheme: <b><color=red>{}</color></b>", scheme);
}

} // namespace

void InputManager::Describe(Engine::Type<InputManager>& type) {
    type.Field("_inputs", &InputManager::_inputs)
        .Field("_inputInterval", &InputManager::_inputInterval)
        .Property("_currentScheme", &InputManager::_currentScheme)
        .Property("Inputs", &InputManager::_inputs)
        .Property("InputInterval", &InputManager::_inputInterval)
        .Operation("EnableActionMap", [](InputManager&, const std::string& map) { EnableActionMap(map); });
}

Engine::PlayerInput& InputManager::Inputs() {
    return *Engine::Single<InputManager>()->_inputs;
}

float InputManager::InputInterval() {
    return Engine::Single<InputManager>()->_inputInterval;
}

Engine::Event<const std::string&>& InputManager::OnSchemeChanged() {
    return Engine::Service<SchemeChanged>();
}

void InputManager::EnableActionMap(const std::string& map) {
    if (const auto& inputs = Engine::Single<InputManager>()->_inputs)
        inputs->SwitchMap(map);
}

void InputManager::OnValidate() {
    // A reference that is already set wins; the search on the same object only fills an empty one.
    if (!_inputs)
        _inputs = Owner().Find<Engine::PlayerInput>();
}

void InputManager::OnCreate() {
    Engine::Single<InputManager>() = this;
    // Switched before the handler is added, so the starting scheme is not announced as a change;
    // OnStart logs it instead.
    _inputs->SwitchScheme(std::string(PointAndClickScheme));
    _inputs->ControlsChanged.Add(this, &InputManager::HandleControlsChange);
}

void InputManager::OnStart() {
    LogScheme(_inputs->CurrentScheme());
}

void InputManager::HandleControlsChange(Engine::PlayerInput& inputs) {
    if (inputs.CurrentScheme() == _currentScheme)
        return;
    // Stored before Activate and the event, so that a further report of the same scheme arriving
    // during either is ignored.
    _currentScheme = inputs.CurrentScheme();
    LogScheme(_currentScheme);
    inputs.Activate();
    OnSchemeChanged().Raise(_currentScheme);
}

} // namespace Quorvel
