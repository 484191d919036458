#pragma once

#include "engine/core/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Pixels with straight alpha. Row 0 is the bottom one, as y points up. The functions here throw on a bad file.
struct Picture {
    /// No side of a picture is longer.
    static constexpr int LongestSide = 8192;

    static Picture DecodePng(std::string_view bytes);
    /// The size that the drawing gives itself, without drawing it.
    static Vec2 MeasureSvg(std::string_view text);
    /// `scale` times its own size.
    static Picture DrawSvg(std::string_view text, float scale);

    std::string EncodePng() const;

    int width = 0, height = 0;
    std::vector<Color32> pixels;
};

} // namespace Engine
