#pragma once

#include "engine/timeline/TimelineDirector.h"
#include "engine/ui/Image.h"
#include "game/core/Feedback.h"

namespace Quorvel {

class Sticker;

/// Shows each new sticker while a timeline plays. `Ended` is raised once for each.
class StickerFeedback final : public Feedback {
public:
    static void Describe(Engine::Type<StickerFeedback>& type);

    void Skip() override;

private:
    void OnCreate() override;
    void Trigger(Engine::Ref<Sticker> sticker);
    void End();

    Engine::Ref<Engine::Image> _stickerImage;
    Engine::Ref<Engine::Timeline> _clip;
    Engine::Ref<Engine::TimelineDirector> _director;
};

/// Turns a count of stickers into an editor event.
class StickerEvent final : public Engine::Component {
public:
    static void Describe(Engine::Type<StickerEvent>& type);

    void Check();

private:
    int _target = 0;
    Engine::EditorEvent<> _onTargetReached;
};

} // namespace Quorvel
