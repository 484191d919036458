#pragma once

#include "engine/audio/AudioSource.h"

namespace Engine {

/// What each mouth shape sounds like in some voices. The media script measures it.
class VoiceProfile final : public Asset {
public:
    struct Phoneme {
        static void Describe(Type<Phoneme>& type);

        std::string name;
        std::vector<std::vector<float>> timbres; // one mel cepstrum for each example
    };

    static void Describe(Type<VoiceProfile>& type);

    std::vector<Phoneme> phonemes;

private:
    void OnValidate() override;
};

struct LipSyncReport {
    static void Describe(Type<LipSyncReport>& type);

    std::string phoneme;      // the nearest one; empty in pure silence and without a profile
    float volume = 0;         // from 0, barely heard, to 1
    float rawVolume = 0;      // root mean square
    OrderedMap<float> ratios; // how much of each phoneme there is, 1 in all
};

/// Listens to a source and reports once a frame. The source's own volume and the buses make no difference.
class LipSyncAnalyser final : public Component {
public:
    static void Describe(Type<LipSyncAnalyser>& type);

    const LipSyncReport& Report() const { return _report; }

    Ref<VoiceProfile> profile;

private:
    void OnValidate() override;
    void OnUpdate() override;
    void Compare(std::span<const float> timbre);

    Ref<AudioSource> _source;
    EditorEvent<Ref<LipSyncAnalyser>> _onUpdate; // passes itself: a copy of the report would allocate
    LipSyncReport _report;
};

} // namespace Engine
