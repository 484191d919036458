#include "engine/ui/controls/TextField.h"

#include "engine/input/Input.h"
#include "engine/ui/controls/Selection.h"
#include "engine/ui/text/Unicode.h"

#include <cmath>

namespace Engine {

namespace {

constexpr double BlinkPeriod = 1, BlinkLit = 0.6; // seconds

/// The offset after that many characters, or the end.
std::size_t Skip(std::string_view text, std::size_t offset, std::size_t characters) {
    for (; characters > 0 && offset < text.size(); --characters)
        Unicode::Next(text, offset);
    return offset;
}

} // namespace

void TextField::Describe(Type<TextField>& type) {
    type.Base<Selectable>()
        .Field("text", &TextField::Text, [](TextField& self, const std::string& text) { self.SetText(text); })
        .Field("maxLength", &TextField::_maxLength)
        .Field("selectOnEnable", &TextField::_selectOnEnable)
        .Field("label", &TextField::_label)
        .Field("caret", &TextField::_caret)
        .Field("placeholder", &TextField::_placeholder)
        .Field("onChanged", &TextField::_onChanged)
        .Field("onSubmit", &TextField::_onSubmit);
}

void TextField::OnValidate() {
    if (!_label || !_caret)
        throw Error("a text field needs a \"label\" and a \"caret\"");
    _loaded = true;
}

void TextField::OnEnable() {
    Selectable::OnEnable();
    Show();
    if (_selectOnEnable)
        Select();
}

void TextField::OnSelect() {
    Service<Input>().Typed.Add(this, &TextField::Insert);
    Service<Input>().KeyPressed.Add(this, &TextField::Edit);
    MoveCaret(_text.size());
}

void TextField::OnDeselect() {
    Service<Input>().Typed.RemoveAll(this);
    Service<Input>().KeyPressed.RemoveAll(this);
}

void TextField::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (!IsPressed())
        return;
    const bool wasSelected = IsSelected();
    Select();
    if (wasSelected)
        MoveCaret(_label->OffsetNearest(_label->GetRect().ScreenToLocal(event.position).x));
}

void TextField::SetText(std::string_view text) {
    std::string composed = Unicode::Compose(text);
    if (composed == _text)
        return;
    const bool atEnd = _caretOffset == _text.size();
    const std::size_t before = Unicode::Length(std::string_view(_text).substr(0, _caretOffset));
    _text = std::move(composed);
    _caretOffset = atEnd ? _text.size() : Skip(_text, 0, before);
    if (_loaded)
        Announce();
}

void TextField::Insert(const std::string& typed) {
    for (std::size_t offset = 0; offset < typed.size() && IsUsable();) {
        const std::size_t first = offset;
        if (!Unicode::IsControl(Unicode::Next(typed, offset)))
            Replace(_caretOffset, _caretOffset, std::string_view(typed).substr(first, offset - first));
    }
}

void TextField::Edit(const std::string& key) {
    if (!IsUsable())
        return;
    const std::size_t previous = Unicode::Previous(_text, _caretOffset), next = Skip(_text, _caretOffset, 1);
    if (key == "backspace")
        Replace(previous, _caretOffset, {});
    else if (key == "delete")
        Replace(_caretOffset, next, {});
    else if (key == "leftArrow" || key == "rightArrow")
        MoveCaret(key == "leftArrow" ? previous : next);
    else if (key == "home" || key == "end")
        MoveCaret(key == "home" ? 0 : _text.size());
    else if (key == "upArrow" || key == "downArrow")
        Service<Selection>().Move({0, key == "upArrow" ? 1 : -1});
    else if (key == "enter")
        Submit();
}

void TextField::Replace(std::size_t first, std::size_t end, std::string_view with) {
    const std::string head = Unicode::Compose(_text.substr(0, first).append(with));
    std::string text = head + _text.substr(end);
    if (text == _text || (!with.empty() && _maxLength > 0 && Unicode::Length(text) > _maxLength))
        return;
    _text = std::move(text);
    MoveCaret(head.size());
    Announce();
}

void TextField::MoveCaret(std::size_t offset) {
    _caretOffset = std::min(offset, _text.size());
    _caretMoved = Time::UnscaledNow();
}

void TextField::Announce() {
    Show();
    Changed.Raise(std::string(_text)); // copies, since a handler may set the text again
    _onChanged.Raise(std::string(_text));
}

void TextField::Show() {
    _label->SetText(_text);
    if (_placeholder)
        _placeholder->SetActive(_text.empty());
}

void TextField::OnLateUpdate() {
    const bool lit = IsSelected() && std::fmod(Time::UnscaledNow() - _caretMoved, BlinkPeriod) < BlinkLit;
    if (_caret->IsActive() != lit)
        _caret->SetActive(lit);
    if (lit)
        _caret->GetTransform().SetLocalPosition(
            {_label->CaretPlace(_caretOffset), _label->GetRect().LocalRect().Center().y, 0});
}

} // namespace Engine
