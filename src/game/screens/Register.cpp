/*
 * Makes the types of the screens known to the runtime, then gives the save store the adapter that
 * the sticker gauge needs. StorageUI and ChapterData are also added singly by RegisterBag and
 * RegisterMenus.
 */
#include "engine/scene/Runtime.h"
#include "engine/store/SaveStore.h"
#include "game/screens/album/StickerGaugeBehaviour.h"
#include "game/screens/album/StickerSlots.h"
#include "game/screens/bag/StorageUI.h"
#include "game/screens/chapters/ChapterItemHandler.h"
#include "game/screens/chapters/ChapterSelection.h"
#include "game/screens/chapters/InGameLauncher.h"
#include "game/screens/options/LangOptionController.h"
#include "game/screens/options/OptionMenuController.h"
#include "game/screens/profiles/ProfileEditionMenu.h"
#include "game/screens/profiles/ProfileSearch.h"
#include "game/screens/profiles/ProfileSelectionMenu.h"
#include "game/screens/profiles/TitleScreen.h"

namespace Quorvel {

void RegisterScreens(Engine::Runtime& runtime) {
    Engine::Types& types = runtime.GetTypes();
    types.Add<TitleScreen>().Add<ProfileData>().Add<AvatarDisplay>().Add<ProfileEditionMenu>();
    types.Add<ProfileItem>().Add<ProfileSelectionMenu>().Add<ProfileSearch>();
    types.Add<ChapterData>().Add<ChapterItemHandler>().Add<ChapterSelection>();
    types.Add<CheckpointLoader>().Add<InGameLauncher>();
    types.Add<OptionMenuController>().Add<LangOptionController>().Add<LangButton>();
    types.Add<StickerUI>().Add<StickerPageUI>().Add<StickerGauge>().Add<StickerViewHandler>();
    types.Add<StickerGaugeBehaviour>().Add<StorageUI>();
    // The adapter picks the gauge's saved properties by name, `_40markerVisible` and
    // `_notificationVisible`, so renaming one in Describe means renaming it there too. The pending
    // reward is not among them: Refresh works it out again.
    Engine::Service<Engine::SaveStore>().AddAdapter<StickerGaugeBehaviourSaveAdapter>();
}

} // namespace Quorvel
