/*
 * Stores textures as image files in two layers: the free functions take a path as given, while
 * ImageSaver turns a plain file name into a path in the current profile's folder. Both of its
 * methods go through SavePath first, which throws on a bad name and returns nothing when there is
 * no profile to work with.
 */
#include "game/minigames/drawing/ImageSaver.h"

#include "engine/host/Files.h"
#include "game/GameManager.h"
#include "game/saves/SaveManager.h"

namespace Pravik::Drawing::TextureUtils {

void SaveTextureToFile(Engine::Texture& texture, const std::string& fileName) {
    Engine::SaveStore::SaveImage(fileName, texture.Pixels());
}

bool LoadTextureFromFile(const std::string& fileName, std::unique_ptr<Engine::Texture>& targetTexture) {
    std::optional<Engine::Picture> picture = Engine::SaveStore::LoadImage(fileName);
    // The assignment destroys the texture that the pointer owned before, so references to it must
    // not be kept across a successful load.
    if (picture)
        targetTexture = std::make_unique<Engine::Texture>(std::move(*picture));
    return picture.has_value();
}

} // namespace Pravik::Drawing::TextureUtils

namespace Pravik::Persistence::SaveRework {

namespace {

std::optional<std::string> SavePath(const std::string& fileName) {
    // Tested ahead of the profile, so a bad name throws even when there is nowhere to save.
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
    if (!path)
        return Engine::Log::Warning("No profile is selected, so {} is not saved", fileName);
    // As the save is: never into a folder that has gone, nor through one that has become a link.
    Quorvel::GameManager::Instance()->SaveSystem()->CheckWritable(*path);
    Drawing::TextureUtils::SaveTextureToFile(texture, *path);
}

bool ImageSaver::LoadImage(Engine::Texture& texture, const std::string& fileName) const {
    const auto path = SavePath(fileName);
    // A missing profile and a missing file both end as an empty picture, and so as false. A
    // picture therefore implies a path, which the message below relies on.
    std::optional<Engine::Picture> picture = path ? Engine::SaveStore::LoadImage(*path) : std::nullopt;
    if (!picture)
        return false;
    // Compared before the texture is touched: a 256x128 picture for a 256x256 texture throws and
    // changes nothing.
    if (picture->width != texture.Width() || picture->height != texture.Height())
        throw Engine::Error("{}: the picture is {}x{} pixels rather than {}x{}", *path, picture->width, picture->height,
                            texture.Width(), texture.Height());
    texture.SetStillPixels(std::move(*picture));
    return true;
}

} // namespace Pravik::Persistence::SaveRework
