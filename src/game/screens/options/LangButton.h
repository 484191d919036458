#pragma once

#include "engine/locale/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"

namespace Quorvel {

/// One language's button. While it is lit, it cannot be pressed.
class LangButton final : public Engine::Component {
public:
    static void Describe(Engine::Type<LangButton>& type);

    /// Leaves it dark. Throws for a language without a `LocaleDescription`.
    void Setup(Engine::Ref<Engine::Locale> locale);
    void Toggle() { Light(!_isActive); }
    bool IsActive() const { return _isActive; }
    Engine::Ref<Engine::Locale> Locale() const { return _locale; }

    Engine::Event<Engine::Ref<Engine::Locale>> OnPressed;

private:
    void Light(bool lit);

    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Image> _light;
    Engine::Ref<Engine::Label> _label;
    Engine::Ref<Engine::Image> _flag; // may be absent
    Engine::Ref<Engine::Locale> _locale;
    bool _isActive = false;
};

} // namespace Quorvel
