/*
 * Binds the conversation in AssignValues, then passes it the option's ID, new label and
 * translation ID in Run, doing nothing without a conversation.
 */
#include "qv/actions/dialogue/ActionDialogOptionRename.h"

#include "qv/speech/Conversation.h"

namespace QV {

void ActionDialogOptionRename::AssignValues() {
    runtimeLinkedConversation = AssignFile<Conversation>(constantID, linkedConversation.get());
}

float ActionDialogOptionRename::Run() {
    if (Conversation* conversation = runtimeLinkedConversation.get()) {
        conversation->RenameOption(optionID, newLabel, lineID);
    }
    return 0.0f;
}

}  // namespace QV
