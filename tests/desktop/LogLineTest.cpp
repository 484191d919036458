/*
 * Checks how log text with mark-up tags is formatted, once as terminal escape codes and once as
 * plain text. Both tests compare whole lines, so the level's prefix, the resets and the line end
 * count too.
 */
#include "desktop/MachineHost.h"

#include <gtest/gtest.h>

namespace {

TEST(LogLine, MarkUpBecomesStyleOnATerminalIsLeftOutElsewhereAndAnEntryStaysOneLine) {
    const char* text = "<b><color=#ff8000>a</color></b>\n<x> 1 < 2";
    // The line break inside the text becomes a space, and <x>, which is no known tag, stays as
    // written.
    EXPECT_EQ(Desktop::FormatLogLine(Engine::LogLevel::Warning, text, false), "warning: a <x> 1 < 2\n");
    EXPECT_EQ(Desktop::FormatLogLine(Engine::LogLevel::Info, text, true),
              "info: \x1b[1m\x1b[38;2;255;128;0ma\x1b[39m\x1b[22m <x> 1 < 2\x1b[0m\n");
}

TEST(LogLine, EachKnownTagHasItsStyleAndOnlyThoseAreTakenOut) {
    struct Case {
        const char* text;
        const char* onTerminal;
        const char* elsewhere;
    };
    // A closed inner colour goes back to the outer one (31 again after 94), and nested bold ends
    // only at the last </b>. Size is dropped without a style, and so are the last two of eight
    // colour digits. An unknown colour keeps its closing tag as well, and five digits make no
    // colour.
    for (const auto& [text, onTerminal, elsewhere] : {
             Case{"<color=red>PointAndClick</color>", "\x1b[31mPointAndClick\x1b[39m", "PointAndClick"},
             {"<color=purple>a</color>", "\x1b[35ma\x1b[39m", "a"},
             {"<color=#FFAA00>a</color>", "\x1b[38;2;255;170;0ma\x1b[39m", "a"},
             {"<color=#ffaa0080>a</color>", "\x1b[38;2;255;170;0ma\x1b[39m", "a"},
             {"<color=\"lime\">a</color>", "\x1b[92ma\x1b[39m", "a"},
             {"<color=red>a<color=blue>b</color>c</color>", "\x1b[31ma\x1b[94mb\x1b[31mc\x1b[39m", "abc"},
             {"<b>a<b>b</b>c</b>", "\x1b[1ma\x1b[1mbc\x1b[22m", "abc"},
             {"<i>a</i><size=30>b</size>", "\x1b[3ma\x1b[23mb", "ab"},
             {"<color=nowhere>a</color> <color=#ffaa0>", "<color=nowhere>a</color> <color=#ffaa0>",
              "<color=nowhere>a</color> <color=#ffaa0>"},
             {"List<int> <b", "List<int> <b", "List<int> <b"},
         }) {
        // The full reset ends a terminal line even when the text has no tags.
        EXPECT_EQ(Desktop::FormatLogLine(Engine::LogLevel::Info, text, true),
                  std::string("info: ") + onTerminal + "\x1b[0m\n")
            << text;
        EXPECT_EQ(Desktop::FormatLogLine(Engine::LogLevel::Info, text, false), std::string("info: ") + elsewhere + "\n")
            << text;
    }
}

} // namespace
