#pragma once

#include "engine/ui/Canvas.h"

namespace Quorvel {

/// One card of a `PyramidSorting`. It needs a canvas of its own on its object.
class SortableSelectable final : public Engine::Component {
public:
    static void Describe(Engine::Type<SortableSelectable>& type);

    bool IsSelected() const { return isSelected; }
    void Select();
    void Unselect();
    void SetOrder(int order);

    Engine::Ref<Engine::Canvas> canvas;
    Engine::Event<> Selected, Deselected;

private:
    void OnCreate() override { canvas = Owner().Find<Engine::Canvas>(); }

    int orderingOffset = 0;
    Engine::EditorEvent<> OnSelect, OnDeselect;
    bool isSelected = false;
};

/// Stacks the cards among its children: the selected one in front, and its neighbours behind it step by step.
class PyramidSorting final : public Engine::Component {
public:
    static void Describe(Engine::Type<PyramidSorting>& type);

    int Count() const { return static_cast<int>(selectables.size()); }

    /// Collects the cards anew.
    void UpdateSelectables();
    /// Around the first selected card, or the first card. Deselecting alone does not call it.
    void UpdateSelection();
    void UpdateOrder(int selectedIndex);

private:
    void OnStart() override { UpdateSelectables(); }

    std::vector<Engine::Ref<SortableSelectable>> selectables;
};

} // namespace Quorvel
