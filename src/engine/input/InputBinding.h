#pragma once

#include "engine/core/Describe.h"
#include "engine/input/Input.h"

namespace Engine {

/// Ties an action to one control, or to a composite of several. docs/reference/input.md gives the syntax.
class InputBinding {
public:
    static void Describe(Type<InputBinding>& type);

    enum class Interaction { Press, Release, MultiTap };

    /// Finds the controls. Throws on a text that it does not understand.
    void Resolve();

    bool BelongsTo(std::string_view scheme) const;
    /// A button or an axis is in x.
    Vec2 Read(const Input& input);

    Interaction GetInteraction() const { return _interactionKind; }
    int TapCount() const { return _tapCount; }
    // Of the control that last gave it a value, as shown to people: "Mouse" and "Position".
    std::string_view DeviceName() const;
    std::string_view ControlName() const;

private:
    /// A control and, in a composite, the direction that it pushes in.
    struct Source {
        Input::ControlId control;
        Device device;
        std::string displayName;
        Vec2 direction;
    };

    void AddSources(std::string_view path, Vec2 direction);
    void ResolveInteraction();

    std::string _name, _path, _composite, _groups, _interaction;
    OrderedMap<std::vector<std::string>> _parts;

    std::vector<Source> _sources;
    std::size_t _lastSource = 0;
    Interaction _interactionKind = Interaction::Press;
    int _tapCount = 0;
    bool _digital = false;
};

} // namespace Engine
