#pragma once

#include "game/screens/options/LangButton.h"

namespace Quorvel {

/// Makes a button for each language, named after it, and keeps the selected one's lit whoever selects it.
class LangOptionController final : public Engine::Component {
public:
    static void Describe(Engine::Type<LangOptionController>& type);

    Engine::Ref<Engine::Locale> CurrentLocale() const;
    void SetCurrentLocale(Engine::Ref<Engine::Locale> locale);
    void RequestLangSwitch(Engine::Ref<Engine::Locale> locale);

private:
    void OnCreate() override;
    void LightSelected();

    Engine::Ref<Engine::SceneObject> _buttonTemplate; // with a `LangButton` on or below it
    std::vector<Engine::Ref<Engine::Locale>> _locales;
    std::vector<Engine::Ref<LangButton>> _langButtons;
};

} // namespace Quorvel
