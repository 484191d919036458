/*
 * Runs a game for a test over a file layer where content in memory lies on top of the disk and a
 * chosen operation can fail. The constructor sets the host's folders, adds the base content and
 * then lets `Restart` build the runtime and the driver. Host and folder outlive a restart, so a
 * new run finds what the last one saved.
 */
#include "support/Stage.h"

#include "game/Register.h"

#include <cmath>
#include <set>

namespace Testing {

void TestFiles::Count(const std::string& path) {
    // With `failAfter` at 2, two operations pass and the third finds 0 and throws. That leaves the
    // counter at -1, which turns the counting off, so just one operation fails.
    if (failAfter >= 0 && failAfter-- == 0)
        throw Engine::Error("the disk failed at {}", path);
}

std::vector<std::string> TestFiles::NamesInMemory(const std::string& folder) const {
    std::vector<std::string> names;
    // Gives the first name below the folder: "a/b/c.json" in "a" gives "b". Two files under "a/b"
    // give "b" twice, which `List` evens out with a set.
    for (const auto& [path, text] : inMemory)
        if (path.starts_with(folder + "/"))
            names.push_back(path.substr(folder.size() + 1, path.find('/', folder.size() + 1) - folder.size() - 1));
    return names;
}

Engine::Files::Kind TestFiles::KindOf(const std::string& path) {
    Count(path);
    if (inMemory.contains(path))
        return Kind::File;
    // A folder in memory exists only through the paths below it.
    return NamesInMemory(path).empty() ? DiskFiles::KindOf(path) : Kind::Folder;
}

std::string TestFiles::Read(const std::string& path) {
    Count(path);
    return inMemory.contains(path) ? inMemory[path] : DiskFiles::Read(path);
}

void TestFiles::Write(const std::string& path, std::string_view bytes) {
    // The qualified call goes straight to the disk version; a plain one would come back here.
    Put(path, bytes, [this](const std::string& at, std::string_view some) { DiskFiles::Write(at, some); });
}

void TestFiles::WriteNew(const std::string& path, std::string_view bytes) {
    Put(path, bytes, [this](const std::string& at, std::string_view some) { DiskFiles::WriteNew(at, some); });
}

void TestFiles::Put(const std::string& path, std::string_view bytes,
                    const std::function<void(const std::string&, std::string_view)>& write) {
    ++writeCount;
    if (watch)
        watch(path, bytes);
    if (isFull) {
        write(path, {});
        throw Engine::Error("cannot write {}: No space left on device", path);
    }
    // At 0 the `Count` below is going to throw, so only half is written first: 5 bytes of 10. This
    // has to be read before `Count` changes the counter.
    write(path, failAfter == 0 ? bytes.substr(0, bytes.size() / 2) : bytes);
    Count(path);
}

void TestFiles::Rename(const std::string& from, const std::string& to) {
    // Counted first, so a failure made here leaves both paths as they were.
    Count(to);
    DiskFiles::Rename(from, to);
}

std::vector<std::string> TestFiles::List(const std::string& folder) {
    Count(folder);
    std::vector<std::string> names = NamesInMemory(folder);
    std::set<std::string> all(names.begin(), names.end());
    // A folder that exists only in memory is not looked up on the disk.
    if (all.empty() || DiskFiles::KindOf(folder) == Kind::Folder)
        for (const std::string& name : DiskFiles::List(folder))
            all.insert(name);
    return {all.begin(), all.end()};
}

void TestFiles::MakeFolder(const std::string& path) {
    Count(path);
    DiskFiles::MakeFolder(path);
}

void TestFiles::Remove(const std::string& path) {
    Count(path);
    DiskFiles::Remove(path);
}

void Stage::TestHost::WriteLog(Engine::LogLevel level, std::string_view text) {
    // The level is the index: 0 for infos, 1 for warnings and 2 for errors, as the `Take` methods
    // of `Stage` read them.
    logs[static_cast<int>(level)].append(text).append("\n");
    if (level == Engine::LogLevel::Error)
        ScriptedHost::WriteLog(level, text);
}

std::optional<std::string> Stage::TestHost::Environment(const std::string& variable) {
    return environment.contains(variable) ? std::optional(environment[variable]) : std::nullopt;
}

Stage::Stage(Base base) {
    // The folders come first, because `File` builds its keys from `contentFolder` and `Restart`
    // hands the host to the runtime.
    _host.cacheFolder = _folder.Path() + "/cache";
    _host.dataFolder = _folder.Path() + "/data";
    _host.contentFolder = base == Bundled ? Desktop::DefaultContentFolder() : _folder.Path() + "/content";
    if (base != Bundled)
        File("game.json", "{}");
    if (base == Game) {
        File("data/stickers.json",
             R"([{"type": "Sticker", "id": "star", "Id": "star"}, {"type": "Sticker", "id": "moon", "Id": "moon"},
          {"type": "StickerCollection", "id": "album", "_availableStickers": ["#star", "#moon"]}])");
        File("resources/GameManager.json", R"({"name": "GameManager", "id": "game", "components": [
          {"type": "GameManager", "_saveSystem": "#game", "_inventory": "#game", "_sceneSystem": "#game",
           "_stickers": "data/stickers.json#album", "_mixer": {"type": "AudioMixer", "buses": [
             {"type": "AudioBus", "parameter": "MasterVolume"}, {"type": "AudioBus", "parameter": "MusicVolume"},
             {"type": "AudioBus", "parameter": "SfxVolume"}, {"type": "AudioBus", "parameter": "VoiceVolume"}]}},
          {"type": "SaveManager"}, {"type": "InventoryManager"}, {"type": "SceneManager"}]})");
    }
    Restart();
}

Stage::~Stage() = default;

Stage& Stage::File(const std::string& path, std::string text) {
    _host.files.inMemory[_host.contentFolder + "/" + path] = std::move(text);
    return *this;
}

bool Stage::Start(const std::string& objects) {
    File("scenes/Test.json", R"({"objects": )" + objects + "}");
    return StartIn("scenes/Test.json");
}

bool Stage::StartIn(const std::string& scene) {
    return _runtime->Start(scene);
}

void Stage::Restart(std::uint64_t seed) {
    // The driver refers to the runtime, so it goes first. The old runtime is then destroyed before
    // its successor is built; assigning the new one directly would have both alive for a while.
    _driver.reset();
    _runtime.reset();
    _runtime = std::make_unique<Engine::Runtime>(_host, seed);
    Quorvel::RegisterGame(*_runtime);
    for (const auto& add : _extraTypes)
        add();
    _driver = std::make_unique<Drive::Driver>(_host, *_runtime);
}

void Stage::Seconds(float seconds) {
    // Rounds to whole frames: 0.5 gives 30, and 0.008 gives none.
    Frames(static_cast<int>(std::lround(seconds * Drive::Driver::FramesPerSecond)));
}

Engine::Color32 Stage::Pixel(int x, int y) {
    const Engine::Picture picture = _driver->Screenshot();
    // Rows are stored from the bottom, so in a picture 100 high, y = 0 reads row 99.
    return picture.pixels.at(static_cast<std::size_t>(picture.height - 1 - y) * picture.width + x);
}

} // namespace Testing
