#include "game/core/Occluder.h"

namespace Quorvel {

void Occluder::Describe(Engine::Type<Occluder>& type) {
    type.Field("_occluder", &Occluder::_occluder).Field("_duration", &Occluder::_duration);
}

void Occluder::OnValidate() {
    _duration = std::max(_duration, 0.f);
}

void Occluder::OnCreate() {
    // Hidden until the first fade in, however the content left it.
    if (_occluder)
        _occluder->Owner().SetActive(false);
}

Engine::Routine Occluder::FadeIn() {
    return Fade(_occluder, _duration, true);
}

Engine::Routine Occluder::FadeOut() {
    return Fade(_occluder, _duration, false);
}

Engine::Routine Occluder::Fade(Engine::Ref<Engine::Image> cover, float duration, bool covering) {
    const auto setProgress = [&](float progress) { cover->color.a = covering ? progress : 1 - progress; };
    if (covering)
        cover->Owner().SetActive(true);
    // On the clock that a pause does not stop: the cover takes every tap and button press away from the panels
    // beneath it, so a pause menu opened as a scene change begins could never be closed to let a cover on game time
    // finish.
    for (float elapsed = 0; elapsed < duration;) {
        co_await Engine::NextFrame();
        elapsed += Engine::Time::UnscaledDelta();
        setProgress(Engine::Clamp01(elapsed / duration));
    }
    setProgress(1);
    if (!covering)
        cover->Owner().SetActive(false);
}

} // namespace Quorvel
