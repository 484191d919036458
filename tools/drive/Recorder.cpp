/*
 * Keeps the samples handed to the speaker and turns them into the bytes of a WAV file. Queue
 * counts frames into the backlog even while nothing is recorded, and Save encodes all samples
 * gathered since the last Start.
 */
#include "drive/Recorder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Drive {

void Recorder::Queue(std::span<const float> samples) {
    if (backlog)
        *backlog += samples.size() / 2;
    if (_recording)
        _samples.insert(_samples.end(), samples.begin(), samples.end());
}

void Recorder::Start(std::string path) {
    _recording = true;
    _path = std::move(path);
    _samples.clear();
}

void Recorder::Save(Engine::Files& files) const {
    if (!_path.empty())
        files.Write(_path, EncodeWav(_samples, 2, Engine::MixRate));
}

std::string EncodeWav(std::span<const float> samples, int channels, int rate) {
    std::string file;
    const auto put = [&](std::int64_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            file += static_cast<char>(value >> 8 * i);
    };
    const std::int64_t dataSize = 2 * std::ssize(samples), frameSize = std::int64_t{2} * channels;
    file += "RIFF";
    // Counts all that follows this field: 4 bytes of "WAVE", 24 of format chunk, 8 of data header,
    // then the samples.
    put(36 + dataSize, 4);
    file += "WAVEfmt ";
    put(16, 4); // the size of what follows
    put(1, 2);  // integer samples
    put(channels, 2);
    put(rate, 4);
    put(rate * frameSize, 4);
    put(frameSize, 2);
    put(16, 2); // bits
    file += "data";
    put(dataSize, 4);
    // Full scale is lopsided: -1.0 becomes -32768, but 1.0 would become 32768 and wrap, so it is
    // clamped to 32767.
    for (const float sample : samples)
        put(std::clamp(std::lround(sample * 32768), -32768L, 32767L), 2);
    return file;
}

} // namespace Drive
