/*
 * Offers a set of options, runs what the chosen one points to and decides whether the talk goes
 * on. Interact opens it, a slot or an ID leads through ChooseOption to RunOption, and the end of
 * the option's list comes back as an event to OnEndActionList. Two records carry the calling list
 * across that gap: overrideActiveList runs it again from its conversation action once an option is
 * chosen, and onFinishActiveList continues it when the conversation ends. Which conversation is
 * open is held by PlayerInput, not here.
 */
#include "qv/speech/Conversation.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/routines/Waits.h"
#include "engine/time/Time.h"
#include "qv/actionlists/ActionList.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/actionlists/ActionListAssetManager.h"
#include "qv/actionlists/ActionListManager.h"
#include "qv/actionlists/Cutscene.h"
#include "qv/actionlists/DialogueOption.h"
#include "qv/actionlists/RuntimeActionList.h"
#include "qv/actions/dialogue/ActionConversation.h"
#include "qv/control/PlayerInput.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/core/QuelGame.h"
#include "qv/inventory/InvItem.h"
#include "qv/inventory/InventoryManager.h"
#include "qv/menus/PlayerMenus.h"
#include "qv/menus/elements/MenuDialogList.h"
#include "qv/save/Options.h"
#include "qv/settings/SettingsManager.h"
#include "qv/speech/LineBreaks.h"
#include "qv/speech/RuntimeLanguages.h"

namespace QV {

// ---- Life cycle ----

void Conversation::OnEnable() {
    // The handlers capture a bare this, so OnDisable has to disconnect them. While disabled, the
    // conversation hears neither the end of its options' lists nor the end of a load.
    endListConnection_ = EventManager::OnEndActionList.Subscribe(
        [this](ActionList* list, ActionListAsset* asset, bool isSkipping) {
            OnEndActionList(list, asset, isSkipping);
        });
    endConversationConnection_ = EventManager::OnEndConversation.Subscribe(
        [this](Conversation* conversation) { OnEndConversation(conversation); });
    finishLoadingConnection_ =
        EventManager::OnFinishLoading.Subscribe([this](int saveID) { OnFinishLoading(saveID); });
}

void Conversation::OnDisable() {
    endListConnection_.Disconnect();
    endConversationConnection_.Disconnect();
    finishLoadingConnection_.Disconnect();
}

void Conversation::Start() {
    InventoryManager* inventory = KickStarter::inventoryManager();
    if (!inventory) return;
    for (ButtonDialog& option : options) {
        // A texture set on the option itself wins; the item's picture only fills an empty one.
        if (!option.linkToInventory || option.cursorIcon.texture) continue;
        if (const InvItem* item = inventory->GetItem(option.linkedInventoryID)) {
            option.cursorIcon.texture = dynamic_cast<engine::Texture*>(item->tex.get());
        }
    }
}

// ---- Opening and closing ----

void Conversation::Interact(ActionList* actionList, ActionConversation* actionConversation) {
    // A record of an earlier opening must not catch the next choice. onFinishActiveList is reset
    // only when a list makes the call: a reopening without one, as RunOption does for a missing
    // list, keeps the first caller waiting for the real end.
    overrideActiveList.reset();
    if (actionList) {
        onFinishActiveList.reset();
        const int i = actionList->IndexOf(actionConversation);
        if (i >= 0 && actionConversation->overrideOptions) {
            // The list ends at this action; the chosen option runs it again from here. It is
            // ended, not only reset, so that its record stops blocking gameplay while the
            // options show. Ending it may reopen a conversation, so the record is kept after.
            const ActiveList record(actionList, true, i);
            actionList->Kill();
            overrideActiveList = record;
        } else if (i >= 0 && actionConversation->willWait) {
            const SettingsManager* settings = KickStarter::settingsManager();
            // When gameplay goes on during conversations, no continuation is recorded here, even
            // for an action that is set to wait.
            if (!(settings && settings->allowGameplayDuringConversations)) {
                const auto& actions = actionList->GetActions();
                // The place to continue is worked out now from the action's first ending and used
                // later by OnEndConversation. An action without endings counts as Stop, which
                // leaves no record.
                const ActionEnd ending = actionConversation->endings.empty()
                                             ? Action::GenerateStopActionEnd()
                                             : actionConversation->endings[0];
                switch (ending.resultAction) {
                    case ResultAction::Continue:
                        // An action at index 2 of 5 records index 3. One at index 4 is the last,
                        // so nothing is left to continue and no record is made.
                        if (i + 1 < static_cast<int>(actions.size())) {
                            onFinishActiveList.emplace(actionList, true, i + 1);
                        }
                        break;
                    case ResultAction::Skip:
                        onFinishActiveList.emplace(actionList, true,
                                                   Action::ResolveSkipIndex(ending, actions));
                        break;
                    case ResultAction::RunCutscene:
                        // A RuntimeActionList continues with the ending's linked asset, any other
                        // list with its linked cutscene. An empty link leaves no record.
                        if (dynamic_cast<RuntimeActionList*>(actionList)) {
                            if (ActionListAsset* asset = ending.linkedAsset.get()) {
                                ActiveList record;
                                record.actionListAsset = asset;
                                onFinishActiveList = record;
                            }
                        } else if (Cutscene* cutscene = ending.linkedCutscene.get()) {
                            onFinishActiveList.emplace(cutscene, true, 0);
                        }
                        break;
                    case ResultAction::Stop:
                        break;
                }
            }
        }
    }

    // A timer left from an earlier opening would otherwise choose the default during this one.
    CancelDefault();

    // A single visible option is run straight away: the conversation never becomes the active one,
    // no timer starts, and the choice does not pass through ChooseOption or its delay.
    if (GetCount() == 1 && autoPlay) {
        EventManager::Call_OnStartConversation(this);
        for (ButtonDialog& option : options) {
            if (option.CanShow()) {
                RunOption(option);
                return;
            }
        }
        return;
    }

    PlayerInput* input = KickStarter::playerInput();
    if (GetCount() > 0) {
        EventManager::Call_OnStartConversation(this);
        if (input) input->activeConversation = this;
        if (isTimed) {
            startTime = engine::Time::time();
            runDefaultRoutine_ = StartRoutine(RunDefaultAfter(timer));
        }
        return;
    }
    // With no option to show, a conversation that may still be open is closed instead of leaving
    // an empty list on screen.
    if (input) input->EndConversation();
}

void Conversation::TurnOff() {
    PlayerInput* input = KickStarter::playerInput();
    // Only the active conversation may close itself; otherwise a call on this one would end
    // another that is open.
    if (!input || input->activeConversation.get() != this) return;
    CancelDefault();
    input->EndConversation();
}

bool Conversation::IsActive(bool includeResponses) const {
    if (const PlayerInput* input = KickStarter::playerInput()) {
        // The pending case covers the time between a delayed choice and its run, when
        // activeConversation has already been cleared.
        if (input->activeConversation.get() == this ||
            input->pendingOptionConversation.get() == this) {
            return true;
        }
    }
    // With includeResponses, the conversation also counts as active while the list of one of its
    // options runs. Options of the CustomScript kind have no list to ask about, so they end at the
    // false below.
    if (!includeResponses) return false;
    if (interactionSource == InteractionSource::InScene) {
        const ActionListManager* lists = KickStarter::actionListManager();
        if (!lists) return false;
        return std::any_of(options.begin(), options.end(), [lists](const ButtonDialog& o) {
            return o.dialogueOption && lists->IsListRunning(o.dialogueOption.get());
        });
    }
    if (interactionSource == InteractionSource::AssetFile) {
        const ActionListAssetManager* assets = KickStarter::actionListAssetManager();
        if (!assets) return false;
        return std::any_of(options.begin(), options.end(), [assets](const ButtonDialog& o) {
            return o.assetFile && assets->IsListRunning(o.assetFile.get());
        });
    }
    return false;
}

float Conversation::GetTimeRemaining() const {
    // A timer of 0 (or less) has nothing left to count, and must not divide by zero.
    if (timer <= 0.0f) return 0.0f;
    // The result is a fraction of the timer, not seconds: 2 s into a timer of 8 s gives 0.75. It
    // rests on startTime, which Interact sets only for a timed conversation.
    return (startTime + timer - engine::Time::time()) / timer;
}

// ---- The default choice ----

engine::Routine Conversation::RunDefaultAfter(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    // The handle is cleared before the choice because ChooseOption and TurnOff call CancelDefault,
    // which would otherwise stop the very routine that is running them.
    runDefaultRoutine_ = 0;
    RunDefault();
}

void Conversation::CancelDefault() {
    if (runDefaultRoutine_ != 0) StopRoutine(runDefaultRoutine_);
    runDefaultRoutine_ = 0;
}

void Conversation::RunDefault() {
    const PlayerInput* input = KickStarter::playerInput();
    // The conversation may have been closed by other code while the timer ran.
    if (!input || !input->IsInConversation(false)) return;
    if (defaultOption >= 0 && defaultOption < static_cast<int>(options.size())) {
        // Forced, so that defaultOption is read as a position in options: hidden options are
        // counted too, and a default that is hidden still runs.
        RunOption(defaultOption, true);
    } else {
        TurnOff();
    }
}

// ---- Choosing ----

int Conversation::ConvertSlotToOption(int slot, bool force) const {
    // Slots number the visible options only. With the middle one of three hidden, slot 1 gives
    // index 2; with force nothing is passed over and slot 1 gives index 1. A negative slot, or one
    // past the end, gives -1.
    int count = 0;
    for (std::size_t i = 0; i < options.size(); ++i) {
        if (!force && !options[i].CanShow()) continue;
        if (count == slot) return static_cast<int>(i);
        ++count;
    }
    return -1;
}

int Conversation::IndexOf(const ButtonDialog* option) const {
    for (std::size_t i = 0; i < options.size(); ++i) {
        // Compared by address, so the pointer has to be to an element of options; a copy with the
        // same ID is not found.
        if (&options[i] == option) return static_cast<int>(i);
    }
    return -1;
}

void Conversation::RunOption(int slot, bool force) {
    const int index = ConvertSlotToOption(slot, force);
    if (index < 0) return;
    ChooseOption(index, interactionSource == InteractionSource::CustomScript);
}

void Conversation::RunOptionWithID(int ID, bool force) {
    for (std::size_t i = 0; i < options.size(); ++i) {
        if (options[i].ID != ID) continue;
        // The first option with the ID decides: if it is off and not forced, no later one with the
        // same ID is tried.
        if (!options[i].isOn && !force) return;
        // Script options, and options of a conversation whose object is inactive, skip the delay
        // through PlayerInput.
        const bool atOnce = interactionSource == InteractionSource::CustomScript ||
                            !gameObject()->activeInHierarchy();
        ChooseOption(static_cast<int>(i), atOnce);
        return;
    }
}

void Conversation::ChooseOption(int index, bool atOnce) {
    CancelDefault();
    PlayerInput* input = KickStarter::playerInput();
    // The options go at once. This comes before an option that runs at once, which may
    // itself open a conversation that must stay open.
    if (input) input->activeConversation = nullptr;
    if (atOnce || !input) {
        RunOption(options[index]);
    } else {
        // The delayed call keeps a Ref and an index, not pointers to this and the option, as the
        // conversation may be gone or its options changed by then. Both are checked again before
        // use.
        engine::Ref<Conversation> self(this);
        input->DelayConversation(this, [self, index] {
            Conversation* conversation = self.get();
            if (conversation && index < static_cast<int>(conversation->options.size())) {
                conversation->RunOption(conversation->options[index]);
            }
        });
    }
    // OnEndActionList stays silent while an override holds, so the end of the conversation is
    // announced here.
    if (HasActionListOverride()) EventManager::Call_OnEndConversation(this);
}

void Conversation::RunOption(ButtonDialog& _option) {
    if (_option.autoTurnOff) _option.isOn = false;
    _option.hasBeenChosen = true;
    // The ID is copied before anything runs, because the list or script started below may change
    // the options before the click event is sent.
    const int optionID = _option.ID;
    const int index = IndexOf(&_option);

    if (index >= 0 && overrideActiveList) {
        lastOption = index;
        // The record goes before the list runs again: the list may come straight back to its
        // conversation action, which records itself anew.
        const ActiveList record = *overrideActiveList;
        // In this branch the option's own list and its conversationAction are not used; the
        // calling list reads the choice from lastOption and takes over from there.
        overrideActiveList.reset();
        Resume(record);
        EventManager::Call_OnClickConversation(this, optionID);
        return;
    }

    // Clears the choice left by an earlier override, so that lastOption names an option only after
    // a choice that was handed back to a calling list.
    if (index >= 0) lastOption = -1;
    Conversation* next = nullptr;
    switch (_option.conversationAction) {
        case ConversationAction::ReturnToConversation:
            next = this;
            break;
        case ConversationAction::RunOtherConversation:
            next = _option.newConversation.get();
            break;
        case ConversationAction::Stop:
            break;
    }

    bool missing = false;
    switch (interactionSource) {
        case InteractionSource::AssetFile:
            if (ActionListAsset* asset = _option.assetFile.get()) {
                // The follow-up conversation travels with the list, here as an argument and for a
                // scene list as its conversation field, so it has to be set before the list
                // starts.
                QuelGame::RunActionListAsset(asset, next);
            } else {
                missing = true;
            }
            break;
        case InteractionSource::InScene:
            if (DialogueOption* list = _option.dialogueOption.get()) {
                list->conversation = next;
                list->Interact();
            } else {
                missing = true;
            }
            break;
        case InteractionSource::CustomScript:
            if (engine::GameObject* target = _option.customScriptObject.get();
                target && !_option.customScriptFunction.empty()) {
                // Only handlers the object's classes list by name can be reached.
                target->SendMessage(_option.customScriptFunction);
            }
            break;
    }

    if (missing) {
        QVDebug::Log("No DialogueOption object found on Conversation '" + gameObject()->name +
                         "' option " + std::to_string(optionID),
                     this);
        // With no list to run, no list end will arrive to close this conversation or open the next
        // one, so both are done here. The end event comes first, which lets a waiting caller
        // continue before next opens.
        EventManager::Call_OnEndConversation(this);
        if (next) next->Interact();
    }
    EventManager::Call_OnClickConversation(this, optionID);
}

void Conversation::Resume(const ActiveList& record) {
    // The asset is tried first, so a record that holds both an asset and a list resumes through
    // the asset. A record whose targets are both gone does nothing.
    if (ActionListAsset* asset = record.actionListAsset.get()) {
        QuelGame::RunActionListAsset(asset, record.startIndex, true);
    } else if (ActionList* list = record.actionList.get()) {
        list->Interact(record.startIndex, true);
    }
}

// ---- Event handlers ----

void Conversation::OnEndActionList(ActionList* actionList, ActionListAsset* actionListAsset,
                                   bool /*isSkipping*/) {
    // This hears the end of lists that have nothing to do with the conversation as well, so the
    // loop below looks for one that belongs to an option.
    if (HasActionListOverride()) return;
    for (const ButtonDialog& option : options) {
        const bool ended = interactionSource == InteractionSource::AssetFile
                               ? (actionListAsset && option.assetFile.get() == actionListAsset)
                               : interactionSource == InteractionSource::InScene && actionList &&
                                     option.dialogueOption.get() == actionList;
        if (!ended) continue;
        const bool returns = option.conversationAction == ConversationAction::ReturnToConversation;
        // The conversation goes on only if the option returns to it and some option is still
        // switched on. If the last one had autoTurnOff, for example, the count is 0 and the end is
        // announced.
        if (!(returns && GetNumEnabledOptions() > 0)) EventManager::Call_OnEndConversation(this);
        return;
    }
}

void Conversation::OnEndConversation(Conversation* conversation) {
    if (conversation != this || !onFinishActiveList) return;
    const ActiveList record = *onFinishActiveList;
    // Taken out before resuming, since the resumed list may open this conversation again and store
    // a new record, which a later reset would wipe.
    onFinishActiveList.reset();
    if (ActionListManager* lists = KickStarter::actionListManager()) lists->ResetSkippableData();
    Resume(record);
}

void Conversation::OnFinishLoading(int /*saveID*/) {
    // Both records point into lists as they stood before the load; kept, they would restart those
    // lists in the loaded game.
    overrideActiveList.reset();
    onFinishActiveList.reset();
}

// ---- By slot ----

bool Conversation::SlotIsAvailable(int slot) const {
    return ConvertSlotToOption(slot, false) >= 0;
}

int Conversation::GetOptionID(int slot) const {
    const int i = ConvertSlotToOption(slot, false);
    return i >= 0 ? options[i].ID : -1;
}

std::string Conversation::TranslatedLabel(const ButtonDialog& option) const {
    std::string text = option.label;
    if (const RuntimeLanguages* languages = KickStarter::runtimeLanguages()) {
        // The order matters: the translation is looked up by the original label and line ID, and
        // tokens and line breaks are expanded in the translated text afterwards.
        text = languages->GetTranslation(option.label, option.lineID, Options::GetLanguage(),
                                         QV_TextType::DialogueOption);
    }
    return ExpandLineBreaks(QuelGame::ConvertTokens(text));
}

std::string Conversation::GetOptionName(int slot) const {
    const int i = ConvertSlotToOption(slot, false);
    return i >= 0 ? TranslatedLabel(options[i]) : std::string();
}

CursorIconBase* Conversation::GetOptionIcon(int slot) {
    ButtonDialog* option = GetOption(slot);
    // The pointer leads into the options vector, so it holds only until options are added or
    // removed.
    return option ? &option->cursorIcon : nullptr;
}

ButtonDialog* Conversation::GetOption(int slot) {
    const int i = ConvertSlotToOption(slot, false);
    return i >= 0 ? &options[i] : nullptr;
}

bool Conversation::OptionHasBeenChosen(int slot) const {
    const int i = ConvertSlotToOption(slot, false);
    return i >= 0 && options[i].hasBeenChosen;
}

// ---- By ID ----

ButtonDialog* Conversation::GetOptionWithID(int id) {
    for (ButtonDialog& option : options) {
        if (option.ID == id) return &option;
    }
    return nullptr;
}

const ButtonDialog* Conversation::GetOptionWithID(int id) const {
    // The cast is sound because the other overload changes nothing; it only returns a pointer that
    // is made const again here.
    return const_cast<Conversation*>(this)->GetOptionWithID(id);
}

std::string Conversation::GetOptionNameWithID(int ID) const {
    const ButtonDialog* option = GetOptionWithID(ID);
    return option ? TranslatedLabel(*option) : std::string();
}

CursorIconBase* Conversation::GetOptionIconWithID(int ID) {
    ButtonDialog* option = GetOptionWithID(ID);
    return option ? &option->cursorIcon : nullptr;
}

bool Conversation::OptionWithIDHasBeenChosen(int ID) const {
    const ButtonDialog* option = GetOptionWithID(ID);
    return option && option->hasBeenChosen;
}

bool Conversation::OptionWithIDIsActive(int ID) const {
    const ButtonDialog* option = GetOptionWithID(ID);
    return option && option->CanShow();
}

void Conversation::UnmarkAsChosen(int ID) {
    if (ButtonDialog* option = GetOptionWithID(ID)) option->hasBeenChosen = false;
}

// ---- The whole list ----

int Conversation::GetNumEnabledOptions() const {
    // Counts the switch alone, while GetCount also asks for the linked item. An option that is on
    // but whose item is not carried counts here and not there.
    return static_cast<int>(std::count_if(options.begin(), options.end(),
                                          [](const ButtonDialog& o) { return o.isOn; }));
}

int Conversation::GetCount() const {
    return static_cast<int>(std::count_if(options.begin(), options.end(),
                                          [](const ButtonDialog& o) { return o.CanShow(); }));
}

bool Conversation::AllOptionsBeenChosen(bool onlyEnabled) const {
    // With onlyEnabled, options that are off do not stand in the way: one chosen and one switched
    // off give true. A conversation without options gives true as well.
    return std::all_of(options.begin(), options.end(), [onlyEnabled](const ButtonDialog& o) {
        return o.hasBeenChosen || (onlyEnabled && !o.isOn);
    });
}

void Conversation::UnmarkAllAsChosen() {
    for (ButtonDialog& option : options) option.hasBeenChosen = false;
}

std::vector<int> Conversation::GetIDArray() const {
    std::vector<int> ids;
    ids.reserve(options.size());
    for (const ButtonDialog& option : options) ids.push_back(option.ID);
    // Ascending order is what the ButtonDialog constructor needs to find a free ID in one pass.
    std::sort(ids.begin(), ids.end());
    return ids;
}

// ---- Changing options ----

void Conversation::TurnOptionOn(int id) {
    SwitchOption(id, true);
}

void Conversation::TurnOptionOff(int id) {
    SwitchOption(id, false);
}

void Conversation::SwitchOption(int id, bool on) {
    ButtonDialog* option = GetOptionWithID(id);
    if (!option) return;
    if (!option->isLocked) {
        option->isOn = on;
        return;
    }
    // A refused change is only logged, as a plain message for switching on and as a warning for
    // switching off.
    const std::string message = gameObject()->name + "'s option '" + option->label +
                                "' cannot be turned " + (on ? "on" : "off") + " as it is locked.";
    if (on) {
        QVDebug::Log(message, this);
    } else {
        QVDebug::LogWarning(message, this);
    }
}

void Conversation::SetOptionState(int id, bool flag, bool isLocked) {
    ButtonDialog* option = GetOptionWithID(id);
    // A lock set here cannot be lifted here, as a locked option ignores both values.
    // TurnAllOptionsOn with includingLocked does unlock it. The menus are refreshed even when
    // nothing changed.
    if (option && !option->isLocked) {
        option->isOn = flag;
        option->isLocked = isLocked;
    }
    if (PlayerMenus* menus = KickStarter::playerMenus()) menus->RefreshDialogueOptions();
}

void Conversation::TurnAllOptionsOn(bool includingLocked) {
    for (ButtonDialog& option : options) {
        if (option.isLocked && !includingLocked) continue;
        option.isOn = true;
        option.isLocked = false;
    }
}

void Conversation::RenameOption(int id, const std::string& newLabel, int newLineID) {
    ButtonDialog* option = GetOptionWithID(id);
    if (!option) return;
    option->label = newLabel;
    option->lineID = newLineID;
}

// ---- Links and texts ----

MenuDialogList* Conversation::LinkedDialogList() const {
    return linkedDialogList.get();
}

void Conversation::LinkedDialogList(MenuDialogList* dialogList) {
    linkedDialogList = dialogList;
}

std::string Conversation::GetTranslatableString(int index) const {
    // The index is a plain position in options, hidden ones included, and not a slot. Out of range
    // gives an empty text here and -1 from GetTranslationID.
    if (index < 0 || index >= static_cast<int>(options.size())) return {};
    return options[index].label;
}

int Conversation::GetTranslationID(int index) const {
    if (index < 0 || index >= static_cast<int>(options.size())) return -1;
    return options[index].lineID;
}

QV_TextType Conversation::GetTranslationType(int /*index*/) const {
    return QV_TextType::DialogueOption;
}

engine::MessageTable Conversation::GetMessageTable() const {
    // Methods are found by name through this table, so one that is to be reached by a message has
    // to be listed here.
    static const engine::MessageHandler kHandlers[] = {QV_MESSAGE(Conversation, Interact),
                                                       QV_MESSAGE(Conversation, TurnOn),
                                                       QV_MESSAGE(Conversation, TurnOff)};
    return kHandlers;
}

}  // namespace QV
