/*
 * Drives a staged game's launcher through its whole update, from checking a version record to
 * starting the downloaded installer, against real HTTPS servers on loopback. The fixture points
 * the launcher at its server through environment settings; a test then changes the replies, the
 * settings or the cache, launches, and steers by the name of the menu state shown, such as
 * Available, Ready, Refused or Unavailable. Settings and replies have to be in place before the
 * launch, tap or call that uses them. Errors gather in the stage, so a test takes those it
 * expects, or the teardown fails on them.
 */
#include "UpdateServer.h"
#include "engine/host/Web.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using Platform = Engine::Host::Platform;
using Reply = Testing::UpdateServer::Reply;
using testing::HasSubstr;
using testing::Not;

// What the launcher asks for when its update address ends in "/quorvel1": it adds the file's name
// itself, so the two have to change together.
constexpr const char* RecordPath = "/quorvel1/currentVersion.json";

/// The script, and comments after it up to the size.
std::string Padded(std::string script, std::size_t size) {
    // A script already longer than the size keeps its length, since cutting it would lose
    // commands. The filler is "#", which a shell reads as a comment.
    script.resize(std::max(size, script.size()), '#');
    return script;
}

// With no update address in the environment there is nothing to check, so the menus are up after
// the first frames and no error is reported. The local version is still loaded: "-1" would mean
// that it was not.
TEST(Launcher, WithoutAnAddressItIsGoneBeforeTheFirstPicture) {
    Testing::Stage stage(Testing::Stage::Bundled);
    ASSERT_TRUE(stage.StartIn({}));
    EXPECT_NE(stage.Print("SimpleUpdateSystem.LoadClientVersion"), "-1");
    stage.Frames();
    EXPECT_EQ(stage.Print("SceneManager.ActiveScene"), R"("scenes/Menus.json")");
    EXPECT_EQ(stage.TakeErrors(), "");
}

TEST(Launcher, TheTrackerRoundsHalvesToEvenAndJoinsMessages) {
    Testing::Stage stage;
    // Both boxes of the tracker lead to the same label, so that one field shows the progress text
    // and the messages in turn.
    stage.Start(R"([{"name": "Text", "id": "text", "components": [{"type": "Label"}, {"type": "SimpleUpdateSystem"},
      {"type": "SimpleUpdateTracker", "updateMessagesBox": "#text", "dowmloadProgressBox": "#text"}]}])");
    // 0.125 and 0.375 are exact in binary, so the percentages are true halves: 12.5 goes down to
    // the even 12 and 37.5 up to the even 38, where rounding halves up would give 13 and 38. The
    // messages then take the place of the progress text and are joined with nothing between them.
    stage.Run(R"x(call SimpleUpdateTracker.ShowProgress 0.125
      expect Label.text "Downloading \n (12%)"
      call SimpleUpdateTracker.ShowProgress 0.375
      expect Label.text "Downloading \n (38%)"
      call SimpleUpdateTracker.AddMessage "a"
      call SimpleUpdateTracker.AddMessage "b"
      expect Label.text "ab")x");
}

/// The bundled launcher on macOS at version 4, and a server that offers version 5.
class Update : public testing::Test {
protected:
    // Sets up the plain case, in which an update from 4 to 5 is offered and succeeds; a test
    // changes just what it is about. Nothing is launched here, so a test can still replace a
    // setting or a reply before the launcher reads it.
    void SetUp() override {
        stage.GetHost().platform = Platform::MacOS;
        stage.GetHost().language = "en";
        stage.File("currentVersion.json", R"({"SimpleVersion": 4})");
        stage.Environment() = {{"QUORVEL_UPDATE_URL", server.Url("/quorvel1")},
                               {"QUORVEL_API_KEY", key},
                               {"QUORVEL_CA_FILE", server.CertificateFile()},
                               {"QUORVEL_PUBLISHER_KEY", server.PublisherKeyFile()}};
        server.Serve(RecordPath, {Record()});
        server.Serve("/mac", {installer});
    }

    // Holds for all tests of the fixture: the key must not show in the infos or warnings still
    // untaken, and no error may be left over. A test that provokes an error therefore has to take
    // it, and one that takes none also proves that none was reported.
    void TearDown() override {
        EXPECT_THAT(stage.TakeInfos() + stage.TakeWarnings(), Not(HasSubstr(key)));
        EXPECT_EQ(stage.TakeErrors(), "");
    }

    // A valid record of version 5 with one field set last, so that it replaces the valid value:
    // Record("SimpleVersion", "5") has the text "5" where the number 5 stood. Without arguments it
    // merely adds an empty "Notes", which does no harm. The file name holds a space and a
    // semicolon on purpose, to break any step that would pass it through a shell unquoted.
    std::string Record(const char* field = "Notes", const Engine::Value& value = {}) {
        Engine::Value record = Engine::Value::Record();
        record.Set("ProductName", "Quorvel").Set("SimpleVersion", 5);
        record.Set("MacOSURL", server.Url("/mac")).Set("MacFileName", "new; game.pkg");
        record.Set("WindowsURL", server.Url("/windows")).Set("WindowsFileName", "setup.exe");
        return record.Set(field, value).Dump();
    }

    // Starts the game afresh, so a loop can call it for case after case with the environment and
    // files as they stand by then. The three frames let the launcher begin its check; its outcome
    // is still to be awaited.
    void Launch() {
        stage.Restart();
        ASSERT_TRUE(stage.StartIn({}));
        stage.Frames(3);
    }

    // Waits by state and not by time, as the replies come from real servers whose pace varies.
    void Await(const std::string& state) { stage.Run("until States:MenuNavigation._current \"" + state + "\""); }
    void AwaitMenus() { stage.Run(R"(until SceneManager.ActiveScene "scenes/Menus.json")"); }

    // The two frames after the state has come let its buttons settle before the tap.
    void TapIn(const std::string& state, const std::string& button) {
        Await(state);
        stage.Frames(2);
        stage.Run("tap Buttons/" + button);
    }

    // Proves that the state offers a way into the game, and ends a loop's turn in the menus.
    void JustPlayFrom(const std::string& state) {
        TapIn(state, "Play");
        AwaitMenus();
    }

    // Returns as soon as the button is tapped. The caller awaits "Ready" or "Unavailable", or
    // looks at the download while it runs.
    void Download() {
        Launch();
        TapIn("Available", "Download");
    }

    // Waits 0.4 s for the picture to settle. The language is part of the file's name, so the
    // English and French runs do not overwrite each other's pictures.
    void Shoot(const std::string& name) {
        fs::create_directories("screenshots/launcher");
        stage.Run("seconds 0.4\nscreenshot screenshots/launcher/" + stage.GetHost().language + "-" + name + ".png");
    }

    /// All that the cache holds but the lock's own file, which stays once made.
    std::vector<std::string> Cached() {
        // The paths are relative to the cache, as the tests compare them with bare names such as
        // "Quorvel-1.pkg.part".
        std::vector<std::string> paths = stage.Files().ListTree(cache);
        std::erase(paths, Engine::Files::LockName);
        return paths;
    }

    bool AwaitInstaller() {
        // The installer is a process of its own, so its marker file can come at any time after the
        // game has quit. 3000 turns of 10 ms give it about 30 s.
        for (int i = 0; i < 3000 && !fs::exists(installed); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // Removing a file that is not there gives false, so the result tells whether the installer
        // ran. It also clears the marker for the next turn of a loop, which would otherwise pass
        // without any installer.
        return fs::remove(installed);
    }

    // The order of these members matters, for they are initialised from top to bottom: the cache's
    // path needs the stage, and the installer needs the server's signature and the marker's path.
    // At the end the stage goes before the server that it talks to.
    const std::string key = "not-a-real-key";
    Testing::UpdateServer server;
    Testing::Stage stage{Testing::Stage::Bundled};
    // The marker lies beside the cache and not in it, so it does not show in what the cache is
    // found to hold.
    const std::string cache = stage.GetHost().cacheFolder, installed = cache + ".installed";
    /// Of one size whatever the temporary folder's path, so that the half that a held reply sends is half exactly.
    const std::string installer = server.Signed(Padded("#!/bin/sh\n: >'" + installed + "'\nexit\n", 200'000));
};

TEST_F(Update, TheWholeRoadRunsInBothLanguagesWhateverProxyIsSet) {
    // Nothing is expected to answer at this proxy, so a request that went by it would fail the
    // test.
    for (const char* variable : {"https_proxy", "all_proxy"})
        setenv(variable, "http://127.0.0.1:9", 1);
    for (const char* language : {"en", "fr"}) {
        const bool isMac = language[0] == 'e';
        stage.GetHost().language = language;
        stage.GetHost().platform = isMac ? Platform::MacOS : Platform::Windows;
        // Both turns put version 3 here, but the label tells which file was read: "Client is 3 -
        // 5" on Windows, and on macOS "Client is 4 - 5", from the file that the setup wrote.
        stage.Files().inMemory[stage.GetHost().contentFolder + "/..//currentVersion.json"] = R"({"SimpleVersion": 3})";
        // A new server for each language: once released, a server stays so, and the second
        // download would not be held at its half. Its list of requests starts empty too.
        Testing::UpdateServer slow;
        stage.Environment()["QUORVEL_UPDATE_URL"] = slow.Url("/quorvel1");
        stage.Environment()["QUORVEL_CA_FILE"] = slow.CertificateFile();
        slow.Serve(RecordPath, {Record(isMac ? "MacOSURL" : "WindowsURL", slow.Url("/slow"))});
        slow.Serve("/slow", {installer, 200, Reply::Held});

        Launch();
        // Asks for a second check on top of the launcher's own. The requests compared further down
        // hold the record once, so the extra call must not lead to another fetch.
        stage.Run("call SimpleUpdateSystem.CheckProductVersion");
        Shoot("1-checking");
        Await("Available");
        EXPECT_THAT(stage.Print("Messages:Label.text"), HasSubstr(isMac ? "Client is 4 - 5" : "Client is 3 - 5"));
        Shoot("2-available");

        // Frames go by while the server holds back the second half.
        TapIn("Available", "Download");
        // The server has sent half of the body, so the progress comes to rest at exactly 0.5. The
        // second call for a download, made while the first runs, must not fetch the installer
        // again either.
        stage.Run("until SimpleUpdateTracker.downloadProgress 0.5\ncall SimpleUpdateSystem.DownloadProductVersion");
        stage.Run("expect Update/View/Frame/Bar/Fill:Image.fillAmount 0.5");
        Shoot("3-downloading");
        slow.Release();
        Await("Ready");
        Shoot("4-ready");
        // The whole exchange, in order: the record once and the installer once, both with the key,
        // since both are on the host that the launcher was pointed at.
        EXPECT_EQ(slow.TakeRequests(), fmt::format("{0} {1}\n/slow {1}\n", RecordPath, key));
        EXPECT_EQ(stage.Files().Read(cache + (isMac ? "/new; game.pkg" : "/setup.exe")), installer);
        // The folder is the user's alone, mode 0700, so that no other user can put a file where
        // the installer is started from.
        EXPECT_EQ(fs::status(cache).permissions(), fs::perms::owner_all);

        TapIn("Ready", "Install");
        EXPECT_TRUE(stage.GetRuntime().HasQuit());
        EXPECT_TRUE(AwaitInstaller());
    }
}

// Version 5 equals the offered one and 6 is above it; "{}" has no version and the last is not JSON
// at all. All four lead to the menus, and the teardown sees to it that none reports an error.
TEST_F(Update, TheGameLaunchesWhenThereIsNothingNewer) {
    for (const char* local : {R"({"SimpleVersion": 5})", R"({"SimpleVersion": 6})", "{}", "unreadable"}) {
        SCOPED_TRACE(local);
        stage.File("currentVersion.json", local);
        Launch();
        AwaitMenus();
    }
}

TEST_F(Update, ACheckThatFailsIsReportedAndTheGameLaunches) {
    // Short limits, so that the slow replies below fail in a second or two and not after the usual
    // 30 and 60.
    stage.Environment()["QUORVEL_STALL_SECONDS"] = "1";
    stage.Environment()["QUORVEL_CHECK_SECONDS"] = "2";
    // The 403 echoes the key, which has to come out as "***". The record's path as a redirect
    // leads to itself, so the chain has no end. A trickle of a byte every 0.1 s still counts as a
    // stall, or a server could hold the launcher with single bytes. The steady reply does not
    // stall, but at 10 KiB a second about 20 KB of its more than 100,000 bytes arrive in the 2 s
    // that the check may take.
    const std::pair<Reply, const char*> cases[] = {
        {{"Unknown key " + key, 403}, "403. Unknown key ***"},
        {{"<html>Sign in to the hotel's network</html>"}, "not a version record"},
        {{"[]"}, "not a version record"},
        {{Record("ProductName", {})}, "not a version record"},
        {{Record("SimpleVersion", "5")}, "not a version record"},
        {{Record(), 200, Reply::Cut}, "remaining"},
        {{Record(), 206}, "the reply from 127.0.0.1 is partial (206 Partial Content), which was not asked for"},
        {{Record(), 200, Reply::UnframedCut}, "cut short"},
        {{std::string(2 << 20, ' ')}, "too long"},
        {{Record(), 200, Reply::Padded}, "the reply from 127.0.0.1 has a header too long"},
        {{RecordPath, 302}, "redirects"},
        {{"http://127.0.0.1:9/", 302}, "not an HTTPS address"},
        {{Record(), 200, Reply::Held}, "the reply from 127.0.0.1 stalled for 1 s"},
        {{Record(), 200, Reply::Trickle}, "the reply from 127.0.0.1 stalled for 1 s"},
        {{Record() + std::string(100'000, ' '), 200, Reply::Steady}, "the reply from 127.0.0.1 took more than 2 s"}};
    // The menus come first in each case: a failed check is reported but does not stop the player.
    for (const auto& [reply, reported] : cases) {
        server.Serve(RecordPath, reply);
        Launch();
        AwaitMenus();
        EXPECT_THAT(stage.TakeErrors(), HasSubstr(reported));
    }
}

TEST_F(Update, ASettingOutOfItsRangeIsReportedOnceAndItsFieldHolds) {
    // Too large, too small, zero and not a number at all. "nan" needs a case of its own, as it is
    // neither below 1 nor above 3600 in a comparison.
    const std::tuple<const char*, const char*, int> cases[] = {{"QUORVEL_STALL_SECONDS", "1e300", 30},
                                                               {"QUORVEL_STALL_SECONDS", "1e-9", 30},
                                                               {"QUORVEL_CHECK_SECONDS", "0", 60},
                                                               {"QUORVEL_CHECK_SECONDS", "nan", 60}};
    for (const auto& [variable, value, used] : cases) {
        stage.Environment()[variable] = value;
        Download();
        Await("Ready");
        // Compared as a whole and not by a part, so a second report would fail. The launch goes
        // through both the check and the download before this.
        EXPECT_EQ(stage.TakeErrors(),
                  fmt::format("{} is not a number of seconds from 1 to 3600: '{}'. {} is used instead\n", variable,
                              value, used));
        // Otherwise the bad value would be reported again in the next case, which sets another
        // variable.
        stage.Environment().erase(variable);
        JustPlayFrom("Ready");
    }
}

TEST_F(Update, TheKeyNeverGoesToAServerThatCannotProveItsName) {
    Testing::UpdateServer impostor, misnamed("DNS:elsewhere.example");
    // In the first case the certificate is not the one that the setting names. In the third it is,
    // but it was made out to another host than the address. The last address is not HTTPS, so it
    // is refused whatever answers there.
    const std::tuple<std::string, std::string, const char*> cases[] = {
        {impostor.Url("/quorvel1"), server.CertificateFile(), "certificate"},
        {impostor.Url("/quorvel1"), "", "certificate"},
        {misnamed.Url("/quorvel1"), misnamed.CertificateFile(), "certificate"},
        {"http://127.0.0.1:9/quorvel1", "", "not an HTTPS address"}};
    for (const auto& [url, authority, reported] : cases) {
        stage.Environment()["QUORVEL_UPDATE_URL"] = url;
        stage.Environment()["QUORVEL_CA_FILE"] = authority;
        Launch();
        AwaitMenus();
        EXPECT_THAT(stage.TakeErrors(), HasSubstr(reported));
    }
    // The connection has to fail in the handshake, before a request is sent, because the key
    // travels with the request. An error after the request would come too late.
    EXPECT_EQ(impostor.TakeRequests() + misnamed.TakeRequests(), "");
}

TEST_F(Update, TheKeyFollowsARedirectOnlyOnItsOwnHost) {
    Testing::UpdateServer twoNames("IP:127.0.0.1,DNS:localhost");
    stage.Environment()["QUORVEL_UPDATE_URL"] = twoNames.Url("/quorvel1");
    stage.Environment()["QUORVEL_CA_FILE"] = twoNames.CertificateFile();
    twoNames.Serve(RecordPath, {"/moved", 301});
    twoNames.Serve("/moved", {twoNames.Url("/mirror").replace(8, 9, "localhost"), 302});
    twoNames.Serve("/mirror", {Record()});
    Launch();
    Await("Available");
    // "/moved" is on the same host and gets the key. "/mirror" gets none, hence the bare space
    // before the line's end, although the same server answers: the host's name decides.
    EXPECT_EQ(twoNames.TakeRequests(), fmt::format("{0} {1}\n/moved {1}\n/mirror \n", RecordPath, key));
}

TEST_F(Update, AFailedDownloadLeavesNoFileAndAWayToPlay) {
    server.Serve("/cut", {installer, 200, Reply::Cut});
    server.Serve("/part", {installer, 206});
    // The first name would lead out of the cache. The second is the lock's file, and the third
    // ends like an unfinished download, which a later update clears away. The number goes to the
    // disk's failAfter: -1 leaves it working, and 0 makes the last case fail though its record and
    // reply are good.
    const std::tuple<std::string, int, const char*> cases[] = {
        {Record("MacFileName", "../../x"), -1, "not a plain file name"},
        {Record("MacFileName", Engine::Files::LockName), -1, "kept for the cache's own files"},
        {Record("MacFileName", "Quorvel-2.part"), -1, "kept for the cache's own files"},
        {Record("MacOSURL", "file:///bin/sh"), -1, "not an HTTPS address"},
        {Record("MacOSURL", server.Url("/cut")), -1, "remaining"},
        {Record("MacOSURL", server.Url("/part")), -1, "is partial (206 Partial Content)"},
        {Record("MacOSURL", server.Url("/missing")), -1, "404. Nothing here"},
        {Record(), 0, "the disk failed"}};
    for (const auto& [record, failAfter, reported] : cases) {
        server.Serve(RecordPath, {record});
        Launch();
        Await("Available");
        stage.Run("move Buttons/Download\npress\nrelease");
        // Set only after the launch and the press, so that the failure meets the download and not
        // the start of the game.
        stage.Files().failAfter = failAfter;
        Await("Unavailable");
        EXPECT_THAT(stage.TakeErrors(), HasSubstr(reported));
        EXPECT_THAT(Cached(), testing::IsEmpty());
        // No name may stay behind, or a later call to install would look for a file that is gone.
        stage.Run(R"(expect SimpleUpdateSystem.installerFileName "")");
        JustPlayFrom("Unavailable");
    }
}

TEST_F(Update, AReplyThatOnlyItsConnectionEndsIsWholeOnlyIfTheServerEndedIt) {
    const std::pair<Reply::Manner, const char*> cases[] = {{Reply::UnframedCut, "Unavailable"},
                                                           {Reply::Unframed, "Ready"}};
    for (const auto& [manner, state] : cases) {
        // The two replies differ in how the connection ends as well as in their length. With no
        // length announced, the launcher cannot tell a half from the whole by counting bytes, so
        // TLS's notice has to decide.
        server.Serve("/mac", {installer, 200, manner});
        Download();
        Await(state);
        if (manner == Reply::Unframed) {
            EXPECT_EQ(stage.Files().Read(cache + "/new; game.pkg"), installer);
        } else {
            EXPECT_THAT(stage.TakeErrors(), HasSubstr("the reply from 127.0.0.1 may have been cut short"));
            EXPECT_THAT(stage.TakeInfos(), Not(HasSubstr("Downloaded file")));
            EXPECT_THAT(Cached(), testing::IsEmpty());
        }
        JustPlayFrom(state);
    }
}

/// A redirect whose connection the server closes with TLS's notice, to a reply without length or chunks: only a notice
/// on the reply's own connection tells that the reply is whole.
TEST_F(Update, OnlyTheNoticeOnTheRepliesOwnConnectionTellsItIsWhole) {
    // The first connection gets the redirect, closed with the notice, and the second the reply. A
    // half reply drops without a notice, so a launcher that remembered the notice of the first
    // connection would take the half for the whole.
    const auto answers = [](const std::string& body, bool isWhole) {
        return std::vector<Testing::ConnectionServer::Answer>{
            {"HTTP/1.1 302 Found\r\nLocation: /moved\r\nContent-Length: 0\r\n\r\n"},
            {"HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + (isWhole ? body : body.substr(0, body.size() / 2)),
             isWhole}};
    };
    for (const bool isWhole : {false, true}) {
        SCOPED_TRACE(isWhole);
        {
            // Its answers go by the count of connections and not by path, so the check and the
            // download each need a server of their own that starts at the redirect. It shows the
            // fixture server's certificate, which the launcher already accepts.
            const Testing::ConnectionServer check(server, answers(Record(), isWhole));
            stage.Environment()["QUORVEL_UPDATE_URL"] = check.Url("/quorvel1");
            Launch();
            if (isWhole)
                JustPlayFrom("Available");
            else
                AwaitMenus();
            // Tests both ways at once: the half must be reported as cut short, and the whole must
            // not be.
            EXPECT_EQ(stage.TakeErrors().find("may have been cut short") != std::string::npos, !isWhole);
        }
        // The record now comes straight from the fixture's server, so that a failure in this part
        // can only be the installer's.
        stage.Environment()["QUORVEL_UPDATE_URL"] = server.Url("/quorvel1");
        const Testing::ConnectionServer download(server, answers(installer, isWhole));
        server.Serve(RecordPath, {Record("MacOSURL", download.Url("/mac"))});
        Download();
        Await(isWhole ? "Ready" : "Unavailable");
        if (isWhole) {
            EXPECT_EQ(stage.Files().Read(cache + "/new; game.pkg"), installer);
        } else {
            EXPECT_THAT(stage.TakeErrors(), HasSubstr("may have been cut short"));
            EXPECT_THAT(Cached(), testing::IsEmpty());
        }
        JustPlayFrom(isWhole ? "Ready" : "Unavailable");
    }
}

TEST_F(Update, TheInstallerGoesToTheDiskAsItComes) {
    server.Serve("/mac", {installer, 200, Reply::Held});
    // What a download that was killed left behind, of this installer and of an earlier one.
    stage.Files().MakePrivateFolder(cache);
    // The first has the very name that this download writes to, so it has to be started over:
    // appending to it would leave 1000 stray bytes at the front.
    for (const char* name : {"/new; game.pkg.part", "/Quorvel-1.pkg.part"})
        stage.Files().Write(cache + name, installer.substr(0, 1000));
    // And the copy of a start that was killed before the copy lost its name. The lock's own file is no leftover.
    stage.Files().Write(cache + "/.program-4321-0", "");
    stage.Files().Write(cache + "/" + Engine::Files::LockName, "");
    // A link that leads to itself goes, a folder stays with what is in it, and neither fails the download.
    fs::create_symlink(cache + "/looping.part", cache + "/looping.part");
    fs::create_directory(cache + "/folder.part");
    stage.Files().Write(cache + "/folder.part/inside", "kept");
    Download();
    stage.Run("until SimpleUpdateTracker.downloadProgress 0.5");
    // The lock is held for as long as the download runs, so asking for it from outside gives null.
    EXPECT_EQ(stage.Files().LockFolder(cache), nullptr) << "another copy could clean the cache meanwhile";
    const std::string partial = cache + "/new; game.pkg.part";
    // Half of the installer is on the disk while the server holds the rest, so the bytes are not
    // gathered in memory first. The exact size also shows that the old 1000 bytes are gone.
    EXPECT_EQ(fs::file_size(partial), installer.size() / 2);
    // Mode 0600: the unfinished file can be read and written by its owner but not run.
    EXPECT_EQ(fs::status(partial).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    server.Release();
    Await("Ready");
    EXPECT_EQ(stage.Files().ListTree(cache), (std::vector<std::string>{"folder.part/inside", "new; game.pkg"}));
    EXPECT_TRUE(fs::exists(cache + "/" + Engine::Files::LockName)) << "the lock's own file was removed";
    EXPECT_EQ(stage.Files().Read(cache + "/new; game.pkg"), installer);
}

/// Two copies of the game with data folders of their own may share the cache: while one updates, the other touches
/// none of its files, and says why. A failed download leaves the cache to the next.
TEST_F(Update, ACopyLeavesTheCacheToAnotherThatIsUpdating) {
    stage.Files().MakePrivateFolder(cache);
    stage.Files().Write(cache + "/Quorvel-1.pkg.part", "another copy's download");
    {
        // Plays the other copy: the lock is held until this block ends, and the download inside it
        // must be turned away.
        const auto other = stage.Files().LockFolder(cache);
        ASSERT_NE(other, nullptr);
        Download();
        Await("Unavailable");
        EXPECT_THAT(stage.TakeErrors(), HasSubstr("Another copy of the game is updating in " + cache));
        // The file ends in ".part" like a leftover, but without the lock the launcher may not
        // clean, as it could be a download that is still running.
        EXPECT_EQ(Cached(), std::vector<std::string>{"Quorvel-1.pkg.part"});
        EXPECT_THAT(server.TakeRequests(), Not(HasSubstr("/mac")));
        stage.Run("tap More");
        Shoot("7-another-copy");
        stage.Run("tap Details/View/Frame/Back");
        JustPlayFrom("Unavailable");
    }
    server.Serve("/mac", {installer, 404});
    Download();
    Await("Unavailable");
    EXPECT_THAT(stage.TakeErrors(), HasSubstr("404"));
    // Getting the lock proves that the failed download let go of it. The handle is not kept, so
    // the cache is free again after this line.
    EXPECT_NE(stage.Files().LockFolder(cache), nullptr);
    JustPlayFrom("Unavailable");
    // The ".part" file that was spared above is gone by now: the second download held the lock and
    // so was free to clear it away.
    EXPECT_THAT(Cached(), testing::IsEmpty());
}

/// The moment a copy leaves a download, by playing or by quitting, the cache is the next copy's: nothing of the
/// download is left to be removed later by name, when the next may be downloading under the same one.
TEST_F(Update, ADownloadThatIsLeftLeavesNothingBehindItsLock) {
    server.Serve("/mac", {installer, 200, Reply::Held});
    const std::string partial = cache + "/new; game.pkg.part";
    // The reply stays held in both turns, so the download is left in its middle, once by playing
    // and once by quitting.
    for (const bool isQuitting : {false, true}) {
        SCOPED_TRACE(isQuitting);
        Download();
        stage.Run("until SimpleUpdateTracker.downloadProgress 0.5");
        if (isQuitting) {
            stage.Run("quit");
            stage.Restart(); // as the game ends
        } else {
            stage.Run("call SimpleUpdateSystem.LaunchGame\nframes 1"); // the launcher goes in that frame
        }
        {
            const auto other = stage.Files().LockFolder(cache);
            ASSERT_NE(other, nullptr);
            EXPECT_THAT(Cached(), testing::IsEmpty());
            // Takes the name that the abandoned download used. A removal put off until later would
            // hit this file, which is why frames, or a whole new launch, go by before it is read
            // again.
            stage.Files().Write(partial, "another copy's download");
            if (isQuitting)
                Launch();
            else
                stage.Frames(3);
            EXPECT_EQ(stage.Files().Read(partial), "another copy's download");
        }
        // The next turn needs the name free, and it expects an empty cache once its own download
        // is left.
        fs::remove(partial);
    }
}

/// A start that is refused leaves the cache to the next copy while "Refused" shows, as a failed download does. Asked
/// again, the start takes the cache back first, and says so when another copy has it meanwhile.
TEST_F(Update, ARefusedStartLeavesTheCacheToAnother) {
    const Testing::UpdateServer stranger;
    const std::string publisher = server.PublisherKeyFile();
    // The two refusals differ in what follows. Under a stranger's key the installer is not the
    // publisher's and is thrown away, so all that remains is to play. With no key set the
    // installer is kept, and the start can be asked for again.
    for (const std::string& keyFile : {stranger.PublisherKeyFile(), std::string()}) {
        SCOPED_TRACE(keyFile);
        stage.Environment()["QUORVEL_PUBLISHER_KEY"] = keyFile;
        Download();
        TapIn("Ready", "Install");
        Await("Refused");
        {
            const auto other = stage.Files().LockFolder(cache);
            ASSERT_NE(other, nullptr) << "the cache is still held";
            if (!keyFile.empty()) {
                JustPlayFrom("Refused");
                continue;
            }
            // The key is right from here on, so the lock that the other copy holds is the one
            // thing left to refuse the start.
            stage.Environment()["QUORVEL_PUBLISHER_KEY"] = publisher;
            stage.Run("call SimpleUpdateSystem.InstallProduct");
            EXPECT_THAT(stage.Print("Messages:Label.text"),
                        HasSubstr("another copy of the game is updating in " + cache));
            EXPECT_FALSE(stage.GetRuntime().IsQuitting());
        }
        // The other copy has let go at the end of the block. The same installer now starts without
        // another download.
        stage.Run("call SimpleUpdateSystem.InstallProduct");
        EXPECT_TRUE(stage.GetRuntime().IsQuitting());
        EXPECT_TRUE(AwaitInstaller());
    }
}

/// Wherever it leads, a link could lead where another can write; it is refused, and said to be a link.
TEST_F(Update, ACacheFolderThatIsALinkIsRefusedAsOne) {
    const std::string elsewhere = stage.DataFolder() + "/elsewhere";
    fs::create_directories(elsewhere);
    fs::create_symlink(elsewhere, cache);
    Download();
    Await("Unavailable");
    EXPECT_THAT(stage.TakeErrors(), HasSubstr("cannot use " + cache + ": it is a symbolic link, not a folder"));
    EXPECT_THAT(server.TakeRequests(), Not(HasSubstr("/mac")));
    // The link must not be followed even to make a lock or to clean, so the folder it leads to
    // stays empty.
    EXPECT_THAT(stage.Files().ListTree(elsewhere), testing::IsEmpty());
    JustPlayFrom("Unavailable");
}

/// Told before a byte of the installer is fetched, not after the whole of it.
TEST_F(Update, NoDownloadStartsWhereTheSystemWouldLetNoProgramRun) {
    // A disk mounted noexec at the cache, in mounts of this thread's own, which need the right to make them.
    fs::create_directories(cache);
    // unshare gives this thread its own view of the mounts, and MS_PRIVATE, applied to the whole
    // tree, keeps the new mount from spreading back to the rest of the system. The mode is 700
    // because the cache has to be a private folder. Without the right to do this, the test is
    // skipped and not failed.
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tmpfs", cache.c_str(), "tmpfs", MS_NOEXEC, "mode=700") != 0)
        GTEST_SKIP() << "this test may not mount a disk";
    // Frees no memory: the pointer is there for its deleter, which takes the disk away however the
    // test ends, and before the fixture is destroyed. MNT_DETACH does so even if something still
    // uses it.
    const std::unique_ptr<const char, void (*)(const char*)> mounted(cache.c_str(),
                                                                     [](const char* at) { umount2(at, MNT_DETACH); });
    Download();
    Await("Unavailable");
    EXPECT_THAT(stage.TakeErrors(),
                HasSubstr("the system lets no program run from " + cache + " (its disk is mounted noexec)"));
    EXPECT_THAT(server.TakeRequests(), Not(HasSubstr("/mac")));
    JustPlayFrom("Unavailable");
}

TEST_F(Update, ADownloadThatOverrunsItsLimitOrStallsFails) {
    // One byte below the installer's size has to fail, and the exact size has to be enough.
    const std::string limit = std::to_string(installer.size() - 1), enough = std::to_string(installer.size());
    // The last, a limit that cannot be read, is reported and the authored limit holds.
    const std::tuple<Reply, std::string, const char*, const char*> cases[] = {
        {{installer}, limit, "too long", "Unavailable"},
        {{installer, 200, Reply::Unsized}, limit, "too long", "Unavailable"},
        {{installer, 200, Reply::Trickle}, enough, "stalled for 1 s", "Unavailable"},
        {{installer, 200, Reply::Unsized}, "a lot", "not a positive number: 'a lot'", "Ready"}};
    stage.Environment()["QUORVEL_STALL_SECONDS"] = "1";
    for (const auto& [reply, most, reported, state] : cases) {
        server.Serve("/mac", reply);
        stage.Environment()["QUORVEL_MOST_INSTALLER_BYTES"] = most;
        Download();
        Await(state);
        EXPECT_THAT(stage.TakeErrors(), HasSubstr(reported));
        // "Ready" means one file, the installer; any failure has to leave none.
        EXPECT_EQ(Cached().size(), state[0] == 'R' ? 1 : 0);
        JustPlayFrom(state);
    }
}

TEST_F(Update, TheInstallerIsGivenNoneOfTheGamesSettings) {
    // These go into the real environment of the process and not into the stage's, because that is
    // what a started program inherits. The third variable shows that the rest of the environment
    // is passed on.
    setenv("QUORVEL_API_KEY", key.c_str(), 1);
    setenv("QUORVEL_PUBLISHER_KEY", server.PublisherKeyFile().c_str(), 1);
    setenv("KEPT_BY_THE_INSTALLER", "yes", 1);
    // Writes to another name and then renames, so the marker appears with its contents complete
    // and the test cannot read half of them.
    server.Serve("/mac", {server.Signed("#!/bin/sh\nenv >'" + installed + ".tmp'\nmv '" + installed + ".tmp' '" +
                                        installed + "'\nexit\n")});
    Download();
    TapIn("Ready", "Install");
    ASSERT_TRUE(stage.GetRuntime().HasQuit());
    // Waits as AwaitInstaller does, but leaves the file in place, since its contents are still to
    // be read.
    for (int i = 0; i < 3000 && !fs::exists(installed); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const std::string environment = stage.Files().Read(installed);
    EXPECT_THAT(environment, HasSubstr("KEPT_BY_THE_INSTALLER=yes"));
    EXPECT_THAT(environment, Not(HasSubstr("QUORVEL_")));
    EXPECT_THAT(environment, Not(HasSubstr(key)));
    for (const char* variable : {"QUORVEL_API_KEY", "QUORVEL_PUBLISHER_KEY", "KEPT_BY_THE_INSTALLER"})
        unsetenv(variable);
    fs::remove(installed);
}

TEST_F(Update, OnlyWhatThePublisherSignedIsStarted) {
    const Testing::UpdateServer stranger;
    const std::string publisher = server.PublisherKeyFile();
    // The first changes one byte, in the padding as long as the marker's path is short: the script
    // would run just the same, and the signature alone can tell. The second is rightly signed, but
    // by another publisher than the key's. The third has no signature.
    const std::tuple<std::string, std::string, const char*> cases[] = {
        {std::string(installer).replace(1000, 1, "!"), publisher, "does not bear"},
        {installer, stranger.PublisherKeyFile(), "does not bear"},
        {"<html></html>", publisher, "does not bear"}};
    for (const auto& [bytes, keyFile, reported] : cases) {
        server.Serve("/mac", {bytes});
        stage.Environment()["QUORVEL_PUBLISHER_KEY"] = keyFile;
        Download();
        // The download itself succeeds in all three cases; the signature is checked when the start
        // is asked for.
        TapIn("Ready", "Install");
        EXPECT_THAT(stage.Print("Messages:Label.text"), HasSubstr(reported));
        EXPECT_THAT(Cached(), testing::IsEmpty());
        stage.Run(R"(expect SimpleUpdateSystem.installerFileName "")");
        JustPlayFrom("Refused");
    }
    EXPECT_FALSE(fs::exists(installed));
}

/// The fault may be the key's or the program's, not the download's: it is told, and the installer stays where it is.
/// Once the key is put right, the same installer starts.
TEST_F(Update, AnInstallerThatFailsForAnotherReasonIsKept) {
    const std::string publisher = server.PublisherKeyFile(), path = cache + "/new; game.pkg";
    // The signature is good, but there is no "#!" line, so the system refuses to execute the file.
    // A shell would run it as a script, which must not be tried instead.
    const std::string unrunnable = server.Signed("only a shell would run this\n");
    const std::tuple<std::string, std::string, const char*> cases[] = {
        {installer, "", "no publisher key is set"},
        {installer, publisher + ".missing", "the publisher's key cannot be read"},
        {installer, stage.DataFolder(), "the publisher's key cannot be read"},
        {installer, server.CertificateFile(), "is not an Ed25519 public key"},
        {unrunnable, publisher, "cannot start"}};
    for (const auto& [bytes, keyFile, reported] : cases) {
        SCOPED_TRACE(reported);
        server.Serve("/mac", {bytes});
        stage.Environment()["QUORVEL_PUBLISHER_KEY"] = keyFile;
        Download();
        TapIn("Ready", "Install");
        EXPECT_THAT(stage.Print("Messages:Label.text"), HasSubstr(reported));
        EXPECT_EQ(stage.Files().Read(path), bytes);
        // Dump puts the path in quotes, which the script line needs because the file's name has a
        // space in it.
        stage.Run(fmt::format("expect SimpleUpdateSystem.installerFileName {}", Engine::Value(path).Dump()));
        // A right key does not help a program that cannot run, so this case ends with playing.
        if (bytes == unrunnable) {
            JustPlayFrom("Refused");
            continue;
        }
        // Only the setting changes, and neither a launch nor a download follows: the file that was
        // kept is what starts.
        stage.Environment()["QUORVEL_PUBLISHER_KEY"] = publisher;
        stage.Run("call SimpleUpdateSystem.InstallProduct");
        EXPECT_TRUE(stage.GetRuntime().IsQuitting());
        EXPECT_TRUE(AwaitInstaller());
    }
}

/// A pipe would hold the game in its opening, and a folder's contents are not the game's to remove.
TEST_F(Update, WhatHasTakenTheInstallersPlaceIsNeitherRunNorRemoved) {
    const std::string path = cache + "/new; game.pkg", elsewhere = stage.DataFolder() + "/signed";
    fs::create_directories(stage.DataFolder());
    // A rightly signed installer for the link to lead to, so that the link itself has to be the
    // reason for refusing it.
    stage.Files().Write(elsewhere, installer);
    enum class Replacement { Pipe, Folder, Link };
    for (const Replacement replacement : {Replacement::Pipe, Replacement::Folder, Replacement::Link}) {
        SCOPED_TRACE(static_cast<int>(replacement));
        Download();
        Await("Ready");
        // Done after "Ready", between the download and the start, so the launcher has to look
        // again at what it is about to run.
        fs::remove(path);
        if (replacement == Replacement::Pipe) {
            ASSERT_EQ(mkfifo(path.c_str(), S_IRUSR | S_IWUSR), 0);
        }
        if (replacement == Replacement::Folder) {
            fs::create_directory(path);
            stage.Files().Write(path + "/inside", "kept");
        }
        if (replacement == Replacement::Link)
            fs::create_symlink(elsewhere, path);
        TapIn("Ready", "Install");
        EXPECT_THAT(stage.Print("Messages:Label.text"), HasSubstr("is not a regular file"));
        // symlink_status looks at the link and not at its target, so this asks whether the
        // replacement itself is still there.
        EXPECT_TRUE(fs::exists(fs::symlink_status(path)));
        // Says something for the folder alone: if one is there, the file in it must be too. For
        // the pipe and the link the first half is false.
        EXPECT_FALSE(fs::is_directory(fs::symlink_status(path)) && !fs::exists(path + "/inside"));
        EXPECT_FALSE(stage.GetRuntime().HasQuit());
        JustPlayFrom("Refused");
        // Removes the link and not what it leads to, so the signed copy outside the cache is still
        // there for the next check.
        fs::remove_all(path);
    }
    EXPECT_EQ(stage.Files().Read(elsewhere), installer);
    EXPECT_FALSE(fs::exists(installed));
}

TEST_F(Update, TheInstallerStartsOnceHoweverOftenItIsAskedFor) {
    const std::string runs = cache + ".runs";
    // Appends a line per run, so a second start would show as a second "ran". The marker comes
    // after it, so the line is written by the time the marker is seen.
    server.Serve("/mac", {server.Signed("#!/bin/sh\necho ran >>'" + runs + "'\n: >'" + installed + "'\nexit\n")});
    Download();
    Await("Ready");
    // Both calls come in one script with no frame asked for between them, so the second meets a
    // start that is already under way.
    stage.Run("call SimpleUpdateSystem.InstallProduct\ncall SimpleUpdateSystem.InstallProduct");
    EXPECT_TRUE(AwaitInstaller());
    std::this_thread::sleep_for(std::chrono::milliseconds(300)); // for a second one that was wrongly started
    EXPECT_EQ(stage.Files().Read(runs), "ran\n");
    fs::remove(runs);
}

TEST_F(Update, ThePlayerCanAlwaysJustPlay) {
    server.Serve(RecordPath, {Record("ProductName", "Other")});
    Launch();
    Await("Unavailable");
    // Asks for a download although the record was turned down. The second line of the errors below
    // is the answer to it.
    stage.Run("seconds 2\ncall SimpleUpdateSystem.DownloadProductVersion");
    EXPECT_EQ(stage.TakeErrors(),
              "Server product 'Other' doesn't match with local product 'Quorvel', unable to update\n"
              "No update has been announced, so there is nothing to download\n");
    Shoot("5-unavailable");
    stage.Run("tap More");
    Shoot("6-details");
    // Goes back by a tap and then on by gamepad, to show that the way to play can be reached
    // without a pointer. The 0 after each 1 lets the button go.
    stage.Run("tap Details/View/Frame/Back\npad dpad/down 1\npad dpad/down 0\npad buttonSouth 1\npad buttonSouth 0");
    AwaitMenus();

    server.Serve(RecordPath, {Record()});
    // The record names installers for macOS and Windows alone, so the update is still offered here
    // and the download is what fails.
    stage.GetHost().platform = Platform::Linux;
    Download();
    EXPECT_THAT(stage.TakeErrors(), HasSubstr("no installer for this platform"));
    JustPlayFrom("Unavailable");

    stage.GetHost().platform = Platform::MacOS;
    server.Serve("/mac", {installer, 200, Reply::Held});
    Download();
    JustPlayFrom("Downloading");
    stage.Frames(2);
    // The server is never released, so the transfer could not have ended by itself: leaving the
    // launcher must have cancelled it.
    EXPECT_FALSE(stage.GetHost().GetWeb().IsBusy());

    Launch();
    // Taps without waiting for a state, so the player can leave even before the check has an
    // answer.
    stage.Run("tap Buttons/Play");
    AwaitMenus();
}

} // namespace
