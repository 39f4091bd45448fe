#include "qv/actions/menu/JournalEdit.h"

#include "qv/actionlists/Action.h"
#include "qv/actions/MenuElementLookup.h"
#include "qv/menus/elements/MenuJournal.h"

namespace QV::JournalEdit {

MenuElement* FindElement(const std::string& menuName, const std::string& elementName) {
    MenuElement* element = MenuElementLookup::Find(menuName, elementName);
    if (!element) {
        Action::LogWarning("Could not find menu element of name '" + elementName + "' inside '" +
                           menuName + "'");
    }
    return element;
}

MenuJournal* AsJournal(MenuElement* element) {
    if (!element) return nullptr;
    auto* journal = dynamic_cast<MenuJournal*>(element);
    if (!journal) Action::LogWarning(element->title + " is not a journal!");
    return journal;
}

}  // namespace QV::JournalEdit
