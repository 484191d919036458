#pragma once

#include "engine/render/Texture.h"

namespace Engine {

/// Keeps each texture on the display at the sizes it is drawn at. A drawing, once rasterised, is also kept in the
/// host's drawing folder, by its text and its size, for the next start.
class TextureCache {
public:
    struct Use {
        TextureId id = TextureId::None;
        Vec2 extent{1}; // multiplies the texture coordinates
    };

    /// `pixelScale` is the scale at which unscaled art appears: it gets a raster that matches pixel for pixel.
    void BeginFrame(float pixelScale);
    /// A copy that is sharp at `scale` screen pixels to one of its own. It is filled by `Flush`.
    Use Prepare(Texture& texture, float scale);
    /// Rasterises and uploads what the frame asked for. False when the display said that the frame will not be seen,
    /// and the copies not made by then were left for a frame that draws with them.
    bool Flush();
    /// Frees the copies that were not drawn since the last call.
    void DropUnused();

private:
    struct Job {
        Texture* texture;
        TextureId id;
        float scale;
        PixelRect area;
        std::string svg = {};             // the drawing's text
        const Picture* picture = nullptr; // else this, the texture's own
        std::vector<Color32> pixels = {}; // of a picture
        std::string kept = {};            // a drawing's pixels, as they are kept on the disk
        std::string failure = {};
        bool damaged = false;    // the kept copy, so that it is made anew
        bool written = false;    // to the drawing folder
        std::string unkept = {}; // why it could not be kept
        bool done = false;

        Color32* Pixels();
    };

    struct Work;

    static PixelRect AreaOf(const Texture& texture, float scale);
    Texture::Raster& AddRaster(Texture& texture, float scale);
    void Queue(Texture& texture, TextureId id, float scale, PixelRect area);
    /// With a folder, a drawing comes from there when it was kept, and is kept there when it was not.
    static void Render(Job& job, Work& work);
    /// Until the jobs are done, or the frame will not be seen.
    static Display::Overtaken Wait(const std::shared_ptr<Work>& work);
    /// When the drawing folder holds more than its limit, removes the longest unused until it holds a quarter less.
    /// The temporary files of drawings being written count too, and one left by a stopped game is removed. What it
    /// holds then.
    std::uint64_t Prune();

    float _pixelScale = 1;
    std::int64_t _frame = 0, _lastDrop = 0;
    std::vector<Job> _jobs;
    std::vector<Ref<Texture>> _holders;
    std::vector<Color32> _scratch;
    std::string _folder;      // the last drawing folder asked for
    bool _usesFolder = false; // whether it could be made and written to
    bool _toldOfDamage = false;
    std::uint64_t _keptBytes = 0; // in the drawing folder, as far as is known
};

} // namespace Engine
