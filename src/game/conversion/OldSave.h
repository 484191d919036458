#pragma once

#include "game/core/StickerCollection.h"
#include "game/saves/Profile.h"

#include <set>

namespace Quorvel {

/// What one folder of the earlier layout holds, in today's terms. Reading it changes nothing else, so a damaged one
/// harms no profile.
class OldSave {
public:
    static constexpr const char* PROFILE_FILE = "profile.json";
    static constexpr const char* SAVE_FILE = "Pouet.json";

    using Reporter = std::function<void(const std::string& line)>;

    /// `base` gives whatever the old files leave out.
    OldSave(std::string folder, Profile base, Engine::Ref<StickerCollection> album, Reporter report);

    /// False when an entry is missing or null. Throws when a file is unreadable or of the wrong shape.
    bool Read() { return CreateProfile() && CreateGameData(); }
    /// What keeps one of its files that is there from being read now, named: a permission, a failing disk, or anything
    /// else but what it holds. None when each can be read, or is missing.
    std::optional<std::string> Unreadable() const;

    Profile profile;
    std::set<int> stickers;             // places in the album
    std::optional<std::string> drawing; // a PNG file's bytes
    std::optional<int> chapter;         // none for a game that is finished or not begun

private:
    bool CreateProfile();
    bool ExtractAvatar();
    bool ExtractSoundOptions();
    bool ExtractDialogOptions();
    bool ExtractStickers();
    void Collect(const std::string& collection, int flags);
    void ExtractDrawing();
    bool CreateGameData();
    std::optional<std::string> ExtractSceneID() const;
    bool Corrupted(std::string_view what) const;
    std::string PathOf(const char* file) const { return _folder + "/" + file; }

    std::string _folder;
    Engine::Ref<StickerCollection> _album;
    Reporter _report;
};

} // namespace Quorvel
