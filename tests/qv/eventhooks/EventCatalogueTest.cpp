// Every hook kind, one table: the event raised (through its dispatcher), the hook's mode and
// filters, and whether its asset runs and with which values.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "qv/cameras/MainCamera.h"
#include "qv/control/Button.h"
#include "qv/control/QTEType.h"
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
#include "qv/eventhooks/EventSaveLoad.h"
#include "qv/eventhooks/EventSaveProfile.h"
#include "qv/eventhooks/EventSaveSave.h"
#include "qv/eventhooks/EventSceneCompletePreload.h"
#include "qv/eventhooks/EventSceneSwitch.h"
#include "qv/eventhooks/EventSpeechStart.h"
#include "qv/eventhooks/EventVariableChange.h"
#include "qv/inventory/DocumentInstance.h"
#include "qv/inventory/InvCollection.h"
#include "qv/inventory/InvInstance.h"
#include "qv/inventory/RuntimeInventory.h"
#include "qv/inventory/RuntimeObjectives.h"
#include "qv/menus/Menu.h"
#include "qv/menus/elements/MenuElement.h"
#include "qv/save/SaveFile.h"
#include "qv/save/SaveSystem.h"
#include "qv/sceneobjects/TrackSnapData.h"
#include "qv/speech/Speech.h"
#include "qv/variables/GlobalVariables.h"
#include "qv/variables/LocalVariables.h"
#include "tests/qv/eventhooks/HookFixture.h"

namespace QV::hooktest {
namespace {

// What a row raises with: the subjects, and stand-ins for what the scene does not hold.
struct World {
    // A reference to the fixture's subjects, so a World must not outlive the test that made it.
    Subjects& s;
    // Points at the runtime inventory's own collection and does not own it. Hooks about the
    // player's items are expected to accept this collection and refuse the one below.
    InvCollection* playerItems;
    InvCollection otherItems;
    // Built with item ID 0, which is a real item and not a sign of "none". The rows filter on it,
    // so a test for zero meaning unset would break them. Its second number is 1, yet a row that
    // raises with amount 2 expects Amount=2, so the amount comes from the event.
    InvInstance key{0, 1};
    InvInstance lampItem{1, 1};
    DocumentInstance letter{2};
    // Made with ID 2 like the letter, but its document is cleared in the constructor. It stands
    // for an instance whose document is gone, which hooks report as -1.
    DocumentInstance blank{2};
    Menu pause;
    MenuElement quit;
    Button look;
    TrackSnapData region;
    SaveFile saveFile;

    // Needs a started game, since the runtime inventory is dereferenced on the first line.
    explicit World(Subjects& subjects) : s(subjects) {
        playerItems = KickStarter::runtimeInventory()->playerInvCollection.get();
        blank.document = nullptr;
        // The names that hooks filter on and pass along are these titles.
        pause.title = "Pause";
        quit.title = "Quit";
        look.iconID = 3;
        region.id = 4;
        // Differs from the ID 1 passed with the load and save events, so the rows can tell whether
        // the file's ID or the argument was used.
        saveFile.saveID = 6;
    }
};

using MakeHook = std::function<std::unique_ptr<EventBase>(Subjects&)>;
using Raise = std::function<void(World&)>;

struct HookCase {
    const char* name;
    MakeHook make;
    // Gets the World rather than the subjects alone. The test calls it twice, once with the hook
    // registered and once without, so it has to leave shared state as it found it or set it
    // afresh.
    Raise raise;
    // The values the run saw, or empty when the asset does not run.
    const char* ran;
};

// The hook type is given explicitly, which lets the rows write their setters as generic lambdas:
// Make fixes auto& to the named Hook&.
template <class Hook>
MakeHook Make(std::function<void(Hook&, Subjects&)> set = nullptr) {
    // Holds its own copy of the setter, because the table keeps the factory long after this call
    // has returned.
    return [set](Subjects& s) -> std::unique_ptr<EventBase> {
        auto hook = std::make_unique<Hook>();
        // Rows without a setter test the defaults, which include a mode as well as empty filters.
        if (set) set(*hook, s);
        return hook;
    };
}

using CameraSplit = EventCameraSplitScreen::StartStop;
using HoldDrop = EventCharacterHoldObject::HoldDrop;
using ContainerMode = EventContainerAddRemove::AddRemove;
using OpenClose = EventContainerOpenClose::OpenClose;
using StartEnd = EventConversationStart::StartEnd;
using DocumentMode = EventDocumentAddRemove::AddRemove;
using DocumentOpen = EventDocumentOpenClose::OpenClose;
using ItemMode = EventInventoryAddRemove::AddRemove;
using SelectMode = EventInventorySelect::SelectDeselect;
using JournalMode = EventMenuJournalPage::AddRemove;
using GrabDrop = EventMoveableGrab::GrabDrop;
using VolumeType = EventOptionsVolume::VolumeType;
using Qte = EventQTE::QteCondition;
using BeforeAfter = EventSceneSwitch::BeforeAfter;
using DueToSave = EventSceneSwitch::DueToLoadingSave;
using SpeakerType = EventSpeechStart::SpeakerType;
using SpeechMode = EventSpeechStart::StartStop;

// Covers the additions, where the collection and the item are what varies. The World is not used;
// removals and selections call the event directly.
void Add(World&, InvCollection* collection, InvInstance& item, int amount) {
    EventManager::Call_OnChangeInventory(collection, &item, InventoryEventType::Add, amount);
}

const std::vector<HookCase>& Cases() {
    // Built on the first call and kept for the rest of the program. That is sound because the
    // lambdas capture nothing from a test: subjects and World come in as arguments.
    static const std::vector<HookCase> cases = {
        {"BeginGame", Make<EventBeginGame>(), [](World&) { EventManager::Call_OnBeginGame(); },
         "(no values)"},

        {"CameraShake_AnyCamera", Make<EventCameraShake>(),
         [](World&) { EventManager::Call_OnShakeCamera(2.0f, 0.5f); }, "Duration=0.5"},
        {"CameraShake_WhileItsCameraIsAttached",
         Make<EventCameraShake>([](auto& h, Subjects& s) { h.camera = s.camA; }),
         [](World& w) {
             // The shake event carries no camera, only two numbers, so the hook has to compare its
             // filter with the camera attached to the main camera. The row attaches it first.
             KickStarter::mainCamera()->_attachedCamera = w.s.camA;
             EventManager::Call_OnShakeCamera(2.0f, 0.5f);
         },
         "Duration=0.5"},
        {"CameraShake_OtherCameraAttached",
         Make<EventCameraShake>([](auto& h, Subjects& s) { h.camera = s.camB; }),
         [](World& w) {
             // Attaches CamA again instead of relying on the row before, so the row holds when the
             // order changes. The hook wants CamB and stays silent.
             KickStarter::mainCamera()->_attachedCamera = w.s.camA;
             EventManager::Call_OnShakeCamera(2.0f, 0.5f);
         },
         ""},

        {"SplitScreen_StartOfItsCamera",
         Make<EventCameraSplitScreen>([](auto& h, Subjects& s) { h.camera = s.camA; }),
         [](World& w) {
             // Five values go into the event, but the hook passes on the camera alone.
             EventManager::Call_OnCameraSplitScreenStart(
                 w.s.camA, CameraSplitOrientation::Horizontal, 0.5f, 0.5f, true);
         },
         "Camera=CamA"},
        {"SplitScreen_StartHookOnStop", Make<EventCameraSplitScreen>(),
         [](World& w) { EventManager::Call_OnCameraSplitScreenStop(w.s.camA); }, ""},
        {"SplitScreen_StopOfAnotherCamera",
         Make<EventCameraSplitScreen>([](auto& h, Subjects& s) {
             // The mode matches the event here, so the camera filter is the one reason the asset
             // stays idle. The row above tests the mode in the same way.
             h.camera = s.camA;
             h.startStop = CameraSplit::Stop;
         }),
         [](World& w) { EventManager::Call_OnCameraSplitScreenStop(w.s.camB); }, ""},

        {"CameraSwitch_ToItsCamera",
         Make<EventCameraSwitch>([](auto& h, Subjects& s) { h.camera = s.camB; }),
         [](World& w) { EventManager::Call_OnSwitchCamera(w.s.camA, w.s.camB, 1.5f); },
         "Camera=CamB; Transition time=1.5"},
        {"CameraSwitch_FromItsCamera",
         Make<EventCameraSwitch>([](auto& h, Subjects& s) { h.camera = s.camA; }),
         [](World& w) { EventManager::Call_OnSwitchCamera(w.s.camA, w.s.camB, 1.5f); }, ""},

        {"HoldObject_AnyCharacter", Make<EventCharacterHoldObject>(),
         [](World& w) {
             // Reaches the hook with default settings, so any character passes. Hand::Right
             // becomes 1 in the third parameter.
             EventManager::Call_OnCharacterHoldObject(w.s.bob, w.s.lamp->gameObject(),
                                                      Hand::Right);
         },
         "Character=Bob; Held object=Lamp; In right hand?=1"},
        {"HoldObject_HookOnDrop", Make<EventCharacterHoldObject>(),
         [](World& w) {
             // The same character and object as in the row above, sent through the drop event. The
             // hook is in its default hold mode, so nothing runs.
             EventManager::Call_OnCharacterDropObject(w.s.bob, w.s.lamp->gameObject(),
                                                      Hand::Right);
         },
         ""},
        {"DropObject_ByThePlayer",
         Make<EventCharacterHoldObject>([](auto& h, Subjects& s) {
             // Both filters are set and contradict each other: the event is about Hero, not Bob.
             // The run shows that the flag decides and the character field is left out of the
             // comparison.
             h.isPlayer = true;
             h.character = s.bob;  // ignored for the player
             h.holdDrop = HoldDrop::Drop;
         }),
         [](World& w) {
             // A null object does not stop the run; the parameter simply shows none. Hand::Left
             // gives 0.
             EventManager::Call_OnCharacterDropObject(w.s.hero, nullptr, Hand::Left);
         },
         "Character=Hero; Held object=none; In right hand?=0"},
        {"DropObject_PlayerHookOnAnotherCharacter",
         Make<EventCharacterHoldObject>([](auto& h, Subjects&) {
             h.isPlayer = true;
             h.holdDrop = HoldDrop::Drop;
         }),
         [](World& w) {
             // Bob is not the active player, so the player flag rejects him even though no
             // character filter is set.
             EventManager::Call_OnCharacterDropObject(w.s.bob, nullptr, Hand::Left);
         },
         ""},
        {"HoldObject_OtherCharacter",
         Make<EventCharacterHoldObject>([](auto& h, Subjects& s) { h.character = s.ann; }),
         [](World& w) {
             EventManager::Call_OnCharacterHoldObject(w.s.bob, nullptr, Hand::Left);
         },
         ""},

        {"ContainerRemove_FromItsContainer",
         Make<EventContainerAddRemove>([](auto& h, Subjects& s) {
             // The container is matched through its collection, since the inventory event carries
             // a collection and no container.
             h.container = s.chest;
             h.addRemove = ContainerMode::Remove;
         }),
         [](World& w) {
             // The hook turns the collection back into its container, so Chest is passed along
             // rather than the collection. The amount is left out, as this hook does not offer
             // one.
             EventManager::Call_OnChangeInventory(w.s.chest->invCollection.get(), &w.lampItem,
                                                  InventoryEventType::Remove);
         },
         "Container=Chest; Inventory item=1"},
        {"ContainerAdd_ToAnotherContainer",
         Make<EventContainerAddRemove>([](auto& h, Subjects& s) { h.container = s.chest; }),
         [](World& w) { Add(w, w.s.trunk->invCollection.get(), w.key, 1); }, ""},
        {"ContainerAdd_HookOnRemove", Make<EventContainerAddRemove>(),
         [](World& w) {
             // An addition hook and a removal event from a real container: only the mode differs.
             EventManager::Call_OnChangeInventory(w.s.chest->invCollection.get(), &w.key,
                                                  InventoryEventType::Remove);
         },
         ""},

        {"ContainerClose",
         Make<EventContainerOpenClose>([](auto& h, Subjects&) { h.openClose = OpenClose::Close; }),
         [](World& w) { EventManager::Call_OnContainerOpenClose(w.s.trunk, false); },
         "Container=Trunk"},
        {"ContainerOpen_OtherContainer",
         Make<EventContainerOpenClose>([](auto& h, Subjects& s) { h.container = s.chest; }),
         [](World& w) { EventManager::Call_OnContainerOpenClose(w.s.trunk, true); }, ""},

        {"ConversationClick_ItsConversation",
         Make<EventConversationClick>([](auto& h, Subjects& s) { h.conversation = s.chat; }),
         [](World& w) { EventManager::Call_OnClickConversation(w.s.chat, 2); },
         "Conversation=Chat"},
        {"ConversationClick_OtherConversation",
         Make<EventConversationClick>([](auto& h, Subjects& s) { h.conversation = s.talk; }),
         [](World& w) { EventManager::Call_OnClickConversation(w.s.chat, 2); }, ""},
        {"ConversationEnd",
         Make<EventConversationStart>([](auto& h, Subjects&) { h.startEnd = StartEnd::End; }),
         [](World& w) { EventManager::Call_OnEndConversation(w.s.talk); }, "Conversation=Talk"},
        {"ConversationEnd_HookOnStart",
         Make<EventConversationStart>([](auto& h, Subjects&) { h.startEnd = StartEnd::End; }),
         [](World& w) { EventManager::Call_OnStartConversation(w.s.talk); }, ""},

        {"DocumentAdd_ItsDocument",
         Make<EventDocumentAddRemove>([](auto& h, Subjects&) { h.documentID = 2; }),
         [](World& w) { EventManager::Call_OnAddRemoveDocument(&w.letter, true); },
         "Document=2"},
        {"DocumentAdd_OtherDocument",
         Make<EventDocumentAddRemove>([](auto& h, Subjects&) { h.documentID = 5; }),
         [](World& w) { EventManager::Call_OnAddRemoveDocument(&w.letter, true); }, ""},
        {"DocumentRemove_WithoutDocumentUnfiltered",
         Make<EventDocumentAddRemove>(
             [](auto& h, Subjects&) { h.addRemove = DocumentMode::Remove; }),
         [](World& w) { EventManager::Call_OnAddRemoveDocument(&w.blank, false); },
         "Document=-1"},
        {"DocumentAdd_WithoutDocumentFiltered",
         Make<EventDocumentAddRemove>([](auto& h, Subjects&) { h.documentID = 2; }),
         [](World& w) { EventManager::Call_OnAddRemoveDocument(&w.blank, true); }, ""},
        {"DocumentClose",
         Make<EventDocumentOpenClose>([](auto& h, Subjects&) {
             // Mode and document both match, unlike in the next row, where the default open mode
             // meets a close event.
             h.openClose = DocumentOpen::Close;
             h.documentID = 2;
         }),
         [](World& w) { EventManager::Call_OnHandleDocument(&w.letter, false); }, "Document=2"},
        {"DocumentOpen_HookOnClose", Make<EventDocumentOpenClose>(),
         [](World& w) { EventManager::Call_OnHandleDocument(&w.letter, false); }, ""},

        {"DraggableSnap_ItsDraggableAndTrack",
         Make<EventDraggableSnap>([](auto& h, Subjects& s) {
             // Both filters have to match. The next row names another track and leaves the
             // draggable open, and that alone is enough to reject the event.
             h.draggable = s.crate;
             h.dragTrack = s.rail;
         }),
         [](World& w) { EventManager::Call_OnDraggableSnap(w.s.crate, w.s.rail, &w.region); },
         "Draggable=Crate; Track=Rail; Region ID=4"},
        {"DraggableSnap_OtherTrack",
         Make<EventDraggableSnap>([](auto& h, Subjects& s) { h.dragTrack = s.slot; }),
         [](World& w) { EventManager::Call_OnDraggableSnap(w.s.crate, w.s.rail, &w.region); },
         ""},

        {"HotspotFlash", Make<EventHotspotFlash>(),
         [](World&) { EventManager::Call_OnHotspotsFlash(); }, "(no values)"},
        {"HotspotInteract_WithButton", Make<EventHotspotInteract>(),
         [](World& w) { EventManager::Call_OnInteractHotspot(w.s.door, &w.look); },
         "Hotspot=Door; Icon ID=3"},
        {"HotspotInteract_WithoutButton",
         Make<EventHotspotInteract>([](auto& h, Subjects& s) { h.hotspot = s.door; }),
         [](World& w) { EventManager::Call_OnInteractHotspot(w.s.door, nullptr); },
         "Hotspot=Door; Icon ID=-1"},
        {"HotspotInteract_OtherHotspot",
         Make<EventHotspotInteract>([](auto& h, Subjects& s) { h.hotspot = s.gate; }),
         [](World& w) { EventManager::Call_OnInteractHotspot(w.s.door, &w.look); }, ""},
        {"HotspotSelect",
         Make<EventHotspotSelect>([](auto& h, Subjects&) { h.onSelect = true; }),
         [](World& w) { EventManager::Call_OnChangeHotspot(w.s.gate, true); }, "Hotspot=Gate"},
        {"HotspotDeselect_HookOnSelect", Make<EventHotspotSelect>(),
         [](World& w) { EventManager::Call_OnChangeHotspot(w.s.gate, true); }, ""},
        {"HotspotDeselect", Make<EventHotspotSelect>(),
         [](World& w) { EventManager::Call_OnChangeHotspot(w.s.gate, false); }, "Hotspot=Gate"},

        {"InventoryAdd_ToThePlayer", Make<EventInventoryAddRemove>(),
         [](World& w) { Add(w, w.playerItems, w.key, 2); }, "Inventory item=0; Amount=2"},
        {"InventoryAdd_OtherItem",
         Make<EventInventoryAddRemove>([](auto& h, Subjects&) { h.itemID = 1; }),
         [](World& w) { Add(w, w.playerItems, w.key, 2); }, ""},
        {"InventoryAdd_ToAnotherCollection", Make<EventInventoryAddRemove>(),
         [](World& w) {
             // Two different outsiders in one row, a loose collection and a chest's. The expected
             // text is empty, so either of them running the hook would fail the row.
             Add(w, &w.otherItems, w.key, 1);
             Add(w, w.s.chest->invCollection.get(), w.key, 1);
         },
         ""},
        {"InventoryAdd_WhileASaveIsApplied", Make<EventInventoryAddRemove>(),
         [](World& w) {
             // While the flag is up an addition does not run the hook, so items restored from a
             // save do not count as picked up. It is lowered again because the save system is
             // shared and the later rows expect normal play.
             KickStarter::saveSystem()->IsInitialisingAfterLoad(true);
             Add(w, w.playerItems, w.key, 1);
             KickStarter::saveSystem()->IsInitialisingAfterLoad(false);
         },
         ""},
        {"InventoryRemove_WhileASaveIsApplied",
         Make<EventInventoryAddRemove>(
             [](auto& h, Subjects&) { h.addRemove = ItemMode::Remove; }),
         [](World& w) {
             // Sets the same flag as the row above but expects a run: the restriction applies to
             // additions and not to removals.
             KickStarter::saveSystem()->IsInitialisingAfterLoad(true);
             EventManager::Call_OnChangeInventory(w.playerItems, &w.lampItem,
                                                  InventoryEventType::Remove, 1);
             KickStarter::saveSystem()->IsInitialisingAfterLoad(false);
         },
         "Inventory item=1; Amount=1"},
        {"InventoryRemove_FromAnotherCollection",
         Make<EventInventoryAddRemove>(
             [](auto& h, Subjects&) { h.addRemove = ItemMode::Remove; }),
         [](World& w) {
             // Shows that the limit to the player's collection holds for removals too.
             EventManager::Call_OnChangeInventory(&w.otherItems, &w.lampItem,
                                                  InventoryEventType::Remove, 1);
         },
         ""},

        {"InventoryCombine_ItsItemFirst",
         Make<EventInventoryCombine>([](auto& h, Subjects&) { h.itemID = 0; }),
         [](World& w) { EventManager::Call_OnCombineInventory(&w.key, &w.lampItem); },
         "Inventory item A=0; Inventory item B=1"},
        {"InventoryCombine_ItsItemSecond",
         Make<EventInventoryCombine>([](auto& h, Subjects&) { h.itemID = 1; }),
         [](World& w) { EventManager::Call_OnCombineInventory(&w.key, &w.lampItem); }, ""},
        {"InventoryInteract", Make<EventInventoryInteract>(),
         [](World& w) { EventManager::Call_OnUseInventory(&w.lampItem, 5); },
         "Inventory item=1; Icon ID=5"},
        {"InventorySelect_InAnyCollection",
         Make<EventInventorySelect>([](auto& h, Subjects&) { h.itemID = 0; }),
         [](World& w) {
             // Unlike the add and remove hook, selection does not ask whose collection it is; the
             // loose collection passes.
             EventManager::Call_OnChangeInventory(&w.otherItems, &w.key,
                                                  InventoryEventType::Select);
         },
         "Inventory item=0"},
        {"InventoryDeselect_WithoutCollection",
         Make<EventInventorySelect>(
             [](auto& h, Subjects&) { h.selectDeselect = SelectMode::Deselect; }),
         [](World& w) {
             // Even a null collection is accepted, so the hook must not dereference it.
             EventManager::Call_OnChangeInventory(nullptr, &w.key, InventoryEventType::Deselect);
         },
         "Inventory item=0"},
        {"InventoryDeselect_HookOnSelect",
         Make<EventInventorySelect>(
             [](auto& h, Subjects&) { h.selectDeselect = SelectMode::Deselect; }),
         [](World& w) {
             // A matching item and the player's own collection, but the wrong event type, so the
             // mode rejects it.
             EventManager::Call_OnChangeInventory(w.playerItems, &w.key,
                                                  InventoryEventType::Select);
         },
         ""},
        {"InventorySpawn", Make<EventInventorySpawn>(),
         [](World& w) { EventManager::Call_OnInventorySpawn(&w.key, w.s.lamp); },
         "Inventory item=0; Spawned object=Lamp"},

        {"MenuClick_AnyMenu", Make<EventMenuClick>(),
         [](World& w) { EventManager::Call_OnMenuElementClick(&w.pause, &w.quit, 2, 0); },
         "Menu name='Pause'; Element name='Quit'; Slot index=2"},
        {"MenuClick_ElementNameWithoutMenuName",
         Make<EventMenuClick>([](auto& h, Subjects&) { h.elementName = "Resume"; }),
         [](World& w) { EventManager::Call_OnMenuElementClick(&w.pause, &w.quit, 0, 0); },
         "Menu name='Pause'; Element name='Quit'; Slot index=0"},
        {"MenuClick_OtherElementOfItsMenu",
         Make<EventMenuClick>([](auto& h, Subjects&) {
             // The menu matches and the element does not. The row above has an element name
             // without a menu name, and there the element is ignored and the asset runs.
             h.menuName = "Pause";
             h.elementName = "Resume";
         }),
         [](World& w) { EventManager::Call_OnMenuElementClick(&w.pause, &w.quit, 0, 0); }, ""},
        {"MenuClick_OtherMenu",
         Make<EventMenuClick>([](auto& h, Subjects&) { h.menuName = "Inventory"; }),
         [](World& w) { EventManager::Call_OnMenuElementClick(&w.pause, &w.quit, 0, 0); }, ""},
        {"MenuHover_MenuWithoutElement",
         Make<EventMenuHover>([](auto& h, Subjects&) { h.menuName = "Pause"; }),
         [](World& w) { EventManager::Call_OnMouseOverMenuElement(&w.pause, nullptr, 1); },
         "Menu name='Pause'; Element name=''; Slot index=1"},
        {"MenuHover_NamedElementNeedsAnElement",
         Make<EventMenuHover>([](auto& h, Subjects&) {
             // The event brings the right menu with a null element. A hook that names an element
             // cannot match that, and has to find out without reading the missing title. With the
             // menu name alone, as in the row above, the asset runs and the element name is empty.
             h.menuName = "Pause";
             h.elementName = "Quit";
         }),
         [](World& w) { EventManager::Call_OnMouseOverMenuElement(&w.pause, nullptr, 1); }, ""},
        {"JournalPageRemove",
         Make<EventMenuJournalPage>([](auto& h, Subjects&) { h.addRemove = JournalMode::Remove; }),
         [](World&) { EventManager::Call_OnModifyJournalPage(nullptr, nullptr, 0, false); },
         "(no values)"},
        {"JournalPageAdd_HookOnRemove", Make<EventMenuJournalPage>(),
         [](World&) { EventManager::Call_OnModifyJournalPage(nullptr, nullptr, 0, false); }, ""},
        {"MenuTurnOff_ItsMenu",
         Make<EventMenuTurnOnOff>([](auto& h, Subjects&) {
             // The event brings the menu itself; the hook compares its title with this name and
             // passes the title on.
             h.onOff = QV_OnOff::Off;
             h.menuName = "Pause";
         }),
         [](World& w) { EventManager::Call_OnMenuTurnOff(&w.pause, true); },
         "Menu name='Pause'"},
        {"MenuTurnOn_HookOnOff", Make<EventMenuTurnOnOff>(),
         [](World& w) { EventManager::Call_OnMenuTurnOff(&w.pause, true); }, ""},

        {"MoveableDrop",
         Make<EventMoveableGrab>([](auto& h, Subjects& s) {
             // Names both the mode and the object, while the next row leaves the mode at its
             // default and is not run by the same drop.
             h.grabDrop = GrabDrop::Dropped;
             h.draggable = s.box;
         }),
         [](World& w) { EventManager::Call_OnDropMoveable(w.s.box); }, "Draggable=Box"},
        {"MoveableGrab_HookOnDrop", Make<EventMoveableGrab>(),
         [](World& w) { EventManager::Call_OnDropMoveable(w.s.box); }, ""},

        {"ObjectiveSelect_ItsObjective",
         Make<EventObjectiveSelect>([](auto& h, Subjects&) { h.objectiveID = 3; }),
         [](World&) {
             // Goes through the runtime objectives rather than raising the event directly, so the
             // hook sees what a real selection sends.
             RuntimeObjectives* objectives = KickStarter::runtimeObjectives();
             // Gives the objective a state before it is selected. The row expects exactly one run,
             // so neither this change nor the cancelling counts as a selection.
             objectives->SetObjectiveState(3, 0);
             objectives->SelectObjective(3);
             // Drops the objective again, so that the second raise and the rows that follow start
             // without it.
             objectives->CancelObjective(3);
         },
         "Objective=3"},
        {"ObjectiveSelect_OtherObjective",
         Make<EventObjectiveSelect>([](auto& h, Subjects&) { h.objectiveID = 4; }),
         [](World&) {
             // The same steps as in the row above, this time with a hook that waits for objective
             // 4. Objective 3 is still cancelled at the end for the sake of what follows.
             RuntimeObjectives* objectives = KickStarter::runtimeObjectives();
             objectives->SetObjectiveState(3, 0);
             objectives->SelectObjective(3);
             objectives->CancelObjective(3);
         },
         ""},

        {"Language", Make<EventOptionsLanguage>(),
         [](World&) { EventManager::Call_OnChangeLanguage(1); }, "Language=1"},
        {"Subtitles", Make<EventOptionsSubtitles>(),
         [](World&) { EventManager::Call_OnChangeSubtitles(false); }, "Subtitles on=0"},
        {"Volume_Music", Make<EventOptionsVolume>(),
         [](World&) { EventManager::Call_OnChangeVolume(SoundType::Music, 0.25f); },
         "Volume=0.25"},
        // SFX is numbered as Music is among the volume types: names are compared.
        {"Volume_MusicHookOnSFX", Make<EventOptionsVolume>(),
         [](World&) { EventManager::Call_OnChangeVolume(SoundType::SFX, 0.25f); }, ""},
        {"Volume_OtherMatchesNone",
         Make<EventOptionsVolume>(
             [](auto& h, Subjects&) { h.volumeType = VolumeType::Speech; }),
         [](World&) { EventManager::Call_OnChangeVolume(SoundType::Other, 0.25f); }, ""},
        {"Volume_Speech",
         Make<EventOptionsVolume>(
             [](auto& h, Subjects&) { h.volumeType = VolumeType::Speech; }),
         [](World&) { EventManager::Call_OnChangeVolume(SoundType::Speech, 1.0f); },
         "Volume=1"},

        {"PlayerSet", Make<EventPlayerSet>(),
         [](World& w) { EventManager::Call_OnPlayerSpawn(w.s.hero); }, "Player=Hero"},
        {"PointClick_PassesTheLastPoint", Make<EventPointClick>(),
         [](World&) {
             // The middle point differs from the last, so (1, 2, 3) in the result shows that the
             // end of the path is passed and not its next stop.
             EventManager::Call_OnPointAndClick(
                 std::vector<engine::Vector3>{{0, 0, 0}, {5, 5, 0}, {1, 2, 3}}, true);
         },
         "Destination=(1, 2, 3); Is running=1"},
        {"PointClick_OnePointIsNoPath", Make<EventPointClick>(),
         [](World&) {
             // A list with a single point runs nothing, although the same point ends the longer
             // path above.
             EventManager::Call_OnPointAndClick(std::vector<engine::Vector3>{{1, 2, 3}}, false);
         },
         ""},

        {"QTEBegin", Make<EventQTE>(),
         [](World&) { EventManager::Call_OnQTEBegin(QTEType::ButtonMash, "Jump", 2.0f); },
         "(no values)"},
        {"QTEWin", Make<EventQTE>([](auto& h, Subjects&) { h.qteCondition = Qte::Win; }),
         [](World&) { EventManager::Call_OnQTEEnd(QTEType::HoldKey, true); }, "(no values)"},
        {"QTELose_HookOnWin",
         Make<EventQTE>([](auto& h, Subjects&) { h.qteCondition = Qte::Lose; }),
         [](World&) { EventManager::Call_OnQTEEnd(QTEType::HoldKey, true); }, ""},

        {"LoadBefore_TheFilesID", Make<EventSaveLoad>(),
         [](World& w) { EventManager::Call_OnLoad(FileAccessState::Before, 1, &w.saveFile); },
         "Save ID=6"},
        {"LoadAfter",
         Make<EventSaveLoad>(
             [](auto& h, Subjects&) { h.fileAccessState = FileAccessState::After; }),
         [](World&) { EventManager::Call_OnLoad(FileAccessState::After, 7, nullptr); },
         "Save ID=7"},
        {"LoadFail_HookOnAfter",
         Make<EventSaveLoad>(
             [](auto& h, Subjects&) { h.fileAccessState = FileAccessState::Fail; }),
         [](World&) { EventManager::Call_OnLoad(FileAccessState::After, 7, nullptr); }, ""},
        {"SaveAfter_TheFilesID",
         Make<EventSaveSave>(
             [](auto& h, Subjects&) { h.fileAccessState = FileAccessState::After; }),
         [](World& w) { EventManager::Call_OnSave(FileAccessState::After, 1, &w.saveFile); },
         "Save ID=6"},
        {"SaveFail",
         Make<EventSaveSave>(
             [](auto& h, Subjects&) { h.fileAccessState = FileAccessState::Fail; }),
         [](World&) { EventManager::Call_OnSave(FileAccessState::Fail, 2, nullptr); },
         "Save ID=2"},
        {"SaveBefore_HookOnFail", Make<EventSaveSave>(),
         [](World&) { EventManager::Call_OnSave(FileAccessState::Fail, 2, nullptr); }, ""},
        {"SwitchProfile", Make<EventSaveProfile>(),
         [](World&) { EventManager::Call_OnSwitchProfile(2); }, "Profile ID=2"},

        {"ScenePreloaded", Make<EventSceneCompletePreload>(),
         [](World&) { EventManager::Call_OnCompleteScenePreload("Vault"); },
         "Scene name='Vault'"},
        {"SceneBefore_DuringPlay", Make<EventSceneSwitch>(),
         [](World&) { EventManager::Call_OnBeforeChangeScene("Vault"); },
         "Scene name='Vault'"},
        {"SceneBefore_LoadingHookDuringPlay",
         Make<EventSceneSwitch>(
             [](auto& h, Subjects&) { h.dueToLoadingSave = DueToSave::Yes; }),
         [](World&) { EventManager::Call_OnBeforeChangeScene("Vault"); }, ""},
        {"SceneBefore_WhileLoading",
         Make<EventSceneSwitch>(
             [](auto& h, Subjects&) { h.dueToLoadingSave = DueToSave::Yes; }),
         [](World&) {
             // The event before a scene change carries just the scene's name, so the hook reads
             // the cause from the save system. InNewScene makes it count as loading.
             KickStarter::saveSystem()->loadingGame = LoadingGame::InNewScene;
             EventManager::Call_OnBeforeChangeScene("Vault");
             // Put back to No because the save system is shared; left as it was, the later rows
             // would look like loading.
             KickStarter::saveSystem()->loadingGame = LoadingGame::No;
         },
         "Scene name='Vault'"},
        {"SceneAfter_SwitchingPlayerIsPlay",
         Make<EventSceneSwitch>([](auto& h, Subjects&) { h.beforeAfter = BeforeAfter::After; }),
         [](World&) { EventManager::Call_OnAfterChangeScene(LoadingGame::JustSwitchingPlayer); },
         "Scene name='Main'"},
        {"SceneAfter_PlayHookAfterLoading",
         Make<EventSceneSwitch>([](auto& h, Subjects&) { h.beforeAfter = BeforeAfter::After; }),
         [](World&) { EventManager::Call_OnAfterChangeScene(LoadingGame::InSameScene); }, ""},
        {"SceneAfter_Either",
         Make<EventSceneSwitch>([](auto& h, Subjects&) {
             // Either lets a loading event through. The row before it, with the default cause,
             // refuses one. The event after a change brings the cause as its argument, and the
             // name passed is the scene that is now open.
             h.beforeAfter = BeforeAfter::After;
             h.dueToLoadingSave = DueToSave::Either;
         }),
         [](World&) { EventManager::Call_OnAfterChangeScene(LoadingGame::InNewScene); },
         "Scene name='Main'"},
        {"SceneBefore_HookOnAfter", Make<EventSceneSwitch>(),
         [](World&) { EventManager::Call_OnAfterChangeScene(LoadingGame::No); }, ""},

        {"SpeechStart_OfACharacter", Make<EventSpeechStart>(),
         [](World& w) {
             // The line lives just for this call, so a hook has to take the speaker out during the
             // event and must not keep the pointer.
             Speech line(w.s.bob, "Hello");
             EventManager::Call_OnStartSpeech(&line, w.s.bob, "Hello", -1);
         },
         "Speaker=Bob"},
        {"SpeechStart_CharacterHookOnNarration", Make<EventSpeechStart>(),
         [](World&) {
             // Built without a speaker, which is what makes it narration. The default hook waits
             // for a character and ignores it.
             Speech line("Once upon a time");
             EventManager::Call_OnStartSpeech(&line, nullptr, "Once upon a time", -1);
         },
         ""},
        {"SpeechStop_OfNarration",
         Make<EventSpeechStart>([](auto& h, Subjects&) {
             // A narrator hook has no speaker to offer, so its run shows no values where the
             // character hook passes Speaker.
             h.speakerType = SpeakerType::Narrator;
             h.startStop = SpeechMode::Stop;
         }),
         [](World&) {
             // The stop event gets a null speaker as well, and the hook has to cope with that.
             Speech line("The end");
             EventManager::Call_OnStopSpeech(&line, nullptr);
         },
         "(no values)"},
        {"SpeechStart_NarratorHookOnACharacter",
         Make<EventSpeechStart>(
             [](auto& h, Subjects&) { h.speakerType = SpeakerType::Narrator; }),
         [](World& w) {
             // The reverse of the character hook meeting narration: a line with a speaker does not
             // satisfy a narrator hook.
             Speech line(w.s.bob, "Hello");
             EventManager::Call_OnStartSpeech(&line, w.s.bob, "Hello", -1);
         },
         ""},

        {"VariableGlobal_Any", Make<EventVariableChange>(),
         [](World&) { EventManager::Call_OnVariableChange(GlobalVariables::GetVariable(1)); },
         "Global variable=1"},
        {"VariableGlobal_OtherID",
         Make<EventVariableChange>([](auto& h, Subjects&) { h.varID = 0; }),
         [](World&) { EventManager::Call_OnVariableChange(GlobalVariables::GetVariable(1)); },
         ""},
        // Only -1 means any.
        {"VariableGlobal_NegativeIDOtherThanMinusOne",
         Make<EventVariableChange>([](auto& h, Subjects&) { h.varID = -2; }),
         [](World&) { EventManager::Call_OnVariableChange(GlobalVariables::GetVariable(1)); },
         ""},
        {"VariableGlobal_HookOnALocal", Make<EventVariableChange>(),
         [](World&) { EventManager::Call_OnVariableChange(LocalVariables::GetVariable(5)); },
         ""},
        {"VariableLocal",
         Make<EventVariableChange>([](auto& h, Subjects&) {
             // Both the location and the ID have to match. The row above raises this same local
             // variable against the default Global location, and nothing runs.
             h.variableLocation = VariableLocation::Local;
             h.varID = 5;
         }),
         [](World&) { EventManager::Call_OnVariableChange(LocalVariables::GetVariable(5)); },
         "Local variable=5"},
        {"VariableLocal_HookOnAComponentVariable",
         Make<EventVariableChange>(
             [](auto& h, Subjects&) { h.variableLocation = VariableLocation::Local; }),
         [](World& w) { EventManager::Call_OnVariableChange(&w.s.shelf->vars[0]); }, ""},
        {"VariableComponent_Any",
         Make<EventVariableChange>(
             [](auto& h, Subjects&) { h.variableLocation = VariableLocation::Component; }),
         [](World& w) { EventManager::Call_OnVariableChange(&w.s.drawer->vars[0]); },
         "Component variable=Drawer:0"},
        {"VariableComponent_OfItsComponent",
         Make<EventVariableChange>([](auto& h, Subjects& s) {
             // Here the component and the ID both match. The variable is known by its place in
             // Shelf, hence Shelf:0.
             h.variableLocation = VariableLocation::Component;
             h.variables = s.shelf;
             h.varID = 0;
         }),
         [](World& w) { EventManager::Call_OnVariableChange(&w.s.shelf->vars[0]); },
         "Component variable=Shelf:0"},
        {"VariableComponent_OfAnotherComponent",
         Make<EventVariableChange>([](auto& h, Subjects& s) {
             // Leaves the ID open, so the component is the one thing that can reject Drawer's
             // variable.
             h.variableLocation = VariableLocation::Component;
             h.variables = s.shelf;
         }),
         [](World& w) { EventManager::Call_OnVariableChange(&w.s.drawer->vars[0]); }, ""},
        {"VariableComponent_HookOnGlobalAndLocal",
         Make<EventVariableChange>(
             [](auto& h, Subjects&) { h.variableLocation = VariableLocation::Component; }),
         [](World&) {
             // Raises one variable from each of the other two places. Neither belongs to a
             // component, so neither may run the hook.
             EventManager::Call_OnVariableChange(GlobalVariables::GetVariable(0));
             EventManager::Call_OnVariableChange(LocalVariables::GetVariable(5));
         },
         ""},
    };
    // Returns a reference to the static table, which stays valid after the call.
    return cases;
}

class HookCatalogue : public HookFixture {};

// All rows share one started game, so a row that leaves something changed can make a later one
// fail. Each pass makes its own hook and asset and checks the row twice, registered and
// unregistered.
TEST_F(HookCatalogue, EachKindRunsItsAssetOnlyForItsModeAndFilterWithTheEventsValues) {
    Start();
    // Made after the start because it reads the runtime inventory, and once for all rows, so
    // anything a raise changes in it lasts.
    World world(s);
    for (const HookCase& row : Cases()) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<EventBase> hook = row.make(s);
        // The asset has to be there before the event is raised, since a hook without one runs
        // nothing and every expected run would be missing.
        GiveAsset(*hook);
        runs.clear();
        // Clears the log next to the runs, so that Quiet() speaks for this row and not for the
        // ones before it.
        game.log().Clear();
        hook->Register();
        row.raise(world);
        // Done before the checks, so a failed expectation cannot leave the hook listening during
        // the next row.
        hook->Unregister();
        // An empty text becomes an empty list, and any other text a list of one. "Duration=0.5"
        // thus demands exactly one run with that value, and a second run would fail as well.
        const std::vector<std::string> expected =
            *row.ran ? std::vector<std::string>{row.ran} : std::vector<std::string>{};
        EXPECT_EQ(runs, expected);
        EXPECT_TRUE(Quiet());
        // Unregistered, the same event runs nothing.
        runs.clear();
        // The raise is repeated in full, including its own setup and cleanup, to prove that the
        // earlier run came through the registration.
        row.raise(world);
        EXPECT_TRUE(runs.empty());
    }
}

// Started runs for a first active state and for completion and failure; Updated for a later
// active state and for completion and failure.
TEST_F(HookCatalogue, ObjectiveConditionsTellTheFirstStateFromLaterOnes) {
    // Starts a new game for this test, where objective 3 has no state yet. The first step depends
    // on that.
    Start();
    using Condition = EventObjectiveUpdate::ObjectiveStateCondition;
    std::vector<std::unique_ptr<EventObjectiveUpdate>> hooks;
    // Kept in the same order as the conditions below, so that an index stands for a condition.
    std::vector<ActionListAsset*> hookAssets;
    // The order here decides two things: which name each asset gets below, and the order in which
    // the hooks fire, since they are registered in turn.
    for (Condition c : {Condition::Started, Condition::Updated, Condition::Completed,
                        Condition::Failed, Condition::Any}) {
        auto hook = std::make_unique<EventObjectiveUpdate>();
        hook->objectiveStateCondition = c;
        // All five hooks watch the same objective, so they differ in nothing but their condition.
        hook->objectiveID = 3;
        // The asset's address is noted before the hook moves into the list. It is how the listener
        // below recognises who fired.
        hookAssets.push_back(GiveAsset(*hook));
        hook->Register();
        // Moving the pointer leaves the hook where it is in memory, so the registration just made
        // stays good.
        hooks.push_back(std::move(hook));
    }
    std::vector<std::string> fired;
    // Listens to the start of any action list and notes the hook it belongs to. An asset that is
    // none of the five is passed over.
    engine::ScopedConnection noteWhich = EventManager::OnBeginActionList.Subscribe(
        [&](ActionList*, ActionListAsset* asset, int, bool) {
            // Has to stay in step with the list of conditions above; the two are matched by index
            // alone.
            const char* names[] = {"started", "updated", "completed", "failed", "any"};
            for (size_t i = 0; i < hookAssets.size(); ++i) {
                if (hookAssets[i] == asset) fired.push_back(names[i]);
            }
        });
    RuntimeObjectives* objectives = KickStarter::runtimeObjectives();
    struct Step {
        const char* name;
        // As the steps use them, 0 and 2 are active states, 1 is completion and 3, used further
        // down, is failure.
        int stateID;
        std::vector<std::string> fired;
    };
    // The steps build on each other. State 2 counts as a later state because state 0 came first,
    // and on completion the started and updated hooks both fire again beside the completed one.
    const std::vector<Step> steps = {
        {"first state", 0, {"started", "any"}},
        {"later active state", 2, {"updated", "any"}},
        {"completed", 1, {"started", "updated", "completed", "any"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        fired.clear();
        objectives->SetObjectiveState(3, step.stateID);
        // Compares the order too: the hooks are expected in the order they were registered.
        EXPECT_EQ(fired, step.fired);
    }
    // Forgets the objective, so that the next change is a first state again. The list is cleared
    // after this call, so whatever the cancelling itself sets off is not counted.
    objectives->CancelObjective(3);
    fired.clear();
    objectives->SetObjectiveState(3, 3);  // straight to failure
    // Failing without any earlier state still satisfies both started and updated, while completed
    // stays silent.
    EXPECT_EQ(fired, (std::vector<std::string>{"started", "updated", "failed", "any"}));
    // The events outlive this test, so the hooks are taken off them explicitly; the listener above
    // disconnects when it goes out of scope.
    for (auto& hook : hooks) hook->Unregister();
}

}  // namespace
}  // namespace QV::hooktest
