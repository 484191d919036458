#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Quorvel {

/// Shows a button's picture only while a gamepad is in use.
class GamepadInputDisplay : public Engine::Component {
public:
    static void Describe(Engine::Type<GamepadInputDisplay>& type);

    /// One picture serves for every make of gamepad, so this has nothing to do.
    void UpdateInputDisplay() {}

protected:
    virtual void HandleSchemeChange(const std::string& scheme);

private:
    void OnEnable() override;
    void OnDisable() override;

    Engine::Ref<Engine::Image> _inputImage;
};

/// The prompt over what the interaction button would use. Its detector shows and hides it, whatever the scheme.
class InteractionInputMarker final : public GamepadInputDisplay {
public:
    static void Describe(Engine::Type<InteractionInputMarker>& type);

    /// How many things are in range; shown when there is a choice.
    void UpdateCountUI(int count);

private:
    void HandleSchemeChange(const std::string&) override {}

    Engine::Ref<Engine::Label> _countUI;
};

} // namespace Quorvel
