#pragma once

#include "engine/scene/Asset.h"

namespace Quorvel::SounfSystem {

class IAudioPlayer {
public:
    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual void Stop() = 0;

protected:
    ~IAudioPlayer() = default;
};

/// Passes each operation on to its enabled players and its sub-groups.
/// It is listed in its own super group exactly while it lists someone.
class AudioGroup : public Engine::Asset, public IAudioPlayer {
public:
    static void Describe(Engine::Type<AudioGroup>& type);

    /// `player` is an `IAudioPlayer`.
    void Subscribe(Engine::Ref<Engine::Object> player);
    void UnSubscribe(Engine::Ref<Engine::Object> player);

    void Play() override { CallAll(&IAudioPlayer::Play); }
    void Pause() override { CallAll(&IAudioPlayer::Pause); }
    void Stop() override { CallAll(&IAudioPlayer::Stop); }

private:
    void OnValidate() override;
    void OnUnload() override;
    void CallAll(void (IAudioPlayer::*operation)());

    Engine::Ref<AudioGroup> _superGroup;
    std::vector<Engine::Ref<Engine::Object>> _players;
};

} // namespace Quorvel::SounfSystem
