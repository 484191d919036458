#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/controls/Selectable.h"

namespace Engine {

/// One line of typed text. It listens to the keyboard while it is selected.
class TextField final : public Selectable, public SelectionHandler {
public:
    static void Describe(Type<TextField>& type);

    const std::string& Text() const { return _text; }
    /// A change raises its events, whoever made it. The caret stays after as many characters as before. Characters
    /// here are as a reader sees them: a letter with its accents counts once, and typing, deleting and the caret
    /// take or skip it whole.
    void SetText(std::string_view text);

    bool TakesKeyboard() const override { return true; }
    void Submit() override { _onSubmit.Raise(_text); }
    void OnSelect() override;
    void OnDeselect() override;
    void OnPointerDown(const PointerEvent& event) override;

    Event<const std::string&> Changed;

private:
    void OnValidate() override;
    void OnEnable() override;
    void OnLateUpdate() override;

    void Insert(const std::string& typed);
    void Edit(const std::string& key);
    /// Puts `with` in place of the bytes from `first` to `end`, and the caret after it. False when it did not fit, or
    /// changed nothing.
    bool Replace(std::size_t first, std::size_t end, std::string_view with);
    void MoveCaret(std::size_t offset);
    void Announce();
    void Show();

    std::string _text;
    std::size_t _maxLength = 0; // characters that can be typed; 0 for any number
    bool _selectOnEnable = false;
    Ref<Label> _label;
    Ref<SceneObject> _caret;       // a child of the label
    Ref<SceneObject> _placeholder; // active while the text is empty
    EditorEvent<std::string> _onChanged, _onSubmit;

    std::size_t _caretOffset = 0; // bytes
    double _caretMoved = 0;
    bool _loaded = false;
    bool _lastRefused = false; // the character last typed was not taken, and the caret has not moved since
};

} // namespace Engine
