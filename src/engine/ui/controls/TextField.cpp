#include "engine/ui/controls/TextField.h"

#include "engine/input/Input.h"
#include "engine/ui/controls/Selection.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/Unicode.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

constexpr double BlinkPeriod = 1, BlinkLit = 0.6; // seconds

/// The character that holds the byte `offset`, as where it begins and where it ends.
std::pair<std::size_t, std::size_t> GraphemeAt(std::string_view text, std::size_t offset) {
    const std::vector<std::size_t> starts = Unicode::Graphemes(text);
    const auto end = std::ranges::upper_bound(starts, offset);
    return {end == starts.begin() ? 0 : *std::prev(end), end == starts.end() ? text.size() : *end};
}

/// Whether the font draws every part of it, so that it shows as the reader means it and never as an empty box.
bool CanDraw(std::string_view grapheme) {
    Typeface* typeface = Service<Font>().GetTypeface();
    if (!typeface)
        return true; // no text shows at all
    for (std::size_t offset = 0; offset < grapheme.size();)
        if (!typeface->Provides(Unicode::Next(grapheme, offset)))
            return false;
    return true;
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
    if (!wasSelected)
        return;
    // Inside a character only past the middle of its first part, so after it.
    const std::size_t nearest = _label->OffsetNearest(_label->GetRect().ScreenToLocal(event.position).x);
    const auto [start, end] = GraphemeAt(_text, nearest);
    MoveCaret(nearest == start ? start : end);
}

void TextField::SetText(std::string_view text) {
    std::string composed = Unicode::Compose(text);
    if (composed == _text)
        return;
    const bool atEnd = _caretOffset == _text.size();
    const std::size_t before = Unicode::GraphemeCount(std::string_view(_text).substr(0, _caretOffset));
    _text = std::move(composed);
    _lastRefused = false;
    const std::vector<std::size_t> starts = Unicode::Graphemes(_text);
    _caretOffset = atEnd ? _text.size() : starts[std::min(before, starts.size() - 1)];
    if (_loaded)
        Announce();
}

void TextField::Insert(const std::string& typed) {
    // Whole characters or none, so that a name cut at its length never keeps half of a flag or a letter without its
    // accent, and none of what draws as nothing, which could hide in a name or turn it round. An accent typed on its
    // own after a character that was not taken is not taken either, rather than going onto the one before.
    const std::vector<std::size_t> starts = Unicode::Graphemes(typed);
    for (std::size_t i = 0; i + 1 < starts.size() && IsUsable(); ++i) {
        const std::string_view grapheme = std::string_view(typed).substr(starts[i], starts[i + 1] - starts[i]);
        const std::string shown = Unicode::Shown(grapheme);
        std::size_t offset = 0;
        const bool orphan = _lastRefused && Unicode::Extends(Unicode::Next(grapheme, offset));
        _lastRefused = shown.empty() || orphan || !CanDraw(shown) || !Replace(_caretOffset, _caretOffset, shown);
    }
}

void TextField::Edit(const std::string& key) {
    if (!IsUsable())
        return;
    const std::size_t previous = _caretOffset == 0 ? 0 : GraphemeAt(_text, _caretOffset - 1).first,
                      next = GraphemeAt(_text, _caretOffset).second;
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

bool TextField::Replace(std::size_t first, std::size_t end, std::string_view with) {
    const std::string head = Unicode::Compose(_text.substr(0, first).append(with));
    std::string text = head + _text.substr(end);
    if (text == _text || (!with.empty() && _maxLength > 0 && Unicode::GraphemeCount(text) > _maxLength))
        return false;
    _text = std::move(text);
    MoveCaret(head.size());
    Announce();
    return true;
}

void TextField::MoveCaret(std::size_t offset) {
    _lastRefused = false;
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
