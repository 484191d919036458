#pragma once

#include "engine/input/Raycaster.h"

namespace Engine {

/// Hits the graphics of the canvas on its object. Every canvas gives itself one.
class CanvasRaycaster final : public Raycaster {
public:
    void Raycast(Vec2 screen, std::vector<PointerHit>& hits) override;
};

} // namespace Engine
