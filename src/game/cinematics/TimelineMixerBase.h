#pragma once

#include "engine/timeline/TimelineDirector.h"

namespace Quorvel {

/// The mixer of a track that does not blend: each frame, the input of the greatest weight is the active clip.
/// A clip that follows another without a gap gets a `StartClip`, and the earlier one no `EndClip`.
template <class BindingType, class BehaviourType>
class TimelineMixerBase : public Engine::TrackMixer {
protected:
    virtual bool ClipEnded() const { return _clipWeight <= 0 && _clipChanged; }
    bool ReadingClip() const { return _clipWeight > 0; }

    /// `_binding` and `_currentBehaviour` are the new clip's by now. Its first `ReadClip` follows in the same frame.
    virtual void StartClip() = 0;
    virtual void ReadClip() = 0;
    /// Once, when no clip is left.
    virtual void EndClip() = 0;
    /// Runs ahead of the director's own `Stopped`, so that it has tidied up before anyone starts the next cut-scene.
    virtual void Director_stopped(Engine::TimelineDirector&) {}

    // An override must call these.
    void OnCreate() override { _director = Director(); }
    void OnGraphStop() override { Director_stopped(*_director); }

    void Prepare(const Engine::TimelineFrame&) override {
        int best = -1;
        _clipWeight = 0;
        for (int i = 0; i < InputCount(); ++i) {
            if (Input(i).Weight() > _clipWeight) {
                _clipWeight = Input(i).Weight();
                best = i;
            }
        }
        _clipChanged = std::exchange(_activeClip, best) != best;
        if (best < 0)
            return;
        _activePlayable = Input(best);
        _normalizedTime = _activePlayable->Time() / _activePlayable->Duration();
    }

    void Process(const Engine::TimelineFrame&) override {
        if (ClipEnded()) {
            _clipChanged = false;
            EndClip();
            return;
        }
        if (_clipWeight <= 0)
            return;
        if (_clipChanged) {
            _currentBehaviour = _activePlayable.template As<BehaviourType>();
            _binding = Binding<BindingType>();
            StartClip();
        }
        ReadClip();
    }

    float _clipWeight = 0;
    int _activeClip = -1;
    Engine::Ref<Engine::ClipPlayable> _activePlayable; // like `_normalizedTime`, kept when no clip has weight
    double _normalizedTime = 0;
    bool _clipChanged = false;
    Engine::Ref<Engine::TimelineDirector> _director;
    Engine::Ref<BindingType> _binding;
    Engine::Ref<BehaviourType> _currentBehaviour;
};

} // namespace Quorvel
