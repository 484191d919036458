#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace Engine {

enum class TextureId : std::uint32_t { None };

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PixelRect&) const = default;
};

/// One frame's picture: triangles in pixels from the top left, over black. All colours are premultiplied,
/// so that one blend serves both for covering and, with an alpha of 0, for adding light.
struct DrawList {
    struct Vertex {
        Vec2 position;
        Color32 color;
        Vec2 uv;
    };

    /// A run of indices with one texture and clip. Its indices count from its first vertex.
    struct Batch {
        TextureId texture;
        PixelRect clip;
        int firstVertex, firstIndex;
        int vertexCount = 0, indexCount = 0;
    };

    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Batch> batches;
};

class Display {
public:
    virtual ~Display() = default;

    /// In real pixels.
    virtual Vec2 Size() = 0;
    /// False while nobody would see it.
    virtual bool WantsFrame() = 0;
    /// Whether the frame being made will go unseen, since the display has changed size or is closing. Asked now and
    /// then while the frame waits for long work; it may take a look at the machine.
    enum class Overtaken { No, Resized, Closing };
    virtual Overtaken FrameOvertaken() { return Overtaken::No; }

    virtual TextureId CreateTexture(int width, int height) = 0;
    /// `pixels` are premultiplied and fill `area` row by row; row 0 lies at v = 0.
    virtual void UpdateTexture(TextureId texture, PixelRect area, const Color32* pixels) = 0;
    virtual void DestroyTexture(TextureId texture) = 0;

    virtual void Show(const DrawList& list) = 0;
};

} // namespace Engine
