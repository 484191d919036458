#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace Quorvel {

class SubtitleManager;

/// The side of its anchor on which a bubble stands, clockwise. Odd ones are corners.
enum class Alignement { Top, Top_Right, Right, Bottom_Right, Bottom, Bottom_Left, Left, Top_Left };

/// A body that grows with its text, a tail (the "queue") that points at the anchor, a portrait and a skip indicator.
class SpeechBubble final : public Engine::Component {
public:
    static void Describe(Engine::Type<SpeechBubble>& type);

    void SetText(const std::string& text, Engine::Color color = {0, 0, 0, 1});
    /// Puts the anchor at a canvas point.
    void SetPosition(Engine::Vec2 point);
    /// After `SetPosition`: slides the body into that area of the canvas, while the tail stays as near as it can.
    void KeepInside(Engine::Rect area);
    void SetAlignement(Alignement alignment);
    /// Stands on the side away from a speaker who lies in that direction; with `invert`, on the speaker's side.
    void AutoAlign(float radAngle, bool invert);
    /// Throws when the library has no such mood.
    void SetStyle(const std::string& bubbleStyle);
    void SetCharacterPic(Engine::Ref<Engine::Sprite> sprite);
    /// Mirrors all but the text.
    void Flip(bool flipped);
    void SetSkipIndicator(bool visible);
    void Release();

    /// The pool that handed it out.
    Engine::Ref<SubtitleManager> Pool;

private:
    void Arrange();
    /// `tailShift` moves it along the top or bottom edge.
    void PlaceQueue(float tailShift);
    void RefreshQueue();
    bool IsCorner() const { return static_cast<int>(_alignment) % 2 != 0; }

    Engine::Ref<Engine::RectTransform> Rect;
    Engine::Ref<Engine::LayoutGroup> Layout;
    Engine::Ref<Engine::Image> Bubble, Queue, SkipIndicator, CharacterPicture;
    Engine::Ref<Engine::Label> DialogText;
    std::vector<Engine::Vec2> QueuePositions; // a nudge of the tail, by the side of the body that it is on
    Engine::Ref<Engine::Sprite> _straightQueue, _tiltedQueue;
    Alignement _alignment = Alignement::Top;
};

} // namespace Quorvel
