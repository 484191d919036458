#pragma once

#include "engine/scene/Scenes.h"

namespace Engine {

/// Marks its object for saving: whether it is active, and the listed components. The object needs an id.
class AutoSave final : public Component {
public:
    static void Describe(Type<AutoSave>& type);

    std::vector<Ref<Component>> components;

private:
    void OnValidate() override;
};

/// Keeps the marked objects of its scene under one key of a cached save file.
class AutoSaveManager final : public Component {
public:
    static void Describe(Type<AutoSaveManager>& type);

    /// Null when the scene has none.
    static AutoSaveManager* Of(const Scene& scene);

    struct Loaded {
        /// The saved objects read, each once, whether the scene still has them or not.
        int count = 0;
        /// An empty root stands in for each saved object that the scene no longer has.
        std::vector<Ref<SceneObject>> created;
    };

    const std::string& Key() const { return _key; }
    /// Active or not.
    std::vector<Ref<AutoSave>> Marks() const;

    /// Notes how the objects are now, unless it has before.
    void RememberFirstState();
    /// Writes the objects whose marks are enabled, and stores the file.
    void Save(const std::string& path);
    /// When the file has nothing of them and they hold another file's state, they go back to the one remembered.
    Loaded Load(const std::string& path);

private:
    void OnValidate() override;
    Value Capture() const;
    /// A damaged entry is logged, naming the file, and costs only what cannot be read.
    Loaded Restore(const Value& objects, std::string_view path) const;
    /// The remembered entry of an object, or the value of one of its components.
    const Value* FirstStateOf(const Value& savedRef, const Value* componentRef) const;

    std::string _key;
    Value _firstState;
    std::string _heldPath; // of the file whose state the objects are in
};

} // namespace Engine
