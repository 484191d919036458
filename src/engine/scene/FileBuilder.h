#pragma once

#include "engine/scene/Content.h"

#include <deque>

namespace Engine {

/// A mistake that has been traced to its file.
class FileError : public Error {
public:
    FileError(const std::string& path, const std::exception& failure);
};

/// Turns one content file, with the templates it instances, into objects. First everything is created empty,
/// so that references may point forward; then addresses are assigned; then the fields are read.
class FileBuilder final : private Reader {
public:
    FileBuilder(Content& content, std::string path);

    std::unique_ptr<Scene> CreateScene(const Value& json);
    std::unique_ptr<SceneObject> CreateTemplate(const Value& json);
    std::vector<std::unique_ptr<Asset>> CreateAssets(const Value& json);
    Addresses AssignAddresses();
    void ReadFields();

    /// Whether a file that is not built has that id, which may lead through instances: "door/handle".
    static bool Declares(Content& content, const Value& json, std::string_view id);

private:
    /// The ids of the file itself, or of one instance of a template in it.
    struct Scope {
        struct Entry {
            std::string id;
            Authored* authored;
            const Authored* holder; // for a node: its graph, within which its id is unique
            Scope* instance;
        };

        std::string file;
        const Scope* outer;
        const Scope* base = nullptr; // of the template that its root is an instance of, whose ids it inherits
        std::vector<Entry> entries = {};
        std::multimap<std::string, std::size_t, std::less<>> byId = {}; // into `entries`
        std::map<const Value*, Asset*> inPlace = {};

        std::vector<const Entry*> Named(std::string_view id) const;
    };

    /// One record to read into one thing. An override is a later record for the same thing.
    struct Layer {
        Authored* authored;
        const Value* record;
        Scope* scope;
        const Authored* holder;
        std::string place;
        bool isOverride = false;
    };

    /// An address and its hash. A longer address hashes on from there, so a given `saveId` also fixes all inside.
    struct Identity {
        std::string address = {};
        std::uint64_t hash = 0xcbf29ce484222325; // FNV-1a

        Identity operator+(std::string_view more) const;
    };

    /// Returns the scope of the instance that it is, if any.
    const Scope* FillObject(SceneObject& object, const Value& record, Scope& scope, const std::string& place);
    Scope* Instance(SceneObject& object, const Value& record, Scope& scope, const std::string& place);
    void Override(SceneObject& root, const Scope& inner, const std::string& key, const Value& record, Scope& scope,
                  const std::string& place);
    void AddComponent(SceneObject& object, const Value& record, Scope& scope, const std::string& place);
    std::unique_ptr<Asset> CreateAsset(const Value& record, Scope& scope, const Authored* holder,
                                       const std::string& place);
    void AddLayer(Layer layer);
    void CreateInPlace(const Layer& layer, const Value& value, const std::string& place);
    void Declare(Scope& scope, Scope::Entry entry);
    static Authored& Lookup(const Scope& scope, std::string_view id, const Authored* holder);
    void Address(const Scope& scope, const Identity& prefix, Addresses& addresses);
    /// Returns it as it holds for what is inside: with the `saveId` that was given, if any.
    Identity Address(Authored& authored, Identity identity, Addresses& addresses);
    void ReadLayer(const Layer& layer);
    Handle Reference(const Value& value, const Wanted& wanted) override;

    Content& _content;
    std::deque<Scope> _scopes;
    std::vector<Layer> _layers;
    std::map<const Authored*, std::int64_t> _saveIds;
    Authored* _whole = nullptr;
    const Layer* _reading = nullptr;
    int _objectCount = 0;
};

} // namespace Engine
