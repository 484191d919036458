#pragma once

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>

/// Prints the peak memory in KB and ends at once, so that tidying up is not timed.
[[noreturn]] inline void ReportAndExit() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%ld\n", usage.ru_maxrss);
    std::fflush(stdout);
    std::_Exit(0);
}
