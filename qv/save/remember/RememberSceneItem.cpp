#include "qv/save/remember/RememberSceneItem.h"

#include "engine/core/GameObject.h"
#include "qv/inventory/InvInstance.h"
#include "qv/inventory/SceneItem.h"

namespace QV {

SceneItemSpawnData::SceneItemSpawnData(SceneItem* sceneItem, int constantID) {
    if (!sceneItem || !InvInstance::IsValid(sceneItem->linkedInvInstance)) return;
    sceneItem->SaveRememberDataToLinkedInstance();
    itemID = sceneItem->linkedInvInstance->itemID;
    objectID = constantID;
}

SceneItemSpawnData RememberSceneItem::SaveSpawnData() {
    return SceneItemSpawnData(GetComponent<SceneItem>(), constantID);
}

void RememberSceneItem::LoadSpawnData(const SceneItemSpawnData& data) {
    if (data.objectID == 0) return;
    std::vector<ConstantID*> identities;
    gameObject()->GetComponents<ConstantID>(identities);
    for (ConstantID* identity : identities) identity->SetManualID(data.objectID);
}

}  // namespace QV
