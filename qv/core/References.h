#pragma once
// The root asset that holds the eight manager assets; KickStarter takes each manager from it.

#include "engine/core/Ref.h"
#include "engine/core/ScriptableObject.h"

namespace QV {

class ActionsManager;
class CursorManager;
class InventoryManager;
class MenuManager;
class SceneManager;
class SettingsManager;
class SpeechManager;
class VariablesManager;

class References : public engine::ScriptableObject {
public:
    engine::Ref<ActionsManager> actionsManager;
    engine::Ref<SceneManager> sceneManager;
    engine::Ref<SettingsManager> settingsManager;
    engine::Ref<InventoryManager> inventoryManager;
    engine::Ref<VariablesManager> variablesManager;
    engine::Ref<SpeechManager> speechManager;
    engine::Ref<CursorManager> cursorManager;
    engine::Ref<MenuManager> menuManager;
    // Authoring-tool state, not used at run time.
    bool viewingMenuManager = false;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::ScriptableObject);
        QV_FIELD(actionsManager);
        QV_FIELD(sceneManager);
        QV_FIELD(settingsManager);
        QV_FIELD(inventoryManager);
        QV_FIELD(variablesManager);
        QV_FIELD(speechManager);
        QV_FIELD(cursorManager);
        QV_FIELD(menuManager);
        QV_FIELD(viewingMenuManager);
    }
};

}  // namespace QV
