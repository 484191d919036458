/*
 * Decodes a Theora stream to RGBA pictures. The constructor sets up the decoder from the stream's
 * headers, `MoveTo` feeds it packets up to the wanted picture, and `CopyPixels` converts the
 * picture it then holds. `_packet` remembers the last packet fed, so moving forward a little
 * continues from there.
 */
#include "engine/video/TheoraDecoder.h"

#include "engine/core/Error.h"
#include "engine/video/TheoraHeaders.h"

#include <algorithm>

namespace Engine {
namespace {

std::uint8_t ToByte(int fixedPoint) {
    // The values carry 8 fraction bits, and the colour conversion can leave the byte range at both
    // ends.
    return static_cast<std::uint8_t>(std::clamp(fixedPoint >> 8, 0, 255));
}

} // namespace

TheoraDecoder::TheoraDecoder(std::shared_ptr<const TheoraStream> stream)
    : _stream(std::move(stream)), _context(nullptr, th_decode_free) {
    TheoraHeaders headers;
    headers.Read(_stream->headers);
    _context.reset(th_decode_alloc(&headers.info, headers.setup));
    if (!_context)
        throw Error("the video cannot be decoded");
    _left = static_cast<int>(headers.info.pic_x);
    _top = static_cast<int>(headers.info.pic_y);
}

bool TheoraDecoder::MoveTo(std::int64_t frame) {
    const auto& pictures = _stream->pictures;
    // Finds the last picture that starts at or before the frame, so `pictures` must be sorted by
    // frame and not empty. A frame before the first picture shows the first.
    const auto after = std::ranges::upper_bound(pictures, frame, {}, &TheoraStream::Packet::frame);
    const std::ptrdiff_t wanted = std::max<std::ptrdiff_t>(after - pictures.begin() - 1, 0);
    if (wanted == _packet)
        return false;

    std::ptrdiff_t next = wanted;
    // Walks back to a key picture or to the packet after the last one decoded, whichever is
    // nearer. With keys at 0 and 30 and 32 decoded, a move to 35 feeds 33 to 35, and one to 31
    // feeds 30 and 31.
    while (!pictures[next].isKey && next != _packet + 1)
        --next;
    for (; next <= wanted; ++next) {
        const ogg_packet packet = AsOggPacket(pictures[next]);
        th_decode_packetin(_context.get(), &packet, nullptr); // a bad packet leaves the last picture up
    }
    _packet = wanted;
    return true;
}

void TheoraDecoder::CopyPixels(std::span<Color32> pixels) const {
    th_ycbcr_buffer planes;
    th_decode_ycbcr_out(_context.get(), planes);
    // Used as shifts: 1 where the colour planes have half the resolution, so that columns 4 and 5
    // both read colour column 2.
    const int halfWidth = planes[1].width < planes[0].width, halfHeight = planes[1].height < planes[0].height;
    const int left = _left, right = _left + _stream->width;

    Color32* out = pixels.data();
    for (int y = _top + _stream->height - 1; y >= _top; --y) {
        const unsigned char* lumas = planes[0].data + y * planes[0].stride;
        const unsigned char* blues = planes[1].data + (y >> halfHeight) * planes[1].stride;
        const unsigned char* reds = planes[2].data + (y >> halfHeight) * planes[2].stride;
        for (int x = left; x < right; ++x, ++out) { // BT.601, studio range
            // The 128 rounds the later shift by 8. White at 235 gives 298 * 219 + 128 = 65390,
            // which becomes 255.
            const int luma = 298 * (lumas[x] - 16) + 128;
            const int blue = blues[x >> halfWidth] - 128, red = reds[x >> halfWidth] - 128;
            *out = {ToByte(luma + 409 * red), ToByte(luma - 100 * blue - 208 * red), ToByte(luma + 516 * blue), 255};
        }
    }
}

} // namespace Engine
