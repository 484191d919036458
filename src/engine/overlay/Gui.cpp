/*
 * Puts a panel's items into a column or, between BeginRow and EndRow, side by side, on top of
 * ImGui. Flexible spaces need the width of the whole row, which is known only at its end, so each
 * row uses the share that it stored on the frame before.
 */
#include "engine/overlay/Gui.h"

#include <algorithm>
#include <fmt/core.h>
#include <imgui.h>
#include <utility>

namespace Engine {
namespace {

constexpr float Gap = 4;

/// How wide a row's flexible spaces came out on the last frame.
float& RememberedShare(int row) {
    return *ImGui::GetStateStorage()->GetFloatRef(static_cast<ImGuiID>(row));
}

} // namespace

void Gui::BeginRow() {
    if (_rowDepth++ > 0)
        return;
    _rowEmpty = true;
    _rowWidth = 0;
    _flexibleCount = 0;
    _flexibleWidth = RememberedShare(++_rows);
}

void Gui::EndRow() {
    // With 340 available, 220 taken by items and gaps, and two flexible spaces, each gets 60 on
    // the next frame. A surplus call is ignored.
    if (_rowDepth > 0 && --_rowDepth == 0 && _flexibleCount > 0)
        RememberedShare(_rows) =
            std::max(0.f, ImGui::GetContentRegionAvail().x - _rowWidth) / static_cast<float>(_flexibleCount);
}

void Gui::Place() {
    if (_rowDepth > 0 && !std::exchange(_rowEmpty, false)) {
        ImGui::SameLine(0, Gap);
        Placed(Gap);
    }
}

void Gui::Label(std::string_view text, float width) {
    Place();
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    const float written = ImGui::GetItemRectSize().x;
    if (width > written) {
        ImGui::SameLine(0, 0);
        ImGui::Dummy({width - written, 0});
    }
    Placed(std::max(width, written));
}

bool Gui::Button(std::string_view text) {
    Place();
    // Known by its number, so that its text may change or be another's.
    const bool clicked = ImGui::Button(fmt::format("{}###{}", text, ++_items).c_str());
    Placed(ImGui::GetItemRectSize().x);
    return clicked;
}

void Gui::Space(float length) {
    Place();
    ImGui::Dummy(_rowDepth > 0 ? ImVec2(length, 0) : ImVec2(0, length));
    Placed(length);
}

// Its width stays out of the row's total, or the space would count against itself when the share
// is worked out.
void Gui::FlexibleSpace() {
    Place();
    ImGui::Dummy({_flexibleWidth, 0});
    ++_flexibleCount;
}

} // namespace Engine
