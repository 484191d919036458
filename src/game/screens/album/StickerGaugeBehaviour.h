#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/store/SaveAdapter.h"
#include "engine/timeline/TimelineDirector.h"
#include "engine/ui/RectTransform.h"

namespace Quorvel {

struct Profile;

/// The album's rewards, for a profile that has finished the game: the bonus at 40 stickers, then the platinum for
/// all of them. Each is announced by a notification, and granted when the player reveals it.
class StickerGaugeBehaviour final : public Engine::Component {
public:
    static constexpr int BonusCount = 40;

    static void Describe(Engine::Type<StickerGaugeBehaviour>& type);

    /// Shows the marks, and starts what is due. Nothing unless the current profile's data is loaded.
    void Refresh();
    void RevealReward();
    void DisplayNotification();
    void ObtainBonus();
    void ObtainPlatinium();

private:
    using Reward = void (StickerGaugeBehaviour::*)();

    /// What belongs to one profile.
    struct Progress {
        std::string guid;
        bool _40markerVisible = false;     // the bonus mark has made its entrance
        bool _notificationVisible = false; // a reward waits to be revealed
        Reward ApplyReward = nullptr;
    };

    /// The current profile's: what another left behind is dropped first, and its marks with it.
    Progress& Own();
    /// False when it has begun the mark's entrance, after which the gauge is refreshed again.
    bool ShowBonusMark();
    void NotifyRewards(const Profile& profile);
    void PlayThenRecheck(Engine::Ref<Engine::Timeline> timeline);
    void Recheck(Engine::TimelineDirector& player);
    Engine::Routine TriggerPlatinium();

    Engine::Ref<Engine::RectTransform> _bonusMarker, _platiniumMarker, _notificationMarker;
    Engine::Ref<Engine::Timeline> _notificationTl, _bonusMarkerDisplayTl, _platiniumTl;
    Engine::Ref<Engine::ParticleSystem> _particleSystem; // `_onObtainPlatinium` waits for its duration
    bool _onlyVisualUpdate = false;                      // marks only: no timeline, notification or reward
    Engine::EditorEvent<> _onObtainBonus, _onObtainPlatinium;
    Progress _progress;
    bool _busy = false; // a notification or the bonus mark's entrance is playing
};

struct StickerGaugeBehaviourSaveAdapter : Engine::SaveAdapter {
    StickerGaugeBehaviourSaveAdapter()
        : SaveAdapter(Engine::TypeOf<StickerGaugeBehaviour>(), {"_40markerVisible", "_notificationVisible"}) {}
};

} // namespace Quorvel
