#pragma once

#include "engine/core/Error.h"
#include "engine/core/Ref.h"

#include <map>
#include <typeindex>

namespace Quorvel {

/// What a `T` enters, updates each frame and exits.
template <class T>
class IState {
public:
    virtual ~IState() = default;

    virtual void Enter(T& controller) = 0;
    virtual void Update() = 0;
    virtual void Exit() = 0;
};

template <class T>
class StateMachine;

template <class T>
class State : public IState<T> {
public:
    void Enter(T& controller) override { _controller = controller; }
    void Update() override {}
    void Exit() override {}

protected:
    Engine::Ref<T> _controller;
    StateMachine<T>* _stateMachine = nullptr; // which owns this state

private:
    friend class StateMachine<T>;
};

/// Holds one state of each type, of which at most one is current.
template <class T>
class StateMachine {
public:
    template <class... States>
    explicit StateMachine(T& controller, States... states) : _controller(controller) {
        (Register(std::make_unique<States>(std::move(states))), ...);
    }
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    void Update() {
        if (_currentState)
            _currentState->Update();
    }

    /// Does nothing while changes are prevented, nor for the current state or an unknown one.
    void ChangeState(std::type_index type) {
        const auto found = _availableStates.find(type);
        if (PreventStateChange || found == _availableStates.end() || found->second.get() == _currentState)
            return;
        if (_currentState)
            _currentState->Exit();
        _currentState = found->second.get();
        _currentState->Enter(*_controller);
    }

    /// The current state's type; empty when there is none.
    std::string StateName() const { return _currentState ? Engine::BareName(typeid(*_currentState)) : ""; }

    bool PreventStateChange = false;

private:
    void Register(std::unique_ptr<State<T>> state) {
        const std::type_info& type = typeid(*state);
        state->_stateMachine = this;
        if (!_availableStates.emplace(type, std::move(state)).second)
            throw Engine::Error("a state machine has two states of the type {}", Engine::BareName(type));
    }

    Engine::Ref<T> _controller;
    State<T>* _currentState = nullptr;
    std::map<std::type_index, std::unique_ptr<State<T>>> _availableStates;
};

} // namespace Quorvel
