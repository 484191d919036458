#pragma once

#include "engine/locale/Localization.h"
#include "engine/scene/Component.h"

namespace Quorvel {

/// While enabled, relays each change of language to an editor event.
class LocalizationEvent final : public Engine::Component {
public:
    static void Describe(Engine::Type<LocalizationEvent>& type);

private:
    void OnEnable() override;
    void OnDisable() override;

    Engine::EditorEvent<Engine::Ref<Engine::Locale>> _onLocaleChange;
};

} // namespace Quorvel
