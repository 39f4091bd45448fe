#include "qv/menus/Menu.h"

namespace QV {

void Menu::MatchInteractions(InvInstance* /*invInstance*/, bool /*includeInventoryItems*/) {}

bool Menu::TurnOn(bool /*doFade*/) { return false; }

MenuElement* Menu::GetElementWithName(const std::string& /*elementName*/) const {
    return nullptr;
}

}  // namespace QV
