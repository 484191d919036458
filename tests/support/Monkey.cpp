/*
 * Produces random input from a seeded generator and runs it through the stage's script driver. Act
 * picks a gesture by weight, Aim supplies screen positions for taps and moves, and Do records each
 * line and runs it. Aim looks at the live scene and draws from the same generator, so the gestures
 * depend on the scene as well as on the seed.
 */
#include "support/Monkey.h"

#include "engine/input/PointerHandlers.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace Testing {

using namespace Engine;

std::string Monkey::Aim() {
    const Vec2 screen = ScreenSize();
    std::vector<Vec2> targets;
    Service<Scenes>().ForEachRoot([&](const SceneObject& root) {
        root.ForEachBelow<PressHandler>([&](PressHandler& handler) {
            const SceneObject& object = dynamic_cast<Component&>(handler).Owner();
            // Lies off the screen, so a handler with neither a rectangle nor a usable collider
            // fails the test below and is left out.
            Vec2 point(-1);
            if (const auto* rect = object.Find<RectTransform>())
                point = rect->ScreenRect().Center();
            else if (const auto* collider = object.Find<Collider>(); collider && Camera::Main())
                point = Camera::Main()->WorldToScreen({collider->Bounds().Center(), 0});
            if (object.IsActiveInHierarchy() && Rect{0, 0, screen.x, screen.y}.Contains(point))
                targets.emplace_back(point.x, screen.y - point.y);
        });
    });
    // With nothing to hit, and otherwise one time in three, it aims anywhere on the screen, so
    // empty areas get input too.
    if (targets.empty() || Below(3) == 0)
        targets = {{Below(static_cast<int>(screen.x)), Below(static_cast<int>(screen.y))}};
    const Vec2 point = AnyOf(targets);
    return fmt::format("{:.0f} {:.0f}", point.x, point.y);
}

void Monkey::Do(const std::string& line) {
    // Recorded before it runs, so that a line that throws is still the last one in the script.
    _script += line + "\n";
    _stage.Run(line);
}

void Monkey::Act() {
    constexpr const char* texts[] = {"a", "Zoé", " ", "\"\\/..", "😀", "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww"};
    constexpr const char* sizes[] = {"1280 720", "1024 768", "1680 720", "320 240", "600 900"};
    // Gives -1 to 1 in steps of a tenth, from whole numbers between -10 and 10.
    const auto push = [&] { return static_cast<float>(Below(21) - 10) / 10; };

    // Each bound is the running total of the shares: below 55 is a tap, 55 to 66 a drag, which is
    // 12 in 100, and 99 alone a change of size.
    const int roll = Below(100);
    if (roll < 55) {
        Do("tap " + Aim());
    } else if (roll < 67) {
        Do("move " + Aim());
        Do("press");
        // Counting down to 0 inclusive makes one to four moves, and about one in ten of them goes
        // far off the screen.
        for (int moves = Below(4); moves >= 0; --moves)
            Do("move " + (Below(10) ? Aim() : "-500 9000"));
        if (Below(5)) // or the finger stays down through whatever comes next
            Do("release");
    } else if (roll < 74) {
        Do(fmt::format("key {}", Below(4) ? AnyOf(KeyNames) : "z"));
    } else if (roll < 76) {
        Do(fmt::format("type {}.", AnyOf(texts)));
    } else if (roll < 88) {
        const std::string_view button = AnyOf(GamepadButtons);
        Do(fmt::format("pad {} 1", button));
        Do(fmt::format("pad {} 0", button));
    } else if (roll < 95) {
        const Vec2 stick{push(), push()};
        // One time in three the stick goes back to the centre; otherwise it stays pushed into
        // later gestures.
        Do(Below(3) ? fmt::format("pad leftStick {} {}", stick.x, stick.y) : "pad leftStick 0 0");
    } else if (roll < 97) {
        Do(Below(2) ? "pointer mouse" : "pointer touch");
    } else if (roll < 99) {
        Do(fmt::format("scroll {}", Below(7) - 3));
    } else {
        Do(fmt::format("size {}", AnyOf(sizes)));
    }
    // Half the time 0 to 2 frames pass, so gestures can run into each other; otherwise up to 39
    // give the scene time to react.
    Do(fmt::format("frames {}", Below(2) ? Below(3) : Below(40)));
}

} // namespace Testing
