/*
 * Converts between image files in memory and rows of pixels, by way of SDL surfaces. Both decoders
 * end in Take, which brings the surface to one pixel format and turns it over, since surfaces
 * start with the top row and pictures with the bottom one; EncodePng turns it back. An SVG's size
 * is read from its opening tag before the library draws it.
 */
#include "engine/render/Picture.h"

#include "engine/core/Error.h"

#include <SDL_image.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>

namespace Engine {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// The stream reads `bytes` in place, so they must outlive it. SDL takes the size as an int, hence
// the upper bound.
Stream Open(std::string_view bytes) {
    if (bytes.empty() || bytes.size() > INT32_MAX)
        throw Error("not a picture: it has {} bytes", bytes.size());
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

Picture Take(SDL_Surface* decoded) {
    Surface surface(decoded, SDL_FreeSurface);
    // The conversion reads `decoded` before reset frees it. Should it fail, the surface becomes
    // null and is caught below.
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        throw Error("not a readable picture ({})", SDL_GetError());
    const std::size_t width = surface->w, height = surface->h;
    Picture picture{surface->w, surface->h, std::vector<Color32>(width * height)};
    // Rows are copied one by one because the pitch may exceed width * 4.
    for (std::size_t y = 0; y < height; ++y)
        std::memcpy(static_cast<void*>(&picture.pixels[y * width]),
                    static_cast<const char*>(surface->pixels) + (height - 1 - y) * surface->pitch, width * 4);
    return picture;
}

/// The number at `index` in an attribute's value; 0 when there is none.
float Attribute(std::string_view tag, std::string_view name, int index = 0) {
    std::size_t at = 0;
    // A match must follow white space, so that `width` is not found inside `stroke-width`.
    do
        at = tag.find(fmt::format("{}=", name), at + 1);
    while (at != std::string_view::npos && !std::isspace(static_cast<unsigned char>(tag[at - 1])));
    if (at == std::string_view::npos)
        return 0;
    const char *next = tag.data() + at + name.size() + 1, *end = tag.data() + tag.size();
    float number = 0;
    for (int i = 0; i <= index; ++i) {
        while (next < end && std::strchr("\"', ", *next))
            ++next;
        next = std::from_chars(next, end, number).ptr;
    }
    // A percentage counts as no size, while a unit such as px is passed over.
    return next < end && *next == '%' ? 0 : number;
}

} // namespace

Picture Picture::DecodePng(std::string_view bytes) {
    // The header is checked first, so that a few hostile bytes cannot ask for gigabytes.
    for (std::size_t at = 16; at < 24 && bytes.size() >= 24 && bytes.substr(1, 3) == "PNG"; at += 4) {
        // A PNG holds its width at byte 16 and its height at byte 20, both with the most
        // significant byte first.
        std::uint32_t side = 0;
        std::memcpy(&side, bytes.data() + at, 4);
        if (SDL_SwapBE32(side) > LongestSide)
            throw Error("the picture is larger than {} pixels", LongestSide);
    }
    return Take(IMG_LoadPNG_RW(Open(bytes).get()));
}

Vec2 Picture::MeasureSvg(std::string_view text) {
    const std::size_t start = text.find("<svg");
    if (start == std::string_view::npos || text.rfind("</svg>") == std::string_view::npos)
        throw Error("not a whole SVG drawing");
    const std::string_view tag = text.substr(start, text.find('>', start) - start);
    Vec2 size(Attribute(tag, "width"), Attribute(tag, "height"));
    // A width of 100% reads as 0, so a viewBox of 0 0 24 16 then gives 24 by 16. Both sides are
    // replaced together, so that they keep one scale.
    if (size.x == 0 || size.y == 0)
        size = {Attribute(tag, "viewBox", 2), Attribute(tag, "viewBox", 3)};
    // The negated form also refuses NaN.
    if (!(size.x >= 1 && size.y >= 1 && size.x <= LongestSide && size.y <= LongestSide))
        throw Error("the drawing needs a width and a height from 1 to {}", LongestSide);
    return size;
}

Picture Picture::DrawSvg(std::string_view text, float scale) {
    // The library scales both axes alike; the longer side gives the finer say over the factor.
    const Vec2 size = MeasureSvg(text);
    // A side of 0 tells the library to follow the other one: 48 by 20 at a scale of 1.5 passes 72
    // and 0, and comes out 72 by 30. The lower bound of 1 matters because 0 for both would mean
    // the drawing's own size.
    const int longer = std::max(1, static_cast<int>(std::lround(std::max(size.x, size.y) * scale)));
    return Take(IMG_LoadSizedSVG_RW(Open(text).get(), size.x >= size.y ? longer : 0, size.x >= size.y ? 0 : longer));
}

std::string Picture::EncodePng() const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    for (int y = 0; surface && y < height; ++y)
        std::memcpy(static_cast<char*>(surface->pixels) + static_cast<std::size_t>(height - 1 - y) * surface->pitch,
                    &pixels[static_cast<std::size_t>(y) * width], row);

    std::string bytes(row * height + row * height / 8 + 4096, '\0'); // room for pixels that do not compress
    // The stream writes into `bytes` and cannot grow it, so the room must be there beforehand. The
    // 0 passed when saving leaves the stream open, as its position then tells the length written.
    const Stream stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    if (!surface || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0)
        throw Error("cannot encode the picture ({})", SDL_GetError());
    bytes.resize(static_cast<std::size_t>(SDL_RWtell(stream.get())));
    return bytes;
}

} // namespace Engine
