/*
 * Checks that samples queued before the audio device is open come out first and complete. SDL's
 * disk driver stands in for a sound card and writes what would be played to a file, which is read
 * back once the speaker is gone.
 */
#include "desktop/DiskFiles.h"
#include "desktop/SdlSpeaker.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

namespace {

TEST(Speaker, WhatIsQueuedBeforeTheDeviceOpensIsHeardFirstAndWhole) {
    const Desktop::TemporaryFolder folder;
    const std::string heard = folder.Path() + "/heard.raw";
    // The driver reads these when the device opens, so they are set before that; the delay of 1 ms
    // keeps the writing quick.
    setenv("SDL_DISKAUDIOFILE", heard.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "1", 1);
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "disk");

    std::vector<float> opening(2 * 1000);
    // The ramp begins at -0.5, not at zero, so the first sample that is not silence marks where it
    // starts.
    for (std::size_t i = 0; i < opening.size(); ++i)
        opening[i] = static_cast<float>(i % 200) / 200 - 0.5f;
    {
        Desktop::SdlSpeaker speaker;
        speaker.Queue(std::span(opening).first(1200));
        speaker.Queue(std::span(opening).subspan(1200));
        // Queuing alone neither opens a device nor starts SDL's audio; until then there is no
        // count of frames.
        EXPECT_EQ(speaker.QueuedFrames(), std::nullopt);
        EXPECT_FALSE(SDL_WasInit(SDL_INIT_AUDIO));

        speaker.Open();
        ASSERT_EQ(speaker.Problem(), "");
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The deadline keeps a device that never drains from hanging the test.
        while (speaker.QueuedFrames().value_or(0) > 0 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::this_thread::sleep_for(std::chrono::milliseconds(50)); // for the last of it to be written
    }
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    unsetenv("SDL_DISKAUDIOFILE");
    unsetenv("SDL_DISKAUDIODELAY");
    // A device that is still paused plays silence.
    const std::string written = Desktop::DiskFiles().Read(heard);
    std::vector<float> all(written.size() / sizeof(float));
    std::memcpy(all.data(), written.data(), all.size() * sizeof(float));
    const auto start = std::find_if(all.begin(), all.end(), [](float sample) { return sample != 0; });
    // Silence may follow the ramp, so more samples than were queued are accepted, but not fewer.
    ASSERT_GE(all.end() - start, static_cast<std::ptrdiff_t>(opening.size()));
    EXPECT_EQ(std::vector<float>(start, start + static_cast<std::ptrdiff_t>(opening.size())), opening);
}

} // namespace
