#pragma once

#include "engine/core/EditorEvent.h"
#include "engine/scene/SceneObject.h"

namespace Zembrolin::Props {

/// Flashes a group of objects in a steady rhythm.
class Blinker final : public Engine::Component {
public:
    static void Describe(Engine::Type<Blinker>& type);

    /// Does nothing while it is blinking.
    void StartBlinking();
    /// The flash under way is finished, so the objects end up switched off.
    void StopBlinking() { _blinking = false; }

private:
    void OnEnable() override;
    void OnDisable() override { StopBlinking(); }

    Engine::Routine Blink();
    void Switch(bool on);

    float _frenquency = 1; // seconds on, and again off
    std::vector<Engine::Ref<Engine::SceneObject>> _objects;
    bool _blinkOnEnable = false;
    Engine::EditorEvent<> _onBlinkOn, _onBlinkOff;
    bool _blinking = false;
};

} // namespace Zembrolin::Props
