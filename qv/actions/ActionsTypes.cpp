#include "qv/actions/ActionsTypes.h"

#include "qv/actionlists/ActionListAsset.h"
#include "qv/actionlists/Cutscene.h"
#include "qv/actions/ActionCatalogue.h"
#include "qv/actions/dialogue/ActionConversation.h"
#include "qv/actions/dialogue/ActionDialogOption.h"
#include "qv/actions/dialogue/ActionDialogOptionRename.h"
#include "qv/actions/dialogue/ActionSpeech.h"
#include "qv/actions/dialogue/ActionSpeechStop.h"
#include "qv/actions/dialogue/ActionSpeechWait.h"
#include "qv/characters/Char.h"
#include "qv/speech/Conversation.h"

namespace QV {

void RegisterActionsTypes() {
    static const bool once = [] {
        // Dialogue
        ActionCatalogue::Register<ActionConversation>("ActionConversation");
        ActionCatalogue::Register<ActionDialogOption>("ActionDialogOption");
        ActionCatalogue::Register<ActionDialogOptionRename>("ActionDialogOptionRename");
        ActionCatalogue::Register<ActionSpeech>("ActionSpeech");
        ActionCatalogue::Register<ActionSpeechStop>("ActionSpeechStop");
        ActionCatalogue::Register<ActionSpeechWait>("ActionSpeechWait");
        return true;
    }();
    (void)once;
}

}  // namespace QV
