#include "desktop/SdlSpeaker.h"

#include "desktop/SharedLibrary.h"
#include "engine/core/Error.h"

#include <SDL.h>

#include <utility>

namespace Desktop {

namespace {

// The sound library's own account of each step of a failed opening, which it would print line by line.
void Unheard(const char*, int, const char*, int, const char*, ...) {}

/// Without a sound device the library behind SDL would write a page of its own errors before our one warning, so
/// it is told to keep them. SDL loads the same library when it opens the device; without it there is nothing to quiet.
void QuietSoundLibrary() {
    try {
        const SharedLibrary library{"libasound.so.2"};
        using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
        reinterpret_cast<int (*)(Handler)>(library.Find("snd_lib_error_set_handler"))(&Unheard);
    } catch (const Engine::Error&) {
    }
}

} // namespace

void SdlSpeaker::Open() {
    if (std::exchange(_opened, true))
        return;
    QuietSoundLibrary();
    SDL_AudioSpec format{};
    format.freq = Engine::MixRate;
    format.format = AUDIO_F32SYS;
    format.channels = 2;
    format.samples = 512;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
        _device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (_device) {
        SDL_QueueAudio(_device, _waiting.data(), static_cast<Uint32>(_waiting.size() * sizeof(float)));
        SDL_PauseAudioDevice(_device, 0);
    } else {
        _problem = SDL_GetError();
    }
    _waiting = {};
}

SdlSpeaker::~SdlSpeaker() {
    if (_device)
        SDL_CloseAudioDevice(_device);
    if (_opened)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlSpeaker::IsAlive() const {
    return _device && SDL_GetAudioDeviceStatus(_device) == SDL_AUDIO_PLAYING;
}

std::optional<std::size_t> SdlSpeaker::QueuedFrames() {
    return IsAlive() ? std::optional(SDL_GetQueuedAudioSize(_device) / (2 * sizeof(float))) : std::nullopt;
}

void SdlSpeaker::Queue(std::span<const float> samples) {
    if (!_opened)
        _waiting.insert(_waiting.end(), samples.begin(), samples.end());
    else if (IsAlive())
        SDL_QueueAudio(_device, samples.data(), static_cast<Uint32>(samples.size_bytes()));
}

} // namespace Desktop
