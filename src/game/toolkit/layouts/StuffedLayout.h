#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace Quorvel {

/// One row or column whose elements and gaps shrink together to fit. Across it they fill the group, margins and all.
class StuffedLayout final : public Engine::LayoutGroup {
public:
    static void Describe(Engine::Type<StuffedLayout>& type);

    void MeasureHorizontally() override;
    void PlaceHorizontally() override { PlaceAlong(Engine::Axis::Horizontal); }
    void PlaceVertically() override { PlaceAlong(Engine::Axis::Vertical); }

private:
    void PlaceAlong(Engine::Axis axis);

    Engine::Axis _axis = Engine::Axis::Horizontal;
    float _spacing = 0, _elementMaxSize = 100;
    bool _reverse = false;
    float _totalSize = 0, _ratio = 1;
};

} // namespace Quorvel
