/*
 * Draws a frame: the main camera's world first, then the interface and the overlay, all through
 * one Painter whose list goes to the display. Sort arranges _entries so that ungrouped sortables
 * come first and each group's members lie side by side; DrawRange walks the ungrouped ones and
 * enters a group's range on reaching that group. Add and Remove zero _entriesVersion to have the
 * entries gathered afresh.
 */
#include "engine/render/Rendering.h"

#include "engine/host/Host.h"
#include "engine/render/SpriteMask.h"

#include <cmath>

namespace Engine {

void Rendering::Add(Sortable& sortable) {
    _sortables.Add(sortable);
    _entriesVersion = 0;
}

void Rendering::Remove(Sortable& sortable) {
    _sortables.Remove(sortable);
    _entriesVersion = 0;
}

void Rendering::Draw() {
    const Vec2 screen = ScreenSize();
    _painter.Begin(screen);
    if (Camera* camera = Camera::Main())
        DrawWorld(*camera);
    for (const Event<Painter&>* layer : {&Interface, &Overlay}) {
        // Handlers drawn earlier may have left another view or clip.
        _painter.SetView(Mat4(1));
        _painter.SetClip({0, 0, screen.x, screen.y});
        Guarded(nullptr, [&] { layer->Raise(_painter); });
    }
    if (const DrawList* list = _painter.End())
        GetHost().GetDisplay().Show(*list);
}

void Rendering::DrawWorld(Camera& camera) {
    // Raised before the camera is read, so that handlers can still change it for this frame.
    Guarded(nullptr, [&] { CameraStarting.Raise(camera); });
    _painter.SetClip(camera.ScreenRect());
    if (camera.background != Color{0, 0, 0, 1})
        _painter.DrawRect(nullptr, Mat4(1), camera.ScreenRect(), camera.background);
    _painter.SetView(camera.WorldToScreenMatrix());
    Guarded(nullptr, [&] { BehindWorld.Raise(_painter, camera); });
    Sort();
    DrawRange(0, _topCount);
    Guarded(nullptr, [&] { OverWorld.Raise(_painter, camera); });
}

void Rendering::Sort() {
    if (std::exchange(_entriesVersion, HierarchyVersion()) != HierarchyVersion()) {
        _entries.clear();
        _sortables.ForEach([&](Sortable& sortable) {
            SortingGroup* within = sortable.Group();
            _entries.push_back({&sortable, dynamic_cast<SortingGroup*>(&sortable), within, within ? within->_serial : 0,
                                sortable._serial});
        });
    }
    for (Entry& entry : _entries) {
        const float depth = entry.sortable->GetTransform().LocalToWorld()[3].z;
        entry.order = entry.sortable->_order;
        // NaN would break the ordering that std::sort requires.
        entry.depth = std::isnan(depth) ? 0 : depth;
        if (entry.asGroup)
            entry.asGroup->_memberCount = 0;
    }
    const auto before = [](const Entry& a, const Entry& b) {
        // The depths are swapped so that greater z is drawn first: at equal order, 5 comes before
        // 2.
        return std::tie(a.withinSerial, a.order, b.depth, a.serial) <
               std::tie(b.withinSerial, b.order, a.depth, b.serial);
    };
    if (!std::is_sorted(_entries.begin(), _entries.end(), before))
        std::sort(_entries.begin(), _entries.end(), before);

    _topCount = 0;
    // Entries A, G, m, n, the last two being members of group G, give a _topCount of 2, and G a
    // range of 2 that starts at index 2.
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        if (SortingGroup* group = _entries[i].within; !group)
            ++_topCount;
        else if (group->_memberCount++ == 0)
            group->_firstMember = i;
    }
}

void Rendering::DrawRange(std::size_t first, std::size_t count) {
    // An empty group keeps an old _firstMember that may lie past the end, so its range is taken
    // from 0.
    for (const Entry& entry : std::span(_entries).subspan(count ? first : 0, count)) {
        SpriteMask* mask = entry.sortable->mask.Get();
        // Opened before a group's members are drawn, so that it cuts them all together.
        if (mask)
            _painter.BeginMask();
        if (entry.asGroup)
            DrawRange(entry.asGroup->_firstMember, entry.asGroup->_memberCount);
        else
            Guarded(entry.sortable, [&] { static_cast<Renderer*>(entry.sortable)->Draw(_painter); });
        if (mask)
            _painter.EndMask(mask->GetTransform().LocalToWorld(), mask->SolidArea());
    }
}

} // namespace Engine
