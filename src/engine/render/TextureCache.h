#pragma once

#include "engine/render/Texture.h"

namespace Engine {

/// Keeps each texture on the display at the sizes it is drawn at.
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
    /// Rasterises and uploads what the frame asked for.
    void Flush();
    /// Frees the copies that were not drawn since the last call.
    void DropUnused();

private:
    struct Job {
        Texture* texture;
        TextureId id;
        float scale;
        PixelRect area;
        std::vector<Color32> pixels = {};
        std::string failure = {};
    };

    Texture::Raster& AddRaster(Texture& texture, float scale);
    static void Render(Job& job);

    float _pixelScale = 1;
    std::int64_t _frame = 0, _lastDrop = 0;
    std::vector<Job> _jobs;
    std::vector<Ref<Texture>> _holders;
    std::vector<Color32> _scratch;
};

} // namespace Engine
