/*
 * Describes a graphic's fields and looks up its rectangle on first use, keeping it for later
 * calls.
 */
#include "engine/ui/Graphic.h"

namespace Engine {

void Graphic::Describe(Type<Graphic>& type) {
    type.Field("color", &Graphic::color)
        .Field("material", &Graphic::material)
        .Field("blocksPointer", &Graphic::blocksPointer);
}

RectTransform& Graphic::GetRect() const {
    if (!_rect)
        _rect = RectTransform::Of(Owner());
    return *_rect;
}

} // namespace Engine
