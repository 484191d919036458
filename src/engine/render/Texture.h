#pragma once

#include "engine/host/Display.h"
#include "engine/render/Picture.h"
#include "engine/scene/Asset.h"

namespace Engine {

/// A picture to draw with: a PNG file, an SVG drawing, or a blank one of `size` pixels that code writes to.
/// A drawing is rasterised for the size at which it appears on screen.
class Texture final : public Asset {
public:
    static void Describe(Type<Texture>& type);

    Texture() = default;
    /// Transparent white.
    Texture(int width, int height);
    explicit Texture(Picture picture);
    static std::unique_ptr<Texture> FromSvg(std::string text);
    ~Texture() override;

    /// In its own pixels.
    Vec2 Size() const { return _size; }
    int Width() const { return static_cast<int>(_size.x); }
    int Height() const { return static_cast<int>(_size.y); }

    /// Row 0 is the bottom one.
    const Picture& Pixels();
    /// Transparent outside.
    Color PixelAt(int x, int y);

    /// For writing; `Upload` then says what changed.
    std::span<Color32> EditPixels();
    /// The same for a blank texture that is filled piece by piece and drawn only from the pieces that `Upload` named
    /// and the pixel around each: its first copy on the display takes those pieces alone, not all of it.
    std::span<Color32> EditBlankPixels();
    void Upload(PixelRect changed);
    void Upload() { Upload({0, 0, Width(), Height()}); }
    /// Takes on the picture and its size.
    void SetPixels(Picture picture);
    /// The same for a picture that is not about to change: it stays smooth when drawn small.
    void SetStillPixels(Picture picture);
    /// Whether its pixels last came from `EditPixels` or `SetPixels`.
    bool IsWritten() const { return _written; }

private:
    friend class TextureCache;

    /// A copy on the display.
    struct Raster {
        TextureId id;
        float scale;
        std::int64_t lastDrawn;
        Vec2 extent;           // the part of it that the picture covers
        bool unfilled = false; // its pixels were never made, for a frame that went unseen
    };

    void SetSize(Vec2 size);
    void DropRasters();

    Vec2 _size{1};
    std::string _svg;
    Picture _picture;
    bool _written = false;
    bool _blank = false;             // until its first copy on the display: clear outside what `_changed` names
    std::vector<PixelRect> _changed; // in each band of rows, so that a slanting change uploads little
    std::vector<Raster> _rasters;
};

} // namespace Engine
