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
    static void SetAside(const std::string& profileID);

    void UpgradeSave();
    void UpgradeProfile(const std::string& profileID);
    /// Into the selected profile.
    bool Convert(const std::string& oldFolder);
    bool Write(const OldSave& old);
    void InjectGameData(const ChapterData::ChapterInfo& chapter);
    void Report(const std::string& element);

    Engine::Ref<ChapterData> _chapterData;
    std::string _report, _accumulator;
};

} // namespace Quorvel
