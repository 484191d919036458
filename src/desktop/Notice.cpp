#include "desktop/Notice.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <memory>
#include <string_view>

namespace Desktop {

namespace {

constexpr int Width = 640, Margin = 32, TextSize = 26;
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

bool IsDismissal(const SDL_Event& event) {
    return event.type == SDL_QUIT || event.type == SDL_MOUSEBUTTONUP || event.type == SDL_FINGERUP ||
           event.type == SDL_KEYDOWN || event.type == SDL_CONTROLLERBUTTONDOWN ||
           (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE);
}

void Show(const std::string& title, const std::string& text, const std::string& fontFile, double seconds) {
    const Owned<TTF_Font, TTF_CloseFont> font(TTF_OpenFont(fontFile.c_str(), TextSize));
    if (!font)
        return;
    TTF_SetFontWrappedAlign(font.get(), TTF_WRAPPED_ALIGN_CENTER);
    const Owned<SDL_Surface, SDL_FreeSurface> words(
        TTF_RenderUTF8_Blended_Wrapped(font.get(), text.c_str(), Ink, Width - 2 * Margin));
    if (!words)
        return;
    const Owned<SDL_Window, SDL_DestroyWindow> window(
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Width, words->h + 2 * Margin,
                         SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window)
        return;
    const Owned<SDL_Renderer, SDL_DestroyRenderer> renderer(SDL_CreateRenderer(window.get(), -1, 0));
    if (!renderer)
        return;
    const Owned<SDL_Texture, SDL_DestroyTexture> texture(SDL_CreateTextureFromSurface(renderer.get(), words.get()));
    if (!texture)
        return;
    SDL_RenderSetLogicalSize(renderer.get(), Width, words->h + 2 * Margin);
    const SDL_Rect place{(Width - words->w) / 2, Margin, words->w, words->h};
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
