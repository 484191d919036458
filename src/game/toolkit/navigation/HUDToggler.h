#pragma once

#include "engine/scene/Component.h"

namespace Quorvel {

/// Lets a scene show or hide the game manager's heads-up panel.
class HUDToggler final : public Engine::Component {
public:
    static void Describe(Engine::Type<HUDToggler>& type);

    void Show();
    void Hide();
};

} // namespace Quorvel
