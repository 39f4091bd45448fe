/*
 * Covers loading saved slots, the player's starting items and selection, and the labels shown for
 * a held item. It has its own small fixture, which publishes an inventory manager but no settings,
 * so the expectations describe behaviour when no setting allows an option. The fixture builds the
 * persistent engine but does not hand out starting items; the test that needs them calls
 * OnInitPersistentEngine itself. Selection is then followed both through the run-time inventory
 * and through the order of its events.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/EventConnection.h"
#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/scene/SceneManager.h"
#include "qv/core/CoreTypes.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/StateHandler.h"
#include "qv/cursors/CursorManager.h"
#include "qv/inventory/InvCollection.h"
#include "qv/inventory/InvInstance.h"
#include "qv/inventory/InvItem.h"
#include "qv/inventory/InventoryManager.h"
#include "qv/inventory/RuntimeInventory.h"
#include "tests/support/TestGame.h"

namespace QV {
namespace {

// An inventory manager with a key (carried at the start, two of them) and a lamp, and a
// persistent engine with the player's inventory.
class Inventory : public testing::Test {
protected:
    void SetUp() override {
        RegisterAllTypes();
        InvItem key;
        key.id = 1;
        key.label = "Key";
        key.carryOnStart = true;
        key.count = 2;
        InvItem lamp;
        lamp.id = 2;
        lamp.label = "Lamp";
        // The manager holds copies of the two locals, so the tests compare against
        // manager.GetItem.
        manager.items = {key, lamp};
        KickStarter::inventoryManager(&manager);
        ASSERT_TRUE(game.Load());
        engine::GameObject* persistent = game.host().CreateGameObject("PersistentEngine");
        persistent->AddComponent<StateHandler>();
        runtime = persistent->AddComponent<RuntimeInventory>();
        game.host().scenes().DontDestroyOnLoad(persistent);
        // Has to follow the creation of the object and its components, which the call is expected
        // to find.
        ASSERT_TRUE(KickStarter::SetPersistentEngine());
    }
    void TearDown() override {
        KickStarter::inventoryManager(nullptr);
        KickStarter::cursorManager(nullptr);
    }

    InventoryManager manager;
    qvtest::TestGame game;
    RuntimeInventory* runtime = nullptr;
};

// Slots are separated by "|" and begin with item ID and count; the _MAXSLOTS_ ending gives the
// slot limit, here 6. Item ID -1 marks an empty slot, so three saved slots leave two stacks.
TEST_F(Inventory, SavedSlotsBuildStacksOfTheManagersItems) {
    // Without settings that allow reordering, empty slots close up.
    auto collection = InvCollection::LoadData("1:3:#:#:#:|-1:0:_:_:_:_|2:1:#:#:#:_MAXSLOTS_6");
    ASSERT_EQ(collection->invInstances.size(), 2u);
    EXPECT_EQ(collection->maxSlots, 6);
    EXPECT_EQ(collection->invInstances[0]->invItem, manager.GetItem(1));
    EXPECT_EQ(collection->invInstances[0]->count, 1);  // a key does not stack
    EXPECT_EQ(collection->invInstances[1]->invItem, manager.GetItem(2));

    EXPECT_FALSE(InvInstance::IsValid(InvInstance::LoadData("9:1")));  // no such item
    // An ID that is not a number yields no instance at all, whereas the unknown ID 9 above yields
    // one that is merely invalid.
    EXPECT_EQ(InvInstance::LoadData("x:1"), nullptr);
    // One unreadable slot is reported and dropped without losing the readable slot after it.
    EXPECT_TRUE(InvCollection::LoadData("x:1|2:1")->invInstances.size() == 1u);
    EXPECT_TRUE(game.log().Contains("Cannot read the inventory slot 'x:1'."));
    EXPECT_TRUE(InvCollection::LoadData("")->invInstances.empty());
}

TEST_F(Inventory, StartingItemsSelectionAndTheirEvents) {
    std::vector<std::string> seen;
    // The handler writes to seen by reference. The connections are declared after it, so they are
    // gone before it is destroyed.
    engine::ScopedConnection select = EventManager::OnInventorySelect.Subscribe(
        [&seen](InvItem* item) { seen.push_back("select " + item->label); });
    engine::ScopedConnection deselect = EventManager::OnInventoryDeselect.Subscribe(
        [&seen](InvItem* item) { seen.push_back("deselect " + item->label); });

    // Hands out the starting items. Only the key is marked carryOnStart, hence the single stack.
    runtime->OnInitPersistentEngine();
    ASSERT_EQ(runtime->localItems().size(), 1u);
    EXPECT_TRUE(runtime->IsCarryingItem(1));
    EXPECT_FALSE(runtime->IsCarryingItem(2));
    std::shared_ptr<InvInstance> keys = runtime->GetInstance(1);
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(keys->count, 1);  // two authored, but a key does not stack
    EXPECT_EQ(keys->GetSource(), runtime->playerInvCollection.get());
    EXPECT_TRUE(runtime->playerInvCollection->IsPlayerInventory());
    EXPECT_FALSE(InvCollection().IsPlayerInventory());

    runtime->SelectItemByID(2);  // not carried: nothing is selected
    EXPECT_EQ(runtime->SelectedItem(), nullptr);
    EXPECT_TRUE(
        game.log().Contains("Want to select inventory item Lamp but player is not carrying it."));
    runtime->SelectItemByID(1, SelectItemMode::Give);
    EXPECT_EQ(runtime->SelectedItem(), manager.GetItem(1));
    // Giving needs settings that allow it.
    EXPECT_EQ(runtime->selectedInstance->selectItemMode, SelectItemMode::Use);
    runtime->SetNull();
    runtime->SetNull();  // nothing selected: no event
    // The key must still be remembered here, although SetNull ran twice and the second call had
    // nothing to deselect.
    runtime->ReselectLastItem();
    EXPECT_EQ(runtime->SelectedItem(), manager.GetItem(1));
    // Three events only: the refused lamp and the second SetNull leave no trace.
    EXPECT_EQ(seen, (std::vector<std::string>{"select Key", "deselect Key", "select Key"}));

    // The local shared pointer keeps the stack alive without its collection, so its source must
    // become null and not point to a collection that is gone.
    runtime->AssignPlayerInventory(nullptr);
    EXPECT_TRUE(runtime->localItems().empty());
    EXPECT_EQ(keys->GetSource(), nullptr);
}

TEST_F(Inventory, ItemLabelsAndHotspotPrefixes) {
    CursorManager cursor;
    KickStarter::cursorManager(&cursor);
    auto stack = std::make_shared<InvInstance>(1, 1);
    // The words around the item's label change from "Use ... on" to "Give ... to". The two calls
    // differ both in the stack's mode and in the second argument.
    EXPECT_EQ(stack->GetHotspotPrefixLabel(0, false), "Use Key on");
    stack->selectItemMode = SelectItemMode::Give;
    EXPECT_EQ(stack->GetHotspotPrefixLabel(0, true), "Give Key to");
    EXPECT_EQ(stack->GetActiveInvButtonID(), -1);  // the key has no interactions
    // With no interactions to step through, the index stays at 0.
    EXPECT_EQ(stack->GetNextInteraction(0), 0);
}

}  // namespace
}  // namespace QV
