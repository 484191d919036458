/*
 * Has the localization service call RefreshProfile, which hands the current voice profile to the
 * analyser and leaves the analyser as it was when no profile is found.
 */
#include "game/cinematics/LipSyncLocalizer.h"

#include "engine/scene/SceneObject.h"

namespace Quorvel {

using namespace Engine;

void LipSyncLocalizer::Describe(Type<LipSyncLocalizer>& type) {
    type.Field("_lipSync", &LipSyncLocalizer::_lipSync).Field("_profile", &LipSyncLocalizer::_profile);
}

void LipSyncLocalizer::OnValidate() {
    // A reference that is already set is kept; the search only fills an empty one.
    if (!_lipSync)
        _lipSync = Owner().Find<LipSyncAnalyser>();
}

void LipSyncLocalizer::OnCreate() {
    Service<Localization>().Observe(this, &LipSyncLocalizer::RefreshProfile);
}

void LipSyncLocalizer::RefreshProfile() {
    // Another language's profile still moves the mouth better than none.
    if (const Ref<VoiceProfile> profile = _profile.Get(); profile && _lipSync)
        _lipSync->profile = profile;
}

} // namespace Quorvel
