#include "desktop/DiskFiles.h"
#include "desktop/Programs.h"
#include "game/update/UpdateServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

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

} // namespace
