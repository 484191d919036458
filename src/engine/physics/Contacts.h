#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

/// Which colliders touch which triggers, as `Service<Contacts>()`.
class Contacts {
public:
    /// One fixed step: exits first, then enters and stays.
    void Step() { Update(true); }
    /// Begins and ends contacts now, for a mover that cannot wait for the next step. Not from a trigger's handler.
    void CatchUp() { Update(false); }
    void EndAllOf(const Collider& collider);

private:
    struct Pair {
        Ref<Collider> first, second;
        bool operator==(const Pair&) const = default;
    };

    struct Placed {
        Collider* collider; // only within a step, as is the shape
        const Shape* shape;
        Rect bounds;
    };

    void Update(bool tellsStays);
    void FindOverlaps();
    template <class Test>
    void EndEach(Test isOver);

    std::vector<Pair> _contacts, _overlaps;
    std::vector<Placed> _placed;
};

} // namespace Engine
