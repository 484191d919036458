/*
 * Runs ImGui for the developer panels and draws its output with the engine's painter. Step opens a
 * frame at the first panel shown, lays the panels out from left to right and ends the frame; Draw
 * then turns ImGui's lists into triangles. ImGui counts y downwards in points, the engine upwards
 * in pixels, so positions are flipped and scaled both ways.
 */
#include "engine/overlay/Overlays.h"

#include "engine/core/Roster.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <imgui.h>

namespace Engine {
namespace {

constexpr float ScreenHeight = 540, BoxWidth = 340; // points
constexpr float GlyphScale = 2;

} // namespace

Overlays::~Overlays() {
    if (_glyphs)
        ImGui::DestroyContext();
}

void Overlays::Start() {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Keeps ImGui from writing its window settings to a file.
    io.IniFilename = nullptr;
    ImFontConfig font;
    // Drawn at 26 pixels and shown at half that, the font stays sharp when a point covers more
    // than one pixel.
    font.SizePixels = 13 * GlyphScale;
    io.Fonts->AddFontDefault(&font);
    io.FontGlobalScale = 1 / GlyphScale;

    ImGuiStyle& style = ImGui::GetStyle();
    style.FramePadding = {8, 5};
    style.WindowBorderSize = 0;
    style.Colors[ImGuiCol_WindowBg] = {0.08f, 0.09f, 0.18f, 0.88f};
    style.Colors[ImGuiCol_Button] = {0.2f, 0.3f, 0.55f, 0.95f};

    unsigned char* coverage = nullptr;
    int width = 0, height = 0;
    io.Fonts->GetTexDataAsAlpha8(&coverage, &width, &height);
    _glyphs = std::make_unique<Texture>(width, height);
    for (Color32& pixel : _glyphs->EditPixels())
        pixel.a = *coverage++;
}

void Overlays::BeginFrame() {
    if (!_glyphs)
        Start();
    const Input& input = Service<Input>();
    const Vec2 screen = ScreenSize(), pointer = input.PointerPosition();
    // Pixels in a point: a screen 1080 high gives 2, so a pointer at y = 1000 is at 540 - 500 = 40
    // for ImGui.
    _scale = screen.y / ScreenHeight;

    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {screen.x / _scale, ScreenHeight};
    // ImGui does not accept a frame of zero length.
    io.DeltaTime = std::max(Time::UnscaledDelta(), 1e-4f);
    io.MousePos =
        input.HasPointer() ? ImVec2(pointer.x / _scale, ScreenHeight - pointer.y / _scale) : ImVec2(-FLT_MAX, -FLT_MAX);
    io.MouseDown[0] = input.IsPointerHeld();
    ImGui::NewFrame();
}

float Overlays::LayOut(OverlayPanel& panel, float left) {
    ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoNav;
    ImGui::SetNextWindowPos({left, 0});
    // The window is sized before OnOverlay can ask for the box, so the wish of the frame before
    // decides.
    if (panel._tallBox)
        ImGui::SetNextWindowSize({BoxWidth, ScreenHeight});
    else
        flags |= ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoBackground;
    ImGui::Begin(fmt::format("Panel {}", panel.GetHandle().slot).c_str(), nullptr, flags);

    Gui gui;
    // Guarded, so that a panel that throws still reaches End, which each Begin needs.
    Guarded(&panel, [&] { panel.OnOverlay(gui); });
    const ImVec2 size = ImGui::GetWindowSize();
    ImGui::End();

    panel._tallBox = gui._tallBox;
    // From the top left in points to the bottom left in pixels: at scale 2, a panel 100 high gets
    // y = 880 and a height of 200.
    panel._onScreen = {left * _scale, (ScreenHeight - size.y) * _scale, size.x * _scale, size.y * _scale};
    return left + size.x;
}

void Overlays::Step() {
    _laidOut = false;
    float left = 0;
    Service<Roster<OverlayPanel>>().ForEach([&](OverlayPanel& panel) {
        if (!panel.IsShown())
            return;
        if (!std::exchange(_laidOut, true))
            BeginFrame();
        left = LayOut(panel, left);
    });
    if (_laidOut)
        ImGui::Render();
}

void Overlays::Draw(Painter& painter) {
    if (!_laidOut)
        return;
    const auto toScreen = [&](float x, float y) { return Vec2(x, ScreenHeight - y) * _scale; };
    const ImDrawData& data = *ImGui::GetDrawData();
    for (const ImDrawList* list : std::span(data.CmdLists, data.CmdListsCount)) {
        _vertices.clear();
        for (const ImDrawVert& vertex : list->VtxBuffer) {
            const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
            _vertices.push_back({toScreen(vertex.pos.x, vertex.pos.y),
                                 {vertex.uv.x, vertex.uv.y},
                                 {color.x, color.y, color.z, color.w}});
        }
        for (const ImDrawCmd& command : list->CmdBuffer) {
            const ImVec4 clip = command.ClipRect;
            // The clip holds left, top, right and bottom, so its lower left is (x, w). At scale 2,
            // {10, 20, 110, 70} gives low (20, 940) and size (200, 100).
            const Vec2 low = toScreen(clip.x, clip.w), size = toScreen(clip.z, clip.y) - low;
            const ImDrawIdx* first = list->IdxBuffer.Data + command.IdxOffset;
            _indices.assign(first, first + command.ElemCount);
            painter.SetClip({low.x, low.y, size.x, size.y});
            painter.DrawTriangles(_glyphs.get(), Mat4(1), _vertices, _indices, 1);
        }
    }
}

} // namespace Engine
