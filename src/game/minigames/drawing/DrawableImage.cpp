/*
 * Turns a held pointer into brush strokes on a canvas in memory and copies the result to the
 * image's texture. OnCreate finds that texture, OnEnable schedules the first canvas, and from then
 * on an update paints at most one step through Paint. The canvas notes a changed span for each
 * row. ShowChanges uploads just those spans, while UpdateTexture sends the whole picture, and both
 * leave the spans empty for the next step.
 */
#include "game/minigames/drawing/DrawableImage.h"

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "game/core/Blackboard.h"

#include <algorithm>

namespace Pravik::Drawing {

void AbstractDrawable::Describe(Engine::Type<AbstractDrawable>& type) {
    type.Field("brushSettings", &AbstractDrawable::brushSettings)
        .Property("Width", &AbstractDrawable::Width)
        .Property("Height", &AbstractDrawable::Height)
        .Property("Texture", &AbstractDrawable::Texture)
        .Operation("UpdateTexture", &AbstractDrawable::UpdateTexture)
        .Operation("Paint", &AbstractDrawable::Paint);
}

void DrawableImage::Describe(Engine::Type<DrawableImage>& type) {
    type.Base<AbstractDrawable>().Field("uiCamera", &DrawableImage::uiCamera).Operation("Reset", &DrawableImage::Reset);
}

void DrawableImage::OnCreate() {
    _transform = Engine::RectTransform::Of(Owner());
    _image = Owner().Find<Engine::Image>();
    if (!_image || !_image->sprite || !_image->sprite->texture)
        throw Engine::Error("DrawableImage needs an Image with a texture on its object");
    _sprite = _image->sprite;
    Texture = _sprite->texture;
}

// Not on starting: an object that is deactivated within its first frame would never get its canvas.
void DrawableImage::OnEnable() {
    _inStroke = false;
    _pressIsForeign = Engine::Service<Engine::Input>().IsPointerHeld();
    // A canvas from an earlier enabling is kept, so the drawing outlasts a deactivation.
    if (!Canvas && Texture)
        StartRoutine(PrepareCanvas());
}

Engine::Routine DrawableImage::PrepareCanvas() {
    co_await Engine::EndOfFrame();
    Width = static_cast<int>(_transform->Size().x);
    Height = static_cast<int>(_transform->Size().y);
    Reset();
}

void DrawableImage::OnUpdate() {
    const auto& input = Engine::Service<Engine::Input>();
    // The flag outlives the pause: a press made while paused, or held into one, stays foreign
    // until the pointer is released.
    _pressIsForeign = input.IsPointerHeld() && (_pressIsForeign || Quorvel::Blackboard::Instance().GameplayPaused());
    const bool paints = Canvas && input.IsPointerHeld() && !_pressIsForeign;
    // The exchange yields whether the previous update painted. A release and a new press between
    // two updates look like one long hold, so only the press check makes that a new stroke.
    const bool carriesOn = std::exchange(_inStroke, paints) && !input.WasPointerPressed();
    if (paints)
        Paint(input.PointerPosition(), !carriesOn);
}

void DrawableImage::Reset() {
    Canvas.emplace(Texture->Width(), Texture->Height());
    UpdateTexture();
}

void DrawableImage::UpdateTexture() {
    if (!Canvas)
        return;
    Texture->SetPixels({Canvas->width, Canvas->height, Canvas->pixels});
    Canvas->changed.assign(Canvas->height, {});
}

void DrawableImage::Paint(Engine::Vec2, bool newStroke) {
    const Engine::Vec2 size = _transform->Size();
    if (!Canvas || size == Engine::Vec2(0))
        return;
    const Engine::Vec2 local = _transform->ScreenToLocal(Engine::Service<Engine::Input>().PointerPosition());
    // The offset moves the origin from the centre to a corner, and the ratio of the diagonals
    // scales to texture pixels. With a 400x300 rectangle and an 800x600 texture the factor is 1000
    // / 500 = 2, so the centre (0, 0) becomes (200, 150) and then (400, 300). One factor for both
    // axes presumes equal proportions.
    const Engine::Vec2 point = (local + size / 2.f) * (glm::length(Texture->Size()) / glm::length(size));
    const auto pixel = [](float place) {
        constexpr float Limit = DrawUtils::Farthest;
        // Clamped before the cast, because converting a float that int cannot hold is undefined.
        // NaN fails the comparison and becomes -Limit.
        return static_cast<int>(place > -Limit ? std::min(place, Limit) : -Limit);
    };
    brushSettings->SetPosition(pixel(point.x), pixel(point.y), newStroke);
    if (brushSettings->Paint(*Canvas))
        ShowChanges();
}

void DrawableImage::ShowChanges() {
    if (!Texture->IsWritten() || Texture->Size() != Engine::Vec2(Canvas->width, Canvas->height))
        return UpdateTexture(); // something else has been loaded into it
    const std::span<Engine::Color32> shown = Texture->EditPixels();
    for (int y = 0; y < Canvas->height; ++y) {
        if (Canvas->changed[y].IsEmpty())
            continue;
        // Both ends are included, hence the + 1: a span from 3 to 7 is 5 pixels, and on row 2 of a
        // canvas 100 wide it starts at index 203.
        const auto [left, right] = std::exchange(Canvas->changed[y], {});
        std::copy_n(&Canvas->At(left, y), right - left + 1, &shown[left + static_cast<std::size_t>(y) * Canvas->width]);
        Texture->Upload({left, y, right - left + 1, 1});
    }
}

} // namespace Pravik::Drawing
