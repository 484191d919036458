/*
 * Keeps a texture's pixels in memory and tracks which of them its copies on the display still
 * lack. Pixels are made on demand, from the drawing's text or as a blank picture. Once code writes
 * to them, Upload records the changed areas, and the texture cache sends those on when the texture
 * is next drawn. Changes that the existing copies cannot follow drop them, and the cache makes new
 * ones.
 */
#include "engine/render/Texture.h"

#include "engine/host/Host.h"

#include <algorithm>

namespace Engine {

void Texture::Describe(Type<Texture>& type) {
    type.Field("size", &Texture::Size, &Texture::SetSize);
}

Texture::Texture(int width, int height) {
    SetSize(Vec2(width, height));
}

Texture::Texture(Picture picture) : _size(picture.width, picture.height), _picture(std::move(picture)) {}

std::unique_ptr<Texture> Texture::FromSvg(std::string text) {
    auto texture = std::make_unique<Texture>();
    texture->_size = Picture::MeasureSvg(text);
    texture->_svg = std::move(text);
    return texture;
}

Texture::~Texture() {
    DropRasters();
}

void Texture::SetSize(Vec2 size) {
    // Negated so that NaN is refused as well.
    if (!(size.x >= 1 && size.y >= 1 && size.x <= Picture::LongestSide && size.y <= Picture::LongestSide))
        throw Error("a texture's sides are from 1 to {} pixels", Picture::LongestSide);
    DropRasters();
    _size = glm::floor(size);
    _picture = {};
    _svg.clear();
}

const Picture& Texture::Pixels() {
    if (_picture.pixels.empty() && !_svg.empty())
        _picture = Picture::DrawSvg(_svg, 1);
    else if (_picture.pixels.empty())
        _picture = {Width(), Height(),
                    std::vector<Color32>(static_cast<std::size_t>(Width()) * Height(), {255, 255, 255, 0})};
    return _picture;
}

Color Texture::PixelAt(int x, int y) {
    const Picture& picture = Pixels();
    const bool inside = x >= 0 && y >= 0 && x < picture.width && y < picture.height;
    return ToColor(inside ? picture.pixels[static_cast<std::size_t>(y) * picture.width + x] : Color32{});
}

std::span<Color32> Texture::EditPixels() {
    if (!_written) {
        // The pixels must exist before SetPixels takes them over. Later calls skip all this, so
        // the caller keeps writing to the same picture and names its changes through Upload.
        Pixels();
        DropRasters();
        SetPixels(std::move(_picture));
    }
    return _picture.pixels;
}

std::span<Color32> Texture::EditBlankPixels() {
    if (!_written) {
        EditPixels();
        // EditPixels has just marked the whole picture as changed; a blank one starts with nothing
        // to send.
        _changed.clear();
        _blank = true;
    }
    return _picture.pixels;
}

void Texture::Upload(PixelRect changed) {
    constexpr int BandHeight = 32;
    const int left = std::max(0, changed.x), right = std::min(Width(), changed.x + changed.width);
    const int top = std::min(Height(), changed.y + changed.height);
    _changed.resize(Height() / BandHeight + 1);
    // Each step ends at a multiple of 32: rows 20 to 70 are split into 20 to 32, 32 to 64 and 64
    // to 70.
    for (int low = std::max(0, changed.y); left < right && low < top; low += BandHeight - low % BandHeight) {
        const int high = std::min(top, low + BandHeight - low % BandHeight);
        PixelRect& band = _changed[low / BandHeight];
        // A band without changes starts at the new area's corner, since joining with an all-zero
        // rectangle would stretch it to the origin.
        const PixelRect old = band.width > 0 ? band : PixelRect{left, low};
        const int x = std::min(old.x, left), y = std::min(old.y, low);
        band = {x, y, std::max(old.x + old.width, right) - x, std::max(old.y + old.height, high) - y};
    }
}

void Texture::SetPixels(Picture picture) {
    const Vec2 size(picture.width, picture.height);
    // Copies of a written texture of the same size stay and only have their contents replaced.
    if (!_written || size != _size)
        DropRasters();
    _size = size;
    _picture = std::move(picture);
    _svg.clear();
    _written = true;
    _changed.clear();
    Upload();
}

void Texture::SetStillPixels(Picture picture) {
    SetPixels(std::move(picture));
    // SetPixels has marked the picture as written. Undoing that lets the cache resample it for the
    // scale at which it is drawn, instead of copying it pixel for pixel.
    DropRasters();
    _written = false;
    _changed.clear();
}

void Texture::DropRasters() {
    for (const Raster& raster : _rasters)
        GetHost().GetDisplay().DestroyTexture(raster.id);
    _rasters.clear();
}

} // namespace Engine
