#include "desktop/Notice.h"

#include "desktop/SharedLibrary.h"
#include "engine/core/Error.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdarg>
#include <memory>
#include <string_view>

namespace Desktop {

namespace {

constexpr int Width = 640, Margin = 32, TextSize = 26, SmallestTextSize = 14;
constexpr SDL_Color Paper{255, 246, 222, 255}, Ink{74, 50, 34, 255};

template <auto destroy>
struct Destroyer {
    template <class T>
    void operator()(T* object) const {
        destroy(object);
    }
};
template <class T, auto destroy>
using Owned = std::unique_ptr<T, Destroyer<destroy>>;

void Unsaid(const char*, va_list) {}

/// Without a display of its kind to reach, as in a start over ssh or from cron, the library behind one of the kinds
/// that SDL tries writes its complaint to standard error, after the one line that says it all. So it is told to keep
/// its words, as the sound library is. SDL loads that very library; without it there is nothing to quiet.
void QuietDisplayLibrary() {
    try {
        const SharedLibrary library{"libwayland-client.so.0"};
        using Handler = void (*)(const char*, va_list);
        reinterpret_cast<void (*)(Handler)>(library.Find("wl_log_set_handler_client"))(&Unsaid);
    } catch (const Engine::Error&) { // NOLINT(bugprone-empty-catch): then it has nothing to say either
    }
}

bool IsDismissal(const SDL_Event& event) {
    return event.type == SDL_QUIT || event.type == SDL_MOUSEBUTTONUP || event.type == SDL_FINGERUP ||
           event.type == SDL_KEYDOWN || event.type == SDL_CONTROLLERBUTTONDOWN ||
           (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE);
}

/// The words, at the largest size up to the usual one at which the window holds them within the screen.
Owned<SDL_Surface, SDL_FreeSurface> Words(const std::string& text, const std::string& fontFile, int width, int height) {
    for (int size = TextSize;; size = std::max(size * 5 / 6, SmallestTextSize)) {
        const Owned<TTF_Font, TTF_CloseFont> font(TTF_OpenFont(fontFile.c_str(), size));
        if (!font)
            return nullptr;
        TTF_SetFontWrappedAlign(font.get(), TTF_WRAPPED_ALIGN_CENTER);
        Owned<SDL_Surface, SDL_FreeSurface> words(
            TTF_RenderUTF8_Blended_Wrapped(font.get(), text.c_str(), Ink, width - 2 * Margin));
        if (!words || size == SmallestTextSize || words->h + 2 * Margin <= height)
            return words;
    }
}

void Show(const std::string& title, const std::string& text, const std::string& fontFile, double seconds) {
    // Within the part of the screen that windows may have, with a margin, however small it is.
    SDL_Rect screen{0, 0, Width + 2 * Margin, 720};
    SDL_GetDisplayUsableBounds(0, &screen);
    const int width = std::clamp(screen.w - 2 * Margin, 1, Width), room = std::max(screen.h - 2 * Margin, 1);
    const Owned<SDL_Surface, SDL_FreeSurface> words = Words(text, fontFile, width, room);
    if (!words)
        return;
    const int height = std::clamp(words->h + 2 * Margin, words->h, std::max(room, words->h));
    const Owned<SDL_Window, SDL_DestroyWindow> window(SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window)
        return;
    const Owned<SDL_Renderer, SDL_DestroyRenderer> renderer(SDL_CreateRenderer(window.get(), -1, 0));
    if (!renderer)
        return;
    const Owned<SDL_Texture, SDL_DestroyTexture> texture(SDL_CreateTextureFromSurface(renderer.get(), words.get()));
    if (!texture)
        return;
    SDL_RenderSetLogicalSize(renderer.get(), width, height);
    const SDL_Rect place{(width - words->w) / 2, (height - words->h) / 2, words->w, words->h};
    for (const Uint64 end = SDL_GetTicks64() + static_cast<Uint64>(seconds * 1000); SDL_GetTicks64() < end;) {
        SDL_SetRenderDrawColor(renderer.get(), Paper.r, Paper.g, Paper.b, Paper.a);
        SDL_RenderClear(renderer.get());
        SDL_RenderCopy(renderer.get(), texture.get(), nullptr, &place);
        SDL_RenderPresent(renderer.get());
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, 100) && IsDismissal(event))
            break;
    }
}

} // namespace

void ShowNotice(const std::string& title, const std::string& text, const std::string& fontFile, double seconds) {
    QuietDisplayLibrary();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return;
    // These drivers show nothing to anyone: they are what the system falls back on without a display.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver != "offscreen" && driver != "dummy" && TTF_Init() == 0) {
        Show(title, text, fontFile, seconds);
        TTF_Quit();
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace Desktop
