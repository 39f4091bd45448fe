#pragma once
// What the debug log needs to know of an action and its list, kept apart so that the core does
// not depend on the action-list engine's headers. The action-list engine answers these.

#include <string>

namespace engine {
class Object;
}

namespace QV {

class Action;
class ActionList;

// The action's index in the list's actions (from 0), or -1 when it is not in it.
int ActionIndexInList(const ActionList* actionList, const Action* action);
// The list's object name.
std::string ActionListName(const ActionList* actionList);
// "<category name>: <title>", the category being the ActionCategory value name.
std::string ActionCategoryAndTitle(const Action* action);
// The list as the engine object the console links a message to.
const engine::Object* ActionListObject(const ActionList* actionList);

}  // namespace QV
