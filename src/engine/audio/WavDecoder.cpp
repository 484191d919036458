/*
 * Reads uncompressed WAV samples straight from the file's bytes. The constructor finds the format
 * and data chunks and checks the encoding; `Read` then computes where a sample lies and converts
 * it to a float, with no state carried from one read to the next.
 */
#include "engine/audio/Decoder.h"

#include "engine/core/Error.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string_view>

namespace Engine {
namespace {

constexpr std::uint32_t IntegerSamples = 1, FloatSamples = 3, ExtendedFormat = 0xfffe;

std::uint32_t LittleEndian(std::string_view bytes, std::size_t offset, std::size_t size) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < size; ++i)
        value |= std::uint32_t{static_cast<unsigned char>(bytes[offset + i])} << 8 * i;
    return value;
}

std::string_view FindChunk(std::string_view file, std::string_view name) {
    // Chunks start after the 12-byte RIFF header, each with a 4-byte name and a 4-byte size, and
    // an odd size is followed by a pad byte. A chunk of 5 bytes at 12 puts the next at 12 + 8 + 5
    // + 1 = 26.
    for (std::size_t offset = 12; offset + 8 <= file.size();) {
        const std::size_t size = LittleEndian(file, offset + 4, 4);
        if (offset + 8 + size > file.size())
            break;
        if (file.substr(offset, 4) == name)
            return file.substr(offset + 8, size);
        offset += 8 + size + size % 2;
    }
    throw Error("the file is cut short");
}

class WavDecoder final : public Decoder {
public:
    explicit WavDecoder(FileBytes file) : _file(std::move(file)) {
        if (_file->size() < 12 || !_file->starts_with("RIFF") || _file->compare(8, 4, "WAVE") != 0)
            throw Error("not an Ogg or WAV file");
        const std::string_view header = FindChunk(*_file, "fmt ");
        if (header.size() < 16)
            throw Error("the file is damaged");
        std::uint32_t encoding = LittleEndian(header, 0, 2);
        // The extended header keeps the real encoding in the first two bytes of its subformat, at
        // offset 24.
        if (encoding == ExtendedFormat && header.size() >= 26)
            encoding = LittleEndian(header, 24, 2);
        const int channels = static_cast<int>(LittleEndian(header, 2, 2));
        _sampleSize = LittleEndian(header, 14, 2) / 8;
        _floats = encoding == FloatSamples && _sampleSize == 4;
        if (channels == 0 || !(_floats || (encoding == IntegerSamples && _sampleSize >= 1 && _sampleSize <= 4)))
            throw Error("its samples are neither integers nor 32-bit floats");
        _frameSize = _sampleSize * channels;
        // A view into the bytes of `_file`, which must therefore be held as long as the decoder
        // lives.
        _samples = FindChunk(*_file, "data");
        _format = {static_cast<int>(LittleEndian(header, 4, 4)), std::min(channels, 2),
                   static_cast<std::int64_t>(_samples.size() / _frameSize)};
    }

    void Read(std::int64_t first, std::span<float> out) override {
        // Steps by the file's full frame but takes only its first `_format.channels` samples: in
        // 16-bit sound of six channels, read from frame 0, `out[5]` is frame 2, channel 1, at byte
        // 2 * 12 + 2 = 26. The range must lie within the sound.
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] = Sample((first + i / _format.channels) * _frameSize + i % _format.channels * _sampleSize);
    }

private:
    float Sample(std::size_t offset) const {
        const std::uint32_t bits = LittleEndian(_samples, offset, _sampleSize);
        if (_floats) {
            const float value = std::bit_cast<float>(bits);
            return std::isfinite(value) ? std::clamp(value, -1.0f, 1.0f) : 0;
        }
        if (_sampleSize == 1) // the one unsigned size
            return static_cast<float>(bits) / 128 - 1;
        // Shifting the sample to the top puts its sign bit in place, and one scale then fits the
        // signed sizes: 16-bit 0xc000 becomes 0xc0000000, which is -0.5.
        return static_cast<float>(static_cast<std::int32_t>(bits << (32 - 8 * _sampleSize))) * 0x1p-31f;
    }

    FileBytes _file;
    std::string_view _samples;
    std::size_t _sampleSize = 0, _frameSize = 0; // bytes
    bool _floats = false;
};

} // namespace

std::unique_ptr<Decoder> OpenWav(FileBytes file) {
    return std::make_unique<WavDecoder>(std::move(file));
}

} // namespace Engine
