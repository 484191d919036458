/*
 * Copies a tree of scene objects in two passes and brings the copy to life. The first pass makes
 * and pairs empty shells of the objects, their components and the assets they own; the second
 * copies the fields, when each inner reference already has a counterpart to point to. The finished
 * tree is then placed, moved, validated and begun, in that order, so a copy that fails validation
 * is discarded before its life starts.
 */
#include "engine/scene/Content.h"
#include "engine/scene/FileBuilder.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scenes.h"

#include <unordered_map>

namespace Engine {

namespace {

/// Copies a tree of objects: first the empty shells, then their fields with the inner references re-pointed.
class Copier final : public Reader {
public:
    std::unique_ptr<SceneObject> Shell(const SceneObject& original, bool withChildren = true) {
        auto copy = std::make_unique<SceneObject>();
        Pair(original, *copy);
        for (const auto& component : original.Components()) {
            // A new object already has its transform, so the two are paired rather than a second
            // one attached.
            if (component.get() == &original.GetTransform())
                Pair(*component, copy->GetTransform());
            else if (auto shell = Create(*component))
                Pair(*component, copy->Attach(std::move(shell)));
        }
        for (std::size_t i = 0; withChildren && i < original.ChildCount(); ++i)
            copy->Attach(Shell(original.Child(i)));
        return copy;
    }

    void Fill(bool takeAddresses) {
        for (const auto& [original, copy] : _pairs) {
            // Properties are skipped because they are derived from fields: a transform's world
            // position would be applied on top of the local one.
            const TypeInfo& type = *Service<Types>().Find(*original);
            for (const Member& member : type.members) {
                if (member.kind == Member::Kind::Field) {
                    const Value value = member.Get(*static_cast<const Object*>(original));
                    member.Apply(*static_cast<Object*>(copy), &value, *this);
                }
            }
            if (takeAddresses)
                Service<Content>().StandFor(*copy, *original);
        }
    }

    // A reference to something inside the tree becomes one to its copy. Links, and references to
    // anything outside the tree, stay as they were.
    Handle Reference(const Value& value, const Wanted&) override {
        const Handle handle = value.AsReference();
        const auto found = handle.IsLink() ? _copies.end() : _copies.find(handle.Get());
        return found == _copies.end() ? handle : found->second;
    }

private:
    /// Null for what only code can make.
    template <class T>
    static std::unique_ptr<T> Create(const T& original) {
        const TypeInfo* type = Service<Types>().Find(original);
        return std::unique_ptr<T>(type && type->create ? static_cast<T*>(type->create().release()) : nullptr);
    }

    // Owned assets are copied along with their owner, recursively. One that cannot be created gets
    // no pair, so the copy goes on sharing the original's.
    void Pair(const Authored& original, Authored& copy) {
        _pairs.emplace_back(&original, &copy);
        _copies[&original] = copy.GetHandle();
        for (const auto& asset : original.OwnedAssets()) {
            if (auto shell = Create(*asset)) {
                shell->SetName(asset->Name());
                Pair(*asset, copy.Adopt(std::move(shell)));
            }
        }
    }

    std::vector<std::pair<const Authored*, Authored*>> _pairs;
    std::unordered_map<const Object*, Handle> _copies;
};

SceneObject& SpawnAt(const SceneObject& original, const Vec3* position, SceneObject* parent, bool withChildren = true) {
    Copier copier;
    std::unique_ptr<SceneObject> copy = copier.Shell(original, withChildren);
    // Content that names an object of a resource means the live one, so the copy takes over those names.
    copier.Fill(!original.GetScene() && original.Address().starts_with("resources/"));
    SceneObject* placed = &Service<Scenes>().Place(std::move(copy), parent);
    // Only after `Place`, because a world position is converted through the parent. Under a plain
    // parent at x = 10, a position of 12 becomes a local 2.
    if (position)
        placed->GetTransform().SetPosition(*position);
    try {
        Lifecycle::Validate(*placed);
    } catch (const Error& failure) {
        Lifecycle::Discard(*placed);
        const std::string& address = original.Address();
        // Names the file alone: "resources/a.json#b" gives "resources/a.json", and an address
        // without '#' is used whole.
        throw FileError(address.empty() ? original.Path() : address.substr(0, address.find('#')), failure);
    }
    Service<Lifecycle>().Begin({&placed, 1});
    return *placed;
}

} // namespace

SceneObject& Spawn(const SceneObject& original, SceneObject* parent) {
    return SpawnAt(original, nullptr, parent);
}

SceneObject& Spawn(const SceneObject& original, Vec3 position, SceneObject* parent) {
    return SpawnAt(original, &position, parent);
}

SceneObject& SpawnWithoutChildren(const SceneObject& original, SceneObject* parent) {
    return SpawnAt(original, nullptr, parent, false);
}

} // namespace Engine
