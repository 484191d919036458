#pragma once

#include "engine/core/Ease.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

class TweenHost;

/// One movement under way. A reference to it is absent once it has completed or was cancelled.
/// It is dropped without completing when its host object is deactivated or destroyed.
class Tween final : public Object {
public:
    /// Takes how far along it is: 0 at the start and 1 at the end, beyond them where the ease swings out.
    using Step = std::function<void(float progress)>;

    /// It first moves in the next step of the tweens, so that it can be set up after this returns.
    static Tween& Start(SceneObject& host, float seconds, Step step);

    /// From `from` to `to`, telling `report` each value.
    static Tween& Number(SceneObject& host, float from, float to, float seconds, std::function<void(float)> report);

    /// From what `read` gives once the delay is over to `to`; for numbers, vectors and colours.
    template <class T, class Read, class Write>
    static Tween& To(SceneObject& host, T to, float seconds, Read read, Write write) {
        return Start(host, seconds, [=, from = std::optional<T>()](float progress) mutable {
            if (!from)
                from = read();
            write(progress == 1 ? to : LerpUnclamped(*from, to, progress));
        });
    }

    Tween& SetEase(EaseKind ease);
    /// How far the back and elastic kinds swing: about that many hundredths of the way, 10 unless set.
    Tween& SetOvershoot(float percent);
    Tween& SetDelay(float seconds);
    Tween& SetUnscaledTime(bool unscaled);
    Tween& OnComplete(std::function<void()> call);

    /// Stops it where it is, without its completion call.
    void Cancel() { Expire(); }

private:
    friend class Tweens;

    Tween(TweenHost& host, float seconds, Step step);
    bool IsOver() const { return !GetHandle().Get(); }
    void Advance();

    Ref<TweenHost> _host;
    int _hostLife;
    Step _step;
    std::function<void()> _complete;
    EaseKind _ease = EaseKind::Linear;
    double _elapsed = 0;
    float _duration, _delay = 0, _overshoot = 1;
    bool _unscaled = false;
};

/// Steps every tween in the order they were started, as `Service<Tweens>()`.
class Tweens {
public:
    void Step();

private:
    friend class Tween;

    std::vector<std::unique_ptr<Tween>> _all;
};

} // namespace Engine
