#pragma once

namespace Engine {

class Runtime;

/// Registers the types and the frame steps of every folder of the engine.
void RegisterEngine(Runtime& runtime);

} // namespace Engine
