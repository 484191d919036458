#pragma once

#include "engine/scene/Component.h"
#include "game/screens/chapters/ChapterData.h"

namespace Quorvel {

class OldSave;

/// Turns the profiles of the earlier layout into today's, once. An old folder goes only when its new save is on the
/// disk; one that cannot be converted is set aside whole.
class SaveMoulinette final : public Engine::Component {
public:
    static void Describe(Engine::Type<SaveMoulinette>& type);

    /// Afterwards no profile is selected, unless there was nothing to convert.
    void SearchOldSave();

private:
    static std::string OldBasePath();
    static bool RequiresUpgrade();
    /// Returns where it went.
    static std::string SetAside(const std::string& profileID);

    void UpgradeSave();
    void UpgradeProfile(const std::string& profileID);
    /// `existed`: whether today's layout had a profile of that name before.
    void GiveUp(const std::string& profileID, bool existed);
    bool Read(OldSave& old);
    /// Into the selected profile. False, with the failure logged, when it is not on the disk whole.
    bool Write(const OldSave& old);
    bool WriteWhole(const OldSave& old);
    void InjectGameData(const ChapterData::ChapterInfo& chapter);
    void Report(const std::string& element);

    Engine::Ref<ChapterData> _chapterData;
    std::string _report, _accumulator;
};

} // namespace Quorvel
