#pragma once

#include "engine/scene/Scenes.h"

#include <unordered_map>

namespace Engine {

/// What `game.json` says.
struct GameInfo {
    static void Describe(Type<GameInfo>& type);

    std::string name = "Quorvel", version, firstScene, font;
    Value languages; // read by locale/
};

/// Every "path#id" of a built file, and what it names.
using Addresses = std::vector<std::pair<std::string, Ref<Authored>>>;

/// A scene that is whole and validated, but whose life has not begun.
struct BuiltScene {
    std::unique_ptr<Scene> scene;
    Addresses addresses;
};

/// "Garden" for "scenes/Garden.json".
std::string FileStem(std::string_view path);

/// The content folder, as `Service<Content>()`. Assets and templates load once and stay for the whole run.
/// As a `Reader` it takes "path" and "path#id".
class Content final : public Reader {
public:
    Content();
    ~Content() override;

    const GameInfo& Game() const { return _game; }

    /// An asset or a template by "path" or "path#id". A failure is logged and gives an absent reference.
    template <class T>
    Ref<T> Load(std::string_view reference) {
        return Ref<T>::FromHandle(LoadLogged(reference, Wanted::Of<T>()));
    }

    /// The asset or template in "resources/NAME.json".
    template <class T>
    Ref<T> Resource(std::string_view name) {
        return Load<T>(fmt::format("resources/{}.json", name));
    }

    bool HasResource(std::string_view name) const;
    /// Keeps an asset made by code for the whole run.
    Asset& Keep(std::unique_ptr<Asset> asset);

    /// Makes files with this ending (".ogg") into a `T`. What `import` throws is logged, and the file reads as absent.
    /// Of several importers for one ending, a reference gets the one for its type, or else the first.
    template <class T>
    void AddImporter(std::string ending, std::function<std::unique_ptr<T>(const std::string& path)> import) {
        _importers.push_back({std::move(ending), &typeid(T), std::move(import)});
    }

    // By a path from the content folder. They throw when it leaves the folder or cannot be read.
    std::string ReadFile(std::string_view path) const;
    const Value& ReadJson(const std::string& path);

    /// The assets of "data/", in the order of their files.
    const std::vector<Ref<Asset>>& DataAssets() const { return _data; }
    /// Every asset that a file holds at its top, in the order they loaded.
    const std::vector<std::unique_ptr<Asset>>& Assets() const { return _assets; }
    /// The live object, component or asset with that save id; null when there is none.
    Authored* FindBySaveId(std::int64_t id) const;

    Handle Reference(const Value& value, const Wanted& wanted) override;

    // For the rest of scene/.
    /// Reads `game.json`, and throws when it cannot.
    void Open();
    void LoadData();
    /// Null, and logged, on a mistake.
    std::unique_ptr<BuiltScene> BuildScene(const std::string& path);
    static void SetAddress(Authored& authored, std::string address, std::int64_t saveId);
    void Publish(const Addresses& addresses);
    /// The copy answers to the original's addresses from now on.
    void StandFor(Authored& copy, const Authored& original);
    void UnloadAssets();

private:
    struct Importer {
        std::string ending;
        const std::type_info* product;
        std::function<std::unique_ptr<Asset>(const std::string& path)> import;
    };

    struct File {
        bool failed = false;
        Ref<Authored> whole; // what its path alone means
        Addresses addresses;
    };

    struct Link {
        std::string address;
        Wanted wanted;
        Handle found;
    };

    Handle LoadLogged(std::string_view reference, const Wanted& wanted);
    Handle Resolve(std::string_view reference, const Wanted& wanted, bool meansLive);
    Handle Import(const std::string& path, const Wanted& wanted);
    const File& LoadFile(const std::string& path);
    Handle MakeLink(const std::string& path, const std::string& id, const Wanted& wanted);
    Object* FollowLink(std::uint32_t number);

    GameInfo _game;
    std::vector<Importer> _importers;
    std::map<std::string, Value> _json;
    std::map<std::string, File> _files;
    std::map<std::pair<std::string, const Importer*>, Ref<Asset>> _imported;
    std::vector<std::unique_ptr<Asset>> _assets;
    std::vector<std::unique_ptr<SceneObject>> _templates;
    std::vector<Ref<Asset>> _data;
    std::vector<Link> _links;
    std::unordered_map<std::string, Ref<Authored>> _live;
    std::unordered_map<std::int64_t, Ref<Authored>> _bySaveId;
};

} // namespace Engine
