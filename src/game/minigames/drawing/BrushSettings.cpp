/*
 * Keeps the chosen colour, radius and strength beside a live brush and copies changes into it. The
 * setters write both places, so a brush created later by SetBrush starts with the same values.
 * Fields changed directly reach the brush through UpdateBrush, which runs on validation and at
 * start.
 */
#include "game/minigames/drawing/BrushSettings.h"

#include <algorithm>

namespace Pravik::Drawing {

void BrushSettings::Describe(Engine::Type<BrushSettings>& type) {
    type.Field("strength", &BrushSettings::strength)
        .Field("radius", &BrushSettings::radius)
        .Field("color", &BrushSettings::color)
        .Field("brushType", &BrushSettings::brushType)
        .Field("_colorLocked", &BrushSettings::_colorLocked)
        .Field("_onColorLockChanged", &BrushSettings::_onColorLockChanged)
        .Property("ColorLocked", &BrushSettings::ColorLocked, &BrushSettings::SetColorLocked)
        .Operation("SetBrush", &BrushSettings::SetBrush)
        .Operation("UpdateBrush", &BrushSettings::UpdateBrush)
        .Operation("SetColor", [](BrushSettings& settings, Engine::Color newColor,
                                  bool temporary) { settings.SetColor(newColor, temporary); })
        .Operation("SetColor", [](BrushSettings& settings, Engine::Ref<ColorPreset> preset,
                                  bool temporary) { settings.SetColor(*preset, temporary); })
        .Operation("ApplyBuffer", &BrushSettings::ApplyBuffer)
        .Operation("SetStrength", &BrushSettings::SetStrength)
        .Operation("SetRadius", &BrushSettings::SetRadius)
        .Operation("SetPosition", &BrushSettings::SetPosition);
}

// Leaves the brushType field alone, so a later UpdateBrush goes back to the type named there. A
// new brush is at (0, 0), so its first SetPosition should begin a new stroke, or the pen's band
// would start from that corner.
void BrushSettings::SetBrush(BrushType type) {
    if (brush->Type() == type)
        return;
    const BrushData data(color, radius, strength);
    switch (type) {
    case BrushType::PenBrush: brush = std::make_unique<PenBrush>(data); break;
    case BrushType::PressureBrush: brush = std::make_unique<PressureBrush>(data); break;
    default: throw Engine::Error("brushType {} is out of range", static_cast<int>(type));
    }
}

void BrushSettings::UpdateBrush() {
    SetBrush(brushType);
    brush->brushData.color = color;
    brush->brushData.radius = radius;
    brush->brushData.strength = strength;
}

void BrushSettings::SetColor(Engine::Color newColor, bool temporary) {
    if (_colorLocked)
        return;
    if (temporary) {
        SetColorLocked(false);
        _bufferedColor = color;
    }
    brush->brushData.color = color = newColor;
}

void BrushSettings::ApplyBuffer() {
    if (!HasBuffer())
        return;
    // Must come before SetColor, which returns early while the colour is locked.
    SetColorLocked(false);
    SetColor(_bufferedColor, false);
    // Zero alpha marks the buffer as empty, so a second call does nothing.
    _bufferedColor.a = 0;
}

void BrushSettings::SetStrength(int newStrength) {
    brush->brushData.strength = strength = newStrength;
}

void BrushSettings::SetRadius(int newRadius) {
    brush->brushData.radius = radius = newRadius;
}

void BrushSettings::SetPosition(int x, int y, bool newStroke) {
    BrushData& data = brush->brushData;
    // Brush::Radius caps the size by the same limit.
    x = std::clamp(x, -DrawUtils::Farthest, DrawUtils::Farthest);
    y = std::clamp(y, -DrawUtils::Farthest, DrawUtils::Farthest);
    // From (10, 10), a move to (20, 10) stores (10, 10) as previous; a new stroke stores (20, 10)
    // in both, so no band joins it to the last stroke.
    data.previousX = newStroke ? x : data.x;
    data.previousY = newStroke ? y : data.y;
    data.x = x;
    data.y = y;
}

void BrushSettings::SetColorLocked(bool locked) {
    _colorLocked = locked;
    _onColorLockChanged.Raise(locked);
}

} // namespace Pravik::Drawing
