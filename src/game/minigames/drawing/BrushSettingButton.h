#pragma once

#include "engine/input/PointerHandlers.h"
#include "game/minigames/drawing/BrushSettings.h"

namespace Quorvel {

/// Sets the brush's colour, its size or both when clicked.
class BrushSettingButton final : public Engine::Component, public Engine::PressHandler {
public:
    static void Describe(Engine::Type<BrushSettingButton>& type);

    /// From the image on its object, if there is one.
    void GetColorFromImage();

    Engine::Ref<Pravik::Drawing::BrushSettings> brushSettings;
    bool overrideColor = true, temporaryColorOverride = false;
    Engine::Color color;
    bool overrideRadius = true;
    int radius = 10;
    bool Enabled = true;

private:
    void OnPointerClick(const Engine::PointerEvent&) override;
};

/// Locks and unlocks a set of those buttons together.
class ColorButtonHandler final : public Engine::Component {
public:
    static void Describe(Engine::Type<ColorButtonHandler>& type);

    void SetColorLock(bool locked);

private:
    std::vector<Engine::Ref<BrushSettingButton>> _colorButtons;
};

} // namespace Quorvel
