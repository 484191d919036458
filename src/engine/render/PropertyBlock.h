#pragma once

#include "engine/core/Math.h"
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// One renderer's own values, in place of those of the material that it shares with others.
class PropertyBlock {
public:
    /// Stands for the material's colour.
    static constexpr std::string_view ColorName = "_Color";

    void SetColor(std::string_view name, Color color) { _colors[std::string(name)] = color; }

    std::optional<Color> FindColor(std::string_view name) const {
        const auto found = _colors.find(name);
        return found == _colors.end() ? std::nullopt : std::optional(found->second);
    }

private:
    std::map<std::string, Color, std::less<>> _colors;
};

} // namespace Engine
