#pragma once

#include "engine/core/Event.h"
#include "game/minigames/drawing/Canvas.h"
#include "game/minigames/drawing/DrawUtils.h"

namespace Pravik::Drawing {

enum class BrushType { PenBrush, PressureBrush };

/// Positions and the radius are in the canvas's pixels.
struct BrushData {
    BrushData(Engine::Color color, int radius, int strength) : color(color), radius(radius), strength(strength) {}

    int x = 0, y = 0;
    Engine::Color color;
    int radius, strength;
    int previousX = 0, previousY = 0;
};

/// A step costs no more than the part of it that lies on the canvas.
class Brush {
public:
    virtual ~Brush() = default;

    BrushType Type() const { return _type; }
    /// One step. False when it all fell outside.
    virtual bool Paint(Canvas& canvas) = 0;
    virtual void PaintPixel(int xPos, int yPos, Canvas& canvas) = 0;
    /// Falls to 0 at the rim. Each point of strength multiplies it by 1.05.
    virtual float GetPressure(float distanceFromCenter) const;
    static bool CanPaintPixel(int xPos, int yPos, const Canvas& canvas);

    BrushData brushData;
    /// After a step that painted something.
    Engine::Event<> OnPaint;

protected:
    Brush(BrushType type, BrushData data) : brushData(data), _type(type) {}

    int Radius() const;
    /// Whatever part of it is on the canvas; false when none is.
    bool PaintRow(DrawUtils::Span span, int y, Canvas& canvas);
    /// Around the current position.
    bool PaintDisc(Canvas& canvas);
    bool EndStep(bool painted) const;

private:
    /// All of it is on the canvas.
    virtual void Fill(DrawUtils::Span span, int y, Canvas& canvas);

    BrushType _type;
};

/// A solid band from the previous position, with a round end.
class PenBrush final : public Brush {
public:
    explicit PenBrush(BrushData data);

    bool Paint(Canvas& canvas) override;
    void PaintPixel(int xPos, int yPos, Canvas& canvas) override;

private:
    void Fill(DrawUtils::Span span, int y, Canvas& canvas) override;
    bool PaintBand(Canvas& canvas);

    std::vector<DrawUtils::Span> _lrTable; // the band's rows on the canvas, from its lowest
};

/// A disc that fades toward its rim, and builds up while held.
class PressureBrush final : public Brush {
public:
    explicit PressureBrush(BrushData data) : Brush(BrushType::PressureBrush, data) {}

    bool Paint(Canvas& canvas) override { return EndStep(PaintDisc(canvas)); }
    void PaintPixel(int xPos, int yPos, Canvas& canvas) override;
};

} // namespace Pravik::Drawing
