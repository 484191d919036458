#pragma once

#include "engine/host/Host.h"
#include "engine/scene/Component.h"
#include "game/minigames/drawing/ImageSaver.h"

namespace Pravik::Drawing {

/// Ties a texture to one PNG file of the current profile, and loads it on starting. Failures are logged.
class TextureLoader final : public Engine::Component {
public:
    static void Describe(Engine::Type<TextureLoader>& type);

    /// Without a usable file the texture turns transparent.
    void Load();
    void Save();

    Engine::Ref<Engine::Texture> texture;

private:
    void OnStart() override { Load(); }
    std::string FileName() const { return _guid + ".png"; }

    std::string _guid = Engine::NewGuid();
    Persistence::SaveRework::ImageSaver _imageSaver;
};

} // namespace Pravik::Drawing
