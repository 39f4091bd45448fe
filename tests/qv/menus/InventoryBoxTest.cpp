// The inventory box element over the run-time inventory: its lists (padding, category
// limits, slot counts), count texts and labels, the default click by interaction method, the
// container click, hotspot-based clicks without a target, and a closing container kept on
// show.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "qv/control/PlayerInput.h"
#include "qv/inventory/InventoryManager.h"
#include "qv/menus/Menu.h"
#include "qv/menus/elements/MenuInventoryBox.h"
#include "qv/save/LoadingGame.h"
#include "tests/qv/inventory/InventoryFixture.h"

namespace QV::testing_inventory {
namespace {

using Texts = std::vector<std::string>;

// A box of four slots in a menu of its own, over the player's inventory, with player input on
// the scene's game-engine object.
class InventoryBox : public InventoryTest {
protected:
    // The base set-up runs first because the rest writes into its runtime and game objects. The
    // player gets a fresh, empty collection, so each test states everything that is carried. The
    // box is not added to the menu's elements and only points back at it through parentMenu.
    void SetUp() override {
        InventoryTest::SetUp();
        engine::GameObject* gameEngine = game.host().CreateGameObject("GameEngine");
        input = gameEngine->AddComponent<PlayerInput>();
        KickStarter::SetGameEngine(gameEngine);
        runtime->playerInvCollection = std::make_shared<InvCollection>();
        menu = std::make_unique<Menu>();
        box = std::make_unique<MenuInventoryBox>();
        box->Declare();
        box->maxSlots = 4;
        box->displayType = ConversationDisplayType::IconAndText;
        box->parentMenu = menu.get();
    }
    InvCollection& player() { return *runtime->playerInvCollection; }
    // Goes through the collection's own Add, so stack limits apply. A test that needs an exact row
    // of entries pushes into invInstances instead.
    void Carry(int id, int count) { player().Add(Stack(id, count)); }
    void Refill() { box->RecalculateSize(MenuSource::Quelvane); }
    // The shown entries, "id x count" or "-" for an empty one.
    Texts Shown() const {
        Texts out;
        for (const auto& entry : box->invInstances) {
            out.push_back(InvInstance::IsValid(entry)
                              ? std::to_string(entry->itemID) + "x" + std::to_string(entry->count)
                              : "-");
        }
        return out;
    }
    // Refills before clicking, so the slot number refers to what the inventory holds now and not
    // to the list left by an earlier click.
    bool Click(int slot, MouseState state = MouseState::SingleClick) {
        Refill();
        return box->ProcessClick(menu.get(), slot, state);
    }
    const std::shared_ptr<InvInstance>& Selected() const { return runtime->selectedInstance; }

    PlayerInput* input = nullptr;
    // Declared before the box so that it is destroyed after it, which keeps the box's parentMenu
    // pointer valid for the box's whole life.
    std::unique_ptr<Menu> menu;
    std::unique_ptr<MenuInventoryBox> box;
};

TEST_F(InventoryBox, PadsToWholePagesOnlyWithoutTheScrollLimitAndNeverPadsTheCollection) {
    box->maxSlots = 10;
    // Pushing straight into the vector gives exactly twelve entries. With ten slots, that is one
    // full page and two entries over, so padding has to add eight to reach 20.
    for (int i = 0; i < 12; ++i) player().invInstances.push_back(Stack(kKey, 1));
    box->limitMaxScroll = false;
    Refill();
    EXPECT_EQ(box->invInstances.size(), 20u) << "the second page is full";
    EXPECT_EQ(player().invInstances.size(), 12u) << "the collection keeps its own slots";
    box->limitMaxScroll = true;
    Refill();
    EXPECT_EQ(box->invInstances.size(), 12u);
}

TEST_F(InventoryBox, SlotCountFollowsTheHideStyle) {
    Carry(kKey, 1);
    Carry(kLamp, 1);
    box->uiHideStyle = UIHideStyle::ClearContent;
    Refill();
    EXPECT_EQ(box->GetNumSlots(), 4);
    box->uiHideStyle = UIHideStyle::DisableObject;
    // Two entries fit in four slots, so a scrolled offset has no use and the refill is expected to
    // set it back to 0.
    box->offset = 1;
    Refill();
    EXPECT_EQ(box->GetNumSlots(), 2);
    EXPECT_EQ(box->offset, 0) << "everything fits, so the list starts at its first entry";
}

TEST_F(InventoryBox, CategoryLimitsDropOtherItemsAndCountThoseBeforeAnIndex) {
    manager.bins.resize(2);
    manager.bins[0].id = 0;
    manager.bins[1].id = 1;
    item(kKey)->binID = 0;
    item(kLamp)->binID = 0;
    item(kCoin)->binID = 1;
    Carry(kKey, 1);
    Carry(kCoin, 3);
    Carry(kLamp, 1);
    box->limitToCategory = true;
    box->categoryIDs = {0};
    Refill();
    EXPECT_EQ(Shown(), (Texts{"1x1", "2x1"}));
    int removed = -1;
    // The index counts entries of the unfiltered list. Before index 2 stand the key and the coin,
    // and only the coin is outside category 0, so one is removed. Before index 0 there is nothing,
    // and the counter is overwritten with 0 instead of keeping the earlier 1.
    box->LimitByCategory(player().invInstances, 2, &removed);
    EXPECT_EQ(removed, 1);
    box->LimitByCategory(player().invInstances, 0, &removed);
    EXPECT_EQ(removed, 0);
}

// One row of the count table: the item and count carried, the display setting, and the text
// expected, where an empty text means no count is drawn. PrintTo is found by argument-dependent
// lookup, so GoogleTest reports the case by its name and not as raw bytes.
struct CountCase {
    std::string name;
    InventoryItemCountDisplay display;
    int item;
    int count;
    std::string text;
    friend void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }
};

class CountTexts : public InventoryBox, public testing::WithParamInterface<CountCase> {};

TEST_P(CountTexts, ShowTheStackCountByTheDisplaySetting) {
    Carry(GetParam().item, GetParam().count);
    box->inventoryItemCountDisplay = GetParam().display;
    Refill();
    EXPECT_EQ(box->GetCount(0), GetParam().text);
}

// The lambda turns each case's name into the test's suffix, so names must be unique and made of
// letters, digits or underscores. The last two rows both carry a single unit under the same
// setting, so the item alone decides whether "1" appears.
INSTANTIATE_TEST_SUITE_P(
    Displays, CountTexts,
    testing::Values(
        CountCase{"OneIfMultiple", InventoryItemCountDisplay::OnlyIfMultiple, kCoin, 1, ""},
        CountCase{"FiveIfMultiple", InventoryItemCountDisplay::OnlyIfMultiple, kCoin, 5, "5"},
        CountCase{"OneAlways", InventoryItemCountDisplay::Always, kCoin, 1, "1"},
        CountCase{"Never", InventoryItemCountDisplay::Never, kCoin, 5, ""},
        CountCase{"StackableOnly", InventoryItemCountDisplay::OnlyIfStackable, kCoin, 1, "1"},
        CountCase{"NotStackable", InventoryItemCountDisplay::OnlyIfStackable, kKey, 1, ""}),
    [](const testing::TestParamInfo<CountCase>& info) { return info.param.name; });

// The stored labels combine name and count, while GetLabel gives the name alone. Changing the
// display type takes effect in the stored labels with the refill that follows it. In icon mode a
// single key has neither name nor count to show, so its label is empty.
TEST_F(InventoryBox, LabelsCarryTheCountAndAreMadeOnRecalculation) {
    Carry(kCoin, 5);
    Carry(kKey, 1);
    Refill();
    EXPECT_EQ(box->labels, (Texts{"Coin (5)", "Key"}));
    EXPECT_EQ(box->GetLabel(0, 0), "Coin");
    box->displayType = ConversationDisplayType::IconOnly;
    Refill();
    EXPECT_EQ(box->labels[0], "5") << "a picture shows its count alone";
    EXPECT_EQ(box->labels[1], "");
}

TEST_F(InventoryBox, AButtonIsOnlyFoundForAnItemTheBoxShows) {
    Carry(kKey, 1);
    box->uiSlots.resize(2);
    Refill();
    EXPECT_EQ(box->GetUIButtonWithItem(kLamp), nullptr);
    // Slot 0 is the answer both for an item in the first slot and for one the box does not show. A
    // caller can't take 0 as proof that the item is there, which is why the button lookup must
    // give null for the lamp.
    EXPECT_EQ(box->GetItemSlot(kLamp), 0);
    EXPECT_EQ(box->GetItemSlot(kKey), 0);
}

// ---- The default click ----

TEST_F(InventoryBox, ContextSensitiveClicksUseSelectCombineAndPutBack) {
    Carry(kKey, 1);
    Carry(kLamp, 1);
    Carry(kCoin, 4);
    item(kLamp)->lookActionList = List("LookAtLamp");
    EXPECT_TRUE(Click(0)) << "an item without a use list is selected";
    ASSERT_TRUE(Selected());
    EXPECT_EQ(Selected()->itemID, kKey);
    // Drops what the first selection recorded, so the next check sees only the combine and the
    // deselect that follows it, in that order.
    events.clear();
    EXPECT_TRUE(Click(1));
    EXPECT_EQ(events, (Texts{"combine Key Lamp", "deselect Key"}));

    runtime->SetNull();
    EXPECT_TRUE(Click(1, MouseState::RightClick));
    EXPECT_TRUE(Ran("LookAtLamp"));
    // Three items are carried, so the valid entries are 0 to 2 and slot 3 has nothing to act on.
    EXPECT_FALSE(Click(3, MouseState::RightClick)) << "beyond the list";

    item(kCoin)->itemStackingMode = ItemStackingMode::Stack;
    runtime->SelectItem(player().invInstances[2]);
    // Three of the four coins are held. The right click on their own slot lowers that to two and
    // keeps the coins selected, where dropping the selection would have lost the rest.
    Selected()->TransferCount(3);
    EXPECT_TRUE(Click(2, MouseState::RightClick));
    ASSERT_TRUE(Selected());
    EXPECT_EQ(Selected()->TransferCount(), 2) << "a held stack puts one back";
}

TEST_F(InventoryBox, SelectingByClickStartsAPendingDragOnlyForDragAndDrop) {
    Carry(kKey, 1);
    // Each pass clears the selection and the drag state first, otherwise the second click would
    // act on the item still held from the first.
    for (const bool dragDrop : {false, true}) {
        settings.InventoryDragDrop(dragDrop);
        runtime->SetNull();
        input->dragState = DragState::None;
        EXPECT_TRUE(Click(0));
        ASSERT_TRUE(Selected());
        EXPECT_EQ(input->dragState, dragDrop ? DragState::PreInventory : DragState::None)
            << dragDrop;
    }
    // A drag already under way stays one.
    runtime->SetNull();
    input->dragState = DragState::Inventory;
    // Drag and drop is still on from the last pass of the loop, so this selection could have
    // started a pending drag. It must not pull a running drag back to that earlier state.
    runtime->SelectItem(player().invInstances[0]);
    EXPECT_EQ(input->dragState, DragState::Inventory);
}

TEST_F(InventoryBox, AnEmptySlotTakesTheHeldItemOnlyWhenReorderingIsAllowed) {
    Carry(kKey, 1);
    Carry(kLamp, 1);
    // Two items alone would give no fourth entry to click. Without the scroll limit the list is
    // padded to a whole page of four, and ClearContent keeps the empty slots in place.
    box->limitMaxScroll = false;
    box->uiHideStyle = UIHideStyle::ClearContent;
    runtime->SelectItem(player().invInstances[0]);
    EXPECT_TRUE(Click(3));
    EXPECT_FALSE(Selected());
    EXPECT_EQ(Slots(player()), (Texts{"1x1", "2x1"})) << "only deselected";

    settings.canReorderItems = true;
    // The first click only let go of the key, so it has to be picked up again before the same
    // click is tried with reordering on. The key then leaves a gap at index 0, so the lamp does
    // not slide forward.
    runtime->SelectItem(player().invInstances[0]);
    EXPECT_TRUE(Click(3));
    EXPECT_FALSE(Selected());
    EXPECT_EQ(Slots(player()).back(), "1x1") << "moved to the clicked slot";
    EXPECT_EQ(Slots(player()).front(), "-");
}

TEST_F(InventoryBox, PreventedInteractionsAndSelectionRefuseTheClick) {
    Carry(kKey, 1);
    box->preventInteractions = true;
    EXPECT_TRUE(Click(0));
    ASSERT_TRUE(Selected()) << "without interactions a click selects";
    runtime->SetNull();
    // With interactions and selection both prevented, nothing is left for a click to do, so it is
    // reported as not handled and the item stays unselected.
    box->preventSelection = true;
    EXPECT_FALSE(Click(0));
    EXPECT_FALSE(Selected());
}

// Here a click picks the item as the subject of an interaction menu. It is therefore stored as the
// hover instance, and the selected instance must stay empty.
TEST_F(InventoryBox, ChooseHotspotThenInteractionShowsTheItemsInteractions) {
    settings.interactionMethod = QV_InteractionMethod::ChooseHotspotThenInteraction;
    settings.inventoryInteractions = InventoryInteractions::Multiple;
    settings.selectInteractions = SelectInteractions::ClickingMenu;
    Carry(kKey, 1);
    EXPECT_TRUE(Click(0));
    ASSERT_TRUE(runtime->hoverInstance);
    EXPECT_EQ(runtime->hoverInstance->itemID, kKey);
    EXPECT_FALSE(Selected());
    EXPECT_FALSE(Click(2)) << "beyond the list";
}

TEST_F(InventoryBox, ACutsceneIgnoresClicksAndAHotspotBoxWithoutTargetWarns) {
    Carry(kKey, 1);
    box->inventoryBoxType = QV_InventoryBoxType::HotspotBased;
    // Without this limit the box lists what the player carries even when no hotspot is active,
    // which gives the click something to land on. The click still counts as handled although it
    // can only log the warning.
    box->limitToDefinedInteractions = false;
    Refill();
    EXPECT_EQ(Shown(), Texts{"1x1"});
    EXPECT_TRUE(Click(0));
    EXPECT_TRUE(
        game.log().Contains("Cannot handle inventory click since there is no active Hotspot."));
    box->limitToDefinedInteractions = true;
    Refill();
    EXPECT_TRUE(Shown().empty()) << "nothing to match without a target";
}

// ---- Containers ----

class ContainerBox : public InventoryBox {
protected:
    // Needs the base set-up first, since the box must exist before its type is changed. The chest
    // starts closed, and the box is never pointed at it here: a test opens the chest, and the box
    // shows the container that is open.
    void SetUp() override {
        InventoryBox::SetUp();
        chest = MakeContainer();
        box->inventoryBoxType = QV_InventoryBoxType::Container;
    }
    Container* chest = nullptr;
};

// A single inventory slot holding 8 coins, in stacks of at most 10, has room for two more. The
// click moves coins one by one until the third is refused, leaving 8 + 2 = 10 with the player and
// 5 - 2 = 3 in the chest. Single stacking mode does not end the transfer after one coin, and no
// coin is lost when it stops.
TEST_F(ContainerBox, TakingAStackMovesOneUnitAtATimeUntilTheInventoryRefuses) {
    player().maxSlots = 1;
    Carry(kCoin, 8);
    chest->Add(kCoin, 5);
    chest->Open();
    box->containerSelectMode = ContainerSelectMode::MoveToInventory;
    item(kCoin)->itemStackingMode = ItemStackingMode::Single;
    EXPECT_TRUE(Click(0));
    EXPECT_EQ(Slots(player()), Texts{"3x10"});
    EXPECT_EQ(Slots(*chest->invCollection), Texts{"3x3"});
    EXPECT_FALSE(Selected());
}

TEST_F(ContainerBox, AHeldItemGoesIntoTheClickedSlot) {
    Carry(kKey, 1);
    chest->Add(kLamp, 1);
    chest->Open();
    // The chest has one entry, so slot 1 is an empty one. This style keeps empty slots in the box,
    // which lets the held key be dropped there, behind the lamp.
    box->uiHideStyle = UIHideStyle::ClearContent;
    runtime->SelectItem(player().invInstances[0]);
    EXPECT_TRUE(Click(1));
    EXPECT_FALSE(Selected());
    EXPECT_EQ(Slots(*chest->invCollection), (Texts{"2x1", "1x1"}));
    EXPECT_TRUE(Slots(player()).empty());
}

TEST_F(ContainerBox, AClosingContainerStaysOnShowUntilTheSceneChanges) {
    chest->Add(kLamp, 1);
    chest->Open();
    menu->appearType = AppearType::OnContainer;
    box->OnMenuTurnOn(menu.get());
    // Raised by hand because no menu system runs this menu. It comes before Close, so the box
    // learns that its menu is going while the chest is still open and can keep showing it. The
    // scene change afterwards ends that hold, and the list becomes empty.
    EventManager::OnMenuTurnOff.Raise(menu.get(), false);
    chest->Close();
    Refill();
    EXPECT_EQ(Shown(), Texts{"2x1"}) << "while the menu fades out";
    EventManager::OnAfterChangeScene.Raise(LoadingGame::No);
    Refill();
    EXPECT_TRUE(Shown().empty());
}

TEST_F(ContainerBox, AnOverridingContainerIsShownAndAnnounced) {
    Container* shelf = MakeContainer("Shelf");
    shelf->Add(kKey, 1);
    Texts seen;
    // Declared after the list it writes to, so the subscription ends before that list is
    // destroyed.
    engine::ScopedConnection open = EventManager::OnContainerOpen.Subscribe(
        [&](Container* c) { seen.push_back("open " + c->gameObject()->name); });
    box->OverrideContainer(shelf);
    // Setting the same container a second time must not announce it again, so one "open Shelf" is
    // expected. The shelf is shown without Open ever being called on it.
    box->OverrideContainer(shelf);
    Refill();
    EXPECT_EQ(Shown(), Texts{"1x1"});
    EXPECT_EQ(seen, Texts{"open Shelf"});
}

}  // namespace
}  // namespace QV::testing_inventory
