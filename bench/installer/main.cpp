// The memory that the game cannot give back while it checks and starts a large installer: its anonymous and shared
// pages, sampled every millisecond, and the growth of the machine's shared memory, which also holds what the game no
// longer maps.

#include "desktop/DiskFiles.h"
#include "desktop/Programs.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

namespace {

/// In KiB, from a file of "Name: value kB" lines.
long Field(const char* file, std::string_view name) {
    std::ifstream lines(file);
    // The colon must follow at once, so that "Shmem" does not match "ShmemHugePages". The number's
    // parsing skips the blanks before it and stops at the unit. A missing file or name gives 0.
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with(name) && line[name.size()] == ':')
            return std::strtol(line.c_str() + name.size() + 1, nullptr, 10);
    return 0;
}

void Run(const std::string& command) {
    if (std::system(command.c_str()) != 0) {
        std::fprintf(stderr, "failed: %s\n", command.c_str());
        std::exit(EXIT_FAILURE);
    }
}

} // namespace

int main(int argc, char** argv) {
    const long megabytes = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 1024;
    const Desktop::TemporaryFolder folder;
    const std::string path = folder.Path() + "/installer";
    {
        std::ofstream file(path, std::ios::binary);
        // The script leaves before the shell gets to the filler or the signature behind it. Its
        // sleep keeps it running while the sampler watches.
        file << "#!/bin/sh\nsleep 1\nexit\n";
        const std::string block(1 << 20, '#');
        for (long i = 0; i < megabytes; ++i)
            file << block;
    }
    // The signature covers the file as it was before the signature was appended, so signing has to
    // come first. The sync writes the file out now rather than during the timing.
    Run("cd '" + folder.Path() +
        "' && openssl genpkey -algorithm ed25519 -out publisher.key 2>/dev/null && "
        "openssl pkey -in publisher.key -pubout -out publisher.pem && "
        "openssl pkeyutl -sign -rawin -inkey publisher.key -in installer -out installer.sig && "
        "cat installer.sig >>installer && sync");
    Desktop::DiskFiles files;
    const std::string key = files.Read(folder.Path() + "/publisher.pem");

    std::atomic<bool> isOver = false;
    // Shared memory is counted for the whole machine, so only its growth from here on is reported.
    const long shared = Field("/proc/meminfo", "Shmem");
    // Only the sampler writes these, and they are read after it has been joined, so they need no
    // atomics.
    long mostOwn = 0, mostShared = 0;
    std::thread sampler([&] {
        while (!isOver) {
            // Pages mapped from files are left out, as the kernel can drop them and read them
            // again.
            mostOwn = std::max(mostOwn, Field("/proc/self/status", "RssAnon") + Field("/proc/self/status", "RssShmem"));
            mostShared = std::max(mostShared, Field("/proc/meminfo", "Shmem") - shared);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    const long before = Field("/proc/self/status", "RssAnon") + Field("/proc/self/status", "RssShmem");
    const auto start = std::chrono::steady_clock::now();
    bool isSigned = false;
    {
        // The block ends the program object before the clock stops, so releasing it is timed too.
        // An installer whose signature does not match is not started.
        const Desktop::Program program(path);
        isSigned = program.IsSignedBy(key);
        if (isSigned)
            program.Start({});
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::this_thread::sleep_for(std::chrono::milliseconds(1500)); // the installer runs for a second
    // Set only after the wait, so that the sampler also sees the memory still held while the
    // installer runs.
    isOver = true;
    sampler.join();

    std::printf("%ld MiB installer, %s, checked and started in %.2f s\n"
                "peak anonymous + shared of the game: %ld MB (%ld MB before)\n"
                "peak growth of the machine's shared memory: %ld MB\n",
                megabytes, isSigned ? "signed" : "NOT SIGNED", seconds, mostOwn / 1024, before / 1024,
                mostShared / 1024);
    return isSigned ? EXIT_SUCCESS : EXIT_FAILURE;
}
