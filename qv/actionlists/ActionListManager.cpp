#include "qv/actionlists/ActionListManager.h"

namespace QV {

void ActionListManager::KillAllLists() {}

bool ActionListManager::IsGameplayBlocked(Action* /*actionToIgnore*/, bool /*showSaveDebug*/) const {
    return false;
}

bool ActionListManager::IsGameplayBlockedAndUnfrozen() const { return false; }

}  // namespace QV
