// The texts an authoring tool shows for a hook: its menu paths, the event it listens to in
// its mode, and the sentence built from its filters (with the names the settings know).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "qv/eventhooks/EventCameraShake.h"
#include "qv/eventhooks/EventCameraSplitScreen.h"
#include "qv/eventhooks/EventCharacterHoldObject.h"
#include "qv/eventhooks/EventConversationClick.h"
#include "qv/eventhooks/EventConversationStart.h"
#include "qv/eventhooks/EventDocumentOpenClose.h"
#include "qv/eventhooks/EventDraggableSnap.h"
#include "qv/eventhooks/EventHotspotSelect.h"
#include "qv/eventhooks/EventInventoryAddRemove.h"
#include "qv/eventhooks/EventMenuClick.h"
#include "qv/eventhooks/EventMenuHover.h"
#include "qv/eventhooks/EventMenuTurnOnOff.h"
#include "qv/eventhooks/EventObjectiveUpdate.h"
#include "qv/eventhooks/EventOptionsVolume.h"
#include "qv/eventhooks/EventPlayerSet.h"
#include "qv/eventhooks/EventQTE.h"
#include "qv/eventhooks/EventSaveLoad.h"
#include "qv/eventhooks/EventSceneSwitch.h"
#include "qv/eventhooks/EventSpeechStart.h"
#include "qv/eventhooks/EventVariableChange.h"
#include "tests/qv/eventhooks/HookFixture.h"

namespace QV::hooktest {
namespace {

// Builds hooks in many modes and checks the words an author would read for them. Each row pairs a
// factory with the exact event name and help sentence expected. A factory makes a default hook and
// then lets an optional setter fill its mode and filters from the fixture's subjects. The loop
// builds each row's hook and compares both strings without registering or running it, so the texts
// have to follow from the hook's fields and the started game alone. A separate test without a
// fixture compares the complete lists of menu paths.
struct TextCase {
    const char* name;
    // Takes the subjects as an argument because the filters point at scene objects. The table can
    // therefore be written down without touching any of them, and the loop passes them in when it
    // calls the factory.
    std::function<std::unique_ptr<EventBase>(Subjects&)> make;
    const char* eventName;
    const char* help;
};

// Hook has to be named at the call, as in With<EventQTE>(...), because it cannot be deduced from a
// generic lambda. Naming it turns the lambda's auto& into Hook&, so each setter reaches the fields
// of the concrete kind.
template <class Hook>
std::function<std::unique_ptr<EventBase>(Subjects&)> With(
    std::function<void(Hook&, Subjects&)> set = nullptr) {
    // The setter is captured by copy, since the parameter is gone by the time the row calls this
    // lambda. The declared return type turns the concrete pointer into one to EventBase.
    return [set](Subjects& s) -> std::unique_ptr<EventBase> {
        auto hook = std::make_unique<Hook>();
        // A row without a setter leaves this function empty and gets the hook with its defaults.
        // Calling an empty std::function would throw std::bad_function_call.
        if (set) set(*hook, s);
        return hook;
    };
}

class HookTexts : public HookFixture {};

TEST_F(HookTexts, FollowTheModeAndFilters) {
    // Has to come before the loop: the factories read the subjects, and names such as 'Letter' for
    // document 2 come from the settings.
    Start();
    const std::vector<TextCase> rows = {
        {"shake any", With<EventCameraShake>(), "OnShakeCamera",
         "Whenever the active camera is shaken."},
        {"shake one", With<EventCameraShake>([](auto& h, Subjects& s) { h.camera = s.camA; }),
         "OnShakeCamera", "Whenever camera 'CamA' is shaken."},
        {"split stop", With<EventCameraSplitScreen>([](auto& h, Subjects&) {
             // The mode changes both texts. The default gives OnCameraSplitScreenStart and
             // "starts", as the next row shows, while Stop gives the other event and "stops".
             h.startStop = EventCameraSplitScreen::StartStop::Stop;
         }),
         "OnCameraSplitScreenStop", "Whenever a camera's split-screen effect stops."},
        {"split one", With<EventCameraSplitScreen>([](auto& h, Subjects& s) { h.camera = s.camB; }),
         "OnCameraSplitScreenStart", "Whenever camera 'CamB's split-screen effect starts."},
        {"held by the player", With<EventCharacterHoldObject>([](auto& h, Subjects& s) {
             // The player flag wins over the character filter: Bob is set as well, yet the
             // sentence says "the Player".
             h.isPlayer = true;
             h.character = s.bob;
         }),
         "OnCharacterHoldObject", "Whenever an object is held by the Player."},
        {"dropped by one", With<EventCharacterHoldObject>([](auto& h, Subjects& s) {
             // With the player flag left at its default the character is named. Drop changes the
             // event name as well as the verb.
             h.character = s.ann;
             h.holdDrop = EventCharacterHoldObject::HoldDrop::Drop;
         }),
         "OnCharacterDropObject", "Whenever an object is dropped by character 'Ann'."},
        {"click any conversation", With<EventConversationClick>(), "OnClickConversation",
         "Whenever a Converation is clicked."},
        {"one conversation ends", With<EventConversationStart>([](auto& h, Subjects& s) {
             h.conversation = s.chat;
             h.startEnd = EventConversationStart::StartEnd::End;
         }),
         "OnEndConversation", "Whenever Conversation 'Chat' ends."},
        {"known document",
         With<EventDocumentOpenClose>([](auto& h, Subjects&) { h.documentID = 2; }),
         "OnDocumentOpen", "Whenever document 'Letter' is opened."},
        {"unknown document", With<EventDocumentOpenClose>([](auto& h, Subjects&) {
             // The settings know no document 9, so the sentence falls back to the bare number.
             // Document 2 in the row above is found and shown as 'Letter'.
             h.documentID = 9;
             h.openClose = EventDocumentOpenClose::OpenClose::Close;
         }),
         "OnDocumentClose", "Whenever document 9 is closed."},
        {"snap", With<EventDraggableSnap>(), "OnDraggableSnap",
         "Whenever a Draggable snaps to a track region"},
        {"hotspot by display name",
         With<EventHotspotSelect>([](auto& h, Subjects& s) { h.hotspot = s.gate; }),
         "OnHotspotDeselect", "Whenever hotspot 'Iron gate' is deselected."},
        {"hotspot by object name", With<EventHotspotSelect>([](auto& h, Subjects& s) {
             // Door shows its object's name, whereas Gate in the row above shows its display name
             // 'Iron gate'. The select flag is off by default, which is why that row reads
             // "deselected".
             h.hotspot = s.door;
             h.onSelect = true;
         }),
         "OnHotspotSelect", "Whenever hotspot 'Door' is selected."},
        {"any item added", With<EventInventoryAddRemove>(), "OnInventoryAdd",
         "Whenever an Inventory item is added to the Player's inventory."},
        {"known item removed", With<EventInventoryAddRemove>([](auto& h, Subjects&) {
             // Item 1 resolves to 'Lamp' through the settings. Item 7 in the next row does not
             // resolve and appears as "item 7".
             h.itemID = 1;
             h.addRemove = EventInventoryAddRemove::AddRemove::Remove;
         }),
         "OnInventoryRemove", "Whenever item 'Lamp' is removed from the Player's Inventory."},
        {"unknown item", With<EventInventoryAddRemove>([](auto& h, Subjects&) { h.itemID = 7; }),
         "OnInventoryAdd", "Whenever item 7 is added to the Player's inventory."},
        {"click any menu", With<EventMenuClick>(), "OnMenuElementClick",
         "Whenever a menu's elements are clicked on."},
        {"click one menu", With<EventMenuClick>([](auto& h, Subjects&) { h.menuName = "Pause"; }),
         "OnMenuElementClick", "Whenever menu Pause's elements are clicked on."},
        {"click one element", With<EventMenuClick>([](auto& h, Subjects&) {
             // An element is described as part of its menu, so both names are set. With the menu
             // name alone the sentence speaks of all the menu's elements.
             h.menuName = "Pause";
             h.elementName = "Quit";
         }),
         "OnMenuElementClick", "Whenever menu Pause's 'Quit' element is clicked on."},
        {"hover one menu", With<EventMenuHover>([](auto& h, Subjects&) { h.menuName = "Pause"; }),
         "OnMouseOverMenu", "Whenever menu 'Pause' is hovered over"},
        {"hover one element", With<EventMenuHover>([](auto& h, Subjects&) {
             h.menuName = "Pause";
             h.elementName = "Quit";
         }),
         "OnMouseOverMenu", "Whenever menu 'Pause' has its 'Quit' element hovered over."},
        {"menu off", With<EventMenuTurnOnOff>([](auto& h, Subjects&) { h.onOff = QV_OnOff::Off; }),
         "OnMenuTurnOff", "Whenever a menu is turned off."},
        {"known objective",
         With<EventObjectiveUpdate>([](auto& h, Subjects&) { h.objectiveID = 3; }),
         "OnObjectiveUpdate", "Whenever objective 'Escape' is updated."},
        {"any objective", With<EventObjectiveUpdate>(), "OnObjectiveUpdate",
         "Whenever an Objective is updated."},
        {"sfx volume", With<EventOptionsVolume>([](auto& h, Subjects&) {
             // The volume type changes the sentence but not the event: one OnChangeVolume serves
             // the three types, unlike modes such as start and stop, which have an event each.
             h.volumeType = EventOptionsVolume::VolumeType::SFX;
         }),
         "OnChangeVolume", "Whenever the sfx volume is changed."},
        {"player set", With<EventPlayerSet>(), "OnSetPlayer", "Whenever the active Player is set."},
        {"qte lost",
         With<EventQTE>([](auto& h, Subjects&) { h.qteCondition = EventQTE::QteCondition::Lose; }),
         "OnQTELose", "Whenever a QTE loses."},
        {"load fails",
         With<EventSaveLoad>([](auto& h, Subjects&) { h.fileAccessState = FileAccessState::Fail; }),
         "OnFailLoading", "After a save-game file fails to load."},
        {"scene before, play", With<EventSceneSwitch>(), "OnBeforeChangeScene",
         "Before a change in the active scene, due to gameplay."},
        {"scene after, loading", With<EventSceneSwitch>([](auto& h, Subjects&) {
             // The two fields work separately: After picks the event name and the first word, and
             // Yes picks the cause at the end of the sentence.
             h.beforeAfter = EventSceneSwitch::BeforeAfter::After;
             h.dueToLoadingSave = EventSceneSwitch::DueToLoadingSave::Yes;
         }),
         "OnAfterChangeScene", "After a change in the active scene, due to loading a save-file."},
        {"scene either", With<EventSceneSwitch>([](auto& h, Subjects&) {
             // Either drops the cause from the sentence. The default two rows above ends in "due
             // to gameplay", so it is a filter and does not mean any cause.
             h.dueToLoadingSave = EventSceneSwitch::DueToLoadingSave::Either;
         }),
         "OnBeforeChangeScene", "Before a change in the active scene."},
        {"narration stops", With<EventSpeechStart>([](auto& h, Subjects&) {
             h.speakerType = EventSpeechStart::SpeakerType::Narrator;
             h.startStop = EventSpeechStart::StartStop::Stop;
         }),
         "OnStopSpeech", "Whenever narration stop."},
        {"any global", With<EventVariableChange>(), "OnVariableChange",
         "Whenever a Global variable's value is changed."},
        {"one component variable", With<EventVariableChange>([](auto& h, Subjects&) {
             // No variables component is set here, so the variable is described by its location
             // and number.
             h.variableLocation = VariableLocation::Component;
             h.varID = 4;
         }),
         "OnVariableChange", "Whenever Component variable 4's value is changed."},
    };
    for (const TextCase& row : rows) {
        // All rows fail at the same two lines below, so the row's name is what tells them apart in
        // the output.
        SCOPED_TRACE(row.name);
        // A fresh hook for each row, destroyed at the end of the pass, so no mode or filter
        // carries over to the next.
        std::unique_ptr<EventBase> hook = row.make(s);
        EXPECT_EQ(hook->EventName(), row.eventName);
        EXPECT_EQ(hook->ConditionHelp(), row.help);
    }
}

// Uses no fixture and starts no game: the paths depend on the hook's kind alone, and a
// default-built hook lists those of all its modes.
TEST(HookTextsOfModes, EachModeHasAMenuPath) {
    // Comparing whole vectors fixes the order and the number of the paths, so a new volume type or
    // a reordering shows up here.
    EXPECT_EQ(EventOptionsVolume().EditorNames(),
              (std::vector<std::string>{"Options/Change volume/Music", "Options/Change volume/SFX",
                                        "Options/Change volume/Speech"}));
    EXPECT_EQ(EventSaveLoad().EditorNames(),
              (std::vector<std::string>{"Save/Load/Before", "Save/Load/After", "Save/Load/Fail"}));
    // A hook without modes still gives a list, with a single path in it.
    EXPECT_EQ(EventPlayerSet().EditorNames(), (std::vector<std::string>{"Character/Set Player"}));
}

}  // namespace
}  // namespace QV::hooktest
