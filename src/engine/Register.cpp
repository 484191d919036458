/*
 * Gathers the registration functions of the engine's folders behind a single call that hands the
 * same runtime to each in turn.
 */
#include "engine/Register.h"

namespace Engine {

// Each is in its folder's Register.cpp. Steps of one phase run in this order.
void RegisterRender(Runtime& runtime);
void RegisterPhysics(Runtime& runtime);
void RegisterNavigation(Runtime& runtime);
void RegisterInput(Runtime& runtime);
void RegisterAudio(Runtime& runtime);
void RegisterLocale(Runtime& runtime);
void RegisterStore(Runtime& runtime);
void RegisterTween(Runtime& runtime);
void RegisterUi(Runtime& runtime);
void RegisterOverlay(Runtime& runtime);
void RegisterSkeleton(Runtime& runtime);
void RegisterVideo(Runtime& runtime);
void RegisterTimeline(Runtime& runtime);

// The order of these calls is the one that counts, not that of the declarations above. A new
// folder needs both a declaration and a call, placed where its steps should run.
void RegisterEngine(Runtime& runtime) {
    RegisterRender(runtime);
    RegisterPhysics(runtime);
    RegisterNavigation(runtime);
    RegisterInput(runtime);
    RegisterAudio(runtime);
    RegisterLocale(runtime);
    RegisterStore(runtime);
    RegisterTween(runtime);
    RegisterUi(runtime);
    RegisterOverlay(runtime);
    RegisterSkeleton(runtime);
    RegisterVideo(runtime);
    RegisterTimeline(runtime);
}

} // namespace Engine
