#pragma once

#include "engine/physics/Collider.h"

namespace Quorvel {

class CableHeadBehaviour;

/// A socket. It takes any plug, and says whether that is the one it wants.
class CableReceiverBehaviour final : public Engine::Component, public Engine::TriggerHandler {
public:
    using BoolEvent = Engine::EditorEvent<bool>;

    static void Describe(Engine::Type<CableReceiverBehaviour>& type);

    int ExpectedId() const { return _expectedId; }
    bool IsPlugged() const;
    bool IsWellPlugged() const;

private:
    void OnTriggerStay(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    int _expectedId = 0;
    BoolEvent OnPlug;   // whether it is the right cable
    BoolEvent OnUnPlug; // always false
    Engine::Ref<CableHeadBehaviour> _pluggedCableHead;
};

} // namespace Quorvel
