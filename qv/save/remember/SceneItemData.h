#pragma once
// The saved state of the inventory stack a scene item stands for and the slot it came from.

#include <string>

#include "engine/core/Reflect.h"
#include "qv/save/records/RememberData.h"

namespace QV {

class SceneItemData : public RememberData {
public:
    static constexpr std::string_view kNrbfTypeName = "QV.SceneItemData";

    std::string invInstanceData;
    int sourceCollectionIndex = 0;
    // 0 none, 1 the player's inventory, 2 a container.
    int sourceType = 0;
    // The container's constant ID.
    int sourceID = 0;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(RememberData);
        QV_FIELD(invInstanceData);
        QV_FIELD(sourceCollectionIndex);
        QV_FIELD(sourceType);
        QV_FIELD(sourceID);
    }
};

}  // namespace QV
