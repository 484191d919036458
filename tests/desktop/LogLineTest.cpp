#include "desktop/MachineHost.h"

#include <gtest/gtest.h>

namespace {

TEST(LogLine, MarkUpBecomesColourOnlyOnATerminalAndAnEntryStaysOneLine) {
    const char* text = "<b><color=#ff8000>a</color></b>\n<x> 1 < 2";
    EXPECT_EQ(Desktop::FormatLogLine(Engine::LogLevel::Warning, text, false),
              "warning: <b><color=#ff8000>a</color></b> <x> 1 < 2\n");
    EXPECT_EQ(Desktop::FormatLogLine(Engine::LogLevel::Info, text, true),
              "info: \x1b[1m\x1b[38;2;255;128;0ma\x1b[39m\x1b[22m <x> 1 < 2\x1b[0m\n");
}

} // namespace
