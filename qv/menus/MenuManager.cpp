/*
 * Derives two keyboard-control options from the settings' input method, once.
 */
#include "qv/menus/MenuManager.h"

#include "qv/core/KickStarter.h"
#include "qv/menus/Menu.h"
#include "qv/settings/SettingsManager.h"

namespace QV {

// Defined here because destroying the unique_ptr elements needs the complete Menu, which the
// header only forward-declares.
MenuManager::MenuManager() = default;
MenuManager::~MenuManager() = default;

void MenuManager::Upgrade() {
    SettingsManager* settings = KickStarter::settingsManager();
    // Without settings the flag stays false, so a later call can still upgrade.
    if (!settings || hasUpgraded) return;
    const bool keyboard = settings->inputMethod == InputMethod::KeyboardOrController;
    keyboardControlWhenPaused = keyboard;
    keyboardControlWhenDialogOptions = keyboard;
    hasUpgraded = true;
}

}  // namespace QV
