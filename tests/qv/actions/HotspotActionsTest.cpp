// The hotspot kinds on a started framework with interaction: turning hotspots on and off with
// the ones below them, enabling and checking single interactions, running them (with and
// without the player's approach, and only with the item at hand), and renaming.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/EventConnection.h"
#include "qv/actions/hotspot/ActionHotspotEnable.h"
#include "qv/actions/hotspot/ActionInteraction.h"
#include "qv/actions/hotspot/ActionInteractionCheck.h"
#include "qv/actions/hotspot/ActionInteractionRun.h"
#include "qv/actions/hotspot/ActionRename.h"
#include "qv/control/Hotspot.h"
#include "qv/core/ConstantID.h"
#include "qv/core/EventManager.h"
#include "qv/inventory/InvCollection.h"
#include "qv/inventory/RuntimeInventory.h"
#include "tests/qv/actions/ActionKindsFixture.h"

namespace QV::actiontest {
namespace {

// A door (40) with two use buttons, an examine button and an inventory button for the key,
// each running a list that says what ran; a hatch (42) on an object below it, and a hatch
// further below that is switched off from the start.
const char* const kObjects = R"(
    {"name": "Door", "id": 40, "components": [{"type": "ConstantID", "constantID": 40},
        {"type": "Hotspot", "hotspotName": "Oak door",
         "useButtons": [{"iconID": 0, "playerAction": "WalkTo",
                         "interaction": {"object": 50, "component": "Interaction"}},
                        {"iconID": 1, "isDisabled": true,
                         "interaction": {"object": 51, "component": "Interaction"}}],
         "lookButton": {"interaction": {"object": 52, "component": "Interaction"}},
         "invButtons": [{"invID": 2, "interaction": {"object": 53, "component": "Interaction"}}]}],
     "children": [{"name": "Hatch", "id": 41, "components": [{"type": "Hotspot"}],
                   "children": [{"name": "Flap", "id": 43, "components": [{"type": "Hotspot"}]}]}]},
    {"name": "Open", "id": 50, "components": [{"type": "Interaction", "actions": [
        {"type": "ActionComment", "commentText": "> open"}]}]},
    {"name": "Knock", "id": 51, "components": [{"type": "Interaction", "actions": [
        {"type": "ActionComment", "commentText": "> knock"}]}]},
    {"name": "Look", "id": 52, "components": [{"type": "Interaction", "actions": [
        {"type": "ActionComment", "commentText": "> look"}]}]},
    {"name": "Unlock", "id": 53, "components": [{"type": "Interaction", "actions": [
        {"type": "ActionComment", "commentText": "> unlock"}]}]})";

// Each test first calls StartScene, which writes the managers and the scene, loads them and finds
// the door; until then door is null. The tests then aim action objects at the door through its
// constant ID and drive them by hand with RunKind, not from a list. Results are read back from the
// door's own buttons, the turn-on and turn-off events, and the log, where the interaction lists
// leave their "> " lines.
class HotspotActions : public ActionKinds {
protected:
    // Fills the item text before StartScene pastes it into the inventory manager's file. The key's
    // id 2 has to match the invID of the door's inventory button, or that button would stand for
    // an item that does not exist.
    void SetUp() override {
        ActionKinds::SetUp();
        inventory = R"(, "items": [{"id": 2, "label": "Key"}])";
    }
    // The scene with the interaction components on the game-engine object.
    void StartScene() {
        // The returned text of these helpers is joined by hand, so each fragment starts with its
        // own comma. For the inventory file below, the opening object, the items fragment and the
        // last brace join into one complete JSON object.
        WriteManagers(R"(, "interactionMethod": "ContextSensitive")");
        game.Write("Resources/Managers/InventoryManager.json",
                   R"({"type": "InventoryManager")" + inventory + "}");
        std::string scene = SceneFile(kObjects);
        // This text must occur letter for letter in what SceneFile returns. If it did not, find
        // would give npos and replace would throw std::out_of_range, so a changed scene template
        // shows up here at once. The text is put back in front of the added component, which
        // leaves PlayerInput first.
        const std::string engineObject = R"({"type": "PlayerInput"},)";
        scene.replace(scene.find(engineObject), engineObject.size(),
                      engineObject + R"( {"type": "PlayerInteraction"},)");
        game.Write("Scenes/Main.json", scene);
        // ASSERT macros return from the function they stand in, which therefore has to return
        // void.
        ASSERT_TRUE(game.Load({"Main"}));
        ASSERT_TRUE(game.Open("Main"));
        game.Step(2);
        door = ConstantID::GetComponent<Hotspot>(40);
        ASSERT_NE(door, nullptr);
        // Cleared last, so that messages from loading and the first two frames do not count in the
        // tests' warning counts or in Said.
        game.log().Clear();
    }

    // Makes an action that finds its hotspot by constant ID, the door unless told otherwise. The
    // tests pass 99, which no object in the scene has, to get an action without a hotspot. The
    // caller owns the action and can change and run it again.
    template <class A>
    static std::unique_ptr<A> Aimed(int constantID = 40) {
        auto action = std::make_unique<A>();
        action->constantID = constantID;
        return action;
    }
    // Puts an action through its calls in order: values are assigned and old fields upgraded
    // before Run reads them. The result is the index of the output the action would follow; for
    // the checks, 0 means the condition was met and 1 that it was not. No frame passes here, so a
    // list started by the action needs game.Step before its comment is in the log.
    template <class A>
    static int RunKind(A& action) {
        action.AssignParentList(nullptr);
        action.AssignValues(nullptr);
        action.Upgrade();
        action.Run();
        return action.GetNextOutputIndex();
    }

    // Belongs to the loaded scene, not to the fixture.
    Hotspot* door = nullptr;
};

// The events are the measure here: one is expected for each hotspot whose state really changes,
// and none for a hotspot already in the wanted state.
TEST_F(HotspotActions, TurningOffReachesTheHotspotsBelowOnce) {
    StartScene();
    std::vector<std::string> turned;
    // Both handlers hold turned by reference. The connections are declared after it and are
    // therefore destroyed before it.
    engine::ScopedConnection ons = EventManager::OnHotspotTurnOn.Subscribe(
        [&](Hotspot* h) { turned.push_back(h->gameObject()->name + "+"); });
    engine::ScopedConnection offs = EventManager::OnHotspotTurnOff.Subscribe(
        [&](Hotspot* h) { turned.push_back(h->gameObject()->name + "-"); });
    auto off = Aimed<ActionHotspotEnable>();
    // Without affectChildren the change stops at the door, so Hatch and Flap stay on. The next
    // step depends on that.
    off->changeType = ChangeType::Disable;
    RunKind(*off);
    EXPECT_EQ(turned, (std::vector<std::string>{"Door-"}));
    EXPECT_FALSE(door->IsOn());

    off->affectChildren = true;
    auto on = Aimed<ActionHotspotEnable>();
    on->affectChildren = true;
    turned.clear();
    RunKind(*on);
    EXPECT_EQ(turned, (std::vector<std::string>{"Door+"})) << "the ones below were on already";
    // Now all three are on, so all three report, parent first. Flap is two levels below the door,
    // which shows that the change goes down the whole tree and not just to direct children.
    RunKind(*off);
    EXPECT_EQ(turned, (std::vector<std::string>{"Door+", "Door-", "Hatch-", "Flap-"}));

    // No hotspot: nothing.
    auto none = Aimed<ActionHotspotEnable>(99);
    RunKind(*none);
    EXPECT_EQ(game.log().Count(engine::LogType::Warning), 0);
}

// Each row changes one interaction and then checks the same one. All rows work on the same door
// and their changes stay, which is what the two checks after the loop rely on.
TEST_F(HotspotActions, InteractionsAreChangedAndCheckedByIndex) {
    StartScene();
    // An empty warning means that neither the change nor the check may log one.
    struct Case {
        InteractionType type;
        int number;
        ChangeType change;
        bool enabledAfter;
        std::string warning;
    };
    // The door has two use buttons and one inventory button, so Use 3 and Inventory -1 lie outside
    // the lists at either end. Examine 7 still works because there is a single look button and the
    // number plays no part. Use 1 starts disabled and Use 0 enabled, so both rows make a real
    // change.
    const std::vector<Case> cases = {
        {InteractionType::Use, 1, ChangeType::Enable, true, ""},
        {InteractionType::Use, 0, ChangeType::Disable, false, ""},
        {InteractionType::Examine, 7, ChangeType::Disable, false, ""},
        {InteractionType::Inventory, 0, ChangeType::Disable, false, ""},
        {InteractionType::Use, 3, ChangeType::Enable, false,
         "Cannot change Hotspot Door's Use interaction 3 because it doesn't exist!"},
        {InteractionType::Inventory, -1, ChangeType::Enable, false,
         "Cannot change Hotspot Door's Inventory interaction -1 because it doesn't exist!"},
    };
    for (const Case& c : cases) {
        game.log().Clear();
        auto change = Aimed<ActionInteraction>();
        change->interactionType = c.type;
        change->number = c.number;
        change->changeType = c.change;
        RunKind(*change);
        auto check = Aimed<ActionInteractionCheck>();
        check->interactionType = c.type;
        check->number = c.number;
        // An interaction that does not exist counts as not enabled, so the check follows output 1
        // as it does for a disabled one.
        EXPECT_EQ(RunKind(*check) == 0, c.enabledAfter) << c.number;
        if (c.warning.empty()) {
            EXPECT_EQ(game.log().Count(engine::LogType::Warning), 0) << c.number;
        } else {
            EXPECT_TRUE(Warned(c.warning));
            // The check words its warning differently from the change ("button", not
            // "interaction"). The numbers 3 and -1 are written out, so another row with a warning
            // needs its own text here.
            const std::string checkWarning =
                c.type == InteractionType::Use
                    ? "Cannot check Hotspot Door's Use button 3 because it doesn't exist!"
                    : "Cannot check Hotspot Door's Inventory button -1 because it doesn't exist!";
            EXPECT_TRUE(Warned(checkWarning));
        }
    }
    EXPECT_TRUE(door->useButtons[1].isDisabled == false);
    EXPECT_TRUE(door->lookButton.isDisabled);

    // With no hotspot to look at, the check takes the same output as for a disabled interaction.
    auto missing = Aimed<ActionInteractionCheck>(99);
    EXPECT_EQ(RunKind(*missing), 1);
}

// One action object serves all the runs, so a setting made for one run stays for those after it.
TEST_F(HotspotActions, RunningInteractions) {
    StartScene();
    auto run = Aimed<ActionInteractionRun>();
    // The first use button asks for WalkTo. With the approach ignored the list runs within three
    // frames, and the button must still hold WalkTo afterwards, since the change is meant for this
    // run alone.
    run->ignorePlayerAction = true;
    RunKind(*run);
    game.Step(3);
    EXPECT_EQ(Said(), std::vector<std::string>{"open"});
    EXPECT_EQ(door->useButtons[0].playerAction, PlayerAction::WalkTo);

    // The key is neither carried nor selected: nothing, and nothing said about it.
    game.log().Clear();
    run->interactionType = InteractionType::Inventory;
    // Inventory buttons are counted apart from use buttons: index 0 is the key's button.
    run->index = 0;
    run->requireItemHeld = true;
    RunKind(*run);
    game.Step(3);
    EXPECT_TRUE(Said().empty());
    EXPECT_EQ(game.log().Count(engine::LogType::Warning), 0);

    // The action is unchanged from the run before. The added key alone makes the difference
    // between silence and "unlock".
    KickStarter::runtimeInventory()->Add(2, 1);
    RunKind(*run);
    game.Step(3);
    EXPECT_EQ(Said(), std::vector<std::string>{"unlock"});

    run->interactionType = InteractionType::Use;
    // One past the last of the two use buttons. The warning is written during Run itself, so no
    // frame has to pass before it is looked for.
    run->index = 2;
    RunKind(*run);
    EXPECT_TRUE(Warned("Cannot run Hotspot Door's Use interaction 2 because it doesn't exist!"));
}

// A rename sets the name and its line ID together.
TEST_F(HotspotActions, RenamingNeedsANewName) {
    StartScene();
    auto rename = Aimed<ActionRename>();
    rename->newName = "Iron door";
    rename->lineID = 30;
    RunKind(*rename);
    EXPECT_EQ(door->GetName(0), "Iron door");
    EXPECT_EQ(door->displayLineID, 30);

    std::vector<ActionParameter> parameters(1);
    parameters[0].parameterType = ParameterType::String;
    // RunKind passes no parameters, so the values are assigned and the action run by hand here.
    rename->newNameParameterID = 0;
    rename->AssignValues(&parameters);
    rename->Run();
    EXPECT_EQ(door->GetName(0), "Iron door") << "an empty name changes nothing";
}

}  // namespace
}  // namespace QV::actiontest
