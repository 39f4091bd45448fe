/*
 * Defines the framework's static event lists and the Call_ functions that raise them. Those
 * functions check their arguments, choose the list that fits the case and pass it to Raise or
 * Filter, which cost one test when nobody listens. Some events have a second form, ending in _Alt,
 * that carries the speech or inventory instance itself; it is raised after the plain form. The
 * lists are shared by the whole process, and a reset callback empties them for a new game. While
 * enabled, the component connects the event hooks listed in the settings.
 */
#include "qv/core/EventManager.h"

#include <memory>

#include "engine/core/ProcessState.h"
#include "qv/core/EventSubjects.h"
#include "qv/core/KickStarter.h"
#include "qv/eventhooks/EventBase.h"
#include "qv/settings/SettingsManager.h"

namespace QV {

// The lists are constant-initialised (empty until the first Subscribe), so they can be used
// from any static initialiser and cost nothing until someone listens.
#define QV_EVENTMANAGER_DEFINE(name, signature, dispatcher) \
    constinit engine::Event<signature> EventManager::name;
// The same macro list drives the definitions here and the clearing below, so an event added to it
// gets both.
QV_EVENTMANAGER_EVENTS(QV_EVENTMANAGER_DEFINE)
#undef QV_EVENTMANAGER_DEFINE

namespace {

// A new game in the same process starts with no handler left from the last one.
[[maybe_unused]] const bool kClearedForNewGame = engine::ProcessState::AddReset([] {
#define QV_EVENTMANAGER_CLEAR(name, signature, dispatcher) EventManager::name.Clear();
    QV_EVENTMANAGER_EVENTS(QV_EVENTMANAGER_CLEAR)
#undef QV_EVENTMANAGER_CLEAR
});

// Reads the list once: with no handler this is one test, with no allocation.
template <class... Args, class... Given>
void Raise(engine::Event<void(Args...)>& event, Given&&... args) {
    if (event.HasHandlers()) event.Raise(std::forward<Given>(args)...);
}

// Asks handlers for a value. R is deduced from both the event and the default, so the two types
// must match exactly: a caller has to pass std::string() and not a literal.
template <class R, class... Args, class... Given>
R Filter(engine::Event<R(Args...)>& event, R defaultValue, Given&&... args) {
    // With no handler the caller gets its own default back, which for the text requests below is
    // an empty string.
    if (!event.HasHandlers()) return defaultValue;
    return event.Raise(std::move(defaultValue), std::forward<Given>(args)...);
}

// Raises both forms of one speech event: first the one that takes speaker, text and line ID, then
// the one that takes only the speech. The first uses the values passed in and does not read them
// from the speech.
void RaiseSpeechForms(engine::Event<Delegate_StartSpeech>& oldForm,
                      engine::Event<Delegate_Speech>& newForm, Speech* speech,
                      Char* speakingCharacter, const std::string& speechText, int lineID) {
    Raise(oldForm, speakingCharacter, speechText, lineID);
    Raise(newForm, speech);
}

}  // namespace

// Speech

void EventManager::Call_OnStartSpeech(Speech* speech, Char* speakingCharacter,
                                      const std::string& speechText, int lineID) {
    RaiseSpeechForms(OnStartSpeech, OnStartSpeech_Alt, speech, speakingCharacter, speechText,
                     lineID);
}

void EventManager::Call_OnStartSpeechScroll(Speech* speech, Char* speakingCharacter,
                                            const std::string& speechText, int lineID) {
    RaiseSpeechForms(OnStartSpeechScroll, OnStartSpeechScroll_Alt, speech, speakingCharacter,
                     speechText, lineID);
}

void EventManager::Call_OnEndSpeechScroll(Speech* speech, Char* speakingCharacter,
                                          const std::string& speechText, int lineID) {
    RaiseSpeechForms(OnEndSpeechScroll, OnEndSpeechScroll_Alt, speech, speakingCharacter,
                     speechText, lineID);
}

void EventManager::Call_OnCompleteSpeechScroll(Speech* speech, Char* speakingCharacter,
                                               const std::string& speechText, int lineID) {
    RaiseSpeechForms(OnCompleteSpeechScroll, OnCompleteSpeechScroll_Alt, speech,
                     speakingCharacter, speechText, lineID);
}

void EventManager::Call_OnStopSpeech(Speech* speech, Char* speakingCharacter) {
    // Both forms are raised, so code that subscribes to the two of them hears one stop twice.
    Raise(OnStopSpeech, speakingCharacter);
    Raise(OnStopSpeech_Alt, speech);
}

void EventManager::Call_OnSpeechToken(Speech* speech, const std::string& tokenKey,
                                      const std::string& tokenValue) {
    // Tests for handlers itself, because arguments are evaluated before Raise is entered: the
    // speaker and line ID would otherwise be looked up even with nobody listening.
    if (OnSpeechToken.HasHandlers()) {
        OnSpeechToken.Raise(SpeechSpeaker(speech), SpeechLineID(speech), tokenKey, tokenValue);
    }
    Raise(OnSpeechToken_Alt, speech, tokenKey, tokenValue);
}

std::string EventManager::Call_OnRequestSpeechTokenReplacement(Speech* speech,
                                                               const std::string& tokenKey,
                                                               const std::string& tokenValue) {
    // The empty default means that no replacement was supplied by a handler.
    return Filter(OnRequestSpeechTokenReplacement, std::string(), speech, tokenKey, tokenValue);
}

std::string EventManager::Call_OnRequestTextTokenReplacement(const std::string& tokenKey,
                                                             const std::string& tokenValue) {
    return Filter(OnRequestTextTokenReplacement, std::string(), tokenKey, tokenValue);
}

// Game state

void EventManager::Call_OnChangeGameState(GameState oldGameState, GameState newGameState) {
    // Exit handlers all run before the first enter handler. The states are not compared, so a call
    // with two equal states raises both events.
    Raise(OnExitGameState, oldGameState);
    Raise(OnEnterGameState, newGameState);
}

// Conversations

void EventManager::Call_OnStartConversation(Conversation* conversation) {
    if (conversation) Raise(OnStartConversation, conversation);
}

void EventManager::Call_OnEndConversation(Conversation* conversation) {
    if (conversation) Raise(OnEndConversation, conversation);
}

// Hotspots, triggers and teleports

void EventManager::Call_OnChangeHotspot(Hotspot* hotspot, bool wasSelected) {
    if (!hotspot) return;
    // Both branches name events of the same type, so the conditional yields a reference to the
    // chosen list and no handlers are copied. The other functions that choose between two lists
    // rely on this too.
    Raise(wasSelected ? OnHotspotSelect : OnHotspotDeselect, hotspot);
}

void EventManager::Call_OnTurnHotspot(Hotspot* hotspot, bool isOn) {
    if (!hotspot) return;
    Raise(isOn ? OnHotspotTurnOn : OnHotspotTurnOff, hotspot);
}

void EventManager::Call_OnRegisterHotspot(Hotspot* hotspot, bool wasRegistered) {
    Raise(wasRegistered ? OnRegisterHotspot : OnUnregisterHotspot, hotspot);
}

void EventManager::Call_OnInteractHotspot(Hotspot* hotspot, Button* button) {
    // Only the hotspot is required; a null button is passed on, so handlers must be ready for it.
    if (hotspot) Raise(OnHotspotInteract, hotspot, button);
}

void EventManager::Call_OnDoubleClickHotspot(Hotspot* hotspot, Button* button) {
    if (hotspot) Raise(OnDoubleClickHotspot, hotspot, button);
}

void EventManager::Call_OnHotspotStopMovingTo(Hotspot* hotspot) {
    if (hotspot) Raise(OnHotspotStopMovingTo, hotspot);
}

void EventManager::Call_OnHotspotReach(Hotspot* hotspot, Button* button) {
    if (hotspot) Raise(OnHotspotReach, hotspot, button);
}

void EventManager::Call_OnHotspotSetInteractionState(Hotspot* hotspot, Button* button,
                                                     bool newState) {
    // Here the button is required as well, since the new state is reported for that button.
    if (hotspot && button) Raise(OnHotspotSetInteractionState, hotspot, button, newState);
}

std::vector<Hotspot*> EventManager::Call_OnModifyHotspotDetectorCollection(
    DetectHotspots* hotspotDetector, std::vector<Hotspot*> hotspots) {
    // With no handler the caller's list comes back unchanged.
    if (!OnModifyHotspotDetectorCollection.HasHandlers()) return hotspots;
    // The list goes in twice, as the default result and as the handlers' argument. Neither is
    // moved, since moving one could leave the other empty.
    return OnModifyHotspotDetectorCollection.Raise(hotspots, hotspotDetector, hotspots);
}

void EventManager::Call_OnRunTrigger(QV_Trigger* trigger, engine::GameObject* collidingObject) {
    // The colliding object is not tested and may reach the handlers as null.
    if (trigger) Raise(OnRunTrigger, trigger, collidingObject);
}

void EventManager::Call_OnTeleport(engine::GameObject* gameObject) {
    if (gameObject) Raise(OnTeleport, gameObject);
}

// Menus

void EventManager::Call_OnMenuElementChangeVisibility(MenuElement* element) {
    // Visibility is the element's to tell; without an element there is nothing to ask.
    if (!element) return;
    // The visibility is read now to choose the event, so the caller must have changed it before
    // calling.
    Raise(MenuElementIsVisible(element) ? OnMenuElementShow : OnMenuElementHide, element);
}

void EventManager::Call_OnEnableInteractionMenus(Hotspot* hotspot, InvInstance* invInstance) {
    // Returning early saves the validity test and the item lookup when nobody listens.
    if (!OnEnableInteractionMenus.HasHandlers()) return;
    // An instance that fails the validity test becomes a null item, and the event is still raised
    // with the hotspot.
    InvItem* item = InvInstanceIsValid(invInstance) ? InvInstanceItem(invInstance) : nullptr;
    OnEnableInteractionMenus.Raise(hotspot, item);
}

void EventManager::Call_OnModifyJournalPage(MenuJournal* journal, JournalPage* page, int index,
                                            bool wasAdded) {
    Raise(wasAdded ? OnJournalPageAdd : OnJournalPageRemove, journal, page, index);
}

std::string EventManager::Call_OnRequestMenuElementHotspotLabel(Menu* _menu,
                                                                MenuElement* _element, int _slot,
                                                                int language) {
    return Filter(OnRequestMenuElementHotspotLabel, std::string(), _menu, _element, _slot,
                  language);
}

std::string EventManager::Call_OnRequestInventoryCountText(InvInstance* invInstance,
                                                           bool isSelectedCursor) {
    return Filter(OnRequestInventoryCountText, std::string(), invInstance, isSelectedCursor);
}

// Save, load and import

void EventManager::Call_OnSave(FileAccessState fileAccessState, int saveID, SaveFile* saveFile) {
    // Before and after a save the handlers get different things: the ID while the save is still to
    // come or has failed, the save file once it is done.
    switch (fileAccessState) {
        case FileAccessState::Before: Raise(OnBeforeSaving, saveID); break;
        case FileAccessState::After: Raise(OnFinishSaving, saveFile); break;
        case FileAccessState::Fail: Raise(OnFailSaving, saveID); break;
    }
}

// The arguments are the reverse of saving: the file is handed over before the load, and the ID
// once it has finished. A failure gives the ID in both cases.
void EventManager::Call_OnLoad(FileAccessState fileAccessState, int saveID, SaveFile* saveFile) {
    switch (fileAccessState) {
        case FileAccessState::Before: Raise(OnBeforeLoading, saveFile); break;
        case FileAccessState::After: Raise(OnFinishLoading, saveID); break;
        case FileAccessState::Fail: Raise(OnFailLoading, saveID); break;
    }
}

void EventManager::Call_OnImport(FileAccessState fileAccessState) {
    switch (fileAccessState) {
        case FileAccessState::Before: Raise(OnBeforeImporting); break;
        case FileAccessState::After: Raise(OnFinishImporting); break;
        case FileAccessState::Fail: Raise(OnFailImporting); break;
    }
}

// Players and characters

void EventManager::Call_OnSetPlayer(Player* player) {
    if (player) Raise(OnSetPlayer, player);
}

void EventManager::Call_OnPlayerSpawn(Player* player) {
    if (player) Raise(OnPlayerSpawn, player);
}

void EventManager::Call_OnPlayerRemove(Player* player) {
    if (player) Raise(OnPlayerRemove, player);
}

void EventManager::Call_OnOccupyPlayerStart(Player* player, PlayerStart* playerStart) {
    if (player) Raise(OnOccupyPlayerStart, player, playerStart);
}

void EventManager::Call_OnCharacterTimeline(Char* character, engine::PlayableDirector* director,
                                            int trackIndex, bool isEntering) {
    // A character is required, while the director and track index are passed on as given.
    if (!character) return;
    Raise(isEntering ? OnCharacterEnterTimeline : OnCharacterExitTimeline, character, director,
          trackIndex);
}

// Inventory and containers

void EventManager::Call_OnChangeInventory(InvCollection* invCollection, InvInstance* invInstance,
                                          InventoryEventType inventoryEventType,
                                          int amountOverride) {
    if (!invInstance) return;
    // A caller that passes no collection gets the one the instance reports as its source, which
    // may still be null.
    if (!invCollection) invCollection = InvInstanceSource(invInstance);

    // Without a collection the change is neither the player's nor a container's.
    const bool isPlayerInventory =
        invCollection && InvCollectionIsPlayerInventory(invCollection);
    // Looked up only for a collection that is not the player's, so at most one of the player flag
    // and this pointer is set in the cases below.
    Container* container =
        (invCollection && !isPlayerInventory) ? InvCollectionSourceContainer(invCollection)
                                              : nullptr;
    // A negative override means that the instance's own count is used: with a count of 3, an
    // override of -1 reports 3, while 0 reports 0 and 2 reports 2.
    const int amount = amountOverride < 0 ? InvInstanceCount(invInstance) : amountOverride;
    InvItem* item = InvInstanceItem(invInstance);

    switch (inventoryEventType) {
        case InventoryEventType::Add:
            // The player and container events exclude each other, and the _Alt event follows for
            // any collection. Adding 3 items to a container raises OnContainerAdd and then
            // OnInventoryAdd_Alt with 3; a collection that is neither the player's nor a
            // container's raises only the latter.
            if (isPlayerInventory) {
                Raise(OnInventoryAdd, item, amount);
            } else if (container) {
                // The container form carries no amount, so an override reaches listeners only
                // through the _Alt event.
                Raise(OnContainerAdd, container, invInstance);
            }
            if (invCollection) Raise(OnInventoryAdd_Alt, invCollection, invInstance, amount);
            break;
        case InventoryEventType::Remove:
            // Follows the same pattern as adding: one specific event at the most, then the general
            // one.
            if (isPlayerInventory) {
                Raise(OnInventoryRemove, item, amount);
            } else if (container) {
                Raise(OnContainerRemove, container, invInstance);
            }
            if (invCollection) Raise(OnInventoryRemove_Alt, invCollection, invInstance, amount);
            break;
        case InventoryEventType::Select:
            // The plain event needs no collection, so a selection is heard even when the source is
            // unknown; the _Alt form is left out in that case.
            Raise(OnInventorySelect, item);
            if (invCollection) Raise(OnInventorySelect_Alt, invCollection, invInstance);
            break;
        case InventoryEventType::Deselect:
            // Raised with an empty collection too: a deselection must always be heard.
            Raise(OnInventoryDeselect, item);
            Raise(OnInventoryDeselect_Alt, invCollection, invInstance);
            break;
    }
}

void EventManager::Call_OnUseInventory(InvInstance* invInstance, int iconID) {
    // Validity is tested before the item is read, and an instance that fails raises neither form.
    if (!InvInstanceIsValid(invInstance)) return;
    Raise(OnInventoryInteract, InvInstanceItem(invInstance), iconID);
    Raise(OnInventoryInteract_Alt, invInstance, iconID);
}

void EventManager::Call_OnCombineInventory(InvInstance* invInstanceA, InvInstance* invInstanceB) {
    // Both instances must be valid, as both items are read below. Their order is kept, so handlers
    // can tell A from B.
    if (!InvInstanceIsValid(invInstanceA) || !InvInstanceIsValid(invInstanceB)) return;
    Raise(OnInventoryCombine, InvInstanceItem(invInstanceA), InvInstanceItem(invInstanceB));
    Raise(OnInventoryCombine_Alt, invInstanceA, invInstanceB);
}

void EventManager::Call_OnInventoryHighlight(InvInstance* invInstance,
                                             HighlightType highlightType) {
    if (!InvInstanceIsValid(invInstance)) return;
    Raise(OnInventoryHighlight, InvInstanceItem(invInstance), highlightType);
    Raise(OnInventoryHighlight_Alt, invInstance, highlightType);
}

void EventManager::Call_OnUseContainerFail(Container* container, InvInstance* invInstance) {
    // Nothing is raised unless there is both a container and a valid instance.
    if (container && InvInstanceIsValid(invInstance)) {
        Raise(OnContainerRemoveFail, container, invInstance);
    }
}

void EventManager::Call_OnContainerOpenClose(Container* container, bool wasOpened) {
    if (!container) return;
    Raise(wasOpened ? OnContainerOpen : OnContainerClose, container);
}

// Cameras

void EventManager::Call_OnSwitchCamera(_Camera* fromCamera, _Camera* toCamera,
                                       float transitionTime) {
    // Only the destination is required. The camera being left may be null, and handlers must allow
    // for that.
    if (toCamera) Raise(OnSwitchCamera, fromCamera, toCamera, transitionTime);
}

void EventManager::Call_OnCameraSplitScreenStart(_Camera* camera,
                                                 CameraSplitOrientation splitOrientation,
                                                 float splitAmountMain, float splitAmountOther,
                                                 bool isTopLeftSplit) {
    if (camera) {
        Raise(OnCameraSplitScreenStart, camera, splitOrientation, splitAmountMain,
              splitAmountOther, isTopLeftSplit);
    }
}

void EventManager::Call_OnCameraSplitScreenStop(_Camera* splitCamera) {
    if (splitCamera) Raise(OnCameraSplitScreenStop, splitCamera);
}

// Scenes and the framework

void EventManager::Call_OnDelayChangeScene(SceneInfo* sceneInfo, std::function<void()> callback) {
    // The count is taken before the raise because it sets how many releases the scene change waits
    // for.
    const int handlers = OnDelayChangeScene.HandlerCount();
    // With nobody to wait for, the change goes ahead at once, inside this call.
    if (handlers == 0) {
        if (callback) callback();
        return;
    }
    // Every handler holds the change up until it calls back; the change itself must run only
    // once, after the last of them. A raise calls exactly the handlers present when it began,
    // so their count is known now.
    struct Pending {
        int waiting;
        std::function<void()> callback;
    };
    // The state is shared because a handler may keep its copy of the release function and call it
    // long after this function has returned; it lives until the last copy is gone.
    auto pending = std::make_shared<Pending>(Pending{handlers, std::move(callback)});
    const std::function<void()> release = [pending] {
        // Counts the releases down and lets only the last one through. With 3 handlers the count
        // goes 3, 2, 1, 0 and the third call proceeds; a later call finds 0 and returns without
        // running the change again.
        if (pending->waiting <= 0 || --pending->waiting > 0) return;
        // Moved into a local, so that what the callback captured is freed when this call ends,
        // even if a handler still holds the release function.
        std::function<void()> proceed = std::move(pending->callback);
        if (proceed) proceed();
    };
    // Handlers that release at once bring the count to zero during the raise, so the scene change
    // can run before this line returns.
    OnDelayChangeScene.Raise(sceneInfo, release);
}

void EventManager::Call_OnManuallySwitchQV(bool turnOn) {
    Raise(turnOn ? OnManuallyTurnQVOn : OnManuallyTurnQVOff);
}

std::string EventManager::Call_OnDebugLog(std::string message, DebugLogType debugLogType,
                                          const engine::Object* context, bool isDisplayed) {
    // Without a handler the message is returned as it came.
    if (!OnDebugLog.HasHandlers()) return message;
    // The message is both the default result and the text shown to handlers, so it is passed twice
    // and not moved.
    return OnDebugLog.Raise(message, message, debugLogType, context, isDisplayed);
}

// Documents and objectives

void EventManager::Call_OnHandleDocument(DocumentInstance* documentInstance, bool isOpening) {
    Raise(isOpening ? OnDocumentOpen : OnDocumentClose, documentInstance);
}

void EventManager::Call_OnAddRemoveDocument(DocumentInstance* documentInstance, bool isAdded) {
    Raise(isAdded ? OnDocumentAdd : OnDocumentRemove, documentInstance);
}

void EventManager::Call_OnObjectiveUpdate(ObjectiveInstance* objectiveInstance) {
    // The handler test comes before the objective and its state are read, so an update nobody
    // listens to costs no lookups.
    if (!objectiveInstance || !OnObjectiveUpdate.HasHandlers()) return;
    OnObjectiveUpdate.Raise(ObjectiveInstanceObjective(objectiveInstance),
                            ObjectiveInstanceState(objectiveInstance));
}

void EventManager::Call_OnObjectiveSelect(ObjectiveInstance* objectiveInstance) {
    if (!objectiveInstance || !OnObjectiveSelect.HasHandlers()) return;
    OnObjectiveSelect.Raise(ObjectiveInstanceObjective(objectiveInstance),
                            ObjectiveInstanceState(objectiveInstance));
}

// Music and ambience

void EventManager::Call_OnPlaySoundtrack(int trackID, bool isMusic, bool loop, float fadeTime,
                                         int startingSample) {
    // A negative fade time becomes 0, so handlers never see one below zero: -1 gives 0, while 1.5
    // stays 1.5. A NaN fails the comparison and gives 0 as well.
    const float fade = fadeTime > 0.0f ? fadeTime : 0.0f;
    Raise(isMusic ? OnPlayMusic : OnPlayAmbience, trackID, loop, fade, startingSample);
}

void EventManager::Call_OnStopSoundtrack(bool isMusic, float fadeTime) {
    // Clamped in the same way as for playing, so both events keep the same range.
    const float fade = fadeTime > 0.0f ? fadeTime : 0.0f;
    Raise(isMusic ? OnStopMusic : OnStopAmbience, fade);
}

// Quick-time events

void EventManager::Call_OnQTEEnd(QTEType qteType, bool wasWon) {
    Raise(wasWon ? OnQTEWin : OnQTELose, qteType);
}

// The component

void EventManager::OnEnable() {
    // Without a settings manager there are no hooks to connect, and enabling does nothing. Empty
    // slots in the list are skipped.
    SettingsManager* settings = KickStarter::settingsManager();
    if (!settings) return;
    for (auto& hook : settings->events) {
        if (hook) hook->Register();
    }
}

// The counterpart of OnEnable, which walks the settings' list again as it stands at this moment.
// The list must hold the same hooks at both calls for each registration to be undone.
void EventManager::OnDisable() {
    SettingsManager* settings = KickStarter::settingsManager();
    if (!settings) return;
    for (auto& hook : settings->events) {
        if (hook) hook->Unregister();
    }
}

}  // namespace QV
