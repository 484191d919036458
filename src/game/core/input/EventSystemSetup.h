#pragma once

namespace Quorvel {

class EventSystemSetup {
public:
    /// Adds whatever is missing for the pointer to reach colliders.
    static void Ensure2DEventSystem();
};

} // namespace Quorvel
