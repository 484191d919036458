#include "game/saves/SaveManager.h"

#include "engine/host/Files.h"
#include "engine/host/Host.h"
#include "engine/locale/Localization.h"
#include "engine/scene/Runtime.h"
#include "engine/store/AutoSave.h"
#include "engine/ui/text/Unicode.h"
#include "game/core/StickerCollection.h"

namespace Quorvel {

using Engine::Unicode::IsBlank;
using Engine::Unicode::Printable;

namespace Log = Engine::Log;

namespace {

constexpr const char* CreationKey = "File created";
constexpr const char* MenusKey = "sc_0-01_Menus";

} // namespace

void SaveManager::Describe(Engine::Type<SaveManager>& type) {
    type.Field("_productName", &SaveManager::_productName)
        .Field("_fileName", &SaveManager::_fileName)
        .Property("_profileGuid", &SaveManager::_profileGuid)
        .Property("CurrentProfile", &SaveManager::_currentProfile)
        .Property("Profiles", &SaveManager::Profiles)
        .Property("DirectoryPath", &SaveManager::DirectoryPath)
        .Property("SavePath", &SaveManager::SavePath)
        .Property("CanLoad", &SaveManager::CanLoad)
        .Operation("SetProfile", &SaveManager::SetProfile)
        .Operation("EmptyProfile", &SaveManager::EmptyProfile)
        .Operation("DeleteProfile", &SaveManager::DeleteProfile)
        .Operation("SaveProfile", &SaveManager::SaveProfile)
        .Operation("SaveToFile", &SaveManager::SaveToFile)
        .Operation("SaveSceneData", &SaveManager::SaveSceneData)
        .Operation("LoadSceneData", &SaveManager::LoadSceneData)
        .Operation("ResetGameData", &SaveManager::ResetGameData);
}

void SaveManager::OnValidate() {
    if (!Engine::IsPlainName(_productName) || !Engine::IsPlainName(_fileName))
        throw Engine::Error("_productName and _fileName must be plain names");
}

void SaveManager::OnCreate() {
    HoldProfiles();
    auto& localization = Engine::Service<Engine::Localization>();
    localization.Initialized.Add(this, [this, &localization] {
        if (_currentProfile && _currentProfile->Options.Lang.LocaleCode().empty() && localization.IsReady() &&
            localization.Selected())
            _currentProfile->Options.Lang.SetLocale(localization.Selected()->Code());
    });
}

void SaveManager::HoldProfiles() {
    // The data folder is held already; but the profiles may be reached from two, as through a link to a family's
    // shared disk. So they are held as the data folder is, before anything reads them.
    Engine::Files& files = Engine::GetHost().GetFiles();
    const std::string folder = ProductPath();
    try {
        if (!files.IsAnythingAt(folder))
            files.MakeFolder(folder);
    } catch (const Engine::Error&) { // NOLINT(bugprone-empty-catch): nothing can be saved there, which saving tells
        return;
    }
    try {
        if (!files.IsFolder(folder))
            return; // what is there, which is no place for profiles, is told by the listing
        _profilesLock = files.LockFolder(folder);
        if (!_profilesLock)
            Engine::Runtime::Current().TurnAway(folder);
    } catch (const Engine::Error& failure) {
        Log::Warning("{}, so nothing keeps another copy of the game from playing on it too", failure.what());
    }
}

Engine::AutoSaveManager* SaveManager::AutoSave() {
    return Engine::AutoSaveManager::Of(Engine::Service<Engine::Scenes>().Active());
}

Profile& SaveManager::RequireProfile() {
    if (!_currentProfile)
        throw Engine::Error("No profile is selected");
    return *_currentProfile;
}

std::string SaveManager::ProductPath() const {
    return Engine::GetHost().dataFolder + "/" + _productName;
}

bool SaveManager::CanLoad() {
    if (CacheExists())
        return true;
    const std::string path = SavePath();
    Engine::Files& files = Engine::GetHost().GetFiles();
    if (!files.IsAnythingAt(path)) {
        Tell(Engine::LogLevel::Warning, fmt::format("Unable to load data from cache at '{}'", path));
        return false;
    }
    if (files.KindOf(path) == Engine::Files::Kind::Missing) // a link to a disk not there yet, say: left for when it is
        throw Engine::Error("cannot read {}: it is a symbolic link to nothing", Printable(path));
    Store().CacheFile(path); // which refuses, naming it, a folder, a FIFO or anything else that is no save
    return true;
}

Profile* SaveManager::SetProfile(const std::string& profileGuid) {
    return Select(profileGuid, nullptr);
}

Profile* SaveManager::CreateProfile(const Avatar& avatar) {
    return Select({}, &avatar);
}

Profile* SaveManager::Select(const std::string& profileGuid, const Avatar* avatar) {
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): it may be our own, about to change
    const std::string guid = profileGuid;
    const auto refuse = [this](const std::string& why) {
        Tell(Engine::LogLevel::Error, why);
        return nullptr;
    };
    if (!IsBlank(guid) && !Engine::IsValidUtf8(guid))
        return refuse(
            fmt::format("'{}' cannot be a profile: its name is not valid UTF-8, so its save could not be read back",
                        Printable(guid)));
    if (!IsBlank(guid) && !Engine::IsPlainName(guid))
        return refuse(fmt::format("'{}' cannot be a profile: it is not a plain folder name", Printable(guid)));
    if (guid == StagingName)
        return refuse(
            fmt::format("'{}' cannot be a profile: that name is kept for new profiles on their way in", guid));
    if (guid == Engine::Files::LockName)
        return refuse(fmt::format(
            "'{}' cannot be a profile: that name is kept for the file that keeps other copies of the game out", guid));
    if (!IsBlank(guid) && IsLinked(ProductPath() + "/" + guid))
        return refuse(fmt::format(
            "'{}' cannot be a profile: its folder is a symbolic link, and a save is never written through one",
            Printable(ProductPath() + "/" + guid)));
    SaveToFile();
    Deselect();
    _profileGuid = IsBlank(guid) ? "Invalid_GUID" : guid;
    try {
        if (!avatar && CanLoad() && !IsBlank(guid)) {
            ReadProfile();
        } else {
            Log::Info("New save created automatically for the profile '{}'", Printable(guid));
            _profileGuid = _currentProfile.emplace(guid).Guid;
            if (avatar)
                _currentProfile->UpdateAvatar(*avatar);
            if (!CreateSave(*_currentProfile)) {
                Deselect(); // nothing of it is on the disk, and no later save may make its folder
                return nullptr;
            }
            if (Engine::AutoSaveManager* manager = AutoSave())
                manager->Load(SavePath()); // finds nothing, and so takes back what the last child did
            return CurrentProfile();
        }
    } catch (const Engine::Error& failure) {
        // Nothing is written without a profile, so the file stays for whoever can mend it.
        Tell(Engine::LogLevel::Error,
             fmt::format("The profile '{}' cannot be used: {}", Printable(_profileGuid), failure.what()));
        Deselect();
        return nullptr;
    }
    LoadSceneData();
    return CurrentProfile();
}

void SaveManager::ReadProfile() {
    Profile profile;
    if (!LoadInto(Profile::FormatID(_profileGuid), profile))
        throw Engine::Error("{}: \"{}\" is missing", SavePath(), Profile::FormatID(_profileGuid));
    profile.Guid = _profileGuid;
    _currentProfile = std::move(profile);
}

bool SaveManager::CreateSave(const Profile& profile) {
    if (Engine::GetHost().GetFiles().IsAnythingAt(SavePath())) {
        Log::Warning("You tried to create a new save on an existing one at {}", SavePath());
        return false;
    }
    SaveToCache(CreationKey, Engine::GetHost().LocalTime());
    SaveToCache(Profile::FormatID(profile.Guid), profile);
    bool isWritten = false;
    try {
        // The folder appears with its save in it, or not at all: an empty one would be listed as a nameless child.
        isWritten = Engine::GetHost().GetFiles().KindOf(DirectoryPath()) != Engine::Files::Kind::Missing
                        ? SaveToFile()
                        : ClearStaging() && Store().StoreInNewFolder(SavePath(), StagingPath());
    } catch (const Engine::Error&) {
        Store().Forget(SavePath());
        throw;
    }
    if (!isWritten) // so that a later try starts afresh, rather than from a copy that is on no disk
        Store().Forget(SavePath());
    return isWritten;
}

bool SaveManager::ClearStaging() {
    Engine::Files& files = Engine::GetHost().GetFiles();
    if (!IsLinked(StagingPath()))
        return true; // whatever else an interrupted profile left there, the store clears
    try {
        files.Remove(StagingPath()); // the link alone: what it leads to is never ours
    } catch (const Engine::Error& failure) {
        Store().TellUnwritten(fmt::format("{} was not written: {}", SavePath(), failure.what()));
        return false;
    }
    Log::Warning("{} was a symbolic link, where new profiles are made: the link is removed, and what it led to is left "
                 "as it was",
                 Printable(StagingPath()));
    return true;
}

void SaveManager::Deselect() {
    _currentProfile.reset();
    _profileGuid.clear();
}

void SaveManager::EmptyProfile() {
    Log::Info("Set empty profile");
    SaveToFile();
    Deselect();
}

void SaveManager::DeleteProfile() {
    if (_profileGuid.empty())
        return;
    const std::string folder = DirectoryPath();
    EmptyProfile();
    Engine::Guarded(this, [&] { Store().DeleteFolder(folder); });
}

std::vector<Profile> SaveManager::Profiles() {
    Engine::Files& files = Engine::GetHost().GetFiles();
    std::vector<Profile> profiles;
    // The profiles screen lists them at each visit: what is odd among them is told once a run.
    _isListing = true;
    struct Listed {
        bool& isListing;
        ~Listed() { isListing = false; }
    } listed{_isListing};
    if (!files.IsFolder(ProductPath())) {
        if (files.IsAnythingAt(ProductPath()))
            Tell(Engine::LogLevel::Warning,
                 fmt::format("{} is no folder, so no profile can be found in it", Printable(ProductPath())));
        return profiles;
    }
    const std::string remembered = _profileGuid;
    for (const std::string& name : files.List(ProductPath())) {
        const std::string folder = ProductPath() + "/" + name;
        try {
            if (name == StagingName)
                continue;
            if (IsLinked(folder))
                Tell(Engine::LogLevel::Warning,
                     fmt::format("{} is a symbolic link, and is no profile", Printable(folder)));
            else if (IsBlank(name))
                continue;
            else if (!files.IsFolder(folder))
                Tell(Engine::LogLevel::Warning, fmt::format("{} is no folder, and is no profile", Printable(folder)));
            else if (const Profile* profile = SetProfile(name))
                profiles.push_back(*profile);
        } catch (const std::exception& failure) {
            Tell(Engine::LogLevel::Error, Log::FailureText(this, failure));
        }
    }
    if (remembered.empty())
        EmptyProfile();
    else
        SetProfile(remembered);
    return profiles;
}

void SaveManager::SaveProfile() {
    if (_currentProfile)
        SaveToCache(Profile::FormatID(_profileGuid), *_currentProfile);
}

void SaveManager::Tell(Engine::LogLevel level, const std::string& text) {
    if (!_isListing || _toldListing.insert(text).second)
        Log::Write(level, text);
}

bool SaveManager::IsLinked(const std::string& folder) {
    return Engine::GetHost().GetFiles().IsLink(folder);
}

void SaveManager::CheckWritable(const std::string& file) const {
    std::string problem;
    try {
        // A profile's folder appears only with its save in it (CreateSave): one made here would be a nameless child's.
        if (IsLinked(DirectoryPath()))
            problem = "its folder has become a symbolic link";
        else if (!Engine::GetHost().GetFiles().IsFolder(DirectoryPath()))
            problem = "its folder is gone";
    } catch (const Engine::Error& failure) {
        problem = failure.what();
    }
    if (!problem.empty())
        throw Engine::Error("{} was not written: {}", Printable(file), problem);
}

bool SaveManager::CanWrite() const {
    try {
        CheckWritable(SavePath());
        return true;
    } catch (const Engine::Error& failure) {
        Store().TellUnwritten(failure.what());
        return false;
    }
}

bool SaveManager::SaveToFile() {
    return !_currentProfile || !CacheLoaded() || (CanWrite() && Store().Store(SavePath()));
}

void SaveManager::SaveSceneData() {
    Engine::AutoSaveManager* manager = AutoSave();
    if (!manager || !_currentProfile || !CanWrite())
        return;
    Log::Info("Saving scene {}'s data", manager->Owner().GetScene()->Name());
    manager->Save(SavePath());
}

void SaveManager::LoadSceneData() {
    Engine::Guarded(this, [this] {
        Engine::AutoSaveManager* manager = AutoSave();
        if (manager)
            manager->RememberFirstState();
        // Without a profile there is no file to look for, and nothing to warn about.
        if (!_currentProfile || !CanLoad() || !manager)
            return;
        Log::Info("Loading scene {}'data", manager->Owner().GetScene()->Name());
        const auto loaded = manager->Load(SavePath());
        if (static_cast<int>(manager->Marks().size()) >= loaded.count)
            return;
        Store().DeleteKey(SavePath(), manager->Key());
        for (auto created = loaded.created.rbegin(); created != loaded.created.rend(); ++created)
            Engine::Destroy(**created);
        Log::Warning("<b>Auto Save</b>: Sanitizing auto save '{}' due to reference count differential. This happens "
                     "when a scene object was saved before and no longer is.",
                     manager->Key());
    });
}

void SaveManager::ResetGameData() {
    const std::string profileKey = Profile::FormatID(_profileGuid);
    Store().DeleteKeys(SavePath(), [&](const std::string& key) {
        return key != profileKey && key != CreationKey && key != MenusKey && key != StickerCollection::ID;
    });
    SaveToFile();
}

} // namespace Quorvel
