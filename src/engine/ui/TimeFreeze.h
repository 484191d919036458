#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Game time stands still for as long as one of these is running, as behind a pause menu.
class TimeFreeze final : public Component {
    struct Running {
        int count = 0;
    };

    void OnEnable() override { Count(1); }
    void OnDisable() override { Count(-1); }
    static void Count(int change) { Time::SetScale((Service<Running>().count += change) > 0 ? 0 : 1); }
};

} // namespace Engine
