#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

/// Which colliders touch which triggers, as `Service<Contacts>()`.
class Contacts {
public:
    /// One fixed step: exits first, then enters and stays.
    void Step();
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

    void FindOverlaps();
    template <class Test>
    void EndEach(Test isOver);

    std::vector<Pair> _contacts, _overlaps;
    std::vector<Placed> _placed;
};

} // namespace Engine
