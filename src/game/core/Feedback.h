#pragma once

#include "engine/scene/Component.h"

namespace Quorvel {

/// A short presentation of something earned.
class Feedback : public Engine::Component {
public:
    static void Describe(Engine::Type<Feedback>& type);

    /// Ends it early.
    virtual void Skip() = 0;

    Engine::Event<> Ended;
};

/// Where graphs find the feedback of each kind.
class FeedbackHandler final : public Engine::Component {
public:
    static void Describe(Engine::Type<FeedbackHandler>& type);
    static Engine::Ref<FeedbackHandler> Instance() { return Engine::Single<FeedbackHandler>(); }
    /// While false, or without a handler, feedbacks end at once and show nothing.
    static bool Enabled() { return Instance() && Instance()->_enabled; }

    void Enable() { _enabled = true; }
    void Disable() { _enabled = false; }

    /// Of exactly that class. Null, with a warning, when there is none.
    template <class T>
    T* GetFeedback() const {
        return static_cast<T*>(Find(typeid(T)));
    }

private:
    void OnValidate() override;
    void OnCreate() override { Engine::Single<FeedbackHandler>() = this; }
    Feedback* Find(const std::type_info& kind) const;

    std::vector<Engine::Ref<Feedback>> _feedbacks;
    bool _enabled = true;
};

} // namespace Quorvel
