/*
 * Registers the navigation types and steps every agent in the roster during the simulation phase,
 * each guarded so that a failing one does not stop the rest.
 */
#include "engine/core/Roster.h"
#include "engine/navigation/BezierPath.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Runtime.h"

namespace Engine {

void RegisterNavigation(Runtime& runtime) {
    runtime.GetTypes().Add<NavMesh>().Add<NavAgent>().Add<BezierPath>();
    runtime.AddStep(Phase::Simulate, [] {
        Service<Roster<NavAgent>>().ForEach(
            [](NavAgent& agent) { Guarded(&agent, [&] { agent.Step(Time::Delta()); }); });
    });
}

} // namespace Engine
