#include "game/toolkit/tweens/CanvasGroupFader.h"

namespace Pravik::UI {

void CanvasGroupFader::Describe(Engine::Type<CanvasGroupFader>& type) {
    type.Field("faderCanvasGroup", &CanvasGroupFader::faderCanvasGroup)
        .Field("maxAlpha", &CanvasGroupFader::maxAlpha)
        .Field("minAlpha", &CanvasGroupFader::minAlpha)
        .Field("duration", &CanvasGroupFader::duration)
        .Field("onFadeInStart", &CanvasGroupFader::onFadeInStart)
        .Field("onFadeOutStart", &CanvasGroupFader::onFadeOutStart)
        .Field("onFadeInComplete", &CanvasGroupFader::onFadeInComplete)
        .Field("onFadeOutComplete", &CanvasGroupFader::onFadeOutComplete)
        .Operation("Fade", [](CanvasGroupFader& self, bool mode) { self.Fade(mode); });
}

void CanvasGroupFader::OnCreate() {
    if (!faderCanvasGroup)
        faderCanvasGroup = Owner().Find<Engine::CanvasGroup>();
}

void CanvasGroupFader::Fade(float targetAlpha, float fadeDuration) {
    StopAllRoutines();
    StartRoutine(FadeRoutine(targetAlpha, fadeDuration));
}

Engine::Routine CanvasGroupFader::FadeRoutine(float targetAlpha, float fadeDuration) {
    float alpha = faderCanvasGroup->alpha;
    if (Engine::Approximately(alpha, targetAlpha))
        co_return;

    const bool fadingIn = alpha < targetAlpha;
    (fadingIn ? onFadeInStart : onFadeOutStart).Raise();
    faderCanvasGroup->blocksPointer = true;
    if (fadeDuration > 0) {
        const float speed = std::abs(alpha - targetAlpha) / fadeDuration;
        while (!Engine::Approximately(alpha, targetAlpha)) {
            alpha = Engine::MoveTowards(alpha, targetAlpha, speed * Engine::Time::Delta());
            faderCanvasGroup->alpha = alpha;
            co_await Engine::NextFrame();
        }
    }
    faderCanvasGroup->alpha = targetAlpha;
    faderCanvasGroup->blocksPointer = fadingIn;
    (fadingIn ? onFadeInComplete : onFadeOutComplete).Raise();
}

} // namespace Pravik::UI
