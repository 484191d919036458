#pragma once

#include "engine/render/SpriteRenderer.h"

namespace Quorvel {

/// A socket's lamp: lit for the right cable, blinking for a while for a wrong one.
class LightBulb final : public Engine::Component {
public:
    static void Describe(Engine::Type<LightBulb>& type);

    void IsGoodPlug(bool isGood);
    void TurnOff();

private:
    void OnStart() override { Light(false); }
    void OnUpdate() override;
    Engine::Routine Blink();
    void Light(bool on);

    Engine::Ref<Engine::SpriteRenderer> _renderer;
    Engine::Color _offColor, _onColor{1, 235 / 255.f, 4 / 255.f, 1};
    bool _isOn = false;
    float _blinkDuration = 2; // half of the seconds that it blinks for
    bool _withBlink = true;
    bool _flip = false; // whether the next blink is a lit one
    float _timer = 0;   // seconds of blinking left
};

} // namespace Quorvel
