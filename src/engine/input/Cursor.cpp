/*
 * Gives the host a mouse pointer copied from a texture, or one without pixels when there is no
 * picture.
 */
#include "engine/input/Cursor.h"

#include "engine/host/Host.h"

namespace Engine {

void SetCursor(Texture* picture, Vec2 hotspot) {
    Host::Cursor cursor;
    if (picture) {
        const Picture& source = picture->Pixels();
        cursor = {source.width, source.height, {}, hotspot};
        // Copies rows from last to first, since the cursor wants its top row first: of two rows,
        // the second goes in before the first.
        for (auto row = source.pixels.end(); row != source.pixels.begin(); row -= source.width)
            cursor.pixels.insert(cursor.pixels.end(), row - source.width, row);
    }
    GetHost().SetCursor(cursor);
}

} // namespace Engine
