/*
 * Draws batched triangles through an SDL renderer, either into a window or, in offscreen mode,
 * into a target texture kept in `_offscreen`. `_size` holds the drawing size in pixels, which
 * clipping, scaling and reading back all rely on: it follows the window through Measure and the
 * target through Resize. Textures live in slots of `_textures`, whose index is the id that batches
 * name. A frame goes through Show, after which ReadPixels can copy an offscreen picture out.
 */
#include "desktop/SdlDisplay.h"

#include "engine/core/Error.h"

#include <algorithm>
#include <utility>

namespace Desktop {

using namespace Engine;

// Colours are expected already multiplied by their alpha, so the source is added whole: 128 at
// alpha 128 over 100 gives 128 + 100 * 127 / 255, about 178.
SdlDisplay::SdlDisplay(Mode mode, int width, int height)
    : _premultiplied(SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                                SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                                SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD)) {
    const bool offscreen = mode == Mode::Offscreen;
    // Override priority wins over a driver named in the environment. The hint must precede the
    // video start below, which picks the driver.
    if (offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw Error("Cannot open a display: {}", SDL_GetError());

    const Uint32 flags = offscreen ? SDL_WINDOW_HIDDEN
                                   : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                                         (mode == Mode::Fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // Offscreen the window only carries the renderer, so 16 by 16 does for a picture of any size;
    // Resize makes the real surface.
    _window = SDL_CreateWindow("Quorvel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, offscreen ? 16 : width,
                               offscreen ? 16 : height, flags | SDL_WINDOW_OPENGL);
    if (_window)
        _renderer =
            SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED | (offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC));
    // Not every renderer supports a custom blend mode, so setting it here also tests for that.
    if (!_renderer || SDL_SetRenderDrawBlendMode(_renderer, _premultiplied) != 0) {
        // Copied before Close, whose SDL calls may replace the message. Close is called by hand
        // because a constructor that throws gets no destructor call.
        const std::string reason = SDL_GetError();
        Close();
        throw Error("Cannot draw with OpenGL: {}", reason);
    }
    if (offscreen) {
        Resize(width, height);
    } else {
        SDL_SetWindowMinimumSize(_window, 320, 240);
        Measure();
    }
}

SdlDisplay::~SdlDisplay() {
    Close();
}

void SdlDisplay::Close() {
    if (_offscreen)
        SDL_SetRenderTarget(_renderer, nullptr); // left to SDL_DestroyRenderer, this leaks
    if (_renderer)
        SDL_DestroyRenderer(_renderer);
    if (_window)
        SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlDisplay::Measure() {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    _size = Vec2(width, height);
}

// A window 640 points wide with 1280 pixels of output gives 2. Offscreen, or at zero width, it is
// 1.
float SdlDisplay::PixelsPerPoint() const {
    int points = 0;
    SDL_GetWindowSize(_window, &points, nullptr);
    return points > 0 && !_offscreen ? _size.x / static_cast<float>(points) : 1;
}

// The new target is bound before the old one is destroyed, so the renderer is never left pointing
// at a freed texture.
void SdlDisplay::Resize(int width, int height) {
    SDL_Texture* target = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!target || SDL_SetRenderTarget(_renderer, target) != 0)
        throw Error("Cannot draw off screen at {}x{}: {}", width, height, SDL_GetError());
    if (_offscreen)
        SDL_DestroyTexture(_offscreen);
    _offscreen = target;
    _size = Vec2(width, height);
}

bool SdlDisplay::WantsFrame() {
    return !(SDL_GetWindowFlags(_window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
}

Display::Overtaken SdlDisplay::FrameOvertaken() {
    if (_offscreen)
        return Overtaken::No; // it changes size only when told to
    // Pumping gathers events without removing them, so a quit request stays queued for the normal
    // event handling.
    SDL_PumpEvents();
    if (SDL_HasEvent(SDL_QUIT))
        return Overtaken::Closing;
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    return Vec2(width, height) == _size ? Overtaken::No : Overtaken::Resized;
}

TextureId SdlDisplay::CreateTexture(int width, int height) {
    SDL_Texture* texture =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture)
        throw Error("Cannot make a texture of {}x{}: {}", width, height, SDL_GetError());
    SDL_SetTextureBlendMode(texture, _premultiplied);
    // The search starts at 1, so id 0 is never given out. Freed slots are reused: with 1, 2 and 3
    // taken, destroying 2 makes the next id 2.
    auto slot = std::find(_textures.begin() + 1, _textures.end(), nullptr);
    if (slot == _textures.end())
        slot = _textures.insert(slot, nullptr);
    *slot = texture;
    return static_cast<TextureId>(slot - _textures.begin());
}

void SdlDisplay::UpdateTexture(TextureId texture, PixelRect area, const Color32* pixels) {
    const SDL_Rect rect{area.x, area.y, area.width, area.height};
    // Rows are tightly packed, 4 bytes a pixel: an area 10 wide has 40 bytes a row.
    SDL_UpdateTexture(Find(texture), &rect, pixels, area.width * 4);
}

void SdlDisplay::DestroyTexture(TextureId texture) {
    SDL_DestroyTexture(std::exchange(_textures[static_cast<std::size_t>(texture)], nullptr));
}

void SdlDisplay::Show(const DrawList& list) {
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    // Equals the unclipped state set above, so batches covering the whole picture need no clip
    // call.
    PixelRect clip{0, 0, static_cast<int>(_size.x), static_cast<int>(_size.y)};
    for (const DrawList::Batch& batch : list.batches) {
        if (std::exchange(clip, batch.clip) != batch.clip) {
            const SDL_Rect rect{clip.x, clip.y, clip.width, clip.height};
            SDL_RenderSetClipRect(_renderer, &rect);
        }
        // Indices count from the batch's first vertex, not from the start of the list.
        const DrawList::Vertex& first = list.vertices[batch.firstVertex];
        SDL_RenderGeometryRaw(_renderer, Find(batch.texture), &first.position.x, sizeof first,
                              reinterpret_cast<const SDL_Color*>(&first.color), sizeof first, &first.uv.x, sizeof first,
                              batch.vertexCount, &list.indices[batch.firstIndex], batch.indexCount, sizeof(int));
    }
    if (_offscreen)
        SDL_RenderFlush(_renderer);
    else
        SDL_RenderPresent(_renderer);
}

// Pixel (x, y) is at y * width + x: in a picture 320 wide, (5, 2) is at 645.
std::vector<Color32> SdlDisplay::ReadPixels() {
    const int width = static_cast<int>(_size.x);
    std::vector<Color32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(_size.y));
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4) != 0)
        throw Error("Cannot read the screen: {}", SDL_GetError());
    return pixels;
}

} // namespace Desktop
