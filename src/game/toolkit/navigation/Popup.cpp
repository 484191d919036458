#include "game/toolkit/navigation/Popup.h"

namespace Pravik::UI::Popup {

void PopupMessage::Describe(Engine::Type<PopupMessage>& type) {
    type.Field("title", &PopupMessage::title)
        .Field("message", &PopupMessage::message)
        .Property("LocalizedTitle", &PopupMessage::LocalizedTitle)
        .Property("LocalizedMessage", &PopupMessage::LocalizedMessage);
}

void PopupMessage::OnLoad() {
    Follow(title, _localizedTitle);
    Follow(message, _localizedMessage);
}

void PopupMessage::Follow(const Engine::LocalizedString& source, std::string& translation) {
    Engine::Service<Engine::Localization>().Observe(this, [this, &source, &translation] {
        translation = source.Get();
        Changed.Raise();
    });
}

void PopupUi::Describe(Engine::Type<PopupUi>& type) {
    type.Field("showHideHandler", &PopupUi::showHideHandler)
        .Field("titleField", &PopupUi::titleField)
        .Field("messageField", &PopupUi::messageField)
        .Field("yesButton", &PopupUi::yesButton)
        .Field("noButton", &PopupUi::noButton)
        .Field("cancelButton", &PopupUi::cancelButton)
        .Field("localizedMessage", &PopupUi::localizedMessage)
        .Field("defaultTitle", &PopupUi::defaultTitle)
        .Field("defaultMessage", &PopupUi::defaultMessage)
        .Field("onYes", &PopupUi::onYes)
        .Field("onNo", &PopupUi::onNo)
        .Field("onCancel", &PopupUi::onCancel)
        .Operation("SetMessage", [](PopupUi& self, Engine::Ref<PopupMessage> data) { self.SetMessage(data); })
        .Operation("SetMessage", [](PopupUi& self, const std::string& title,
                                    const std::string& message) { self.SetMessage(title, message); })
        .Operation("Show", &PopupUi::Show)
        .Operation("Yes", &PopupUi::Yes)
        .Operation("No", &PopupUi::No);
}

void PopupUi::OnCreate() {
    if (cancelButton)
        cancelButton->Clicked.Add(this, &PopupUi::Cancel);
    if (!_hasMessage && titleField && messageField)
        SetMessage(localizedMessage);
}

void PopupUi::SetMessage(const std::string& title, const std::string& message, Action yes, Action no, Action cancel) {
    _hasMessage = true;
    titleField->SetText(title);
    messageField->SetText(message);
    if (yes)
        yesAction = std::move(yes);
    if (no)
        noAction = std::move(no);
    if (cancel)
        cancelAction = std::move(cancel);
}

void PopupUi::SetMessage(Engine::Ref<PopupMessage> messageData) {
    if (localizedMessage)
        localizedMessage->Changed.RemoveAll(this);
    localizedMessage = messageData;
    if (localizedMessage)
        localizedMessage->Changed.Add(this, &PopupUi::Refresh);
    Refresh();
}

void PopupUi::Refresh() {
    if (localizedMessage)
        SetMessage(localizedMessage->LocalizedTitle(), localizedMessage->LocalizedMessage());
    else
        SetMessage(defaultTitle, defaultMessage);
}

void PopupUi::Show(bool mode) {
    mode ? showHideHandler->Show() : showHideHandler->Hide();
}

void PopupUi::Answer(Action action, const Engine::EditorEvent<>& event) {
    if (action)
        action();
    event.Raise();
}

} // namespace Pravik::UI::Popup
