#pragma once

#include "game/minigames/wisps/WavePart.h"

namespace Quorvel {

enum class Selection { Any, All };

/// Runs several phases at once, until any or all of them have ended.
class WavePartGroup final : public WavePart {
public:
    static void Describe(Engine::Type<WavePartGroup>& type);

    void Enter(WaveManager& manager) override;
    void Update() override;
    void Exit() override;

private:
    void OnValidate() override;
    bool Holds(const WavePart& part, std::vector<Engine::Ref<WavePart>>& seen) const;
    void CheckEnd(WavePart& part);

    std::vector<Engine::Ref<WavePart>> _waveParts;
    Selection _endsOnFinish = Selection::Any;
    std::size_t _endedPartCount = 0;
};

} // namespace Quorvel
