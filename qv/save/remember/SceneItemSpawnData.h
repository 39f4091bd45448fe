#pragma once
// A scene item that was spawned from the inventory: the item it stands for and the constant
// ID it was given.

#include <string_view>

#include "engine/core/Reflect.h"

namespace QV {

class SceneItem;

class SceneItemSpawnData {
public:
    static constexpr std::string_view kNrbfTypeName = "QV.SceneItemSpawnData";

    int itemID = -1;
    int objectID = 0;

    SceneItemSpawnData() = default;
    // -1 and 0 without a scene item or a valid linked instance; the scene item first stores
    // the records of its object's other components in that instance.
    SceneItemSpawnData(SceneItem* sceneItem, int constantID);

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(itemID);
        QV_FIELD(objectID);
    }
};

}  // namespace QV
