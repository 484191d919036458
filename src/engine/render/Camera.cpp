/*
 * Converts between world, screen and viewport points for an orthographic camera, and keeps the
 * roster from which Main picks. ScreenRect and PixelsPerUnit are the base of the conversions: one
 * gives the pixel area whose centre shows the camera's position, the other the zoom.
 */
#include "engine/render/Camera.h"

#include "engine/core/Roster.h"
#include "engine/host/Display.h"
#include "engine/host/Host.h"

#include <glm/gtc/quaternion.hpp>

namespace Engine {

Vec2 ScreenSize() {
    // At least one pixel each way, so dividing by the screen's size cannot divide by zero.
    return glm::max(GetHost().GetDisplay().Size(), Vec2(1));
}

void Camera::Describe(Type<Camera>& type) {
    type.Field("halfHeight", &Camera::halfHeight)
        .Field("background", &Camera::background)
        .Field("viewport", &Camera::viewport)
        .Property("pixelRect", &Camera::ScreenRect, &Camera::SetScreenRect);
}

Camera* Camera::Main() {
    Camera* first = nullptr;
    Service<Roster<Camera>>().ForEach([&](Camera& camera) { first = first ? first : &camera; });
    return first;
}

void Camera::OnEnable() {
    Service<Roster<Camera>>().Add(*this);
}

void Camera::OnDisable() {
    Service<Roster<Camera>>().Remove(*this);
}

Rect Camera::ScreenRect() const {
    const Vec2 screen = ScreenSize();
    // On a 1920 by 1080 screen, a viewport of {0.5, 0, 0.5, 1} gives {960, 0, 960, 1080}. The
    // minimum of one pixel keeps Aspect and WorldToViewport from dividing by zero.
    const Vec2 corner = glm::round(viewport.Min() * screen),
               size = glm::max(glm::round(viewport.Size() * screen), Vec2(1));
    return {corner.x, corner.y, size.x, size.y};
}

void Camera::SetScreenRect(Rect pixels) {
    const Vec2 screen = ScreenSize();
    // Stored as fractions, so the pixel area follows later changes of the screen's size.
    viewport = {pixels.x / screen.x, pixels.y / screen.y, pixels.width / screen.x, pixels.height / screen.y};
}

float Camera::Aspect() const {
    const Rect rect = ScreenRect();
    return rect.width / rect.height;
}

float Camera::PixelsPerUnit() const {
    // A half height of 5.4 over 1080 pixels gives 100 pixels to a unit. The lower limit covers a
    // half height of zero or less.
    return ScreenRect().height / (2 * glm::max(halfHeight, 1e-3f));
}

Mat4 Camera::WorldToScreenMatrix() const {
    // The conjugate undoes the camera's rotation. The object's scale plays no part; only
    // halfHeight zooms.
    const glm::mat3 turn = glm::mat3_cast(glm::conjugate(GetTransform().Rotation())) * PixelsPerUnit();
    Mat4 matrix(turn);
    matrix[3] = Vec4(Vec3(ScreenRect().Center(), 0) - turn * GetTransform().Position(), 1);
    return matrix;
}

Vec2 Camera::WorldToScreen(Vec3 point) const {
    return Vec2(WorldToScreenMatrix() * Vec4(point, 1));
}

Vec3 Camera::ScreenToWorld(Vec2 point) const {
    // Undoes WorldToScreenMatrix in reverse: centre, zoom, rotation, then position.
    const Vec3 offset((point - ScreenRect().Center()) / PixelsPerUnit(), 0);
    return {Vec2(GetTransform().Position() + GetTransform().Rotation() * offset), 0};
}

Vec2 Camera::WorldToViewport(Vec3 point) const {
    const Rect rect = ScreenRect();
    return (WorldToScreen(point) - rect.Min()) / rect.Size();
}

Vec3 Camera::ViewportToWorld(Vec2 point) const {
    const Rect rect = ScreenRect();
    return ScreenToWorld(rect.Min() + point * rect.Size());
}

} // namespace Engine
