#pragma once

#include "engine/ui/Label.h"

namespace Quorvel {

/// Shows the progress and the messages of the `SimpleUpdateSystem` on its object.
class SimpleUpdateTracker final : public Engine::Component {
public:
    static void Describe(Engine::Type<SimpleUpdateTracker>& type);

    void ShowProgress(float progress);
    /// Straight after the last, with nothing between them.
    void AddMessage(const std::string& message);

private:
    void OnStart() override;

    std::string updateMessages;
    float downloadProgress = 0;
    Engine::Ref<Engine::Label> updateMessagesBox, dowmloadProgressBox;
};

} // namespace Quorvel
