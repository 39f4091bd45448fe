#include "qv/menus/elements/MenuDialogList.h"

#include "qv/speech/Conversation.h"

namespace QV {

void MenuDialogList::OverrideConversation(Conversation* conversation) {
    overrideConversation = conversation;
}

}  // namespace QV
