/*
 * Adds both autosave components to the runtime's types.
 */
#include "engine/scene/Runtime.h"
#include "engine/store/AutoSave.h"

namespace Engine {

void RegisterStore(Runtime& runtime) {
    runtime.GetTypes().Add<AutoSave>().Add<AutoSaveManager>();
}

} // namespace Engine
