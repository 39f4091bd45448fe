/*
 * Binds a scene object to one menu element, found by menu and element name in Start. FixedUpdate
 * copies the label to the text mesh, and Interact passes a click on to the menus. The other
 * methods depend on the reference found in Start and do nothing, or return empty or false, without
 * it.
 */
#include "qv/sceneobjects/MenuLink.h"

#include "engine/render/TextMesh.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/menus/Menu.h"
#include "qv/menus/PlayerMenus.h"
#include "qv/menus/elements/MenuElement.h"
#include "qv/save/Options.h"

namespace QV {

void MenuLink::Start() {
    if (menuName.empty() || elementName.empty()) return;
    textMesh_ = GetComponent<engine::TextMesh>();
    menu_ = PlayerMenus::GetMenuWithName(menuName);
    element_ = PlayerMenus::GetElementWithName(menuName, elementName);
    if (!element_) {
        QVDebug::LogWarning("Cannot find Menu Element with name: " + elementName +
                            " on Menu: " + menuName);
    }
}

void MenuLink::FixedUpdate() {
    if (!element_ || !setTextLabels || !textMesh_) return;
    const int language = Options::GetLanguage();
    // The stored language starts at -1, so the first pass with a real language number sets the
    // label; later passes stop here until the language changes.
    if (language == labelLanguage_) return;
    labelLanguage_ = language;
    textMesh_->text = GetLabel(language);
}

void MenuLink::OnDestroy() {
    menu_ = nullptr;
    element_ = nullptr;
}

std::string MenuLink::GetLabel(int languageNumber) {
    return element_ ? element_->GetLabel(slot, languageNumber) : std::string();
}

bool MenuLink::IsVisible() const {
    return element_ && menu_ && menu_->IsVisible() && element_->IsVisible();
}

void MenuLink::Interact() {
    if (!element_) return;
    // An element that is not clickable leaves a log message and the click goes no further.
    if (!element_->isClickable) {
        QVDebug::Log("Cannot click on " + elementName);
        return;
    }
    if (PlayerMenus* menus = KickStarter::playerMenus())
        menus->SimulateClick(menuName, element_.get(), slot);
}

}  // namespace QV
