/*
 * Runs the whole game in a real window on a private X server and drives it with clicks, fingers
 * and virtual gamepads. Input goes in through xdotool or SDL, frames are pumped until the child
 * has moved or a limit is reached, and the child's x position tells whether the input arrived.
 */
#include "desktop/DesktopHost.h"
#include "game/Register.h"
#include "game/world/characters/PlayerController.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>

using namespace Engine;
using Quorvel::PlayerController;

namespace {

/// An X server of the test's own, which SDL and xdotool use while it lasts.
class VirtualScreen {
public:
    // The shell prints its own process id and then becomes Xvfb by exec, so the id is the
    // server's. With -displayfd Xvfb picks a free display and prints its number once it is ready,
    // so reading both numbers also waits for the start.
    VirtualScreen() : _output(popen("echo $$; exec Xvfb -displayfd 1 -screen 0 1280x720x24 2>/dev/null", "r")) {
        int display = 0;
        if (std::fscanf(_output, "%d %d", &_process, &display) != 2)
            throw std::runtime_error("Xvfb did not start");
        setenv("DISPLAY", fmt::format(":{}", display).c_str(), 1);
        // The override priority wins even over a video driver set in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1"); // nothing gives the window the focus
    }

    ~VirtualScreen() {
        unsetenv("DISPLAY");
        // pclose waits for the process to end, so the server has to be told to stop first.
        kill(_process, SIGTERM);
        pclose(_output);
    }

private:
    std::FILE* _output;
    int _process = 0;
};

/// The game in the window, not started yet.
struct Game {
    Game() {
        host.contentFolder = Desktop::DefaultContentFolder();
        host.dataFolder = data.Path();
        Quorvel::RegisterGame(runtime);
    }

    void Frame() {
        host.PumpEvents(runtime);
        runtime.Frame(0.1f);
    }

    /// Runs frames until it holds.
    bool Soon(const std::function<bool()>& holds) {
        // At 0.1 seconds a frame, this gives up after 20 seconds of game time.
        for (int frame = 0; frame < 200 && !holds(); ++frame)
            Frame();
        return holds();
    }

    // The order matters: the runtime is built on the host, and members go in reverse, so the
    // folder outlasts both.
    Desktop::TemporaryFolder data;
    Desktop::DesktopHost host{false};
    Runtime runtime{host, 0};
};

// VirtualScreen comes before Game among the bases, so the display is set before the host is made
// and is taken down after it.
class Window : public testing::Test, private VirtualScreen, public Game {
protected:
    void SetUp() override {
        ASSERT_TRUE(runtime.Start("scenes/Workshop.json"));
        ASSERT_TRUE(Soon([] { return PlayerController::Current() != nullptr; }));
    }

    static float ChildX() { return PlayerController::Current()->GetTransform().Position().x; }
};

TEST_F(Window, AClickWalksTheChild) {
    const float start = ChildX();
    ASSERT_EQ(std::system("xdotool mousemove 700 620 click 1"), 0);
    EXPECT_TRUE(Soon([&] { return ChildX() > start + 3; }));
}

TEST_F(Window, TheNewestFingerWalksTheChildPastARestingOne) {
    const auto finger = [](SDL_EventType type, SDL_FingerID id, float x, float y) {
        SDL_Event event{};
        event.tfinger.type = type;
        event.tfinger.fingerId = id;
        event.tfinger.x = x;
        event.tfinger.y = y;
        SDL_PushEvent(&event);
    };
    const float start = ChildX();
    finger(SDL_FINGERDOWN, 1, 0.05f, 0.95f);
    // Finger positions are fractions of the window: 0.55 * 1280 = 704 and 0.86 * 720 = 619, about
    // where the mouse test clicks.
    finger(SDL_FINGERDOWN, 2, 0.55f, 0.86f);
    // The resting finger stirs while the newer one is down; this must not draw the pointer back to
    // the left edge.
    finger(SDL_FINGERMOTION, 1, 0.06f, 0.95f);
    finger(SDL_FINGERUP, 2, 0.55f, 0.86f);
    EXPECT_TRUE(Soon([&] { return ChildX() > start + 3; }));
}

TEST_F(Window, AGamepadSteersEachTimeItIsPluggedInAndLetsGoWhenPulledOut) {
    // The second round plugs in a new device and steers left; multiplying by way makes the
    // distance positive in both.
    for (const int way : {1, -1}) {
        const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                     SDL_CONTROLLER_BUTTON_MAX, 0);
        // Gives null until the game itself has opened the device, so waiting on it shows that the
        // plugging in was noticed.
        const auto opened = [&] { return SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device)); };
        ASSERT_TRUE(Soon([&] { return opened() != nullptr; }));
        const float start = ChildX();
        SDL_JoystickSetVirtualAxis(opened(), SDL_CONTROLLER_AXIS_LEFTX, static_cast<Sint16>(way * 30000));
        EXPECT_TRUE(Soon([&] { return (ChildX() - start) * static_cast<float>(way) > 1.5f; }));

        SDL_JoystickDetachVirtual(device);
        EXPECT_TRUE(Soon([] { return !PlayerController::Current()->IsMoving(); }));
        // The child had gone just over 1.5 when the gamepad was pulled out with its stick still
        // pushed, so it must stop within about one more unit.
        EXPECT_LT(std::abs(ChildX() - start), 2.5f);
    }
}

TEST(WindowStart, TheSoundAndTheGamepadsOpenOnceTheFirstFrameIsShownAndFindAGamepadAlreadyPluggedIn) {
    const VirtualScreen screen;
    // SDL counts the users of a subsystem. The test's own hold lets the gamepad exist before the
    // game does and keeps it until it is detached below.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0);
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    {
        Game game;
        ASSERT_TRUE(game.runtime.Start("scenes/Workshop.json"));
        game.Frame();
        // With several flags SDL_WasInit returns those that are running, so false means neither
        // is.
        EXPECT_FALSE(SDL_WasInit(SDL_INIT_AUDIO | SDL_INIT_GAMECONTROLLER));
        game.host.PumpEvents(game.runtime);
        EXPECT_TRUE(SDL_WasInit(SDL_INIT_AUDIO));
        EXPECT_TRUE(game.Soon([&] { return SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device)); }));
    }
    SDL_JoystickDetachVirtual(device);
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

} // namespace
