/*
 * Registers the collider types with the runtime and brings trigger contacts up to date in each
 * fixed step.
 */
#include "engine/physics/Contacts.h"
#include "engine/scene/Runtime.h"

namespace Engine {

void RegisterPhysics(Runtime& runtime) {
    Types& types = runtime.GetTypes();
    types.Add<Collider>().Add<BoxCollider>().Add<CircleCollider>().Add<PolygonCollider>().Add<CompositeCollider>();
    runtime.AddStep(Phase::Fixed, [] { Service<Contacts>().Step(); });
}

} // namespace Engine
