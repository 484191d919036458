#pragma once

#include "engine/host/Display.h"

#include <SDL.h>

#include <string>

namespace Desktop {

/// A window drawn to through OpenGL.
class SdlDisplay final : public Engine::Display {
public:
    enum class Mode { Window, Fullscreen, Offscreen };

    /// Throws when there is no display, or no OpenGL on it.
    SdlDisplay(Mode mode, int width, int height);
    ~SdlDisplay() override;

    Engine::Vec2 Size() override { return _size; }
    bool WantsFrame() override;
    /// Takes in what the window system has sent, which stays queued for the next frame.
    Overtaken FrameOvertaken() override;
    Engine::TextureId CreateTexture(int width, int height) override;
    void UpdateTexture(Engine::TextureId texture, Engine::PixelRect area, const Engine::Color32* pixels) override;
    void DestroyTexture(Engine::TextureId texture) override;
    void Show(const Engine::DrawList& list) override;

    SDL_Window* Window() const { return _window; }
    /// Reads the window's size again.
    void Measure();
    /// How many real pixels the window system's points are, on a high-density screen.
    float PixelsPerPoint() const;

    // Off screen only.
    void Resize(int width, int height);
    /// The last frame shown, top row first.
    std::vector<Engine::Color32> ReadPixels();

private:
    SDL_Texture* Find(Engine::TextureId texture) const { return _textures[static_cast<std::size_t>(texture)]; }
    void Close();

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Texture* _offscreen = nullptr;
    SDL_BlendMode _premultiplied;
    std::vector<SDL_Texture*> _textures{nullptr};
    Engine::Vec2 _size{0};
};

} // namespace Desktop
