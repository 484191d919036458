/*
 * Finds which mouth shape a source's sound is nearest to. Each update reduces the source's history
 * to a volume and a timbre, compares the timbre with the examples in the profile, and raises an
 * event once the report is filled. The one report is used over and over, so `Compare` depends on
 * the caller having emptied it. `VoiceProfile::OnValidate` ensures that each phoneme has an
 * example and that each example has the full number of coefficients.
 */
#include "engine/audio/LipSyncAnalyser.h"

#include "engine/audio/MelCepstrum.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float Quietest = -2.5f, Loudest = -1; // log10 of the raw volume

// Both spans must hold at least `Coefficients` numbers, as their sizes are not checked. The square
// root is left out because it would not change which example is nearest.
float SquaredDistance(std::span<const float> a, std::span<const float> b) {
    float sum = 0;
    for (std::size_t i = 0; i < MelCepstrum::Coefficients; ++i)
        sum += (a[i] - b[i]) * (a[i] - b[i]);
    return sum;
}

} // namespace

void VoiceProfile::Phoneme::Describe(Type<Phoneme>& type) {
    type.Field("name", &Phoneme::name).Field("timbres", &Phoneme::timbres);
}

void VoiceProfile::Describe(Type<VoiceProfile>& type) {
    type.Field("phonemes", &VoiceProfile::phonemes);
}

void VoiceProfile::OnValidate() {
    const auto isWhole = [](const auto& timbre) { return timbre.size() == MelCepstrum::Coefficients; };
    for (const Phoneme& phoneme : phonemes)
        if (phoneme.timbres.empty() || !std::ranges::all_of(phoneme.timbres, isWhole))
            throw Error("\"{}\" needs timbres of {} numbers each", phoneme.name, MelCepstrum::Coefficients);
}

void LipSyncReport::Describe(Type<LipSyncReport>& type) {
    type.Field("phoneme", &LipSyncReport::phoneme)
        .Field("volume", &LipSyncReport::volume)
        .Field("rawVolume", &LipSyncReport::rawVolume)
        .Field("ratios", &LipSyncReport::ratios);
}

void LipSyncAnalyser::Describe(Type<LipSyncAnalyser>& type) {
    type.Field("source", &LipSyncAnalyser::_source)
        .Field("profile", &LipSyncAnalyser::profile)
        .Field("onUpdate", &LipSyncAnalyser::_onUpdate)
        .Property("report", &LipSyncAnalyser::Report);
}

void LipSyncAnalyser::OnValidate() {
    // A source that was set by hand is kept; only a missing one is looked up.
    if (!_source)
        _source = Owner().Find<AudioSource>();
}

void LipSyncAnalyser::OnUpdate() {
    // A clear history means that nothing is playing, so the transform can be spared and the volume
    // is 0.
    const bool listens = _source && !_source->History().IsClear();
    const auto heard = listens ? Service<MelCepstrum>().Measure(_source->History()) : MelCepstrum::Measurement{};
    _report.rawVolume = heard.volume;
    // Loudness is judged on a logarithmic scale: a raw volume of 0.1 gives 1, and one of about
    // 0.018 lies halfway.
    _report.volume = InverseLerp(Quietest, Loudest, std::log10(heard.volume));
    _report.phoneme.clear();
    _report.ratios.clear();
    if (heard.volume > 0 && profile)
        Compare(heard.timbre);
    _onUpdate.Raise(this);
}

void LipSyncAnalyser::Compare(std::span<const float> timbre) {
    float best = 0, total = 0;
    for (const VoiceProfile::Phoneme& phoneme : profile->phonemes) {
        // The best example counts, not the average, so one phoneme can hold very different voices.
        float nearest = std::numeric_limits<float>::max();
        for (const auto& example : phoneme.timbres)
            nearest = std::min(nearest, SquaredDistance(timbre, example));
        // The small addend keeps a perfect match finite, at 1000. A second phoneme at distance
        // 0.099 gets 10, and the ratios become about 0.99 and 0.01.
        const float likeness = 1 / (nearest + 1e-3f);
        _report.ratios.emplace_back(phoneme.name, likeness);
        total += likeness;
        // On a tie the phoneme listed first stays.
        if (likeness > best) {
            best = likeness;
            _report.phoneme = phoneme.name;
        }
    }
    // An empty profile leaves no ratios, so the total of 0 is never divided by.
    for (auto& ratio : _report.ratios)
        ratio.second /= total;
}

} // namespace Engine
