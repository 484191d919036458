#pragma once

#include "drive/ScriptedHost.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace Drive {

/// An `expect` or `until` that did not hold. Any other failure is a line that cannot run.
class CheckFailed : public Engine::Error {
public:
    using Error::Error;
};

/// What is left of a script's line. A word with spaces goes in double quotes.
class Words {
public:
    explicit Words(std::string_view text) : _text(text) {}

    bool IsEmpty();
    bool StartsWithNumber();
    std::string Next();
    float NextNumber();
    /// All that is left.
    std::string Rest();

private:
    std::string_view _text;
};

/// Runs script lines against a started game, at exactly sixty frames a game second.
class Driver {
public:
    static constexpr int FramesPerSecond = 60;
    using Command = std::function<void(Words&)>;

    Driver(ScriptedHost& host, Engine::Runtime& runtime);

    /// Throws at the first line that fails, with its number and text.
    void Run(std::string_view script);
    void Frames(int count);
    /// "Type.member" or "WHERE:Type.member".
    Engine::Value Get(const std::string& member);
    /// Takes "MEMBER JSON", and repeats the step, which must let time pass, until that holds.
    void Until(Words& words, const std::function<void()>& step);
    /// Draws the game as it stands.
    Engine::Picture Screenshot();

    void AddCommand(std::string name, Command command) { _commands[std::move(name)] = std::move(command); }
    ScriptedHost& GetHost() { return _host; }

    /// Takes each line of `print`.
    std::function<void(const std::string&)> output;

private:
    void AddChecks();
    void Call(Words& words);

    ScriptedHost& _host;
    Engine::Runtime& _runtime;
    std::map<std::string, Command> _commands;
};

/// By the end of its path of names, an active one first. Throws when there is none.
Engine::SceneObject& FindObject(std::string_view pathEnd);
/// Null unless one is active.
Engine::SceneObject* FindActiveObject(std::string_view pathEnd);

} // namespace Drive
