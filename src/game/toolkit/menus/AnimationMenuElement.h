#pragma once

#include "engine/timeline/AnimationMixer.h"
#include "game/toolkit/menus/MenuElement.h"

namespace Quorvel {

/// Plays one clip as its menu opens and another as it closes, on unscaled time. It rests in the shown pose.
class AnimationMenuElement final : public MenuElement {
public:
    struct AnimatedTransitionInfo : TransitionInfo {
        static void Describe(Engine::Type<AnimatedTransitionInfo>& type);

        Engine::Ref<Engine::AnimationClip> Animation;
    };

    static void Describe(Engine::Type<AnimationMenuElement>& type);

    bool CanUseTransition() const { return static_cast<bool>(_animator); }

    void Display() override { Begin(In); }
    void Hide() override { Begin(Out); }

private:
    enum Input { In, Out }; // of the mixer

    void OnValidate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Favour(Input input);
    void Begin(Input input);
    Engine::Routine Transition(Input input);

    Engine::Ref<Engine::SceneObject> _animator;
    AnimatedTransitionInfo _transitionIn, _transitionOut;
    std::unique_ptr<Engine::AnimationMixer> _mixer; // while it is enabled and has an animator
};

} // namespace Quorvel
