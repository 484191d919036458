#pragma once

#include "engine/locale/Localization.h"
#include "engine/ui/controls/Slider.h"
#include "game/saves/Options.h"
#include "game/sound/AudioMixerController.h"
#include "game/toolkit/widgets/Togglers.h"

namespace Quorvel {

/// The options screen. Its controls act on the running game at once; the profile takes the result, and its file is
/// written, when the screen is disabled. With no profile it warns, and neither reads nor saves anything.
class OptionMenuController final : public Engine::Component {
public:
    static void Describe(Engine::Type<OptionMenuController>& type);

    /// Shows the stored options.
    void ResetMenu();
    /// Takes the running game's settings into the profile.
    void UpdateProfileData();
    /// Puts the language, the volumes and the switches back as they were when the screen was enabled.
    void ResetModifications();

    void DisplaySoundMenu() { Display(_soundPanel, _langPanel); }
    void DisplayLangMenu() { Display(_langPanel, _soundPanel); }
    void ToggleSpeechBubble();
    void ToggleAutoplay();

private:
    void OnEnable() override;
    void OnStart() override { DisplaySoundMenu(); }
    void OnDisable() override;

    static void Display(Engine::Ref<Engine::RectTransform> shown, Engine::Ref<Engine::RectTransform> hidden);
    /// Those of the profile that the screen was enabled for; null unless it is still the loaded one.
    Options* StoredOptions() const;

    Engine::Ref<Engine::RectTransform> _soundPanel, _langPanel;
    Engine::Ref<AudioMixerController> _audioController; // for the sliders to drive
    // The names under which the profile holds each slider's volume.
    std::string _generalVolume = "MasterVolume", _musicVolume = "MusicVolume", _sfxVolume = "SfxVolume",
                _voiceVolume = "VoiceVolume";
    Engine::Ref<Engine::Slider> _generalSlider, _musicSlider, _sfxSlider, _voiceSlider;
    Engine::Ref<SpriteToggler> _speechBubbleSwitch, _autoplaySwitch;
    Engine::Ref<Engine::Locale> _bufferedLocale;
    std::string _profileGuid;
};

} // namespace Quorvel
