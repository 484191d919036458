#pragma once

#include "engine/render/Texture.h"

namespace Engine {

/// Gives the mouse pointer a picture, or with null the system's own. The hotspot is in pixels from its top left.
void SetCursor(Texture* picture, Vec2 hotspot);

} // namespace Engine
