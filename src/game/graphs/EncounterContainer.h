#pragma once

#include "game/graphs/Graph.h"

namespace Quorvel {

/// One story flag.
class EncounterNodeData final : public NodeData {
public:
    static void Describe(Engine::Type<EncounterNodeData>& type);

    std::string Label;
    bool IsActive = false;
};

/// Story flags, where a link from A to B says that B comes after A: raising a flag raises all before it, and
/// lowering one lowers all after it. A label that no flag has is warned of, and counts as lowered.
class EncounterContainer final : public GraphAsset {
public:
    static void Describe(Engine::Type<EncounterContainer>& type);

    std::vector<std::string> EncounterNames();
    /// Raising these after a reset gives back exactly the raised set.
    std::vector<std::string> Heads() const;

    /// No event.
    void ResetEncounters();
    EncounterNodeData* GetEncounter(const std::string& label);
    void Raise(const std::string& label) { Set(label, true); }
    void Lower(const std::string& label) { Set(label, false); }
    bool IsRaised(const std::string& label);

    /// With the label that was set, once for the whole spread.
    Engine::Event<const std::string&> StateChanged;

private:
    void Set(const std::string& label, bool raised);
    void PropagateChange(EncounterNodeData& encounter, bool newValue);
    void RemoveHead(EncounterNodeData& encounter);
    void CompleteHeads();
    std::vector<EncounterNodeData*> Encounters();

    std::vector<Engine::Ref<EncounterNodeData>> _heads;
};

} // namespace Quorvel
