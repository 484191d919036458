#include "game/minigames/drawing/ImageSaver.h"

#include "engine/host/Files.h"
#include "engine/host/Host.h"
#include "game/GameManager.h"
#include "game/saves/SaveManager.h"

namespace Pravik::Drawing::TextureUtils {

void SaveTextureToFile(Engine::Texture& texture, const std::string& fileName) {
    Engine::SaveStore::SaveImage(fileName, texture.Pixels());
}

bool LoadTextureFromFile(const std::string& fileName, std::unique_ptr<Engine::Texture>& targetTexture) {
    std::optional<Engine::Picture> picture = Engine::SaveStore::LoadImage(fileName);
    if (picture)
        targetTexture = std::make_unique<Engine::Texture>(std::move(*picture));
    return picture.has_value();
}

} // namespace Pravik::Drawing::TextureUtils

namespace Pravik::Persistence::SaveRework {

namespace {

std::optional<std::string> SavePath(const std::string& fileName) {
    if (!Engine::IsPlainName(fileName))
        throw Engine::Error("'{}' is no plain file name", fileName);
    const auto game = Quorvel::GameManager::Instance();
    if (!game || !game->SaveSystem()->CurrentProfile())
        return std::nullopt;
    return game->SaveSystem()->DirectoryPath() + "/" + fileName;
}

} // namespace

void ImageSaver::SaveImage(Engine::Texture& texture, const std::string& fileName) const {
    const auto path = SavePath(fileName);
    // A profile's folder appears only with its save in it: one made for a drawing would be a nameless child's.
    if (path && !Engine::GetHost().GetFiles().IsFolder(path->substr(0, path->rfind('/'))))
        throw Engine::Error("{} was not saved: its profile's folder is gone", *path);
    if (path)
        Drawing::TextureUtils::SaveTextureToFile(texture, *path);
    else
        Engine::Log::Warning("No profile is selected, so {} is not saved", fileName);
}

bool ImageSaver::LoadImage(Engine::Texture& texture, const std::string& fileName) const {
    const auto path = SavePath(fileName);
    std::optional<Engine::Picture> picture = path ? Engine::SaveStore::LoadImage(*path) : std::nullopt;
    if (!picture)
        return false;
    if (picture->width != texture.Width() || picture->height != texture.Height())
        throw Engine::Error("{}: the picture is {}x{} pixels rather than {}x{}", *path, picture->width, picture->height,
                            texture.Width(), texture.Height());
    texture.SetStillPixels(std::move(*picture));
    return true;
}

} // namespace Pravik::Persistence::SaveRework
