#pragma once

#include "engine/scene/Component.h"
#include "game/screens/chapters/ChapterData.h"

#include <optional>

namespace Quorvel {

class OldSave;

/// Turns the profiles of the earlier layout into today's, once. An old folder leaves in one step, and only once its
/// new profile is whole on the disk; one that is damaged is set aside whole, and so is anything else found beside
/// them. When a new profile cannot be written, whatever the cause, the old folders stay for the next start, and so does
/// one with a file that is there but cannot be read now. Cut short at any moment, the next start finds each old
/// profile still there to convert, or converted. Nothing is moved through a symbolic link.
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
    /// Moves an entry of the old folder whole under the shelf, and returns where it went; empty when the shelf is in
    /// the way, which is logged once a conversion, and the entry stays.
    std::optional<std::string> SetAside(const std::string& name);
    bool CanShelve(const std::string& shelf);
    /// What is no old profile's folder.
    void KeepAside(const std::string& name);

    void UpgradeSave();
    void UpgradeProfile(const std::string& profileID);
    /// For an old save that cannot be read. `existed`: whether today's layout had a profile of that name before.
    void GiveUp(const std::string& profileID, bool existed);
    /// What an old save that cannot be converted now waits for.
    enum class Awaits {
        Writing,    // its own new profile
        WritingAll, // the others would fail alike, so they wait too
        Reading,    // one of its files, which is there but cannot be read now
    };
    /// The old folder stays, to be converted at a later start, with one warning that gives the `cause`.
    void Postpone(const std::string& profileID, bool existed, std::string cause, Awaits awaits);
    /// False when it cannot be read whole; `failure` then gives what was thrown, if anything was.
    bool Read(OldSave& old, std::string& failure);
    /// Into the selected profile. What kept it from the disk whole, logged, or none.
    std::optional<std::string> Write(const OldSave& old);
    bool WriteWhole(const OldSave& old);
    void InjectGameData(const ChapterData::ChapterInfo& chapter);
    void Report(const std::string& element);

    Engine::Ref<ChapterData> _chapterData;
    std::string _report, _accumulator;
    bool _isShelfRefused = false;
    bool _isUnwritable = false;
};

} // namespace Quorvel
