#include "game/toolkit/navigation/PanelRibbon.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"

namespace Quorvel {

void PanelRibbon::Describe(Engine::Type<PanelRibbon>& type) {
    type.Property("IsShown", &PanelRibbon::IsShown);
}

bool PanelRibbon::IsShown() const {
    const auto* group = Owner().Find<Engine::CanvasGroup>();
    return IsRunning() && (!group || group->alpha > 0);
}

void PanelRibbon::OnEnable() {
    Restack(nullptr);
}

void PanelRibbon::OnDisable() {
    Restack(this);
}

void PanelRibbon::Restack(const PanelRibbon* leaving) {
    std::vector<Engine::Ref<PanelRibbon>> ribbons = Engine::FindAll<PanelRibbon>();
    std::erase_if(ribbons, [&](const Engine::Ref<PanelRibbon>& ribbon) {
        return ribbon.Get() == leaving || !ribbon->IsEnabled();
    });

    // Canvases are drawn by their order, overlays last; inside one, what comes later in the hierarchy is in front.
    const PanelRibbon* front = nullptr;
    std::pair<bool, int> frontmost{};
    for (const Engine::Ref<PanelRibbon>& ribbon : ribbons) {
        const auto* canvas = ribbon->Owner().FindAbove<Engine::Canvas>();
        const std::pair place{canvas && canvas->IsOverlay(), canvas ? canvas->Order() : 0};
        if (!front || place >= frontmost) {
            front = ribbon.Get();
            frontmost = place;
        }
    }
    for (const Engine::Ref<PanelRibbon>& ribbon : ribbons)
        if (auto* group = ribbon->Owner().Find<Engine::CanvasGroup>()) {
            const bool shown = ribbon.Get() == front;
            group->alpha = shown ? 1.f : 0.f;
            group->blocksPointer = shown;
        }
}

} // namespace Quorvel
