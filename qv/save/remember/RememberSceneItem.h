#pragma once
// Remembers a scene item that stands for an inventory stack. This half keeps the record the
// scene storage uses to bring spawned items back; the item's own record comes with the
// inventory's remembered state.

#include "qv/save/remember/Remember.h"
#include "qv/save/remember/SceneItemSpawnData.h"

namespace QV {

class RememberSceneItem : public Remember {
public:
    SceneItemSpawnData SaveSpawnData();
    // Every identity on the object takes the record's ID (when it has one).
    void LoadSpawnData(const SceneItemSpawnData& data);
    // Scene items are restored after the other components of their scene.
    int LoadOrder() const override { return 10; }

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Remember);
    }
};

}  // namespace QV
