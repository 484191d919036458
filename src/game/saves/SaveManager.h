#pragma once

#include "engine/host/Files.h"
#include "engine/scene/Component.h"
#include "engine/store/SaveStore.h"
#include "game/saves/Profile.h"

#include <set>

namespace Engine {
class AutoSaveManager;
}

namespace Quorvel {

/// One save file for each profile. Game data goes into a cached copy of the current profile's, and to the disk
/// only at chosen moments. A `Profile*` from here is good until the next profile is selected.
class SaveManager final : public Engine::Component {
public:
    static constexpr const char* SaveExtension = ".json";
    /// The folder inside the product's where a new profile is made: never a profile itself.
    static constexpr const char* StagingName = ".new";

    static void Describe(Engine::Type<SaveManager>& type);

    /// Empty when none is selected.
    const std::string& ProfileGuid() const { return _profileGuid; }
    /// Null when none is selected.
    Profile* CurrentProfile() { return _currentProfile ? &*_currentProfile : nullptr; }
    /// Throws when none is selected.
    Profile& RequireProfile();
    std::string ProductPath() const;
    std::string DirectoryPath() const { return ProductPath() + "/" + _profileGuid; }
    std::string SavePath() const { return SavePathOf(_profileGuid); }
    std::string SavePathOf(const std::string& profileGuid) const {
        return ProductPath() + "/" + profileGuid + "/" + _fileName + SaveExtension;
    }
    /// Where a new profile's folder is made, with its save, before it is moved into place: beside the profiles, so on
    /// their disk, wherever a link takes them.
    std::string StagingPath() const { return ProductPath() + "/" + StagingName; }
    /// Throws, naming the file, unless a file of the current profile may be written now: its folder must still be
    /// there, since it appears only with its save in it, and must not have become a symbolic link.
    void CheckWritable(const std::string& file) const;

    /// Selects the profile, creating it if need be; a blank GUID makes a new one.
    /// Null, and logged, with none selected, for a save that cannot be read, a GUID that is no plain folder name, or a
    /// new profile that could not be written.
    Profile* SetProfile(const std::string& profileGuid);
    /// Selects a new profile with that avatar, written to the disk whole in one go.
    Profile* CreateProfile(const Avatar& avatar);
    void EmptyProfile();
    /// The current one, if any.
    void DeleteProfile();
    /// Every readable profile. It selects each in turn, and then the current one again. What else is found among them
    /// is told at the first listing of the run that finds it, and only then.
    std::vector<Profile> Profiles();

    /// Into the cache.
    void SaveProfile();
    /// False when the write failed; that is logged, and the old file stays whole.
    bool SaveToFile();
    // The active scene's marked objects.
    void SaveSceneData();
    void LoadSceneData();
    /// Keeps the profile, its stickers and the menus' marked objects.
    void ResetGameData();

    /// Whether the cache holds the file, after copying it there if need be. False only when nothing at all is at its
    /// path; whatever else is there and cannot be read, a link to nothing or a folder say, throws, naming it.
    bool CanLoad();

    template <class T>
    T Load(std::string_view key, T defaultValue) {
        LoadInto(key, defaultValue);
        return defaultValue;
    }

    template <class T>
    bool LoadInto(std::string_view key, T& instance) {
        return CanLoad() && Store().LoadInto(SavePath(), key, instance);
    }

    template <class T>
    void SaveToCache(std::string_view key, const T& value) {
        Store().Save(SavePath(), key, value);
    }

private:
    static Engine::SaveStore& Store() { return Engine::Service<Engine::SaveStore>(); }
    static Engine::AutoSaveManager* AutoSave();

    void OnValidate() override;
    void OnCreate() override;
    bool CacheExists() const { return Store().IsCached(SavePath()); }
    bool CacheLoaded() const { return Store().KeyCount(SavePath()) > 0; }
    void ReadProfile();
    Profile* Select(const std::string& profileGuid, const Avatar* avatar);
    /// False when no save was made: one is there already, or the write failed (logged).
    bool CreateSave(const Profile& profile);
    /// Removes a symbolic link where a new profile is made, and only the link. False when it cannot (logged).
    bool ClearStaging();
    /// Logs it; while the profiles are listed, only when no listing in this run has told it yet.
    void Tell(Engine::LogLevel level, const std::string& text);
    static bool IsLinked(const std::string& folder);
    /// False, and logged, when the save cannot be written (`CheckWritable`).
    bool CanWrite() const;
    void Deselect();
    /// Keeps every other copy of the game off the profiles, or turns this one away.
    void HoldProfiles();

    std::string _profileGuid;
    std::string _productName = "Quorvel_fear";
    std::string _fileName = "GameData";
    std::optional<Profile> _currentProfile;
    std::set<std::string> _toldListing;
    bool _isListing = false;
    std::unique_ptr<Engine::Files::Lock> _profilesLock;
};

} // namespace Quorvel
