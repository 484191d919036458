#include "game/minigames/wisps/WavePartGroup.h"

namespace Quorvel {

void WavePartGroup::Describe(Engine::Type<WavePartGroup>& type) {
    type.Field("_waveParts", &WavePartGroup::_waveParts).Field("_endsOnFinish", &WavePartGroup::_endsOnFinish);
}

void WavePartGroup::Enter(WaveManager& manager) {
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
        if (!part)
            continue;
        part->OnPartEnded.RemoveAll(this);
        part->Exit();
    }
}

void WavePartGroup::CheckEnd(WavePart& part) {
    // First, because the end may enter this same group again, which subscribes afresh.
    part.OnPartEnded.Remove(this, &WavePartGroup::CheckEnd);
    if (_endsOnFinish == Selection::Any || (_endsOnFinish == Selection::All && ++_endedPartCount == _waveParts.size()))
        End();
}

} // namespace Quorvel
