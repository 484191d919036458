#include "desktop/MachineHost.h"

#include "desktop/Programs.h"

#include <unistd.h>

#include <charconv>
#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <random>

namespace Desktop {

namespace {

/// The terminal's code for a mark-up tag, given without its brackets.
std::optional<std::string> TerminalCode(std::string_view tag) {
    static const std::map<std::string_view, int> codes = {{"b", 1},
                                                          {"/b", 22},
                                                          {"i", 3},
                                                          {"/i", 23},
                                                          {"/color", 39},
                                                          {"color=red", 31},
                                                          {"color=green", 32},
                                                          {"color=yellow", 33},
                                                          {"color=blue", 94},
                                                          {"color=purple", 35},
                                                          {"color=orange", 33}};
    if (const auto found = codes.find(tag); found != codes.end())
        return fmt::format("\x1b[{}m", found->second);
    unsigned rgb = 0;
    if (tag.starts_with("color=#") && tag.size() >= 13 &&
        std::from_chars(&tag[7], &tag[7] + 6, rgb, 16).ptr == &tag[7] + 6)
        return fmt::format("\x1b[38;2;{};{};{}m", rgb >> 16, rgb >> 8 & 0xff, rgb & 0xff);
    return std::nullopt;
}

} // namespace

std::string FormatLogLine(Engine::LogLevel level, std::string_view text, bool forTerminal) {
    constexpr const char* prefixes[] = {"info: ", "warning: ", "error: "};
    std::string line = prefixes[static_cast<int>(level)];
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t close = forTerminal && text[i] == '<' ? text.find('>', i) : std::string_view::npos;
        if (const auto code =
                close == std::string_view::npos ? std::nullopt : TerminalCode(text.substr(i + 1, close - i - 1))) {
            line += *code;
            i = close;
        } else {
            line += static_cast<unsigned char>(text[i]) < ' ' ? ' ' : text[i];
        }
    }
    return line + (forTerminal ? "\x1b[0m\n" : "\n");
}

void MachineHost::WriteLog(Engine::LogLevel level, std::string_view text) {
    std::fputs(FormatLogLine(level, text, isatty(STDERR_FILENO)).c_str(), stderr);
}

std::string MachineHost::LocalTime() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    char text[32];
    std::strftime(text, sizeof text, "%FT%T", localtime_r(&seconds, &local));
    return fmt::format("{}.{:03}", text, duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
}

std::uint64_t MachineHost::UniqueBits() {
    std::random_device device;
    return std::uint64_t{device()} << 32 | device();
}

std::optional<std::string> MachineHost::Environment(const std::string& variable) {
    const char* value = std::getenv(variable.c_str());
    return value ? std::optional<std::string>(value) : std::nullopt;
}

bool MachineHost::StartIfSignedBy(const std::string& program, const std::string& keyFile,
                                  const std::vector<std::string>& withheld) {
    const Program opened(program);
    if (!opened.IsSignedBy(GetFiles().Read(keyFile)))
        return false;
    opened.Start(withheld);
    return true;
}

std::string DefaultContentFolder() {
    namespace fs = std::filesystem;
    std::error_code ignored;
    fs::path folder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    for (int up = 0; up < 3; ++up, folder = folder.parent_path())
        if (fs::exists(folder / "content/game.json", ignored))
            return folder / "content";
    return "content";
}

} // namespace Desktop
