/*
 * Runs a script against the game and reports the outcome as an exit code. Play sets up the host
 * from the arguments, locks the data folder, reads the whole script and only then builds the
 * runtime that the driver steers. Problems travel as exceptions up to main, which alone turns them
 * into a message and a code.
 */
#include "desktop/Arguments.h"
#include "drive/Driver.h"
#include "game/Register.h"

#include <charconv>
#include <fstream>
#include <iostream>
#include <system_error>

namespace {

constexpr const char* Usage = R"(Usage: quorvel-drive [OPTION]... SCRIPT|-
Plays Quorvel off screen from a script, at 1280x720 and 60 frames a game second.

  --content DIR    the story to play (default: the bundled one)
  --data DIR       where saves live (default: a temporary folder)
  --scene PATH     start in this scene, as in scenes/Garden.json
  --seed N         seed of the random source (default: 0)
  --platform NAME  linux, macos or windows
  --draw           draw every frame, not only screenshots
  --authoring      let the authors' developer panels be opened
  --strict         fail when an error was logged
  --help           show this text

Lines (docs/driver.md):
  frames N, seconds S, size W H, screenshot FILE, record FILE, quit
  tap OBJECT|X Y, move OBJECT|X Y, press, release, pointer mouse|touch
  key NAME, type TEXT, pad CONTROL VALUE
  call MEMBER [JSON], print MEMBER, expect MEMBER JSON, until MEMBER JSON

Exits with 1 when a check fails and with 2 for a line that it cannot run.
)";

// These are the process's exit codes, 0, 1 and 2 as the usage text promises, so their order
// matters.
enum Exit { Passed, Failed, CannotRun };

std::uint64_t ParseSeed(const std::string& text) {
    std::uint64_t seed = 0;
    // Parsing stops at the first character that is no digit, so "12x" leaves the end short of the
    // text and is refused. Empty text, a minus sign and numbers beyond 64 bits are refused too.
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (problem != std::errc() || end != text.data() + text.size())
        throw Engine::Error("--seed takes a whole number, not {}", text);
    return seed;
}

Engine::Host::Platform ParsePlatform(const std::string& name) {
    using enum Engine::Host::Platform;
    if (name != "linux" && name != "macos" && name != "windows")
        throw Engine::Error("--platform takes linux, macos or windows, not {}", name);
    // Whatever is neither linux nor macos ends up as Windows, so a new platform needs a branch
    // here as well as in the check above.
    return name == "linux" ? Linux : name == "macos" ? MacOS : Windows;
}

/// The player's own, not the game's: it may come through a pipe, of any length.
std::string ReadScript(const std::string& path) {
    std::ifstream file;
    if (path != "-")
        file.open(path, std::ios::binary);
    std::istream& in = path == "-" ? std::cin : file;
    std::string script{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad() || (path != "-" && !file.is_open()))
        throw Engine::Error("cannot read {}: {}", path == "-" ? "the standard input" : path,
                            std::error_code(errno, std::generic_category()).message());
    return script;
}

Exit Play(const Desktop::Arguments& arguments) {
    if (arguments.Rest().size() != 1)
        throw Engine::Error("give one script, or - for standard input (see --help)");
    // Declared first so that it is destroyed last, after the host and the lock that may use its
    // path.
    const Desktop::TemporaryFolder scratch;
    Drive::ScriptedHost host;
    host.contentFolder = arguments.Get("--content", Desktop::DefaultContentFolder());
    host.dataFolder = arguments.Get("--data", scratch.Path());
    // Held until Play returns, so the folder stays locked for the runtime's whole life.
    const Desktop::DataFolderLock lock = Desktop::LockDataFolder(host.GetFiles(), host.dataFolder);
    if (!lock.unusable.empty())
        throw Engine::Error("the game cannot keep its saves in {}: {}", host.dataFolder, lock.unusable);
    if (!lock.lock)
        throw Engine::Error("another copy of the game is already playing on {}", host.dataFolder);
    host.cacheFolder = scratch.Path() + "-cache"; // it stays, since an installer outlives the game
    host.platform = ParsePlatform(arguments.Get("--platform", "linux"));
    host.GetDisplay().drawsEveryFrame = arguments.Has("--draw");
    host.authoring = arguments.Has("--authoring");
    const std::string script = ReadScript(arguments.Rest()[0]);

    {
        // The inner block ends the runtime before errors are counted, so that --strict also sees
        // those logged while it shuts down.
        Engine::Runtime runtime(host, ParseSeed(arguments.Get("--seed", "0")));
        Quorvel::RegisterGame(runtime);
        if (!runtime.Start(arguments.Get("--scene"))) {
            if (!runtime.HeldElsewhere().empty())
                throw Engine::Error("another copy of the game is already playing on {}", runtime.HeldElsewhere());
            return Failed;
        }
        Drive::Driver(host, runtime).Run(script);
    }
    // Checked only after a script that ran through; a failure thrown earlier is reported in its
    // own right.
    if (arguments.Has("--strict") && host.errorCount > 0)
        throw Drive::CheckFailed("{} error(s) were logged", host.errorCount);
    return Passed;
}

} // namespace

int main(int count, char** words) {
    Desktop::OpenClosedStreams();
    try {
        const Desktop::Arguments arguments(count, words, {"--content", "--data", "--scene", "--seed", "--platform"},
                                           {"--draw", "--authoring", "--strict", "--help"});
        // The comparison yields 0 when the text was written and 1 when writing failed.
        if (arguments.Has("--help"))
            return std::fputs(Usage, stdout) < 0;
        return Play(arguments);
    } catch (const std::exception& failure) {
        std::fputs(fmt::format("error: {}\n", failure.what()).c_str(), stderr); // which, unlike printing, never throws
        // Caught by reference, the exception keeps its real type: a failed check gives 1, anything
        // else 2.
        return dynamic_cast<const Drive::CheckFailed*>(&failure) ? Failed : CannotRun;
    }
}
