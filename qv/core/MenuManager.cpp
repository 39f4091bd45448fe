/*
 * Defines the constructor and destructor where Menu is complete, so owned menus can be deleted.
 */
#include "qv/core/MenuManager.h"

#include "qv/menus/Menu.h"

namespace QV {

MenuManager::MenuManager() = default;
MenuManager::~MenuManager() = default;

}  // namespace QV
