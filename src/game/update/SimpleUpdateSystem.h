#pragma once

#include "engine/host/Files.h"
#include "engine/host/Web.h"
#include "engine/scene/Component.h"
#include "game/update/GameSoftwareVersion.h"

namespace Engine {
class SceneLoad;
}

namespace Quorvel {

using DownloadProgressEvent = Engine::EditorEvent<float>;
using UpdateMessageEvent = Engine::EditorEvent<std::string>;

/// Asks the update server for a newer build, fetches its installer and starts it; or else launches the game.
/// The address, the key, the two files, the stall, the check's deadline and the installer's limit are settings: the
/// environment holds over the fields.
class SimpleUpdateSystem final : public Engine::Component {
public:
    enum class Level { Log, Error };

    static void Describe(Engine::Type<SimpleUpdateSystem>& type);
    void OnValidate() override;
    /// Lets go of a download under way: nothing would carry it on.
    void OnDisable() override;
    void OnDestroy() override;

    // Each once in the component's life.
    void CheckProductVersion();
    void DownloadProductVersion();
    /// Starts the installer and quits, if the publisher signed it; once it has started, nothing more. Only an installer
    /// that fails the signature is removed. A start that is refused leaves the cache to other copies, and one asked for
    /// again takes it back first.
    void InstallProduct();
    void LaunchGame();

    /// To the log and to the event of that level.
    void Log(const std::string& message, Level level);
    /// -1 when the local record is missing or unreadable.
    int LoadClientVersion() const;

    /// Raised with `downloadProgress`, and ahead of it.
    Engine::Event<float> DownloadProgressed;

private:
    static bool HasError(const Engine::WebRequest& request);

    std::string BaseUrl() const;
    std::string ApiKey() const;
    /// Fit for the log, even if the server has sent our key back.
    std::string Censored(std::string text) const;
    /// Once in the component's life, when the check starts, so that a bad setting is reported once.
    void ReadLimits();
    /// With the body in `file`, if one is named; without a deadline when `mostSeconds` is 0.
    std::shared_ptr<const Engine::WebRequest> Send(const std::string& url, std::size_t mostBytes, double mostSeconds,
                                                   const std::string& file = {}) const;
    void ReportFailure(const std::string& message);
    void ExitApplication();

    Engine::Routine Check();
    /// None, and reported, when the request brought no record.
    std::optional<GameSoftwareVersion> ReadReply(const Engine::WebRequest& request);
    Engine::Routine Download(std::string url, std::string fileName);
    /// Makes the cache folder and keeps every other copy of the game out of it. False, and reported, when another copy
    /// is updating there, or the folder cannot be made.
    bool TakeCache();
    /// False when another copy holds the cache. On a disk without locks it is taken all the same, with a warning.
    bool LockCache();
    /// The download under way, and what it has written, before the cache is left: once another copy holds the cache,
    /// it may be downloading under the same name.
    void LeaveDownload();
    /// What downloads and starts that were killed left in the cache, of any installer; what it cannot examine or
    /// remove is only reported.
    void RemovePartialInstallers();
    void StoreInstaller(const std::string& partial, const std::string& path);
    /// False, and told, when it is refused.
    bool StartInstaller();
    /// The downloaded installer, once it fails the signature; only a regular file.
    void RemoveInstaller();

    std::string updateServerBaseUrl, updateServerPlaytestUrl;
    std::string GameName = "Quorvel";
    std::string initialScreen;
    DownloadProgressEvent downloadProgress;
    UpdateMessageEvent updateMessages, _errorMessages;
    Engine::EditorEvent<> _updateAvailable, _installerAvailable, _connectivityError;
    std::optional<GameSoftwareVersion> _cloudVersion; // only one that announces an update
    std::string API_KEY;
    std::string publisherKeyFile, caFile; // from the content folder
    double stallSeconds = 30;             // without a fair share of bytes, a request has failed
    double checkSeconds = 60;             // and so has a check that takes longer in all
    std::size_t mostInstallerBytes = std::size_t{1} << 31;
    bool isCheckingUpdate = false, isDownloading = false;
    bool _isInstallerStarted = false;
    std::string installerFileName; // empty until it is whole on the disk
    /// The installer's request while it comes, held here alone so that leaving can end it at once, and its file.
    std::shared_ptr<const Engine::WebRequest> _download;
    std::string _partial;
    /// From the download's clean-up to the installer's start, or to a download that fails or is left, or a start that
    /// is refused: two copies of the game with data folders of their own may share the cache.
    std::unique_ptr<Engine::Files::Lock> _cacheLock;
    std::shared_ptr<Engine::SceneLoad> _launch;
    struct {
        double stallSeconds = 0, checkSeconds = 0;
        std::size_t mostInstallerBytes = 0;
    } _limits; // in force: the settings as `ReadLimits` found them
};

} // namespace Quorvel
