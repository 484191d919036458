#pragma once

#include "game/saves/Options.h"

namespace Quorvel {

struct Avatar {
    static void Describe(Engine::Type<Avatar>& type);

    std::string Name;
    int BackgroundIndex = 0, PictureIndex = 0; // in the avatar catalogue
};

/// One child's record, kept in their own save file.
struct Profile {
    /// The name shown for a slot without a profile.
    static constexpr const char* DEFAULT_PSEUDO = "???";

    static void Describe(Engine::Type<Profile>& type);
    /// The record's key in the save.
    static std::string FormatID(const std::string& guid) { return "Profile-" + guid; }

    /// For reading a saved one into.
    Profile() = default;
    /// A blank GUID gives it a new one.
    explicit Profile(const std::string& guid);

    void UpdateAvatar(Quorvel::Avatar avatar) { Avatar = std::move(avatar); }

    std::string Guid; // also its folder's name
    Quorvel::Avatar Avatar;
    Quorvel::Options Options;
    std::string LastTimeLoaded = "0001-01-01T00:00:00.000"; // local time; sorts as text
    bool FinishedGame = false, ObtainedPlatinium = false, ObtainedBonus = false;
};

} // namespace Quorvel
