/*
 * Keeps the running tweens and moves each on by the frame's time. Start adds one to the service's
 * list, Advance steps it until it arrives or loses its host, and Tweens::Step then drops it.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

namespace Engine {

namespace {

constexpr float StandardOvershoot = 10; // percent
constexpr double TimeSlack = 1e-5;      // seconds; frames that add up to the duration complete it

} // namespace

/// Added to an object with its first tween, to notice even a deactivation that is undone within the frame.
class TweenHost final : public Component {
public:
    int life = 0;

private:
    void OnDisable() override { ++life; }
};

Tween::Tween(TweenHost& host, float seconds, Step step)
    : _host(host), _hostLife(host.life), _step(std::move(step)), _duration(seconds) {}

Tween& Tween::Start(SceneObject& host, float seconds, Step step) {
    auto* watcher = host.Find<TweenHost>();
    std::unique_ptr<Tween> tween(new Tween(watcher ? *watcher : host.Add<TweenHost>(), seconds, std::move(step)));
    return *Service<Tweens>()._all.emplace_back(std::move(tween));
}

Tween& Tween::Number(SceneObject& host, float from, float to, float seconds, std::function<void(float)> report) {
    const auto read = [from] { return from; };
    return To(host, to, seconds, read, std::move(report));
}

Tween& Tween::SetEase(EaseKind ease) {
    _ease = ease;
    return *this;
}

Tween& Tween::SetOvershoot(float percent) {
    // 10 percent gives the neutral factor 1, 25 percent gives 2.5.
    _overshoot = percent / StandardOvershoot;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    _delay = seconds;
    return *this;
}

Tween& Tween::SetUnscaledTime(bool unscaled) {
    _unscaled = unscaled;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> call) {
    _complete = std::move(call);
    return *this;
}

void Tween::Advance() {
    if (!_host || _host->life != _hostLife || !_host->IsRunning())
        return Cancel();
    _elapsed += _unscaled ? Time::UnscaledDelta() : Time::Delta();
    const double moving = _elapsed - _delay;
    if (moving < -TimeSlack)
        return;
    // With a duration of 0 this is true at once, which also avoids the division below.
    const bool arrived = !(moving + TimeSlack < _duration);
    _step(arrived ? 1 : Ease(_ease, Clamp01(static_cast<float>(moving / _duration)), _overshoot));
    if (!arrived || IsOver())
        return;
    // Over before the completion call, so that the callback already finds it gone.
    Expire();
    if (_complete)
        _complete();
}

void Tweens::Step() {
    // The count is taken first: tweens started by a callback wait for the next step. Indexing
    // survives the growth of the list, and finished ones are erased only after the loop.
    for (std::size_t i = 0, count = _all.size(); i < count; ++i) {
        Tween& tween = *_all[i];
        if (!tween.IsOver() && !Guarded(tween._host.Get(), [&] { tween.Advance(); }))
            tween.Cancel();
    }
    std::erase_if(_all, [](const std::unique_ptr<Tween>& tween) { return tween->IsOver(); });
}

} // namespace Engine
