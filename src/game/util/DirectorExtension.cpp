/*
 * Moves a timeline director by relative steps and rebuilds it on request, at once or after a
 * delay.
 */
#include "game/util/DirectorExtension.h"

namespace Quorvel {

void DirectorExtension::SkipTimeline(Engine::TimelineDirector& director) {
    // Evaluate takes a step, not a target time: a whole duration reaches the end from wherever
    // playback stands.
    if (director.GetTimeline() && director.IsPlaying())
        director.Evaluate(director.Duration());
}

void DirectorExtension::GotoFrame(Engine::TimelineDirector& director, int frame) {
    // Frame 60 at 30 frames per second lies at 2 s; from 5 s the step is therefore -3 s.
    if (const auto timeline = director.GetTimeline())
        director.Evaluate(frame / timeline->frameRate - director.Time());
}

void TimelineUtils::Describe(Engine::Type<TimelineUtils>& type) {
    type.Field("_director", &TimelineUtils::_director).Operation("Skip", &TimelineUtils::Skip);
}

void DirectorManipulator::Describe(Engine::Type<DirectorManipulator>& type) {
    type.Field("_director", &DirectorManipulator::_director)
        .Operation("GotoFrame", &DirectorManipulator::GotoFrame)
        .Operation("HotReload", &DirectorManipulator::HotReload);
}

void DirectorManipulator::OnValidate() {
    if (!_director)
        _director = Owner().Find<Engine::TimelineDirector>();
}

void DirectorManipulator::HotReload(float delay) {
    if (delay == 0)
        return _director->Rebuild();
    // Stopped by name first, so that repeated delayed calls leave one rebuild waiting, timed from
    // the latest call.
    StopRoutine("ReloadGraph");
    StartRoutine("ReloadGraph", ReloadGraph(delay));
}

Engine::Routine DirectorManipulator::ReloadGraph(float delay) {
    co_await Engine::Seconds(delay);
    _director->Rebuild();
}

} // namespace Quorvel
