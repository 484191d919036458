/*
 * Measures two costs of playback: a frame in which many looping voices drive animated mouths, and
 * the decoding of one film picture. Both set up their stage and buffers first, so that Measure
 * sees only the repeated work.
 */
#include "Allocations.h"
#include "engine/audio/AudioSource.h"
#include "engine/video/TheoraDecoder.h"
#include "engine/video/VideoClip.h"
#include "support/Stage.h"

namespace {

/// A frame of that many talking characters. "share" is the part of the time they play that it takes.
void VoicesWithLipSync(benchmark::State& state) {
    std::string speakers;
    // The index is both the speaker's id and the target of its analyser's event, so each voice
    // moves its own mouth.
    for (int i = 0; i < state.range(0); ++i)
        speakers += fmt::format(R"({0}{{"name": "Speaker", "id": "{1}", "components": [
            {{"type": "SkeletonAnimation", "skeleton": "skeletons/neighbour.json"}},
            {{"type": "AudioSource", "clip": "sound/voice/en/neighbour.lantern.ogg", "output": "sound/mixer.json#voices",
              "loop": true, "playOnEnable": true, "volume": 0.1}},
            {{"type": "LipSyncAnalyser", "profile": "sound/voice/en/profile.json",
              "onUpdate": [{{"target": "#{1}", "call": "SkeletonLipSync.OnLipSyncUpdate"}}]}},
            {{"type": "SkeletonLipSync", "mouthLayer": 5, "MoodLibrary": "sound/mouths.json", "Mood": "Normal"}}]}})",
                                i ? "," : "", i);
    Testing::Stage stage(Testing::Stage::Bundled);
    stage.Start("[" + speakers + "]");
    double time = 0;
    // Each voice starts 0.13 s further on than the one before, up to 4.16 s for 32, so that they
    // do not run in step.
    for (const auto& source : Engine::FindAll<Engine::AudioSource>())
        source->SetTime(time += 0.13);
    stage.Seconds(1);
    Bench::Measure(state, [&] { stage.Frames(); });
    // The inverted rate gives the time per iteration divided by the length of a frame. At 50
    // frames a second, for example, 1 ms of work would be a share of 0.05.
    state.counters["share"] = {1.0 / Drive::Driver::FramesPerSecond,
                               benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert};
}
BENCHMARK(VoicesWithLipSync)->Arg(32);

/// Decoding one picture of the ending's film into pixels.
void VideoPicture(benchmark::State& state) {
    Testing::Stage stage(Testing::Stage::Bundled);
    stage.Start();
    const auto stream = stage.Asset<Engine::VideoClip>("video/ending.ogv").pictures;
    Engine::TheoraDecoder decoder(stream);
    std::vector<Engine::Color32> pixels(static_cast<std::size_t>(stream->width) * stream->height);
    std::int64_t frame = 0;
    Bench::Measure(state, [&] {
        // Goes forward one frame at a time, as in playing, and starts again at 0 before the last
        // frame's number: if that is 99, it asks for 0 to 98.
        decoder.MoveTo(frame++ % stream->pictures.back().frame);
        decoder.CopyPixels(pixels);
    });
}
BENCHMARK(VideoPicture);

} // namespace
