// The inventory kinds run on a started framework: adding in stacks, removing the selected and
// last selected items, replacing, checking counts and the selection, selecting by carry
// condition, switching interactions, copying properties and spawning scene items.

#include <gtest/gtest.h>

#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "qv/actions/inventory/ActionInvProperty.h"
#include "qv/actions/inventory/ActionInventoryCheck.h"
#include "qv/actions/inventory/ActionInventoryCheckSelected.h"
#include "qv/actions/inventory/ActionInventoryInteraction.h"
#include "qv/actions/inventory/ActionInventoryPrefab.h"
#include "qv/actions/inventory/ActionInventorySelect.h"
#include "qv/actions/inventory/ActionInventorySet.h"
#include "qv/inventory/InvCollection.h"
#include "qv/inventory/InvInstance.h"
#include "qv/inventory/InvItem.h"
#include "qv/inventory/RuntimeInventory.h"
#include "qv/settings/SettingsManager.h"
#include "qv/variables/GVar.h"
#include "qv/variables/GlobalVariables.h"
#include "tests/qv/actions/ActionKindsFixture.h"

namespace QV::actiontest {
namespace {

// Inventory actions are built as plain objects and run against a started framework that knows
// three items. SetUp loads the items and variables, Give or Add fills the player's inventory, and
// RunKind puts an action through its calls, with Upgrade before Run so that old fields take effect
// in their new form. Results are read from the stacks, the selection, the global variables and the
// log. The numbers here must match the ids in the item text below.
enum { kCoin = 1, kKey = 2, kLamp = 3 };

// Coins stack to 10; a lamp has a Float property 0 (1.5) and an Integer property 1 (4).
const char* const kItems = R"(, "items": [
    {"id": 1, "label": "Coin", "canCarryMultiple": true, "maxCount": 10},
    {"id": 2, "label": "Key"},
    {"id": 3, "label": "Lamp", "canCarryMultiple": true, "maxCount": 10, "binID": 0,
     "vars": [{"id": 0, "label": "Glow", "type": "Float", "floatVal": 1.5},
              {"id": 1, "label": "Oil", "type": "Integer", "val": 4}]}],
  "bins": [{"id": 0, "label": "Lights"}])";

// The two types serve the property test: the Float variable takes the lamp's Float property but
// refuses its Integer one, while the String variable accepts the Integer as text.
const char* const kVariables = R"(, "vars": [
    {"label": "Brightness", "id": 0, "type": "Float"},
    {"label": "Word", "id": 1, "type": "String"}])";

// Stacks are set up by Give, which goes straight to the collection, or by Add, which goes through
// the action under test. Tests of removing, checking and copying use Give, so they do not depend
// on adding.
class InventoryActions : public ActionKinds {
protected:
    // The item text has to be in place before Start, which brings the framework up with it.
    void SetUp() override {
        ActionKinds::SetUp();
        inventory = kItems;
        Start("", kVariables);
    }

    // Parameters are optional: without them the action works from its own fields, and with them it
    // can also write results back. The returned index is the output to follow; for checks, 0 means
    // met and 1 not met.
    template <class A>
    static int RunKind(A& action, std::vector<ActionParameter>* parameters = nullptr) {
        action.AssignParentList(nullptr);
        action.AssignValues(parameters);
        action.Upgrade();
        action.Run();
        return action.GetNextOutputIndex();
    }
    static RuntimeInventory& Inv() { return *KickStarter::runtimeInventory(); }
    // The player's stacks as "id x count".
    static std::vector<std::string> Slots() {
        // Keeps the order of the collection and leaves out slots without a valid instance, so gaps
        // do not show in the comparison.
        std::vector<std::string> out;
        for (const auto& slot : Inv().playerInvCollection->invInstances) {
            if (InvInstance::IsValid(slot)) {
                out.push_back(std::to_string(slot->itemID) + "x" + std::to_string(slot->count));
            }
        }
        return out;
    }
    // Puts one stack of the given size at the end, without any action taking part.
    static void Give(int itemID, int count) {
        Inv().playerInvCollection->AddToEnd(std::make_shared<InvInstance>(itemID, count));
    }
    // Relies on adding being the action's default. setAmount has to be on, or the amount would be
    // ignored and one unit added.
    static void Add(int itemID, int amount) {
        ActionInventorySet set;
        set.invID = itemID;
        set.setAmount = true;
        set.amount = amount;
        RunKind(set);
    }
};

// 25 coins with a stack size of 10 give two full stacks and a last one of 5.
TEST_F(InventoryActions, AddingMoreThanAStackHoldsMakesFullStacksThenTheRest) {
    Add(kCoin, 25);
    EXPECT_EQ(Slots(), (std::vector<std::string>{"1x10", "1x10", "1x5"}));
    // Without setAmount one unit is added whatever the amount says.
    ActionInventorySet one;
    one.invID = kKey;
    one.amount = 7;
    RunKind(one);
    // The key comes after the coins, so it is the last stack; the 7 has had no effect.
    EXPECT_EQ(Slots().back(), "2x1");
}

// The largest amount made millions of stacks, each addition rescanning all before it: the run
// is bounded in a child process by its alarm.
TEST_F(InventoryActions, AddingAHugeAmountIsRefusedAndABigOneStaysQuick) {
    // The statement runs in a child process, so its coins never reach this process's inventory.
    // Failed expectations in the child would not be reported here, so both results are gathered as
    // bools and handed over as the exit code. If the alarm fires, its signal ends the child, which
    // does not count as an exit with code 0. At 10 to a stack, 2147483647 coins would need
    // 214748365 stacks and must be refused whole; the second amount fills exactly the permitted
    // number of stacks and must be accepted.
    EXPECT_EXIT(
        {
            ::alarm(60);
            Add(kCoin, 2147483647);
            const bool refused =
                Slots().empty() &&
                Warned("Cannot add 2147483647 of the inventory item 'Coin'");
            Add(kCoin, 10 * InvCollection::kMaxStacksPerAddition);
            const bool added = Inv().playerInvCollection->GetCount(kCoin, true) ==
                               10 * InvCollection::kMaxStacksPerAddition;
            ::_exit(refused && added ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(InventoryActions, RemovingFromTheLastSelectedStack) {
    struct Case {
        int amount;
        std::vector<std::string> left;
    };
    // From a stack of 5, taking 3 leaves "1x2", and taking all 5 leaves no stack at all, not an
    // empty one.
    for (const Case& c : {Case{3, {"1x2"}}, Case{5, {}}}) {
        // Both rows share one framework, so the coins left by the first have to go.
        Inv().playerInvCollection->DeleteAll();
        Give(kCoin, 5);
        // Selecting the stack is what makes it the last selected one; the action itself is given
        // no item ID.
        Inv().SelectItemByID(kCoin);
        ActionInventorySet remove;
        remove.invAction = InvAction::Remove;
        remove.removeLast = true;  // the old form of LastSelectedItem
        remove.setAmount = true;
        remove.amount = c.amount;
        RunKind(remove);
        // The conversion happens in Upgrade, which RunKind calls before Run.
        EXPECT_EQ(remove.itemRemoveMethod, ItemRemoveMethod::LastSelectedItem);
        EXPECT_EQ(Slots(), c.left) << c.amount;
        // The selection is dropped even when two coins of the stack remain.
        EXPECT_EQ(Inv().selectedInstance, nullptr) << c.amount;
    }
}

TEST_F(InventoryActions, RemovingOrReplacingTheSelectedItemDeselectsIt) {
    for (InvAction how : {InvAction::Remove, InvAction::Replace}) {
        Inv().playerInvCollection->DeleteAll();
        Give(kKey, 1);
        Inv().SelectItemByID(kKey);
        // Without this the later check for no selection could pass because nothing had been
        // selected in the first place.
        ASSERT_NE(Inv().SelectedItem(), nullptr);
        ActionInventorySet set;
        set.invAction = how;
        // The meaning of invID depends on the action: for Remove it is the item taken away, for
        // Replace the item put in, while invIDReplace names the one that goes.
        set.invID = how == InvAction::Remove ? kKey : kLamp;
        set.invIDReplace = kKey;
        RunKind(set);
        EXPECT_EQ(Inv().SelectedItem(), nullptr);
        // Replacing swaps the key for one lamp, but the lamp does not inherit the selection.
        EXPECT_EQ(Slots(), how == InvAction::Remove ? std::vector<std::string>{}
                                                    : std::vector<std::string>{"3x1"});
    }
}

// The player holds two items of one unit each, which the counting rows build on.
TEST_F(InventoryActions, CheckCountsAndTheSelection) {
    Give(kKey, 1);
    Give(kLamp, 1);
    struct Case {
        std::string name;
        InvCheckType type;
        int item;
        bool doCount;
        IntCondition condition;
        int value;
        bool expected;
    };
    // With doCount off, a row asks just whether the item is carried, so its condition and value do
    // not matter. The last two rows bracket the total of 2: it is more than 1 but not more than 2,
    // so MoreThan is strict.
    const std::vector<Case> cases = {
        {"CarriedKey", InvCheckType::CarryingSpecificItem, kKey, false, IntCondition::EqualTo, 0,
         true},
        {"NoCoin", InvCheckType::CarryingSpecificItem, kCoin, false, IntCondition::EqualTo, 0,
         false},
        {"OneLamp", InvCheckType::CarryingSpecificItem, kLamp, true, IntCondition::EqualTo, 1,
         true},
        {"TwoItemsAreNotMoreThanTwo", InvCheckType::NumberOfItemsCarrying, 0, false,
         IntCondition::MoreThan, 2, false},
        {"TwoItemsAreMoreThanOne", InvCheckType::NumberOfItemsCarrying, 0, false,
         IntCondition::MoreThan, 1, true},
    };
    for (const Case& c : cases) {
        ActionInventoryCheck check;
        check.invCheckType = c.type;
        check.invID = c.item;
        check.doCount = c.doCount;
        check.intCondition = c.condition;
        check.intValue = c.value;
        EXPECT_EQ(RunKind(check), c.expected ? 0 : 1) << c.name;
    }

    // The parameter's ID 0 is the one the action is told to fill. It receives the selected item's
    // ID whichever question the check asks.
    std::vector<ActionParameter> parameters(1);
    parameters[0].ID = 0;
    parameters[0].parameterType = ParameterType::InventoryItem;
    ActionInventoryCheckSelected selected;
    selected.checkNothing = true;
    selected.selectedItemParameterID = 0;
    EXPECT_EQ(RunKind(selected, &parameters), 0);
    // -1 stands for no selected item.
    EXPECT_EQ(parameters[0].intValue, -1);
    Inv().SelectItemByID(kLamp);
    selected.selectedCheckMethod = SelectedCheckMethod::InSpecificCategory;
    // The lamp is the one item placed in category 0.
    selected.binID = 0;
    EXPECT_EQ(RunKind(selected, &parameters), 0);
    EXPECT_EQ(parameters[0].intValue, kLamp);
    selected.binID = 5;  // no such category
    // An unknown category is simply not met; the lamp is still selected.
    EXPECT_EQ(RunKind(selected, &parameters), 1);
}

TEST_F(InventoryActions, SelectByCarryCondition) {
    // Items can be given only where interactions are chosen apart from hotspots.
    KickStarter::settingsManager()->interactionMethod =
        QV_InteractionMethod::ChooseInteractionThenHotspot;
    // The default carry condition does not add anything, so selecting a key that is not held
    // selects nothing.
    ActionInventorySelect select;
    select.invID = kKey;
    RunKind(select);
    EXPECT_EQ(Inv().SelectedItem(), nullptr) << "only if carrying";

    select.giveToPlayer = true;  // the old form of AddIfNotCarrying
    select.selectItemMode = SelectItemMode::Give;
    // The same action now adds the missing key first and then selects it, in Give mode.
    RunKind(select);
    EXPECT_EQ(Slots(), std::vector<std::string>{"2x1"});
    ASSERT_NE(Inv().SelectedItem(), nullptr);
    EXPECT_EQ(Inv().SelectedItem()->id, kKey);
    EXPECT_EQ(Inv().selectedInstance->selectItemMode, SelectItemMode::Give);

    // An amount above the stack's size is held to the item's maximum.
    ActionInventorySelect coins;
    coins.invID = kCoin;
    coins.carryCondition = CarryCondition::AddIfNotCarrying;
    coins.setAmount = true;
    coins.amount = 12;
    RunKind(coins);
    // 12 were asked for, but the coin's maxCount is 10: one stack of 10 is added, with no second
    // stack for the other 2, and all 10 are marked for transfer.
    EXPECT_EQ(Slots(), (std::vector<std::string>{"2x1", "1x10"}));
    EXPECT_EQ(Inv().selectedInstance->transferCount, 10);

    ActionInventorySelect none;
    none.selectType = InventorySelectType::DeselectActive;
    RunKind(none);
    EXPECT_EQ(Inv().SelectedItem(), nullptr);
}

// The two kinds of interaction have different conditions, and the first one that fails gives the
// warning.
TEST_F(InventoryActions, InteractionChangesWarnWhenTheyCannotApply) {
    ActionInventoryInteraction change;
    change.invID = kKey;
    RunKind(change);
    EXPECT_TRUE(
        Warned("Cannot change the state of Standard Inventory interactions unless "
               "'Inventory interactions' is set to 'Multiple'."));
    // Combine interactions do not need the 'Multiple' setting, so this run gets past the first
    // warning and stops because no key is held.
    change.invInteractionType = InvInteractionType::Combine;
    RunKind(change);
    EXPECT_TRUE(
        Warned("Cannot change the Interaction state of the Inventory Item 2 because no "
               "instances of the item are currently held by the Player!"));
}

// One action is changed step by step, so multiplyByItemCount stays on throughout.
TEST_F(InventoryActions, PropertyToVariableMultipliesByTheCount) {
    Give(kLamp, 4);
    ActionInvProperty copy;
    copy.invID = kLamp;
    copy.propertyID = 0;
    copy.useLiveValues = true;  // the old form of the player's inventory
    copy.multiplyByItemCount = true;
    copy.variableID = 0;
    RunKind(copy);
    EXPECT_EQ(copy.itemSource, ItemSource::PlayerInventory);
    // Four lamps at 1.5 each give 6.0.
    EXPECT_FLOAT_EQ(GlobalVariables::GetVariable(0)->FloatValue(), 6.0f);

    // Without a source the item's defaults count once.
    copy.itemSource = ItemSource::NoSource;
    RunKind(copy);
    // The multiplier is still on, but the count is now 1, so the four carried lamps make no
    // difference.
    EXPECT_FLOAT_EQ(GlobalVariables::GetVariable(0)->FloatValue(), 1.5f);

    copy.propertyID = 1;  // an Integer property into a Float variable
    RunKind(copy);
    EXPECT_TRUE(
        Warned("Cannot assign Global Variable Brightness's value from 'Oil' property "
               "because their types do not match."));

    // A String variable takes the property's shown text.
    copy.variableID = 1;
    RunKind(copy);
    EXPECT_EQ(GlobalVariables::GetVariable(1)->TextValue(), "4");

    // A variable into the property of every carried stack.
    GlobalVariables::GetVariable(0)->FloatValue(2.5f);
    // Works the other way round, from variable 0 into the lamp's Glow. The value is read back from
    // the carried instance, which started at 1.5.
    ActionInvProperty back;
    back.method = ActionInvProperty::Method::VariableToProperty;
    back.invID = kLamp;
    back.propertyID = 0;
    back.variableID = 0;
    RunKind(back);
    EXPECT_FLOAT_EQ(Inv().GetInstance(kLamp)->GetProperty(0)->FloatValue(), 2.5f);

    // The lamp is carried, so the missing property is the one thing left to warn about.
    back.propertyID = 9;
    RunKind(back);
    EXPECT_TRUE(Warned("Cannot find property with ID 9 on Inventory item ID 3"));
}

// Each run lacks exactly what its method or source needs, and the warning has to name that.
TEST_F(InventoryActions, SceneItemWarnings) {
    ActionInventoryPrefab take;
    // Taking needs an item in the scene, and none is set here.
    take.method = ActionInventoryPrefab::Method::SceneToItem;
    RunKind(take);
    EXPECT_TRUE(Warned("No Scene Item found!"));

    ActionInventoryPrefab drop;
    drop.invID = kKey;
    // The source decides what is looked for: first a key held by the player, then, with the same
    // action, a container.
    drop.itemSource = ItemSource::PlayerInventory;
    RunKind(drop);
    EXPECT_TRUE(Warned("Item 2 is not held by the Player"));
    drop.itemSource = ItemSource::Container;
    RunKind(drop);
    EXPECT_TRUE(Warned("No Container found!"));
}

}  // namespace
}  // namespace QV::actiontest
