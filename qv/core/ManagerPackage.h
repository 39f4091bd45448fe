#pragma once
// A set of managers that can be copied into the References asset at once.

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

class ManagerPackage : public engine::ScriptableObject {
public:
    engine::Ref<ActionsManager> actionsManager;
    engine::Ref<SceneManager> sceneManager;
    engine::Ref<SettingsManager> settingsManager;
    engine::Ref<InventoryManager> inventoryManager;
    engine::Ref<VariablesManager> variablesManager;
    engine::Ref<SpeechManager> speechManager;
    engine::Ref<CursorManager> cursorManager;
    engine::Ref<MenuManager> menuManager;

    bool IsFullyAssigned() const;
    // Copies every manager that is set into References.
    void AssignManagers();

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
    }
};

}  // namespace QV
