/*
 * Parses the header packets of a Theora stream into the library's structures and frees them with
 * the object, also when `Read` throws.
 */
#include "engine/video/TheoraHeaders.h"

#include "engine/core/Error.h"

namespace Engine {

TheoraHeaders::TheoraHeaders() {
    th_info_init(&info);
    th_comment_init(&comment);
}

TheoraHeaders::~TheoraHeaders() {
    th_setup_free(setup);
    th_comment_clear(&comment);
    th_info_clear(&info);
}

void TheoraHeaders::Read(const std::vector<TheoraStream::Packet>& packets) {
    for (const auto& packet : packets) {
        ogg_packet header = AsOggPacket(packet);
        // The library expects the stream's first packet to be marked as its beginning.
        header.b_o_s = &packet == &packets.front();
        // Zero means a packet of picture data, which has no place among the headers.
        if (th_decode_headerin(&info, &comment, &setup, &header) <= 0)
            throw Error("its Theora headers are damaged");
    }
}

// The result borrows the packet's bytes, so the packet must outlive its use. A granule position of
// -1 means none is known.
ogg_packet AsOggPacket(const TheoraStream::Packet& packet) {
    ogg_packet result{};
    result.packet = const_cast<unsigned char*>(packet.bytes.data()); // the library only reads it
    result.bytes = static_cast<long>(packet.bytes.size());
    result.granulepos = -1;
    return result;
}

} // namespace Engine
