/*
 * Makes a clip's length readable by name, with no setter.
 */
#include "engine/audio/AudioClip.h"

namespace Engine {

void AudioClip::Describe(Type<AudioClip>& type) {
    type.Property("length", &AudioClip::Length);
}

} // namespace Engine
