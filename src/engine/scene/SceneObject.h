#pragma once

#include "engine/scene/Transform.h"

namespace Engine {

class Scene;

/// Whether a search also takes objects that are inactive in the hierarchy.
enum class Inactive { Skip, Include };

/// A named place in a scene that carries components. Where a search takes a `T`, it may be an interface.
class SceneObject final : public Authored {
public:
    static void Describe(Type<SceneObject>& type);

    SceneObject();
    ~SceneObject() override;

    const std::string& Name() const override { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    Transform& GetTransform() const { return *_transform; }
    /// The names from its root down, joined by "/".
    std::string Path() const;

    bool IsActive() const { return _active; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    /// Null for a template.
    Scene* GetScene() const;
    SceneObject* Parent() const { return _parent; }
    std::size_t ChildCount() const { return _children.size(); }
    SceneObject& Child(std::size_t index) const { return *_children[index]; }
    bool IsOrIsBelow(const SceneObject& ancestor) const;
    /// It becomes the last child, or with null a root of its scene. Its local placement stays, unless told otherwise.
    void SetParent(SceneObject* parent, bool keepWorldPlacement = false);
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);

    /// The transform comes first.
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// A new component, whose life begins before this returns.
    template <class T>
    T& Add() {
        return static_cast<T&>(AddAndBegin(std::make_unique<T>()));
    }

    // The first of a kind, or null: on this object; on it or below, depth first; on it or above.
    template <class T>
    T* Find() const {
        for (const auto& component : _components)
            if (T* found = dynamic_cast<T*>(component.get()))
                return found;
        return nullptr;
    }

    template <class T>
    T* FindBelow(Inactive inactive = Inactive::Skip) const {
        T* found = Find<T>();
        for (std::size_t i = 0; !found && i < _children.size(); ++i)
            if (inactive == Inactive::Include || _children[i]->_active)
                found = _children[i]->template FindBelow<T>(inactive);
        return found;
    }

    template <class T>
    T* FindAbove() const {
        T* found = Find<T>();
        return found || !_parent ? found : _parent->template FindAbove<T>();
    }

    template <class T, class Visit>
    void ForEach(Visit&& visit) const {
        for (std::size_t i = 0; i < _components.size(); ++i) // a visit may add one
            if (T* found = dynamic_cast<T*>(_components[i].get()))
                visit(*found);
    }

    /// This object's included.
    template <class T, class Visit>
    void ForEachBelow(Visit&& visit, Inactive inactive = Inactive::Skip) const {
        ForEach<T>(visit);
        for (std::size_t i = 0; i < _children.size(); ++i)
            if (inactive == Inactive::Include || _children[i]->_active)
                _children[i]->template ForEachBelow<T>(visit, inactive);
    }

    template <class T>
    std::vector<Ref<T>> FindAllBelow(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> all;
        ForEachBelow<T>([&](T& found) { all.emplace_back(found); }, inactive);
        return all;
    }

    Object* Narrow(const Wanted& wanted) override;
    void Expire() override;

    // For building an object whose life has not begun.
    Component& Attach(std::unique_ptr<Component> component);
    SceneObject& Attach(std::unique_ptr<SceneObject> child);

private:
    friend class Lifecycle;
    friend class Scene;

    Component& AddAndBegin(std::unique_ptr<Component> component);
    std::vector<std::unique_ptr<SceneObject>>& Siblings() const;
    std::unique_ptr<SceneObject> Detach();

    std::string _name, _tag;
    Scene* _scene = nullptr; // of a root
    SceneObject* _parent = nullptr;
    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<SceneObject>> _children;
    bool _active = true, _activeInHierarchy = false, _begun = false, _dying = false;
};

/// An empty object, under `parent` or else a root of the active scene.
SceneObject& NewObject(std::string name, SceneObject* parent = nullptr);

/// A copy of a template or a live object with all below it, placed like `NewObject`. Described fields are copied,
/// references within the original point into the copy, and its life begins before this returns.
/// A mistake that validating it finds is thrown, and leaves nothing behind.
SceneObject& Spawn(const SceneObject& original, SceneObject* parent = nullptr);
/// The same at a position in the world.
SceneObject& Spawn(const SceneObject& original, Vec3 position, SceneObject* parent = nullptr);
SceneObject& SpawnWithoutChildren(const SceneObject& original, SceneObject* parent);

// At the end of the frame.
void Destroy(SceneObject& object);
void Destroy(Component& component);

/// Changes whenever an object or component is added, moved, activated, deactivated or destroyed.
std::uint64_t HierarchyVersion();

} // namespace Engine
