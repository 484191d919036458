#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace Quorvel {

/// The scene's pointer surface. While the pointer is held on it, it gives one world point each input interval.
class ClickController final : public Engine::Component, public Engine::PressHandler {
public:
    static void Describe(Engine::Type<ClickController>& type);

    /// The first that was created; null when there is none.
    static ClickController* Current() { return Engine::Single<ClickController>().Get(); }

    /// One attempt to give a point.
    void PointerDown();

    void OnPointerDown(const Engine::PointerEvent&) override { _mouseDown = true; }
    void OnPointerUp(const Engine::PointerEvent&) override { _mouseDown = false; }

    Engine::Event<Engine::Vec3> OnInputReceived;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override { _mouseDown = false; }

    double _nextAllowedInputTime = 0;
    bool _mouseDown = false;
};

} // namespace Quorvel
