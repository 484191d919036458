#pragma once

#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/minigames/drawing/BrushSettings.h"

namespace Pravik::Drawing {

/// A surface to paint on.
class AbstractDrawable : public Engine::Component {
public:
    static void Describe(Engine::Type<AbstractDrawable>& type);

    /// Shows the canvas.
    virtual void UpdateTexture() = 0;
    virtual void Paint(Engine::Vec2 position, bool newStroke) = 0;

    Engine::Ref<BrushSettings> brushSettings;
    std::optional<Drawing::Canvas> Canvas;
    int Width = 0, Height = 0; // of the surface; the canvas has the texture's size
    Engine::Ref<Engine::Texture> Texture;
};

/// Paints the texture of the image on its object while the pointer is held, wherever on the screen that is, unless
/// gameplay is paused. It turns white at the end of its first frame.
class DrawableImage final : public AbstractDrawable {
public:
    static void Describe(Engine::Type<DrawableImage>& type);

    void Reset();
    void UpdateTexture() override;
    /// One step, at the pointer rather than at `position`.
    void Paint(Engine::Vec2 position, bool newStroke) override;

    Engine::Ref<Engine::Camera> uiCamera; // may be left out: the rectangle knows its canvas's

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    Engine::Routine PrepareCanvas();
    void ShowChanges();

    Engine::Ref<Engine::Image> _image;
    Engine::Ref<Engine::RectTransform> _transform;
    Engine::Ref<Engine::Sprite> _sprite;
    bool _inStroke = false;
    bool _pressIsForeign = false; // the one that opened the surface, or one made during a pause
};

} // namespace Pravik::Drawing
