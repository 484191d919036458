/*
 * Gives tests a component with plain fields and operations, which writes what happens to it as
 * words in one string. The life calls pass through `Life` and are written only while `notesLife`
 * is set, whereas `Note` always writes. The probes share the journal, so its words stand in the
 * order of the calls across objects, until `Take` empties it.
 */
#pragma once

#include "engine/scene/SceneObject.h"

namespace Testing {

/// Notes its life, and whatever content tells it to, in one journal.
class Probe : public Engine::Component {
public:
    static void Describe(Engine::Type<Probe>& type) {
        type.Field("other", &Probe::other)
            .Field("asset", &Probe::asset)
            .Field("number", &Probe::number)
            .Field("notesLife", &Probe::notesLife)
            .Field("onFire", &Probe::onFire)
            .Operation("Note", &Probe::Note)
            .Operation("Add", [](Probe& probe, int amount) { probe.number += amount; })
            .Operation("Add", [](Probe& probe, int a, int b) { probe.number += a * b; });
    }

    /// The notes since the last call, with a space between them.
    static std::string Take() { return std::exchange(Journal(), {}); }
    void Note(const std::string& text) { Journal() += (Journal().empty() ? "" : " ") + text; }

    Engine::Ref<Probe> other;
    Engine::Ref<Engine::Asset> asset;
    int number = 0;
    bool notesLife = false;
    Engine::EditorEvent<int> onFire;

private:
    static std::string& Journal() {
        // A local type gives the journal a service of its own.
        struct Text {
            std::string text;
        };
        return Engine::Service<Text>().text;
    }

    // An object named "a" notes "a.create" here.
    void Life(const char* call) {
        if (notesLife)
            Note(Name() + "." + call);
    }
    void OnValidate() override { Life("validate"); }
    void OnCreate() override { Life("create"); }
    void OnEnable() override { Life("enable"); }
    void OnStart() override { Life("start"); }
    void OnDisable() override { Life("disable"); }
    void OnDestroy() override { Life("destroy"); }
};

} // namespace Testing
