/*
 * Adds the cable and drawing minigames' types to the runtime's type registry, without the wisp
 * ones that RegisterMinigames also adds. BrushSettings, ColorButtonHandler and ColorPreset have no
 * include of their own name here; they come in through the headers that are listed.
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

namespace Quorvel {

void RegisterWorkshop(Engine::Runtime& runtime) {
    using namespace Pravik::Drawing;
    runtime.GetTypes()
        .Add<CableBodyBehaviour>()
        .Add<CableHeadBehaviour>()
        .Add<CableMovementBehaviour>()
        .Add<CableReceiverBehaviour>()
        .Add<CableSpawner>()
        .Add<LightBulb>()
        .Add<PanelManager>()
        .Add<BrushSettingButton>()
        .Add<BrushSettings>()
        .Add<ColorButtonHandler>()
        .Add<ColorPreset>()
        .Add<DrawableImage>()
        .Add<TextureLoader>();
}

} // namespace Quorvel
