#pragma once

#include "engine/locale/Localized.h"
#include "engine/timeline/Timeline.h"
#include "game/cinematics/SpeechBubble.h"

namespace Quorvel {

/// How a line is shown. The track gives these for all of its lines, and a clip may override each.
struct SubtitleSettings {
    std::string Style; // a mood of the library
    Engine::Color TextColor{0, 0, 0, 1};
    Engine::Vec2 RelativePosition{0}; // of the anchor, from the speaker and at the speaker's scale
    Quorvel::Alignement Alignement = Quorvel::Alignement::Top;
    bool FollowAnchorFlip = true, FollowCharacter = true;
    bool CanPauseTimeline = false; // wait for a key after the line, unless auto-play is on
    bool ConstrainedInViewport = true;
    float Margin = 0; // screen pixels
    Engine::Ref<Engine::Sprite> CharacterPic;
};

class SubtitleClip final : public Engine::TimelineClip, public SubtitleSettings {
public:
    static void Describe(Engine::Type<SubtitleClip>& type);

    std::unique_ptr<Engine::ClipPlayable> CreatePlayable() override;
    /// The track's settings with this clip's overrides.
    SubtitleSettings Over(SubtitleSettings settings) const;

    bool Localized = true;
    Engine::LocalizedString LocalizedText;
    std::string Text;
    bool OverrideStyle = false, OverrideTextColor = false, OverridePosition = false, OverrideAlignment = false,
         OverrideFollowAnchorFlip = false, OverrideFollowCharacter = false, OverrideCanPauseTimeline = false,
         OverrideConstrainedInViewport = false, OverrideMargin = false, OverrideCharacterPic = false;
};

class SubtitleBehaviour final : public Engine::ClipPlayable {
public:
    const SubtitleClip& Line() const { return static_cast<const SubtitleClip&>(Clip()); }
};

/// The lines of the speaker whose transform it is bound to.
class SubtitleTrack final : public Engine::TrackOf<SubtitleClip>, public SubtitleSettings {
public:
    static void Describe(Engine::Type<SubtitleTrack>& type);

    SubtitleTrack() { Margin = 15; }
    std::unique_ptr<Engine::TrackMixer> CreateMixer() override;
};

} // namespace Quorvel

// The older subtitle track: timelines made with it still load, and it shows nothing.
namespace Zembrolin::TimelineExtras {

class SubtitleBehaviour final : public Engine::ClipPlayable {
public:
    bool restraintBubbleToScreen = true;
    Engine::LocalizedString localizedString;
    std::string text;
    Engine::Color color;
};

class SubtitleClip final : public Engine::TimelineClip {
public:
    static void Describe(Engine::Type<SubtitleClip>& type);

    std::unique_ptr<Engine::ClipPlayable> CreatePlayable() override;

    bool restraintBubbleToScreen = true;
    Engine::LocalizedString localized;
    std::string fallbackText;
    Engine::Color color;
};

class SubtitleTrackMixer final : public Engine::TrackMixer {};

class SubtitlesTrack final : public Engine::TrackOf<SubtitleClip> {
public:
    std::unique_ptr<Engine::TrackMixer> CreateMixer() override { return std::make_unique<SubtitleTrackMixer>(); }
};

} // namespace Zembrolin::TimelineExtras
