// The game as `quorvel` starts it, up to the first frame of the title.

#include "../Report.h"
#include "desktop/DesktopHost.h"
#include "engine/scene/Scenes.h"
#include "game/Register.h"

int main() {
    Desktop::DesktopHost host(false);
    host.contentFolder = Desktop::DefaultContentFolder();
    host.dataFolder = "no-saves";
    host.cacheFolder = Desktop::UserFolder("XDG_CACHE_HOME", ".cache");
    host.drawingFolder = host.cacheFolder + "/drawings";
    Engine::Runtime runtime(host, 0);
    Quorvel::RegisterGame(runtime);
    runtime.AddStep(Engine::Phase::Draw, [] {
        if (Engine::Service<Engine::Scenes>().Active().Name() == "Menus")
            ReportAndExit();
    });
    if (runtime.Start())
        host.Run(runtime);
    return EXIT_FAILURE;
}
