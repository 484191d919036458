#pragma once

#include "engine/scene/Component.h"

namespace Quorvel {

/// The title ribbon of a panel, with a canvas group on its object. Of the ribbons on screen only the frontmost
/// shows, so a panel opened over another hides the ribbon below until it closes.
class PanelRibbon final : public Engine::Component {
public:
    static void Describe(Engine::Type<PanelRibbon>& type);

    bool IsShown() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Shows the frontmost running ribbon other than `leaving` and hides the rest.
    static void Restack(const PanelRibbon* leaving);
};

} // namespace Quorvel
