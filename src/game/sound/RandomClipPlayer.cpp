/*
 * On creation each group becomes a list of weighted elements under its id, and Play lets the
 * picker choose among them. The elements live as long as the component, so their weights carry
 * over from one Play to the next. Later changes to `_groups` have no effect.
 */
#include "game/sound/RandomClipPlayer.h"

namespace Quorvel {

void RandomClipPlayer::RandomAudioGroup::Describe(Engine::Type<RandomAudioGroup>& type) {
    type.Field("Id", &RandomAudioGroup::Id).Field("Clips", &RandomAudioGroup::Clips);
}

void RandomClipPlayer::Describe(Engine::Type<RandomClipPlayer>& type) {
    type.Field("_source", &RandomClipPlayer::_source)
        .Field("_volume", &RandomClipPlayer::_volume)
        .Field("_groups", &RandomClipPlayer::_groups)
        .Operation("Play", &RandomClipPlayer::Play);
}

void RandomClipPlayer::OnCreate() {
    for (const RandomAudioGroup& group : _groups) {
        // For an id already present nothing is inserted and `isNew` is false, so the loop adds no
        // clips from the repeated group.
        const auto [entry, isNew] = _elements.try_emplace(group.Id);
        for (std::size_t i = 0; isNew && i < group.Clips.size(); ++i)
            entry->second.emplace_back(std::make_shared<RandomAudioElement>())->Clip = group.Clips[i];
    }
}

void RandomClipPlayer::Play(const std::string& id) {
    const auto group = _elements.find(id);
    if (group == _elements.end())
        return;
    if (const auto element = WeightedRandomPicker::PickByDynamicWeight(group->second))
        _source->PlayOneShot(element->Clip, _volume);
}

} // namespace Quorvel
