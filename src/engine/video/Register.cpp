/*
 * Registers the video types with the runtime and imports each `.ogv` file as a `VideoClip` made
 * from its whole contents.
 */
#include "engine/scene/Content.h"
#include "engine/scene/Runtime.h"
#include "engine/video/VideoPlayer.h"

namespace Engine {

void RegisterVideo(Runtime& runtime) {
    runtime.GetTypes().Add<VideoClip>().Add<VideoPlayer>();
    Service<Content>().AddImporter<VideoClip>(".ogv", [](const std::string& path) {
        return std::make_unique<VideoClip>(std::make_shared<std::string>(Service<Content>().ReadFile(path)));
    });
}

} // namespace Engine
