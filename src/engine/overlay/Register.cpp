/*
 * Hooks the developer panels into the layout step and the renderer's overlay, both through the one
 * Overlays service.
 */
#include "engine/overlay/Overlays.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Runtime.h"

namespace Engine {

void RegisterOverlay(Runtime& runtime) {
    runtime.AddStep(Phase::Layout, [] { Service<Overlays>().Step(); });
    Service<Rendering>().Overlay.Add(nullptr, [](Painter& painter) { Service<Overlays>().Draw(painter); });
}

} // namespace Engine
