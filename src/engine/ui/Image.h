#pragma once

#include "engine/ui/Graphic.h"

namespace Engine {

/// A sprite in a rectangle, or without one a flat colour. A sprite with a border is nine-sliced: its corners keep
/// their size while its edges and its middle stretch.
class Image final : public Graphic {
public:
    enum class Fit { Stretch, Contain, Cover };
    enum class Side { Left, Bottom, Right, Top };

    static void Describe(Type<Image>& type);

    void Draw(Painter& painter, Color tint, Blend blend) override;

    Ref<Sprite> sprite;
    /// The last two keep the picture's shape: whole inside the rectangle, or over all of it and cut to it.
    Fit fit = Fit::Stretch;
    /// The share that is drawn, from 0 to 1.
    float fillAmount = 1;
    Side fillFrom = Side::Left;

private:
    Rect PictureArea(Rect rect, Vec2 pictureSize) const;
    Rect FilledPart(Rect area) const;
    void DrawSliced(Painter& painter, Rect area, Rect shown, Color tint, Blend blend) const;
};

} // namespace Engine
