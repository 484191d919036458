#pragma once

#include "engine/render/Painter.h"
#include "engine/render/PropertyBlock.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

class SortingGroup;
class SpriteMask;

/// Something with a place in the world's drawing order: by `order`, then from far to near, then as it was made.
class Sortable : public Component {
public:
    static void Describe(Type<Sortable>& type);

    int Order() const { return _order; }
    void SetOrder(int order) { _order = order; }

    /// The nearest running group around it, within which its order counts; null when there is none.
    SortingGroup* Group() const;

    Ref<SpriteMask> mask;

protected:
    Sortable();
    // Overrides must call these.
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Rendering;

    int _order = 0;
    std::uint64_t _serial;
};

/// Everything below it is drawn together, at the group's own place in the order.
class SortingGroup final : public Sortable {
    friend class Rendering;

    std::size_t _firstMember = 0, _memberCount = 0; // in this frame's order
};

/// Draws in the world while it is running.
class Renderer : public Sortable {
public:
    static void Describe(Type<Renderer>& type);

    virtual void Draw(Painter& painter) = 0;

    /// The material's colour, unless the properties replace it.
    Color MaterialColor() const { return ColorOf(material.Get()); }

    Ref<Material> material;
    PropertyBlock properties;

protected:
    Color ColorOf(const Material* with) const {
        return properties.FindColor(PropertyBlock::ColorName).value_or(with ? with->color : Color{});
    }
    /// The colour as the material changes it.
    Color Tinted(Color color) const { return color * MaterialColor(); }
    Blend GetBlend() const { return material ? material->blend : Blend::Cover; }
};

} // namespace Engine
