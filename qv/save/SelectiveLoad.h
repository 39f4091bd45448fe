#pragma once
// Which parts of a save a load restores; everything unless a caller says otherwise.

namespace QV {

struct SelectiveLoad {
    bool loadVariables = true;
    bool loadMenus = true;
    bool loadInventory = true;
    bool loadPlayer = true;
    bool loadScene = true;
    bool loadSubScenes = true;
    bool loadSceneObjects = true;
};

}  // namespace QV
