/*
 * Keeps a running panel in the roster that Overlays goes through, and stops the pointer with the
 * highest order wherever the panel was last laid out.
 */
#include "engine/overlay/OverlayPanel.h"

#include "engine/core/Roster.h"

#include <limits>

namespace Engine {

void OverlayPanel::Raycast(Vec2 screen, std::vector<PointerHit>& hits) {
    if (IsShown() && _onScreen.Contains(screen))
        hits.push_back({Owner(), PointerHit::Layer::Overlay, std::numeric_limits<int>::max()});
}

void OverlayPanel::OnEnable() {
    Raycaster::OnEnable();
    Service<Roster<OverlayPanel>>().Add(*this);
}

void OverlayPanel::OnDisable() {
    Raycaster::OnDisable();
    Service<Roster<OverlayPanel>>().Remove(*this);
}

} // namespace Engine
