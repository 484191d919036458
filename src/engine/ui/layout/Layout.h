#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine {

/// A component that knows how much room its object needs.
class LayoutContent {
public:
    /// The height is asked for once the width is settled.
    virtual float PreferredLength(Axis axis) = 0;

protected:
    ~LayoutContent() = default;
};

/// Layouts are rebuilt before drawing, in each frame in which a size, a text or the hierarchy changed.
namespace Layout {

/// At once, for the rectangle and all that is active below it.
void Rebuild(RectTransform& rect);

/// For a change that the layout cannot see by itself.
void MarkStale();
bool IsStale();
void MarkFresh();

/// What the object's content asks for; without any, the length that it has.
float PreferredLength(const RectTransform& rect, Axis axis);

} // namespace Layout

/// Sizes its rectangle to what the label or the layout group on the same object asks for.
class SizeToContent final : public Component {
public:
    static void Describe(Type<SizeToContent>& type);

    /// What it would make of that axis; nothing for one that it leaves alone.
    std::optional<float> Length(const RectTransform& rect, Axis axis) const;

private:
    void OnEnable() override;

    bool _width = true, _height = true;
    Vec2 _minSize{0};
};

} // namespace Engine
