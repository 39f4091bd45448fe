#pragma once
// Which parts of a save a load restores; everything unless a caller says otherwise.

#include "engine/core/Reflect.h"

namespace QV {

struct SelectiveLoad {
    bool loadVariables = true;
    bool loadMenus = true;
    bool loadInventory = true;
    bool loadPlayer = true;
    bool loadScene = true;
    bool loadSubScenes = true;
    bool loadSceneObjects = true;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(loadVariables);
        QV_FIELD(loadMenus);
        QV_FIELD(loadInventory);
        QV_FIELD(loadPlayer);
        QV_FIELD(loadScene);
        QV_FIELD(loadSubScenes);
        QV_FIELD(loadSceneObjects);
    }
};

}  // namespace QV
