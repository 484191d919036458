#pragma once

#include "engine/ui/Canvas.h"

namespace Quorvel {

class SpeechBubble;

/// The pool of speech bubbles, and the canvas that they appear on.
class SubtitleManager final : public Engine::Component {
public:
    static void Describe(Engine::Type<SubtitleManager>& type);
    /// Absent when no scene has one.
    static Engine::Ref<SubtitleManager> Instance();

    SpeechBubble& GrabBubble();
    void Release(SpeechBubble& bubble);
    /// Destroys every bubble, in use or not.
    void PurgePools();

    Engine::Ref<Engine::Canvas> Canvas;

private:
    void OnCreate() override;

    Engine::Ref<Engine::SceneObject> _bubbleTemplate;
    std::vector<Engine::Ref<SpeechBubble>> _passiveBubbles, _activeBubbles;
};

} // namespace Quorvel
