#pragma once

#include "engine/locale/Localized.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "game/toolkit/navigation/ShowHideHandler.h"

namespace Pravik::UI::Popup {

/// What a popup says, in the selected language.
class PopupMessage final : public Engine::Asset {
public:
    static void Describe(Engine::Type<PopupMessage>& type);

    const std::string& LocalizedTitle() const { return _localizedTitle; }
    const std::string& LocalizedMessage() const { return _localizedMessage; }

    /// Once for the title and once for the message, with each change of language.
    Engine::Event<> Changed;

private:
    void OnLoad() override;
    void Follow(const Engine::LocalizedString& source, std::string& translation);

    Engine::LocalizedString title, message;
    std::string _localizedTitle, _localizedMessage;
};

/// A question with the answers yes, no and cancel. Content binds the first two buttons; answering does not hide it.
class PopupUi final : public Engine::Component {
public:
    using Action = std::function<void()>;

    static void Describe(Engine::Type<PopupUi>& type);

    /// A callback that is left empty keeps the stored one.
    void SetMessage(const std::string& title, const std::string& message, Action yes = {}, Action no = {},
                    Action cancel = {});
    /// Follows the asset from now on; without one it shows the default texts.
    void SetMessage(Engine::Ref<PopupMessage> messageData);

    void Show(bool mode);
    void Yes() { Answer(yesAction, onYes); }
    void No() { Answer(noAction, onNo); }

private:
    void OnCreate() override;
    void Refresh();
    void Cancel() { Answer(cancelAction, onCancel); }
    /// Takes a copy, since the callback may ask the next question.
    static void Answer(Action action, const Engine::EditorEvent<>& event);

    Engine::Ref<Quorvel::ShowHideHandler> showHideHandler;
    Engine::Ref<Engine::Label> titleField, messageField;
    Engine::Ref<Engine::Button> yesButton, noButton, cancelButton;
    Engine::Ref<PopupMessage> localizedMessage;
    std::string defaultTitle, defaultMessage;
    Engine::EditorEvent<> onYes, onNo, onCancel;
    Action yesAction, noAction, cancelAction;
    bool _hasMessage = false; // one was set before the popup was first activated
};

} // namespace Pravik::UI::Popup
