/*
 * Registers, under string names, the four clips of the sound set and the source, volume and four
 * play calls of the component that uses it. A name is a literal apart from its member, so renaming
 * a member leaves the registered name as it was.
 */
#include "game/sound/UIAudioBehaviour.h"

namespace Quorvel::SounfSystem {

void UIAudioSetup::Describe(Engine::Type<UIAudioSetup>& type) {
    type.Field("Hover", &UIAudioSetup::Hover)
        .Field("Clic", &UIAudioSetup::Clic)
        .Field("Open", &UIAudioSetup::Open)
        .Field("Close", &UIAudioSetup::Close);
}

void UIAudioBehaviour::Describe(Engine::Type<UIAudioBehaviour>& type) {
    type.Field("_setup", &UIAudioBehaviour::_setup)
        .Field("_source", &UIAudioBehaviour::_source)
        .Field("_volume", &UIAudioBehaviour::_volume)
        .Operation("Clic", &UIAudioBehaviour::Clic)
        .Operation("Hover", &UIAudioBehaviour::Hover)
        .Operation("Open", &UIAudioBehaviour::Open)
        .Operation("Close", &UIAudioBehaviour::Close);
}

} // namespace Quorvel::SounfSystem
