/*
 * Lays out a speech bubble around a fixed point, with a tail that points back at it. The alignment
 * picks a pivot, and from that follow the side on which the body lies, the tail's sprite and turn,
 * and its place on the edge. SetText and SetAlignement rebuild the layout and centre the tail, so
 * KeepInside has to come after them. SetStyle stores both tail sprites, since a later change of
 * alignment may need the other one.
 */
#include "game/cinematics/SpeechBubble.h"

#include "game/cinematics/SpeechBubbleMoodLibrary.h"
#include "game/cinematics/SubtitleManager.h"

#include <algorithm>
#include <cmath>

namespace Quorvel {

using Engine::Vec2;
using Engine::Vec3;

namespace {

struct Side {
    Vec2 pivot;
    Engine::Alignment content;
};

using enum Engine::Alignment;
// Indexed by the value of Alignement. The body's place runs clockwise from above the point, so
// opposite sides are 4 apart: a pivot of (0.5, 0) puts the body above, and (0.5, 1) below.
constexpr Side Sides[] = {{{0.5f, 0}, UpperCenter}, {{0, 0}, UpperRight},     {{0, 0.5f}, MiddleRight},
                          {{0, 1}, LowerRight},     {{0.5f, 1}, LowerCenter}, {{1, 1}, LowerLeft},
                          {{1, 0.5f}, MiddleLeft},  {{1, 0}, UpperLeft}};

void SetMirrored(Engine::Transform& transform, bool mirrored) {
    Vec3 scale = transform.LocalScale();
    // Taking the absolute value first keeps the size and makes repeated calls with the same flag
    // harmless.
    scale.x = mirrored ? -std::abs(scale.x) : std::abs(scale.x);
    transform.SetLocalScale(scale);
}

} // namespace

void SpeechBubble::Describe(Engine::Type<SpeechBubble>& type) {
    type.Field("Rect", &SpeechBubble::Rect)
        .Field("Layout", &SpeechBubble::Layout)
        .Field("Owner", &SpeechBubble::Pool)
        .Field("Bubble", &SpeechBubble::Bubble)
        .Field("Queue", &SpeechBubble::Queue)
        .Field("SkipIndicator", &SpeechBubble::SkipIndicator)
        .Field("CharacterPicture", &SpeechBubble::CharacterPicture)
        .Field("DialogText", &SpeechBubble::DialogText)
        .Field("QueuePositions", &SpeechBubble::QueuePositions)
        .Property("_alignment", &SpeechBubble::_alignment)
        .Operation("SetText", &SpeechBubble::SetText)
        .Operation("SetText", [](SpeechBubble& bubble, const std::string& text) { bubble.SetText(text); })
        .Operation("SetPosition", &SpeechBubble::SetPosition)
        .Operation("SetAlignement", &SpeechBubble::SetAlignement)
        .Operation("AutoAlign", &SpeechBubble::AutoAlign)
        .Operation("SetStyle", &SpeechBubble::SetStyle)
        .Operation("SetCharacterPic", &SpeechBubble::SetCharacterPic)
        .Operation("Flip", &SpeechBubble::Flip)
        .Operation("SetSkipIndicator", &SpeechBubble::SetSkipIndicator)
        .Operation("Release", &SpeechBubble::Release);
}

void SpeechBubble::SetText(const std::string& text, Engine::Color color) {
    DialogText->SetText(text);
    DialogText->color = color;
    Arrange();
}

void SpeechBubble::SetPosition(Vec2 point) {
    Rect->GetTransform().SetPosition({point, 0});
}

// Moves the bubble into the area by the amount it sticks out, then slides the tail the other way
// so that it keeps pointing at the old place.
void SpeechBubble::KeepInside(Engine::Rect area) {
    const Engine::Transform& body = Bubble->GetTransform();
    const Engine::Rect local = Bubble->GetRect().LocalRect();
    // A mirrored bubble swaps its corners in world space, which is why the smaller and larger of
    // the two are worked out again below.
    const Vec2 a(body.ToWorld({local.Min(), 0})), b(body.ToWorld({local.Max(), 0}));
    // With an area from 0 to 100 and a bubble from 90 to 120, the first term is 0 and the second
    // -20, so it moves 20 to the left.
    const Vec2 shift = glm::max(area.Min() - glm::min(a, b), Vec2(0)) + glm::min(area.Max() - glm::max(a, b), Vec2(0));
    SetPosition(Vec2(Rect->GetTransform().Position()) + shift);

    const float scale = Rect->GetTransform().WorldScale().x;
    const float slack = std::max(0.f, local.width / 2 - Queue->GetRect().Size().x * 1.2f); // clear of the round corners
    const bool slides = _alignment == Alignement::Top || _alignment == Alignement::Bottom;
    // The shift is in world units and the tail in local ones: -20 at a scale of 2 moves the tail
    // by 10. The slack limits this, for instance to 76 for a body 200 wide and a tail 20 wide.
    // Tails on other sides stay centred, and a scale of 0 is never divided by.
    PlaceQueue(slides && scale != 0 ? std::clamp(-shift.x / scale, -slack, slack) : 0);
}

void SpeechBubble::SetAlignement(Alignement alignment) {
    const auto index = static_cast<std::size_t>(alignment);
    // A negative value turns into a huge index and is refused here too, before anything has
    // changed.
    if (index >= std::size(Sides))
        throw Engine::Error("Alignement {} is not implemented", static_cast<int>(alignment));
    _alignment = alignment;
    // The position is read before the pivots change and set again afterwards, so the bubble swings
    // around the point instead of leaving it.
    const Vec3 anchor = Rect->GetTransform().Position();
    Rect->SetPivot(Sides[index].pivot);
    Layout->SetChildAlignment(Sides[index].content);
    Bubble->GetRect().SetPivot(Sides[index].pivot);
    Rect->GetTransform().SetPosition(anchor);

    // Turns a pivot of 0 into 1 and of 1 into -1, so the corner pivot (0, 1) gives (1, -1). Corner
    // tails are mirrored this way, while straight ones are rotated: index 2 gives 270 degrees and
    // index 4 gives 180.
    const Vec2 mirror = 1.f - 2.f * Sides[index].pivot;
    Queue->GetTransform().SetLocalEulerAngles({0, 0, IsCorner() ? 0 : (8 - index) * 45.f});
    Queue->GetTransform().SetLocalScale(IsCorner() ? Vec3(mirror, 1) : Vec3(1));
    RefreshQueue();
    Arrange();
}

void SpeechBubble::AutoAlign(float radAngle, bool invert) {
    // Each side covers an eighth of a turn, centred on its direction. Straight up, Pi / 2, gives
    // -1.5 + 6 = 4.5 and so side 4, with the body below the point; inverted it gives 8.5, which
    // wraps to 0.5 and side 0, above it.
    const float sector = (radAngle - Engine::Pi / 8) / (-Engine::Pi / 4) + (invert ? 4 : 0) + 6;
    const auto side = static_cast<Alignement>(std::clamp(sector - std::floor(sector / 8) * 8, 0.f, 7.f));
    SetAlignement(std::isfinite(sector) ? side : Alignement::Top);
}

void SpeechBubble::Arrange() {
    // The rebuild has to come first, because PlaceQueue reads the size of the body.
    Engine::Layout::Rebuild(*Rect);
    PlaceQueue(0);
}

void SpeechBubble::PlaceQueue(float tailShift) {
    const Engine::RectTransform& body = Bubble->GetRect();
    const Vec2 centre = Vec2(body.GetTransform().LocalPosition()) + body.LocalRect().Center();
    // Finds the edge nearest the point: a pivot of (0.5, 0) on a body of 200 by 80 gives (0, -40),
    // the middle of the lower edge.
    const Vec2 edge = (Rect->Pivot() - 0.5f) * body.Size();
    // The entry is that of the opposite side, where the tail sits: alignment 0 takes entry 4 of 8.
    // A shorter list wraps around, and an empty one gives no nudge.
    const Vec2 nudge = QueuePositions.empty()
                           ? Vec2(0)
                           : QueuePositions[(static_cast<std::size_t>(_alignment) + 4) % QueuePositions.size()];
    Queue->GetTransform().SetLocalPosition({centre + edge + nudge + Vec2(tailShift, 0), 0});
}

void SpeechBubble::RefreshQueue() {
    Queue->sprite = IsCorner() ? _tiltedQueue : _straightQueue;
    // A style without a sprite for this kind of side hides the tail.
    Queue->SetEnabled(static_cast<bool>(Queue->sprite));
    if (Queue->sprite && Queue->sprite->texture)
        Queue->GetRect().SetSizeDelta(Queue->sprite->texture->Size());
}

void SpeechBubble::SetStyle(const std::string& bubbleStyle) {
    // Checked before any sprite is replaced, so an unknown style leaves the bubble as it was.
    const auto* mood = SpeechBubbleMoodLibrary::Instance()->GetMood(bubbleStyle);
    if (!mood)
        throw Engine::Error("There is no speech bubble mood \"{}\"", bubbleStyle);
    Bubble->sprite = mood->BubbleSprite;
    Bubble->SetEnabled(static_cast<bool>(mood->BubbleSprite));
    _straightQueue = mood->StraightQueueSprite;
    _tiltedQueue = mood->TiltedQueueSprite;
    RefreshQueue();
}

void SpeechBubble::SetCharacterPic(Engine::Ref<Engine::Sprite> sprite) {
    CharacterPicture->sprite = sprite;
    // A null sprite hides the whole picture object.
    CharacterPicture->Owner().SetActive(static_cast<bool>(sprite));
}

void SpeechBubble::Flip(bool flipped) {
    SetMirrored(GetTransform(), flipped);
    // Mirroring the text a second time keeps it readable inside the flipped bubble.
    SetMirrored(DialogText->GetTransform(), flipped);
}

void SpeechBubble::SetSkipIndicator(bool visible) {
    SkipIndicator->Owner().SetActive(visible);
}

void SpeechBubble::Release() {
    // A bubble without a pool ignores the call.
    if (Pool)
        Pool->Release(*this);
}

} // namespace Quorvel
