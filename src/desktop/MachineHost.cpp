/*
 * Connects the game to the machine it runs on: log output, clock, random bits, environment, signed
 * programs and the folders it lives in. A log line goes from WriteLog to FormatLogLine, which
 * offers each possible tag to Render; Render keeps the open tags in a Styles that lasts for one
 * line and asks TerminalColour for codes. LockDataFolder has MakeDataFolder create the folder
 * before it asks the files for the lock, and formats its own warning with FormatLogLine.
 */
#include "desktop/MachineHost.h"

#include "desktop/Programs.h"
#include "engine/core/Error.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <vector>

namespace Desktop {

namespace {

/// The terminal's colour for a mark-up colour: a name or #rrggbb, with #rrggbbaa's alpha ignored.
std::optional<std::string> TerminalColour(std::string_view colour) {
    if (colour.size() >= 2 && colour.front() == '"' && colour.back() == '"')
        colour = colour.substr(1, colour.size() - 2);
    // The values are parameters that Render puts between ESC[ and m; those beginning with 38;2
    // carry red, green and blue directly. Names must match exactly, so "Red" is not found.
    static const std::map<std::string_view, std::string_view> named = {{"red", "31"},
                                                                       {"green", "32"},
                                                                       {"yellow", "33"},
                                                                       {"orange", "33"},
                                                                       {"blue", "94"},
                                                                       {"purple", "35"},
                                                                       {"magenta", "35"},
                                                                       {"fuchsia", "35"},
                                                                       {"cyan", "36"},
                                                                       {"aqua", "36"},
                                                                       {"lime", "92"},
                                                                       {"white", "97"},
                                                                       {"black", "30"},
                                                                       {"grey", "90"},
                                                                       {"gray", "90"},
                                                                       {"silver", "37"},
                                                                       {"brown", "38;2;165;42;42"},
                                                                       {"maroon", "38;2;128;0;0"},
                                                                       {"navy", "38;2;0;0;128"},
                                                                       {"olive", "38;2;128;128;0"},
                                                                       {"teal", "38;2;0;128;128"},
                                                                       {"darkblue", "38;2;0;0;160"},
                                                                       {"lightblue", "38;2;173;216;230"}};
    if (const auto found = named.find(colour); found != named.end())
        return std::string(found->second);
    unsigned rgb = 0;
    const char* digits = colour.data() + 1;
    // The parse must end exactly at the end of the text, so "#12345g" is refused although its
    // first digits are valid.
    if (colour.starts_with('#') && (colour.size() == 7 || colour.size() == 9) &&
        std::from_chars(digits, colour.data() + colour.size(), rgb, 16).ptr == colour.data() + colour.size()) {
        // "#ff8000cc" is read as 0xff8000cc; the shift leaves 0xff8000, which gives
        // "38;2;255;128;0".
        if (colour.size() == 9)
            rgb >>= 8;
        return fmt::format("38;2;{};{};{}", rgb >> 16, rgb >> 8 & 0xff, rgb & 0xff);
    }
    return std::nullopt;
}

/// Styles of the mark-up open at one point of a line, so that a closing tag can go back to the one before.
struct Styles {
    std::vector<std::string> colours; // the terminal's codes, innermost last
    // Depths rather than flags, so that in <b><b>x</b>y</b> the y is still bold.
    int bold = 0, italic = 0;

    // 39 is the terminal's default text colour.
    std::string Colour() const { return colours.empty() ? "39" : colours.back(); }
};

/// What a mark-up tag, given without its brackets, becomes: the terminal's code, "" for a known tag that the
/// terminal cannot show, or nothing for text that is no tag of ours.
std::optional<std::string> Render(std::string_view tag, Styles& styles, bool forTerminal) {
    // Without a terminal the result is an empty string, not nothing: the tag still counts as known
    // and vanishes from the line.
    const auto code = [forTerminal](std::string_view codes) {
        return forTerminal ? fmt::format("\x1b[{}m", codes) : std::string();
    };
    // Bold and italics end with the outermost of their tags.
    const auto open = [&](int& depth, std::string_view on) {
        ++depth;
        return code(on);
    };
    const auto close = [&](int& depth, std::string_view off) {
        // A closing tag too many leaves the depth at 0, so that the next opening tag starts
        // counting afresh.
        depth = std::max(depth - 1, 0);
        return depth > 0 ? std::string() : code(off);
    };
    if (tag == "b")
        return open(styles.bold, "1");
    if (tag == "/b")
        return close(styles.bold, "22");
    if (tag == "i")
        return open(styles.italic, "3");
    if (tag == "/i")
        return close(styles.italic, "23");
    if (tag.starts_with("size=") || tag == "/size")
        return std::string();
    // Popped before the code is chosen: in <color=red>a<color=blue>b</color>c the closing tag
    // sends red's 31 again, and c is red.
    if (tag == "/color") {
        if (styles.colours.empty())
            return std::nullopt; // it closes a colour that was not ours
        styles.colours.pop_back();
        return code(styles.Colour());
    }
    if (tag.starts_with("color=")) {
        auto colour = TerminalColour(tag.substr(6));
        if (!colour)
            return std::nullopt;
        styles.colours.push_back(*colour);
        return code(*colour);
    }
    return std::nullopt;
}

} // namespace

std::string FormatLogLine(Engine::LogLevel level, std::string_view text, bool forTerminal) {
    // The level's number is the index, so the order here must be that of LogLevel, counted from 0.
    constexpr const char* prefixes[] = {"info: ", "warning: ", "error: "};
    std::string line = prefixes[static_cast<int>(level)];
    Styles styles;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A '<' with no '>' after it is plain text.
        const std::size_t close = text[i] == '<' ? text.find('>', i) : std::string_view::npos;
        // When Render refuses a tag, only its '<' is copied and the scan goes on with the next
        // character. So "<<b>" keeps the first '<' and still turns bold on.
        if (const auto rendered = close == std::string_view::npos
                                      ? std::nullopt
                                      : Render(text.substr(i + 1, close - i - 1), styles, forTerminal)) {
            line += *rendered;
            i = close;
        } else {
            // Line breaks and escape characters become spaces, which keeps an entry on one line.
            // The cast matters where char is signed: the bytes of UTF-8 letters would be negative
            // and turn into spaces too.
            line += static_cast<unsigned char>(text[i]) < ' ' ? ' ' : text[i];
        }
    }
    // The reset ends whatever tags the text left open, which would otherwise style the following
    // lines.
    return line + (forTerminal ? "\x1b[0m\n" : "\n");
}

void MachineHost::WriteLog(Engine::LogLevel level, std::string_view text) {
    std::fputs(FormatLogLine(level, text, isatty(STDERR_FILENO)).c_str(), stderr);
}

std::string MachineHost::LocalTime() {
    using namespace std::chrono;
    // Seconds and milliseconds come from this one reading, so they belong to the same instant. The
    // milliseconds are padded: 7 becomes "007".
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    char text[32];
    std::strftime(text, sizeof text, "%FT%T", localtime_r(&seconds, &local));
    return fmt::format("{}.{:03}", text, duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
}

std::uint64_t MachineHost::UniqueBits() {
    std::random_device device;
    // Widened before the shift, since shifting a 32-bit value by 32 is undefined.
    return std::uint64_t{device()} << 32 | device();
}

std::optional<std::string> MachineHost::Environment(const std::string& variable) {
    const char* value = std::getenv(variable.c_str());
    // A variable that is set but empty gives an empty string, not nothing.
    return value ? std::optional<std::string>(value) : std::nullopt;
}

bool MachineHost::StartIfSignedBy(const std::string& program, const std::string& keyFile,
                                  const std::vector<std::string>& withheld) {
    const std::string key = ReadPublicKey(GetFiles(), keyFile); // first, so that a bad key is told before a long copy
    const Program opened(program);
    if (!opened.IsSignedBy(key))
        return false;
    opened.Start(withheld);
    return true;
}

void MachineHost::CheckProgramsCanRunFrom(const std::string& folder) {
    // Without the qualifier the name would find this method, which would call itself forever.
    Desktop::CheckProgramsCanRunFrom(folder);
}

// An unset or relative variable is passed over for HOME: with HOME=/h and a usual ".config" the
// result lies in /h/.config. Empty when HOME is of no use either.
std::string UserFolder(const char* variable, const char* usual) {
    if (const char* folder = std::getenv(variable); folder && *folder == '/')
        return fmt::format("{}/quorvel", folder);
    const char* home = std::getenv("HOME");
    return home && *home ? fmt::format("{}/{}/quorvel", home, usual) : "";
}

// A closed standard stream's number would go to the next file opened, and log lines could then
// land in that file. So this has to run before other files are opened.
void OpenClosedStreams() {
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        if (fcntl(stream, F_GETFD) < 0 && errno == EBADF) {
            // The lowest free descriptor, so this one, since those below it are open.
            const int opened = open("/dev/null", O_RDWR);
            // They differ when a lower number is free after all, for instance because opening it
            // failed a moment ago.
            if (opened >= 0 && opened != stream) {
                dup2(opened, stream);
                close(opened);
            }
        }
    // Writing to a pipe that nobody reads then fails with EPIPE instead of ending the game.
    signal(SIGPIPE, SIG_IGN); // which no program that the game starts inherits (Program::Start)
}

namespace {

/// Makes the folder and the missing ones above it, or, when one cannot be made, none at all. Empty, or the system's
/// cause when the folder is not there after it.
std::string MakeDataFolder(const std::string& folder) {
    namespace fs = std::filesystem;
    const auto cause = [](int code) { return std::error_code(code, std::generic_category()).message(); };
    struct stat status {};
    if (lstat(folder.c_str(), &status) == 0) {
        // This relies on status still holding what lstat found when stat fails, which tells a
        // dangling link from other causes.
        if (stat(folder.c_str(), &status) != 0)
            return S_ISLNK(status.st_mode) && errno == ENOENT ? "it is a symbolic link to nothing" : cause(errno);
        return S_ISDIR(status.st_mode) ? "" : cause(ENOTDIR);
    }
    if (errno != ENOENT)
        return cause(errno);
    // Deepest first: for /a/b/c where only /a exists, it holds /a/b/c and then /a/b.
    std::vector<fs::path> missing;
    for (fs::path at = fs::path(folder).lexically_normal(); !at.empty() && lstat(at.c_str(), &status) != 0;
         at = at.parent_path()) {
        if (errno != ENOENT)
            return cause(errno);
        missing.push_back(at);
        // The root is its own parent, so the walk would never end there.
        if (at == at.parent_path() || !at.has_relative_path())
            break;
    }
    // Created from the top down. EEXIST is accepted, as another process may have made the same
    // folder meanwhile.
    for (auto at = missing.rbegin(); at != missing.rend(); ++at)
        if (mkdir(at->c_str(), 0777) != 0 && errno != EEXIST) {
            // Saved first, because rmdir may overwrite errno.
            const int problem = errno;
            // The base of a reverse iterator is the element handled just before, so this covers
            // the folders above the failed one. rmdir leaves any that is no longer empty.
            for (auto made = at.base(); made != missing.end(); ++made) // the deepest first
                rmdir(made->c_str());
            // What is above the first missing one says why better than "No such file or directory" can.
            return problem == ENOENT && lstat(at->parent_path().c_str(), &status) == 0 && S_ISLNK(status.st_mode)
                       ? fmt::format("{} is a symbolic link to nothing", at->parent_path().string())
                       : cause(problem);
        }
    // Looked at again, since an accepted EEXIST may have been a file.
    return stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) ? "" : cause(ENOTDIR);
}

} // namespace

// A null lock with a reason means that the folder cannot be used; a null lock without one means
// that the lock is already held, as DiskFiles reports it. Callers have to tell the two apart.
DataFolderLock LockDataFolder(Engine::Files& files, const std::string& folder) {
    if (std::string unusable = MakeDataFolder(folder); !unusable.empty())
        return {nullptr, std::move(unusable)};
    try {
        return {files.LockFolder(folder), ""};
    } catch (const Engine::Error& failure) {
        std::fputs(FormatLogLine(Engine::LogLevel::Warning,
                                 fmt::format("{}, so nothing keeps another copy of the game from playing on it too",
                                             failure.what()),
                                 isatty(STDERR_FILENO))
                       .c_str(),
                   stderr);
        // A lock that holds nothing, since a null one would read as a folder in use.
        return {std::make_unique<Engine::Files::Lock>(), ""};
    }
}

std::string DefaultContentFolder() {
    namespace fs = std::filesystem;
    std::error_code ignored;
    fs::path folder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    // Tries the program's own folder and the two above it: from /g/build/bin, these are
    // /g/build/bin, /g/build and /g. Only a content folder with game.json in it counts; failing
    // that, the path is relative to the working directory.
    for (int up = 0; up < 3; ++up, folder = folder.parent_path())
        if (fs::exists(folder / "content/game.json", ignored))
            return folder / "content";
    return "content";
}

} // namespace Desktop
