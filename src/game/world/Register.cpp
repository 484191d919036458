/*
 * Adds the world's component and data types to the runtime's type registry, grouped by area:
 * depth, camera, effects, paths and props, characters and steering, skeletons. It creates no
 * objects and, unlike RegisterUtil, adds no save adapters. A new type needs both its header above
 * and an Add in its group.
 */
#include "engine/scene/Runtime.h"
#include "game/world/camera/LevelParallax.h"
#include "game/world/camera/MixingCamreController.h"
#include "game/world/camera/ParallaxManager.h"
#include "game/world/camera/ViewportController.h"
#include "game/world/characters/CharacterFollower.h"
#include "game/world/characters/CharacterGraphicController.h"
#include "game/world/depth/DepthMapScaler.h"
#include "game/world/depth/DiagonalSorter.h"
#include "game/world/depth/SpriteOrderer.h"
#include "game/world/depth/ZScaler.h"
#include "game/world/effects/KinematicObjectFollow.h"
#include "game/world/effects/ParticleSystemController.h"
#include "game/world/effects/Pulse.h"
#include "game/world/effects/SpriteMaskAnimator.h"
#include "game/world/effects/SpriteTintShift.h"
#include "game/world/paths/PathSteps.h"
#include "game/world/props/AssetPlacer.h"
#include "game/world/props/Blinker.h"
#include "game/world/props/TrafficLight.h"
#include "game/world/skeletons/BoneConstraint.h"
#include "game/world/skeletons/CustomBoneFollower.h"
#include "game/world/skeletons/PartsRendererCustomMaterials.h"
#include "game/world/skeletons/SkeletonAnimationManipulator.h"
#include "game/world/skeletons/SkeletonEventHandler.h"
#include "game/world/skeletons/SkeletonVariator.h"
#include "game/world/steering/ClickController.h"
#include "game/world/steering/GamepadMovement.h"

namespace Quorvel {

void RegisterWorld(Engine::Runtime& runtime) {
    // Held by reference, so that the additions land in the runtime's own registry.
    Engine::Types& types = runtime.GetTypes();
    types.Add<TextureBasedDepthMap>().Add<YBasedDepthMap>().Add<DepthMapScaler>().Add<ZScaler>();
    // The two diagonal types are given their names explicitly; the orderer before them relies on
    // the default.
    types.Add<SpriteOrderer>()
        .Add<DiagonalRenderer>("DiagonalRenderer")
        .Add<DiagonalSortingGroup>("DiagonalSortingGroup");

    types.Add<ViewportController>().Add<MixingCamreController>().Add<ParallaxManager>().Add<ParallaxItem>();
    // Shares its class name with the ParallaxManager added just above, so the qualified name tells
    // the two entries apart.
    types.Add<Pravik::CameraUtils::ParallaxManager>("Pravik.CameraUtils.ParallaxManager");
    // No other type in this list has this class name, so it goes in without an explicit one.
    types.Add<Pravik::CameraUtils::ParallaxObject>();

    types.Add<ParticleSystemController>().Add<PulseBase>().Add<LightPulse>().Add<ScalePulse>();
    types.Add<KinematicObjectFollow>().Add<SpriteTintShift>().Add<Pravik::Animations::SpriteMaskAnimator>();

    types.Add<CustomPathFollower>().Add<PathSteps>();
    // The first two come from another namespace but need no qualified name here, as their class
    // names occur once in this list.
    types.Add<Zembrolin::Props::Blinker>().Add<Zembrolin::Props::TrafficLight>().Add<AssetPlacer>();

    types.Add<PlayerController>().Add<CharacterGraphicController>().Add<CharacterFollower>();
    types.Add<ClickController>().Add<GamepadMovement>();

    types.Add<SkeletonAnimationManipulator>().Add<SkeletonEventHandler>();
    types.Add<SkeletonVariator>().Add<SkeletonVariatorNodeData>();
    types.Add<BoneConstraint>().Add<CustomBoneFollower>().Add<PartsRendererCustomMaterials>();
}

} // namespace Quorvel
