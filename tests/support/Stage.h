#pragma once

#include "drive/Driver.h"
#include "engine/scene/Content.h"

namespace Testing {

/// The disk, with some content held in memory and any one operation made to fail.
class TestFiles final : public Desktop::DiskFiles {
public:
    Kind KindOf(const std::string& path) override;
    std::string Read(const std::string& path) override;
    void Write(const std::string& path, std::string_view bytes) override;
    void WriteNew(const std::string& path, std::string_view bytes) override;
    void Rename(const std::string& from, const std::string& to) override;
    std::vector<std::string> List(const std::string& folder) override;
    void MakeFolder(const std::string& path) override;
    void Remove(const std::string& path) override;
    Space SpaceAt(const std::string& path) override { return space ? *space : DiskFiles::SpaceAt(path); }

    std::map<std::string, std::string> inMemory; // by full path; read only
    std::optional<Space> space;                  // what every disk seems to have, when set
    /// Counts down with each operation; the one that finds it at 0 fails, a write after half its bytes.
    int failAfter = -1;
    /// Every write then fails, leaving an empty file, as on a full disk; folders can still be made.
    bool isFull = false;
    int writeCount = 0;
    /// Sees every write, before it happens.
    std::function<void(const std::string& path, std::string_view bytes)> watch;

private:
    void Put(const std::string& path, std::string_view bytes,
             const std::function<void(const std::string&, std::string_view)>& write);
    void Count(const std::string& path);
    std::vector<std::string> NamesInMemory(const std::string& folder) const;
};

/// A whole game for a test: content from snippets, a temporary data folder, a kept log and the driver.
class Stage {
public:
    enum Base {
        Bare,   // no content but the test's own
        Game,   // and a game manager with its parts, but no cover, sound or interface
        Bundled // the bundled story, with the test's files over it
    };

    explicit Stage(Base base = Bare);
    ~Stage();

    /// Adds or replaces a content file. Data and resources must be there before `Start`.
    Stage& File(const std::string& path, std::string text);
    /// Makes a type of the test's own known to content.
    template <class T>
    Stage& Add() {
        _extraTypes.emplace_back([] { Engine::Service<Engine::Types>().Add<T>(); })();
        return *this;
    }

    /// Starts the game in a scene of these objects, written as a JSON list. False when it did not load.
    bool Start(const std::string& objects = "[]");
    bool StartIn(const std::string& scene);
    /// Ends this run, without a quit notification, and makes a new one on the same disk, yet to be started.
    void Restart(std::uint64_t seed = 0);

    /// Driver lines. A failure throws.
    void Run(std::string_view script) { _driver->Run(script); }
    void Frames(int count = 1) { _driver->Frames(count); }
    void Seconds(float seconds);
    /// A member as the driver prints it.
    std::string Print(const std::string& member) { return _driver->Get(member).Dump(); }
    /// A pixel from the top left, drawn now.
    Engine::Color32 Pixel(int x, int y);

    Engine::SceneObject& Object(std::string_view pathEnd) { return Drive::FindObject(pathEnd); }
    /// The first in the scenes, or the one on that object. Throws when there is none.
    template <class T>
    T& Get(std::string_view pathEnd = {}) {
        return *Engine::Ref<T>(pathEnd.empty() ? Engine::FindFirst<T>(Engine::Inactive::Include)
                                               : Object(pathEnd).Find<T>());
    }
    template <class T>
    T& Asset(std::string_view reference) {
        return *Engine::Service<Engine::Content>().Load<T>(reference);
    }

    // What was logged since the last call, a line each.
    std::string TakeErrors() { return std::exchange(_host.logs[2], {}); }
    std::string TakeWarnings() { return std::exchange(_host.logs[1], {}); }
    std::string TakeInfos() { return std::exchange(_host.logs[0], {}); }

    Engine::Runtime& GetRuntime() { return *_runtime; }
    Drive::Driver& GetDriver() { return *_driver; }
    Drive::ScriptedHost& GetHost() { return _host; }
    TestFiles& Files() { return _host.files; }
    /// All that the game sees of the environment.
    std::map<std::string, std::string>& Environment() { return _host.environment; }
    const std::string& DataFolder() const { return _host.dataFolder; }

private:
    struct TestHost final : Drive::ScriptedHost {
        Engine::Files& GetFiles() override { return files; }
        void WriteLog(Engine::LogLevel level, std::string_view text) override;
        std::optional<std::string> Environment(const std::string& variable) override;

        TestFiles files;
        std::map<std::string, std::string> environment;
        std::string logs[3];
    };

    Desktop::TemporaryFolder _folder;
    TestHost _host;
    std::vector<std::function<void()>> _extraTypes;
    std::unique_ptr<Engine::Runtime> _runtime;
    std::unique_ptr<Drive::Driver> _driver;
};

} // namespace Testing
