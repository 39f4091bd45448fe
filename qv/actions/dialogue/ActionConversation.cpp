/*
 * Starts a conversation and, with overrideOptions, leads the list out through the chosen option's
 * output. AssignParentList comes first, since token conversion needs localVariables; AssignValues
 * then finds the conversation and either the dialogue list or the aligned outputs. Run opens the
 * conversation, or on a second pass sees the choice in the conversation's lastOption and returns
 * at once. GetNextOutputIndex then reads that choice and clears it.
 */
#include "qv/actions/dialogue/ActionConversation.h"

#include <algorithm>

#include "qv/actionlists/ActionList.h"
#include "qv/actionlists/ActionListManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QuelGame.h"
#include "qv/menus/Menu.h"
#include "qv/menus/PlayerMenus.h"
#include "qv/menus/elements/MenuDialogList.h"
#include "qv/save/Options.h"
#include "qv/speech/Conversation.h"
#include "qv/variables/LocalVariables.h"

namespace QV {

void ActionConversation::AssignParentList(ActionList* list) {
    parentActionList = list;
    // A reference that is already set stays; the scene's variables only fill a gap.
    if (!localVariables) localVariables = KickStarter::localVariables();
}

void ActionConversation::AssignValues(std::vector<ActionParameter>* parameters) {
    runtimeConversation =
        AssignFile<Conversation>(parameters, parameterID, constantID, conversation.get());
    // Cleared here because FindDialogList does not run in every mode, and Run would otherwise use
    // the menu of an earlier run.
    runtimeMenu = nullptr;
    runtimeDialogList = nullptr;
    if (!overrideOptions && setElement) FindDialogList(parameters);
    // A conversation that a parameter names changes from run to run: its outputs stay as
    // authored.
    Conversation* target = runtimeConversation.get();
    if (overrideOptions && !GetParameterWithID(parameters, parameterID) && target) {
        AlignOutputs(*target);
    }
}

void ActionConversation::FindDialogList(std::vector<ActionParameter>* parameters) {
    menuName = AssignString(parameters, menuParameterID, menuName);
    containerElementName = AssignString(parameters, elementParameterID, containerElementName);
    const int language = Options::GetLanguage();
    // The converted names stay local, so the fields keep their tokens and are converted afresh on
    // the next run.
    const std::string menu =
        QuelGame::ConvertTokens(menuName, language, localVariables.get(), parameters);
    const std::string element =
        QuelGame::ConvertTokens(containerElementName, language, localVariables.get(), parameters);
    runtimeMenu = PlayerMenus::GetMenuWithName(menu);
    if (Menu* found = runtimeMenu.get()) {
        runtimeDialogList = dynamic_cast<MenuDialogList*>(found->GetElementWithName(element));
    }
    if (!runtimeDialogList) {
        LogWarning("Cannot find DialogList element " + element + " inside Menu " + menu);
    }
}

// Matches by ID, not by position. With stored IDs 1, 2, 3, endings A, B, C and options now 3, 1,
// 4, the pass over the stored IDs keeps 1 with A and 3 with C. The result is IDs 3, 1, 4 with
// endings C, A and a new stop ending.
void ActionConversation::AlignOutputs(const Conversation& target) {
    std::vector<int> ids;
    for (const ButtonDialog& option : target.options) {
        if (std::find(ids.begin(), ids.end(), option.ID) == ids.end()) ids.push_back(option.ID);
    }
    // With no stored IDs there is nothing to match, so the endings keep their places and only the
    // IDs are recorded.
    if (overrideOptionSocketIDs.empty()) {
        overrideOptionSocketIDs = ids;
        return;
    }
    // Every stored ID has its ending from here on; an ID stored twice keeps its first.
    std::vector<int> stored;
    std::vector<ActionEnd> kept;
    for (std::size_t i = 0; i < overrideOptionSocketIDs.size(); ++i) {
        const int id = overrideOptionSocketIDs[i];
        if (std::find(stored.begin(), stored.end(), id) != stored.end()) continue;
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) continue;
        stored.push_back(id);
        // There may be fewer endings than stored IDs; the gap is filled with a stop ending so that
        // stored and kept stay parallel.
        kept.push_back(i < endings.size() ? endings[i] : Action::GenerateStopActionEnd());
    }
    std::vector<ActionEnd> aligned;
    aligned.reserve(ids.size());
    for (int id : ids) {
        const auto at = std::find(stored.begin(), stored.end(), id);
        aligned.push_back(at == stored.end() ? Action::GenerateStopActionEnd()
                                             : kept[static_cast<std::size_t>(at - stored.begin())]);
    }
    overrideOptionSocketIDs = ids;
    endings = std::move(aligned);
}

float ActionConversation::Run() {
    Conversation* target = runtimeConversation.get();
    if (!target) {
        LogWarning("Cannot start conversation - no Conversation assigned");
        return 0.0f;
    }
    isRunning = false;
    ActionListManager* lists = KickStarter::actionListManager();
    if (overrideOptions) {
        // lastOption is 0 or more only while a choice waits to be used; -1 means none, and the
        // options are opened.
        if (target->lastOption >= 0) {
            // Back here with the player's choice: skipping the list now must not reopen it.
            if (lists) lists->ignoreNextConversationSkip = true;
            return 0.0f;
        }
        if (lists) lists->ignoreNextConversationSkip = false;
        target->Interact(parentActionList.get(), this);
        return 0.0f;
    }
    if (MenuDialogList* dialogList = runtimeDialogList.get()) {
        // The list gets its conversation before its menu turns on.
        dialogList->OverrideConversation(target);
        if (Menu* menu = runtimeMenu.get()) menu->TurnOn();
    }
    target->Interact(parentActionList.get(), this);
    return 0.0f;
}

void ActionConversation::Skip() {
    ActionListManager* lists = KickStarter::actionListManager();
    // The flag covers a single skip: it is cleared here, so the next Skip runs the conversation
    // again.
    if (lists && lists->ignoreNextConversationSkip) {
        lists->ignoreNextConversationSkip = false;
        return;
    }
    Run();
}

// Reading the choice uses it up. Without the reset to -1, the next Run with overrideOptions would
// take the old choice for a new one and not open the options. The result is -1 when outputs are
// not overridden or the choice has no ending.
int ActionConversation::GetNextOutputIndex() {
    Conversation* target = runtimeConversation.get();
    if (!target) return -1;
    const int chosen = target->lastOption;
    target->lastOption = -1;
    if (overrideOptions && chosen >= 0 && chosen < static_cast<int>(endings.size())) return chosen;
    return -1;
}

}  // namespace QV
