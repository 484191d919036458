#pragma once

#include "engine/core/EditorEvent.h"
#include "engine/scene/SceneObject.h"

namespace Zembrolin::Props {

/// Shows one of three lamps, or none. Every change passes through off.
class TrafficLight final : public Engine::Component {
public:
    static void Describe(Engine::Type<TrafficLight>& type);

    void TurnRed() { TurnOn(*_redLight, _onTurnRed); }
    void TurnOrange() { TurnOn(*_orangeLight, _onTurnOrange); }
    void TurnGreen() { TurnOn(*_greenLight, _onTurnGreen); }
    void TurnOff();

private:
    void TurnOn(Engine::SceneObject& lamp, const Engine::EditorEvent<>& event);

    Engine::Ref<Engine::SceneObject> _redLight, _orangeLight, _greenLight;
    Engine::EditorEvent<> _onTurnRed, _onTurnOrange, _onTurnGreen, _onTurnOff;
};

} // namespace Zembrolin::Props
