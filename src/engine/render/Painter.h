#pragma once

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace Engine {

/// Fills the frame's draw list. Points go through the view to screen pixels, and texture coordinates run from
/// (0, 0) at the bottom left. A null texture draws flat colour. Later drawing covers earlier.
class Painter {
public:
    struct Vertex {
        Vec2 position{0};
        Vec2 uv{0};
        Color color = {};
    };

    /// The camera's matrix while the world is drawn; the identity draws in screen pixels.
    const Mat4& View() const { return _view; }
    void SetView(const Mat4& toScreen) { _view = toScreen; }
    /// In screen pixels.
    Rect Clip() const { return _clip; }
    void SetClip(Rect clip);

    /// The rectangle `area`, placed by `toWorld`, showing the part `uv` of the texture.
    void DrawRect(Texture* texture, const Mat4& toWorld, Rect area, Color color, Rect uv = {0, 0, 1, 1},
                  Blend blend = Blend::Cover);
    void DrawSprite(const Sprite& sprite, const Mat4& toWorld, Color color, Blend blend = Blend::Cover);
    /// `unitsPerPixel` is how long one of the texture's pixels is in the vertices' space; it chooses the sharpness.
    void DrawTriangles(Texture* texture, const Mat4& toWorld, std::span<const Vertex> vertices,
                       std::span<const int> indices, float unitsPerPixel = 0.01f, Blend blend = Blend::Cover);

    /// Wipes all that has been drawn, and fills the screen.
    void Clear(Color color);

    // For `Rendering`.
    /// What is drawn between these two is cut down to the rectangles `solid`, placed by `toWorld`. They may nest.
    void BeginMask();
    void EndMask(const Mat4& toWorld, std::span<const Rect> solid);
    void Begin(Vec2 screen);
    /// None when the display said that the frame will go unseen: it is not worth showing.
    const DrawList* End();
    TextureCache& Textures() { return _textures; }

private:
    /// A placement in the draw list's own pixels, which count from the top.
    struct Placement {
        Vec2 origin, x, y;
        Vec2 operator()(Vec2 point) const { return origin + x * point.x + y * point.y; }
    };

    void ClearList();
    Placement Place(const Mat4& toWorld) const;
    /// The index of the first of the vertices within their batch.
    int Reserve(TextureId texture, std::size_t vertices, std::size_t indices);

    TextureCache _textures;
    DrawList _list;
    std::vector<DrawList> _setAside; // one for each open mask
    std::size_t _maskDepth = 0;
    Mat4 _view{1};
    Vec2 _screen{0};
    Rect _clip;
    PixelRect _pixelClip;
};

} // namespace Engine
