/*
 * Collects the scene's skeletons and their animation names on opening, into two lists that share
 * one index, and drops them on closing. A skeleton is selected first and an animation second,
 * since the animation count depends on the selected skeleton. What the selected skeleton was
 * playing is kept aside and played again when the selection moves on. The overlay's rows and the
 * described operations go through the same cycling methods.
 */
#include "game/overlays/SkeletonAnimationDebug.h"

#include "engine/scene/Scenes.h"
#include "game/overlays/GUILayoutKR.h"

namespace Quorvel {
namespace {

int Wrapped(int index, int count) {
    // The second modulo brings negatives back into range: -1 of 5 gives -1 + 5 = 4, and 7 gives 2.
    // An empty list gives 0 and avoids dividing by zero.
    return count > 0 ? (index % count + count) % count : 0;
}

} // namespace

void SkeletonAnimationDebug::Describe(Engine::Type<SkeletonAnimationDebug>& type) {
    using Self = SkeletonAnimationDebug;
    type.Property("_active", &Self::_active)
        .Property("SkeletonIndex", &Self::SkeletonIndex, &Self::SetSkeletonIndex)
        .Property("AnimationIndex", &Self::AnimationIndex, &Self::SetAnimationIndex)
        .Property("CurrentAnimName", &Self::CurrentAnimName)
        .Property("AnimLength", &Self::AnimLength)
        .Operation("OpenDebug", &Self::OpenDebug)
        .Operation("CloseMenu", &Self::CloseMenu)
        .Operation("CycleSkeleton", &Self::CycleSkeleton)
        .Operation("CycleAnimation", &Self::CycleAnimation);
}

void SkeletonAnimationDebug::OnCreate() {
    _cam = Owner().Add<Engine::VirtualCamera>();
    _cam->priority = 999;
    _cam->halfHeight = 3;
    _cam->offset = {-1.8f, 1.2f}; // a character stands clear of the panel
    _cam->SetEnabled(false);
}

void SkeletonAnimationDebug::OpenDebug() {
    _bufferedController = PlayerController::Current();
    if (_bufferedController)
        _bufferedController->SetControlledByPlayer(false);
    _active = true;
    _cam->SetEnabled(true);
    for (const auto& skeleton : Engine::FindAll<Engine::SkeletonAnimation>()) {
        _skelReferences.push_back(skeleton);
        // An invalid skeleton still gets an empty entry, which keeps both lists aligned.
        _animReferences.push_back(skeleton->IsValid() ? skeleton->Data().AnimationNames() : std::vector<std::string>());
    }
    SetSkeletonIndex(0);
    SetAnimationIndex(0);
}

void SkeletonAnimationDebug::CloseMenu() {
    // Emptied as it is read, so closing twice hands control back only once.
    if (const auto controller = std::exchange(_bufferedController, nullptr))
        controller->SetControlledByPlayer(true);
    _active = false;
    _cam->SetEnabled(false);
    _skelReferences.clear();
    _animReferences.clear();
}

Engine::SkeletonAnimation* SkeletonAnimationDebug::Selected() const {
    return _skeletonIndex < SkeletonCount() ? _skelReferences[_skeletonIndex].Get() : nullptr;
}

int SkeletonAnimationDebug::AnimLength() const {
    // Goes through Selected, so a destroyed skeleton counts as having no animations although its
    // names are still held.
    return Selected() ? static_cast<int>(_animReferences[_skeletonIndex].size()) : 0;
}

std::string SkeletonAnimationDebug::CurrentAnimName() const {
    return _animationIndex < AnimLength() ? _animReferences[_skeletonIndex][_animationIndex] : std::string();
}

void SkeletonAnimationDebug::SetSkeletonIndex(int index) {
    // Done before the name is read below, so that selecting the same skeleton again does not
    // record the previewed animation as the one to return to.
    if (_bufferedSkeleton && !_bufferedAnimation.empty())
        _bufferedSkeleton->State().Play(0, _bufferedAnimation, true);
    _skeletonIndex = Wrapped(index, SkeletonCount());
    _bufferedSkeleton = Selected();
    _bufferedAnimation = _bufferedSkeleton ? _bufferedSkeleton->AnimationName() : std::string();
    _cam->follow = _bufferedSkeleton ? &_bufferedSkeleton->GetTransform() : nullptr;
}

void SkeletonAnimationDebug::SetAnimationIndex(int index) {
    _animationIndex = Wrapped(index, AnimLength());
    // A positive length implies a live selection, so Selected is not null here.
    if (AnimLength() > 0)
        Selected()->State().Play(0, CurrentAnimName(), true);
}

void SkeletonAnimationDebug::CycleSkeleton(int increment) {
    // Wrapping the step first keeps the sum small whatever the increment: from index 0 of 5, -1
    // becomes +4 and selects the last.
    SetSkeletonIndex(_skeletonIndex + Wrapped(increment, SkeletonCount()));
    SetAnimationIndex(0);
}

void SkeletonAnimationDebug::CycleAnimation(int increment) {
    SetAnimationIndex(_animationIndex + Wrapped(increment, AnimLength()));
}

void SkeletonAnimationDebug::OnOverlay(Engine::Gui& gui) {
    const auto row = [&](std::string_view label, const std::string& value, auto cycle, int index, int count) {
        gui.BeginRow();
        GUILayoutKR::Iterator(gui, label, value, std::bind_front(cycle, this), 1);
        gui.Space(6);
        // The third of 5 shows (3/5), and an empty list shows (0/0) rather than (1/0).
        gui.Label(fmt::format("({0}/{1})", std::min(index + 1, count), count), 50);
        gui.EndRow();
    };

    gui.TallBox();
    gui.BeginRow();
    gui.FlexibleSpace();
    gui.Label("Skeleton Animation Debug (SAD)");
    gui.FlexibleSpace();
    gui.EndRow();
    row("Skeleton", Selected() ? Selected()->Name() : "", &SkeletonAnimationDebug::CycleSkeleton, _skeletonIndex,
        SkeletonCount());
    row("Animation", CurrentAnimName(), &SkeletonAnimationDebug::CycleAnimation, _animationIndex, AnimLength());
    if (gui.Button("Close"))
        CloseMenu();
}

} // namespace Quorvel
