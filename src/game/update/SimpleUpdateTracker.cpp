/*
 * Shows the update's progress and messages in two text boxes, either of which may be unset.
 * OnStart subscribes ShowProgress to the system on the same object; AddMessage is not subscribed
 * here, only exposed as an operation.
 */
#include "game/update/SimpleUpdateTracker.h"

#include "engine/scene/SceneObject.h"
#include "game/update/SimpleUpdateSystem.h"

namespace Quorvel {

void SimpleUpdateTracker::Describe(Engine::Type<SimpleUpdateTracker>& type) {
    using Self = SimpleUpdateTracker;
    type.Property("updateMessages", &Self::updateMessages)
        .Field("downloadProgress", &Self::downloadProgress)
        .Field("updateMessagesBox", &Self::updateMessagesBox)
        .Field("dowmloadProgressBox", &Self::dowmloadProgressBox)
        .Operation("ShowProgress", &Self::ShowProgress)
        .Operation("AddMessage", &Self::AddMessage);
}

void SimpleUpdateTracker::OnStart() {
    auto* system = Owner().Find<SimpleUpdateSystem>();
    if (!system)
        throw Engine::Error("SimpleUpdateTracker needs a SimpleUpdateSystem on its object");
    system->DownloadProgressed.Add(this, &SimpleUpdateTracker::ShowProgress);
}

void SimpleUpdateTracker::ShowProgress(float progress) {
    downloadProgress = progress;
    // The value above is kept even without a box. A progress of 0.125 gives 12.5, shown as 12%.
    if (dowmloadProgressBox)
        dowmloadProgressBox->SetText(fmt::format("Downloading \n ({:.0f}%)", progress * 100)); // halves go to even
}

void SimpleUpdateTracker::AddMessage(const std::string& message) {
    // No separator is added: "a" then "b" shows "ab".
    updateMessages += message;
    if (updateMessagesBox)
        updateMessagesBox->SetText(updateMessages);
}

} // namespace Quorvel
