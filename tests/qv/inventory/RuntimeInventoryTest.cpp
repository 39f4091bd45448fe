/*
 * Drives the runtime inventory through the InventoryTest fixture and checks which stacks are
 * carried, which one is selected or highlighted, and what goes into the saved data. The fixture
 * supplies the settings, the item definitions, the runtime, the game log and an events list that
 * records changes as text. Slot lists read as item ID, an x and the count, so 3x4 is a stack of
 * four of item 3. Tests that compare the whole events list clear it just before the steps they
 * judge, because adding and selecting also record events.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "qv/save/records/MainData.h"
#include "tests/qv/inventory/InventoryFixture.h"

namespace QV::testing_inventory {
namespace {

using Runtime = InventoryTest;
using Texts = std::vector<std::string>;

TEST_F(Runtime, StartItemsGoToTheirPlayers) {
    settings.playerSwitching = PlayerSwitching::Allow;
    settings.players.resize(3);
    for (int i = 0; i < 3; ++i) settings.players[static_cast<size_t>(i)].ID = i + 1;
    settings.players[0].isDefault = true;
    InvItem* lamp = item(kLamp);
    // These three settings together hand the lamp to the listed players instead of the default
    // one: players 2 and 3 start with 2x1, while player 1 does not get it.
    lamp->carryOnStart = true;
    lamp->carryOnStartNotDefault = true;
    lamp->carryOnStartIDs = {2, 3};
    item(kCoin)->carryOnStart = true;
    item(kCoin)->count = 0;  // a stackable item with none to carry is left out

    // An ID of -1 names no particular player and gives the same items as asking for the default
    // player.
    EXPECT_EQ(Slots(*runtime->GetItemsOnStart(-1)), Texts{"1x1"});
    EXPECT_EQ(Slots(*runtime->GetItemsOnStart(1)), Texts{"1x1"});  // the default player
    EXPECT_EQ(Slots(*runtime->GetItemsOnStart(2)), Texts{"2x1"});
    EXPECT_EQ(Slots(*runtime->GetItemsOnStart(3)), Texts{"2x1"});

    runtime->OnInitPersistentEngine();
    EXPECT_EQ(Slots(*runtime->playerInvCollection), Texts{"1x1"});

    // Without a manager the result is a null pointer, not an empty collection, so a caller has to
    // test it before reading slots.
    KickStarter::inventoryManager(nullptr);
    EXPECT_EQ(runtime->GetItemsOnStart(-1), nullptr);
    EXPECT_TRUE(game.log().Contains(
        "No Inventory Manager found - please use the Quelvane window to create one."));
}

// One row of the selection table: a stacking mode and stack size, then the transfer count and
// count text expected after a single SelectItem. PrintTo makes a failure show the row's name
// instead of raw bytes.
struct SelectCase {
    std::string name;
    ItemStackingMode mode;
    int count;
    int transferCount;
    std::string countText;
    friend void PrintTo(const SelectCase& c, std::ostream* os) { *os << c.name; }
};

class Selecting : public InventoryTest, public testing::WithParamInterface<SelectCase> {};

TEST_P(Selecting, TakesTheWholeStackOrOneUnit) {
    const SelectCase& c = GetParam();
    item(kCoin)->itemStackingMode = c.mode;
    auto coins = runtime->Add(kCoin, c.count);
    runtime->SelectItem(coins);
    EXPECT_EQ(runtime->selectedInstance, coins);
    EXPECT_EQ(runtime->lastSelectedInstance, coins);
    EXPECT_EQ(coins->transferCount, c.transferCount);
    EXPECT_EQ(runtime->GetInventoryCountText(), c.countText);
}

// A transferCount of 0 stands for the whole stack, not for nothing: All leaves it at 0 and still
// shows 6. Single and Stack take one unit of the six, and one unit shows no number. A stack of one
// has no part to split off, so Single leaves 0 there too.
INSTANTIATE_TEST_SUITE_P(
    Modes, Selecting,
    testing::Values(SelectCase{"All", ItemStackingMode::All, 6, 0, "6"},
                    SelectCase{"Single", ItemStackingMode::Single, 6, 1, ""},
                    SelectCase{"Stack", ItemStackingMode::Stack, 6, 1, ""},
                    SelectCase{"SingleOfOne", ItemStackingMode::Single, 1, 0, ""}),
    [](const testing::TestParamInfo<SelectCase>& info) { return info.param.name; });

TEST_F(Runtime, SelectingTheSelectedStackAgainAddsAUnitOrDeselects) {
    item(kCoin)->itemStackingMode = ItemStackingMode::Stack;
    auto coins = runtime->Add(kCoin, 4);
    runtime->SelectItem(coins);
    // The first selection took one unit, so three more bring the transfer count to 4, the whole
    // stack. The next call finds no unit left to add and deselects instead.
    for (int i = 0; i < 3; ++i) runtime->SelectItem(coins);
    EXPECT_EQ(coins->transferCount, 4);
    EXPECT_EQ(runtime->GetInventoryCountText(), "4");
    runtime->SelectItem(coins);
    EXPECT_EQ(runtime->selectedInstance, nullptr);

    // The key gains no units when selected again, so the second call already drops the selection.
    auto key = runtime->Add(kKey, 1);
    runtime->SelectItem(key);
    runtime->SelectItem(key);
    EXPECT_EQ(runtime->selectedInstance, nullptr);
    // Selecting null while nothing is selected must not raise a second deselect event, which is
    // why the count below stays at one.
    runtime->SelectItem(nullptr);
    EXPECT_EQ(std::count(events.begin(), events.end(), "deselect Key"), 1);
}

TEST_F(Runtime, UnitsOfTheSelectionGrowAndShrink) {
    item(kCoin)->itemStackingMode = ItemStackingMode::Stack;
    auto coins = runtime->Add(kCoin, 3);
    runtime->SelectItem(coins);
    // Drops the event of the first selection, leaving the list to AddStack alone.
    events.clear();
    // The transfer count starts at 1 and goes to 2, then 3, with a select event for each rise.
    coins->AddStack();
    coins->AddStack();
    coins->AddStack();  // all 3 already selected: no event
    EXPECT_EQ(coins->transferCount, 3);
    EXPECT_EQ(events, (Texts{"select Coin", "select Coin"}));
    // The display count is what remains in the inventory while units are held: 3 carried less 3
    // selected.
    EXPECT_EQ(coins->GetInventoryDisplayCount(), 0);
    // Two removals bring the count from 3 down to 1 and keep the selection. Removing the last unit
    // ends it, so the count does not fall to 0 with the stack still selected, where 0 would mean
    // the whole stack.
    coins->RemoveStack();
    coins->RemoveStack();
    EXPECT_EQ(runtime->selectedInstance, coins);
    coins->RemoveStack();
    EXPECT_EQ(runtime->selectedInstance, nullptr);
    EXPECT_EQ(events.back(), "deselect Coin");
}

TEST_F(Runtime, AddInsertsWhileTheCollectionsAddMerges) {
    // The runtime's Add opens a new slot for each call, even when a stack of the same item is
    // there.
    runtime->Add(kCoin, 4);
    runtime->Add(kCoin, 3);
    EXPECT_EQ(Slots(*runtime->playerInvCollection), (Texts{"3x4", "3x3"}));
    // The last argument puts the new stack in front of the others.
    runtime->Add(kLamp, 1, false, -1, true);
    EXPECT_EQ(Slots(*runtime->playerInvCollection), (Texts{"2x1", "3x4", "3x3"}));
    // The collection's own Add tops up the first matching stack, turning 3x4 into 3x6 and leaving
    // 3x3 alone.
    runtime->playerInvCollection->Add(Stack(kCoin, 2));
    EXPECT_EQ(Slots(*runtime->playerInvCollection), (Texts{"2x1", "3x6", "3x3"}));
    // The third argument selects the new stack at once. The totals below add up units over all
    // slots: 6 + 3 coins make 9, and the lamp and key make 11, held in 4 stacks.
    auto selected = runtime->Add(kKey, 1, true);
    EXPECT_EQ(runtime->selectedInstance, selected);
    EXPECT_EQ(runtime->GetCount(kCoin), 9);
    EXPECT_EQ(runtime->GetNumberOfItemsCarried(), 11);
    EXPECT_EQ(runtime->localItems().size(), 4u);
    // An ID with no item behind it adds nothing and returns null.
    EXPECT_EQ(runtime->Add(99, 1), nullptr);
}

TEST_F(Runtime, ReplaceTakesTheSlotOfTheRemovedItem) {
    runtime->Add(kKey, 1);
    runtime->Add(kLamp, 1);
    events.clear();
    // The first argument is the item to put in and the second the one to take out. The removal is
    // reported before the addition, and the torch lands in the key's slot, ahead of the lamp.
    runtime->Replace(kTorch, kKey);
    EXPECT_EQ(Slots(*runtime->playerInvCollection), (Texts{"7x1", "2x1"}));
    EXPECT_EQ(events, (Texts{"remove Key 1", "add Torch 1"}));
    runtime->Replace(kTorch, kLamp);   // already carried: nothing
    runtime->Replace(kCoin, kGem, 4);  // nothing to replace: appended
    EXPECT_EQ(Slots(*runtime->playerInvCollection), (Texts{"7x1", "2x1", "3x4"}));

    // An amount of 0 removes all four coins rather than none. The next call shows the overload
    // that finds the item by name.
    runtime->Remove(kCoin, 0);
    runtime->Remove(std::string("Lamp"), 1);
    EXPECT_EQ(Slots(*runtime->playerInvCollection), Texts{"7x1"});
}

TEST_F(Runtime, OtherPlayersInventoriesGoThroughTheSaveSystem) {
    save->CurrentPlayerID(1);
    // Null here does not mean failure: the stack belongs to player 2, so there is no local stack
    // to return.
    EXPECT_EQ(runtime->Add(kKey, 1, false, 2), nullptr);  // stored elsewhere, not here
    EXPECT_TRUE(runtime->playerInvCollection->invInstances.empty());
    runtime->Add(kKey, 1, false, 1);
    EXPECT_EQ(runtime->GetCount(kKey, 1), 1);
    // Naming the current player works on the local inventory, so the key disappears from it.
    runtime->RemoveFromOtherPlayer(kKey, 1);
    EXPECT_EQ(runtime->GetCount(kKey), 0);
    runtime->Add(kCoin, 5, false, 1);
    // With -1 the call changes nothing. The following one takes 2 of the 5 coins, which leaves 3.
    runtime->RemoveFromOtherPlayer(kCoin, 2, -1);  // no player
    runtime->RemoveFromOtherPlayer(kCoin, 2, 1);
    EXPECT_EQ(runtime->GetCount(kCoin), 3);
}

TEST_F(Runtime, TheSelectionIsSavedAndRestored) {
    settings.interactionMethod = QV_InteractionMethod::ChooseInteractionThenHotspot;
    auto gems = runtime->Add(kGem, 2);
    runtime->Add(kGem, 1);
    // The second gem stack is selected on purpose. The saved data identifies the item and not the
    // slot, so loading settles on the first stack, the one kept in gems.
    runtime->SelectItem(runtime->playerInvCollection->invInstances[1], SelectItemMode::Give);
    MainData saved;
    runtime->SaveMainData(saved);
    EXPECT_EQ(saved.selectedInventoryID, kGem);
    EXPECT_TRUE(saved.isGivingItem);

    runtime->SetNull();
    runtime->LoadMainData(saved);
    EXPECT_EQ(runtime->selectedInstance, gems);  // the first carried stack of the item
    EXPECT_EQ(runtime->selectedInstance->selectItemMode, SelectItemMode::Give);

    // The saved data still says the item is being given, but this interaction method has no
    // giving, so the load falls back to Use.
    settings.interactionMethod = QV_InteractionMethod::ContextSensitive;  // nothing is given
    runtime->SetNull();
    runtime->LoadMainData(saved);
    EXPECT_EQ(runtime->selectedInstance->selectItemMode, SelectItemMode::Use);

    // An ID of -1 means no selection, and loading it clears the gem selected just before. Saving
    // with nothing selected writes the same value.
    saved.selectedInventoryID = -1;
    runtime->LoadMainData(saved);
    EXPECT_EQ(runtime->selectedInstance, nullptr);
    MainData none;
    runtime->SaveMainData(none);
    EXPECT_EQ(none.selectedInventoryID, -1);
    saved.selectedInventoryID = kLamp;
    runtime->LoadMainData(saved);
    EXPECT_EQ(runtime->selectedInstance, nullptr);
    EXPECT_TRUE(
        game.log().Contains("Want to select inventory item Lamp but player is not carrying it."));
}

// A PulseOnce highlight fades the active icon in to full, out to nothing, then stops.
TEST_F(Runtime, APulseOnceHighlightFadesInThenOut) {
    engine::GameObject* activeIcon = game.host().CreateGameObject("KeyActive");
    item(kKey)->activeTex = activeIcon;
    settings.inventoryPulseSpeed = 24.0f;  // 0.4 a frame at 60 frames a second
    auto key = runtime->Add(kKey, 1);
    runtime->HighlightItem(kKey, HighlightType::PulseOnce);
    EXPECT_EQ(runtime->highlightInstance, key);
    game.Step();                            // the first frame has no frame time
    std::vector<std::pair<int, int>> seen;  // state, pulse in tenths
    // At 0.4 a frame the pulse runs 0.4, 0.8, then 1.0 where it is capped, and back through 0.6
    // and 0.2 to 0. There the state becomes 0 and the last frame shows that it stays so. Adding
    // 0.5 before the cast rounds to the nearest tenth, so a float slightly under 8 does not read
    // as 7.
    for (int frame = 0; frame < 7; ++frame) {
        game.Step();
        runtime->DrawHighlighted(engine::Rect(0, 0, 10, 10));
        seen.emplace_back(static_cast<int>(runtime->highlightState),
                          static_cast<int>(runtime->pulse * 10.0f + 0.5f));
    }
    const int flash = static_cast<int>(HighlightState::Flash);
    EXPECT_EQ(seen,
              (std::vector<std::pair<int, int>>{
                  {flash, 4}, {flash, 8}, {flash, 10}, {flash, 6}, {flash, 2}, {0, 0}, {0, 0}}));
    EXPECT_EQ(runtime->highlightInstance, nullptr);

    // The instant calls skip the fade: full pulse at once, then no highlight without waiting for a
    // frame.
    runtime->HighlightItemOnInstant(kKey);
    EXPECT_EQ(runtime->highlightInstance, key);
    EXPECT_EQ(runtime->pulse, 1.0f);
    runtime->HighlightItemOffInstant();
    EXPECT_EQ(runtime->highlightInstance, nullptr);
}

TEST_F(Runtime, TheCountTextComesFromAListenerFirst) {
    auto coins = runtime->Add(kCoin, 5);
    runtime->SelectItem(coins);
    EXPECT_EQ(runtime->GetInventoryCountText(), "5");
    // The connection stays in force until the end of the test, so the listener is still subscribed
    // when the selection is cleared below. It reads the stack's count, so it relies on being
    // called with a real stack.
    engine::ScopedConnection custom = EventManager::OnRequestInventoryCountText.Subscribe(
        [](InvInstance* stack, bool) { return "x" + std::to_string(stack->count); });
    EXPECT_EQ(runtime->GetInventoryCountText(), "x5");
    runtime->SetNull();
    EXPECT_EQ(runtime->GetInventoryCountText(), "");
}

TEST_F(Runtime, ElementListsLoseTheirEmptySlots) {
    // Two of the five entries are null and are removed in place, leaving three. The stack of the
    // unknown item 99 is not a null slot, so it stays. ReorderItems keeps all three when
    // reordering is allowed and returns two when it is not.
    std::vector<std::shared_ptr<InvInstance>> shown{Stack(kKey, 1), nullptr, Stack(kLamp, 1),
                                                    nullptr, Stack(99, 1)};
    RuntimeInventory::RemoveEmptySlots(shown);
    EXPECT_EQ(shown.size(), 3u);
    settings.canReorderItems = true;
    EXPECT_EQ(RuntimeInventory::ReorderItems(shown).size(), 3u);
    settings.canReorderItems = false;
    EXPECT_EQ(RuntimeInventory::ReorderItems(shown).size(), 2u);
}

}  // namespace
}  // namespace QV::testing_inventory
