/*
 * Adds the wisp minigame's types to the runtime's registry: the wisps with their animators, the
 * pipes and zones, the wave parts, and the hammer and cinematic classes.
 */
#include "engine/scene/Runtime.h"
#include "game/minigames/wisps/KingSpawnerWavePart.h"
#include "game/minigames/wisps/PlayerHit.h"
#include "game/minigames/wisps/SpawnerWavePart.h"
#include "game/minigames/wisps/SwingVisuals.h"
#include "game/minigames/wisps/WASCinematicManager.h"
#include "game/minigames/wisps/WASManager.h"
#include "game/minigames/wisps/WaveManager.h"
#include "game/minigames/wisps/WavePartGroup.h"
#include "game/minigames/wisps/WispKingAnimator.h"

namespace Quorvel {

void RegisterWisps(Engine::Runtime& runtime) {
    Engine::Types& types = runtime.GetTypes();
    // Wisp comes ahead of the classes derived from it, such as NinjaWisp, whose description names
    // it as its base.
    types.Add<WispParmeters>().Add<WispList>().Add<Wisp>().Add<LesserWisp>();
    types.Add<SimpleWisp>().Add<HeavyWisp>().Add<NinjaWisp>().Add<WispKing>();
    types.Add<SimpleWispAnimator>().Add<HeavyWispAnimator>().Add<NinjaWispAnimator>().Add<WispKingAnimator>();
    // RandomSpawnerSelector stands here without SpawnType, the abstract base that the wave parts'
    // fields refer to.
    types.Add<Pipe>().Add<HitZone>().Add<RandomSpawnerSelector>().Add<PopulationGenerator>();
    types.Add<WASManager>().Add<WaveManager>().Add<SpawnerWavePart>().Add<KingSpawnerWavePart>().Add<WavePartGroup>();
    types.Add<PlayerHit>().Add<HammerVisual>().Add<CharlieVisual>().Add<WASCinematicManager>();
}

} // namespace Quorvel
