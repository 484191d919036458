/*
 * Reads one folder of the earlier layout into a profile, a set of album places, a drawing and a
 * chapter, reporting each finding as a line of text. The profile comes first, because the chapter
 * step needs to know whether the game was finished and which stickers were collected. Missing
 * entries make a step return false with a report, while errors thrown by the reader or the file
 * access pass through to the caller. The drawing and the game data may be absent without failing
 * the whole.
 */
#include "game/conversion/OldSave.h"

#include "engine/host/Files.h"
#include "engine/host/Host.h"
#include "engine/store/StepwiseJsonReader.h"
#include "engine/ui/text/Unicode.h"
#include "game/conversion/EarlierLayout.h"

#include <algorithm>

namespace Quorvel {

using Engine::StepwiseJsonReader;

namespace {

struct Volume {
    const char *oldName, *caption, *parameter;
};

constexpr const char* DrawingFile = "Drawings/1-4-EmotionDrawing.png";

// The old file's name for each volume, its caption in the report, and the sound parameter that
// takes the level today.
constexpr Volume Volumes[] = {{"masterVolume", "Master", "MasterVolume"},
                              {"musicVolume", "Music", "MusicVolume"},
                              {"soundVolume", "SFX", "SfxVolume"},
                              {"speechVolume", "Voices", "VoiceVolume"}};

// Steps past the type prefix that stands before an entry's value, so the caller can read the value
// itself. False when the key is missing.
bool GotoValue(StepwiseJsonReader& reader, const std::string& key) {
    if (!reader.GotoKey(key))
        return false;
    reader.ReadTypePrefix(true);
    return true;
}

bool EnterObject(StepwiseJsonReader& reader, const std::string& key) {
    return GotoValue(reader, key) && reader.StartReadObjectCustom();
}

/// Whether a file of the save stands at the path, readable or not: a link to a disk that is not there yet is one, a
/// folder is none.
bool HasFileAt(const std::string& path) {
    Engine::Files& files = Engine::GetHost().GetFiles();
    return files.IsAnythingAt(path) && !files.IsFolder(path);
}

} // namespace

OldSave::OldSave(std::string folder, Profile base, Engine::Ref<StickerCollection> album, Reporter report)
    : profile(std::move(base)), _folder(std::move(folder)), _album(album), _report(std::move(report)) {}

// Returns false in every case, so that a failing step can report and return in one statement.
bool OldSave::Corrupted(std::string_view what) const {
    _report(fmt::format("<color=#ffaa00>Save corrupted</color>, unable to extract {}", what));
    return false;
}

// The first step that fails ends the work, and what earlier steps wrote into the profile stays
// there. Each step opens a reader of its own and so does not depend on where another one stopped.
bool OldSave::CreateProfile() {
    _report("<b>Profile</b>");
    if (!ExtractAvatar())
        return Corrupted("avatar");
    if (!ExtractSoundOptions())
        return Corrupted("sound options");
    if (!ExtractDialogOptions())
        return Corrupted("dialogues options");
    if (!ExtractStickers())
        return Corrupted("stickers");
    ExtractDrawing();

    StepwiseJsonReader reader(PathOf(PROFILE_FILE));
    // A missing entry counts as not finished, whatever the base profile said.
    profile.FinishedGame = GotoValue(reader, "FinishedGame") && reader.Read<bool>();
    _report(fmt::format("Finished game: {}", profile.FinishedGame ? "True" : "False"));
    return true;
}

bool OldSave::ExtractAvatar() {
    StepwiseJsonReader reader(PathOf(PROFILE_FILE));
    if (!EnterObject(reader, "Avatar"))
        return false;
    Avatar& avatar = profile.Avatar;
    // The three values are read by position, not by name, so these reads must keep the order name,
    // picture, background.
    avatar.Name = reader.ReadProperty<std::string>();
    avatar.PictureIndex = reader.ReadProperty<int>();
    avatar.BackgroundIndex = reader.ReadProperty<int>();
    _report("Name: " + Engine::Unicode::Printable(avatar.Name));
    _report(fmt::format("Picture: {}", avatar.PictureIndex));
    _report(fmt::format("Background: {}", avatar.BackgroundIndex));
    return true;
}

bool OldSave::ExtractSoundOptions() {
    StepwiseJsonReader reader(PathOf(PROFILE_FILE));
    if (!EnterObject(reader, "Volumes"))
        return false;
    while (const auto name = reader.NextProperty()) {
        // A name that is not in the table changes nothing, and a volume the file leaves out keeps
        // the base profile's level.
        for (const Volume& volume : Volumes) {
            if (name != volume.oldName)
                continue;
            const float level = reader.Read<float>();
            _report(fmt::format("{}: {}", volume.caption, level));
            profile.Options.Sound.SetVolume(volume.parameter, level);
        }
    }
    return true;
}

bool OldSave::ExtractDialogOptions() {
    StepwiseJsonReader reader(PathOf(PROFILE_FILE));
    if (!EnterObject(reader, "Dialogues"))
        return false;
    while (const auto name = reader.NextProperty())
        if (name == "locale")
            profile.Options.Lang.SetLocale(reader.Read<std::string>() == "french" ? "fr" : "en");
    // Any locale other than "french" has become English; without the entry the base profile's
    // language stays.
    _report("Locale: " + profile.Options.Lang.LocaleCode());
    return true;
}

bool OldSave::ExtractStickers() {
    StepwiseJsonReader reader(PathOf(PROFILE_FILE));
    if (!GotoValue(reader, "Collections") || !reader.StartReadCollectionCustom())
        return false;
    std::string collection; // an item without a name goes on with the last one's
    while (reader.StartReadCollectionItemCustom()) {
        if (!reader.StartReadObjectCustom())
            continue;
        // Starts afresh for each item, so an item without "unclaimed" collects nothing, even
        // though the collection's name carries over.
        int flags = 0;
        while (const auto name = reader.NextProperty()) {
            if (name == "blockId") {
                collection = reader.Read<std::string>();
            } else if (name == "unclaimed" && reader.StartReadObjectCustom()) {
                // The flags are the first property of the nested object, which is then closed so
                // that the loop goes on with the item's own properties.
                flags = reader.ReadProperty<int>();
                reader.EndReadObjectCustom();
            }
        }
        reader.EndReadObjectCustom();
        Collect(collection, flags);
        if (reader.EndReadCollectionItemCustom())
            break;
    }
    reader.EndReadCollectionCustom();
    // The set holds each place once, so a sticker flagged twice is counted once.
    _report(fmt::format("Collected {} / {}", stickers.size(), _album->ObtainableCount()));
    return true;
}

// Places past the album's end are logged and dropped, which lets CreateGameData index the album
// with whatever is in the set.
void OldSave::Collect(const std::string& collection, int flags) {
    for (const int index : EarlierLayout::StickerIndexes(collection, flags)) {
        if (index < std::ssize(_album->Stickers()))
            stickers.insert(index);
        else
            Engine::Log::Warning("{}: the album has no sticker {}", PathOf(PROFILE_FILE), index);
    }
}

// Without the file the drawing stays empty, which is no failure.
void OldSave::ExtractDrawing() {
    if (const std::string path = PathOf(DrawingFile); HasFileAt(path))
        drawing = Engine::GetHost().GetFiles().Read(path);
}

std::optional<std::string> OldSave::Unreadable() const {
    // Reads each file whole and drops the bytes without parsing them, so damaged content does not
    // count here. The first failure is the one returned.
    for (const char* file : {PROFILE_FILE, SAVE_FILE, DrawingFile}) {
        try {
            if (const std::string path = PathOf(file); HasFileAt(path))
                Engine::GetHost().GetFiles().Read(path);
        } catch (const Engine::Error& failure) {
            return failure.what();
        }
    }
    return std::nullopt;
}

// A finished game, or one without a save file, succeeds and leaves the chapter empty. Only a save
// file whose current scene cannot be found counts as corrupted.
bool OldSave::CreateGameData() {
    if (profile.FinishedGame) {
        _report("Game finished, skipping game data extraction...");
        return true;
    }
    if (!HasFileAt(PathOf(SAVE_FILE))) {
        _report("No game data found, skipping game data extraction...");
        return true;
    }
    const auto sceneId = ExtractSceneID();
    if (!sceneId)
        return Corrupted("scene info");
    // The rules ask by sticker id while the set holds album places, so each place is looked up in
    // the album. This works only once ExtractStickers has filled the set.
    const auto start = EarlierLayout::ChapterReached(*sceneId, [this](std::string_view id) {
        return std::any_of(stickers.begin(), stickers.end(), [&](int i) { return _album->Stickers()[i]->Id == id; });
    });
    _report(fmt::format("Setup game data for {}", start.name));
    chapter = start.index;
    return true;
}

// Takes the first property inside "_currentScene" as the scene's id. None when the controller's
// entry or that object is missing.
std::optional<std::string> OldSave::ExtractSceneID() const {
    StepwiseJsonReader reader(PathOf(SAVE_FILE));
    if (EnterObject(reader, "Persistent-SceneController"))
        while (const auto name = reader.NextProperty())
            if (name == "_currentScene" && reader.StartReadObjectCustom())
                return reader.ReadProperty<std::string>();
    return std::nullopt;
}

} // namespace Quorvel
