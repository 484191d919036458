#pragma once

#include "engine/scene/Scenes.h"
#include "game/graphs/NodeData.h"

// Nodes that act on scenes and their objects.
namespace Quorvel {

/// Continues at once, without waiting for the load.
class SceneNodeData final : public ReadableNodeData {
public:
    enum class SceneAction { Load, Unload };

    static void Describe(Engine::Type<SceneNodeData>& type);
    void Execute(IDataContainer& data) override;

    std::string ScenePath;
    std::string SceneGUID; // content may carry it; nothing reads it
    SceneAction Action = SceneAction::Load;
    Engine::LoadMode LoadMode = Engine::LoadMode::Single;
};

class PreviousSceneCheckNodeData final : public ConditionNodeData {
public:
    static void Describe(Engine::Type<PreviousSceneCheckNodeData>& type);
    bool Evaluate() override;

    std::string Scene; // a path
    std::string SceneGUID;
};

class SetActiveNodeData final : public ReadableNodeData {
public:
    static void Describe(Engine::Type<SetActiveNodeData>& type);
    void Execute(IDataContainer& data) override;

    Engine::Ref<Engine::SceneObject> Target;
    bool IsActive = false;
};

/// Moves `Source` to where `Target` is.
class SetPositionNodeData final : public ReadableNodeData {
public:
    static void Describe(Engine::Type<SetPositionNodeData>& type);
    void Execute(IDataContainer& data) override;

    Engine::Ref<Engine::Transform> Target, Source;
};

} // namespace Quorvel
