#include "game/conversion/SaveMoulinette.h"

#include "engine/host/Files.h"
#include "engine/host/Host.h"
#include "engine/ui/text/Unicode.h"
#include "game/GameManager.h"
#include "game/conversion/EarlierLayout.h"
#include "game/conversion/OldSave.h"
#include "game/core/Feedback.h"
#include "game/core/SceneManager.h"
#include "game/screens/CurrentProfile.h"

namespace Quorvel {

using Engine::Guarded;
using Engine::Unicode::Printable;
namespace Log = Engine::Log;

namespace {

// In the folder of a converted profile whose old one could not be removed: it must not be converted again.
constexpr const char* ConvertedMark = "converted";

Engine::Files& Files() {
    return Engine::GetHost().GetFiles();
}

Engine::SaveStore& Store() {
    return Engine::Service<Engine::SaveStore>();
}

bool Exists(const std::string& path) {
    return Files().KindOf(path) != Engine::Files::Kind::Missing;
}

/// The conversion tells in its own warning what kept a new profile from the disk, in place of the store's error.
struct ToldByConversion {
    ToldByConversion() { Store().SetTellingUnwritten(false); }
    ~ToldByConversion() { Store().SetTellingUnwritten(true); }
    ToldByConversion(const ToldByConversion&) = delete;
    ToldByConversion& operator=(const ToldByConversion&) = delete;
};

/// So that nothing of one child's reaches the next.
void LeaveProfile() {
    Saver().EmptyProfile();
    GameManager::Instance()->UnloadProfile();
}

} // namespace

void SaveMoulinette::Describe(Engine::Type<SaveMoulinette>& type) {
    type.Field("_chapterData", &SaveMoulinette::_chapterData)
        .Property("_report", &SaveMoulinette::_report)
        .Property("OldBasePath", [](SaveMoulinette&) { return OldBasePath(); })
        .Operation("SearchOldSave", &SaveMoulinette::SearchOldSave);
}

std::string SaveMoulinette::OldBasePath() {
    return Engine::GetHost().dataFolder + "/Test";
}

bool SaveMoulinette::RequiresUpgrade() {
    return Files().IsFolder(OldBasePath());
}

void SaveMoulinette::SearchOldSave() {
    if (!RequiresUpgrade())
        return;
    Log::Info("<b>--- Old save system detected, starting conversion... ---</b>");
    _report = "[ Conversion report: ]\n";
    _isShelfRefused = false;
    _isUnwritable = false;
    const auto feedback = FeedbackHandler::Instance();
    if (feedback)
        feedback->Disable();
    Guarded(this, [this] { UpgradeSave(); });
    if (feedback)
        feedback->Enable();
    Log::Info("<b>--- End of conversion ---</b>");
    Log::Info(_report);
}

std::string SaveMoulinette::DiscardPath() {
    return OldBasePath() + ".discarded";
}

void SaveMoulinette::UpgradeSave() {
    // A link where the conversion keeps its own folders could lead anywhere, so nothing is moved through one. (One
    // where new profiles are made, the save manager removes.)
    for (const std::string& folder : {OldBasePath(), DiscardPath()})
        if (Files().IsLink(folder))
            return Log::Error("{} is a symbolic link, which the conversion of earlier saves never goes through: remove "
                              "it, and the saves in {} will be converted at the next start",
                              Printable(folder), Printable(OldBasePath()));
    const ToldByConversion told;
    LeaveProfile();
    bool isCleared = true;
    for (const std::string& name : Files().List(OldBasePath())) {
        isCleared &= Guarded(this, [&] {
            const std::string path = OldBasePath() + "/" + name;
            if (Files().IsLink(path) || !Files().IsFolder(path))
                KeepAside(name);
            else
                UpgradeProfile(name);
        });
        if (!_accumulator.empty())
            _report += fmt::format("<b>{}</b>:\n{}\n", Printable(name), std::exchange(_accumulator, {}));
        LeaveProfile();
        if (_isUnwritable) // the others would fail alike
            return;
    }
    // What could not be set aside stays, and so does the folder, to be tried again at the next start.
    if (isCleared && Files().List(OldBasePath()).empty()) {
        Files().Remove(DiscardPath());
        Files().Remove(OldBasePath());
    }
}

void SaveMoulinette::UpgradeProfile(const std::string& profileID) {
    const std::string oldFolder = OldBasePath() + "/" + profileID;
    const std::string newFolder = Saver().ProductPath() + "/" + profileID, mark = newFolder + "/" + ConvertedMark;
    const bool existed = Files().IsAnythingAt(newFolder);
    std::optional<bool> selected;
    const auto select = [&] {
        if (!selected)
            selected = Saver().SetProfile(profileID) != nullptr;
        return *selected;
    };
    if (existed && Exists(mark)) {
        // Trusted only where the converted profile is there to be played: else the old save is converted again.
        if (Files().IsFile(Saver().SavePathOf(profileID)) && select()) {
            Files().Remove(oldFolder);
            return Files().Remove(mark);
        }
        Files().Remove(mark);
    }

    if (!EarlierLayout::CanNameProfile(profileID)) {
        Report("<color=#ffaa00>Save kept</color>: its folder's name cannot be a profile's");
        Report("Conversion <color=red>failed</color>");
        if (const auto place = SetAside(profileID))
            Log::Error("{}: this name cannot be a profile's, which must be UTF-8 text, not blank, without / \\ : or "
                       "control characters; the save is kept as it is in {}",
                       Printable(oldFolder), Printable(*place));
        return;
    }

    // Nothing of today's layout is made before the old save has been read whole, so a failure, or a stop, leaves no
    // half-made profile behind. A profile of that name that is there already is written over.
    Profile base;
    base.Guid = profileID;
    if (existed) {
        if (!select()) // the old save waits until the profile in its way can be read, or is moved away
            return Postpone(profileID, existed,
                            fmt::format("the profile {} of that name cannot be opened", Printable(newFolder)),
                            Awaits::Writing);
        base = Saver().RequireProfile();
    }
    OldSave old(oldFolder, std::move(base), GameManager::Instance()->Stickers(),
                [this](const std::string& line) { Report(line); });
    if (std::string failure; !Read(old, failure)) {
        // Only what reads and is damaged is set aside: a file that cannot be read now, for want of permission or
        // through a failing disk, is read at a later start.
        if (const auto cause = old.Unreadable())
            return Postpone(profileID, existed, *cause, Awaits::Reading);
        if (!failure.empty()) {
            Log::Failure(this, Engine::Error(failure));
            Report("<color=#ffaa00>Save corrupted</color>: <color=red>PARSING ERROR</color>");
        }
        return GiveUp(profileID, existed);
    }
    // Whatever keeps the new profile from the disk, it is no fault of the old save's, which waits for a start that
    // can write.
    if (!existed && !select())
        return Postpone(profileID, existed, Store().LastUnwritten(), Awaits::WritingAll);
    if (const auto cause = Write(old))
        return Postpone(profileID, existed, *cause, Awaits::WritingAll);

    Report("Conversion is <color=green>successful</color>");
    // The old folder leaves "Test" in one step: a stop at any moment leaves it whole there, or gone.
    try {
        Files().Remove(DiscardPath());
        Files().Rename(oldFolder, DiscardPath());
    } catch (const Engine::Error&) {
        Saver().CheckWritable(mark); // as for a save: never through a link
        Files().WriteSafely(mark, {});
        throw;
    }
    Files().Remove(DiscardPath());
}

void SaveMoulinette::GiveUp(const std::string& profileID, bool existed) {
    Report("Conversion <color=red>failed</color>");
    if (!existed)
        Saver().DeleteProfile();
    const auto place = SetAside(profileID);
    Log::Warning("The earlier save '{}' could not be converted and is kept as {}", Printable(profileID),
                 Printable(place.value_or(OldBasePath() + "/" + profileID)));
}

void SaveMoulinette::Postpone(const std::string& profileID, bool existed, std::string cause, Awaits awaits) {
    if (cause.empty())
        cause = "its profile could not be made";
    _isUnwritable = awaits == Awaits::WritingAll;
    Report("Conversion <color=#ffaa00>postponed</color>: " + cause);
    if (!existed)
        Saver().DeleteProfile();
    Log::Warning("The earlier save '{}' was not converted, since {}. It stays in {}{}, and is converted at the next "
                 "start that can {} it",
                 Printable(profileID), cause, Printable(OldBasePath()),
                 _isUnwritable ? ", with those not yet converted" : "", awaits == Awaits::Reading ? "read" : "write");
}

void SaveMoulinette::KeepAside(const std::string& name) {
    if (const auto place = SetAside(name))
        Log::Warning("{} is no earlier save, and is kept as {}", Printable(OldBasePath() + "/" + name),
                     Printable(*place));
}

bool SaveMoulinette::Read(OldSave& old, std::string& failure) {
    try {
        return old.Read();
    } catch (const std::exception& thrown) {
        failure = thrown.what();
        return false;
    }
}

std::optional<std::string> SaveMoulinette::Write(const OldSave& old) {
    try {
        if (WriteWhole(old))
            return std::nullopt;
        return Store().LastUnwritten(); // what kept the save from the disk, just told
    } catch (const std::exception& failure) {
        return failure.what(); // told by the warning that the save waits
    }
}

bool SaveMoulinette::WriteWhole(const OldSave& old) {
    const ChapterData::ChapterInfo* chapter = old.chapter ? &_chapterData->At(*old.chapter) : nullptr;
    if (old.drawing) {
        const std::string drawing = Saver().DirectoryPath() + "/Drawing.png";
        Saver().CheckWritable(drawing);
        Files().WriteSafely(drawing, *old.drawing);
    }

    Saver().RequireProfile() = old.profile;
    Saver().SaveProfile();
    for (const int index : old.stickers)
        Collection().Obtain(Collection().Stickers()[index]);
    Saver().SaveToCache(StickerCollection::ID, Collection()); // also when it has none
    if (chapter)
        InjectGameData(*chapter);
    return Saver().SaveToFile();
}

void SaveMoulinette::InjectGameData(const ChapterData::ChapterInfo& chapter) {
    Saver().ResetGameData();
    if (chapter.Setup)
        chapter.Setup->ReadGraph();
    Saver().SaveToCache(SceneManager::CURRENT_SCENE_ID, chapter.LoadedScene);
    Saver().SaveToCache(SceneManager::PREVIOUS_SCENE_ID, chapter.PreviousScene);
}

std::optional<std::string> SaveMoulinette::SetAside(const std::string& name) {
    const std::string shelf = OldBasePath() + ".unconverted";
    if (!CanShelve(shelf))
        return std::nullopt;
    try {
        Files().MakeFolder(shelf);
        std::string place = shelf + "/" + name;
        for (int copy = 2; Files().IsAnythingAt(place); ++copy)
            place = fmt::format("{}/{}-{}", shelf, name, copy);
        Files().Rename(OldBasePath() + "/" + name, place);
        return place;
    } catch (const Engine::Error& failure) {
        // A read-only disk, say, refuses them all alike: said once.
        if (!std::exchange(_isShelfRefused, true))
            Log::Error("What cannot be converted stays in {}, since it cannot be set aside: {}",
                       Printable(OldBasePath()), failure.what());
        return std::nullopt;
    }
}

bool SaveMoulinette::CanShelve(const std::string& shelf) {
    const char* problem = nullptr;
    if (Files().IsLink(shelf))
        problem = "is a symbolic link";
    else if (Files().IsFile(shelf))
        problem = "is a file, not a folder";
    if (problem && !std::exchange(_isShelfRefused, true))
        Log::Error("{} {}, so the earlier saves that cannot be converted stay in {}: move it away, and they will be "
                   "set aside there at the next start",
                   Printable(shelf), problem, Printable(OldBasePath()));
    return !problem;
}

void SaveMoulinette::Report(const std::string& element) {
    _accumulator += "> " + element + "\n";
}

} // namespace Quorvel
