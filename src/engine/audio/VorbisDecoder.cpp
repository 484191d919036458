/*
 * Decodes Ogg Vorbis from bytes in memory: vorbisfile pulls its input through callbacks that move
 * a cursor over the file, and `Read` hands out interleaved floats for a range of frames. Reads
 * that follow on from each other simply go on decoding, and others seek first.
 */
#include "engine/audio/Decoder.h"

#include "engine/core/Error.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>

namespace Engine {
namespace {

class VorbisDecoder final : public Decoder {
public:
    explicit VorbisDecoder(FileBytes file) : _file(std::move(file)) {
        // The callbacks get `this` back as `decoder`, so the object must stay where it was built.
        // They need no close function, as `_file` holds the bytes.
        if (ov_open_callbacks(this, &_vorbis, nullptr, 0, {ReadBytes, SeekBytes, nullptr, TellBytes}) != 0)
            throw Error("it holds no Vorbis sound");
        const vorbis_info& info = *ov_info(&_vorbis, 0);
        // Channels past the second are dropped, and rate and length are those of link 0, the first
        // stream of a chained file.
        _format = {static_cast<int>(info.rate), std::min(info.channels, 2), ov_pcm_total(&_vorbis, 0)};
    }
    VorbisDecoder(const VorbisDecoder&) = delete;
    ~VorbisDecoder() override { ov_clear(&_vorbis); }

    void Read(std::int64_t first, std::span<float> out) override {
        const int channels = _format.channels;
        const bool positioned = first == _next || ov_pcm_seek(&_vorbis, first) == 0;
        _next = first + std::ssize(out) / channels;
        while (positioned && !out.empty()) {
            float** planes = nullptr;
            int link = 0;
            // One call may give fewer frames than asked for, so the loop goes on until `out` is
            // full, the data ends or fails, or a second link begins.
            const long frames = ov_read_float(&_vorbis, &planes, static_cast<int>(out.size()) / channels, &link);
            if (frames <= 0 || link != 0)
                break;
            for (int channel = 0; channel < channels; ++channel)
                for (long frame = 0; frame < frames; ++frame)
                    out[frame * channels + channel] = planes[channel][frame];
            out = out.subspan(frames * channels);
        }
        // Silence takes whatever was not decoded, so a failed seek gives a whole block of it.
        std::ranges::fill(out, 0.0f);
    }

private:
    static std::size_t ReadBytes(void* to, std::size_t size, std::size_t count, void* decoder) {
        auto& self = *static_cast<VorbisDecoder*>(decoder);
        // `copy` throws for an offset beyond the end, which `SeekBytes` rules out by refusing such
        // targets.
        const std::size_t copied = self._file->copy(static_cast<char*>(to), size * count, self._offset);
        self._offset += copied;
        return copied / size;
    }

    static int SeekBytes(void* decoder, ogg_int64_t offset, int from) {
        auto& self = *static_cast<VorbisDecoder*>(decoder);
        const ogg_int64_t size = std::ssize(*self._file);
        offset += from == SEEK_SET ? 0 : from == SEEK_CUR ? TellBytes(decoder) : size;
        if (offset < 0 || offset > size)
            return -1;
        self._offset = offset;
        return 0;
    }

    static long TellBytes(void* decoder) { return static_cast<long>(static_cast<VorbisDecoder*>(decoder)->_offset); }

    FileBytes _file;
    std::size_t _offset = 0;
    std::int64_t _next = 0; // the frame that decoding gives next
    OggVorbis_File _vorbis{};
};

} // namespace

std::unique_ptr<Decoder> OpenVorbis(FileBytes file) {
    return std::make_unique<VorbisDecoder>(std::move(file));
}

} // namespace Engine
