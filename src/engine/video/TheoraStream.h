#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine {

/// The still encoded pictures of an Ogg Theora file, indexed for seeking.
struct TheoraStream {
    struct Packet {
        std::vector<unsigned char> bytes;
        std::int64_t frame = 0; // a picture that does not change may leave frames without a packet
        bool isKey = false;
    };

    /// Throws when the file is damaged, cut short or holds no pictures.
    explicit TheoraStream(std::string_view file);

    /// Seconds until the last picture has been shown.
    double Length() const { return static_cast<double>(pictures.back().frame + 1) / frameRate; }

    std::vector<Packet> headers, pictures;
    int width = 0, height = 0;
    double frameRate = 0;
    bool hasSound = false;
};

} // namespace Engine
