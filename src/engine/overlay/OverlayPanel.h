#pragma once

#include "engine/input/Raycaster.h"
#include "engine/overlay/Gui.h"

namespace Engine {

/// A developer panel over the game. Panels stand side by side from the top left, and the pointer stops at them. They
/// are for authors alone: for a player, an object that holds one stays switched off.
class OverlayPanel : public Raycaster {
public:
    void Raycast(Vec2 screen, std::vector<PointerHit>& hits) final;

protected:
    bool IsForAuthors() const final { return true; }
    /// A hidden panel costs nothing.
    virtual bool IsShown() const { return true; }
    /// On every frame while it is running and shown.
    virtual void OnOverlay(Gui& gui) = 0;

    // Overrides must call these.
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Overlays;

    Rect _onScreen;
    bool _tallBox = false;
};

} // namespace Engine
