// What the debug log says about an action and its list.

#include "qv/core/ActionDescription.h"

#include "engine/core/GameObject.h"
#include "qv/actionlists/Action.h"
#include "qv/actionlists/ActionList.h"

namespace QV {

int ActionIndexInList(const ActionList* actionList, const Action* action) {
    // A null list gives the same -1 as an action that is not in the list.
    return actionList ? actionList->IndexOf(action) : -1;
}

std::string ActionListName(const ActionList* actionList) {
    return actionList ? actionList->gameObject()->name : std::string();
}

std::string ActionCategoryAndTitle(const Action* action) {
    // A null action gives empty text, without the colon.
    if (!action) return {};
    return std::string(engine::EnumName(action->Category())) + ": " + action->Title();
}

const engine::Object* ActionListObject(const ActionList* actionList) {
    // Null for no list; otherwise the object whose name ActionListName returns.
    return actionList ? actionList->gameObject() : nullptr;
}

}  // namespace QV
