#pragma once

#include "engine/overlay/OverlayPanel.h"
#include "engine/render/VirtualCamera.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/world/characters/PlayerController.h"

namespace Quorvel {

/// Browses and plays the animations of every skeleton in the scene, with the camera on it and the player's control
/// suspended.
class SkeletonAnimationDebug final : public Engine::OverlayPanel {
public:
    static void Describe(Engine::Type<SkeletonAnimationDebug>& type);

    void OpenDebug();
    /// The animation last chosen goes on playing.
    void CloseMenu();
    void CycleSkeleton(int increment);
    void CycleAnimation(int increment);

    // An index beyond the list wraps round.
    int SkeletonIndex() const { return _skeletonIndex; }
    /// The skeleton selected until now goes back to what it was playing.
    void SetSkeletonIndex(int index);
    int AnimationIndex() const { return _animationIndex; }
    void SetAnimationIndex(int index);

    /// Empty when there is none.
    std::string CurrentAnimName() const;
    int AnimLength() const;

private:
    void OnCreate() override;
    bool IsShown() const override { return _active; }
    void OnOverlay(Engine::Gui& gui) override;

    int SkeletonCount() const { return static_cast<int>(_skelReferences.size()); }
    /// Null when there is none, or it has been destroyed.
    Engine::SkeletonAnimation* Selected() const;

    std::vector<Engine::Ref<Engine::SkeletonAnimation>> _skelReferences;
    std::vector<std::vector<std::string>> _animReferences; // of each skeleton
    Engine::Ref<Engine::VirtualCamera> _cam;
    int _skeletonIndex = 0, _animationIndex = 0;
    bool _active = false;
    Engine::Ref<PlayerController> _bufferedController;
    Engine::Ref<Engine::SkeletonAnimation> _bufferedSkeleton;
    std::string _bufferedAnimation;
};

} // namespace Quorvel
