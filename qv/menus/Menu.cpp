#include "qv/menus/Menu.h"

#include <algorithm>

#include "qv/actionlists/ActionListAsset.h"
#include "qv/menus/elements/MenuSavesList.h"

namespace QV {

void Menu::MatchInteractions(InvInstance* /*invInstance*/, bool /*includeInventoryItems*/) {}

bool Menu::TurnOn(bool /*doFade*/) { return false; }

MenuElement* Menu::GetElementWithName(const std::string& /*elementName*/) const {
    return nullptr;
}

bool Menu::IsManualControlled() const {
    return appearType == AppearType::Manual || appearType == AppearType::OnInputKey ||
           appearType == AppearType::OnContainer || appearType == AppearType::OnViewDocument;
}

bool Menu::ShouldTurnOffWhenLoading() const {
    if (!IsManualControlled()) return false;
    return std::any_of(elements.begin(), elements.end(), [](const std::unique_ptr<MenuElement>& element) {
        return dynamic_cast<const MenuSavesList*>(element.get()) != nullptr;
    });
}

bool Menu::TurnOff(bool /*doFade*/) {
    const bool wasOn = isEnabled_;
    isEnabled_ = false;
    return wasOn;
}

void Menu::ForceOff(bool ignoreTurnOffList) {
    const bool wasOn = isEnabled_;
    isEnabled_ = false;
    if (wasOn && !ignoreTurnOffList && actionListOnTurnOff) actionListOnTurnOff->Interact();
}

MenuElement* Menu::GetElementWithID(int elementID) const {
    for (const auto& element : elements) {
        if (element && element->ID == elementID) return element.get();
    }
    return nullptr;
}

}  // namespace QV
