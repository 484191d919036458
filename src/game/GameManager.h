#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class AudioMixer;
class PlayerInput;
class TimelineDirector;
} // namespace Engine

namespace Pravik::UI::Navigation {
class MenuNavigation;
}

namespace Quorvel {

class EncounterContainer;
class InventoryManager;
class SaveManager;
class SceneManager;
class SceneSetup;
class SoundManager;
class StickerCollection;

/// Lives for the whole run, holds the other managers, and carries every change of game data into the save cache.
class GameManager final : public Engine::Component {
public:
    static void Describe(Engine::Type<GameManager>& type);

    /// Absent when the content has none.
    static Engine::Ref<GameManager> Instance();
    /// The start-up hook: makes one from the resource "GameManager" unless there is one.
    static void SpawnManager();

    Engine::Ref<SaveManager> SaveSystem() const { return _saveSystem; }
    Engine::Ref<InventoryManager> Inventory() const { return _inventory; }
    Engine::Ref<SceneManager> SceneSystem() const { return _sceneSystem; }
    Engine::Ref<StickerCollection> Stickers() const { return _stickers; }
    Engine::Ref<Engine::TimelineDirector> Director() const { return _director; }
    Engine::Ref<SoundManager> SoundSystem() const { return _soundSystem; }
    Engine::Ref<Engine::AudioMixer> Mixer() const { return _mixer; }
    Engine::Ref<Pravik::UI::Navigation::MenuNavigation> Navigation() const { return _navigation; }

    /// Puts the current profile's options and game data into the running game. Warns without a profile.
    void LoadProfile();
    /// Whether the running game holds the current profile's data, rather than another's or nobody's.
    bool IsProfileLoaded() const;
    /// Takes the stickers, items, flags and variables out of the running game. For while no profile is selected.
    void UnloadProfile();
    void NewGame();
    /// In play, each single load is recorded in the save.
    void EnterGame();
    void ExitGame();
    bool IsInPlay() const { return _inPlay; }
    /// Empty when there is none.
    std::string GetSavedScene() const;

    /// Its graph is read when the next load completes.
    void RegisterSetup(SceneSetup& setup);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void SaveSceneData();
    void LoadSceneData();
    void SetupScene();
    void SaveInventory();
    void SaveStickers();
    void SaveActiveScene(const std::string& scenePath);
    void SavePreviousScene();
    void SaveOnQuit();
    std::function<void()> SaveEncounter(EncounterContainer& container);
    std::function<void()> SaveScriptableVariable(Engine::Asset& variable);
    void LoadStickers();
    void LoadInventory();

    Engine::Ref<SaveManager> _saveSystem;
    Engine::Ref<InventoryManager> _inventory;
    Engine::Ref<SceneManager> _sceneSystem;
    Engine::Ref<Engine::PlayerInput> _input;
    Engine::Ref<StickerCollection> _stickers;
    Engine::Ref<Engine::TimelineDirector> _director;
    Engine::Ref<SoundManager> _soundSystem;
    Engine::Ref<Engine::AudioMixer> _mixer;
    Engine::Ref<Pravik::UI::Navigation::MenuNavigation> _navigation;
    Engine::EditorEvent<> OnEnterGame, OnExitGame;
    std::vector<Engine::Ref<SceneSetup>> _setups;
    std::vector<Engine::Ref<EncounterContainer>> _encounters;
    std::vector<Engine::Ref<Engine::Asset>> _variables;
    std::string _loadedGuid;
    bool _inPlay = false;
};

} // namespace Quorvel
