#include "desktop/DiskFiles.h"
#include "desktop/Programs.h"
#include "game/update/UpdateServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace {

TEST(SignedProgram, WhatRunsIsWhatWasCheckedWhateverTakesItsName) {
    const Testing::UpdateServer publisher; // for its keys
    const Desktop::TemporaryFolder folder;
    Desktop::DiskFiles files;
    const std::string path = folder.Path() + "/installer", ran = folder.Path() + "/ran";
    const auto program = [&](const std::string& name) {
        return "#!/bin/sh\necho " + name + " >'" + ran + ".tmp'\nmv '" + ran + ".tmp' '" + ran + "'\nexit\n";
    };

    files.Write(path, publisher.Signed(program("signed")));
    const Desktop::Program checked(path);
    ASSERT_TRUE(checked.IsSignedBy(files.Read(publisher.PublisherKeyFile())));
    files.Write(path + ".other", program("other"));
    std::filesystem::permissions(path + ".other", std::filesystem::perms::owner_all);
    files.Rename(path + ".other", path);
    checked.Start({});

    for (int i = 0; i < 3000 && !std::filesystem::exists(ran); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(files.Read(ran), "signed\n");
}

} // namespace
