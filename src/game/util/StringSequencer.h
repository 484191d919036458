#pragma once

#include "engine/scene/Component.h"

namespace Quorvel {

/// A code-entry puzzle: succeeds when the pieces sent spell the sequence, and fails as soon as they cannot.
class StringSequencer final : public Engine::Component {
public:
    static void Describe(Engine::Type<StringSequencer>& type);

    void Send(const std::string& input);
    void Check();

private:
    std::string _finalSequence;
    bool _lockOnComplete = false;
    Engine::EditorEvent<> _onComlete, _onfailed;
    std::string _lookupSequence;
    bool _completed = false;
};

} // namespace Quorvel
