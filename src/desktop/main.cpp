#include "desktop/Arguments.h"
#include "desktop/DesktopHost.h"
#include "game/Register.h"

#include <cstdlib>

namespace {

constexpr const char* Usage = R"(Usage: quorvel [OPTION]...
Plays Quorvel in a window.

  --content DIR   the story to play (default: the bundled one)
  --data DIR      where saves live (default: $XDG_DATA_HOME/quorvel)
  --scene PATH    start in this scene, as in scenes/Garden.json
  --fullscreen    fill the screen
  --help          show this text
)";

int Play(const Desktop::Arguments& arguments) {
    if (!arguments.Rest().empty())
        throw Engine::Error("unexpected argument {} (see --help)", arguments.Rest()[0]);
    Desktop::DesktopHost host(arguments.Has("--fullscreen"));
    host.contentFolder = arguments.Get("--content", Desktop::DefaultContentFolder());
    host.dataFolder = arguments.Get("--data", Desktop::UserFolder("XDG_DATA_HOME", ".local/share"));
    if (host.dataFolder.empty())
        throw Engine::Error("HOME is not set: say where saves live with --data");
    host.cacheFolder = Desktop::UserFolder("XDG_CACHE_HOME", ".cache");
    if (host.cacheFolder.empty())
        host.cacheFolder = host.dataFolder + "/cache";
    host.drawingFolder = host.cacheFolder + "/drawings";

    Engine::Runtime runtime(host, host.UniqueBits());
    Quorvel::RegisterGame(runtime);
    if (!runtime.Start(arguments.Get("--scene")))
        return EXIT_FAILURE;
    host.Run(runtime);
    return EXIT_SUCCESS;
}

} // namespace

int main(int count, char** words) {
    try {
        const Desktop::Arguments arguments(count, words, {"--content", "--data", "--scene"},
                                           {"--fullscreen", "--help"});
        if (arguments.Has("--help"))
            return std::fputs(Usage, stdout) < 0;
        return Play(arguments);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "error: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
