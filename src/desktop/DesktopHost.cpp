#include "desktop/DesktopHost.h"

#include "engine/scene/Content.h"

#include <chrono>
#include <thread>

namespace Desktop {

DesktopHost::DesktopHost(bool fullscreen)
    : _display(fullscreen ? SdlDisplay::Mode::Fullscreen : SdlDisplay::Mode::Window, 1280, 720) {
    if (SDL_Locale* preferred = SDL_GetPreferredLocales()) {
        language = preferred->language ? preferred->language : "";
        SDL_free(preferred);
    }
}

void DesktopHost::Run(Engine::Runtime& runtime) {
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;

    SDL_SetWindowTitle(_display.Window(), Engine::Service<Engine::Content>().Game().name.c_str());
    for (Clock::time_point last = Clock::now(); !runtime.HasQuit();) {
        const Clock::time_point start = Clock::now();
        PumpEvents(runtime);
        runtime.Frame(static_cast<float>(Seconds(start - std::exchange(last, start)).count()));
        // With vsync the frame has already taken its time. Sleeping a little short of it never misses a refresh.
        std::this_thread::sleep_until(start + Seconds(FramePeriod() * 0.95));
    }
}

double DesktopHost::FramePeriod() {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_display.Window()), &mode);
    return 1.0 / (mode.refresh_rate >= 30 && _display.WantsFrame() ? mode.refresh_rate : 60);
}

void DesktopHost::PumpEvents(Engine::Runtime& runtime) {
    // Opening them takes a while, which the first frame does not wait for. Meanwhile the speaker keeps its sound.
    if (_framesPumped++ == 1) {
        _speaker.Open();
        if (!_speaker.Problem().empty())
            Engine::Log::Warning("playing without sound: {}", _speaker.Problem());
        _input.OpenGamepads();
    }
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT)
            runtime.RequestQuit();
        _input.Handle(event);
    }
    // Each frame, not only on a window's event: a frame that finds the window's size changed is not shown.
    _display.Measure();
}

} // namespace Desktop
