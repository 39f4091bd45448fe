#include "qv/menus/Menu.h"

namespace QV {

void Menu::MatchInteractions(InvInstance* /*invInstance*/, bool /*includeInventoryItems*/) {}

bool Menu::TurnOn(bool /*doFade*/) { return false; }

}  // namespace QV
