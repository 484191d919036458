/*
 * Measures what a frame costs when many sprites follow one moving leader, by itself and against
 * plain SDL. Crowd builds the scene from JSON and moves the leader a step each frame. For the
 * comparison, BareLoop takes over the order and screen areas of the sprites after each game frame
 * and draws them itself. It borrows the game's renderer, so the game must draw first.
 */
#include "Allocations.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "support/Stage.h"

#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <cmath>

namespace {

constexpr const char* Figure = "art/garden/frog.svg";
constexpr const char* Backdrop = "art/garden/house.svg";

/// Sprites that follow one leader, each scaled by depth and ordered by height, over a backdrop.
class Crowd {
public:
    // `ids` holds references such as "#0","#1" for both the scaler and the orderer. Each
    // follower's text starts with a comma, as it goes in after the camera.
    explicit Crowd(int count) {
        std::string objects, ids;
        for (int i = 0; i < count; ++i) {
            ids += fmt::format(R"({}"#{}")", i ? "," : "", i);
            // Fractional parts spread the followers evenly and alike in every run, with x in [-8,
            // 8) and y in [-4, 4): follower 1 stands at about (4.08, 0.56).
            objects +=
                fmt::format(R"(, {{"name": "Follower", "id": "{}", "position": [{}, {}], "components": [
                {{"type": "SpriteRenderer", "sprite": "{}"}},
                {{"type": "KinematicObjectFollow", "followedObject": "#leader", "followPosition": true,
                  "maintainOffset": true}}]}})",
                            i, 16 * std::fmod(i * 0.7548777, 1) - 8, 8 * std::fmod(i * 0.5698403, 1) - 4, Figure);
        }
        stage.Start(fmt::format(R"([{{"name": "Leader", "id": "leader"}},
            {{"name": "Backdrop", "scale": 2.6, "components": [{{"type": "SpriteRenderer", "sprite": "{0}", "order": -9999}}]}},
            {{"name": "Camera", "id": "camera", "components": [{{"type": "Camera"}},
                {{"type": "YBasedDepthMap", "MinY": -5, "MaxY": 5}},
                {{"type": "DepthMapScaler", "_depthMap": "#camera", "_minScale": 0.55, "_objectsToScale": [{1}]}},
                {{"type": "SpriteOrderer", "DynamicRenderers": [{1}]}}]}}{2}])",
                                Backdrop, ids, objects));
        _leader = stage.Object("Leader").GetTransform();
    }

    /// Not inlined, so that callgrind can count it by name.
    [[gnu::noinline]] void Frame() {
        _angle += 0.02f;
        _leader->SetPosition({std::cos(_angle), std::sin(_angle), 0});
        stage.Frames();
    }

    Testing::Stage stage{Testing::Stage::Bundled};

private:
    Engine::Ref<Engine::Transform> _leader;
    float _angle = 0;
};

void CrowdUpdate(benchmark::State& state) {
    Crowd crowd(static_cast<int>(state.range(0)));
    crowd.stage.Frames(3);
    Bench::Measure(state, [&] { crowd.Frame(); });
}
BENCHMARK(CrowdUpdate)->Arg(1'000)->Arg(10'000)->Iterations(500);

/// The same sprites as the game has just drawn, drawn with nothing but SDL into the same target.
class BareLoop {
public:
    /// The game must have drawn once, so that its renderer is the current one.
    BareLoop() : _renderer(SDL_GetRenderer(SDL_GL_GetCurrentWindow())) {}
    // Frees the textures that Upload made, but not the borrowed renderer. CrowdDraw declares its
    // BareLoop after the crowd, so this runs while the stage still exists.
    ~BareLoop() {
        for (const auto& [name, texture] : _textures)
            SDL_DestroyTexture(texture);
    }

    void TakeQuads() {
        auto sprites = Engine::FindAll<Engine::SpriteRenderer>();
        // Draw copies in list order, so a higher order must come later to cover a lower one; equal
        // orders keep their sequence.
        std::ranges::stable_sort(sprites, {}, [](const auto& sprite) { return sprite->Order(); });
        _quads.clear();
        for (const auto& sprite : sprites) {
            const auto onScreen = [&](Engine::Vec2 corner) {
                return Engine::Camera::Main()->WorldToScreen(sprite->GetTransform().ToWorld({corner, 0}));
            };
            // Two opposite corners are enough, because nothing in the crowd's scene is rotated.
            const Engine::Vec2 low = onScreen(sprite->LocalBounds().Min()),
                               high = onScreen(sprite->LocalBounds().Max());
            // SDL measures y downwards from the top, the camera upwards from the bottom. On a
            // screen 720 high, a sprite from y 100 to 300 gets its top at 420 and a height of 200.
            _quads.push_back({Upload(*sprite->sprite->texture),
                              {low.x, Engine::ScreenSize().y - high.y, high.x - low.x, high.y - low.y}});
        }
    }

    void Draw() {
        SDL_RenderClear(_renderer);
        for (const auto& [texture, area] : _quads)
            SDL_RenderCopyExF(_renderer, texture, nullptr, &area, 0, nullptr, SDL_FLIP_VERTICAL);
    }

    /// Seconds until what `draw` asks for has really been drawn.
    template <class Step>
    double Time(Step draw) {
        const auto start = std::chrono::steady_clock::now();
        draw();
        const SDL_Rect corner{0, 0, 1, 1};
        Engine::Color32 pixel;
        // SDL may only have queued the drawing so far. Reading a pixel back forces it to be
        // carried out, and a single one keeps the cost of the transfer small. Its colour is not
        // used.
        SDL_RenderReadPixels(_renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

private:
    SDL_Texture* Upload(Engine::Texture& source) {
        // A reference into the map: a new name starts as null, and the assignment below fills the
        // cache, so each name is uploaded once.
        SDL_Texture*& texture = _textures[source.Name()];
        if (!texture) {
            texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, source.Width(),
                                        source.Height());
            SDL_UpdateTexture(texture, nullptr, source.Pixels().pixels.data(), source.Width() * 4);
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        }
        return texture;
    }

    SDL_Renderer* _renderer;
    std::map<std::string, SDL_Texture*> _textures;
    std::vector<std::pair<SDL_Texture*, SDL_FRect>> _quads;
};

/// Whole frames of the game and of the bare loop take turns; the counters are their medians.
void CrowdDraw(benchmark::State& state) {
    Crowd crowd(1'000);
    // Set before the frames below, since BareLoop looks up the renderer as soon as it is made.
    crowd.stage.GetHost().GetDisplay().drawsEveryFrame = true;
    crowd.stage.Frames(3);
    BareLoop bare;
    std::vector<double> gameTimes, bareTimes;
    for ([[maybe_unused]] auto iteration : state) {
        gameTimes.push_back(bare.Time([&] { crowd.Frame(); }));
        // Outside both timings, and after the game's frame, so that the bare loop draws the places
        // the game has just used.
        bare.TakeQuads();
        bareTimes.push_back(bare.Time([&] { bare.Draw(); }));
    }
    // Sorts the caller's list in place, which does no harm as the pairing of the times is not
    // needed. Of 200 times it takes the one at index 100, the upper of the middle two.
    const auto median = [](std::vector<double>& times) {
        std::ranges::sort(times);
        return times[times.size() / 2];
    };
    state.counters["game_ms"] = 1000 * median(gameTimes);
    state.counters["bare_ms"] = 1000 * median(bareTimes);
    state.counters["ratio"] = median(gameTimes) / median(bareTimes);
}
BENCHMARK(CrowdDraw)->Iterations(200)->UseRealTime();

} // namespace
