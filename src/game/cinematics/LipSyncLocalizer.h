#pragma once

#include "engine/audio/LipSyncAnalyser.h"
#include "engine/locale/Localized.h"

namespace Quorvel {

using LocalizedLipSyncProfile = Engine::LocalizedAsset<Engine::VoiceProfile>;

/// Gives an analyser the voice profile of the selected language.
class LipSyncLocalizer final : public Engine::Component {
public:
    static void Describe(Engine::Type<LipSyncLocalizer>& type);

private:
    void OnValidate() override;
    void OnCreate() override;
    void RefreshProfile();

    Engine::Ref<Engine::LipSyncAnalyser> _lipSync;
    LocalizedLipSyncProfile _profile;
};

} // namespace Quorvel
