/*
 * Sets whether the "Pause" menu offers saving as it turns on, and leaves clicks passed to it
 * without effect.
 */
#include "qv/menus/MenuSystem.h"

#include "qv/core/KickStarter.h"
#include "qv/menus/Menu.h"
#include "qv/menus/PlayerMenus.h"

namespace QV {

void MenuSystem::OnMenuEnable(Menu* menu) {
    if (!menu || menu->title != "Pause") return;
    if (MenuElement* saveButton = menu->GetElementWithName("SaveButton")) {
        const PlayerMenus* menus = KickStarter::playerMenus();
        // Without a PlayerMenus no lock can be reported, so the button stays visible.
        saveButton->IsVisible(!(menus && menus->IsSavingLocked(nullptr, false)));
    }
    menu->Recalculate();
}

void MenuSystem::OnElementClick(Menu* /*menu*/, MenuElement* /*element*/, int /*slot*/,
                                int /*buttonPressed*/) {}

}  // namespace QV
