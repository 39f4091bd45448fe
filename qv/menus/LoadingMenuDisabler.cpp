/*
 * Switches off the active menu canvases when enabled and switches the same ones back on when
 * disabled, with menusToReEnable carrying the list between the two.
 */
#include "qv/menus/LoadingMenuDisabler.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "qv/core/KickStarter.h"
#include "qv/menus/Menu.h"
#include "qv/menus/PlayerMenus.h"

namespace QV {

void LoadingMenuDisabler::OnEnable() {
    menusToReEnable.clear();
    PlayerMenus* menus = KickStarter::playerMenus();
    if (!menus) return;
    for (Menu* menu : menus->GetMenus(true)) {
        engine::Canvas* canvas = menu->RuntimeCanvas();
        // A canvas that is already off is not listed, so OnDisable will not show a menu that was
        // hidden before.
        if (!canvas || !canvas->gameObject()->activeSelf()) continue;
        if (menu->appearType == AppearType::WhileLoading) continue;
        // A menu is kept once, even if it is listed as its own copy.
        if (std::find(menusToReEnable.begin(), menusToReEnable.end(), menu) !=
            menusToReEnable.end()) {
            continue;
        }
        menusToReEnable.emplace_back(menu);
        canvas->gameObject()->SetActive(false);
    }
}

void LoadingMenuDisabler::OnDisable() {
    for (const engine::Ref<Menu>& menu : menusToReEnable) {
        // The menu may have been destroyed since it was listed.
        if (!menu) continue;
        if (engine::Canvas* canvas = menu->RuntimeCanvas()) canvas->gameObject()->SetActive(true);
    }
}

}  // namespace QV
