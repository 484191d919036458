/*
 * Passes a button's colour and radius to the shared brush settings on a click, and switches groups
 * of such buttons on or off. Enabled gates both settings, so a button locked by the handler does
 * not change the radius either.
 */
#include "game/minigames/drawing/BrushSettingButton.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

namespace Quorvel {

void BrushSettingButton::Describe(Engine::Type<BrushSettingButton>& type) {
    type.Field("brushSettings", &BrushSettingButton::brushSettings)
        .Field("overrideColor", &BrushSettingButton::overrideColor)
        .Field("temporaryColorOverride", &BrushSettingButton::temporaryColorOverride)
        .Field("color", &BrushSettingButton::color)
        .Field("overrideRadius", &BrushSettingButton::overrideRadius)
        .Field("radius", &BrushSettingButton::radius)
        .Field("Enabled", &BrushSettingButton::Enabled)
        .Operation("GetColorFromImage", &BrushSettingButton::GetColorFromImage);
}

// Without an image the current colour stays.
void BrushSettingButton::GetColorFromImage() {
    if (const auto* image = Owner().Find<Engine::Image>())
        color = image->color;
}

void BrushSettingButton::OnPointerClick(const Engine::PointerEvent&) {
    // SetColor does nothing while the settings' colour is locked, but the radius below is still
    // applied.
    if (Enabled && overrideColor)
        brushSettings->SetColor(color, temporaryColorOverride);
    if (Enabled && overrideRadius)
        brushSettings->SetRadius(radius);
}

void ColorButtonHandler::Describe(Engine::Type<ColorButtonHandler>& type) {
    type.Field("_colorButtons", &ColorButtonHandler::_colorButtons)
        .Operation("SetColorLock", &ColorButtonHandler::SetColorLock);
}

// Sets the flag outright, so repeating a call changes nothing.
void ColorButtonHandler::SetColorLock(bool locked) {
    for (const Engine::Ref<BrushSettingButton>& button : _colorButtons)
        button->Enabled = !locked;
}

} // namespace Quorvel
