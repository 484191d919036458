/*
 * Passes the translation of a localised string to the label on its object and to listeners. While
 * enabled it observes the localisation service; a string set before that service is ready is only
 * stored.
 */
#include "engine/ui/LocalizedLabel.h"

#include "engine/ui/Label.h"

namespace Engine {

void LocalizedLabel::Describe(Type<LocalizedLabel>& type) {
    type.Field("string", &LocalizedLabel::String, &LocalizedLabel::SetString)
        .Field("onChanged", &LocalizedLabel::_onChanged);
}

void LocalizedLabel::SetString(LocalizedString string) {
    _string = std::move(string);
    if (IsRunning() && Service<Localization>().IsReady())
        Refresh();
}

void LocalizedLabel::OnEnable() {
    Service<Localization>().Observe(this, &LocalizedLabel::Refresh);
}

void LocalizedLabel::OnDisable() {
    Service<Localization>().TablesChanged.RemoveAll(this);
}

void LocalizedLabel::Refresh() {
    if (_string.IsEmpty())
        return;
    const std::string text = _string.Get();
    if (auto* label = Owner().Find<Label>())
        label->SetText(text);
    // Raised after the label has its text, so listeners already find it there.
    _onChanged.Raise(text);
}

} // namespace Engine
