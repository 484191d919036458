#pragma once

#include "engine/timeline/TimelineDirector.h"

namespace Quorvel {

class DirectorExtension {
public:
    /// Carries a playing cut-scene to its end, even one that waits at speed 0; the director then stops as usual.
    static void SkipTimeline(Engine::TimelineDirector& director);
    static void GotoFrame(Engine::TimelineDirector& director, int frame);
};

class TimelineUtils final : public Engine::Component {
public:
    static void Describe(Engine::Type<TimelineUtils>& type);

    void Skip() { DirectorExtension::SkipTimeline(*_director); }

private:
    Engine::Ref<Engine::TimelineDirector> _director;
};

class DirectorManipulator final : public Engine::Component {
public:
    static void Describe(Engine::Type<DirectorManipulator>& type);

    void GotoFrame(int frame) { DirectorExtension::GotoFrame(*_director, frame); }
    /// Rebuilds the director's playables at the same time. A delayed call replaces one that is pending.
    void HotReload(float delay);

private:
    void OnValidate() override;
    Engine::Routine ReloadGraph(float delay);

    Engine::Ref<Engine::TimelineDirector> _director;
};

} // namespace Quorvel
