/*
 * Takes components and assets from validation through creation, enabling, frame calls and
 * destruction. A change of activity gathers the affected components on a stack, creates them, then
 * enables or disables them through `Sync`, which also keeps the frame lists and the queue of
 * pending starts. Destruction marks whole subtrees as dying, makes their last calls and only then
 * takes them out of their scene. The callbacks run through `Guarded`, except `OnValidate`, whose
 * errors reach the caller.
 */
#include "engine/scene/Lifecycle.h"

#include "engine/host/Host.h"

#include <algorithm>

namespace Engine {

void Lifecycle::Validate(SceneObject& object) {
    for (const auto& component : object._components) {
        try {
            Validate(*component);
        } catch (const Error& failure) {
            throw Error("{}:{}: {}", object.Path(), Service<Types>().NameOf(*component), failure.what());
        }
    }
    // Children stay outside the `try`, so an error keeps the path of the object it arose in and is
    // not wrapped again at each level.
    for (const auto& child : object._children)
        Validate(*child);
}

void Lifecycle::Validate(Authored& authored) {
    for (const auto& asset : authored._owned)
        Within(asset->Name(), [&] { Validate(*asset); });
    authored.OnValidate();
}

void Lifecycle::Discard(SceneObject& object) {
    Retire(object.Detach());
}

void Lifecycle::LoadOwned(Authored& owner) {
    // The count is fixed and the loop goes by index, because an `OnLoad` may add to the list.
    for (std::size_t i = 0, count = owner._owned.size(); i < count; ++i)
        Load(*owner._owned[i]);
}

void Lifecycle::Load(Asset& asset) {
    // The flag flips before anything else, so coming back to the same asset while it loads does
    // nothing. Owned assets load before their owner and unload after it.
    if (std::exchange(asset._loaded, true))
        return;
    LoadOwned(asset);
    Guarded(&asset, [&] { asset.OnLoad(); });
}

void Lifecycle::Unload(Asset& asset) {
    if (!std::exchange(asset._loaded, false))
        return;
    Guarded(&asset, [&] { asset.OnUnload(); });
    for (const auto& owned : asset._owned)
        Unload(*owned);
}

bool Lifecycle::IsWithheld(const SceneObject& object) {
    return !GetHost().authoring &&
           std::ranges::any_of(object._components, [](const auto& component) { return component->IsForAuthors(); });
}

// Marks the whole subtree before any callback runs. `_active` is written directly because
// `SetActive` on a begun object would refresh it at once. Assets load for inactive objects too.
void Lifecycle::MarkBegun(SceneObject& object) {
    object._begun = true;
    if (IsWithheld(object))
        object._active = false;
    for (const auto& component : object._components)
        LoadOwned(*component);
    for (const auto& child : object._children)
        MarkBegun(*child);
}

// All roots are marked before any is activated, so an `OnCreate` in one root already finds the
// others begun, which `SetParent` for one demands.
void Lifecycle::Begin(std::span<SceneObject* const> roots) {
    for (SceneObject* root : roots)
        MarkBegun(*root);
    const std::size_t first = _changed.size();
    for (SceneObject* root : roots)
        GatherChanged(*root);
    Settle(first);
}

void Lifecycle::Begin(Component& added) {
    Validate(added);
    // The object has begun, so this disables its other components at once; the new one then stays
    // uncreated in `Settle`.
    if (added.IsForAuthors() && IsWithheld(added.Owner()))
        added.Owner().SetActive(false);
    _changed.push_back(&added);
    Settle(_changed.size() - 1);
}

void Lifecycle::RefreshActivity(SceneObject& object) {
    const std::size_t first = _changed.size();
    GatherChanged(object);
    Settle(first);
}

void Lifecycle::GatherChanged(SceneObject& object) {
    const bool active = object._active && (!object._parent || object._parent->_activeInHierarchy);
    // A child depends on its own flag and this result alone, so an unchanged object ends the
    // descent. Switching a parent on reaches an active child but stops at one that is itself
    // switched off.
    if (std::exchange(object._activeInHierarchy, active) == active)
        return;
    for (const auto& component : object._components) {
        _changed.push_back(component.get());
        if (!active)
            component->StopAllRoutines();
    }
    for (const auto& child : object._children)
        GatherChanged(*child);
}

// Handles the run from `first` to the end of the stack, making every `OnCreate` before the first
// `OnEnable`. Callbacks may nest another run: with entries 0 to 2 here, a nested one starts at 3
// and shrinks the stack back to 3. Indices survive the vector growing.
void Lifecycle::Settle(std::size_t first) {
    ++hierarchyVersion;
    const std::size_t end = _changed.size();
    for (std::size_t i = first; i < end; ++i) {
        Component& component = *_changed[i];
        // Activity is read now, not when gathered, since an earlier callback may have changed it.
        if (component._owner->_activeInHierarchy && !component._dying && !std::exchange(component._created, true))
            Guarded(&component, [&] { component.OnCreate(); });
    }
    for (std::size_t i = first; i < end; ++i)
        Sync(*_changed[i]);
    _changed.resize(first);
}

void Lifecycle::Sync(Component& component) {
    const bool run =
        component._created && component._enabled && !component._dying && component._owner->_activeInHierarchy;
    // `_running` holds the state last announced. It flips before the callback, so a nested `Sync`
    // compares with the new state.
    if (std::exchange(component._running, run) == run)
        return;
    for (const FrameCall call : {Update, LateUpdate}) {
        if (!run) {
            Unlist(component, call);
        } else if (component._wantsFrame[call]) {
            component._framePlace[call] = static_cast<int>(_lists[call].components.size());
            _lists[call].components.push_back(&component);
        }
    }
    // Enabling twice before the start queues it twice; `_started` still lets `OnStart` run once.
    if (run && !component._started)
        _unstarted.emplace_back(component);
    Guarded(&component, [&] { run ? component.OnEnable() : component.OnDisable(); });
}

void Lifecycle::Unlist(Component& component, FrameCall call) {
    if (const int place = std::exchange(component._framePlace[call], -1); place >= 0) {
        // The slot is emptied, not erased, because `Run` may be walking the list and other
        // components hold their places in it.
        _lists[call].components[place] = nullptr;
        _lists[call].hasGaps = true;
    }
}

void Lifecycle::StartPending() {
    for (std::size_t i = 0; i < _unstarted.size(); ++i) { // NOLINT(modernize-loop-convert): starting may add more
        Component* component = _unstarted[i].Get();
        // One that is disabled by now is dropped here; `Sync` queues it again when it is next
        // enabled.
        if (component && component->_running && !std::exchange(component->_started, true))
            Guarded(component, [&] { component->OnStart(); });
    }
    _unstarted.clear();
}

void Lifecycle::Run(FrameCall call) {
    StartPending();
    std::vector<Component*>& components = _lists[call].components;
    // Gaps close before the walk begins: a, null, c becomes a, c, and c's place goes from 2 to 1.
    if (std::exchange(_lists[call].hasGaps, false)) {
        std::erase(components, nullptr);
        for (std::size_t i = 0; i < components.size(); ++i)
            components[i]->_framePlace[call] = static_cast<int>(i);
    }
    const auto runAll = [&](auto method) {
        // Components enabled during the walk wait for the next one, after `StartPending` has run
        // again.
        for (std::size_t i = 0, count = components.size(); i < count; ++i)
            if (Component* component = components[i])
                Guarded(component, [&] { method(*component); });
    };
    if (call == Update)
        runAll([](Component& component) { component.OnUpdate(); });
    else
        runAll([](Component& component) { component.OnLateUpdate(); });
}

void Lifecycle::DestroyDoomed() {
    // Callbacks may doom more, which lands in the emptied list and is taken by the next round.
    while (!_doomed.empty())
        DestroyNow(std::exchange(_doomed, {}));
}

void Lifecycle::GatherDying(SceneObject& object, std::vector<Component*>& dying) {
    object._dying = true;
    for (const auto& component : object._components)
        if (!std::exchange(component->_dying, true))
            dying.push_back(component.get());
    for (const auto& child : object._children)
        GatherDying(*child, dying);
}

void Lifecycle::DestroyNow(std::span<const Ref<Authored>> doomed, std::function<void()> announce) {
    // The last calls may put new objects below the dying ones, and those must have their last calls too.
    for (std::vector<Component*> dying;; dying.clear()) {
        for (const Ref<Authored>& entry : doomed) {
            if (auto* object = entry.As<SceneObject>(); object && object->_begun)
                GatherDying(*object, dying);
            else if (auto* one = entry.As<Component>();
                     one && one != one->_transform && !std::exchange(one->_dying, true))
                dying.push_back(one);
        }
        // With an announcement waiting, the first pass goes on even when nothing is dying, as in a
        // scene without roots.
        if (dying.empty() && !announce)
            break;
        for (Component* component : dying)
            if (component->_created)
                Guarded(component, [&] { component->OnBeforeDestroy(); });
        if (announce)
            std::exchange(announce, {})();
        // `_dying` is set by now, so this disables and unlists whatever was still running.
        for (Component* component : dying)
            Sync(*component);
        for (Component* component : dying)
            if (component->_created)
                Guarded(component, [&] { component->OnDestroy(); });
        for (Component* component : dying) {
            component->StopAllRoutines();
            // Assets go after every `OnDestroy` of this pass, so those calls can still use them.
            for (const auto& asset : component->_owned)
                Unload(*asset);
        }
    }
    // Going backwards suits `SiblingIndex`, which searches from the back.
    for (auto entry = doomed.rbegin(); entry != doomed.rend(); ++entry) {
        if (auto* object = entry->As<SceneObject>(); object && object->_dying) {
            Retire(object->Detach());
        } else if (auto* component = entry->As<Component>(); component && component->_dying) {
            auto& siblings = component->_owner->_components;
            Retire(std::move(*std::find_if(siblings.begin(), siblings.end(),
                                           [&](const auto& sibling) { return sibling.get() == component; })));
            std::erase(siblings, nullptr);
        }
    }
    ++hierarchyVersion;
}

} // namespace Engine
