#pragma once

#include "game/toolkit/tweens/TweenBase.h"

namespace Quorvel {

/// Sends a set of tweens forward and back in turn. Listing one tween of an object enlists all of that object's.
class TweenToggler final : public Engine::Component {
public:
    static void Describe(Engine::Type<TweenToggler>& type);

    void Toggle();
    /// Nothing when it is that way already.
    void Toggle(bool mode);

    bool toggled = false;
    std::vector<Engine::Ref<Pravik::UI::TweenBase>> tweenedObjects;

private:
    void OnStart() override { Enlist(); }
    void Enlist();

    std::vector<Engine::Ref<Pravik::UI::TweenBase>> tweens;
};

} // namespace Quorvel
