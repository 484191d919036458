#include "desktop/DiskFiles.h"
#include "engine/core/Error.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

namespace {

/// Every entry below the folder, with what each file holds.
std::map<std::string, std::string> Contents(const std::string& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        std::ifstream file(entry.path());
        contents[std::filesystem::relative(entry.path(), folder)] =
            entry.is_directory() ? "/" : std::string{std::istreambuf_iterator<char>(file), {}};
    }
    return contents;
}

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

/// On a network disk an exclusive lock holds only on a file open for writing: so is the one that the lock keeps, in
/// the folder, and it is never among the folder's names.
TEST(FolderLock, IsHeldOnAFileOfTheFolderOpenForWritingThatNoListingShows) {
    const Desktop::TemporaryFolder folder;
    Desktop::DiskFiles files;
    const auto lock = files.LockFolder(folder.Path());
    ASSERT_TRUE(lock);
    const std::string lockFile = folder.Path() + "/" + Engine::Files::LockName;
    int found = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code ignored;
        if (std::filesystem::read_symlink(entry.path(), ignored) != lockFile)
            continue;
        ++found;
        std::ifstream info("/proc/self/fdinfo/" + entry.path().filename().string());
        const std::string text{std::istreambuf_iterator<char>(info), std::istreambuf_iterator<char>()};
        std::istringstream lines(text);
        unsigned flags = 0;
        for (std::string line; std::getline(lines, line);)
            if (line.starts_with("flags:"))
                flags = std::stoul(line.substr(6), nullptr, 8);
        EXPECT_EQ(flags & O_ACCMODE, unsigned{O_RDWR}) << text;
        EXPECT_NE(text.find("FLOCK  ADVISORY  WRITE"), std::string::npos) << text;
    }
    EXPECT_EQ(found, 1);
    EXPECT_TRUE(files.List(folder.Path()).empty());
}

/// A folder moved away and another put in its place, as a backup put back while the game plays: nothing more is
/// written by the path, by any of the game's files, and the moved one stays as it was.
TEST(FolderLock, NothingIsWrittenIntoAFolderPutInThePlaceOfTheOneLocked) {
    namespace fs = std::filesystem;
    const Desktop::TemporaryFolder folder;
    Desktop::DiskFiles locking, writing;
    const std::string data = folder.Path() + "/data", moved = folder.Path() + "/moved";
    writing.MakeFolder(data + "/profiles");
    const auto lock = locking.LockFolder(data);
    ASSERT_TRUE(lock);
    writing.Write(data + "/profiles/save", "before");
    writing.WriteSafely(data + "/profiles/save", "still the one locked");

    fs::rename(data, moved);
    fs::copy(moved, data, fs::copy_options::recursive);
    const std::function<void()> writes[] = {
        [&] { writing.Write(data + "/profiles/save", "into the copy"); },
        [&] { writing.WriteSafely(data + "/profiles/save", "into the copy"); },
        [&] { writing.WriteNew(data + "/new", "into the copy"); },
        [&] { writing.WriteSoon(data + "/soon", "into the copy"); },
        [&] { writing.MakeFolder(data + "/made"); },
        [&] { writing.Rename(data + "/profiles/save", data + "/renamed"); },
        [&] { writing.Remove(data + "/profiles"); },
    };
    for (const auto& write : writes)
        try {
            write();
            ADD_FAILURE() << "written into the copy";
        } catch (const Engine::Error& failure) {
            EXPECT_NE(std::string(failure.what()).find(data + " was moved or replaced while the game played"),
                      std::string::npos)
                << failure.what();
        }
    EXPECT_EQ(Contents(data), Contents(moved));
    EXPECT_EQ(writing.Read(moved + "/profiles/save"), "still the one locked");
    writing.Write(folder.Path() + "/beside", "elsewhere is written as ever");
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
