#include "desktop/DiskFiles.h"
#include "desktop/Programs.h"
#include "engine/core/Error.h"
#include "game/update/UpdateServer.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <tuple>
#include <vector>

namespace {

/// Whatever is done to the file once it is taken, what runs is the signed program: never the bytes put in its place.
TEST(SignedProgram, WhatRunsIsWhatWasCheckedWhateverBecomesOfTheFile) {
    enum class Change { TakingItsName, WritingOverIt };
    const Testing::UpdateServer publisher; // for its keys
    const Desktop::TemporaryFolder folder;
    Desktop::DiskFiles files;
    const std::string path = folder.Path() + "/installer", ran = folder.Path() + "/ran";
    // Of one length, so that the forger's program can be written over the first bytes of the signed one.
    const auto program = [&](const std::string& name) {
        return "#!/bin/sh\necho " + name + " >'" + ran + ".tmp'\nmv '" + ran + ".tmp' '" + ran + "'\nexit\n";
    };
    const auto change = [&](Change how) {
        if (how == Change::TakingItsName) {
            files.Write(path + ".other", program("forged"));
            std::filesystem::permissions(path + ".other", std::filesystem::perms::owner_all);
            files.Rename(path + ".other", path);
        } else {
            std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
            file << program("forged");
        }
    };

    const std::pair<Change, bool> cases[] = {
        {Change::TakingItsName, false}, {Change::WritingOverIt, false}, {Change::WritingOverIt, true}};
    for (const auto& [how, isBeforeTheCheck] : cases) {
        SCOPED_TRACE(testing::Message() << "change " << static_cast<int>(how) << ", before " << isBeforeTheCheck);
        files.Write(path, publisher.Signed(program("signed")));
        const Desktop::Program checked(path);
        if (isBeforeTheCheck)
            change(how);
        ASSERT_TRUE(checked.IsSignedBy(files.Read(publisher.PublisherKeyFile())));
        if (!isBeforeTheCheck)
            change(how);
        checked.Start({});

        for (int i = 0; i < 3000 && !std::filesystem::exists(ran); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_EQ(files.Read(ran), "signed\n");
        files.Remove(ran);
    }
}

/// The game ignores a broken pipe, so that a log line written where nobody reads never ends it; a program that it
/// starts does not inherit that.
TEST(SignedProgram, AProgramStartedHearsABrokenPipeAsEver) {
    const Desktop::TemporaryFolder folder;
    Desktop::DiskFiles files;
    const std::string path = folder.Path() + "/installer", report = folder.Path() + "/ignored";
    files.Write(path, "#!/bin/sh\ngrep SigIgn /proc/$$/status >'" + report + ".tmp'\nmv '" + report + ".tmp' '" +
                          report + "'\n");
    const Desktop::Program checked(path);
    const auto before = signal(SIGPIPE, SIG_IGN);
    checked.Start({});
    signal(SIGPIPE, before);
    for (int i = 0; i < 3000 && !std::filesystem::exists(report); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const std::string line = files.Read(report);
    ASSERT_TRUE(line.starts_with("SigIgn:")) << line;
    EXPECT_EQ(std::stoull(line.substr(7), nullptr, 16) & (1ULL << (SIGPIPE - 1)), 0U) << line;
}

/// A program that reads itself by its name, as a self-extracting installer reads its payload, reads the checked copy,
/// not what has since taken the file's place.
TEST(SignedProgram, AProgramThatReadsItselfByItsNameReadsWhatWasChecked) {
    const Desktop::TemporaryFolder folder;
    Desktop::DiskFiles files;
    const std::string path = folder.Path() + "/installer", report = folder.Path() + "/read";
    const std::string program = files.Read(SELF_READER);
    files.Write(path, program);
    const Desktop::Program checked(path);
    files.Write(path, "forged");
    setenv("READ_SELF_TO", report.c_str(), 1);
    checked.Start({});
    unsetenv("READ_SELF_TO");
    for (int i = 0; i < 3000 && !std::filesystem::exists(report); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(files.Read(report) == program) << "it read " << std::filesystem::file_size(report) << " bytes";
}

/// Mounts of its own for this process, or else false. Where only root may have them, as the root of users of its own,
/// to whom the user is mapped: else no file that it made could belong to anyone.
bool HasMountsOfItsOwn() {
    const uid_t user = geteuid();
    const gid_t group = getegid();
    if (unshare(CLONE_NEWNS) != 0) {
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return false;
        for (const auto& [file, text] : {std::pair<const char*, std::string>{"/proc/self/setgroups", "deny"},
                                         {"/proc/self/uid_map", fmt::format("0 {} 1", user)},
                                         {"/proc/self/gid_map", fmt::format("0 {} 1", group)}})
            if (!(std::ofstream(file) << text))
                return false;
    }
    return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

/// Where the system forbids running it, or lacks what the copy is made through, nothing is copied and the error says
/// which; each in mounts of its own.
TEST(SignedProgram, ASystemThatCannotRunItIsNamed) {
    constexpr int Named = 0, Unnamed = 1, CannotMount = 2;
    const Desktop::TemporaryFolder folder;
    const std::string path = folder.Path() + "/installer";
    const std::tuple<const char*, const char*, std::vector<std::string>> cases[] = {
        {"noexec", nullptr, {"the system lets no program run from", "noexec"}},
        {"no /proc", "/proc", {"cannot copy " + path + ": the system has no /proc"}}};
    for (const auto& [name, hidden, told] : cases) {
        SCOPED_TRACE(name);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Never back into the test, whatever happens here.
            try {
                const char* onto = hidden ? hidden : folder.Path().c_str();
                if (!HasMountsOfItsOwn() || mount("tmpfs", onto, "tmpfs", hidden ? 0 : MS_NOEXEC, "mode=700") != 0)
                    _exit(CannotMount);
                Desktop::DiskFiles().Write(path, "#!/bin/sh\nexit\n");
                const Desktop::Program program(path);
            } catch (const Engine::Error& failure) {
                const std::string text = failure.what();
                _exit(std::all_of(told.begin(), told.end(),
                                  [&](const std::string& part) { return text.find(part) != std::string::npos; })
                          ? Named
                          : Unnamed);
            } catch (...) {
            }
            _exit(Unnamed);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        if (WEXITSTATUS(status) == CannotMount)
            GTEST_SKIP() << "this system lets no test mount a disk";
        EXPECT_EQ(WEXITSTATUS(status), Named);
    }
}

} // namespace
