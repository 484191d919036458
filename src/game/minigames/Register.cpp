/*
 * Adds the types of the wisp, cable and drawing minigames to the runtime's type registry. The
 * statements are grouped by game, in that order. RegisterWorkshop lists cable and drawing types as
 * well, so a new type in those two groups has to be considered for both functions.
 */
#include "engine/scene/Runtime.h"
#include "game/minigames/cables/CableBodyBehaviour.h"
#include "game/minigames/cables/CableHeadBehaviour.h"
#include "game/minigames/cables/CableMovementBehaviour.h"
#include "game/minigames/cables/CableReceiverBehaviour.h"
#include "game/minigames/cables/CableSpawner.h"
#include "game/minigames/cables/LightBulb.h"
#include "game/minigames/cables/PanelManager.h"
#include "game/minigames/drawing/BrushSettingButton.h"
#include "game/minigames/drawing/DrawableImage.h"
#include "game/minigames/drawing/TextureLoader.h"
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

void RegisterMinigames(Engine::Runtime& runtime) {
    using namespace Pravik::Drawing;
    Engine::Types& types = runtime.GetTypes();
    // Several of these types, such as WispList and HitZone, have no include of their own name
    // above. Their declarations come in through the headers that are listed, so dropping an
    // include can break a type that it does not name.
    types.Add<WispParmeters>().Add<WispList>().Add<Wisp>().Add<LesserWisp>();
    types.Add<SimpleWisp>().Add<HeavyWisp>().Add<NinjaWisp>().Add<WispKing>();
    types.Add<SimpleWispAnimator>().Add<HeavyWispAnimator>().Add<NinjaWispAnimator>().Add<WispKingAnimator>();
    types.Add<Pipe>().Add<HitZone>().Add<RandomSpawnerSelector>().Add<PopulationGenerator>();
    types.Add<WASManager>().Add<WaveManager>().Add<SpawnerWavePart>().Add<KingSpawnerWavePart>().Add<WavePartGroup>();
    types.Add<PlayerHit>().Add<HammerVisual>().Add<CharlieVisual>().Add<WASCinematicManager>();

    // RegisterWorkshop registers the same seven cable types.
    types.Add<CableBodyBehaviour>().Add<CableHeadBehaviour>().Add<CableMovementBehaviour>();
    types.Add<CableReceiverBehaviour>().Add<CableSpawner>().Add<LightBulb>().Add<PanelManager>();

    types.Add<BrushSettings>().Add<BrushSettingButton>().Add<ColorButtonHandler>().Add<ColorPreset>();
    types.Add<AbstractDrawable>().Add<DrawableImage>().Add<TextureLoader>();
}

} // namespace Quorvel
