#include "qv/actions/ActionsTypes.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/actionlists/Cutscene.h"
#include "qv/actionlists/RuntimeActionList.h"
#include "qv/actions/ActionCatalogue.h"
#include "qv/actions/actionlist/ActionCheckActionList.h"
#include "qv/actions/actionlist/ActionComment.h"
#include "qv/actions/actionlist/ActionParallel.h"
#include "qv/actions/actionlist/ActionParamCheck.h"
#include "qv/actions/actionlist/ActionParamSet.h"
#include "qv/actions/actionlist/ActionPauseActionList.h"
#include "qv/actions/actionlist/ActionRunActionList.h"
#include "qv/actions/actionlist/ActionStopActionList.h"
#include "qv/actions/actionlist/ActionWaitMultiple.h"
#include "qv/actions/dialogue/ActionConversation.h"
#include "qv/actions/dialogue/ActionDialogOption.h"
#include "qv/actions/dialogue/ActionDialogOptionRename.h"
#include "qv/actions/dialogue/ActionSpeech.h"
#include "qv/actions/dialogue/ActionSpeechStop.h"
#include "qv/actions/dialogue/ActionSpeechWait.h"
#include "qv/actions/variable/ActionRandomCheck.h"
#include "qv/actions/variable/ActionTimerSet.h"
#include "qv/actions/variable/ActionVarCheck.h"
#include "qv/actions/variable/ActionVarCopy.h"
#include "qv/actions/variable/ActionVarPopup.h"
#include "qv/actions/variable/ActionVarPreset.h"
#include "qv/actions/variable/ActionVarSequence.h"
#include "qv/actions/variable/ActionVarSet.h"
#include "qv/characters/Char.h"
#include "qv/speech/Conversation.h"
#include "qv/variables/Variables.h"

namespace QV {

void RegisterActionsTypes() {
    static const bool once = [] {
        // ActionList
        ActionCatalogue::Register<ActionCheckActionList>("ActionCheckActionList");
        ActionCatalogue::Register<ActionComment>("ActionComment");
        ActionCatalogue::Register<ActionParallel>("ActionParallel");
        ActionCatalogue::Register<ActionParamCheck>("ActionParamCheck");
        ActionCatalogue::Register<ActionParamSet>("ActionParamSet");
        ActionCatalogue::Register<ActionPauseActionList>("ActionPauseActionList");
        ActionCatalogue::Register<ActionRunActionList>("ActionRunActionList");
        ActionCatalogue::Register<ActionStopActionList>("ActionStopActionList");
        ActionCatalogue::Register<ActionWaitMultiple>("ActionWaitMultiple");
        // Dialogue
        ActionCatalogue::Register<ActionConversation>("ActionConversation");
        ActionCatalogue::Register<ActionDialogOption>("ActionDialogOption");
        ActionCatalogue::Register<ActionDialogOptionRename>("ActionDialogOptionRename");
        ActionCatalogue::Register<ActionSpeech>("ActionSpeech");
        ActionCatalogue::Register<ActionSpeechStop>("ActionSpeechStop");
        ActionCatalogue::Register<ActionSpeechWait>("ActionSpeechWait");
        // Variable
        ActionCatalogue::Register<ActionRandomCheck>("ActionRandomCheck");
        ActionCatalogue::Register<ActionTimerSet>("ActionTimerSet");
        ActionCatalogue::Register<ActionVarCheck>("ActionVarCheck");
        ActionCatalogue::Register<ActionVarCopy>("ActionVarCopy");
        ActionCatalogue::Register<ActionVarPopup>("ActionVarPopup");
        ActionCatalogue::Register<ActionVarPreset>("ActionVarPreset");
        ActionCatalogue::Register<ActionVarSequence>("ActionVarSequence");
        ActionCatalogue::Register<ActionVarSet>("ActionVarSet");
        return true;
    }();
    (void)once;
}

}  // namespace QV
