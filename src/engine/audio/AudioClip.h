#pragma once

#include "engine/audio/Sound.h"
#include "engine/scene/Asset.h"

namespace Engine {

/// An ".ogg" or ".wav" file.
class AudioClip final : public Asset {
public:
    static void Describe(Type<AudioClip>& type);

    explicit AudioClip(FileBytes file) : _sound(std::make_shared<Sound>(std::move(file))) {}

    /// Seconds.
    double Length() const { return _sound->Length(); }

    /// Null for an absent clip.
    static std::shared_ptr<Sound> SoundOf(Ref<AudioClip> clip) { return clip ? clip->_sound : nullptr; }

private:
    std::shared_ptr<Sound> _sound;
};

} // namespace Engine
