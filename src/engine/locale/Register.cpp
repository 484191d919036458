/*
 * Registers the language type, begins localization at start-up and advances it in each poll phase.
 */
#include "engine/locale/Localization.h"
#include "engine/scene/Runtime.h"

namespace Engine {

void RegisterLocale(Runtime& runtime) {
    runtime.GetTypes().Add<Locale>();
    runtime.StartingUp.Add(nullptr, [] { Service<Localization>().Begin(); });
    runtime.AddStep(Phase::Poll, [] { Service<Localization>().Step(); });
}

} // namespace Engine
