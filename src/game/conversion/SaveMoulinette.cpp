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

bool Exists(const std::string& path) {
    return Files().KindOf(path) != Engine::Files::Kind::Missing;
}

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
    LeaveProfile();
    bool isCleared = true;
    for (const std::string& name : Files().List(OldBasePath())) {
        isCleared &= Guarded(this, [&] {
            if (Files().IsFolder(OldBasePath() + "/" + name))
                UpgradeProfile(name);
        });
        if (!_accumulator.empty())
            _report += fmt::format("<b>{}</b>:\n{}\n", Printable(name), std::exchange(_accumulator, {}));
        LeaveProfile();
    }
    if (isCleared) {
        Files().Remove(DiscardPath());
        Files().Remove(OldBasePath());
    }
}

void SaveMoulinette::UpgradeProfile(const std::string& profileID) {
    const std::string oldFolder = OldBasePath() + "/" + profileID;
    const std::string newFolder = Saver().ProductPath() + "/" + profileID, mark = newFolder + "/" + ConvertedMark;
    const bool existed = Exists(newFolder);
    if (existed && Exists(mark)) {
        Files().Remove(oldFolder);
        return Files().Remove(mark);
    }

    if (!EarlierLayout::CanNameProfile(profileID)) {
        Report("<color=#ffaa00>Save kept</color>: its folder's name cannot be a profile's");
        Report("Conversion <color=red>failed</color>");
        const std::string place = SetAside(profileID);
        return Log::Error("{}: this name cannot be a profile's, which must be UTF-8 text, not blank, without / \\ : or "
                          "control characters; the save is kept as it is in {}",
                          Printable(oldFolder), Printable(place));
    }

    // Nothing of today's layout is made before the old save has been read whole, so a failure, or a stop, leaves no
    // half-made profile behind. A profile of that name that is there already is written over.
    Profile base;
    base.Guid = profileID;
    if (existed) {
        if (!Saver().SetProfile(profileID))
            return GiveUp(profileID, existed);
        base = Saver().RequireProfile();
    }
    OldSave old(oldFolder, std::move(base), GameManager::Instance()->Stickers(),
                [this](const std::string& line) { Report(line); });
    if (!Read(old) || (!existed && !Saver().SetProfile(profileID)) || !Write(old))
        return GiveUp(profileID, existed);

    Report("Conversion is <color=green>successful</color>");
    // The old folder leaves "Test" in one step: a stop at any moment leaves it whole there, or gone.
    try {
        Files().Remove(DiscardPath());
        Files().Rename(oldFolder, DiscardPath());
    } catch (const Engine::Error&) {
        Files().Write(mark, {});
        throw;
    }
    Files().Remove(DiscardPath());
}

void SaveMoulinette::GiveUp(const std::string& profileID, bool existed) {
    Report("Conversion <color=red>failed</color>");
    if (!existed)
        Saver().DeleteProfile();
    const std::string place = SetAside(profileID);
    Log::Warning("The earlier save '{}' could not be converted and is kept as {}", Printable(profileID),
                 Printable(place));
}

bool SaveMoulinette::Read(OldSave& old) {
    bool isRead = false;
    if (!Guarded(this, [&] { isRead = old.Read(); }))
        Report("<color=#ffaa00>Save corrupted</color>: <color=red>PARSING ERROR</color>");
    return isRead;
}

bool SaveMoulinette::Write(const OldSave& old) {
    bool isWritten = false;
    return Guarded(this, [&] { isWritten = WriteWhole(old); }) && isWritten;
}

bool SaveMoulinette::WriteWhole(const OldSave& old) {
    const ChapterData::ChapterInfo* chapter = old.chapter ? &_chapterData->At(*old.chapter) : nullptr;
    if (old.drawing)
        Files().WriteSafely(Saver().DirectoryPath() + "/Drawing.png", *old.drawing);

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

std::string SaveMoulinette::SetAside(const std::string& profileID) {
    const std::string shelf = OldBasePath() + ".unconverted";
    Files().MakeFolder(shelf);
    std::string place = shelf + "/" + profileID;
    for (int copy = 2; Exists(place); ++copy)
        place = fmt::format("{}/{}-{}", shelf, profileID, copy);
    Files().Rename(OldBasePath() + "/" + profileID, place);
    return place;
}

void SaveMoulinette::Report(const std::string& element) {
    _accumulator += "> " + element + "\n";
}

} // namespace Quorvel
