/*
 * Describes and runs graph nodes that load or unload a scene, test which scene came before, switch
 * an object on or off, and move a transform. Each Describe binds the fields that content fills in,
 * and Execute or Evaluate then reads them. The acting nodes do their work first and call Complete
 * last, so an exception on the way leaves the node uncompleted.
 */
#include "game/interactions/SceneNodes.h"

#include "game/GameManager.h"
#include "game/core/SceneManager.h"

namespace Quorvel {

void SceneNodeData::Describe(Engine::Type<SceneNodeData>& type) {
    type.Base<NodeData>()
        .Field("ScenePath", &SceneNodeData::ScenePath)
        .Field("SceneGUID", &SceneNodeData::SceneGUID)
        .Field("Action", &SceneNodeData::Action)
        .Field("LoadMode", &SceneNodeData::LoadMode);
}

void SceneNodeData::Execute(IDataContainer& data) {
    // Checked before the switch, so an empty path is an error for Unload as well as Load.
    if (ScenePath.empty())
        throw Engine::Error("No scene referenced in the scene node");
    switch (Action) {
    case SceneAction::Load: GameManager::Instance()->SceneSystem()->Load(ScenePath, LoadMode); break;
    case SceneAction::Unload: GameManager::Instance()->SceneSystem()->UnloadAdditive(ScenePath); break;
    default: throw Engine::Error("There is no Action {}", static_cast<int>(Action));
    }
    Complete(data);
}

void PreviousSceneCheckNodeData::Describe(Engine::Type<PreviousSceneCheckNodeData>& type) {
    type.Base<NodeData>()
        .Field("Scene", &PreviousSceneCheckNodeData::Scene)
        .Field("SceneGUID", &PreviousSceneCheckNodeData::SceneGUID);
}

bool PreviousSceneCheckNodeData::Evaluate() {
    // An unset Scene gives false without asking the scene system. The comparison is on the path,
    // and SceneGUID has no say in it.
    return !Scene.empty() && GameManager::Instance()->SceneSystem()->PreviousScene() == Scene;
}

void SetActiveNodeData::Describe(Engine::Type<SetActiveNodeData>& type) {
    type.Base<NodeData>().Field("Target", &SetActiveNodeData::Target).Field("IsActive", &SetActiveNodeData::IsActive);
}

void SetActiveNodeData::Execute(IDataContainer& data) {
    Target->SetActive(IsActive);
    Complete(data);
}

void SetPositionNodeData::Describe(Engine::Type<SetPositionNodeData>& type) {
    type.Base<NodeData>().Field("Target", &SetPositionNodeData::Target).Field("Source", &SetPositionNodeData::Source);
}

void SetPositionNodeData::Execute(IDataContainer& data) {
    Source->SetPosition(Target->Position());
    Complete(data);
}

} // namespace Quorvel
