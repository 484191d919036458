#include "engine/render/TextureCache.h"

#include "engine/host/Host.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

namespace Engine {

namespace {

constexpr float LongestRaster = 4096;
constexpr std::size_t MostRasters = 4;

Color32 Premultiplied(Color32 pixel) {
    const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
    return pixel.a == 255 ? pixel : Color32{scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

void CopyPremultiplied(const Picture& picture, PixelRect area, std::vector<Color32>& out) {
    out.resize(static_cast<std::size_t>(area.width) * area.height);
    for (int y = 0; y < area.height; ++y) {
        const Color32* row = &picture.pixels[static_cast<std::size_t>(area.y + y) * picture.width + area.x];
        std::transform(row, row + area.width, &out[static_cast<std::size_t>(y) * area.width], Premultiplied);
    }
}

/// Each pixel of the result is the mean of the block that it covers.
std::vector<Color32> Resampled(const Picture& picture, int width, int height) {
    std::vector<Color32> out(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int left = x * picture.width / width, bottom = y * picture.height / height;
            const int right = std::max(left + 1, (x + 1) * picture.width / width);
            const int top = std::max(bottom + 1, (y + 1) * picture.height / height);
            Vec4 sum(0);
            for (int v = bottom; v < top; ++v) {
                for (int u = left; u < right; ++u) {
                    const Color32 pixel =
                        Premultiplied(picture.pixels[static_cast<std::size_t>(v) * picture.width + u]);
                    sum += Vec4(pixel.r, pixel.g, pixel.b, pixel.a);
                }
            }
            sum /= 255.f * static_cast<float>((right - left) * (top - bottom));
            out[static_cast<std::size_t>(y) * width + x] = ToColor32({sum.x, sum.y, sum.z, sum.w});
        }
    }
    return out;
}

} // namespace

void TextureCache::BeginFrame(float pixelScale) {
    _pixelScale = pixelScale;
    ++_frame;
}

TextureCache::Use TextureCache::Prepare(Texture& texture, float scale) {
    const float longer = std::max(texture._size.x, texture._size.y);
    const float most = texture._svg.empty() ? 1 : std::min(LongestRaster / longer, 4 * _pixelScale);
    const float least = texture._written ? 1 : std::min(most, std::max(_pixelScale / 8, 16 / longer));
    scale = scale > least ? std::min(scale, most) : least;

    // Filtering stays clean from slightly enlarged down to half size.
    Texture::Raster* raster = nullptr;
    for (Texture::Raster& candidate : texture._rasters)
        if (candidate.scale >= scale * 0.94f && candidate.scale <= scale * 2 &&
            (!raster || candidate.scale < raster->scale))
            raster = &candidate;
    if (!raster) {
        const float halfOctaves = std::ceil(2 * std::log2(scale * 0.95f / _pixelScale));
        raster = &AddRaster(texture, texture._svg.empty() ? std::exp2(std::ceil(std::log2(scale)))
                                                          : std::min(most, _pixelScale * std::exp2(halfOctaves / 2)));
    }
    for (const PixelRect& band : texture._changed) {
        if (band.width > 0) {
            CopyPremultiplied(texture._picture, band, _scratch);
            GetHost().GetDisplay().UpdateTexture(raster->id, band, _scratch.data());
        }
    }
    texture._changed.clear();
    raster->lastDrawn = _frame;
    return {raster->id, raster->extent};
}

Texture::Raster& TextureCache::AddRaster(Texture& texture, float scale) {
    Display& display = GetHost().GetDisplay();
    auto& rasters = texture._rasters;
    const auto oldest = std::min_element(rasters.begin(), rasters.end(),
                                         [](const auto& a, const auto& b) { return a.lastDrawn < b.lastDrawn; });
    if (rasters.size() >= MostRasters && oldest->lastDrawn != _frame) {
        display.DestroyTexture(oldest->id);
        rasters.erase(oldest);
    }
    if (std::find(_holders.begin(), _holders.end(), Ref(texture)) == _holders.end())
        _holders.emplace_back(texture);

    // A drawing is scaled so that its longer side is a whole number of pixels; the other side may end mid-pixel.
    // Rounding down could leave a small one too coarse for what asked for it, to be made again on every frame.
    const float longer = std::max(texture._size.x, texture._size.y);
    scale = std::max(1.f, std::ceil(longer * scale - 0.01f)) / longer;
    const Vec2 exact = texture._size * scale, whole = glm::max(glm::ceil(exact - 0.01f), Vec2(1));
    const PixelRect area{0, 0, static_cast<int>(whole.x), static_cast<int>(whole.y)};
    const TextureId id = display.CreateTexture(area.width, area.height);
    if (texture._svg.empty())
        texture.Pixels();
    if (texture._written)
        texture.Upload();
    else
        _jobs.push_back({&texture, id, scale, area});
    // The display refuses a whole batch for one texture coordinate that is a hair beyond the edge.
    const Vec2 extent = texture._svg.empty() ? Vec2(1) : glm::min(exact / whole, Vec2(1));
    return rasters.emplace_back(Texture::Raster{id, scale, _frame, extent});
}

void TextureCache::Render(Job& job) {
    const int width = job.area.width, height = job.area.height;
    if (job.texture->_svg.empty()) {
        job.pixels = Resampled(job.texture->_picture, width, height);
        return;
    }
    job.pixels.resize(static_cast<std::size_t>(width) * height);
    try {
        // The drawing hangs from its top left, and the library's own rounding may leave it a pixel larger.
        const Picture drawn = Picture::DrawSvg(job.texture->_svg, job.scale);
        for (int y = 1; y <= std::min(height, drawn.height); ++y) {
            const Color32* row = &drawn.pixels[static_cast<std::size_t>(drawn.height - y) * drawn.width];
            std::transform(row, row + std::min(width, drawn.width),
                           &job.pixels[static_cast<std::size_t>(height - y) * width], Premultiplied);
        }
    } catch (const std::exception& failure) {
        job.failure = failure.what();
    }
}

void TextureCache::Flush() {
    if (_jobs.empty())
        return;
    // A new scene asks for dozens at once, and they share nothing. The workers end before this returns.
    std::sort(_jobs.begin(), _jobs.end(),
              [](const Job& a, const Job& b) { return a.area.width * a.area.height > b.area.width * b.area.height; });
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i = next++; i < _jobs.size(); i = next++)
            Render(_jobs[i]);
    };
    {
        std::vector<std::jthread> workers;
        while (workers.size() + 1 < std::min<std::size_t>(_jobs.size(), std::thread::hardware_concurrency()))
            workers.emplace_back(work);
        work();
    }
    for (const Job& job : std::exchange(_jobs, {})) {
        if (!job.failure.empty())
            Log::Error("{}.svg: {}", job.texture->Name(), job.failure);
        GetHost().GetDisplay().UpdateTexture(job.id, job.area, job.pixels.data());
    }
}

void TextureCache::DropUnused() {
    std::erase_if(_holders, [&](const Ref<Texture>& texture) {
        if (texture && std::none_of(texture->_rasters.begin(), texture->_rasters.end(),
                                    [&](const auto& raster) { return raster.lastDrawn > _lastDrop; }))
            texture->DropRasters();
        return !texture || texture->_rasters.empty();
    });
    _lastDrop = _frame;
}

} // namespace Engine
