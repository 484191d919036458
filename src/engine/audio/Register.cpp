/*
 * Connects audio to the runtime: it registers the types, imports sound files as clips and has the
 * mix advanced by the engine's own steps.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/LipSyncAnalyser.h"
#include "engine/scene/Content.h"
#include "engine/scene/Runtime.h"

namespace Engine {

void RegisterAudio(Runtime& runtime) {
    Types& types = runtime.GetTypes();
    types.Add<AudioClip>().Add<AudioBus>().Add<AudioMixer>().Add<AudioSource>();
    types.Add<VoiceProfile>().Add<LipSyncAnalyser>();

    // One importer serves both endings, because `Sound` tells the formats apart by their first
    // bytes, not by the name.
    for (const char* ending : {".ogg", ".wav"}) {
        Service<Content>().AddImporter<AudioClip>(ending, [](const std::string& path) {
            return std::make_unique<AudioClip>(std::make_shared<std::string>(Service<Content>().ReadFile(path)));
        });
    }
    Service<Scenes>().Working.Add(nullptr, [] { Service<Audio>().MixAhead(); });
    runtime.AddStep(Phase::Sound, [] { Service<Audio>().Step(); });
}

} // namespace Engine
