#pragma once
// Stores an object's transform and its parent (a character's hand included), and whether the
// object must be brought back from its template when the scene opens without it. Kept in the
// scene's record beside, not among, the remembered components.

#include "engine/core/Reflect.h"
#include "qv/core/ConstantID.h"
#include "qv/save/remember/TransformData.h"

namespace QV {

enum class GlobalLocal { Global = 0, Local = 1 };
QV_ENUM_TABLE(GlobalLocal, {GlobalLocal::Global, "Global"}, {GlobalLocal::Local, "Local"})

class RememberTransform : public ConstantID {
public:
    bool saveParent = false;
    bool saveScenePresence = false;
    int linkedPrefabID = 0;
    GlobalLocal transformSpace = GlobalLocal::Global;
    int loadOrder = 0;
    bool savePrevented = false;

    bool SavePrevented() const { return savePrevented; }
    void SavePrevented(bool value) { savePrevented = value; }

    TransformData SaveTransformData();
    void LoadTransformData(const TransformData* data);
    // Called when an action makes the object from its template: with a linked template, its
    // identities take the new object's instance ID.
    void OnSpawn();

    template <class V>
    void Reflect(V& v) {
        QV_BASE(ConstantID);
        QV_FIELD(saveParent);
        QV_FIELD(saveScenePresence);
        QV_FIELD(linkedPrefabID);
        QV_FIELD(transformSpace);
        QV_FIELD(loadOrder);
        QV_FIELD(savePrevented);
    }
};

}  // namespace QV
