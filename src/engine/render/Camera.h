#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

/// The screen's size in pixels. Screen points count from its bottom left.
Vec2 ScreenSize();

/// An orthographic view of the world, centred on its object. Only the main camera draws.
class Camera final : public Component {
public:
    static void Describe(Type<Camera>& type);

    /// The first of the running cameras; null when there is none.
    static Camera* Main();

    /// The part of the screen that it draws to, in whole pixels.
    Rect ScreenRect() const;
    void SetScreenRect(Rect pixels);
    float Aspect() const;

    Mat4 WorldToScreenMatrix() const;
    Vec2 WorldToScreen(Vec3 point) const;
    /// At depth 0.
    Vec3 ScreenToWorld(Vec2 point) const;
    // The viewport runs from (0, 0) to (1, 1) over the camera's part of the screen.
    Vec2 WorldToViewport(Vec3 point) const;
    Vec3 ViewportToWorld(Vec2 point) const;

    float halfHeight = 5.4f; // world units
    Color background{0, 0, 0, 1};
    Rect viewport{0, 0, 1, 1}; // fractions of the screen

private:
    void OnEnable() override;
    void OnDisable() override;
    float PixelsPerUnit() const;
};

} // namespace Engine
