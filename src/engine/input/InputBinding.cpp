/*
 * Turns the text of a binding into control ids once, so that reading it each frame needs no
 * parsing. `Resolve` fills the sources from a single path or from a composite's parts. `Read`
 * merges their values into one vector and remembers which source last gave one, for `DeviceName`
 * and `ControlName`. Without sources `Read` gives zero, while asking for the names throws.
 */
#include "engine/input/InputBinding.h"

#include <cctype>
#include <cstdio>

namespace Engine {

namespace {

// "positive" and "negative" lie along x, which is where a "1DAxis" is read.
Vec2 PartDirection(std::string_view part) {
    if (part == "up" || part == "down")
        return {0, part == "up" ? 1 : -1};
    if (part == "right" || part == "positive")
        return {1, 0};
    if (part == "left" || part == "negative")
        return {-1, 0};
    throw Error("a composite has no part \"{}\"", part);
}

} // namespace

void InputBinding::Describe(Type<InputBinding>& type) {
    type.Field("name", &InputBinding::_name)
        .Field("path", &InputBinding::_path)
        .Field("composite", &InputBinding::_composite)
        .Field("parts", &InputBinding::_parts)
        .Field("groups", &InputBinding::_groups)
        .Field("interaction", &InputBinding::_interaction);
}

void InputBinding::Resolve() {
    _sources.clear();
    // Only the plain "2DVector" treats its controls as on or off; the other composites keep how
    // far each is pushed.
    _digital = _composite == "2DVector";
    // The direction is unused here, since `Read` takes the value of a lone control as it is.
    if (_composite.empty())
        AddSources(_path, Vec2(0));
    else if (!_digital && _composite != "2DVector(mode=2)" && _composite != "1DAxis")
        throw Error("\"{}\" is no composite", _composite);
    for (const auto& [part, paths] : _parts)
        for (const std::string& path : paths)
            AddSources(path, PartDirection(part));
    ResolveInteraction();
}

void InputBinding::AddSources(std::string_view path, Vec2 direction) {
    const auto add = [&](Device device, const std::string& control) {
        std::string displayName = control;
        // Shows "leftButton" as "LeftButton". The control is never empty here, and the cast
        // matters because `toupper` is undefined for negative values.
        displayName[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(displayName[0])));
        _sources.push_back({Service<Input>().FindControl(device, control), device, displayName, direction});
    };
    if (const bool submits = path == "*/{Submit}"; submits || path == "*/{Cancel}") {
        add(Device::Gamepad, submits ? "buttonSouth" : "buttonEast");
        add(Device::Keyboard, submits ? "enter" : "escape");
        return;
    }
    // In "<Gamepad>/start" this is 8: the device is the 7 characters from 1, the control starts at
    // 10.
    const std::size_t end = path.find(">/");
    if (!path.starts_with('<') || end == std::string_view::npos || end + 2 == path.size())
        throw Error(R"(expected a control like "<Gamepad>/start", found "{}")", path);
    std::string control(path.substr(end + 2));
    if (constexpr std::string_view anyTouch = "touch*"; control.starts_with(anyTouch))
        control.replace(0, anyTouch.size(), "primaryTouch");
    // A kind of device that no host reports, such as a pen, binds to nothing.
    for (const Device device : {Device::Mouse, Device::Touchscreen, Device::Keyboard, Device::Gamepad})
        if (EnumName(device) == path.substr(1, end - 1))
            add(device, control);
}

// At most three digits are read, so the tap count cannot overflow, and a count of zero is refused.
void InputBinding::ResolveInteraction() {
    if (_interaction.empty() || _interaction == "Press")
        _interactionKind = Interaction::Press;
    else if (_interaction == "Press(behavior=1)")
        _interactionKind = Interaction::Release;
    else if (std::sscanf(_interaction.c_str(), "MultiTap(tapCount=%3d)", &_tapCount) == 1 && _tapCount > 0)
        _interactionKind = Interaction::MultiTap;
    else
        throw Error("\"{}\" is no interaction", _interaction);
}

// Compares whole names between semicolons, so "Key" does not match "Keyboard". A binding without
// groups belongs to no scheme with a name.
bool InputBinding::BelongsTo(std::string_view scheme) const {
    for (std::string_view rest = _groups; !rest.empty();) {
        const std::string_view group = rest.substr(0, rest.find(';'));
        if (group == scheme)
            return true;
        // The last group has no semicolon after it, hence the limit: with "B" left, 1 is removed
        // rather than 2.
        rest.remove_prefix(std::min(rest.size(), group.size() + 1));
    }
    return false;
}

Vec2 InputBinding::Read(const Input& input) {
    Vec2 most(0), least(0); // per axis, so that two controls on one part do not add up
    for (std::size_t i = 0; i < _sources.size(); ++i) {
        Vec2 value = input.Read(_sources[i].control);
        if (!_composite.empty())
            value = _sources[i].direction * (_digital ? glm::step(0.5f, value.x) : value.x);
        // A zero is not recorded, so when a control is let go, the notice still names it.
        if (value != Vec2(0))
            _lastSource = i;
        most = glm::max(most, value);
        least = glm::min(least, value);
    }
    // Two controls for up give y = 1, not 2, and up with down gives 1 - 1 = 0. Normalizing keeps a
    // digital diagonal no longer than a straight push.
    return _digital ? Normalized(most + least) : most + least;
}

std::string_view InputBinding::DeviceName() const {
    return EnumName(_sources.at(_lastSource).device);
}

std::string_view InputBinding::ControlName() const {
    return _sources.at(_lastSource).displayName;
}

} // namespace Engine
