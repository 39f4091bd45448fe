// Placeholders until the action-list engine fills these in: weak, so that its real definitions
// take their place. Until then no action is found in a list and actions have no description.

#include "qv/core/ActionDescription.h"

#define QV_PLACEHOLDER __attribute__((weak))

namespace QV {

QV_PLACEHOLDER int ActionIndexInList(const ActionList*, const Action*) { return -1; }
QV_PLACEHOLDER std::string ActionListName(const ActionList*) { return {}; }
QV_PLACEHOLDER std::string ActionCategoryAndTitle(const Action*) { return {}; }
QV_PLACEHOLDER const engine::Object* ActionListObject(const ActionList*) { return nullptr; }

}  // namespace QV
