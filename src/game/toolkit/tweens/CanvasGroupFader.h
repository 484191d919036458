#pragma once

#include "engine/ui/CanvasGroup.h"

namespace Pravik::UI {

/// Fades a canvas group in or out on game time. The group blocks the pointer except once it has faded out.
class CanvasGroupFader final : public Engine::Component {
public:
    static void Describe(Engine::Type<CanvasGroupFader>& type);

    /// Replaces a fade under way, whose complete event is then never raised.
    void Fade(bool mode) { Fade(mode ? maxAlpha : minAlpha, duration); }

    /// Takes `fadeDuration` whatever the distance, and does nothing at all when there is none.
    Engine::Routine FadeRoutine(float targetAlpha, float fadeDuration);

private:
    void OnCreate() override;
    void Fade(float targetAlpha, float fadeDuration);

    Engine::Ref<Engine::CanvasGroup> faderCanvasGroup;
    float maxAlpha = 0, minAlpha = 0;
    float duration = 0; // seconds
    Engine::EditorEvent<> onFadeInStart, onFadeOutStart, onFadeInComplete, onFadeOutComplete;
};

} // namespace Pravik::UI
