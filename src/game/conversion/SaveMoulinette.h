#pragma once

#include "engine/scene/Component.h"
#include "game/screens/chapters/ChapterData.h"

namespace Quorvel {

class OldSave;

/// Turns the profiles of the earlier layout into today's, once. An old folder leaves in one step, and only once its
/// new profile is whole on the disk; one that cannot be converted is set aside whole. Cut short at any moment, the
/// next start finds each old profile still there to convert, or converted.
class SaveMoulinette final : public Engine::Component {
public:
    static void Describe(Engine::Type<SaveMoulinette>& type);

    /// Afterwards no profile is selected, unless there was nothing to convert.
    void SearchOldSave();

private:
    static std::string OldBasePath();
    static bool RequiresUpgrade();
    /// Where a converted old folder goes on its way out.
    static std::string DiscardPath();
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
