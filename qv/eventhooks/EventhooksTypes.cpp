/*
 * Enters the hook classes and EventRunner in the engine's type registry, each under a string equal
 * to its class name. One function does all the work, and a function-local static makes the first
 * call the one that registers while later calls fall through. Nothing is registered merely by
 * linking this code in, so the call has to come before anything looks these types up by name.
 */
#include "qv/eventhooks/EventhooksTypes.h"

#include "engine/core/TypeRegistry.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/cameras/_Camera.h"
#include "qv/characters/Char.h"
#include "qv/control/Hotspot.h"
#include "qv/eventhooks/EventBeginGame.h"
#include "qv/eventhooks/EventCameraShake.h"
#include "qv/eventhooks/EventCameraSplitScreen.h"
#include "qv/eventhooks/EventCameraSwitch.h"
#include "qv/eventhooks/EventCharacterHoldObject.h"
#include "qv/eventhooks/EventContainerAddRemove.h"
#include "qv/eventhooks/EventContainerOpenClose.h"
#include "qv/eventhooks/EventConversationClick.h"
#include "qv/eventhooks/EventConversationStart.h"
#include "qv/eventhooks/EventDocumentAddRemove.h"
#include "qv/eventhooks/EventDocumentOpenClose.h"
#include "qv/eventhooks/EventDraggableSnap.h"
#include "qv/eventhooks/EventHotspotFlash.h"
#include "qv/eventhooks/EventHotspotInteract.h"
#include "qv/eventhooks/EventHotspotSelect.h"
#include "qv/eventhooks/EventInventoryAddRemove.h"
#include "qv/eventhooks/EventInventoryCombine.h"
#include "qv/eventhooks/EventInventoryInteract.h"
#include "qv/eventhooks/EventInventorySelect.h"
#include "qv/eventhooks/EventInventorySpawn.h"
#include "qv/eventhooks/EventMenuClick.h"
#include "qv/eventhooks/EventMenuHover.h"
#include "qv/eventhooks/EventMenuJournalPage.h"
#include "qv/eventhooks/EventMenuTurnOnOff.h"
#include "qv/eventhooks/EventMoveableGrab.h"
#include "qv/eventhooks/EventObjectiveSelect.h"
#include "qv/eventhooks/EventObjectiveUpdate.h"
#include "qv/eventhooks/EventOptionsLanguage.h"
#include "qv/eventhooks/EventOptionsSubtitles.h"
#include "qv/eventhooks/EventOptionsVolume.h"
#include "qv/eventhooks/EventPlayerSet.h"
#include "qv/eventhooks/EventPointClick.h"
#include "qv/eventhooks/EventQTE.h"
#include "qv/eventhooks/EventRunner.h"
#include "qv/eventhooks/EventSaveLoad.h"
#include "qv/eventhooks/EventSaveProfile.h"
#include "qv/eventhooks/EventSaveSave.h"
#include "qv/eventhooks/EventSceneCompletePreload.h"
#include "qv/eventhooks/EventSceneSwitch.h"
#include "qv/eventhooks/EventSpeechStart.h"
#include "qv/eventhooks/EventVariableChange.h"
#include "qv/inventory/Container.h"
#include "qv/sceneobjects/DragBase.h"
#include "qv/sceneobjects/DragTrack.h"
#include "qv/speech/Conversation.h"
#include "qv/variables/Variables.h"

namespace QV {

// A new hook class needs its header included above and a line here; without the line, the registry
// gets no entry for it from this function. The entries run alphabetically, like the includes,
// which makes a gap easy to spot.
void RegisterEventhooksTypes() {
    // The language runs the initialiser of a local static once, on the first pass through this
    // line, and makes other threads that arrive meanwhile wait for it. That guards the whole list
    // with no separate flag or lock. If a registration threw, the static would stay uninitialised
    // and the next call would start again from the first entry.
    static const bool once = [] {
        // The template argument supplies the class and the string supplies the name it is found
        // by. The two are not tied together by the compiler, so renaming a class leaves its string
        // as it was, and data that uses the old name depends on that string staying.
        engine::TypeRegistry::Register<EventBeginGame>("EventBeginGame");
        engine::TypeRegistry::Register<EventCameraShake>("EventCameraShake");
        engine::TypeRegistry::Register<EventCameraSplitScreen>("EventCameraSplitScreen");
        engine::TypeRegistry::Register<EventCameraSwitch>("EventCameraSwitch");
        engine::TypeRegistry::Register<EventCharacterHoldObject>("EventCharacterHoldObject");
        engine::TypeRegistry::Register<EventContainerAddRemove>("EventContainerAddRemove");
        engine::TypeRegistry::Register<EventContainerOpenClose>("EventContainerOpenClose");
        engine::TypeRegistry::Register<EventConversationClick>("EventConversationClick");
        engine::TypeRegistry::Register<EventConversationStart>("EventConversationStart");
        engine::TypeRegistry::Register<EventDocumentAddRemove>("EventDocumentAddRemove");
        engine::TypeRegistry::Register<EventDocumentOpenClose>("EventDocumentOpenClose");
        engine::TypeRegistry::Register<EventDraggableSnap>("EventDraggableSnap");
        engine::TypeRegistry::Register<EventHotspotFlash>("EventHotspotFlash");
        engine::TypeRegistry::Register<EventHotspotInteract>("EventHotspotInteract");
        engine::TypeRegistry::Register<EventHotspotSelect>("EventHotspotSelect");
        engine::TypeRegistry::Register<EventInventoryAddRemove>("EventInventoryAddRemove");
        engine::TypeRegistry::Register<EventInventoryCombine>("EventInventoryCombine");
        engine::TypeRegistry::Register<EventInventoryInteract>("EventInventoryInteract");
        engine::TypeRegistry::Register<EventInventorySelect>("EventInventorySelect");
        engine::TypeRegistry::Register<EventInventorySpawn>("EventInventorySpawn");
        engine::TypeRegistry::Register<EventMenuClick>("EventMenuClick");
        engine::TypeRegistry::Register<EventMenuHover>("EventMenuHover");
        engine::TypeRegistry::Register<EventMenuJournalPage>("EventMenuJournalPage");
        engine::TypeRegistry::Register<EventMenuTurnOnOff>("EventMenuTurnOnOff");
        engine::TypeRegistry::Register<EventMoveableGrab>("EventMoveableGrab");
        engine::TypeRegistry::Register<EventObjectiveSelect>("EventObjectiveSelect");
        engine::TypeRegistry::Register<EventObjectiveUpdate>("EventObjectiveUpdate");
        engine::TypeRegistry::Register<EventOptionsLanguage>("EventOptionsLanguage");
        engine::TypeRegistry::Register<EventOptionsSubtitles>("EventOptionsSubtitles");
        engine::TypeRegistry::Register<EventOptionsVolume>("EventOptionsVolume");
        engine::TypeRegistry::Register<EventPlayerSet>("EventPlayerSet");
        engine::TypeRegistry::Register<EventPointClick>("EventPointClick");
        engine::TypeRegistry::Register<EventQTE>("EventQTE");
        // The runner is the one entry here that is not a kind of hook; it shares the list because
        // scenes name it by type as well.
        engine::TypeRegistry::Register<EventRunner>("EventRunner");
        engine::TypeRegistry::Register<EventSaveLoad>("EventSaveLoad");
        engine::TypeRegistry::Register<EventSaveProfile>("EventSaveProfile");
        engine::TypeRegistry::Register<EventSaveSave>("EventSaveSave");
        engine::TypeRegistry::Register<EventSceneCompletePreload>("EventSceneCompletePreload");
        // Before or after, and the loading cause, are fields of the hook, so one entry serves all
        // their combinations.
        engine::TypeRegistry::Register<EventSceneSwitch>("EventSceneSwitch");
        // This type has two editor names, for start and stop, but a single registered name; the
        // fields tell the variants apart.
        engine::TypeRegistry::Register<EventSpeechStart>("EventSpeechStart");
        // EventVariableChange.h only forward-declares Variables, the type its reference points to.
        // The include of Variables.h above puts the full type in view where the registration
        // template is instantiated.
        engine::TypeRegistry::Register<EventVariableChange>("EventVariableChange");
        // The value has no meaning; the static just needs something to be initialised with, and
        // the cast below marks it as deliberately unused.
        return true;
    }();
    (void)once;
}

}  // namespace QV
