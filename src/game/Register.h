#pragma once

namespace Engine {
class Runtime;
}

namespace Quorvel {

/// Registers the engine, then every folder of the game and its start-up hook.
void RegisterGame(Engine::Runtime& runtime);

} // namespace Quorvel
