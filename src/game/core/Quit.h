#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Runtime.h"

// Two ways to the same end: content binds to both names.
namespace Quorvel {

class QuitGame final : public Engine::Component {
public:
    static void Describe(Engine::Type<QuitGame>& type) { type.Operation("Quit", &QuitGame::Quit); }

    void Quit() { Engine::Runtime::Current().RequestQuit(); }
};

class ApplicationQuit final : public Engine::Component {
public:
    static void Describe(Engine::Type<ApplicationQuit>& type) {
        type.Operation("QuitApplication", &ApplicationQuit::QuitApplication);
    }

    void QuitApplication() { Engine::Runtime::Current().RequestQuit(); }
};

} // namespace Quorvel
