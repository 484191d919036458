#include "engine/render/TextureCache.h"

#include "engine/host/Files.h"
#include "engine/host/Host.h"

#include <SDL_image.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <shared_mutex>
#include <thread>

namespace Engine {

namespace {

constexpr float LongestRaster = 4096;
constexpr std::size_t MostRasters = 4;
// A drawing is kept only if it leaves this much free on the disk, or a quarter of a small disk: the saves need far
// less, but they must never find the disk full, and neither must the rest of the machine.
constexpr std::uint64_t KeptFree = std::uint64_t{512} << 20;
constexpr std::string_view KeptEnding = ".pixels";
// A drawing is written under its name and a random ending, then renamed. One left so long was left by a game that was
// stopped: a write takes well under a second.
constexpr std::int64_t LeftoverAge = std::int64_t{5} * 60 * 1'000'000'000;

bool IsTemporary(std::string_view name) {
    const std::size_t ending = name.rfind(KeptEnding);
    return ending != std::string_view::npos && ending + KeptEnding.size() < name.size() &&
           name[ending + KeptEnding.size()] == '.';
}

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

// A kept drawing: this, then its pixels as they go to the display.
struct KeptHeader {
    static constexpr std::array<char, 8> Mark{'Q', 'r', 'v', 'D', 'r', 'a', 'w', '1'};

    std::array<char, 8> mark;
    std::uint64_t key;
    std::uint32_t width, height;
    std::uint64_t checksum;
};

constexpr std::uint64_t HashStart = 14695981039346656037ULL, HashFactor = 1099511628211ULL;

std::uint64_t Hash(std::string_view bytes, std::uint64_t hash = HashStart) {
    for (const char byte : bytes)
        hash = (hash ^ static_cast<unsigned char>(byte)) * HashFactor;
    return hash;
}

/// Eight bytes a step, for megabytes of pixels.
std::uint64_t Checksum(std::string_view bytes) {
    std::uint64_t hash = HashStart;
    for (std::size_t at = 0; at < bytes.size(); at += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + at, std::min<std::size_t>(8, bytes.size() - at));
        hash = std::rotl((hash ^ word) * HashFactor, 31);
    }
    return hash;
}

/// What the pixels depend on: the drawing's text, its size and scale, and the library that draws it.
std::uint64_t KeyOf(std::string_view svg, PixelRect area, float scale) {
    const SDL_version* library = IMG_Linked_Version();
    return Hash(fmt::format("{}x{}@{}/{}.{}.{}", area.width, area.height, std::bit_cast<std::uint32_t>(scale),
                            library->major, library->minor, library->patch),
                Hash(svg));
}

/// Whether the file holds the drawing that the header describes, undamaged.
bool IsWhole(std::string_view file, const KeptHeader& expected) {
    KeptHeader header{};
    if (file.size() != sizeof header + std::size_t{expected.width} * expected.height * sizeof(Color32))
        return false;
    std::memcpy(&header, file.data(), sizeof header);
    return header.mark == expected.mark && header.key == expected.key && header.width == expected.width &&
           header.height == expected.height && header.checksum == Checksum(file.substr(sizeof header));
}

} // namespace

/// A frame's jobs and their workers, who may be left to finish on their own once nobody waits for them.
struct TextureCache::Work {
    /// Takes jobs until none is left or it is told to stop.
    void Run() {
        for (std::unique_lock lock(mutex); next < jobs.size();) {
            Job& job = jobs[next++];
            ++running;
            lock.unlock();
            Render(job, *this);
            lock.lock();
            job.done = true;
            --running;
            changed.notify_all();
        }
    }

    std::vector<Job> jobs;
    Files* files = nullptr;
    std::string folder; // empty when drawings are not kept

    std::mutex mutex;
    std::condition_variable changed;
    std::size_t next = 0, running = 0;

    // Held, shared, while a worker uses what belongs to the game: its files or a texture's picture.
    std::shared_mutex borrowing;
    bool abandoned = false; // then the workers touch nothing but their own
};

Color32* TextureCache::Job::Pixels() {
    return reinterpret_cast<Color32*>(kept.data() + sizeof(KeptHeader));
}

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
    if (std::exchange(raster->unfilled, false))
        Queue(texture, raster->id, raster->scale, AreaOf(texture, raster->scale));
    raster->lastDrawn = _frame;
    return {raster->id, raster->extent};
}

PixelRect TextureCache::AreaOf(const Texture& texture, float scale) {
    const Vec2 whole = glm::max(glm::ceil(texture._size * scale - 0.01f), Vec2(1));
    return {0, 0, static_cast<int>(whole.x), static_cast<int>(whole.y)};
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
    const PixelRect area = AreaOf(texture, scale);
    const Vec2 exact = texture._size * scale, whole(area.width, area.height);
    const TextureId id = display.CreateTexture(area.width, area.height);
    if (texture._svg.empty())
        texture.Pixels();
    // A copy made again once dropped needs all of the picture; a blank one's first, only what changed.
    if (!texture._written)
        Queue(texture, id, scale, area);
    else if (!std::exchange(texture._blank, false))
        texture.Upload();
    // The display refuses a whole batch for one texture coordinate that is a hair beyond the edge.
    const Vec2 extent = texture._svg.empty() ? Vec2(1) : glm::min(exact / whole, Vec2(1));
    return rasters.emplace_back(Texture::Raster{id, scale, _frame, extent});
}

void TextureCache::Queue(Texture& texture, TextureId id, float scale, PixelRect area) {
    // A drawing's text goes with the job, so that a worker left to finish does not need the texture.
    _jobs.push_back({&texture, id, scale, area, texture._svg, texture._svg.empty() ? &texture._picture : nullptr});
}

void TextureCache::Render(Job& job, Work& work) {
    const int width = job.area.width, height = job.area.height;
    if (job.picture) {
        const std::shared_lock borrowed(work.borrowing);
        if (!work.abandoned)
            job.pixels = Resampled(*job.picture, width, height);
        return;
    }
    const std::string& folder = work.folder;
    const KeptHeader expected{KeptHeader::Mark, folder.empty() ? 0 : KeyOf(job.svg, job.area, job.scale),
                              static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height), 0};
    const std::string path = folder.empty() ? "" : fmt::format("{}/{:016x}{}", folder, expected.key, KeptEnding);
    if (!path.empty()) {
        const std::shared_lock borrowed(work.borrowing);
        if (work.abandoned)
            return;
        try {
            if (work.files->IsFile(path))
                job.kept = work.files->Read(path);
        } catch (const Error&) {
            job.kept.clear(); // it is drawn anew
        }
        if (!job.kept.empty() && IsWhole(job.kept, expected)) {
            try {
                work.files->MarkUsed(path);
            } catch (const Error&) {
                // it may go before one less used
            }
            return;
        }
        job.damaged = !job.kept.empty();
    }

    job.kept.assign(sizeof expected + static_cast<std::size_t>(width) * height * sizeof(Color32), '\0');
    Color32* pixels = job.Pixels();
    try {
        // The drawing hangs from its top left, and the library's own rounding may leave it a pixel larger.
        const Picture drawn = Picture::DrawSvg(job.svg, job.scale);
        for (int y = 1; y <= std::min(height, drawn.height); ++y) {
            const Color32* row = &drawn.pixels[static_cast<std::size_t>(drawn.height - y) * drawn.width];
            std::transform(row, row + std::min(width, drawn.width),
                           &pixels[static_cast<std::size_t>(height - y) * width], Premultiplied);
        }
    } catch (const std::exception& failure) {
        job.failure = failure.what();
        return;
    }
    if (path.empty())
        return;
    KeptHeader header = expected;
    header.checksum = Checksum(std::string_view(job.kept).substr(sizeof header));
    std::memcpy(job.kept.data(), &header, sizeof header);
    const std::shared_lock borrowed(work.borrowing);
    if (work.abandoned)
        return;
    try {
        Files& files = *work.files;
        const Files::Space space = files.SpaceAt(folder);
        if (space.free < job.kept.size() + std::min(KeptFree, space.total / 4)) {
            job.unkept = fmt::format("the disk of {} is nearly full, and what is left of it is kept for saves", folder);
            return;
        }
        files.WriteSoon(path, job.kept);
        job.written = true;
    } catch (const Error& failure) {
        job.unkept = failure.what();
    }
}

bool TextureCache::Flush() {
    if (_jobs.empty())
        return true;
    // A new scene asks for dozens at once, and they share nothing.
    std::sort(_jobs.begin(), _jobs.end(),
              [](const Job& a, const Job& b) { return a.area.width * a.area.height > b.area.width * b.area.height; });
    if (const std::string& folder = GetHost().drawingFolder; folder != _folder) {
        _folder = folder;
        _usesFolder = !folder.empty();
        try {
            if (_usesFolder) {
                GetHost().GetFiles().MakeFolder(folder);
                _keptBytes = Prune();
            }
        } catch (const Error& failure) {
            Log::Warning("drawings are not kept for the next start: {}", failure.what());
            _usesFolder = false;
        }
    }
    const auto work = std::make_shared<Work>();
    work->jobs = std::exchange(_jobs, {});
    work->files = &GetHost().GetFiles();
    work->folder = _usesFolder ? _folder : std::string();
    const Display::Overtaken overtaken = Wait(work);

    std::size_t damaged = 0;
    const std::lock_guard lock(work->mutex); // against a worker left to finish
    for (Job& job : work->jobs) {
        if (!job.done) {
            // Dropped, or left to its worker: the next frame that draws with the copy asks again.
            const auto raster = std::find_if(job.texture->_rasters.begin(), job.texture->_rasters.end(),
                                             [&](const Texture::Raster& raster) { return raster.id == job.id; });
            if (raster != job.texture->_rasters.end())
                raster->unfilled = true;
            continue;
        }
        if (!job.failure.empty())
            Log::Error("{}.svg: {}", job.texture->Name(), job.failure);
        damaged += job.damaged;
        _keptBytes += job.written ? job.kept.size() : 0;
        if (!job.unkept.empty() && std::exchange(_usesFolder, false))
            Log::Warning("drawings are not kept for the next start: {}", job.unkept);
        GetHost().GetDisplay().UpdateTexture(job.id, job.area, job.kept.empty() ? job.pixels.data() : job.Pixels());
    }
    if (_usesFolder && _keptBytes > GetHost().drawingFolderLimit) {
        try {
            _keptBytes = Prune();
        } catch (const Error& failure) {
            Log::Warning("drawings kept in {} could not be made fewer: {}", _folder, failure.what());
            _keptBytes = 0;
        }
    }
    // A damaged folder usually has all of its drawings damaged at once: one word about it is enough.
    if (damaged > 0 && !std::exchange(_toldOfDamage, true))
        Log::Warning("drawings kept in {} were damaged: {} made anew, and any more are made anew without a word",
                     _folder, damaged);
    return overtaken == Display::Overtaken::No;
}

Display::Overtaken TextureCache::Wait(const std::shared_ptr<Work>& work) {
    using namespace std::chrono_literals;
    Display& display = GetHost().GetDisplay();
    Display::Overtaken overtaken = display.FrameOvertaken();
    std::vector<std::jthread> workers;
    std::unique_lock lock(work->mutex);
    if (overtaken != Display::Overtaken::No)
        work->next = work->jobs.size();
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    while (workers.size() < std::min(work->jobs.size() - work->next, cores))
        workers.emplace_back([work] { work->Run(); });
    // The workers take the jobs in turn. Whether the frame will be seen after all is asked now and then, since a
    // drawing takes up to a fifth of a second: once it will not, no more jobs are started.
    while (work->running > 0 || work->next < work->jobs.size()) {
        if (work->changed.wait_for(lock, 10ms, [&] { return work->running == 0 && work->next == work->jobs.size(); }))
            break;
        lock.unlock();
        overtaken = display.FrameOvertaken();
        lock.lock();
        if (overtaken != Display::Overtaken::No)
            work->next = work->jobs.size();
        if (overtaken == Display::Overtaken::Closing)
            break;
    }
    lock.unlock();
    if (overtaken == Display::Overtaken::Closing) {
        // The game is ending: a drawing still being rasterised is left to its worker, which keeps nothing of it.
        const std::unique_lock returned(work->borrowing);
        work->abandoned = true;
        for (std::jthread& worker : workers)
            worker.detach();
    }
    return overtaken;
}

std::uint64_t TextureCache::Prune() {
    Files& files = GetHost().GetFiles();
    std::vector<Files::Kept> kept = files.ListKept(_folder);
    using std::chrono::nanoseconds, std::chrono::system_clock;
    const std::int64_t now = std::chrono::duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
    // What is being written counts, and stays for its writer, which may be another game.
    std::uint64_t bytes = 0;
    std::erase_if(kept, [&](const Files::Kept& file) {
        if (IsTemporary(file.name)) {
            try {
                if (now - file.used <= LeftoverAge)
                    throw Error("it is being written");
                files.Remove(_folder + "/" + file.name);
            } catch (const Error&) {
                bytes += file.size;
            }
            return true;
        }
        return !file.name.ends_with(KeptEnding);
    });
    for (const Files::Kept& file : kept)
        bytes += file.size;
    const std::uint64_t limit = GetHost().drawingFolderLimit;
    if (bytes <= limit)
        return bytes;
    // A quarter below the limit, so that the folder is not listed again with each new drawing.
    const std::uint64_t target = limit / 4 * 3;
    std::sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return a.used < b.used; });
    for (auto file = kept.begin(); bytes > target && file != kept.end(); ++file) {
        files.Remove(_folder + "/" + file->name);
        bytes -= file->size;
    }
    return bytes;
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
