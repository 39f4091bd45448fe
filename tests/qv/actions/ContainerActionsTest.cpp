// The container, document, objective and ray-cast kinds on a started framework: filling,
// emptying and moving out of containers, checking their counts, opening them (which ends the
// list); collecting, checking and opening documents (waiting until closed, their reader menu
// on meanwhile) or handing them to journals; branching on objective states; and rays that hit
// or miss a box, from transforms and from markers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "qv/actions/container/ActionContainerCheck.h"
#include "qv/actions/container/ActionContainerOpen.h"
#include "qv/actions/container/ActionContainerSet.h"
#include "qv/actions/document/ActionDocumentCheck.h"
#include "qv/actions/document/ActionDocumentCollection.h"
#include "qv/actions/document/ActionDocumentOpen.h"
#include "qv/actions/objective/ActionObjectiveCheck.h"
#include "qv/actions/objective/ActionObjectiveCheckType.h"
#include "qv/actions/objective/ActionObjectiveSet.h"
#include "qv/actions/physics/ActionRaycast.h"
#include "qv/control/PlayerInput.h"
#include "qv/core/ConstantID.h"
#include "qv/inventory/Container.h"
#include "qv/inventory/DocumentInstance.h"
#include "qv/inventory/InvCollection.h"
#include "qv/inventory/InvInstance.h"
#include "qv/inventory/RuntimeDocuments.h"
#include "qv/inventory/RuntimeInventory.h"
#include "qv/menus/Menu.h"
#include "qv/menus/PlayerMenus.h"
#include "qv/menus/elements/MenuJournal.h"
#include "tests/qv/actions/ActionKindsFixture.h"

namespace QV::actiontest {
namespace {

// Item IDs as kInventory declares them. Slots() prints these numbers, so a stack of five apples
// reads "1x5".
enum { kApple = 1, kKey = 2 };

// Starts with a comma because it is spliced in after earlier members of a JSON object. An apple
// stack holds up to 10, so the five used in these tests fit in one slot. With two Complete states
// in the objective, setting the second one tells a check by state apart from a check by state
// type.
const char* const kInventory = R"(, "items": [
    {"id": 1, "label": "Apple", "canCarryMultiple": true, "maxCount": 10},
    {"id": 2, "label": "Key"}],
  "documents": [{"ID": 0, "title": "Note"}, {"ID": 1, "title": "Map"}],
  "objectives": [{"ID": 0, "title": "Escape", "states": [
      {"ID": 0, "label": "Started", "stateType": "Active"},
      {"ID": 1, "label": "Out", "stateType": "Complete"},
      {"ID": 2, "label": "Home", "stateType": "Complete"}]}])";

// Two chests (40, 41), a shut chest (42), an origin facing +Z (50) and a box 5 units ahead;
// the list "Open" opens chest 40, then would say "after".
const char* const kObjects = R"(
    {"name": "Chest", "id": 40, "components": [{"type": "ConstantID", "constantID": 40},
        {"type": "Container", "items": [{"linkedID": 1, "count": 5, "id": 0}]}]},
    {"name": "Crate", "id": 41, "components": [{"type": "ConstantID", "constantID": 41},
        {"type": "Container"}]},
    {"name": "Shut", "id": 42, "active": false, "components": [
        {"type": "ConstantID", "constantID": 42}, {"type": "Container"}]},
    {"name": "Eye", "id": 50, "components": [{"type": "ConstantID", "constantID": 50}]},
    {"name": "Wall", "id": 51, "position": [0, 0, 5], "components": [
        {"type": "BoxCollider", "size": [2, 2, 0.2]}]})";

// A reader that shows whichever document is open, with a journal for documents handed to it.
const char* const kMenus = R"({"type": "MenuManager", "menus": [
    {"type": "Menu", "id": 0, "title": "Reader", "appearType": "OnViewDocument", "elements": [
        {"type": "MenuJournal", "ID": 0, "title": "Pages", "journalType": "DisplayActiveDocument"},
        {"type": "MenuLabel", "ID": 1, "title": "Caption", "label": "Read"}]}]})";

// Most tests build one common scene through StartScene(), then drive single actions by hand with
// RunKind() and read back the containers, documents or parameters they changed. Only the list
// "Open" runs as a real action list. The scene is not started in SetUp(), because the 2D test
// needs objects and settings of its own.
class ContainerActions : public ActionKinds {
protected:
    // The base set-up comes first, so nothing in it can replace the inventory chosen here. The
    // assignment must be made before a test starts its scene.
    void SetUp() override {
        ActionKinds::SetUp();
        inventory = kInventory;
    }
    void StartScene() {
        Start(std::string(kObjects) + ", " +
                  List("Open", 60,
                       Kind("ActionContainerOpen", R"(, "constantID": 40)") + ", " + Say("after")),
              "", {{"Managers/MenuManager", kMenus}});
    }

    // Runs one action without a list, in the order values, upgrade, run, and returns the output it
    // would follow: 0 is the first socket, 1 the second, -1 none. Run() is called a single time
    // and its result dropped, so an action that waits over several frames has to be driven by hand
    // instead. The parameters stay with the caller, who can read from them what the action
    // detected.
    template <class A>
    static int RunKind(A& action, std::vector<ActionParameter>* parameters = nullptr) {
        action.AssignParentList(nullptr);
        action.AssignValues(parameters);
        action.Upgrade();
        action.Run();
        return action.GetNextOutputIndex();
    }
    // The tests dereference the result, so the ID has to belong to a container of the started
    // scene, such as 40 or 41.
    static Container* Box(int id) { return ConstantID::GetComponent<Container>(id); }
    // Gives one string per slot in slot order. An invalid slot becomes "-" instead of being left
    // out, so positions are kept: an empty slot before five apples gives {"-", "1x5"}.
    static std::vector<std::string> Slots(const InvCollection& collection) {
        std::vector<std::string> out;
        for (const auto& slot : collection.invInstances) {
            out.push_back(InvInstance::IsValid(slot)
                              ? std::to_string(slot->itemID) + "x" + std::to_string(slot->count)
                              : "-");
        }
        return out;
    }
    static std::vector<std::string> Player() {
        return Slots(*KickStarter::runtimeInventory()->playerInvCollection);
    }
};

// Each row applies one combination of action, transfer and amount to a chest of five apples, then
// compares what chest and player hold.
TEST_F(ContainerActions, RemovingAndMovingOut) {
    StartScene();
    // The field index matters only to the RemoveAtIndex rows. The expected chest lists contents
    // without empty slots, while the player's list is compared slot by slot.
    struct Case {
        std::string name;
        ContainerAction action;
        ContainerTransfer transfer;
        bool allInstances;
        bool setAmount;
        int amount;
        int index;
        std::vector<std::string> chest;
        std::vector<std::string> player;
    };
    // Every row starts with "1x5" in slot 0. Removing all instances takes all five although the
    // amount is 1; removing two units leaves "1x3"; moving two from slot 0 leaves "1x3" and gives
    // the player "1x2". Slot 4 holds nothing, so that row leaves both sides as they were. The last
    // row sets no amount and moves the full stack.
    const std::vector<Case> cases = {
        {"RemoveAllInstancesIgnoresTheAmount",
         ContainerAction::Remove,
         ContainerTransfer::DoNotTransfer,
         true,
         true,
         1,
         0,
         {},
         {}},
        {"RemoveSomeUnits",
         ContainerAction::Remove,
         ContainerTransfer::DoNotTransfer,
         false,
         true,
         2,
         0,
         {"1x3"},
         {}},
        {"AtAnIndexMovesTheSetAmount",
         ContainerAction::RemoveAtIndex,
         ContainerTransfer::TransferToPlayer,
         false,
         true,
         2,
         0,
         {"1x3"},
         {"1x2"}},
        {"AnEmptySlotMovesNothing",
         ContainerAction::RemoveAtIndex,
         ContainerTransfer::TransferToPlayer,
         false,
         true,
         2,
         4,
         {"1x5"},
         {}},
        {"EverythingToThePlayer",
         ContainerAction::RemoveAll,
         ContainerTransfer::TransferToPlayer,
         false,
         false,
         1,
         0,
         {},
         {"1x5"}},
    };
    for (const Case& c : cases) {
        // Both sides are reset for each row, so no row depends on the one before it. The chest
        // must be emptied first even for the first row, since the scene already puts five apples
        // in it.
        Box(40)->invCollection->DeleteAll();
        Box(40)->Add(kApple, 5);
        KickStarter::runtimeInventory()->playerInvCollection->DeleteAll();
        ActionContainerSet set;
        set.constantID = 40;
        set.invID = kApple;
        set.containerAction = c.action;
        set.containerTransfer = c.transfer;
        set.removeAllInstances = c.allInstances;
        set.setAmount = c.setAmount;
        set.amount = c.amount;
        set.indexToRemove = c.index;
        RunKind(set);
        // A removal may leave an emptied slot behind as "-". Such slots are dropped here, so a row
        // with an empty expected list passes whether or not the slot itself remains.
        std::vector<std::string> chest;
        for (const auto& s : Slots(*Box(40)->invCollection)) {
            if (s != "-") chest.push_back(s);
        }
        EXPECT_EQ(chest, c.chest) << c.name;
        EXPECT_EQ(Player(), c.player) << c.name;
    }

    // Into another container; the old flag for the player is read once.
    Box(40)->invCollection->DeleteAll();
    Box(40)->Add(kApple, 5);
    ActionContainerSet move;
    move.constantID = 40;
    move.invID = kApple;
    move.containerAction = ContainerAction::Remove;
    move.containerTransfer = ContainerTransfer::TransferToOtherContainer;
    move.transferContainerConstantID = 41;
    // Moves every apple whatever the amount says, so the crate, which starts empty, must end up
    // with exactly five.
    move.removeAllInstances = true;
    RunKind(move);
    EXPECT_EQ(Box(41)->GetCount(kApple), 5);
    // The flag outranks the enum set above: after RunKind(), which upgrades the action before
    // running it, containerTransfer reads TransferToPlayer. Chest 40 is already empty, so this run
    // is about the conversion and not about a second move.
    move.transferToPlayer = true;
    RunKind(move);
    EXPECT_EQ(move.containerTransfer, ContainerTransfer::TransferToPlayer);
}

// Output 0 means the condition holds and output 1 that it does not. The counts come straight from
// the scene: five apples in 40, none in 41.
TEST_F(ContainerActions, CheckCounts) {
    StartScene();
    struct Case {
        int container;
        bool doCount;
        IntCondition condition;
        int value;
        bool expected;
    };
    // Without doCount only presence counts: chest 40 passes despite "equal to 0", and the empty 41
    // fails the same test. With doCount the numbers decide: 0 < 1 holds for 41, while 5 > 5 fails
    // for 40. No container has ID 99, and that gives the second output even though a count of 0
    // would be less than 1.
    for (const Case& c : {Case{40, false, IntCondition::EqualTo, 0, true},
                          Case{41, false, IntCondition::EqualTo, 0, false},
                          Case{41, true, IntCondition::LessThan, 1, true},
                          Case{40, true, IntCondition::MoreThan, 5, false},
                          Case{99, true, IntCondition::LessThan, 1, false}}) {
        ActionContainerCheck check;
        check.constantID = c.container;
        check.invID = kApple;
        check.doCount = c.doCount;
        check.intCondition = c.condition;
        check.intValue = c.value;
        EXPECT_EQ(RunKind(check), c.expected ? 0 : 1) << c.container << " " << c.value;
    }
}

TEST_F(ContainerActions, OpeningEndsTheListAndAnInactiveContainerStaysShut) {
    StartScene();
    // The list has a spoken line after the opening action. That nothing was said and the list is
    // no longer running shows that it ended at the opening and is not merely waiting there.
    Run("Open", 2);
    EXPECT_TRUE(Said().empty()) << "opening has no output";
    EXPECT_FALSE(Running("Open"));

    // The object of container 42 is inactive in the scene, so running the action must not make it
    // the player's active container.
    ActionContainerOpen shut;
    shut.constantID = 42;
    RunKind(shut);
    PlayerInput* input = KickStarter::playerInput();
    EXPECT_NE(input->activeContainer.get(), Box(42));

    // With setElement the action hands the container to a menu element instead of opening it. A
    // list can carry on after that, hence the single socket. The scene has no menu "Inventory", so
    // the lookup fails, and the warning joins menu and element name without a space.
    ActionContainerOpen assign;
    assign.constantID = 40;
    assign.setElement = true;
    assign.menuName = "Inventory";
    assign.containerElementName = "Box";
    EXPECT_EQ(assign.NumSockets(), 1);
    RunKind(assign);
    EXPECT_TRUE(Warned("Could not find InventoryBox to assign Container"));
}

TEST_F(ContainerActions, DocumentsAreCollectedCheckedAndOpened) {
    StartScene();
    RuntimeDocuments& documents = *KickStarter::runtimeDocuments();
    ActionDocumentCollection add;
    add.documentID = 1;
    RunKind(add);
    ActionDocumentCheck check;
    // Output 0 stands for "collected" and 1 for "not collected". The same check object is run
    // again after each change below.
    check.documentID = 1;
    EXPECT_EQ(RunKind(check), 0);

    // Clearing with an ID that names no document does nothing.
    ActionDocumentCollection clear;
    clear.documentCollectionMethod = DocumentCollectionMethod::Clear;
    // The inventory knows only documents 0 and 1, so 7 must neither remove document 1 nor empty
    // the whole collection.
    clear.documentID = 7;
    RunKind(clear);
    EXPECT_EQ(RunKind(check), 0);
    clear.documentID = 1;
    RunKind(clear);
    EXPECT_EQ(RunKind(check), 1);

    // With willWait the action waits while its document is open.
    ActionDocumentOpen open;
    open.documentID = 0;
    open.addToCollection = true;
    open.willWait = true;
    // Driven without RunKind(), because the value Run() returns is what matters: negative means
    // "call me again", 0 means finished. The action keeps its progress in isRunning between calls,
    // so the same object has to be run each time.
    open.AssignParentList(nullptr);
    open.AssignValues(nullptr);
    EXPECT_LT(open.Run(), 0.0f);
    EXPECT_TRUE(open.isRunning);
    EXPECT_TRUE(documents.DocumentIsInCollection(0));
    // Document 0 is still the active one, so the second call goes on waiting.
    EXPECT_LT(open.Run(), 0.0f);
    documents.OpenDocument(1);  // another one takes its place
    // The wait is tied to this action's own document. Document 1 being open does not prolong it.
    EXPECT_EQ(open.Run(), 0.0f);
    EXPECT_FALSE(open.isRunning);

    // Skipping a waiting open closes the document it would have waited for.
    documents.OpenDocument(0);
    open.Skip();
    EXPECT_EQ(documents.ActiveDocument(), nullptr);
}

// The link between menu and document works both ways: an open document turns the reader on, and
// either one going away takes the other with it.
TEST_F(ContainerActions, AnOpenDocumentShowsItsReaderUntilClosed) {
    StartScene();
    RuntimeDocuments& documents = *KickStarter::runtimeDocuments();
    Menu* reader = PlayerMenus::GetMenuWithName("Reader");
    ASSERT_NE(reader, nullptr);
    // Menus follow the document state as frames pass, so each change is given two frames before
    // the reader is looked at.
    game.Step(2);
    EXPECT_FALSE(reader->IsEnabled()) << "no document open";

    ActionDocumentOpen open;
    open.documentID = 1;
    RunKind(open);
    game.Step(2);
    EXPECT_TRUE(reader->IsEnabled());

    // Turning the reader off puts the document away; closing the document turns it off.
    reader->TurnOff(false);
    // Checked without stepping a frame: the document is closed within the TurnOff() call itself.
    EXPECT_EQ(documents.ActiveDocument(), nullptr);
    RunKind(open);
    game.Step(2);
    ASSERT_TRUE(reader->IsEnabled());
    documents.CloseDocument();
    game.Step(2);
    EXPECT_FALSE(reader->IsEnabled());

    // The document is opened just as before, so the lock alone accounts for the reader staying
    // off.
    reader->isLocked = true;
    RunKind(open);
    game.Step(2);
    EXPECT_FALSE(reader->IsEnabled()) << "a locked reader stays off";
}

TEST_F(ContainerActions, DocumentsAreHandedToJournals) {
    StartScene();
    RuntimeDocuments& documents = *KickStarter::runtimeDocuments();
    // The lookup is by menu and element name and is not tied to a kind of element. "Pages" must be
    // a journal, or the cast gives null and the test stops here.
    auto* journal = dynamic_cast<MenuJournal*>(PlayerMenus::GetElementWithName("Reader", "Pages"));
    ASSERT_NE(journal, nullptr);
    ActionDocumentOpen assign;
    assign.documentID = 1;
    assign.setElement = true;
    assign.menuName = "Reader";
    assign.documentElementName = "Pages";

    // Not collected: the journal gets an instance of its own; nothing is opened.
    RunKind(assign);
    ASSERT_NE(journal->OverrideDocument(), nullptr);
    EXPECT_EQ(journal->OverrideDocument()->DocumentID(), 1);
    EXPECT_FALSE(documents.DocumentIsInCollection(1));
    EXPECT_EQ(documents.ActiveDocument(), nullptr);

    // Collected (here by the action itself): the journal shares the collected instance.
    assign.addToCollection = true;
    RunKind(assign);
    // Compares addresses, not IDs: a copy of document 1 would have the right ID and still fail.
    EXPECT_EQ(journal->OverrideDocument().get(), documents.GetCollectedDocumentInstance(1));
    // With setElement, skipping leaves the journal with the same shared instance and opens
    // nothing, just as running does.
    assign.Skip();
    EXPECT_EQ(journal->OverrideDocument().get(), documents.GetCollectedDocumentInstance(1));
    EXPECT_EQ(documents.ActiveDocument(), nullptr);

    // A label is no journal.
    assign.documentElementName = "Caption";
    // The element "Caption" does exist in the menu, so the warning comes from its kind and not
    // from a failed name lookup.
    RunKind(assign);
    EXPECT_TRUE(Warned("Could not find Journal to assign Document"));
}

TEST_F(ContainerActions, ObjectiveOutputsFollowTheState) {
    StartScene();
    ActionObjectiveCheck check;
    // Four outputs: 0 for an objective not yet started, then one for each of the three states.
    check.numSockets = 4;
    ActionObjectiveCheckType type;
    EXPECT_EQ(RunKind(check), 0) << "not started";
    EXPECT_EQ(RunKind(type), 0);

    ActionObjectiveSet set;
    // The check by state answers one past the state's ID, 2 + 1 = 3, while the check by type
    // answers 2 for Complete. State 1 would give 2 from both and could not tell them apart.
    set.newStateID = 2;  // the second Complete state
    RunKind(set);
    EXPECT_EQ(RunKind(check), 3);
    EXPECT_EQ(RunKind(type), 2);

    check.objectiveID = 9;
    EXPECT_EQ(RunKind(check), -1) << "no such objective";
    check.objectiveID = 0;
    // With no sockets there is no valid output to choose, so the answer is -1 although the
    // objective exists and has a state.
    check.numSockets = 0;
    EXPECT_EQ(RunKind(check), -1);
}

// The wall's centre is at z = 5 and it is 0.2 deep, so its near face lies at 5 - 0.1 = 4.9. A ray
// of 10 units reaches it and one of 4 falls short.
TEST_F(ContainerActions, RaysHitWithinTheirDistance) {
    StartScene();
    game.Step(2);  // the physics world sees the box
    // Two parameters receive the results, the object hit in ID 0 and the point in ID 1. Their
    // types must suit what the ray writes to them.
    std::vector<ActionParameter> parameters(2);
    parameters[0].ID = 0;
    parameters[0].parameterType = ParameterType::GameObject;
    parameters[1].ID = 1;
    parameters[1].parameterType = ParameterType::Vector3;
    for (float distance : {10.0f, 4.0f}) {
        ActionRaycast ray;
        ray.originConstantID = 50;
        ray.distance = distance;
        ray.debugDrawDuration = 0.0f;
        ray.detectedGameObjectParameterID = 0;
        ray.detectedPositionParameterID = 1;
        const bool hit = RunKind(ray, &parameters) == 0;
        EXPECT_EQ(hit, distance > 5.0f) << distance;
        // Only a hit yields an object and a point to compare; for the short ray the output alone
        // is checked.
        if (hit) {
            ASSERT_NE(parameters[0].gameObject.get(), nullptr);
            EXPECT_EQ(parameters[0].gameObject->name, "Wall");
            EXPECT_NEAR(parameters[1].vector3Value.z, 4.9f, 1e-3f);
        }
    }
}

TEST_F(ContainerActions, InANative2DSceneAMarkerCastsAlongItsUpAxis) {
    // Builds its own scene, as the perspective and movement settings in the last argument must be
    // in place from the start. The fence is a 2D collider centred at y = 5 and 0.2 high, so its
    // lower edge is at 4.9.
    Start(R"({"name": "Post", "id": 52, "components": [{"type": "ConstantID", "constantID": 52},
              {"type": "Marker"}]},
          {"name": "Stake", "id": 53, "components": [{"type": "ConstantID", "constantID": 53}]},
          {"name": "Fence", "id": 54, "position": [0, 5, 0], "components": [
              {"type": "BoxCollider2D", "size": [4, 0.2]}]})",
          "", {}, R"(, "cameraPerspective": "TwoD", "movingTurning": "Native2D")");
    game.Step(2);
    std::vector<ActionParameter> parameters(1);
    parameters[0].ID = 0;
    parameters[0].parameterType = ParameterType::Vector3;
    struct Case {
        int origin;
        bool hits;
    };
    // A plain object faces along z, which has no part in the screen plane.
    for (const Case& c : {Case{52, true}, Case{53, false}}) {
        // The distance stays at its default, which reaches the fence. The origins differ only in
        // that 52 carries a Marker, so direction alone decides between hit and miss.
        ActionRaycast ray;
        ray.originConstantID = c.origin;
        ray.debugDrawDuration = 0.0f;
        ray.detectedPositionParameterID = 0;
        EXPECT_EQ(RunKind(ray, &parameters) == 0, c.hits) << c.origin;
        if (c.hits) {
            EXPECT_NEAR(parameters[0].vector3Value.y, 4.9f, 1e-3f);
        }
    }
}

}  // namespace
}  // namespace QV::actiontest
