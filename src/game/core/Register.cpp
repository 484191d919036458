/*
 * Makes the core types known to the runtime, gives the save store its adapters for stickers and
 * designer variables, and ties the blackboard's creation to startup.
 */
#include "engine/scene/Runtime.h"
#include "engine/store/SaveStore.h"
#include "game/core/Blackboard.h"
#include "game/core/GameStateListener.h"
#include "game/core/InventoryManager.h"
#include "game/core/Occluder.h"
#include "game/core/Quit.h"
#include "game/core/Rarodo.h"
#include "game/core/SceneManager.h"
#include "game/core/SceneTracker.h"
#include "game/core/ScriptableVariables.h"
#include "game/core/StickerCollection.h"
#include "game/core/StickerFeedback.h"
#include "game/core/input/CursorIconHandler.h"
#include "game/core/input/InputBinder.h"
#include "game/core/input/InputManager.h"

namespace Quorvel {

void RegisterCore(Engine::Runtime& runtime) {
    Engine::Types& types = runtime.GetTypes();
    types.Add<Blackboard>().Add<GameStateListener>();
    types.Add<Occluder>().Add<SceneManager>().Add<SceneTracker>().Add<QuitGame>().Add<ApplicationQuit>();
    types.Add<Item>().Add<InventoryManager>().Add<Sticker>().Add<StickerCollection>().Add<ScriptableFloat>();
    types.Add<Rarodo>().Add<Feedback>().Add<FeedbackHandler>().Add<StickerFeedback>().Add<StickerEvent>();
    types.Add<InputManager>().Add<InputBinder>().Add<CursorIconHandler>();

    auto& store = Engine::Service<Engine::SaveStore>();
    store.AddAdapter<StickerCollectionSaveAdapter>();
    // This adapter names the field "_value" alone, so the initial value is not among what it
    // lists.
    store.AddAdapter<ScriptableFloatSaveAdapter>();

    // Called for its side effect: the first call finds or makes the board and fills the shared
    // reference that later calls return. It runs when StartingUp is raised, not during
    // registration.
    runtime.StartingUp.Add(nullptr, [] { Blackboard::Instance(); });
}

} // namespace Quorvel
