/*
 * Registers the engine first, then each folder of the game, and finally GameManager with its
 * start-up hook. The folder functions are declared here by hand instead of through headers, so a
 * new folder needs both a declaration and a call in RegisterGame; with the declaration alone, its
 * types stay unknown to the runtime.
 */
#include "game/Register.h"

#include "engine/Register.h"
#include "engine/scene/Runtime.h"
#include "game/GameManager.h"

namespace Quorvel {

// Each is in its folder's Register.cpp.
void RegisterUtil(Engine::Runtime& runtime);
void RegisterCore(Engine::Runtime& runtime);
void RegisterSound(Engine::Runtime& runtime);
void RegisterSaves(Engine::Runtime& runtime);
void RegisterGraphs(Engine::Runtime& runtime);
void RegisterToolkit(Engine::Runtime& runtime);
void RegisterWorld(Engine::Runtime& runtime);
void RegisterCinematics(Engine::Runtime& runtime);
void RegisterInteractions(Engine::Runtime& runtime);
void RegisterMinigames(Engine::Runtime& runtime);
void RegisterScreens(Engine::Runtime& runtime);
void RegisterConversion(Engine::Runtime& runtime);
void RegisterUpdate(Engine::Runtime& runtime);
void RegisterOverlays(Engine::Runtime& runtime);

void RegisterGame(Engine::Runtime& runtime) {
    Engine::RegisterEngine(runtime);
    RegisterUtil(runtime);
    RegisterCore(runtime);
    RegisterSound(runtime);
    RegisterSaves(runtime);
    RegisterGraphs(runtime);
    RegisterToolkit(runtime);
    RegisterWorld(runtime);
    RegisterCinematics(runtime);
    RegisterInteractions(runtime);
    RegisterMinigames(runtime);
    RegisterScreens(runtime);
    RegisterConversion(runtime);
    RegisterUpdate(runtime);
    RegisterOverlays(runtime);

    runtime.GetTypes().Add<GameManager>();
    // This stores the hook without running it, so the types above are registered by the time
    // StartingUp is raised. SpawnManager is static, hence no owner.
    runtime.StartingUp.Add(nullptr, GameManager::SpawnManager);
}

} // namespace Quorvel
