/*
 * Answers questions about the catalogue held in AllActions: which kind is the default, and which
 * entry, label, position or colour belongs to an action. Lookups for an action scan the list in
 * order and compare its ClassName() with each entry's fileName, while the getters that take an
 * index check its range and fall back to a fixed value. The default moves from a list index to a
 * class name in Upgrade, which _GetDefaultAction runs before it reads the name.
 */
#include "qv/actions/ActionsManager.h"

#include "engine/gui/GUI.h"
#include "qv/actionlists/Action.h"
#include "qv/core/QVDebug.h"
#include "qv/core/QuelGame.h"
#include "qv/core/References.h"

namespace QV {

namespace {

// Label built from the action itself, used when its class has no entry in the catalogue. The
// action must not be null; both callers test that first.
std::string OwnLabel(const Action* action) {
    return std::string(engine::EnumName(action->Category())) + ": " + action->Title();
}

}  // namespace

std::string ActionsManager::GetDefaultAction() {
    References* references = QuelGame::GetReferences();
    if (references && references->actionsManager) {
        return references->actionsManager->_GetDefaultAction();
    }
    QVDebug::LogWarning("Cannot create Action - no Actions Manager found.");
    return {};
}

std::string ActionsManager::_GetDefaultAction() {
    Upgrade();
    if (defaultClassName.empty()) {
        QVDebug::LogWarning("Cannot create default Action - no default set.");
        return {};
    }
    return defaultClassName;
}

// An index inside the list wins over a name already stored, and is then set to -1 so that later
// calls keep the name. With five entries and defaultClass 2, the name becomes
// AllActions[2].fileName and the index -1.
void ActionsManager::Upgrade() {
    if (defaultClass >= 0 && defaultClass < GetActionsSize()) {
        defaultClassName = AllActions[defaultClass].fileName;
        defaultClass = -1;
    }
    // Still no name, so the first entry becomes the default. With an empty list the name stays
    // empty, and _GetDefaultAction warns about it.
    if (defaultClassName.empty() && !AllActions.empty()) {
        defaultClassName = AllActions.front().fileName;
        defaultClass = -1;
    }
}

// A null action or an unlisted class gives defaultClass, which is -1 once Upgrade has converted
// it, so test the result before indexing AllActions with it.
int ActionsManager::GetActionTypeIndex(const Action* action) const {
    if (!action) {
        QVDebug::LogWarning("Null Action found.  Was an Action class deleted?");
        return defaultClass;
    }
    const std::string className = action->ClassName();
    for (int i = 0; i < GetActionsSize(); ++i) {
        if (AllActions[i].fileName == className) return i;
    }
    return defaultClass;
}

// The pointer leads into AllActions, so adding or removing entries can leave it dangling. It is
// null for a null action or an unlisted class.
const ActionType* ActionsManager::GetActionType(const Action* action) const {
    if (!action) {
        QVDebug::LogWarning("Null Action found.  Was an Action class deleted?");
        return nullptr;
    }
    const std::string className = action->ClassName();
    for (const ActionType& type : AllActions) {
        if (type.fileName == className) return &type;
    }
    return nullptr;
}

std::string ActionsManager::GetActionTypeLabel(const Action* action) const {
    if (!action) return {};
    const std::string className = action->ClassName();
    for (const ActionType& type : AllActions) {
        if (type.fileName == className) return type.GetFullTitle();
    }
    return OwnLabel(action);
}

std::string ActionsManager::GetActionName(int index) const {
    if (index < 0 || index >= GetActionsSize()) return {};
    return AllActions[index].fileName;
}

// Takes the name with or without its prefix: an entry whose fileName is ActionCamera matches both
// ActionCamera and QV.ActionCamera.
bool ActionsManager::DoesActionExist(const std::string& className) const {
    for (const ActionType& type : AllActions) {
        if (type.fileName == className || "QV." + type.fileName == className) return true;
    }
    return false;
}

std::vector<std::string> ActionsManager::GetActionTitles() const {
    std::vector<std::string> titles;
    titles.reserve(AllActions.size());
    for (const ActionType& type : AllActions) titles.push_back(type.title);
    return titles;
}

// An index outside the list gives ActionList, which is also a real category, so the result alone
// does not reveal a bad index.
ActionCategory ActionsManager::GetActionCategory(int index) const {
    if (index < 0 || index >= GetActionsSize()) return ActionCategory::ActionList;
    return AllActions[index].category;
}

bool ActionsManager::IsActionTypeEnabled(int index) const {
    if (index < 0 || index >= GetActionsSize()) return false;
    return AllActions[index].isEnabled;
}

std::vector<ActionType> ActionsManager::GetActionTypesInCategory(ActionCategory category) const {
    std::vector<ActionType> types;
    for (const ActionType& type : AllActions) {
        if (type.category == category) types.push_back(type);
    }
    return types;
}

std::vector<std::string> ActionsManager::GetActionSubCategories(ActionCategory category) const {
    std::vector<std::string> titles;
    for (const ActionType& type : AllActions) {
        if (type.category == category && type.isEnabled) titles.push_back(type.title);
    }
    return titles;
}

// Turns a position among the titles of GetActionSubCategories back into an index of AllActions. If
// a category holds entries 0, 1 and 3 and entry 1 is disabled, n = 1 gives 3; an n past the last
// enabled kind gives 0.
int ActionsManager::GetEnabledActionTypeIndex(ActionCategory category, int n) const {
    int position = 0;
    for (int i = 0; i < GetActionsSize(); ++i) {
        const ActionType& type = AllActions[i];
        if (type.category != category || !type.isEnabled) continue;
        if (position == n) return i;
        ++position;
    }
    return 0;
}

int ActionsManager::GetActionSubCategory(const Action* action) const {
    if (!action) return 0;
    const std::string className = action->ClassName();
    ActionCategory category = action->Category();
    // The category in the catalogue replaces the action's own, so that the count below runs over
    // the category the entry is listed under.
    for (const ActionType& type : AllActions) {
        if (type.fileName == className) category = type.category;
    }
    int counter = 0;
    for (const ActionType& type : AllActions) {
        if (type.category != category) continue;
        if (type.fileName == className) return counter;
        ++counter;
    }
    QVDebug::LogWarning("Error building Action " + OwnLabel(action));
    return 0;
}

// Besides returning the colour, this sets it as the GUI colour and leaves it set. A null or
// unlisted action gives white; testing for null here avoids the warning GetActionType would log.
engine::Color ActionsManager::GetActionTypeColor(const Action* action) const {
    engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    if (const ActionType* type = action ? GetActionType(action) : nullptr) color = type->color;
    engine::GUI::color(color);
    return color;
}

}  // namespace QV
