#pragma once

#include "engine/render/Painter.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

/// Something that a canvas draws in its object's rectangle: parents first, then children in order.
class Graphic : public Component {
public:
    static void Describe(Type<Graphic>& type);

    /// `tint` is its colour under its material and the groups around it.
    virtual void Draw(Painter& painter, Color tint, Blend blend) = 0;

    RectTransform& GetRect() const;

    Color color;
    Ref<Material> material;
    /// Whether the pointer hits it, anywhere in its rectangle.
    bool blocksPointer = true;

protected:
    void OnCreate() override { GetRect(); }

private:
    mutable Ref<RectTransform> _rect;
};

} // namespace Engine
