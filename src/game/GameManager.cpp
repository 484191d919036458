/*
 * Carries game data between the running game and the save system. SpawnManager makes the one
 * instance, OnCreate gathers the encounter containers and variables, and OnEnable subscribes a
 * writer to every change it must record. Those writers fill the cache; ExitGame and SaveOnQuit ask
 * for the file to be written. LoadProfile goes the other way, resetting each part before it reads
 * the saved one, so that nothing of an earlier profile remains.
 */
#include "game/GameManager.h"

#include "engine/audio/AudioMixer.h"
#include "engine/host/Host.h"
#include "engine/input/PlayerInput.h"
#include "engine/scene/Content.h"
#include "engine/scene/Runtime.h"
#include "engine/timeline/TimelineDirector.h"
#include "engine/ui/text/Unicode.h"
#include "game/core/Blackboard.h"
#include "game/core/InventoryManager.h"
#include "game/core/SceneManager.h"
#include "game/core/ScriptableVariables.h"
#include "game/core/StickerCollection.h"
#include "game/graphs/EncounterContainer.h"
#include "game/graphs/SceneSetup.h"
#include "game/saves/SaveManager.h"
#include "game/sound/SoundManager.h"
#include "game/toolkit/navigation/MenuNavigation.h"

namespace Quorvel {

using Engine::Guarded;
using Engine::Ref;
using Engine::Service;

namespace {

// Saving and loading both build their key here, so changing the format orphans existing entries.
// An id of 12 gives "Encounter-12"; the prefix keeps it apart from a variable with the same id.
std::string EncounterKey(const EncounterContainer& container) {
    return fmt::format("Encounter-{}", container.SaveId());
}

std::string VariableKey(const Engine::Asset& variable) {
    return fmt::format("ScriptableVariable-{}", variable.SaveId());
}

} // namespace

void GameManager::Describe(Engine::Type<GameManager>& type) {
    type.Field("_saveSystem", &GameManager::_saveSystem)
        .Field("_inventory", &GameManager::_inventory)
        .Field("_sceneSystem", &GameManager::_sceneSystem)
        .Field("_input", &GameManager::_input)
        .Field("_stickers", &GameManager::_stickers)
        .Field("_director", &GameManager::_director)
        .Field("_soundSystem", &GameManager::_soundSystem)
        .Field("_mixer", &GameManager::_mixer)
        .Field("_navigation", &GameManager::_navigation)
        .Field("OnEnterGame", &GameManager::OnEnterGame)
        .Field("OnExitGame", &GameManager::OnExitGame)
        .Property("IsInPlay", &GameManager::IsInPlay)
        .Property("SaveSystem", &GameManager::SaveSystem)
        .Property("Inventory", &GameManager::Inventory)
        .Property("SceneSystem", &GameManager::SceneSystem)
        .Property("Stickers", &GameManager::Stickers)
        .Property("Director", &GameManager::Director)
        .Property("Mixer", &GameManager::Mixer)
        .Property("Navigation", &GameManager::Navigation)
        .Property("SoundSystem", &GameManager::SoundSystem)
        .Property("GetSavedScene", &GameManager::GetSavedScene)
        .Operation("LoadProfile", &GameManager::LoadProfile)
        .Operation("NewGame", &GameManager::NewGame)
        .Operation("EnterGame", &GameManager::EnterGame)
        .Operation("ExitGame", &GameManager::ExitGame);
}

// Searches again whenever the stored reference is empty, and the result may still be empty, so
// callers must check it.
Ref<GameManager> GameManager::Instance() {
    Ref<GameManager>& _instance = Engine::Single<GameManager>();
    if (!_instance)
        _instance = Engine::FindFirst<GameManager>();
    return _instance;
}

void GameManager::SpawnManager() {
    auto& content = Service<Engine::Content>();
    if (Engine::Single<GameManager>() || !content.HasResource("GameManager"))
        return;
    if (const auto original = content.Resource<Engine::SceneObject>("GameManager")) {
        Engine::SceneObject& copy = Engine::Spawn(*original);
        // Storing the component here spares Instance a search. The copy is then kept across loads,
        // because its subscriptions and loaded data have to outlive the scene.
        Engine::Single<GameManager>() = copy.FindBelow<GameManager>();
        Service<Engine::Scenes>().KeepAcrossLoads(copy);
    }
}

// The lists are filled once; OnEnable, OnDisable, LoadProfile and UnloadProfile all walk them. A
// data asset that is missing here is neither saved nor reset.
void GameManager::OnCreate() {
    for (const Ref<Engine::Asset>& asset : Service<Engine::Content>().DataAssets()) {
        if (auto* container = asset.As<EncounterContainer>())
            _encounters.emplace_back(container);
        else if (asset.As<IScriptableVariable>())
            _variables.push_back(asset);
    }
}

void GameManager::OnEnable() {
    Engine::Runtime::Current().Quitting.Add(this, &GameManager::SaveOnQuit);
    _sceneSystem->SceneUnload.Add(this, &GameManager::SaveSceneData);
    Service<Engine::Scenes>().Loaded.Add(this, &GameManager::LoadSceneData);
    Service<Engine::Scenes>().Loaded.Add(this, &GameManager::SetupScene);
    // Gaining and losing an item share one handler, because it stores the whole list rather than
    // the change.
    _inventory->ItemReceived.Add(this, &GameManager::SaveInventory);
    _inventory->ItemLost.Add(this, &GameManager::SaveInventory);
    _stickers->ObtainedSticker.Add(this, &GameManager::SaveStickers);
    for (const Ref<Engine::Asset>& variable : _variables)
        variable.As<IScriptableVariable>()->ValueChanged.Add(this, SaveScriptableVariable(*variable));
    for (const Ref<EncounterContainer>& container : _encounters)
        container->StateChanged.Add(this, SaveEncounter(*container));
}

// Undoes the subscriptions of OnEnable. A new one there needs its counterpart here, or enabling
// again would add the handler twice.
void GameManager::OnDisable() {
    Engine::Runtime::Current().Quitting.RemoveAll(this);
    _sceneSystem->SceneUnload.Remove(this, &GameManager::SaveSceneData);
    Service<Engine::Scenes>().Loaded.RemoveAll(this);
    _inventory->ItemReceived.RemoveAll(this);
    _inventory->ItemLost.RemoveAll(this);
    _stickers->ObtainedSticker.RemoveAll(this);
    for (const Ref<Engine::Asset>& variable : _variables)
        variable.As<IScriptableVariable>()->ValueChanged.RemoveAll(this);
    for (const Ref<EncounterContainer>& container : _encounters)
        container->StateChanged.RemoveAll(this);
}

void GameManager::LoadProfile() {
    Profile* profile = _saveSystem->CurrentProfile();
    if (!profile)
        return Engine::Log::Warning("No profile is selected, so there is nothing to load");
    profile->LastTimeLoaded = Engine::GetHost().LocalTime();
    // IsProfileLoaded answers true from here on, even if an entry below turns out to be damaged.
    _loadedGuid = profile->Guid;
    Engine::Log::Info("Profile: {} ({})", Engine::Unicode::Printable(profile->Avatar.Name),
                      Engine::Unicode::Printable(profile->Guid));

    // A damaged entry costs only itself, and never leaves the last child's data in its place.
    Guarded(this, [] { Options::Apply(); });
    Guarded(this, [this] { LoadStickers(); });
    Guarded(this, [this] { LoadInventory(); });
    for (const Ref<EncounterContainer>& container : _encounters) {
        // The reset stands outside the guard, so a failed read leaves the container empty. The
        // labels are the Heads that SaveEncounter stored, raised again one by one; without an
        // entry the list is empty and nothing is raised.
        container->ResetEncounters();
        Guarded(this, [&] {
            for (const std::string& label : _saveSystem->Load(EncounterKey(*container), std::vector<std::string>()))
                container->Raise(label);
        });
    }
    for (const Ref<Engine::Asset>& variable : _variables) {
        // A variable with no saved value keeps its default.
        variable.As<IScriptableVariable>()->ResetToDefault();
        Guarded(this, [&] { _saveSystem->LoadInto(VariableKey(*variable), *variable); });
    }
    _saveSystem->SaveProfile();
}

// The reset comes first because a failed read leaves this method early, and the integrity check
// last because it concerns what was read.
void GameManager::LoadStickers() {
    _stickers->Reset();
    _saveSystem->LoadInto(StickerCollection::ID, *_stickers);
    _stickers->CheckIntegrity();
}

void GameManager::LoadInventory() {
    _inventory->Inventory.clear();
    std::vector<Engine::Value> saved;
    _saveSystem->LoadInto(InventoryManager::ID, saved);
    // Each item is read on its own: a damaged one costs only itself, and is named. The next item received writes
    // the list again, so the rest must be in it.
    Engine::SaveReader reader;
    // Of five saved items, suppose one is unreadable and one no longer exists: three enter the
    // list, the first is logged as an error and the second is counted here. Items go straight into
    // the list, so loading does not raise ItemReceived.
    std::size_t dropped = 0;
    for (std::size_t i = 0; i < saved.size(); ++i)
        try {
            Ref<Item> item;
            Engine::Within(fmt::format("{}[{}]", InventoryManager::ID, i),
                           [&] { Engine::FromValue(saved[i], item, reader); });
            if (item)
                _inventory->Inventory.push_back(item);
            else
                ++dropped;
        } catch (const Engine::Error& failure) {
            Engine::Log::Error("{}: {}", _saveSystem->SavePath(), failure.what());
        }
    if (dropped)
        Engine::Log::Warning("{} saved item(s) no longer exist and were dropped from the Inventory", dropped);
}

bool GameManager::IsProfileLoaded() const {
    // Two empty ids would compare equal, so an empty one is ruled out first.
    return !_loadedGuid.empty() && _loadedGuid == _saveSystem->ProfileGuid();
}

// Clears the same game data that LoadProfile fills. The options stay as they were last applied.
void GameManager::UnloadProfile() {
    _loadedGuid.clear();
    _stickers->Reset();
    _inventory->Inventory.clear();
    for (const Ref<EncounterContainer>& container : _encounters)
        container->ResetEncounters();
    for (const Ref<Engine::Asset>& variable : _variables)
        variable.As<IScriptableVariable>()->ResetToDefault();
}

void GameManager::NewGame() {
    // The saved data must be reset first, because LoadProfile then reads it back into the running
    // game.
    _saveSystem->ResetGameData();
    LoadProfile();
}

void GameManager::EnterGame() {
    // A second call while in play must not add the handlers again, or each load would be recorded
    // twice. OnEnterGame is still raised on every call.
    if (!std::exchange(_inPlay, true)) {
        _sceneSystem->SceneLoaded.Add(this, &GameManager::SaveActiveScene);
        _sceneSystem->SceneLoaded.Add(this, &GameManager::SavePreviousScene);
    }
    OnEnterGame.Raise();
}

void GameManager::ExitGame() {
    // Scene data has to reach the save system before the file is written. OnExitGame comes last,
    // so its listeners find the game saved and no longer in play.
    _saveSystem->SaveSceneData();
    _saveSystem->SaveToFile();
    _inPlay = false;
    _sceneSystem->SceneLoaded.Remove(this, &GameManager::SaveActiveScene);
    _sceneSystem->SceneLoaded.Remove(this, &GameManager::SavePreviousScene);
    OnExitGame.Raise();
}

std::string GameManager::GetSavedScene() const {
    return _saveSystem->Load(SceneManager::CURRENT_SCENE_ID, std::string());
}

void GameManager::RegisterSetup(SceneSetup& setup) {
    _setups.emplace_back(setup);
}

void GameManager::SaveSceneData() {
    _saveSystem->SaveSceneData();
}

void GameManager::LoadSceneData() {
    _saveSystem->LoadSceneData();
}

void GameManager::SetupScene() {
    // The size is read afresh on each round and the element fetched by index, because a growing
    // vector would invalidate iterators. A setup that has gone since it registered is skipped, and
    // the guard keeps one failing graph from stopping the next.
    for (std::size_t i = 0; i < _setups.size(); ++i) // NOLINT(modernize-loop-convert): a read may register another
        if (SceneSetup* setup = _setups[i].Get())
            Guarded(setup, [&] { setup->ReadGraph(); });
    // Cleared after the loop, so a registration counts for one load.
    _setups.clear();
}

void GameManager::SaveInventory() {
    _saveSystem->SaveToCache(InventoryManager::ID, _inventory->Inventory);
}

void GameManager::SaveStickers() {
    _saveSystem->SaveToCache(StickerCollection::ID, *_stickers);
}

// Additive loads are not recorded: continuing would load the overlay alone.
void GameManager::SaveActiveScene(const std::string& scenePath) {
    if (_sceneSystem->LoadedMode() == Engine::LoadMode::Single)
        _saveSystem->SaveToCache(SceneManager::CURRENT_SCENE_ID, scenePath);
}

// Follows the same rule as SaveActiveScene, so an additive load changes neither of the two
// recorded scenes.
void GameManager::SavePreviousScene() {
    if (_sceneSystem->LoadedMode() == Engine::LoadMode::Single)
        _saveSystem->SaveToCache(SceneManager::PREVIOUS_SCENE_ID, _sceneSystem->PreviousScene());
}

void GameManager::SaveOnQuit() {
    // In any status but None, quitting writes nothing here, neither scene data nor the file.
    if (Blackboard::Instance().GameState() != Blackboard::GameStatus::None)
        return;
    _saveSystem->SaveSceneData();
    _saveSystem->SaveToFile();
}

// The event passes no sender, so the handler carries its own reference to the container. Key and
// heads are read when it fires, not when it is made.
std::function<void()> GameManager::SaveEncounter(EncounterContainer& container) {
    return [this, source = Ref(container)] { _saveSystem->SaveToCache(EncounterKey(*source), source->Heads()); };
}

// Works like SaveEncounter, but stores the variable itself, which LoadProfile reads back in place.
std::function<void()> GameManager::SaveScriptableVariable(Engine::Asset& variable) {
    return [this, source = Ref(variable)] { _saveSystem->SaveToCache(VariableKey(*source), *source); };
}

} // namespace Quorvel
