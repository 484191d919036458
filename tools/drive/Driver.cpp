/*
 * Carries out a text script against a running game: `Run` cuts it into lines, looks up the first
 * word among the commands and hands the rest over as `Words`. Commands that name a member go
 * through `FindTarget`, which turns the text into an object and a member of its type. Time passes
 * only through `Frames`, so the commands that wait or send input are built on it. Failed checks
 * and lines that cannot run are kept apart by their exception types up to the caller.
 */
#include "drive/Driver.h"

#include "drive/InputCommands.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Content.h"

#include <charconv>
#include <cmath>
#include <thread>

namespace Drive {

using namespace Engine;

namespace {

// In game time: at 60 frames a second, 7200 frames.
constexpr int UntilSeconds = 120;

/// Nothing by that name exists now, though it may later.
class NotThere : public Error {
public:
    using Error::Error;
};

// Visits inactive objects too, and leaves it to the visitor what to make of them.
template <class Visit>
void ForEachObject(Visit&& visit) {
    Service<Scenes>().ForEachRoot([&](const SceneObject& root) {
        root.ForEachBelow<Transform>([&](Transform& transform) { visit(transform.Owner()); }, Inactive::Include);
    });
}

/// The first object that fits the path and has what is wanted; with a path, an active one first.
Object* FindInScenes(std::string_view pathEnd, const Wanted& wanted) {
    Object *first = nullptr, *firstActive = nullptr;
    // The slash in front keeps the match to whole names: "Panel/Button" fits "Menu/Panel/Button"
    // but not "Menu/BigPanel/Button".
    const std::string ending = fmt::format("/{}", pathEnd);
    ForEachObject([&](SceneObject& object) {
        if (!pathEnd.empty() && !(pathEnd.ends_with(object.Name()) && ("/" + object.Path()).ends_with(ending)))
            return;
        Object* found = object.Narrow(wanted);
        first = first ? first : found;
        // `found` may be null here, so the search goes on until an active object also has what is
        // wanted. Without a path this stays null and the plain first one is returned.
        if (!firstActive && !pathEnd.empty() && object.IsActiveInHierarchy())
            firstActive = found;
    });
    return firstActive ? firstActive : first;
}

/// The thing itself, or else a record written in place inside it.
Object* FindWithin(Authored& authored, const Wanted& wanted) {
    Object* found = wanted.accepts(authored) ? &authored : nullptr;
    for (const auto& asset : authored.OwnedAssets())
        found = found ? found : FindWithin(*asset, wanted);
    return found;
}

/// The first among the loaded assets, then among the records that they and the scenes' components hold.
Object* FindAsset(const Wanted& wanted) {
    // Two passes, so that a loaded asset wins over a record nested in an earlier one.
    const auto& assets = Service<Content>().Assets();
    Object* found = nullptr;
    for (const auto& asset : assets)
        found = found ? found : asset->Narrow(wanted);
    for (const auto& asset : assets)
        found = found ? found : FindWithin(*asset, wanted);
    ForEachObject([&](const SceneObject& object) {
        for (const auto& component : object.Components())
            found = found ? found : FindWithin(*component, wanted);
    });
    return found;
}

// Refers to the object without keeping it alive, so it is for use at once and not to be held
// across frames.
struct Target {
    Object& object;
    const TypeInfo& type;
    std::string member;
};

Target FindTarget(const std::string& text) {
    // The last colon parts the place from the member. Without one, `colon + 1` wraps round to 0
    // and the whole text is the member.
    const std::size_t colon = text.rfind(':');
    const std::string where = colon == std::string::npos ? "" : text.substr(0, colon);
    const auto [type, member] = SplitMember(text.substr(colon + 1));
    // Checked before the object is looked for, so a misspelt member fails at once with a plain
    // `Error`, where `Until` would go on waiting for a `NotThere`.
    if (!type.FindMember(member))
        throw Error("{} has no member {}", type.name, member);

    const bool isReference = where.find(".json") != std::string::npos;
    Object* found =
        isReference ? Service<Content>().Reference(where, type.wanted).Get() : FindInScenes(where, type.wanted);
    // Assets are searched only when no place was given; a named place that finds nothing is an
    // error.
    if (!found && where.empty())
        found = FindAsset(type.wanted);
    if (!found)
        throw NotThere("there is no {}{}", type.name, where.empty() ? "" : " at " + where);
    return {*found, type, member};
}

} // namespace

bool Words::IsEmpty() {
    // Also drops the blanks in front, which the other methods count on. With only blanks left the
    // search gives `npos`, and `min` turns that into the full length.
    _text.remove_prefix(std::min(_text.find_first_not_of(" \t\r"), _text.size()));
    return _text.empty();
}

bool Words::StartsWithNumber() {
    float number = 0;
    const char* end = IsEmpty() ? nullptr : _text.data() + std::min(_text.find_first_of(" \t\r"), _text.size());
    // The number has to fill the whole word: "12" passes, but "12px" stops at the "p". Infinity
    // and NaN are words here, not numbers.
    return end && std::from_chars(_text.data(), end, number).ptr == end && std::isfinite(number);
}

std::string Words::Next() {
    if (IsEmpty())
        throw Error("a word is missing");
    std::string word;
    // Quotes switch the meaning of blanks and are dropped, even inside a word: "a b"c reads as one
    // word, a bc. A quote left open takes the rest of the line.
    for (bool quoted = false; !_text.empty() && (quoted || !std::isspace(static_cast<unsigned char>(_text[0])));
         _text.remove_prefix(1)) {
        if (_text[0] == '"')
            quoted = !quoted;
        else
            word += _text[0];
    }
    return word;
}

float Words::NextNumber() {
    if (!StartsWithNumber())
        throw Error("expected a number");
    return std::stof(Next());
}

std::string Words::Rest() {
    if (IsEmpty())
        throw Error("a word is missing");
    // Quotes are kept, since the rest is often JSON. Emptying `_text` tells `Run` that nothing is
    // left over.
    const std::string_view rest = std::exchange(_text, {});
    return std::string(rest.substr(0, rest.find_last_not_of(" \t\r") + 1));
}

SceneObject& FindObject(std::string_view pathEnd) {
    if (Object* found = FindInScenes(pathEnd, Wanted::Of<SceneObject>()))
        return static_cast<SceneObject&>(*found);
    throw NotThere("there is no object {}", pathEnd);
}

SceneObject* FindActiveObject(std::string_view pathEnd) {
    auto* found = static_cast<SceneObject*>(FindInScenes(pathEnd, Wanted::Of<SceneObject>()));
    // The search prefers an active object, so for a path, an inactive result means that no active
    // one fits.
    return found && found->IsActiveInHierarchy() ? found : nullptr;
}

Driver::Driver(ScriptedHost& host, Runtime& runtime) : _host(host), _runtime(runtime) {
    output = [](const std::string& line) { fmt::print("{}\n", line); };
    const auto frameCount = [](float count) {
        // The limit is on frames, after seconds are multiplied by 60, and keeps the rounded count
        // within an `int`.
        if (count < 0 || count > 1e9f)
            throw Error("that is no length of time");
        return static_cast<int>(std::lround(count));
    };
    AddCommand("frames", [=, this](Words& words) { Frames(frameCount(words.NextNumber())); });
    AddCommand("seconds", [=, this](Words& words) { Frames(frameCount(words.NextNumber() * FramesPerSecond)); });
    AddCommand("size", [this](Words& words) {
        const float width = words.NextNumber(), height = words.NextNumber();
        if (std::min(width, height) < 16 || std::max(width, height) > Picture::LongestSide)
            throw Error("that is no size for a screen");
        _host.GetDisplay().Resize(static_cast<int>(width), static_cast<int>(height));
        Frames(1);
    });
    AddCommand("screenshot", [this](Words& words) { _host.GetFiles().Write(words.Rest(), Screenshot().EncodePng()); });
    AddCommand("record", [this](Words& words) {
        Recorder& recorder = _host.GetSpeaker();
        // Saves the recording so far before `Start` is given another path.
        recorder.Save(_host.GetFiles());
        recorder.Start(words.Rest());
        recorder.Save(_host.GetFiles()); // a path that cannot be written fails on this line
    });
    AddCommand("quit", [this](Words&) {
        _runtime.RequestQuit();
        Frames(1);
    });
    AddCommand("call", [this](Words& words) { Call(words); });
    AddChecks();
    AddInputCommands(*this);
}

void Driver::AddChecks() {
    AddCommand("print", [this](Words& words) { output(Get(words.Next()).Dump()); });
    AddCommand("until", [this](Words& words) { Until(words, [this] { Frames(1); }); });
    AddCommand("expect", [this](Words& words) {
        const Value found = Get(words.Next());
        if (found != Value::Parse(words.Rest()))
            throw CheckFailed("it is {}", found.Dump());
    });
}

void Driver::Run(std::string_view script) {
    for (int number = 1; !script.empty(); ++number) {
        const std::string_view line = script.substr(0, script.find('\n'));
        // `line` still points into the script's text, so moving on here does not disturb it. The
        // last line may lack a line break, hence the `min`.
        script.remove_prefix(std::min(line.size() + 1, script.size()));
        Words words(line);
        // An empty line passes for a comment, and still counts in the line number.
        const std::string name = words.IsEmpty() ? "#" : words.Next();
        if (name.starts_with('#'))
            continue;
        try {
            const auto command = _commands.find(name);
            if (command == _commands.end())
                throw Error("unknown command");
            command->second(words);
            // Leftover words are found only after the command has run, so its effects stay.
            if (!words.IsEmpty())
                throw Error("too many words");
        } catch (const CheckFailed& failure) {
            // `CheckFailed` is an exception of the general kind too, so it has to be caught first
            // to keep its type. The recording up to the failed check is saved.
            _host.GetSpeaker().Save(_host.GetFiles());
            throw CheckFailed("line {}: {}: {}", number, line, failure.what());
        } catch (const std::exception& failure) {
            throw Error("line {}: {}: {}", number, line, failure.what());
        }
    }
    _host.GetSpeaker().Save(_host.GetFiles());
}

void Driver::Frames(int count) {
    for (int i = 0; i < count && !_runtime.HasQuit(); ++i) {
        _runtime.Frame(1.f / FramesPerSecond);
        if (_host.GetWeb().IsBusy()) // a server answers in real time
            std::this_thread::sleep_for(std::chrono::duration<double>(1.0 / FramesPerSecond));
    }
}

Value Driver::Get(const std::string& member) {
    const Target target = FindTarget(member);
    const Value value = target.type.FindMember(target.member)->Get(target.object);
    // As `print` shows it: references are names, and a float is the decimal that it was written as.
    return Value::Parse(value.Dump());
}

void Driver::Call(Words& words) {
    const Target target = FindTarget(words.Next());
    // With no words left, `Bind` gets null, which is not the same as a JSON null given in the
    // script.
    const auto with = words.IsEmpty() ? std::nullopt : std::optional(Value::Parse(words.Rest()));
    const BoundCall call = target.type.Bind(target.member, with ? &*with : nullptr, Service<Content>());
    Guarded(&target.object, [&] { call.Run(target.object); });
}

void Driver::Until(Words& words, const std::function<void()>& step) {
    const std::string member = words.Next();
    const Value wanted = Value::Parse(words.Rest());
    // The member is compared before the first step, so a state that already holds costs no time.
    // Errors thrown by the step itself are not caught here and end the wait.
    for (const std::int64_t start = Time::Frame();; step()) {
        std::string state;
        try {
            const Value found = Get(member);
            if (found == wanted)
                return;
            state = "it is " + found.Dump();
        } catch (const NotThere& absence) {
            state = absence.what();
        }
        // Counted in game frames, so a step that lets none pass would never reach the limit. The
        // whole division reports 90 frames as 1 s.
        const std::int64_t frame = Time::Frame() - start;
        if (frame >= UntilSeconds * FramesPerSecond || _runtime.HasQuit())
            throw CheckFailed("{} after {} s", state, frame / FramesPerSecond);
    }
}

Picture Driver::Screenshot() {
    // Draws first, so that the capture shows changes made since the last frame.
    Service<Rendering>().Draw();
    return _host.GetDisplay().Capture();
}

} // namespace Drive
