#pragma once

#include "engine/core/Roster.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// Draws the frame, as `Service<Rendering>()`. Drawing changes nothing in the game: a frame nobody sees is not drawn.
class Rendering {
public:
    /// Draws things as they stand and shows them.
    void Draw();
    /// Wipes what this frame has drawn so far.
    void Clear(Color color) { _painter.Clear(color); }

    /// Before the camera draws anything.
    Event<Camera&> CameraStarting;

    // With the camera's view and clip: over its background, and over every renderer.
    Event<Painter&, Camera&> BehindWorld, OverWorld;
    // In screen pixels over the whole screen, with or without a camera: the interface, then developer overlays.
    Event<Painter&> Interface, Overlay;

    // For the rest of render/.
    void Add(Sortable& sortable);
    void Remove(Sortable& sortable);
    std::uint64_t NextSerial() { return ++_serial; }
    void DropUnusedTextures() { _painter.Textures().DropUnused(); }

private:
    /// Valid until the hierarchy changes or a sortable starts or stops.
    struct Entry {
        Sortable* sortable;
        SortingGroup* asGroup;
        SortingGroup* within;
        std::uint64_t withinSerial, serial;
        int order = 0;
        float depth = 0;
    };

    void Sort();
    void DrawWorld(Camera& camera);
    void DrawRange(std::size_t first, std::size_t count);

    Painter _painter;
    Roster<Sortable> _sortables;
    std::vector<Entry> _entries;
    std::uint64_t _entriesVersion = 0, _serial = 0;
    std::size_t _topCount = 0;
};

} // namespace Engine
