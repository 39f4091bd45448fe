/*
 * Overlays a package's managers onto the shared References asset. A partial package is accepted:
 * AssignManagers does not consult IsFullyAssigned, and it reports through the log how many entries
 * it set.
 */
#include "qv/core/ManagerPackage.h"

#include <string>

#include "qv/actions/ActionsManager.h"
#include "qv/core/QVDebug.h"
#include "qv/core/References.h"
#include "qv/core/Resource.h"
#include "qv/cursors/CursorManager.h"
#include "qv/inventory/InventoryManager.h"
#include "qv/menus/MenuManager.h"
#include "qv/scenes/SceneManager.h"
#include "qv/settings/SettingsManager.h"
#include "qv/speech/SpeechManager.h"
#include "qv/variables/VariablesManager.h"

namespace QV {

bool ManagerPackage::IsFullyAssigned() const {
    // One empty slot among the eight is enough to give false.
    return actionsManager && sceneManager && settingsManager && inventoryManager &&
           variablesManager && speechManager && cursorManager && menuManager;
}

void ManagerPackage::AssignManagers() {
    References* references = Resource::References();
    if (!references) {
        QVDebug::LogError(
            "Can't assign managers - no References file found in the built-in Resources folder.");
        return;
    }
    int count = 0;
    // An empty slot in the package leaves the matching References entry as it was, so it never
    // clears a manager. The parameters are auto because each pair has a different manager type.
    auto copy = [&count](auto& target, const auto& source) {
        if (!source) return;
        target = source.get();
        ++count;
    };
    copy(references->sceneManager, sceneManager);
    copy(references->settingsManager, settingsManager);
    copy(references->actionsManager, actionsManager);
    copy(references->variablesManager, variablesManager);
    copy(references->inventoryManager, inventoryManager);
    copy(references->speechManager, speechManager);
    copy(references->cursorManager, cursorManager);
    copy(references->menuManager, menuManager);

    // The count covers filled slots, even where References already held that manager; two filled
    // slots log "(2) Managers assigned."
    if (count == 0) {
        QVDebug::Log(name + " No Mangers assigned.");
    } else {
        QVDebug::Log(name + " - (" + std::to_string(count) +
                     (count == 1 ? ") Manager assigned." : ") Managers assigned."));
    }
}

}  // namespace QV
