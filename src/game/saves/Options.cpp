/*
 * Moves settings between the current profile's record and the running game: Apply pushes the
 * record into the mixer, localization and blackboard, and Update reads them back. The static pair
 * finds the record through CurrentOptions and hands over to its language and sound parts. Update
 * changes the record in memory only; nothing here saves it.
 */
#include "game/saves/Options.h"

#include "engine/audio/AudioMixer.h"
#include "engine/locale/Localization.h"
#include "game/GameManager.h"
#include "game/core/Blackboard.h"
#include "game/saves/SaveManager.h"
#include "game/sound/AudioUtils.h"

#include <algorithm>

namespace Quorvel {

using KR::Utils::AudioUtils;

namespace {

// Returned by reference, so that Update writes into the profile itself. The game manager and its
// save system must exist by then.
Options& CurrentOptions() {
    return GameManager::Instance()->SaveSystem()->RequireProfile().Options;
}

std::string SelectedCode() {
    const auto selected = Engine::Service<Engine::Localization>().Selected();
    return selected ? selected->Code() : std::string();
}

} // namespace

void Options::Describe(Engine::Type<Options>& type) {
    type.Field("Sound", &Options::Sound).Field("Lang", &Options::Lang);
}

void Options::Apply() {
    CurrentOptions().Lang.Apply();
    CurrentOptions().Sound.Apply();
}

void Options::Update() {
    CurrentOptions().Lang.Update();
    CurrentOptions().Sound.Update();
}

void Options::SoundOptions::Describe(Engine::Type<SoundOptions>& type) {
    type.Field("Volumes", &SoundOptions::Volumes);
}

std::vector<std::string> Options::SoundOptions::VolumeParameters() const {
    std::vector<std::string> names;
    names.reserve(Volumes.size());
    for (const auto& entry : Volumes)
        names.push_back(entry.first);
    return names;
}

bool Options::SoundOptions::GetVolume(std::string_view name, float& value) const {
    const auto found = std::ranges::find(Volumes, name, &std::pair<std::string, float>::first);
    value = found == Volumes.end() ? 0 : found->second;
    return found != Volumes.end();
}

// A new name goes to the end, so VolumeParameters lists names in the order in which they were
// first set.
void Options::SoundOptions::SetVolume(const std::string& name, float value) {
    if (const auto found = std::ranges::find(Volumes, name, &std::pair<std::string, float>::first);
        found != Volumes.end())
        found->second = value;
    else
        Volumes.emplace_back(name, value);
    Engine::Log::Info("<b>OPTIONS</b>: Sound parameter {} has been updated: {}", name, value);
}

void Options::SoundOptions::Apply() {
    if (Volumes.empty())
        return Update();
    const auto mixer = GameManager::Instance()->Mixer();
    if (!mixer)
        return;
    for (const auto& [name, value] : Volumes) {
        // A name such as "MusicVolume" holds a level that goes through AudioUtils; other names
        // reach the mixer with their value unchanged.
        if (name.find("Volume") != std::string::npos)
            AudioUtils::SetVolume(*mixer, name, value);
        else
            mixer->SetParameter(name, value);
    }
}

void Options::SoundOptions::Update() {
    // Only these names are refreshed; any other parameter in the record keeps its value. Without a
    // mixer nothing changes.
    if (const auto mixer = GameManager::Instance()->Mixer())
        for (const char* name : {"MasterVolume", "MusicVolume", "SfxVolume", "VoiceVolume"})
            SetVolume(name, AudioUtils::GetVolume(*mixer, name));
}

void Options::LangOptions::Describe(Engine::Type<LangOptions>& type) {
    type.Field("LocaleCode", &LangOptions::_localeCode)
        .Field("AutoPlay", &LangOptions::_autoPlay)
        .Field("UseSubtitle", &LangOptions::_useSubtitle);
}

Options::LangOptions::LangOptions() {
    // Until localization is done there is no selection to rely on, so the code stays empty.
    if (Engine::Service<Engine::Localization>().IsDone())
        _localeCode = SelectedCode();
}

void Options::LangOptions::Apply() const {
    auto& localization = Engine::Service<Engine::Localization>();
    // Copies the whole record, since the callback may run after this one has changed or gone; it
    // applies the values as they were when Apply was called.
    const auto setUp = [&localization, options = *this] {
        localization.Select(localization.FindLocale(options._localeCode));
        // Auto play and pausing are opposites: _autoPlay true sets AllowPauseInTimeline to false,
        // and Update negates it back.
        Blackboard::Instance().AllowPauseInTimeline = !options._autoPlay;
        Blackboard::Instance().SetShowSubtitles(options._useSubtitle);
    };
    if (localization.IsDone())
        setUp();
    else
        localization.Initialized.AddOnce(nullptr, setUp);
}

void Options::LangOptions::Update() {
    // Becomes empty when no locale is selected.
    _localeCode = SelectedCode();
    _autoPlay = !Blackboard::Instance().AllowPauseInTimeline;
    _useSubtitle = Blackboard::Instance().ShowSubtitles();
    Engine::Log::Info("<b>OPTIONS</b>: Locale code has been updated: {}", _localeCode);
    Engine::Log::Info("<b>OPTIONS</b>: Auto play has been updated: {}", _autoPlay ? "True" : "False");
    Engine::Log::Info("<b>OPTIONS</b>: Subtitle usage has been updated: {}", _useSubtitle ? "True" : "False");
}

} // namespace Quorvel
