#include "qv/sceneobjects/Shapeable.h"

namespace QV {

ShapeGroup* Shapeable::GetGroup(int groupID) {
    for (ShapeGroup& group : shapeGroups) {
        if (group.ID == groupID) return &group;
    }
    return nullptr;
}

void Shapeable::Change(int keyID, float value, float) {
    for (ShapeGroup& group : shapeGroups) {
        for (ShapeKey& key : group.shapeKeys) {
            if (key.ID == keyID) {
                key.value = value;
                return;
            }
        }
    }
}

void Shapeable::SetActiveKey(int groupID, const std::string& keyLabel, float value, float,
                             MoveMethod, const engine::AnimationCurve*) {
    if (ShapeGroup* group = GetGroup(groupID)) {
        for (ShapeKey& key : group->shapeKeys) key.value = key.label == keyLabel ? value : 0.0f;
    }
}

void Shapeable::SetActiveKey(int groupID, int keyID, float value, float, MoveMethod,
                             const engine::AnimationCurve*) {
    if (ShapeGroup* group = GetGroup(groupID)) {
        for (ShapeKey& key : group->shapeKeys) key.value = key.ID == keyID ? value : 0.0f;
    }
}

void Shapeable::DisableAllKeys(int groupID, float, MoveMethod, const engine::AnimationCurve*) {
    if (ShapeGroup* group = GetGroup(groupID)) {
        for (ShapeKey& key : group->shapeKeys) key.value = 0.0f;
    }
}

}  // namespace QV
