#pragma once

#include "engine/ui/Image.h"

namespace Quorvel {

/// The cover over the whole screen. Its fades are hosted by the caller, since the cover starts out inactive, and run
/// on unscaled time, so that a pause cannot hold a scene change halfway.
class Occluder final : public Engine::Component {
public:
    static void Describe(Engine::Type<Occluder>& type);

    Engine::Routine FadeIn();
    Engine::Routine FadeOut();

private:
    void OnValidate() override;
    void OnCreate() override;
    static Engine::Routine Fade(Engine::Ref<Engine::Image> cover, float duration, bool covering);

    Engine::Ref<Engine::Image> _occluder;
    float _duration = 0; // seconds
};

} // namespace Quorvel
