/*
 * Switches three lamp objects so that at most one is left active, and raises an event for each
 * change. The colour methods all go through TurnOn, which clears the lamps by calling TurnOff, so
 * all three lamps must be set even if only one is used.
 */
#include "game/world/props/TrafficLight.h"

namespace Zembrolin::Props {

void TrafficLight::Describe(Engine::Type<TrafficLight>& type) {
    type.Field("_redLight", &TrafficLight::_redLight)
        .Field("_orangeLight", &TrafficLight::_orangeLight)
        .Field("_greenLight", &TrafficLight::_greenLight)
        .Field("_onTurnRed", &TrafficLight::_onTurnRed)
        .Field("_onTurnOrange", &TrafficLight::_onTurnOrange)
        .Field("_onTurnGreen", &TrafficLight::_onTurnGreen)
        .Field("_onTurnOff", &TrafficLight::_onTurnOff)
        .Operation("TurnRed", &TrafficLight::TurnRed)
        .Operation("TurnOrange", &TrafficLight::TurnOrange)
        .Operation("TurnGreen", &TrafficLight::TurnGreen)
        .Operation("TurnOff", &TrafficLight::TurnOff);
}

void TrafficLight::TurnOff() {
    for (const auto& lamp : {_redLight, _orangeLight, _greenLight})
        lamp->SetActive(false);
    _onTurnOff.Raise();
}

void TrafficLight::TurnOn(Engine::SceneObject& lamp, const Engine::EditorEvent<>& event) {
    // Listeners hear _onTurnOff before the colour's own event, even when the same lamp is lit
    // again.
    TurnOff();
    lamp.SetActive(true);
    event.Raise();
}

} // namespace Zembrolin::Props
