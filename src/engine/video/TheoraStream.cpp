/*
 * Cuts an Ogg file held in memory into its Theora packets and numbers the pictures by frame. One
 * pass over the pages does it: the first three packets become the headers and are parsed at once,
 * because dating the pictures after them needs the granule shift they carry. The size, rate and
 * sanity checks follow when the pass is over.
 */
#include "engine/video/TheoraStream.h"

#include "engine/audio/OggPages.h"
#include "engine/core/Error.h"
#include "engine/video/TheoraHeaders.h"

#include <memory>

namespace Engine {
namespace {

constexpr unsigned LargestSide = 8192;

bool Begins(const ogg_page& page, std::string_view signature) {
    const std::string_view body(reinterpret_cast<const char*>(page.body), page.body_len);
    return ogg_page_bos(&page) && body.starts_with(signature);
}

/// A granule position is the number of the last key frame, counted from 1, then the frames since.
std::int64_t FrameOf(std::int64_t granule, int shift) {
    // With a shift of 6, granule 323 is key frame 5 and 3 frames since, so 5 + 3 - 1 gives frame
    // 7, counted from 0.
    return (granule >> shift) + (granule & ((std::int64_t{1} << shift) - 1)) - 1;
}

} // namespace

TheoraStream::TheoraStream(std::string_view file) {
    ogg_stream_state stream{};
    // The stream starts zeroed, so clearing it is harmless even if no Theora stream was found, and
    // a throw below still frees it.
    const std::unique_ptr<ogg_stream_state, decltype(&ogg_stream_clear)> cleanUp(&stream, ogg_stream_clear);
    bool found = false;
    TheoraHeaders parsed;

    ForEachOggPage(file, [&](ogg_page& page) {
        hasSound |= Begins(page, "\x01vorbis");
        if (!found && Begins(page, "\x80theora"))
            found = ogg_stream_init(&stream, ogg_page_serialno(&page)) == 0;
        // Pages of other streams, such as the sound, carry another serial number and are refused
        // here.
        if (!found || ogg_stream_pagein(&stream, &page) != 0)
            return;

        const std::size_t firstOfPage = pictures.size();
        ogg_packet packet;
        while (const int got = ogg_stream_packetout(&stream, &packet)) {
            // A negative result means a gap in the page sequence.
            if (got < 0)
                throw Error("the file is damaged");
            const bool isHeader = headers.size() < TheoraHeaders::PacketCount;
            (isHeader ? headers : pictures)
                .push_back({{packet.packet, packet.packet + packet.bytes}, 0, th_packet_iskeyframe(&packet) == 1});
            if (isHeader && headers.size() == TheoraHeaders::PacketCount)
                parsed.Read(headers);
        }

        // A page dates its last picture only.
        const std::int64_t last = FrameOf(ogg_page_granulepos(&page), parsed.info.keyframe_granule_shift);
        // Counts back from the page's date: three pictures on a page dated 9 get 7, 8 and 9. The
        // lower bound keeps frame numbers rising even where the dates would overlap.
        for (std::size_t i = firstOfPage; i < pictures.size(); ++i)
            pictures[i].frame = std::max(last - static_cast<std::int64_t>(pictures.size() - 1 - i),
                                         i == 0 ? 0 : pictures[i - 1].frame + 1);
    });

    const th_info& info = parsed.info;
    if (pictures.empty() || !pictures.front().isKey || info.pic_width == 0 || info.pic_height == 0)
        throw Error("it holds no Theora pictures");
    if (info.frame_width > LargestSide || info.frame_height > LargestSide)
        throw Error("its pictures are larger than {} pixels", LargestSide);
    width = static_cast<int>(info.pic_width);
    height = static_cast<int>(info.pic_height);
    frameRate = static_cast<double>(info.fps_numerator) / info.fps_denominator;
}

} // namespace Engine
