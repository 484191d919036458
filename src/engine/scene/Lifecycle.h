#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

/// Makes the calls of every component's and asset's life. For `scene/` alone.
class Lifecycle {
public:
    enum FrameCall { Update, LateUpdate };

    /// `OnValidate` on all of it, in hierarchy order. A failure is thrown on, with the object's path.
    static void Validate(SceneObject& object);
    static void Validate(Authored& authored);
    /// Takes an object whose life has not begun out of its scene again.
    static void Discard(SceneObject& object);
    static void Load(Asset& asset);
    static void Unload(Asset& asset);

    /// For objects that are built, validated and in their place.
    void Begin(std::span<SceneObject* const> roots);
    void Begin(Component& added);

    void RefreshActivity(SceneObject& object);
    /// Runs `OnEnable` or `OnDisable` if one is due.
    void Sync(Component& component);

    void StartPending();
    void Run(FrameCall call);
    void Unlist(Component& component, FrameCall call);

    void Doom(Authored& objectOrComponent) { _doomed.emplace_back(objectOrComponent); }
    // Only for when no game code is on the stack.
    void DestroyDoomed();
    /// `announce` runs once, between the `OnBeforeDestroy` calls and the first `OnDisable`.
    void DestroyNow(std::span<const Ref<Authored>> doomed, std::function<void()> announce = {});

    std::uint64_t hierarchyVersion = 1;

private:
    struct FrameList {
        std::vector<Component*> components; // null where one left
        bool hasGaps = false;
    };

    /// Whether it holds a tool of the authors' that the player must not meet. Their one gate.
    static bool IsWithheld(const SceneObject& object);
    static void LoadOwned(Authored& owner);
    static void MarkBegun(SceneObject& object);
    void GatherChanged(SceneObject& object);
    void Settle(std::size_t first);
    void GatherDying(SceneObject& object, std::vector<Component*>& dying);

    std::array<FrameList, 2> _lists;
    std::vector<Component*> _changed; // a stack of runs, since activating one object may activate another
    std::vector<Ref<Component>> _unstarted;
    std::vector<Ref<Authored>> _doomed;
};

} // namespace Engine
