#include "game/update/SimpleUpdateSystem.h"

#include "engine/host/Files.h"
#include "engine/host/Host.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scenes.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace Quorvel {

using Engine::GetHost;
using Engine::Seconds;
using Engine::Log::Info;
using Platform = Engine::Host::Platform;

namespace {

constexpr const char* VersionFile = "/currentVersion.json";
constexpr double ReadingTime = 0.5; // seconds for which a message stays before the launcher goes on
constexpr std::size_t MostRecordBytes = 1 << 20;
constexpr const char* PartialSuffix = ".part"; // of an installer still on its way
/// Of the copy that a start makes where the disk has no files without names: ".program-PID-N", which loses its name at
/// once, unless the game is killed at that very moment.
constexpr std::string_view CopyPrefix = ".program-";
/// Every setting that the game takes from the environment begins so. The installer is given none of them.
constexpr const char* OwnVariables = "QUORVEL_";
constexpr std::size_t LongestMessage = 2000;
constexpr std::size_t ShortestKey = 6;                 // a shorter one keeps no secret, and would be found in any text
constexpr double ShortestWait = 1, LongestWait = 3600; // for the seconds that a request may take

/// What a download or a start that was killed left behind.
bool IsLeftover(std::string_view name) {
    if (name.ends_with(PartialSuffix))
        return true;
    if (!name.starts_with(CopyPrefix))
        return false;
    name.remove_prefix(CopyPrefix.size());
    const std::size_t dash = name.find('-');
    const auto isNumber = [](std::string_view text) {
        return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
    };
    return dash != std::string_view::npos && isNumber(name.substr(0, dash)) && isNumber(name.substr(dash + 1));
}

/// A file or a link itself, wherever it leads; a folder stays, with all that is in it. What cannot be examined or
/// removed is only reported: it takes room, and nothing more.
void RemoveFileAt(const std::string& path) {
    Engine::Files& files = GetHost().GetFiles();
    try {
        if (files.IsLink(path) || files.IsFile(path))
            files.Remove(path);
    } catch (const Engine::Error& failure) {
        Engine::Log::Warning("{}", failure.what());
    }
}

/// Empty when it is not set.
std::string FileSetting(const char* variable, const std::string& authored) {
    const bool isInContent = !authored.empty() && !authored.starts_with('/');
    return GetHost().Environment(variable).value_or(isInContent ? GetHost().contentFolder + "/" + authored : authored);
}

/// A number from the variable, or the authored one when it is not set. When the text is not such a number, or not in
/// the range, an error names the variable and the authored number is used.
template <class Number>
Number NumberSetting(const char* variable, Number authored, Number least, Number most, std::string_view kind) {
    const std::optional<std::string> text = GetHost().Environment(variable);
    if (!text)
        return authored;
    Number value{};
    const auto [end, problem] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (problem == std::errc() && end == text->data() + text->size() && value >= least && value <= most)
        return value;
    Engine::Log::Error("{} is not {}: '{:.40}'. {} is used instead", variable, kind, *text, authored);
    return authored;
}

/// From a second, below which every request would fail on a working network, to an hour, beyond which the limit would
/// keep no one from waiting.
double SecondsSetting(const char* variable, double authored) {
    return NumberSetting(variable, authored, ShortestWait, LongestWait, "a number of seconds from 1 to 3600");
}

} // namespace

void SimpleUpdateSystem::Describe(Engine::Type<SimpleUpdateSystem>& type) {
    using Self = SimpleUpdateSystem;
    type.Field("updateServerBaseUrl", &Self::updateServerBaseUrl)
        .Field("updateServerPlaytestUrl", &Self::updateServerPlaytestUrl)
        .Field("GameName", &Self::GameName)
        .Field("initialScreen", &Self::initialScreen)
        .Field("downloadProgress", &Self::downloadProgress)
        .Field("updateMessages", &Self::updateMessages)
        .Field("_errorMessages", &Self::_errorMessages)
        .Field("_updateAvailable", &Self::_updateAvailable)
        .Field("_installerAvailable", &Self::_installerAvailable)
        .Field("_connectivityError", &Self::_connectivityError)
        .Field("API_KEY", &Self::API_KEY)
        .Field("publisherKeyFile", &Self::publisherKeyFile)
        .Field("caFile", &Self::caFile)
        .Field("stallSeconds", &Self::stallSeconds)
        .Field("checkSeconds", &Self::checkSeconds)
        .Field("mostInstallerBytes", &Self::mostInstallerBytes)
        .Property("_cloudVersion", &Self::_cloudVersion)
        .Property("isCheckingUpdate", &Self::isCheckingUpdate)
        .Property("isDownloading", &Self::isDownloading)
        .Property("installerFileName", &Self::installerFileName)
        .Property("LoadClientVersion", &Self::LoadClientVersion)
        .Operation("CheckProductVersion", &Self::CheckProductVersion)
        .Operation("DownloadProductVersion", &Self::DownloadProductVersion)
        .Operation("InstallProduct", &Self::InstallProduct)
        .Operation("LaunchGame", &Self::LaunchGame)
        .Operation("Log", &Self::Log);
}

std::string SimpleUpdateSystem::BaseUrl() const {
    return GetHost().Environment("QUORVEL_UPDATE_URL").value_or(updateServerBaseUrl);
}

std::string SimpleUpdateSystem::ApiKey() const {
    return GetHost().Environment("QUORVEL_API_KEY").value_or(API_KEY);
}

std::string SimpleUpdateSystem::Censored(std::string text) const {
    constexpr std::string_view blank = "***";
    if (const std::string key = ApiKey(); key.size() >= ShortestKey)
        for (std::size_t at = text.find(key); at < LongestMessage; at = text.find(key, at + blank.size()))
            text.replace(at, key.size(), blank);
    return text.substr(0, LongestMessage);
}

void SimpleUpdateSystem::Log(const std::string& message, Level level) {
    if (level != Level::Log && level != Level::Error)
        throw Engine::Error("The log level {} is not implemented", static_cast<int>(level));
    const std::string text = Censored(message);
    Engine::Log::Write(level == Level::Error ? Engine::LogLevel::Error : Engine::LogLevel::Info, text);
    (level == Level::Error ? _errorMessages : updateMessages).Raise(text);
}

void SimpleUpdateSystem::ReportFailure(const std::string& message) {
    Log(message, Level::Error);
    _connectivityError.Raise();
}

void SimpleUpdateSystem::OnDisable() {
    if (_download)
        LeaveDownload();
}

void SimpleUpdateSystem::OnDestroy() {
    LeaveDownload();
    _cacheLock.reset();
}

void SimpleUpdateSystem::OnValidate() {
    stallSeconds = std::clamp(stallSeconds, ShortestWait, LongestWait);
    checkSeconds = std::clamp(checkSeconds, ShortestWait, LongestWait);
}

void SimpleUpdateSystem::ReadLimits() {
    _limits = {SecondsSetting("QUORVEL_STALL_SECONDS", stallSeconds),
               SecondsSetting("QUORVEL_CHECK_SECONDS", checkSeconds),
               NumberSetting<std::size_t>("QUORVEL_MOST_INSTALLER_BYTES", mostInstallerBytes, 1,
                                          std::numeric_limits<std::size_t>::max(), "a positive number")};
}

std::shared_ptr<const Engine::WebRequest> SimpleUpdateSystem::Send(const std::string& url, std::size_t mostBytes,
                                                                   double mostSeconds, const std::string& file) const {
    return GetHost().GetWeb().Get({url, "API_KEY", ApiKey(), FileSetting("QUORVEL_CA_FILE", caFile), file, mostBytes,
                                   _limits.stallSeconds, mostSeconds});
}

bool SimpleUpdateSystem::HasError(const Engine::WebRequest& request) {
    using enum Engine::WebRequest::Result;
    return request.result == ConnectionError || request.result == ProtocolError;
}

void SimpleUpdateSystem::LaunchGame() {
    if (_launch && !_launch->IsOver())
        return;
    // Built at once, so that a launcher with nothing to ask is gone before the first frame is drawn.
    auto& scenes = Engine::Service<Engine::Scenes>();
    _launch = scenes.Load(initialScreen, Engine::LoadMode::Single);
    scenes.Build(*_launch);
}

void SimpleUpdateSystem::CheckProductVersion() {
    if (std::exchange(isCheckingUpdate, true))
        return Info("Already Checking");
    if (BaseUrl().empty())
        return LaunchGame();
    Log("Start checking for updates", Level::Log);
    ReadLimits();
    StartRoutine(Check());
}

Engine::Routine SimpleUpdateSystem::Check() {
    const std::string url = BaseUrl() + VersionFile;
    Info(Censored("Download server url : " + url));
    co_await Seconds(1);
    const auto request = Send(url, MostRecordBytes, _limits.checkSeconds);
    while (!request->IsDone())
        co_await Engine::NextFrame();

    const std::optional<GameSoftwareVersion> cloud = ReadReply(*request);
    if (!cloud) {
        Info("Could not connect to update server. Skipping update.");
        co_await Seconds(ReadingTime);
        co_return LaunchGame();
    }
    if (cloud->ProductName != GameName)
        co_return Log(fmt::format("Server product '{}' doesn't match with local product '{}', unable to update",
                                  cloud->ProductName, GameName),
                      Level::Error);

    Log(fmt::format("Cloud Product Version : {}", cloud->SimpleVersion), Level::Log);
    const int local = LoadClientVersion();
    Log(fmt::format("Local Client is {} - {}", local, cloud->SimpleVersion), Level::Log);
    co_await Seconds(ReadingTime);
    if (local < 0) {
        Log("Unable to find the local version. Skipping update.", Level::Log);
        co_await Seconds(ReadingTime);
    }
    if (local < 0 || local >= cloud->SimpleVersion)
        co_return LaunchGame();
    _cloudVersion = cloud;
    _updateAvailable.Raise();
}

std::optional<GameSoftwareVersion> SimpleUpdateSystem::ReadReply(const Engine::WebRequest& request) {
    std::string problem = request.error + request.body;
    if (!HasError(request)) {
        Info(Censored("Version info found on site " + request.body));
        try {
            GameSoftwareVersion version = GameSoftwareVersion::Parse(request.body);
            if (version.ProductName.empty())
                throw Engine::Error("\"ProductName\" is missing");
            return version;
        } catch (const Engine::Error& failure) {
            problem = fmt::format("The server's reply is not a version record: {}", failure.what());
        }
    }
    ReportFailure(problem);
    return std::nullopt;
}

int SimpleUpdateSystem::LoadClientVersion() const {
    std::string folder = GetHost().contentFolder;
    Info("UPDATER : internal path for currentversion :{}", folder);
    if (GetHost().platform == Platform::MacOS)
        Info("UPDATER : OSX Path for currentversion :{}", folder);
    if (GetHost().platform == Platform::Windows) {
        Info("UPDATER : Windows Path for currentversion :{}", folder);
        folder += "/../";
    }
    const std::string path = folder + VersionFile;
    try {
        if (Engine::Files& files = GetHost().GetFiles(); files.IsFile(path))
            return GameSoftwareVersion::Parse(files.Read(path)).SimpleVersion;
    } catch (const Engine::Error& failure) {
        Engine::Log::Warning("{}: {}", path, failure.what());
    }
    return -1;
}

void SimpleUpdateSystem::DownloadProductVersion() {
    if (isDownloading)
        return Info("Already Downloading");
    if (!_cloudVersion)
        return Log("No update has been announced, so there is nothing to download", Level::Error);
    const bool isMac = GetHost().platform == Platform::MacOS;
    const std::string& url = isMac ? _cloudVersion->MacOSURL : _cloudVersion->WindowsURL;
    if (url.empty() || (!isMac && GetHost().platform != Platform::Windows))
        return Log("There is no installer for this platform", Level::Error);

    isDownloading = true;
    Log("Start downloading new " + GameName, Level::Log);
    StartRoutine(Download(url, isMac ? _cloudVersion->MacFileName : _cloudVersion->WindowsFileName));
}

Engine::Routine SimpleUpdateSystem::Download(std::string url, std::string fileName) {
    if (!Engine::IsPlainName(fileName))
        co_return ReportFailure(fmt::format("The installer's name '{}' is not a plain file name", fileName));
    // Such a file would be replaced or removed by the cache's own keeping.
    if (fileName == Engine::Files::LockName || IsLeftover(fileName))
        co_return ReportFailure(fmt::format("The installer's name '{}' is kept for the cache's own files", fileName));
    Log("Attempting download from " + url, Level::Log);
    const std::string path = GetHost().cacheFolder + "/" + fileName, partial = path + PartialSuffix;
    if (!TakeCache())
        co_return;
    try {
        GetHost().CheckProgramsCanRunFrom(GetHost().cacheFolder); // before the download, not after it
        RemovePartialInstallers();
    } catch (const Engine::Error& failure) {
        _cacheLock.reset();
        co_return ReportFailure(failure.what());
    }
    // Straight to the disk as it comes, so that the memory it takes does not grow with the installer.
    _partial = partial;
    _download = Send(url, _limits.mostInstallerBytes, 0, partial); // only the stall ends a download
    while (_download && !_download->IsDone()) {
        Info("Progress{}", _download->progress);
        DownloadProgressed.Raise(_download->progress);
        downloadProgress.Raise(_download->progress);
        co_await Engine::NextFrame();
    }
    if (!_download)
        co_return; // left, and the cache with it
    const auto request = std::exchange(_download, nullptr);
    if (HasError(*request)) {
        _cacheLock.reset();
        co_return ReportFailure(request->error + request->body);
    }

    Log("Downloaded file", Level::Log);
    try {
        StoreInstaller(partial, path);
    } catch (const Engine::Error& failure) {
        try {
            GetHost().GetFiles().Remove(partial);
        } catch (const Engine::Error&) {
            // reported below all the same; the next download replaces it
        }
        _cacheLock.reset();
        co_return ReportFailure(failure.what());
    }
    _installerAvailable.Raise();
}

bool SimpleUpdateSystem::TakeCache() {
    const std::string& folder = GetHost().cacheFolder;
    try {
        GetHost().GetFiles().MakePrivateFolder(folder);
    } catch (const Engine::Error& failure) {
        ReportFailure(failure.what());
        return false;
    }
    if (LockCache())
        return true;
    ReportFailure(fmt::format("Another copy of the game is updating in {}: this one leaves it to that copy", folder));
    return false;
}

bool SimpleUpdateSystem::LockCache() {
    if (_cacheLock)
        return true;
    try {
        _cacheLock = GetHost().GetFiles().LockFolder(GetHost().cacheFolder);
    } catch (const Engine::Error& failure) {
        // As on a disk without locks: the update goes on, as it would have without them.
        Engine::Log::Warning("{}, so nothing keeps another copy of the game from updating there too", failure.what());
        _cacheLock = std::make_unique<Engine::Files::Lock>();
    }
    return _cacheLock != nullptr;
}

void SimpleUpdateSystem::LeaveDownload() {
    if (!std::exchange(_download, nullptr))
        return;
    // The web drops a request let go of, and removes its file, when next polled: now, while the cache is still ours.
    GetHost().GetWeb().Poll();
    RemoveFileAt(_partial); // one that had come whole, and was yet to take its name
    _cacheLock.reset();
}

void SimpleUpdateSystem::RemovePartialInstallers() {
    Engine::Files& files = GetHost().GetFiles();
    std::vector<std::string> names;
    try {
        names = files.List(GetHost().cacheFolder);
    } catch (const Engine::Error& failure) {
        return Engine::Log::Warning("{}", failure.what()); // what is left there takes room, and nothing more
    }
    for (const std::string& name : names)
        if (IsLeftover(name))
            RemoveFileAt(GetHost().cacheFolder + "/" + name);
}

void SimpleUpdateSystem::StoreInstaller(const std::string& partial, const std::string& path) {
    Info("app temp path : {}", GetHost().cacheFolder);
    Info(Censored("Installer File Name: " + path));
    GetHost().GetFiles().Rename(partial, path);
    installerFileName = path;
}

void SimpleUpdateSystem::InstallProduct() {
    if (_isInstallerStarted)
        return Info("The installer has already started");
    // None yet, or one still coming: the cache stays as it is.
    if (installerFileName.empty())
        return Log("error starting installer no installer has been downloaded", Level::Log);
    _isInstallerStarted = StartInstaller();
    if (_isInstallerStarted)
        return ExitApplication();
    // As after a failed download: another copy is not told that this one is updating while "Refused" shows.
    _cacheLock.reset();
}

bool SimpleUpdateSystem::StartInstaller() {
    try {
        const std::string keyFile = FileSetting("QUORVEL_PUBLISHER_KEY", publisherKeyFile);
        if (keyFile.empty())
            throw Engine::Error("no publisher key is set");
        // The start makes its copy in the cache, and a refusal removes the installer from there.
        if (!LockCache())
            throw Engine::Error("another copy of the game is updating in {}: ask again once it has done",
                                GetHost().cacheFolder);
        if (GetHost().StartIfSignedBy(installerFileName, keyFile, {OwnVariables}))
            return true;
        Log(fmt::format("error starting installer {} does not bear the publisher's signature", installerFileName),
            Level::Log);
        RemoveInstaller();
    } catch (const Engine::Error& failure) {
        // The installer may be sound and the fault ours, as with the key or a system that forbids running it: it is
        // kept.
        Log(fmt::format("error starting installer {}", failure.what()), Level::Log);
    }
    return false;
}

void SimpleUpdateSystem::RemoveInstaller() {
    Engine::Files& files = GetHost().GetFiles();
    try {
        // Only the file that the download stored: never what has taken its place, nor where a link leads.
        if (!files.IsLink(installerFileName) && files.IsFile(installerFileName))
            files.Remove(installerFileName);
    } catch (const Engine::Error& failure) {
        Engine::Log::Warning("{}", failure.what()); // the next download replaces it
    }
    installerFileName.clear();
}

void SimpleUpdateSystem::ExitApplication() {
    Engine::Runtime::Current().RequestQuit();
}

} // namespace Quorvel
