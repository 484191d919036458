#pragma once

#include "engine/core/EditorEvent.h"
#include "engine/render/ParticleSystem.h"

namespace Quorvel {

/// Switches several particle systems together.
class ParticleSystemController final : public Engine::Component {
public:
    static void Describe(Engine::Type<ParticleSystemController>& type);

    void StartEmitting();
    void StopEmitting();
    /// Flips the state that is applied on every enabling; the other operations leave that state alone.
    void Toggle();
    void Emit(bool isEmitting);
    void EmitParticles(int count);
    /// A second call starts the time over.
    void EmitForSeconds(float duration);

private:
    void OnEnable() override { Emit(_emitting); }

    Engine::Routine EmitAWhile(float duration);

    std::vector<Engine::Ref<Engine::ParticleSystem>> _particleSystems;
    bool _emitting = false;
    Engine::EditorEvent<> _onStartEmitting, _onStopEmitting;
};

} // namespace Quorvel
