/*
 * Passes a texture and its file name to ImageSaver under a guard, and blanks the texture when
 * nothing could be loaded.
 */
#include "game/minigames/drawing/TextureLoader.h"

namespace Pravik::Drawing {

void TextureLoader::Describe(Engine::Type<TextureLoader>& type) {
    type.Field("_guid", &TextureLoader::_guid)
        .Field("texture", &TextureLoader::texture)
        .Operation("Load", &TextureLoader::Load)
        .Operation("Save", &TextureLoader::Save);
}

void TextureLoader::Load() {
    Engine::Texture& target = *texture;
    // Stays false when there is no file and also when LoadImage throws, so one test covers both.
    // The blank replacement keeps the texture's size.
    bool loaded = false;
    Engine::Guarded(this, [&] { loaded = _imageSaver.LoadImage(target, FileName()); });
    if (!loaded)
        target.SetStillPixels(Engine::Texture(target.Width(), target.Height()).Pixels());
}

void TextureLoader::Save() {
    Engine::Guarded(this, [this] { _imageSaver.SaveImage(*texture, FileName()); });
}

} // namespace Pravik::Drawing
