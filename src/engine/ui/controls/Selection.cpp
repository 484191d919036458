/*
 * Decides which control keys and gamepads act on, and passes pushes, submits and cancels on.
 * `Step` reads the input, drops a selection that no longer holds, picks a new one if needed, acts
 * on it and then updates the highlight. Controls and focus scopes enter themselves when enabled
 * and leave when disabled, and the newest scope, at the back of its list, is asked first. `Select`
 * changes the current control before it tells the handlers.
 */
#include "engine/ui/controls/Selection.h"

#include "engine/input/PlayerInput.h"
#include "engine/input/PointerEventSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/Layout.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

constexpr float PushThreshold = 0.5f;
constexpr double FirstRepeat = 0.45, LaterRepeats = 0.15; // seconds

Vec2 Read(std::string_view path) {
    const PlayerInput* player = PlayerInput::Current();
    const InputAction* action = player ? player->FindAction(path) : nullptr;
    return action ? action->Value() : Vec2(0);
}

// Has to run even when its answer goes unused, since `held` is what keeps a button that stays down
// from counting twice.
bool WentDown(std::string_view path, bool& held) {
    const bool down = Read(path).x > PushThreshold;
    return !std::exchange(held, down) && down;
}

Rect BoxOf(const Selectable& control) {
    return RectTransform::Of(control.Owner()).ScreenRect();
}

/// How unlikely it is that a push from one box means the other; infinite when that does not lie ahead.
float Detour(Rect from, Rect to, Vec2 direction) {
    const int along = direction.x != 0 ? 0 : 1, across = 1 - along;
    const Vec2 apart = to.Center() - from.Center();
    // The other centre must lie ahead by at least half the smaller box, which also rules out the
    // starting box itself unless it has no extent.
    if (apart[along] * direction[along] < std::min(from.Size()[along], to.Size()[along]) / 2)
        return std::numeric_limits<float>::infinity();
    const Vec2 gap = glm::max(glm::abs(apart) - (from.Size() + to.Size()) / 2.f, Vec2(0));
    // With boxes of 100 by 40 and a push down, one 60 straight below costs 20 + 0 + 6 = 26. One 50
    // below and 110 to the side costs 10 + 30 + 12.1, about 52, so the first wins.
    return gap[along] + 3 * gap[across] + 0.1f * glm::length(apart);
}

/// By a canvas in front, such as the cover of a scene change. What stops a tap stops a submit too.
bool IsCovered(const Selectable& control) {
    std::vector<PointerHit> hits;
    PointerEventSystem::Raycast(BoxOf(control).Center(), hits);
    const Canvas* own = control.Owner().FindAbove<Canvas>();
    const Canvas* front = hits.empty() ? nullptr : hits.front().object->FindAbove<Canvas>();
    return own && front && &front->Root() != &own->Root() && front->Order() > own->Order();
}

void Tell(Selectable* control, void (SelectionHandler::*call)()) {
    if (!control)
        return;
    control->Owner().ForEach<Component>([&](Component& component) {
        auto* handler = dynamic_cast<SelectionHandler*>(&component);
        // A control that is being disabled is deselected on its way out and still has to hear of
        // it, running or not.
        if (handler && (component.IsRunning() || &component == control))
            Guarded(&component, [&] { (handler->*call)(); });
    });
}

} // namespace

void FocusScope::Describe(Type<FocusScope>& type) {
    type.Field("first", &FocusScope::_first)
        .Field("modal", &FocusScope::_modal)
        .Field("onCancel", &FocusScope::_onCancel);
}

void FocusScope::OnEnable() {
    // A panel that is enabled again starts at its first control, not where it was left.
    _last = nullptr;
    _enabledIn = Time::Frame();
    Service<Selection>()._scopes.emplace_back(this);
}

void FocusScope::OnDisable() {
    std::erase(Service<Selection>()._scopes, Ref(this));
}

void Selection::Remove(Selectable& control) {
    std::erase(_controls, Ref(control));
    if (Current() == &control)
        Select(nullptr);
}

void Selection::Select(Selectable* control) {
    if (control == Current())
        return;
    Selectable* old = std::exchange(_current, control).Get();
    _selectedIn = Time::Frame();
    _revealed = false;
    if (old)
        old->ShowHighlight(false);
    if (auto* scope = control ? control->Owner().FindAbove<FocusScope>() : nullptr)
        scope->_last = control;
    Tell(old, &SelectionHandler::OnDeselect);
    // A handler of `OnDeselect` may have selected something else by now, and that call has told
    // its own control.
    if (control == Current())
        Tell(control, &SelectionHandler::OnSelect);
}

bool Selection::CanReach(const Selectable& control) const {
    // Goes from the newest scope back. One that holds the control ends the search, and a modal one
    // that does not hold it refuses.
    for (auto scope = _scopes.rbegin(); scope != _scopes.rend(); ++scope) {
        if (control.Owner().IsOrIsBelow((*scope)->Owner()))
            break;
        if ((*scope)->_modal)
            return false;
    }
    return control.IsNavigable();
}

Selectable* Selection::StartingPoint() const {
    Selectable* found = nullptr;
    // Keeps the first candidate that can be reached, so the order of the calls below is the order
    // of preference.
    const auto consider = [&](Selectable* control) {
        if (!found && control && CanReach(*control))
            found = control;
    };
    for (auto scope = _scopes.rbegin(); scope != _scopes.rend(); ++scope) {
        consider((*scope)->_last.Get());
        consider((*scope)->_first.Get());
        if (!found)
            (*scope)->Owner().ForEachBelow<Selectable>([&](Selectable& control) { consider(&control); });
    }
    for (const Ref<Selectable>& control : _controls)
        consider(control.Get());
    return found;
}

void Selection::Move(Vec2 direction) {
    _steered = true;
    Selectable* from = Current();
    if (!from)
        return Select(StartingPoint());
    if (from->Push(direction))
        return;

    // A list is gone through to its end before the selection leaves it.
    const auto* list = from->Owner().FindAbove<ScrollView>();
    const Rect box = BoxOf(*from);
    Selectable* best = from;
    // The flag is compared before the detour, so a control in the list at 300 beats one outside at
    // 20. Starting from true lets an outside one win when nothing in the list lies ahead.
    std::pair<bool, float> least{true, std::numeric_limits<float>::max()};
    for (const Ref<Selectable>& control : _controls) {
        const float detour = Detour(box, BoxOf(*control), direction);
        const std::pair cost{list && !control->Owner().IsOrIsBelow(list->Owner()), detour};
        if (std::isfinite(detour) && cost < least && CanReach(*control)) {
            least = cost;
            best = control.Get();
        }
    }
    Select(best);
}

Vec2 Selection::ReadPush() {
    const Vec2 stick = Read("UI/Navigate");
    const int axis = std::abs(stick.x) > std::abs(stick.y) ? 0 : 1;
    Vec2 direction(0);
    if (std::abs(stick[axis]) > PushThreshold)
        direction[axis] = glm::sign(stick[axis]);

    // A push held from second 10 is due at about 10, 10.45, 10.6 and so on. Any change of
    // direction, letting go included, starts this over.
    const bool isNew = std::exchange(_heldDirection, direction) != direction;
    if (!isNew && Time::UnscaledNow() < _nextRepeat)
        return Vec2(0);
    _nextRepeat = Time::UnscaledNow() + (isNew ? FirstRepeat : LaterRepeats);
    return direction;
}

void Selection::Step() {
    const Input& input = Service<Input>();
    if (input.UsedDevice()) {
        _byGamepad = *input.UsedDevice() == Device::Gamepad;
        _steered |= _byGamepad;
    }
    if (input.WasPointerPressed()) {
        _steered = false;
        if (_current && !_current->TakesKeyboard())
            Select(nullptr);
    }

    // Input in the frame in which the selection appears only shows where it is.
    const Vec2 push = ReadPush();
    const bool submits = WentDown("UI/Submit", _submitHeld), cancels = WentDown("UI/Cancel", _cancelHeld);
    // While not steered, a usable control keeps the selection even if keys could not reach it,
    // such as a text field that is not navigable.
    if (_current && !CanReach(*_current) && (_steered || !_current->IsUsable()))
        Select(nullptr);
    if (!_current && (_steered || push != Vec2(0))) {
        _steered = true;
        Select(StartingPoint());
    }
    // A text field handles the keyboard's keys itself, so only a gamepad steers it from here.
    if (_current && _selectedIn != Time::Frame() && (_byGamepad || !_current->TakesKeyboard())) {
        if (push != Vec2(0))
            Move(push);
        else if (submits)
            Submit(*_current);
    }
    if (cancels)
        Cancel();
    Show();
}

void Selection::Submit(Selectable& control) {
    if (control.IsUsable() && !IsCovered(control))
        Guarded(&control, [&] { control.Submit(); });
}

void Selection::Cancel() {
    const auto takes = [](const Ref<FocusScope>& scope) { return scope->_modal || !scope->_onCancel.IsEmpty(); };
    const auto found = std::find_if(_scopes.rbegin(), _scopes.rend(), takes);
    if (found == _scopes.rend() || (_current && IsCovered(*_current)))
        return;
    // A scope enabled in this frame may have been opened by the same input, which must not close
    // it again.
    if (const FocusScope& scope = **found; scope._enabledIn != Time::Frame())
        Guarded(&scope, [&] { scope._onCancel.Raise(); });
}

void Selection::Show() {
    if (!_current)
        return;
    _current->ShowHighlight(_steered);
    // `_revealed` is left alone while not steered, so the list scrolls once steering starts, and
    // then not again until the selection changes.
    if (!_steered || std::exchange(_revealed, true))
        return;
    if (auto* list = _current->Owner().FindAbove<ScrollView>()) {
        Layout::Rebuild(RectTransform::Of(list->Owner())); // it may have been filled in this very frame
        list->Reveal(RectTransform::Of(_current->Owner()));
    }
}

} // namespace Engine
