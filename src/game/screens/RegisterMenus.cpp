/*
 * Adds the ChapterData type alone, which RegisterScreens also adds.
 */
#include "engine/scene/Runtime.h"
#include "game/screens/chapters/ChapterData.h"

namespace Quorvel {

void RegisterMenus(Engine::Runtime& runtime) {
    runtime.GetTypes().Add<ChapterData>();
}

} // namespace Quorvel
