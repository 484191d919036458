/*
 * Plays audio clips through voices, one for each input of the mixer. An evaluation either pauses a
 * voice or brings its sound, gain, pitch and position up to date and then routes it. A jump, a
 * pause, the graph's stop and the mixer's own end pause the voices too.
 */
#include "engine/timeline/AudioTrack.h"

#include "engine/timeline/TimelineDirector.h"

namespace Engine {
namespace {

class AudioTrackMixer final : public TrackMixer {
public:
    explicit AudioTrackMixer(Ref<AudioBus> output) : _output(output) {}
    ~AudioTrackMixer() override { Silence(); }

private:
    struct Playing {
        Ref<AudioClip> clip;
        std::shared_ptr<Voice> voice = std::make_shared<Voice>();
    };

    // `Process` indexes this list by input, so it needs an entry for each one before the first
    // evaluation.
    void OnCreate() override { _playing.resize(InputCount()); }
    void OnPause(const TimelineFrame&) override { Silence(); }
    void OnGraphStop() override { Silence(); }

    void Process(const TimelineFrame& frame) override {
        if (frame.jumped)
            Silence();
        for (int i = 0; i < InputCount(); ++i) {
            const auto& clip = static_cast<AudioTrackClip&>(Input(i).Clip());
            auto& [current, voice] = _playing[i];
            // The director is asked afresh, since a track evaluated earlier may have paused it or
            // moved its time in this same evaluation.
            if (!frame.isPlayback || !Director().IsPlaying() || !clip.Contains(Director().Time())) {
                voice->Pause();
                continue;
            }
            // The exchange stores the new clip and yields the one before it, so the voice is given
            // a sound only on a change.
            if (std::exchange(current, clip.clip) != clip.clip)
                voice->SetSound(AudioClip::SoundOf(current));
            voice->loops = clip.loop;
            voice->gain = Input(i).Weight() * clip.volume;
            // A frame speed of 2 and a clip speed of 0.5 give a pitch of 1, before the clock's
            // factor.
            voice->pitch = static_cast<float>(frame.speed * clip.speed) * ClockSpeed(Director().updateMode);
            voice->Follow(Input(i).Time());
            Route(voice);
        }
    }

    void Route(const std::shared_ptr<Voice>& voice) {
        if (auto* source = Binding<AudioSource>())
            return source->Route(voice);
        if (!_channel)
            _channel = std::make_shared<Channel>();
        _channel->output = _output;
        _channel->Add(voice);
    }

    void Silence() {
        for (const Playing& playing : _playing)
            playing.voice->Pause();
    }

    Ref<AudioBus> _output;
    std::shared_ptr<Channel> _channel;
    std::vector<Playing> _playing;
};

} // namespace

void AudioTrackClip::Describe(Type<AudioTrackClip>& type) {
    type.Base<TimelineClip>()
        .Field("clip", &AudioTrackClip::clip)
        .Field("loop", &AudioTrackClip::loop)
        .Field("volume", &AudioTrackClip::volume);
}

void AudioTrack::Describe(Type<AudioTrack>& type) {
    type.Base<TimelineTrack>().Field("output", &AudioTrack::output);
}

std::unique_ptr<TrackMixer> AudioTrack::CreateMixer() {
    return std::make_unique<AudioTrackMixer>(output);
}

} // namespace Engine
