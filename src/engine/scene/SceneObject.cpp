/*
 * Keeps the tree of objects: each parent or scene owns its children through unique pointers, while
 * children point back with raw ones. A move takes an object out with `Detach` and hands it to an
 * `Attach`, which mends the back pointers. Objects that have begun also report the change to
 * `Lifecycle`, which works out activity and makes the callbacks; before that, edits only change
 * data.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scenes.h"

#include <algorithm>

namespace Engine {

void SceneObject::Describe(Type<SceneObject>& type) {
    type.Field("name", &SceneObject::_name)
        .Field("tag", &SceneObject::_tag)
        .Field("active", &SceneObject::IsActive, &SceneObject::SetActive)
        .Property("activeInHierarchy", &SceneObject::IsActiveInHierarchy)
        .Property("childCount", &SceneObject::ChildCount)
        .Operation("SetActive", &SceneObject::SetActive);
}

SceneObject::SceneObject() {
    auto transform = std::make_unique<Transform>();
    // Must be set before `Attach`, which copies it into the component. The transform thus refers
    // to itself, and `Lifecycle::DestroyNow` knows it by that.
    _transform = transform.get();
    Attach(std::move(transform));
}

SceneObject::~SceneObject() = default;

std::string SceneObject::Path() const {
    return _parent ? _parent->Path() + "/" + _name : _name;
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(_active, active) != active && _begun)
        Service<Lifecycle>().RefreshActivity(*this);
}

// Only a root holds the scene, so moving a subtree needs no change further down. A template's root
// has none, which gives null.
Scene* SceneObject::GetScene() const {
    return _parent ? _parent->GetScene() : _scene;
}

bool SceneObject::IsOrIsBelow(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsOrIsBelow(ancestor));
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPlacement) {
    if (parent == _parent || _dying)
        return;
    // `IsOrIsBelow` also refuses the object itself as its parent; either case would close a loop
    // in the tree.
    if (!_begun || (parent && (!parent->_begun || parent->IsOrIsBelow(*this))))
        throw Error("\"{}\" cannot be moved there", _name);
    // Read before `Detach` cuts the link to the old parent.
    const Vec3 position = _transform->Position(), scale = _transform->WorldScale();
    const Quat rotation = _transform->Rotation();
    if (parent) {
        parent->Attach(Detach());
    } else {
        // The scene is looked up first, since `Detach` clears the way to it.
        Scene& scene = *GetScene();
        scene.Attach(Detach());
    }
    if (keepWorldPlacement) {
        const Vec3 above = parent ? parent->_transform->WorldScale() : Vec3(1);
        _transform->SetPosition(position);
        _transform->SetRotation(rotation);
        // A world scale of 2 under a parent scaled by 4 becomes a local 0.5. If any axis above is
        // 0 the division has no answer, and the local scale stays.
        if (above.x != 0 && above.y != 0 && above.z != 0)
            _transform->SetLocalScale(scale / above);
    }
    // The new parent may differ in activity. Even if it does not, this raises the hierarchy
    // version.
    Service<Lifecycle>().RefreshActivity(*this);
}

std::vector<std::unique_ptr<SceneObject>>& SceneObject::Siblings() const {
    if (!_parent && !_scene)
        throw Error("\"{}\" is in no scene", _name);
    return _parent ? _parent->_children : _scene->_roots;
}

std::size_t SceneObject::SiblingIndex() const {
    const auto& siblings = Siblings();
    // From the back: that is where a scene is taken apart from.
    const auto found =
        std::find_if(siblings.rbegin(), siblings.rend(), [this](const auto& sibling) { return sibling.get() == this; });
    // For the middle one of three, the distance to `rend` is 2, so the index is 1.
    return static_cast<std::size_t>(siblings.rend() - found) - 1;
}

// An index past the end means the last place. The siblings between shift by one and keep their
// order: in a, b, c, d, moving b to 3 gives a, c, d, b, and moving d to 1 gives a, d, b, c.
void SceneObject::SetSiblingIndex(std::size_t index) {
    auto& siblings = Siblings();
    const auto from = siblings.begin() + static_cast<std::ptrdiff_t>(SiblingIndex());
    const auto to = siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size() - 1));
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
    ++Service<Lifecycle>().hierarchyVersion;
}

// The object itself wins over its components, which are tried in order, the transform first.
Object* SceneObject::Narrow(const Wanted& wanted) {
    if (wanted.accepts(*this))
        return this;
    for (const auto& component : _components)
        if (wanted.accepts(*component))
            return component.get();
    return nullptr;
}

void SceneObject::Expire() {
    for (const auto& component : _components)
        component->Expire();
    for (const auto& child : _children)
        child->Expire();
    Authored::Expire();
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    component->_owner = this;
    component->_transform = _transform;
    return *_components.emplace_back(std::move(component));
}

SceneObject& SceneObject::Attach(std::unique_ptr<SceneObject> child) {
    child->_parent = this;
    child->_transform->_parent = _transform;
    child->_transform->Touch();
    return *_children.emplace_back(std::move(child));
}

// Hands ownership to the caller; dropping the result destroys the object. It throws through
// `Siblings` if there is neither parent nor scene.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto& siblings = Siblings();
    const auto place = siblings.begin() + static_cast<std::ptrdiff_t>(SiblingIndex());
    // Moved out before the erase, which would otherwise destroy the object.
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    _parent = nullptr;
    _scene = nullptr;
    _transform->_parent = nullptr;
    _transform->Touch();
    return self;
}

Component& SceneObject::AddAndBegin(std::unique_ptr<Component> component) {
    Component& added = Attach(std::move(component));
    // On an object that has not begun, the component waits for the object's own `Begin`.
    if (_begun)
        Service<Lifecycle>().Begin(added);
    return added;
}

SceneObject& NewObject(std::string name, SceneObject* parent) {
    auto made = std::make_unique<SceneObject>();
    made->SetName(std::move(name));
    SceneObject* object = &Service<Scenes>().Place(std::move(made), parent);
    Service<Lifecycle>().Begin({&object, 1});
    return *object;
}

// Only queues it: the object stays in its scene, callbacks and all, until `Runtime::Frame` reaches
// `DestroyDoomed`.
void Destroy(SceneObject& object) {
    Service<Lifecycle>().Doom(object);
}

void Destroy(Component& component) {
    Service<Lifecycle>().Doom(component);
}

std::uint64_t HierarchyVersion() {
    return Service<Lifecycle>().hierarchyVersion;
}

} // namespace Engine
