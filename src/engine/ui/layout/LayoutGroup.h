#pragma once

#include "engine/ui/layout/Layout.h"

namespace Engine {

/// Inner margins. Content gives them as `[left, right, top, bottom]`.
struct Margins {
    static void Describe(Type<Margins>& type);

    /// At the left or the top.
    float Leading(Axis axis) const { return axis == Axis::Horizontal ? left : top; }
    /// At both ends together.
    float Total(Axis axis) const { return axis == Axis::Horizontal ? left + right : top + bottom; }

    float left = 0, right = 0, top = 0, bottom = 0;
};

/// Arranges the rectangles of its active children. A rebuild calls the four steps in the order they stand here.
class LayoutGroup : public Component {
public:
    static void Describe(Type<LayoutGroup>& type);

    /// Collects the children; an override calls it first.
    virtual void MeasureHorizontally();
    virtual void PlaceHorizontally() = 0;
    virtual void MeasureVertically() {}
    virtual void PlaceVertically() = 0;

    Alignment ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(Alignment alignment);

protected:
    void OnEnable() override;

    RectTransform& GetRect() const { return RectTransform::Of(Owner()); }
    const Margins& GetMargins() const { return _margins; }
    const std::vector<Ref<RectTransform>>& Children() const { return _children; }

    /// Puts the child's left or top edge that far from the group's, and gives it the length if there is one.
    void Place(RectTransform& child, Axis axis, float distance, std::optional<float> length = {}) const;

    /// Where content of that length starts, by the margins and the alignment.
    float AlignedStart(Axis axis, float length) const;

private:
    Margins _margins;
    Alignment _childAlignment = Alignment::UpperLeft;
    std::vector<Ref<RectTransform>> _children;
};

/// One row or one column.
class StackLayout final : public LayoutGroup, public LayoutContent {
public:
    static void Describe(Type<StackLayout>& type);

    void PlaceHorizontally() override { PlaceAlong(Axis::Horizontal); }
    void PlaceVertically() override { PlaceAlong(Axis::Vertical); }
    float PreferredLength(Axis axis) override;

private:
    void PlaceAlong(Axis axis);
    float LengthOf(const RectTransform& child, Axis axis) const;

    Axis _axis = Axis::Horizontal;
    float _spacing = 0;
    bool _sizeChildren = false; // labels and inner stacks get the size that they ask for
    bool _stretch = false;      // across the axis, every child fills the group
};

} // namespace Engine
