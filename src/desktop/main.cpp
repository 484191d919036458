#include "desktop/Arguments.h"
#include "desktop/DesktopHost.h"
#include "desktop/Notice.h"
#include "engine/core/Value.h"
#include "game/Register.h"

#include <unistd.h>

#include <cstdlib>

namespace {

constexpr const char* Usage = R"(Usage: quorvel [OPTION]...
Plays Quorvel in a window.

  --content DIR   the story to play (default: the bundled one)
  --data DIR      where saves live (default: $XDG_DATA_HOME/quorvel)
  --scene PATH    start in this scene, as in scenes/Garden.json
  --fullscreen    fill the screen
  --authoring     let the authors' developer panels be opened (docs/authoring.md)
  --help          show this text
)";

constexpr double NoticeSeconds = 4;

/// For the parent of a child who started the game twice: the first copy plays on, and this one goes away by itself.
void SayAnotherCopyPlays(Desktop::DiskFiles& files, const std::string& contentFolder, const std::string& dataFolder) {
    std::fputs(Desktop::FormatLogLine(Engine::LogLevel::Error,
                                      fmt::format("another copy of the game is already playing on {}: this one "
                                                  "closes and leaves it alone",
                                                  dataFolder),
                                      isatty(STDERR_FILENO))
                   .c_str(),
               stderr);
    std::string name = "Quorvel", font;
    try {
        const Engine::Value game = Engine::Value::Parse(files.Read(contentFolder + "/game.json"));
        if (const Engine::Value* found = game.Find("name"); found && found->IsText())
            name = found->AsText();
        if (const Engine::Value* found = game.Find("font"); found && found->IsText())
            font = found->AsText().starts_with('/') ? found->AsText() : contentFolder + "/" + found->AsText();
    } catch (const Engine::Error&) {
        return; // without its font there are no words to show; the line above says it all
    }
    bool french = false;
    if (SDL_Locale* preferred = SDL_GetPreferredLocales()) {
        french = preferred->language && std::string_view(preferred->language) == "fr";
        SDL_free(preferred);
    }
    Desktop::ShowNotice(name,
                        french ? fmt::format("{} est déjà ouvert.\nCette deuxième fenêtre se ferme toute seule.", name)
                               : fmt::format("{} is already open.\nThis second window closes by itself.", name),
                        font, NoticeSeconds);
}

int Play(const Desktop::Arguments& arguments) {
    if (!arguments.Rest().empty())
        throw Engine::Error("unexpected argument {} (see --help)", arguments.Rest()[0]);
    const std::string contentFolder = arguments.Get("--content", Desktop::DefaultContentFolder());
    const std::string dataFolder = arguments.Get("--data", Desktop::UserFolder("XDG_DATA_HOME", ".local/share"));
    if (dataFolder.empty())
        throw Engine::Error("HOME is not set: say where saves live with --data");
    // Before anything reads or writes there, and held until the game has ended.
    Desktop::DiskFiles files;
    const std::unique_ptr<Engine::Files::Lock> lock = Desktop::LockDataFolder(files, dataFolder);
    if (!lock) {
        SayAnotherCopyPlays(files, contentFolder, dataFolder);
        return EXIT_FAILURE;
    }

    Desktop::DesktopHost host(arguments.Has("--fullscreen"));
    host.contentFolder = contentFolder;
    host.dataFolder = dataFolder;
    host.cacheFolder = Desktop::UserFolder("XDG_CACHE_HOME", ".cache");
    if (host.cacheFolder.empty())
        host.cacheFolder = host.dataFolder + "/cache";
    host.drawingFolder = host.cacheFolder + "/drawings";
    host.authoring = arguments.Has("--authoring");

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
                                           {"--fullscreen", "--authoring", "--help"});
        if (arguments.Has("--help"))
            return std::fputs(Usage, stdout) < 0;
        return Play(arguments);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "error: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
