#include "game/Register.h"

#include "engine/Register.h"

namespace Quorvel {

// Each is in its folder's Register.cpp.
void RegisterUtil(Engine::Runtime& runtime);
void RegisterControls(Engine::Runtime& runtime);
void RegisterSound(Engine::Runtime& runtime);
void RegisterScenery(Engine::Runtime& runtime);
void RegisterSkeletonComponents(Engine::Runtime& runtime);
void RegisterSpeechAndVideo(Engine::Runtime& runtime);

void RegisterGame(Engine::Runtime& runtime) {
    Engine::RegisterEngine(runtime);
    RegisterUtil(runtime);
    RegisterControls(runtime);
    RegisterSound(runtime);
    RegisterScenery(runtime);
    RegisterSkeletonComponents(runtime);
    RegisterSpeechAndVideo(runtime);
}

} // namespace Quorvel
