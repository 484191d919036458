/*
 * Connects rendering to the rest of the engine: it registers the asset and component types,
 * installs importers for SVG and PNG files, and adds the step that draws each frame. Importing a
 * sprite loads the texture of the same path through Content, so the file itself is read by the
 * texture's importer.
 */
#include "engine/host/Host.h"
#include "engine/render/CameraRig.h"
#include "engine/render/GlowLight.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Rendering.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteShape.h"
#include "engine/scene/Content.h"
#include "engine/scene/Runtime.h"

namespace Engine {

namespace {

std::unique_ptr<Texture> ImportTexture(const std::string& path) {
    std::string bytes = Service<Content>().ReadFile(path);
    // Any ending but .svg is decoded as PNG, and the test is case-sensitive.
    return path.ends_with(".svg") ? Texture::FromSvg(std::move(bytes))
                                  : std::make_unique<Texture>(Picture::DecodePng(bytes));
}

std::unique_ptr<Sprite> ImportSprite(const std::string& path) {
    auto sprite = std::make_unique<Sprite>();
    sprite->texture = Service<Content>().Load<Texture>(path);
    // Without a texture the result is null rather than an empty sprite.
    return sprite->texture ? std::move(sprite) : nullptr;
}

} // namespace

void RegisterRender(Runtime& runtime) {
    Types& types = runtime.GetTypes();
    types.Add<Texture>().Add<Sprite>().Add<Material>();
    types.Add<Camera>().Add<SortingGroup>().Add<Renderer>().Add<SpriteRenderer>();
    types.Add<LineRenderer>().Add<SpriteShape>().Add<SpriteMask>().Add<GlowLight>().Add<ParticleSystem>();
    types.Add<CameraRig>().Add<CameraShot>().Add<VirtualCamera>().Add<CameraMixer>();

    for (const char* ending : {".svg", ".png"}) {
        Service<Content>().AddImporter<Sprite>(ending, ImportSprite);
        Service<Content>().AddImporter<Texture>(ending, ImportTexture);
    }
    Service<Scenes>().Loaded.Add(nullptr, [](Scene&, LoadMode mode) {
        // Other load modes leave the textures alone.
        if (mode == LoadMode::Single)
            Service<Rendering>().DropUnusedTextures();
    });
    // The step holds `runtime` by reference and so must not outlive it.
    runtime.AddStep(Phase::Draw, [&runtime] {
        if (GetHost().GetDisplay().WantsFrame() && !runtime.IsQuitting())
            Service<Rendering>().Draw();
    });
}

} // namespace Engine
