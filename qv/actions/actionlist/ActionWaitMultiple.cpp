#include "qv/actions/actionlist/ActionWaitMultiple.h"

#include "qv/actionlists/ActionList.h"

namespace QV {

namespace {

// Whether any output of `action` (at index `from`) leads into the action at index `to`.
bool LeadsInto(const Action& action, int from, int to,
               const std::vector<std::unique_ptr<Action>>& actions) {
    for (const ActionEnd& ending : action.endings) {
        if (ending.resultAction == ResultAction::Continue && from == to - 1) return true;
        if (ending.resultAction == ResultAction::Skip &&
            Action::ResolveSkipIndex(ending, actions) == to) {
            return true;
        }
    }
    return false;
}

}  // namespace

void ActionWaitMultiple::Reset(ActionList* list) {
    triggersToWait = 0;
    if (list) {
        const auto& actions = list->GetActions();
        const int own = list->IndexOf(this);
        if (own == 0) {
            LogWarning(
                "This Action should not be first in an ActionList, as it will prevent "
                "others from running!");
        } else if (own > 0) {
            for (std::size_t i = 0; i < actions.size(); ++i) {
                Action* other = actions[i].get();
                if (!other || other == this) continue;
                // Outputs still in their legacy fields count as the run will convert them.
                other->Upgrade();
                if (LeadsInto(*other, static_cast<int>(i), own, actions)) ++triggersToWait;
            }
        }
    }
    Action::Reset(list);
}

float ActionWaitMultiple::Run() {
    --triggersToWait;
    return 0.0f;
}

int ActionWaitMultiple::GetNextOutputIndex() {
    if (triggersToWait > 0) return -1;
    triggersToWait = 100;
    return 0;
}

}  // namespace QV
