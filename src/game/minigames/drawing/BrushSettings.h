#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "game/minigames/drawing/Brush.h"

namespace Pravik::Drawing {

class ColorPreset final : public Engine::Asset {
public:
    static void Describe(Engine::Type<ColorPreset>& type) { type.Field("color", &ColorPreset::color); }

    Engine::Color color;
};

/// The brush in hand, with its colour and size.
class BrushSettings final : public Engine::Component {
public:
    static void Describe(Engine::Type<BrushSettings>& type);

    /// Throws on an unknown type, and keeps the brush.
    void SetBrush(BrushType type);
    /// Takes up the brush that the fields describe.
    void UpdateBrush();
    /// Nothing while the colour is locked. `ApplyBuffer` undoes a temporary change.
    void SetColor(Engine::Color newColor, bool temporary);
    void SetColor(const ColorPreset& preset, bool temporary) { SetColor(preset.color, temporary); }
    /// Also unlocks the colour. Nothing unless a temporary colour is in use.
    void ApplyBuffer();
    void SetStrength(int newStrength);
    void SetRadius(int newRadius);
    void SetPosition(int x, int y, bool newStroke);
    bool Paint(Canvas& canvas) { return brush->Paint(canvas); }

    bool ColorLocked() const { return _colorLocked; }
    /// Raises its event even when nothing changes.
    void SetColorLocked(bool locked);

    int strength = 100;
    int radius = 10;
    Engine::Color color{0, 0, 0, 1};
    BrushType brushType = BrushType::PenBrush;
    std::unique_ptr<Brush> brush = std::make_unique<PenBrush>(BrushData(color, radius, strength));

private:
    void OnValidate() override { UpdateBrush(); }
    void OnStart() override { UpdateBrush(); }
    bool HasBuffer() const { return _bufferedColor.a != 0; }

    Engine::Color _bufferedColor{0, 0, 0, 0};
    bool _colorLocked = false;
    Engine::EditorEvent<bool> _onColorLockChanged;
};

} // namespace Pravik::Drawing
