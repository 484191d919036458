/*
 * Holds a list of players and forwards each operation to them. Since a group is itself a player,
 * one call on a super group runs down the whole tree.
 */
#include "game/sound/AudioGroup.h"

#include <algorithm>

namespace Quorvel::SounfSystem {

using namespace Engine;

void AudioGroup::Describe(Type<AudioGroup>& type) {
    type.Field("_superGroup", &AudioGroup::_superGroup)
        .Property("_players", &AudioGroup::_players)
        .Operation("Play", &AudioGroup::Play)
        .Operation("Pause", &AudioGroup::Pause)
        .Operation("Stop", &AudioGroup::Stop);
}

void AudioGroup::OnValidate() {
    constexpr int deepest = 64;
    // The count includes this group, so a chain of 64 passes and a 65th group throws; without the
    // limit a circle would never end.
    int depth = 0;
    for (const AudioGroup* group = this; group; group = group->_superGroup.Get())
        if (++depth > deepest)
            throw Error("its super groups lead round in a circle");
}

void AudioGroup::Subscribe(Ref<Object> player) {
    // A player is listed once however often it subscribes, so one UnSubscribe removes it.
    if (std::find(_players.begin(), _players.end(), player) != _players.end())
        return;
    _players.push_back(player);
    if (_players.size() == 1 && _superGroup)
        _superGroup->Subscribe(this);
}

void AudioGroup::UnSubscribe(Ref<Object> player) {
    // The erased count matters: a stranger leaving an already empty group must not reach the super
    // group.
    if (std::erase(_players, player) > 0 && _players.empty() && _superGroup)
        _superGroup->UnSubscribe(this);
}

void AudioGroup::OnUnload() {
    _players.clear();
    if (_superGroup)
        _superGroup->UnSubscribe(this);
}

void AudioGroup::CallAll(void (IAudioPlayer::*operation)()) {
    // The loop walks a copy, because an operation may make players subscribe or unsubscribe and so
    // change the list.
    for (const Ref<Object>& entry : std::vector(_players))
        if (auto* player = entry.As<IAudioPlayer>())
            (player->*operation)();
}

} // namespace Quorvel::SounfSystem
