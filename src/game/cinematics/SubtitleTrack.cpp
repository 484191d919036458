/*
 * Describes the subtitle clips and tracks to the engine and creates their playables and mixers.
 * The track and its clips share one set of display settings: the mixer gets a copy of the track's,
 * and `Over` merges a clip's own into them when its line starts. The older clip at the end is a
 * separate type with the same short name, and it copies its data into its playable, where the
 * newer playable reads its clip.
 */
#include "game/cinematics/SubtitleTrack.h"

#include "game/cinematics/SubtitleMixer.h"

namespace Quorvel {

namespace {

// Serves both the track and the clip, so that a setting goes by the same name in each. A new
// setting needs a line here, an override flag in the clip and a `take` in `Over`.
template <class T>
void DescribeSettings(Engine::Type<T>& type) {
    type.Field("Style", &T::Style)
        .Field("TextColor", &T::TextColor)
        .Field("RelativePosition", &T::RelativePosition)
        .Field("Alignement", &T::Alignement)
        .Field("FollowAnchorFlip", &T::FollowAnchorFlip)
        .Field("FollowCharacter", &T::FollowCharacter)
        .Field("CanPauseTimeline", &T::CanPauseTimeline)
        .Field("ConstrainedInViewport", &T::ConstrainedInViewport)
        .Field("Margin", &T::Margin)
        .Field("CharacterPic", &T::CharacterPic);
}

} // namespace

void SubtitleClip::Describe(Engine::Type<SubtitleClip>& type) {
    DescribeSettings(type);
    type.Base<TimelineClip>()
        .Field("Localized", &SubtitleClip::Localized)
        .Field("LocalizedText", &SubtitleClip::LocalizedText)
        .Field("Text", &SubtitleClip::Text)
        .Field("OverrideStyle", &SubtitleClip::OverrideStyle)
        .Field("OverrideTextColor", &SubtitleClip::OverrideTextColor)
        .Field("OverridePosition", &SubtitleClip::OverridePosition)
        .Field("OverrideAlignment", &SubtitleClip::OverrideAlignment)
        .Field("OverrideFollowAnchorFlip", &SubtitleClip::OverrideFollowAnchorFlip)
        .Field("OverrideFollowCharacter", &SubtitleClip::OverrideFollowCharacter)
        .Field("OverrideCanPauseTimeline", &SubtitleClip::OverrideCanPauseTimeline)
        .Field("OverrideConstrainedInViewport", &SubtitleClip::OverrideConstrainedInViewport)
        .Field("OverrideMargin", &SubtitleClip::OverrideMargin)
        .Field("OverrideCharacterPic", &SubtitleClip::OverrideCharacterPic);
}

std::unique_ptr<Engine::ClipPlayable> SubtitleClip::CreatePlayable() {
    return std::make_unique<SubtitleBehaviour>();
}

// `settings` is a copy, so the track's values stay as they are for the next line. With a track
// margin of 15, a clip margin of 40 counts only when `OverrideMargin` is set; otherwise the result
// stays 15.
SubtitleSettings SubtitleClip::Over(SubtitleSettings settings) const {
    const auto take = [&](bool overridden, auto setting) {
        if (overridden)
            settings.*setting = this->*setting;
    };
    take(OverrideStyle, &SubtitleSettings::Style);
    take(OverrideTextColor, &SubtitleSettings::TextColor);
    take(OverridePosition, &SubtitleSettings::RelativePosition);
    take(OverrideAlignment, &SubtitleSettings::Alignement);
    take(OverrideFollowAnchorFlip, &SubtitleSettings::FollowAnchorFlip);
    take(OverrideFollowCharacter, &SubtitleSettings::FollowCharacter);
    take(OverrideCanPauseTimeline, &SubtitleSettings::CanPauseTimeline);
    take(OverrideConstrainedInViewport, &SubtitleSettings::ConstrainedInViewport);
    take(OverrideMargin, &SubtitleSettings::Margin);
    take(OverrideCharacterPic, &SubtitleSettings::CharacterPic);
    return settings;
}

void SubtitleTrack::Describe(Engine::Type<SubtitleTrack>& type) {
    DescribeSettings(type);
    type.Base<TimelineTrack>();
}

std::unique_ptr<Engine::TrackMixer> SubtitleTrack::CreateMixer() {
    // Only the `SubtitleSettings` part of the track is copied, so later changes to the track do
    // not reach this mixer.
    return std::make_unique<SubtitleMixer>(*this);
}

} // namespace Quorvel

namespace Zembrolin::TimelineExtras {

void SubtitleClip::Describe(Engine::Type<SubtitleClip>& type) {
    type.Base<TimelineClip>()
        .Field("restraintBubbleToScreen", &SubtitleClip::restraintBubbleToScreen)
        .Field("localized", &SubtitleClip::localized)
        .Field("fallbackText", &SubtitleClip::fallbackText)
        .Field("color", &SubtitleClip::color);
}

std::unique_ptr<Engine::ClipPlayable> SubtitleClip::CreatePlayable() {
    auto behaviour = std::make_unique<SubtitleBehaviour>();
    // These are copies, so a later change to the clip does not reach a playable that exists
    // already.
    behaviour->restraintBubbleToScreen = restraintBubbleToScreen;
    behaviour->localizedString = localized;
    behaviour->text = fallbackText;
    behaviour->color = color;
    return behaviour;
}

} // namespace Zembrolin::TimelineExtras
