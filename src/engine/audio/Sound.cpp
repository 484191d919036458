/*
 * Keeps a sound file's bytes, checks them once on construction and opens reading heads on them.
 * Long sounds are decoded from the file as they are read. Short ones are decoded whole on the
 * first `Open`, and all later heads share those samples.
 */
#include "engine/audio/Sound.h"

#include "engine/audio/OggPages.h"
#include "engine/core/Error.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr double LongestDecoded = 8; // seconds
constexpr int HighestRate = 384000;

class MemoryDecoder final : public Decoder {
public:
    MemoryDecoder(const SoundFormat& format, std::shared_ptr<const std::vector<float>> samples)
        : _samples(std::move(samples)) {
        _format = format;
    }

    // Nothing is checked here, so the caller must stay inside the sound. Frame 100 of a stereo
    // sound starts at sample 200.
    void Read(std::int64_t first, std::span<float> out) override {
        std::copy_n(_samples->begin() + first * _format.channels, out.size(), out.begin());
    }

private:
    // Shared, so that a head can go on reading after its sound is gone.
    std::shared_ptr<const std::vector<float>> _samples;
};

bool IsOgg(const std::string& file) {
    return file.starts_with("OggS");
}

} // namespace

Sound::Sound(FileBytes file) : _file(std::move(file)) {
    // The visitor does nothing: the walk is made for its errors, so that a damaged or shortened
    // file fails on loading and not in the middle of playing.
    if (IsOgg(*_file))
        ForEachOggPage(*_file, [](ogg_page&) {});
    // Opening a decoder also proves that the file is of a kind that can be decoded, as it throws
    // otherwise.
    _format = OpenFile()->Format();
    if (_format.rate <= 0 || _format.rate > HighestRate)
        throw Error("{} is not a usable sample rate", _format.rate);
    if (_format.frames <= 0)
        throw Error("it holds no samples");
}

std::unique_ptr<Decoder> Sound::Open() {
    // A sound of exactly 8 seconds is still kept in memory.
    if (Length() > LongestDecoded)
        return OpenFile();
    if (!_decoded) {
        _decoded = std::make_shared<std::vector<float>>(_format.frames * _format.channels);
        OpenFile()->Read(0, *_decoded);
    }
    return std::make_unique<MemoryDecoder>(_format, _decoded);
}

std::unique_ptr<Decoder> Sound::OpenFile() const {
    return IsOgg(*_file) ? OpenVorbis(_file) : OpenWav(_file);
}

} // namespace Engine
