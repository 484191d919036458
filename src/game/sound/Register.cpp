/*
 * Registers the sound types with the runtime and the jukebox's save adapter with the save store.
 * The store is fetched as a service, so it has to be available before this is called.
 */
#include "engine/scene/Runtime.h"
#include "engine/store/SaveStore.h"
#include "game/sound/AmbiancePlayer.h"
#include "game/sound/AudioFader.h"
#include "game/sound/AudioFalloffBox.h"
#include "game/sound/AudioLevelDriver.h"
#include "game/sound/AudioMixerController.h"
#include "game/sound/AudioPlayer.h"
#include "game/sound/ClipSynchronizer.h"
#include "game/sound/InfinitSoundPlayer.h"
#include "game/sound/Jukebox.h"
#include "game/sound/RandomClipPlayer.h"
#include "game/sound/SoundManager.h"
#include "game/sound/UIAudioBehaviour.h"

namespace Quorvel {

void RegisterSound(Engine::Runtime& runtime) {
    using namespace SounfSystem;
    Engine::Types& types = runtime.GetTypes();
    types.Add<SoundManager>().Add<Jukebox>().Add<AmbiancePlayer>().Add<ClipSynchronizer>();
    // AudioPlayer is abstract but is listed too, ahead of the two players whose Describe names it
    // as their base.
    types.Add<AudioGroup>().Add<AudioPlayer>().Add<SingleAudioPlayer>().Add<InLoopOutAudioPlayer>();
    types.Add<AudioFadeIn>().Add<AudioFadeOut>().Add<RandomPitchModulator>().Add<MultiSkeletonEventAudioPlayer>();
    types.Add<UIAudioSetup>().Add<UIAudioBehaviour>().Add<AudioMixerController>().Add<AudioFader>();
    types.Add<AudioFalloffBox>()
        .Add<RandomClipPlayer>()
        .Add<InfinitSoundPlayer>()
        .Add<Pravik::Audio::AudioLevelDriver>();
    // The adapter picks its field by the string "_playingIndex", the same one that
    // Jukebox::Describe registers, so a rename has to change both.
    Engine::Service<Engine::SaveStore>().AddAdapter<JukeboxSaveAdapter>();
}

} // namespace Quorvel
