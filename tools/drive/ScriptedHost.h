#pragma once

#include "desktop/MachineHost.h"
#include "desktop/SdlDisplay.h"
#include "drive/Recorder.h"
#include "engine/render/Picture.h"

#include <memory>

namespace Drive {

/// A screen that nobody watches. OpenGL is only started when something is first drawn.
class OffscreenDisplay final : public Engine::Display {
public:
    Engine::Vec2 Size() override { return _size; }
    bool WantsFrame() override { return drawsEveryFrame; }
    Overtaken FrameOvertaken() override { return overtaken; }
    Engine::TextureId CreateTexture(int width, int height) override { return Real().CreateTexture(width, height); }
    void UpdateTexture(Engine::TextureId texture, Engine::PixelRect area, const Engine::Color32* pixels) override {
        Real().UpdateTexture(texture, area, pixels);
    }
    void DestroyTexture(Engine::TextureId texture) override { Real().DestroyTexture(texture); }
    void Show(const Engine::DrawList& list) override { Real().Show(list); }

    void Resize(int width, int height);
    /// The last frame shown.
    Engine::Picture Capture();

    bool drawsEveryFrame = false;
    Overtaken overtaken = Overtaken::No; // for a test, as if the window had changed or were closing

private:
    Desktop::SdlDisplay& Real();

    Engine::Vec2 _size{1280, 720};
    std::unique_ptr<Desktop::SdlDisplay> _real;
};

/// The game without a player.
class ScriptedHost : public Desktop::MachineHost {
public:
    OffscreenDisplay& GetDisplay() override { return _display; }
    Recorder& GetSpeaker() override { return _recorder; }
    void SetCursor(const Cursor& shown) override { cursor = shown; }
    void WriteLog(Engine::LogLevel level, std::string_view text) override;

    int errorCount = 0;
    Cursor cursor;

private:
    OffscreenDisplay _display;
    Recorder _recorder;
};

} // namespace Drive
