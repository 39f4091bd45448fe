/*
 * Turns the switch type into two flags, shown and locked, and applies them to one option of the
 * bound conversation.
 */
#include "qv/actions/dialogue/ActionDialogOption.h"

#include "qv/speech/Conversation.h"

namespace QV {

void ActionDialogOption::AssignValues() {
    runtimeLinkedConversation = AssignFile<Conversation>(constantID, linkedConversation.get());
}

float ActionDialogOption::Run() {
    if (Conversation* conversation = runtimeLinkedConversation.get()) {
        const bool on = switchType == SwitchType::On || switchType == SwitchType::OnForever;
        const bool locked =
            switchType == SwitchType::OnForever || switchType == SwitchType::OffForever;
        // For example, OffForever with optionNumber 2 calls SetOptionState(3, false, true).
        conversation->SetOptionState(optionNumber + 1, on, locked);
    }
    return 0.0f;
}

}  // namespace QV
