#pragma once

#include "engine/core/Event.h"
#include "engine/skeleton/Animation.h"

namespace Engine {

/// One playing of an animation on a track. It is gone once it has been replaced and has faded out.
class TrackEntry final : public Object {
public:
    /// Null stands for the empty animation, which shows what lies under its track.
    TrackEntry(const Animation* animation, bool loops, float mix);

    /// Empty for the empty animation.
    const std::string& AnimationName() const;
    float Duration() const { return _animation ? _animation->Duration() : 0; }

    /// Seconds into the animation. It starts over with each loop.
    float Time() const { return _time; }
    /// Events on the way are passed over.
    void SetTime(float seconds);
    /// It does not loop, and has raised its one `Completed`.
    bool HasEnded() const { return _ended; }

    /// The animation queued to follow it; null when there is none.
    TrackEntry* Next() const { return _next.get(); }
    /// The newer entry that it is fading into; null when there is none.
    TrackEntry* MixingTo() const { return _mixingTo.Get(); }
    /// How far its own fading in has come, from 0 to 1.
    float MixRatio() const;

    void Expire() override;

    bool loop;
    float timeScale = 1;
    float alpha = 1;
    float mixDuration;         // seconds that it takes to fade in
    bool holdPrevious = false; // what it replaces stays at full strength under it during that time
    // While it fades out, each of these goes on until its successor's mix ratio reaches the threshold.
    float eventThreshold = 1, attachmentThreshold = 0, drawOrderThreshold = 0;

    /// At the end of each loop, or once at the end. Not after it has been replaced.
    Event<TrackEntry&> Completed;

private:
    friend class AnimationState;

    const Animation* _animation; // in an asset that outlives the entry
    float _time = 0, _mixTime = 0;
    bool _advanced = false, _ended = false;
    std::size_t _nextEvent = 0;
    std::unique_ptr<TrackEntry> _from, _next;
    Ref<TrackEntry> _mixingTo;
};

} // namespace Engine
