#pragma once

#include "engine/audio/AudioSource.h"
#include "game/util/WeightedRandom.h"

namespace Quorvel {

/// Plays one clip of a named group, never the same one twice running.
class RandomClipPlayer final : public Engine::Component {
public:
    struct RandomAudioGroup {
        static void Describe(Engine::Type<RandomAudioGroup>& type);

        std::string Id;
        std::vector<Engine::Ref<Engine::AudioClip>> Clips;
    };

    static void Describe(Engine::Type<RandomClipPlayer>& type);

    /// An unknown or empty group is silence. Of groups that share an id, the first counts.
    void Play(const std::string& id);

    std::vector<RandomAudioGroup> _groups;

private:
    struct RandomAudioElement final : IWeighted {
        float Weight() const override { return weight; }
        void SetWeight(float value) override { weight = value; }

        Engine::Ref<Engine::AudioClip> Clip;
        float weight = 1;
    };

    void OnCreate() override;

    Engine::Ref<Engine::AudioSource> _source;
    float _volume = 1;
    std::map<std::string, std::vector<std::shared_ptr<RandomAudioElement>>> _elements;
};

} // namespace Quorvel
