#pragma once
// A stored transform of a scene object: where it is, what holds it, and whether it must be
// brought back from its template when the scene opens without it.

#include <string_view>

#include "engine/core/Reflect.h"
#include "qv/characters/Hand.h"

namespace QV {

class TransformData {
public:
    static constexpr std::string_view kNrbfTypeName = "QV.TransformData";

    int objectID = 0;
    bool savePrevented = false;
    int loadOrder = 0;
    float LocX = 0.0f;
    float LocY = 0.0f;
    float LocZ = 0.0f;
    float RotX = 0.0f;
    float RotY = 0.0f;
    float RotZ = 0.0f;
    float ScaleX = 0.0f;
    float ScaleY = 0.0f;
    float ScaleZ = 0.0f;
    bool bringBack = false;
    int linkedPrefabID = 0;
    int parentID = 0;
    bool parentIsNPC = false;
    bool parentIsPlayer = false;
    Hand heldHand = Hand::Left;
    // -1: the player active at load time.
    int parentPlayerID = -1;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(objectID);
        QV_FIELD(savePrevented);
        QV_FIELD(loadOrder);
        QV_FIELD(LocX);
        QV_FIELD(LocY);
        QV_FIELD(LocZ);
        QV_FIELD(RotX);
        QV_FIELD(RotY);
        QV_FIELD(RotZ);
        QV_FIELD(ScaleX);
        QV_FIELD(ScaleY);
        QV_FIELD(ScaleZ);
        QV_FIELD(bringBack);
        QV_FIELD(linkedPrefabID);
        QV_FIELD(parentID);
        QV_FIELD(parentIsNPC);
        QV_FIELD(parentIsPlayer);
        QV_FIELD(heldHand);
        QV_FIELD(parentPlayerID);
    }
};

}  // namespace QV
