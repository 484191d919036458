/*
 * Registers the fields of a profile and its avatar by name, and gives a new profile its
 * identifier.
 */
#include "game/saves/Profile.h"

#include "engine/host/Host.h"
#include "engine/ui/text/Unicode.h"

namespace Quorvel {

using Engine::Unicode::IsBlank;

void Avatar::Describe(Engine::Type<Avatar>& type) {
    type.Field("Name", &Avatar::Name)
        .Field("BackgroundIndex", &Avatar::BackgroundIndex)
        .Field("PictureIndex", &Avatar::PictureIndex);
}

void Profile::Describe(Engine::Type<Profile>& type) {
    type.Field("Guid", &Profile::Guid)
        .Field("Avatar", &Profile::Avatar)
        .Field("Options", &Profile::Options)
        .Field("LastTimeLoaded", &Profile::LastTimeLoaded)
        .Field("FinishedGame", &Profile::FinishedGame)
        .Field("ObtainedPlatinium", &Profile::ObtainedPlatinium)
        .Field("ObtainedBonus", &Profile::ObtainedBonus);
}

// A given GUID is kept as it is, while a blank one such as "  " leads to NewGuid. The default
// constructor leaves Guid empty and logs nothing.
Profile::Profile(const std::string& guid) : Guid(IsBlank(guid) ? Engine::NewGuid() : guid) {
    Engine::Log::Info("New profile: {}", Guid);
}

} // namespace Quorvel
