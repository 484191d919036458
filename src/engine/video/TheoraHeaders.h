#pragma once

#include "engine/video/TheoraStream.h"

#include <theora/theoradec.h>

namespace Engine {

/// What the first packets of a Theora stream say about the rest.
struct TheoraHeaders {
    static constexpr std::size_t PacketCount = 3;

    TheoraHeaders();
    TheoraHeaders(const TheoraHeaders&) = delete;
    ~TheoraHeaders();

    /// Throws unless the packets are a stream's headers.
    void Read(const std::vector<TheoraStream::Packet>& packets);

    th_info info;
    th_comment comment;
    th_setup_info* setup = nullptr;
};

ogg_packet AsOggPacket(const TheoraStream::Packet& packet);

} // namespace Engine
