/*
 * Shows the loaded profile's options in sliders and switches and writes them back when the menu
 * closes. Opening it records the profile's Guid and the current language. StoredOptions then
 * yields the options only while that same profile is loaded, and the menu's loading and saving
 * both go through it. The toggles act on the Blackboard at once, while ResetModifications returns
 * the controls, the language and the Blackboard to what was kept.
 */
#include "game/screens/options/OptionMenuController.h"

#include "game/GameManager.h"
#include "game/core/Blackboard.h"
#include "game/screens/CurrentProfile.h"

namespace Quorvel {

namespace {

void ShowVolume(Engine::Slider& slider, const Options& options, const std::string& parameter) {
    // The slider shows 0 if GetVolume leaves the level unset.
    float level = 0;
    options.Sound.GetVolume(parameter, level);
    slider.SetValue(level);
}

// Setup comes before the one possible toggle, which counts on the toggler being off at that point.
void ShowSwitch(SpriteToggler& toggler, bool on) {
    toggler.Setup();
    if (on)
        toggler.Toggle();
}

} // namespace

void OptionMenuController::Describe(Engine::Type<OptionMenuController>& type) {
    using Self = OptionMenuController;
    type.Field("_soundPanel", &Self::_soundPanel)
        .Field("_audioController", &Self::_audioController)
        .Field("_generalVolume", &Self::_generalVolume)
        .Field("_musicVolume", &Self::_musicVolume)
        .Field("_sfxVolume", &Self::_sfxVolume)
        .Field("_voiceVolume", &Self::_voiceVolume)
        .Field("_generalSlider", &Self::_generalSlider)
        .Field("_musicSlider", &Self::_musicSlider)
        .Field("_sfxSlider", &Self::_sfxSlider)
        .Field("_voiceSlider", &Self::_voiceSlider)
        .Field("_langPanel", &Self::_langPanel)
        .Field("_speechBubbleSwitch", &Self::_speechBubbleSwitch)
        .Field("_autoplaySwitch", &Self::_autoplaySwitch)
        .Operation("ResetMenu", &Self::ResetMenu)
        .Operation("UpdateProfileData", &Self::UpdateProfileData)
        .Operation("ResetModifications", &Self::ResetModifications)
        .Operation("DisplaySoundMenu", &Self::DisplaySoundMenu)
        .Operation("DisplayLangMenu", &Self::DisplayLangMenu)
        .Operation("ToggleSpeechBubble", &Self::ToggleSpeechBubble)
        .Operation("ToggleAutoplay", &Self::ToggleAutoplay);
}

void OptionMenuController::OnEnable() {
    const Profile* profile = RequireLoadedProfile("keep options");
    // Set before ResetMenu, whose call to StoredOptions compares against it. Without a profile it
    // becomes empty, so that the Guid of an earlier opening does not linger.
    _profileGuid = profile ? profile->Guid : std::string();
    ResetMenu();
    // Kept for ResetModifications, as the language is selected in the service and not through this
    // menu's controls.
    _bufferedLocale = Engine::Service<Engine::Localization>().Selected();
}

void OptionMenuController::OnDisable() {
    if (!StoredOptions())
        return;
    // The options are updated first, then the profile is saved, and the file is written last, so
    // that each step passes on the result of the one before.
    UpdateProfileData();
    Saver().SaveProfile();
    Saver().SaveToFile();
}

// Null when the game is gone, no profile is loaded, or another profile has been loaded since the
// menu opened. The last case keeps one player's settings out of another's profile.
Options* OptionMenuController::StoredOptions() const {
    const auto game = GameManager::Instance();
    Profile* profile = game && game->IsProfileLoaded() ? Saver().CurrentProfile() : nullptr;
    return profile && profile->Guid == _profileGuid ? &profile->Options : nullptr;
}

void OptionMenuController::ResetMenu() {
    const Options* stored = StoredOptions();
    if (!stored)
        return;
    // Working on a copy keeps the later controls on the stored values even if setting an earlier
    // one changes the profile's options.
    const Options options = *stored; // the controls' events may do anything
    ShowVolume(*_generalSlider, options, _generalVolume);
    ShowVolume(*_musicSlider, options, _musicVolume);
    ShowVolume(*_sfxSlider, options, _sfxVolume);
    ShowVolume(*_voiceSlider, options, _voiceVolume);
    ShowSwitch(*_autoplaySwitch, options.Lang.AutoPlay());
    ShowSwitch(*_speechBubbleSwitch, options.Lang.UseSubtitle());
}

void OptionMenuController::UpdateProfileData() {
    if (Options* options = StoredOptions()) {
        options->Sound.Update();
        options->Lang.Update();
    }
}

void OptionMenuController::ResetModifications() {
    Engine::Service<Engine::Localization>().Select(_bufferedLocale);
    // The switches have to be reset before the two lines below, which read their state.
    ResetMenu();
    // Autoplay and pausing in a timeline are opposites: with the autoplay switch on, pausing is
    // not allowed.
    Blackboard::Instance().AllowPauseInTimeline = !_autoplaySwitch->IsActive;
    Blackboard::Instance().SetShowSubtitles(_speechBubbleSwitch->IsActive);
}

void OptionMenuController::Display(Engine::Ref<Engine::RectTransform> shown,
                                   Engine::Ref<Engine::RectTransform> hidden) {
    // The old panel is hidden before the new one is shown, so the two are not active together.
    hidden->Owner().SetActive(false);
    shown->Owner().SetActive(true);
}

void OptionMenuController::ToggleSpeechBubble() {
    // The switch flips first, so its new state is what reaches the Blackboard. The profile's
    // options are not touched until UpdateProfileData.
    _speechBubbleSwitch->Toggle();
    Blackboard::Instance().SetShowSubtitles(_speechBubbleSwitch->IsActive);
}

void OptionMenuController::ToggleAutoplay() {
    _autoplaySwitch->Toggle();
    Blackboard::Instance().AllowPauseInTimeline = !_autoplaySwitch->IsActive;
}

} // namespace Quorvel
