/*
 * Turns a pair of titles into a menu element, and prepares such titles by binding parameters and
 * replacing tokens.
 */
#include "qv/actions/MenuElementLookup.h"

#include "qv/actionlists/Action.h"
#include "qv/core/QuelGame.h"
#include "qv/menus/Menu.h"
#include "qv/menus/PlayerMenus.h"
#include "qv/save/Options.h"

namespace QV::MenuElementLookup {

MenuElement* Find(const std::string& menuName, const std::string& elementName) {
    Menu* menu = PlayerMenus::GetMenuWithName(menuName);
    // Null covers both failures, so a caller cannot tell which name was wrong.
    return menu ? menu->GetElementWithName(elementName) : nullptr;
}

std::string BindName(std::vector<ActionParameter>* parameters, int parameterID,
                     const std::string& name, LocalVariables* localVariables) {
    // Binding comes first, so tokens in a parameter's text are replaced too.
    const std::string bound = Action::AssignString(parameters, parameterID, name);
    return QuelGame::ConvertTokens(bound, Options::GetLanguage(), localVariables, parameters);
}

}  // namespace QV::MenuElementLookup
