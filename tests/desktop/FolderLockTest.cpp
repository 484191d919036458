#include "desktop/DiskFiles.h"
#include "engine/core/Error.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>

namespace {

/// One holder at a time, by whatever path it is reached, and none once it has let go, even while a program that it
/// started runs on.
TEST(FolderLock, KeepsEveryOtherHolderOutUntilItLetsGoAndNoProgramStartedInheritsIt) {
    const Desktop::TemporaryFolder folder;
    Desktop::DiskFiles files;
    const std::string data = folder.Path() + "/data", link = folder.Path() + "/link";
    files.MakeFolder(data);
    std::filesystem::create_directory_symlink(data, link);

    auto lock = files.LockFolder(data);
    ASSERT_TRUE(lock);
    EXPECT_FALSE(files.LockFolder(data));
    EXPECT_FALSE(files.LockFolder(link));
    EXPECT_FALSE(files.LockFolder(data + "/."));

    // A program started meanwhile gets every descriptor that is not closed on starting it.
    pid_t child = 0;
    const char* const words[] = {"sleep", "30", nullptr};
    ASSERT_EQ(posix_spawnp(&child, "sleep", nullptr, nullptr, const_cast<char* const*>(words), environ), 0);
    lock.reset();
    EXPECT_TRUE(files.LockFolder(link));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

TEST(FolderLock, WhatIsNoFolderFailsNamingIt) {
    const Desktop::TemporaryFolder folder;
    Desktop::DiskFiles files;
    files.Write(folder.Path() + "/file", "");
    for (const std::string name : {"missing", "file"}) {
        const std::string path = folder.Path() + "/" + name;
        try {
            files.LockFolder(path);
            ADD_FAILURE() << name << " was locked";
        } catch (const Engine::Error& failure) {
            EXPECT_NE(std::string(failure.what()).find("cannot lock " + path + ": "), std::string::npos)
                << failure.what();
        }
    }
}

} // namespace
