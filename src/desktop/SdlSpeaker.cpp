#include "desktop/SdlSpeaker.h"

#include <SDL.h>

namespace Desktop {

SdlSpeaker::SdlSpeaker() {
    SDL_AudioSpec format{};
    format.freq = Engine::MixRate;
    format.format = AUDIO_F32SYS;
    format.channels = 2;
    format.samples = 512;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
        _device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (_device)
        SDL_PauseAudioDevice(_device, 0);
    else
        _problem = SDL_GetError();
}

SdlSpeaker::~SdlSpeaker() {
    if (_device)
        SDL_CloseAudioDevice(_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlSpeaker::IsAlive() const {
    return _device && SDL_GetAudioDeviceStatus(_device) == SDL_AUDIO_PLAYING;
}

std::optional<std::size_t> SdlSpeaker::QueuedFrames() {
    return IsAlive() ? std::optional(SDL_GetQueuedAudioSize(_device) / (2 * sizeof(float))) : std::nullopt;
}

void SdlSpeaker::Queue(std::span<const float> samples) {
    if (IsAlive())
        SDL_QueueAudio(_device, samples.data(), static_cast<Uint32>(samples.size_bytes()));
}

} // namespace Desktop
