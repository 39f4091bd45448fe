#pragma once
// Remembers a scene item that stands for an inventory stack: the stack itself and the slot it
// came from, so that a load links the object again to the stack now in that slot (or to a
// copy of the saved one). It also makes the record the scene storage uses to bring spawned
// items back.

#include <memory>
#include <string>

#include "qv/save/remember/Remember.h"
#include "qv/save/remember/SceneItemSpawnData.h"

namespace QV {

class InvInstance;
class SceneItemData;

class RememberSceneItem : public Remember {
public:
    // The item the object stands for when its scene starts without stored data.
    int defaultLinkedItemID = 0;
    // Set while a load links the object and applies the stack's saved object state.
    bool isLoading = false;

    void OnInitialiseScene() override;
    std::string SaveData() override;
    engine::Routine LoadDataCo(std::string stringData) override;
    // Scene items are restored after the other components of their scene.
    int LoadOrder() const override { return 10; }

    SceneItemSpawnData SaveSpawnData();
    // Every identity on the object takes the record's ID (when it has one).
    void LoadSpawnData(const SceneItemSpawnData& data);

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Remember);
        QV_FIELD(defaultLinkedItemID);
        QV_FIELD(isLoading);
    }

private:
    void SaveSource(const InvInstance& linked, SceneItemData& data) const;
    // The valid stack now in the saved slot, or none.
    static std::shared_ptr<InvInstance> SourceInstance(const SceneItemData& data);
};

}  // namespace QV
