#pragma once

#include "game/world/paths/CustomPathFollower.h"

namespace Quorvel {

/// Raises an event as a follower passes each marked distance, at most one a frame.
class PathSteps final : public Engine::Component {
public:
    struct Step {
        static void Describe(Engine::Type<Step>& type);

        float Distance = 0;
        Engine::EditorEvent<> _onReached;
    };

    static void Describe(Engine::Type<PathSteps>& type);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void BeginTracking();
    void EndTracking() { StopRoutine("Watch"); }
    void FindNextStep(float from);
    Engine::Routine Watch();

    Engine::Ref<CustomPathFollower> _follower;
    std::vector<Step> _steps;
    std::optional<Step> _trackedStep;
};

} // namespace Quorvel
