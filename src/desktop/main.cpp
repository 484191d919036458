#include "desktop/Arguments.h"
#include "desktop/DesktopHost.h"
#include "desktop/Notice.h"
#include "engine/core/Value.h"
#include "game/Register.h"

#include <unistd.h>

#include <cstdlib>
#include <functional>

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

void SayError(const std::string& text) {
    std::fputs(Desktop::FormatLogLine(Engine::LogLevel::Error, text, isatty(STDERR_FILENO)).c_str(), stderr);
}

/// One line for the log, and the same in a small window for whoever is at the screen, which closes by itself: in the
/// player's language, English or French, and the content's font.
void Tell(Desktop::DiskFiles& files, const std::string& contentFolder, const std::string& line,
          const std::function<std::string(const std::string& name, bool french)>& words) {
    SayError(line);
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
    Desktop::ShowNotice(name, words(name, french), font, NoticeSeconds);
}

/// For the parent of a child who started the game twice: the first copy plays on, and this one goes away by itself.
void SayAnotherCopyPlays(Desktop::DiskFiles& files, const std::string& contentFolder, const std::string& folder) {
    Tell(files, contentFolder,
         fmt::format("another copy of the game is already playing on {}: this one closes and leaves it alone", folder),
         [](const std::string& name, bool french) {
             return french ? fmt::format("{} est déjà ouvert.\nCette deuxième fenêtre se ferme toute seule.", name)
                           : fmt::format("{} is already open.\nThis second window closes by itself.", name);
         });
}

/// A game that could keep nothing would lose whatever the child did: it does not start.
void SayNoSaves(Desktop::DiskFiles& files, const std::string& contentFolder, const std::string& folder,
                const std::string& cause) {
    Tell(files, contentFolder, fmt::format("the game cannot keep its saves in {}: {}", folder, cause),
         [&](const std::string& name, bool french) {
             return french ? fmt::format("{} ne peut pas garder ses parties dans {} : {}. Il se ferme.", name, folder,
                                         cause)
                           : fmt::format("{} cannot keep its saves in {}: {}. It closes.", name, folder, cause);
         });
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
    const Desktop::DataFolderLock lock = Desktop::LockDataFolder(files, dataFolder);
    if (!lock.unusable.empty()) {
        SayNoSaves(files, contentFolder, dataFolder, lock.unusable);
        return EXIT_FAILURE;
    }
    if (!lock.lock) {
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
    if (!runtime.Start(arguments.Get("--scene"))) {
        if (!runtime.HeldElsewhere().empty())
            SayAnotherCopyPlays(files, contentFolder, runtime.HeldElsewhere());
        return EXIT_FAILURE;
    }
    host.Run(runtime);
    return EXIT_SUCCESS;
}

} // namespace

int main(int count, char** words) {
    Desktop::OpenClosedStreams();
    try {
        const Desktop::Arguments arguments(count, words, {"--content", "--data", "--scene"},
                                           {"--fullscreen", "--authoring", "--help"});
        if (arguments.Has("--help"))
            return std::fputs(Usage, stdout) < 0;
        return Play(arguments);
    } catch (const std::exception& failure) {
        std::fputs(fmt::format("error: {}\n", failure.what()).c_str(), stderr); // which, unlike printing, never throws
        return EXIT_FAILURE;
    }
}
