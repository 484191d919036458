// Prints the average timbre of each sound file given, one line of numbers a file.
// The media script builds the voice profiles from them, so they are measured exactly as the game measures.

#include "engine/audio/MelCepstrum.h"
#include "engine/audio/Voice.h"
#include "engine/core/Error.h"

#include <fmt/core.h>

#include <fstream>
#include <iterator>

namespace {

using namespace Engine;

constexpr float Voiced = 0.04f; // root mean square

void PrintTimbre(const char* path) {
    std::ifstream file(path, std::ios::binary);
    Voice voice;
    voice.SetSound(std::make_shared<Sound>(
        std::make_shared<std::string>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>())));

    MelCepstrum cepstrum;
    SampleHistory history;
    std::array<float, MelCepstrum::Coefficients> sum{};
    float count = 0;
    for (voice.Play(); voice.IsPlaying();) {
        std::array<float, BlockFrames> block{};
        voice.Mix(block);
        history.Append(block);
        const auto [volume, timbre] = cepstrum.Measure(history);
        if (volume < Voiced)
            continue;
        for (std::size_t n = 0; n < sum.size(); ++n)
            sum[n] += timbre[n];
        ++count;
    }
    if (count == 0)
        throw Error("it is too quiet");
    for (const float value : sum)
        fmt::print("{:.1f} ", value / count);
    fmt::print("\n");
}

} // namespace

int main(int count, char** arguments) {
    for (int i = 1; i < count; ++i) {
        try {
            PrintTimbre(arguments[i]);
        } catch (const std::exception& error) {
            fmt::print(stderr, "error: {}: {}\n", arguments[i], error.what());
            return 1;
        }
    }
}
