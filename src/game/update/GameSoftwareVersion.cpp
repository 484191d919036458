/*
 * Turns JSON text into a version record in two steps: the described fields are copied into a fresh
 * record, which is then read into the struct.
 */
#include "game/update/GameSoftwareVersion.h"

namespace Quorvel {

void GameSoftwareVersion::Describe(Engine::Type<GameSoftwareVersion>& type) {
    type.Field("ProductName", &GameSoftwareVersion::ProductName)
        .Field("SimpleVersion", &GameSoftwareVersion::SimpleVersion)
        .Field("MacOSURL", &GameSoftwareVersion::MacOSURL)
        .Field("MacFileName", &GameSoftwareVersion::MacFileName)
        .Field("WindowsURL", &GameSoftwareVersion::WindowsURL)
        .Field("WindowsFileName", &GameSoftwareVersion::WindowsFileName);
}

GameSoftwareVersion GameSoftwareVersion::Parse(std::string_view json) {
    const Engine::Value record = Engine::Value::Parse(json);
    // Takes only described, non-null keys: {"SimpleVersion": 7, "Extra": 1, "MacOSURL": null}
    // leaves just SimpleVersion.
    Engine::Value known = Engine::Value::Record();
    for (const Engine::Member& field : Engine::TypeOf<GameSoftwareVersion>().members)
        if (const Engine::Value* value = record.Find(field.name); value && !value->IsNull())
            known.Set(field.name, *value);
    // Called for its throw alone: without it, a missing number would pass as the default 0.
    known.At("SimpleVersion");

    GameSoftwareVersion version;
    Engine::Reader reader;
    Engine::FromValue(known, version, reader);
    return version;
}

} // namespace Quorvel
