#pragma once

#include "desktop/MachineHost.h"
#include "desktop/SdlDisplay.h"
#include "desktop/SdlInput.h"
#include "desktop/SdlSpeaker.h"
#include "engine/scene/Runtime.h"

namespace Desktop {

/// The game in a window, with a player at it.
class DesktopHost final : public MachineHost {
public:
    explicit DesktopHost(bool fullscreen);

    Engine::Display& GetDisplay() override { return _display; }
    Engine::Speaker& GetSpeaker() override { return _speaker; }
    void SetCursor(const Cursor& cursor) override { _input.SetCursor(cursor); }

    /// Runs frames until the game has quit.
    void Run(Engine::Runtime& runtime);
    /// Takes what the window system has reported since the last frame. After the first frame, it opens the sound
    /// device and the gamepads.
    void PumpEvents(Engine::Runtime& runtime);

private:
    double FramePeriod();

    SdlDisplay _display;
    SdlSpeaker _speaker;
    SdlInput _input{_display, inputEvents};
    int _framesPumped = 0;
};

} // namespace Desktop
