/*
 * Runs its parts side by side and turns their ends into one. Enter subscribes to and starts the
 * parts, Update passes each frame on, and CheckEnd decides when the group itself ends. Exit undoes
 * the subscriptions, and OnValidate rejects a group that contains itself, since these calls
 * recurse through nested groups.
 */
#include "game/minigames/wisps/WavePartGroup.h"

#include <algorithm>

namespace Quorvel {

void WavePartGroup::Describe(Engine::Type<WavePartGroup>& type) {
    type.Field("_waveParts", &WavePartGroup::_waveParts).Field("_endsOnFinish", &WavePartGroup::_endsOnFinish);
}

void WavePartGroup::OnValidate() {
    if (std::vector<Engine::Ref<WavePart>> seen; Holds(*this, seen)) {
        _waveParts.clear(); // or exiting it would never end either
        throw Engine::Error("_waveParts leads back to the group itself");
    }
}

// Searches depth first. `seen` is shared by the whole search, so a loop among nested groups that
// misses `part` still stops.
bool WavePartGroup::Holds(const WavePart& part, std::vector<Engine::Ref<WavePart>>& seen) const {
    for (const auto& held : _waveParts) {
        if (std::ranges::find(seen, held) != seen.end())
            continue;
        seen.push_back(held);
        const auto* group = held.As<WavePartGroup>();
        if (held.Get() == &part || (group && group->Holds(part, seen)))
            return true;
    }
    return false;
}

void WavePartGroup::Enter(WaveManager& manager) {
    // The count lives on the asset and would otherwise carry over from an earlier run.
    _endedPartCount = 0;
    for (const auto& part : _waveParts) {
        part->OnPartEnded.Add(this, &WavePartGroup::CheckEnd);
        part->Enter(manager);
    }
}

void WavePartGroup::Update() {
    for (const auto& part : _waveParts)
        part->Update();
}

void WavePartGroup::Exit() {
    for (const auto& part : _waveParts) {
        // Exit also runs at unload, entered or not, so an empty reference is passed over.
        if (!part)
            continue;
        // Unsubscribed first, so a part that ends during its own Exit no longer counts.
        part->OnPartEnded.RemoveAll(this);
        part->Exit();
    }
}

void WavePartGroup::CheckEnd(WavePart& part) {
    // First, because the end may enter this same group again, which subscribes afresh.
    part.OnPartEnded.Remove(this, &WavePartGroup::CheckEnd);
    // With All and three parts, the first two ends bring the count to 1 and 2, and the third
    // matches the size and ends the group. With Any the count is not touched.
    if (_endsOnFinish == Selection::Any || (_endsOnFinish == Selection::All && ++_endedPartCount == _waveParts.size()))
        End();
}

} // namespace Quorvel
