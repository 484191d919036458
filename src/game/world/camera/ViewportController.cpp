/*
 * Fits the camera's screen rectangle between two aspect limits and centres it. ScaleViewport does
 * the sizing; it runs on creation, when the screen size changes and at each step of a blend.
 * ChangeMin and ChangeMax set a target and leave the live limits to one routine, which reads the
 * targets anew each frame and so takes up a change made while it runs.
 */
#include "game/world/camera/ViewportController.h"

#include "engine/core/Time.h"
#include "engine/render/Rendering.h"

namespace Quorvel {

void ViewportController::Describe(Engine::Type<ViewportController>& type) {
    type.Field("_minAspectRatio", &ViewportController::_minAspectRatio)
        .Field("_maxAspectRatio", &ViewportController::_maxAspectRatio)
        .Field("_blendDuration", &ViewportController::_blendDuration)
        .Field("_turnUpright", &ViewportController::_turnUpright)
        .Property("_isBlending", [](ViewportController& self) { return static_cast<bool>(self._blend); })
        .Operation("ChangeMin", &ViewportController::ChangeMin)
        .Operation("ChangeMax", &ViewportController::ChangeMax)
        .Operation("SetBlendDuration", &ViewportController::SetBlendDuration)
        .Operation("ClearDepth", &ViewportController::ClearDepth);
}

void ViewportController::OnCreate() {
    _camera = Owner().Find<Engine::Camera>();
    // The targets start equal to the limits, as a blend moves both: changing one limit would
    // otherwise drag the other towards 0.
    _newMinAspectRatio = _minAspectRatio;
    _newMaxAspectRatio = _maxAspectRatio;
    ScaleViewport();
}

void ViewportController::OnStart() {
    Engine::Service<Engine::Rendering>().CameraStarting.Add(this, &ViewportController::ClearDepth);
}

void ViewportController::OnUpdate() {
    if (Engine::ScreenSize() != _screen)
        ScaleViewport();
}

void ViewportController::OnDestroy() {
    Engine::Service<Engine::Rendering>().CameraStarting.Remove(this, &ViewportController::ClearDepth);
}

void ViewportController::ClearDepth() {
    Engine::Service<Engine::Rendering>().Clear({0, 0, 0, 1});
}

void ViewportController::ScaleViewport() {
    _screen = Engine::ScreenSize();
    // The limits are applied to the screen as if it lay on its side. At 1080 by 2400 with a
    // maximum of 2, the size starts as 2400 by 1080, is cut to 2160 by 1080 and is turned back to
    // 1080 by 2160, with bars of 120 above and below.
    const bool upright = _turnUpright && _screen.x < _screen.y;
    const float aspect = upright ? _screen.y / _screen.x : _screen.x / _screen.y;
    Engine::Vec2 size = upright ? Engine::Vec2(_screen.y, _screen.x) : _screen;
    // Too narrow a screen keeps its width and loses height: 1000 by 1000 with a minimum of 1.25
    // becomes 1000 by 800. A minimum of 0 is never undercut, but a maximum of 0 has to be ruled
    // out by its own test.
    if (aspect < _minAspectRatio)
        size.y = size.x / _minAspectRatio;
    else if (_maxAspectRatio > 0 && aspect > _maxAspectRatio)
        size.x = size.y * _maxAspectRatio;
    if (upright)
        size = {size.y, size.x};
    const Engine::Vec2 bar = (_screen - size) / 2.f;
    _camera->SetScreenRect({bar.x, bar.y, size.x, size.y});
}

void ViewportController::ChangeMin(float value) {
    _newMinAspectRatio = value;
    BlendFromHere();
}

void ViewportController::ChangeMax(float value) {
    _newMaxAspectRatio = value;
    BlendFromHere();
}

void ViewportController::SetBlendDuration(float duration) {
    if (duration < 0)
        Engine::Log::Warning("You tried to set <color=#ffaaaa>blend duration</color> with a negative value");
    _blendDuration = std::max(duration, 0.f);
}

void ViewportController::BlendFromHere() {
    _previousMin = _minAspectRatio;
    _previousMax = _maxAspectRatio;
    if (!_blend)
        _blend = StartRoutine(Blend());
}

Engine::Routine ViewportController::Blend() {
    // A duration of 0 skips the loop, so nothing is divided by zero and the new limits apply at
    // once.
    for (float timer = 0; timer < _blendDuration;) {
        timer += Engine::Time::Delta();
        _minAspectRatio = Engine::Lerp(_previousMin, _newMinAspectRatio, timer / _blendDuration);
        _maxAspectRatio = Engine::Lerp(_previousMax, _newMaxAspectRatio, timer / _blendDuration);
        ScaleViewport();
        co_await Engine::NextFrame();
    }
    // The last step can overshoot the duration, so the limits are set to their exact targets here.
    _minAspectRatio = _previousMin = _newMinAspectRatio;
    _maxAspectRatio = _previousMax = _newMaxAspectRatio;
    ClearDepth();
    ScaleViewport();
}

} // namespace Quorvel
