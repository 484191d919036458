/*
 * Turns script lines into input events for the host's queue, as a player's mouse, finger, keyboard
 * or gamepad would cause them. The commands share one `Hands`, which remembers the device, the
 * position and the sticks from line to line. Objects are aimed at by name through `ScreenPointOf`.
 * Events are queued first and a frame is run after them, so the game meets them in order.
 */
#include "drive/InputCommands.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Drive {

using namespace Engine;

namespace {

bool IsAmong(std::string_view name, std::span<const std::string_view> names) {
    return std::ranges::find(names, name) != names.end();
}

/// Where a player would aim, in pixels from the bottom left.
Vec2 ScreenPointOf(const SceneObject& object) {
    // An interface element knows its place on the screen and needs no camera.
    if (const auto* rect = object.Find<RectTransform>())
        return rect->ScreenRect().Center();
    const Camera* camera = Camera::Main();
    if (!camera)
        throw Error("there is no camera to see {} through", object.Name());
    Vec2 point = object.GetTransform().Position();
    if (const Collider* collider = object.Find<Collider>()) {
        const Vec2 middle = collider->Bounds().Center();
        // The middle of the bounds can lie outside the shape, as in the notch of an L. The aim is
        // then the nearest point of the shape, moved 0.02 further the same way.
        point = collider->ClosestPoint(middle);
        point += Normalized(point - middle) * 0.02f; // off the very edge of a concave shape
    }
    return camera->WorldToScreen(Vec3(point, 0));
}

class Hands {
public:
    explicit Hands(Driver& driver) : _driver(driver) {}

    void ChoosePointer(Words& words) {
        const std::string device = words.Next();
        if (device != "mouse" && device != "touch")
            throw Error("the pointer is mouse or touch");
        // Sends nothing; only later moves and presses use the new device.
        _touches = device == "touch";
    }

    void Move(Words& words) {
        if (words.StartsWithNumber())
            MoveTo({words.NextNumber(), words.NextNumber()});
        else
            MoveTo(FindObject(words.Next()));
    }

    void Press(bool down) {
        _held = down;
        // The position shares a frame with the button and comes before it, so the press lands in
        // the right place. A finger needs this, as its moves in the air are not sent.
        Queue(PositionEvent());
        Send(_touches ? InputEvent::Button(Device::Touchscreen, "primaryTouch/press", down)
                      : InputEvent::Button(Device::Mouse, "leftButton", down));
    }

    void Tap(Words& words) {
        // Looks ahead on a copy. For "tap 10 20" the second word is not "until", and `Move` can
        // still read both numbers from `words`.
        Words ahead = words;
        const std::string name = ahead.Next();
        if (ahead.IsEmpty() || ahead.Next() != "until") {
            Move(words);
            return Click();
        }
        // Hands over what follows "until", so that reading it uses up the caller's line too.
        words = ahead;
        // The object is looked up anew for each try, since it may vanish or move between them.
        // While none is active a frame passes, which keeps the time limit of `Until` running; a
        // try with a tap takes three.
        _driver.Until(words, [&] {
            const SceneObject* object = FindActiveObject(name);
            if (!object)
                return _driver.Frames(1);
            MoveTo(*object);
            Click();
        });
    }

    void Scroll(Words& words) { Send({Device::Mouse, "scroll", {0, words.NextNumber()}}); }

    void Key(Words& words) {
        const std::string key = words.Next();
        const bool isPlain = key.size() == 1 && ((key[0] >= 'a' && key[0] <= 'z') || (key[0] >= '0' && key[0] <= '9'));
        if (!isPlain && !IsAmong(key, KeyNames))
            throw Error("there is no key {}", key);
        // Down and up go in separate frames, so the game can see the key held.
        Send(InputEvent::Button(Device::Keyboard, key, true));
        Send(InputEvent::Button(Device::Keyboard, key, false));
    }

    void Type(Words& words) { Send({Device::Keyboard, words.Rest(), Vec2(0), InputEvent::Kind::Text}); }

    void Pad(Words& words) {
        const std::string control = words.Next();
        // Half way or more counts as pressed: 0.7 presses and 0.3 releases.
        if (IsAmong(control, GamepadButtons))
            return Send(InputEvent::Button(Device::Gamepad, control, words.NextNumber() >= 0.5f));
        const std::string stick = control.substr(0, control.find('/'));
        if (!IsAmong(stick, GamepadSticks))
            throw Error("a gamepad has no {}", control);
        // `try_emplace` keeps an earlier position, so "/x 1" and then "/y 1" leave the stick at
        // (1, 1). Both axes are sent, whichever one changed.
        PushStick(_sticks.try_emplace(stick, 0).first->second, control.substr(stick.size()), words);
        Send({Device::Gamepad, stick, _sticks[stick]});
    }

private:
    void MoveTo(const SceneObject& object) {
        const Vec2 point = ScreenPointOf(object), screen = ScreenSize();
        // Thrown as a failed check, since the line is valid and it is the game that does not show
        // the object.
        if (!Rect{0, 0, screen.x, screen.y}.Contains(point))
            throw CheckFailed("{} is off the screen", object.Name());
        // Flips from bottom left to top left: on a screen 720 high, 700 becomes 20.
        MoveTo({point.x, screen.y - point.y});
    }

    void MoveTo(Vec2 position) {
        // Kept even when nothing is sent, for the next press to use.
        _position = position;
        if (!_touches || _held) // a finger in the air is nowhere
            Queue(PositionEvent());
        _driver.Frames(1);
    }

    void Click() {
        Press(true);
        Press(false);
    }

    static void PushStick(Vec2& stick, const std::string& side, Words& words) {
        if (side == "/x" || side == "/right" || side == "/left") {
            // The sides take positive amounts: "/left 0.5" sets x to -0.5 and leaves y alone.
            stick.x = words.NextNumber() * (side == "/left" ? -1.f : 1.f);
        } else if (side == "/y" || side == "/up" || side == "/down") {
            stick.y = words.NextNumber() * (side == "/down" ? -1.f : 1.f);
        } else if (!side.empty()) {
            throw Error("a stick has no {}", side);
        } else if (words.StartsWithNumber()) {
            stick = {words.NextNumber(), words.NextNumber()};
        } else {
            Reader reader;
            FromValue(Value::Parse(words.Rest()), stick, reader);
        }
    }

    InputEvent PositionEvent() const {
        return _touches ? InputEvent{Device::Touchscreen, "primaryTouch/position", _position}
                        : InputEvent{Device::Mouse, "position", _position};
    }

    // Lets no time pass, so that further events can join the same frame; `Send` ends it.
    void Queue(InputEvent event) { _driver.GetHost().inputEvents.push_back(std::move(event)); }

    void Send(InputEvent event) {
        Queue(std::move(event));
        _driver.Frames(1);
    }

    Driver& _driver;
    bool _touches = false, _held = false;
    Vec2 _position{0}; // from the top left
    std::map<std::string, Vec2> _sticks;
};

} // namespace

void AddInputCommands(Driver& driver) {
    // The stored commands own the hands together, which therefore outlive this function. They keep
    // a reference to the driver, so the commands must not be run after it is gone.
    const auto hands = std::make_shared<Hands>(driver);
    const auto add = [&](const char* name, void (Hands::*command)(Words&)) {
        driver.AddCommand(name, std::bind_front(command, hands));
    };
    add("pointer", &Hands::ChoosePointer);
    add("move", &Hands::Move);
    add("tap", &Hands::Tap);
    add("scroll", &Hands::Scroll);
    add("key", &Hands::Key);
    add("type", &Hands::Type);
    add("pad", &Hands::Pad);
    driver.AddCommand("press", [hands](Words&) { hands->Press(true); });
    driver.AddCommand("release", [hands](Words&) { hands->Press(false); });
}

} // namespace Drive
