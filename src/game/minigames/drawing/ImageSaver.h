#pragma once

#include "engine/render/Texture.h"

namespace Pravik::Drawing::TextureUtils {

// PNG files at the path as given. Both throw when the file cannot be used.
void SaveTextureToFile(Engine::Texture& texture, const std::string& fileName);
/// The target becomes a new texture. False, and the target untouched, when there is no such file.
bool LoadTextureFromFile(const std::string& fileName, std::unique_ptr<Engine::Texture>& targetTexture);

} // namespace Pravik::Drawing::TextureUtils

namespace Pravik::Persistence::SaveRework {

/// PNG files in the current profile's folder. Without a profile there are none, and none is written; without its
/// folder, saving throws.
class ImageSaver {
public:
    void SaveImage(Engine::Texture& texture, const std::string& fileName) const;
    /// False when there is no such file. Throws, leaving the texture alone, when it is damaged or of another size.
    bool LoadImage(Engine::Texture& texture, const std::string& fileName) const;
};

} // namespace Pravik::Persistence::SaveRework
