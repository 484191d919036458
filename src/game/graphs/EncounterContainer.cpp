/*
 * Keeps story flags as graph nodes and holds them consistent along the links. Raise and Lower both
 * find the flag by label and hand it to PropagateChange, which spreads the new value, brings the
 * list of heads up to date and raises the event last. The heads are raised flags from which all
 * the raised ones can be reached backwards, so they are enough to restore the state. Changing
 * IsActive elsewhere would leave the heads out of step.
 */
#include "game/graphs/EncounterContainer.h"

#include "game/util/Names.h"

#include <algorithm>
#include <set>

namespace Quorvel {

void EncounterNodeData::Describe(Engine::Type<EncounterNodeData>& type) {
    type.Base<NodeData>().Field("Label", &EncounterNodeData::Label).Field("IsActive", &EncounterNodeData::IsActive);
}

void EncounterContainer::Describe(Engine::Type<EncounterContainer>& type) {
    type.Base<GraphAsset>()
        .Property("EncounterNames", &EncounterContainer::EncounterNames)
        .Property("Heads", &EncounterContainer::Heads)
        .Operation("ResetEncounters", &EncounterContainer::ResetEncounters)
        .Operation("Raise", &EncounterContainer::Raise)
        .Operation("Lower", &EncounterContainer::Lower);
}

std::vector<EncounterNodeData*> EncounterContainer::Encounters() {
    std::vector<EncounterNodeData*> encounters;
    for (const Engine::Ref<NodeData>& node : Nodes())
        if (auto* encounter = node.As<EncounterNodeData>())
            encounters.push_back(encounter);
    return encounters;
}

std::vector<std::string> EncounterContainer::EncounterNames() {
    std::vector<std::string> labels;
    for (const EncounterNodeData* encounter : Encounters())
        labels.push_back(encounter->Label);
    return SortedNames(std::move(labels));
}

std::vector<std::string> EncounterContainer::Heads() const {
    std::vector<std::string> labels;
    labels.reserve(_heads.size());
    for (const auto& head : _heads)
        labels.push_back(head->Label);
    return labels;
}

void EncounterContainer::ResetEncounters() {
    for (EncounterNodeData* encounter : Encounters())
        encounter->IsActive = false;
    _heads.clear();
}

EncounterNodeData* EncounterContainer::GetEncounter(const std::string& label) {
    // When two flags share a label, the first in node order is the one found.
    for (const Engine::Ref<NodeData>& node : Nodes())
        if (auto* encounter = node.As<EncounterNodeData>(); encounter && encounter->Label == label)
            return encounter;
    Engine::Log::Warning(" Encounter '{}' doesn't exist", label);
    return nullptr;
}

bool EncounterContainer::IsRaised(const std::string& label) {
    const EncounterNodeData* encounter = GetEncounter(label);
    return encounter && encounter->IsActive;
}

void EncounterContainer::Set(const std::string& label, bool raised) {
    if (EncounterNodeData* encounter = GetEncounter(label))
        PropagateChange(*encounter, raised);
}

void EncounterContainer::PropagateChange(EncounterNodeData& encounter, bool newValue) {
    // A flag that already has the value ends the call here, so raising it twice changes no heads
    // and raises no event.
    if (std::exchange(encounter.IsActive, newValue) == newValue)
        return;
    // A walk in widening circles, with IsActive itself as the mark of a visit. A flag that already
    // had the value is not queued, which also ends the walk on circular links; what lies beyond it
    // was settled when it was set.
    std::vector<const EncounterNodeData*> queue{&encounter};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        // Raising follows the entering links back, lowering follows the leaving ones forward. With
        // A to B to C, raising C raises B and then A, and lowering A lowers B and then C.
        for (const NodeLinkData* link : GetNodeLinkAll(queue[i]->Guid, {}, !newValue)) {
            auto& reached = GetNodeData<EncounterNodeData>(newValue ? link->SourceNodeGuid : link->TargetNodeGuid);
            // Whatever is reached cannot stay a head: when raising, the flag that was set now
            // leads back to it, and when lowering, it is no longer raised.
            RemoveHead(reached);
            if (std::exchange(reached.IsActive, newValue) != newValue)
                queue.push_back(&reached);
        }
    }

    if (newValue) {
        _heads.emplace_back(encounter);
    } else {
        RemoveHead(encounter);
        // The flag before takes over: with A to B to C all raised and C the head, lowering C makes
        // B the head. Only the first entering link is followed here, and CompleteHeads adds what
        // the others need.
        if (const NodeLinkData* link = GetNodeLink(encounter.Guid, {}, false))
            _heads.emplace_back(GetNodeData<EncounterNodeData>(link->SourceNodeGuid));
    }
    // Done before the event, so that a listener reading Heads gets the finished list.
    CompleteHeads();
    StateChanged.Raise(encounter.Label);
}

void EncounterContainer::RemoveHead(EncounterNodeData& encounter) {
    if (const auto found = std::find(_heads.begin(), _heads.end(), Engine::Ref(encounter)); found != _heads.end())
        _heads.erase(found);
}

// Where branches meet, the spread alone would leave some raised flags out of the save.
void EncounterContainer::CompleteHeads() {
    std::set<std::string> covered;
    const auto cover = [&](const std::string& head) {
        for (std::vector<std::string> open{head}; !open.empty();) {
            const std::string guid = std::move(open.back());
            open.pop_back();
            // A GUID seen before is not opened again, which saves work where branches meet and
            // ends the walk on circles.
            if (covered.insert(guid).second)
                for (const NodeLinkData* link : GetNodeLinkAll(guid, {}, false))
                    open.push_back(link->SourceNodeGuid);
        }
    };
    // A lowered head would be raised on restoring, so these go before anything is counted as
    // covered.
    std::erase_if(_heads, [](const auto& head) { return !head->IsActive; });
    for (const auto& head : _heads)
        cover(head->Guid);
    for (EncounterNodeData* encounter : Encounters()) {
        // Say X and Y both lead to Z and all are raised. Lowering Z makes only X a head, and Y,
        // raised but not covered by X, is added here.
        if (encounter->IsActive && !covered.contains(encounter->Guid)) {
            _heads.emplace_back(encounter);
            // Covered at once, so that raised flags before this one that come later in the list
            // are not added as well.
            cover(encounter->Guid);
        }
    }
}

} // namespace Quorvel
