#pragma once

#include "engine/core/Math.h"
#include "engine/video/TheoraStream.h"

#include <memory>
#include <span>

struct th_dec_ctx;

namespace Engine {

/// A reading head on a Theora stream.
class TheoraDecoder {
public:
    explicit TheoraDecoder(std::shared_ptr<const TheoraStream> stream);

    /// Decodes its way to the picture shown at a frame, in either direction. False when it is there already.
    bool MoveTo(std::int64_t frame);

    /// Writes the current picture, bottom row first.
    void CopyPixels(std::span<Color32> pixels) const;

private:
    std::shared_ptr<const TheoraStream> _stream;
    std::unique_ptr<th_dec_ctx, void (*)(th_dec_ctx*)> _context;
    int _left = 0, _top = 0;     // of the picture inside the padded frame
    std::ptrdiff_t _packet = -1; // the last one decoded
};

} // namespace Engine
