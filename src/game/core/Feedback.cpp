/*
 * Finds a feedback by its exact class in the handler's list, and rejects a list in which two
 * objects share a class.
 */
#include "game/core/Feedback.h"

namespace Quorvel {

void Feedback::Describe(Engine::Type<Feedback>& type) {
    type.Operation("Skip", &Feedback::Skip);
}

void FeedbackHandler::Describe(Engine::Type<FeedbackHandler>& type) {
    type.Field("_feedbacks", &FeedbackHandler::_feedbacks)
        .Field("_enabled", &FeedbackHandler::_enabled)
        .Property("Enabled", [](FeedbackHandler&) { return Enabled(); })
        .Operation("Enable", &FeedbackHandler::Enable)
        .Operation("Disable", &FeedbackHandler::Disable);
}

void FeedbackHandler::OnValidate() {
    // Find returns the first entry of a class, so an entry that gets another object back is a
    // second of its class. The same object listed twice passes.
    for (const Engine::Ref<Feedback>& entry : _feedbacks)
        if (const Feedback* feedback = entry.Get(); feedback && Find(typeid(*feedback)) != feedback)
            throw Engine::Error("_feedbacks holds two of the class {}", Engine::BareName(typeid(*feedback)));
}

Feedback* FeedbackHandler::Find(const std::type_info& kind) const {
    // The class compared is the object's own, so a derived feedback does not answer for its base.
    for (const Engine::Ref<Feedback>& entry : _feedbacks)
        if (Feedback* feedback = entry.Get(); feedback && typeid(*feedback) == kind)
            return feedback;
    Engine::Log::Warning("No feedback referenced for the type {}", Engine::BareName(kind));
    return nullptr;
}

} // namespace Quorvel
