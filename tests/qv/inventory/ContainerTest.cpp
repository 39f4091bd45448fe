/*
 * Checks how a container is filled from its authored entries, how it opens and closes, and how its
 * contents change through its collection. The open container is tracked by the player input on the
 * game-engine object, so the fixture creates that object before any test opens a chest. Opening
 * and closing append to the events list of the base fixture, and contents are compared as texts of
 * item ID, x and count, with "-" for an empty slot.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "qv/control/PlayerInput.h"
#include "tests/qv/inventory/InventoryFixture.h"

namespace QV::testing_inventory {
namespace {

using Texts = std::vector<std::string>;

// A chest in a scene whose game-engine object has player input, with its open and close
// events written down.
class Containers : public InventoryTest {
protected:
    // The base SetUp runs first because the game and the events list come from it.
    void SetUp() override {
        InventoryTest::SetUp();
        engine::GameObject* gameEngine = game.host().CreateGameObject("GameEngine");
        input = gameEngine->AddComponent<PlayerInput>();
        KickStarter::SetGameEngine(gameEngine);
        chest = MakeContainer();
        // The name is copied into the text when the event fires, so later changes to the object do
        // not alter what was recorded.
        opened.emplace_back(EventManager::OnContainerOpen.Subscribe(
            [this](Container* c) { events.push_back("open " + c->gameObject()->name); }));
        opened.emplace_back(EventManager::OnContainerClose.Subscribe(
            [this](Container* c) { events.push_back("close " + c->gameObject()->name); }));
    }
    // Replaces the authored entries and then builds the stacks from them, which tests read through
    // invCollection.
    void Author(std::vector<ContainerItem> entries) {
        chest->items = std::move(entries);
        chest->CreateDefaultInstances();
    }

    PlayerInput* input = nullptr;
    Container* chest = nullptr;
    // Belongs to the derived class, so it is destroyed before the base's events list that the
    // handlers append to.
    std::vector<engine::ScopedConnection> opened;
};

// GoogleTest finds PrintTo by the argument's type and prints the case name instead of the raw
// bytes.
struct StartCase {
    std::string name;
    bool canReorderItems;
    Texts slots;
    friend void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }
};

class StartContents : public Containers, public testing::WithParamInterface<StartCase> {};

// 25 coins at 10 to a stack become 10, 10 and 5. The entry with item -1 is an empty slot, kept as
// "-" with reordering and dropped without it.
TEST_P(StartContents, SplitOverfullEntriesAndKeepEmptySlotsOnlyWhenReordering) {
    settings.canReorderItems = GetParam().canReorderItems;
    Author({ContainerItem(kCoin, 25), ContainerItem(-1, 1), ContainerItem(kKey, 1)});
    EXPECT_EQ(Slots(*chest->invCollection), GetParam().slots);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, StartContents,
    testing::Values(StartCase{"Reordering", true, {"3x10", "3x10", "3x5", "-", "1x1"}},
                    StartCase{"NoReordering", false, {"3x10", "3x10", "3x5", "1x1"}}),
    [](const testing::TestParamInfo<StartCase>& info) { return info.param.name; });

// Opening the shelf replaces the chest without a close event for the chest, so the expected list
// has two opens but one close. Calls that change nothing write nothing.
TEST_F(Containers, OnlyOneContainerIsOpenAndEachChangeIsAnnounced) {
    Container* shelf = MakeContainer("Shelf");
    chest->Interact();
    chest->Open();  // already open: nothing
    EXPECT_EQ(input->activeContainer.get(), chest);
    shelf->Close();  // not open: nothing
    shelf->Open();
    EXPECT_EQ(input->activeContainer.get(), shelf);
    chest->Close();  // no longer the open one
    shelf->Close();
    EXPECT_EQ(input->activeContainer.get(), nullptr);
    EXPECT_EQ(events, (Texts{"open Chest", "open Shelf", "close Shelf"}));
}

TEST_F(Containers, AContainerOnADisabledObjectDoesNotOpen) {
    chest->gameObject()->SetActive(false);
    chest->Open();
    EXPECT_EQ(input->activeContainer.get(), nullptr);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(
        game.log().Contains("Cannot open Container Chest because its GameObject is disabled."));
}

TEST_F(Containers, ContentsChangeThroughTheCollectionsRules) {
    // The collection already exists at this point, so the limit is set on it as well as on the
    // chest.
    chest->maxSlots = 3;
    chest->invCollection->maxSlots = 3;
    chest->Add(kCoin, 12);  // a new stack holds at most its item's maximum
    chest->Add(kCoin, 2);
    EXPECT_EQ(Slots(*chest->invCollection), (Texts{"3x10", "3x2"}));
    auto gems = Stack(kGem, 5);
    runtime->playerInvCollection->Add(gems);
    // Moves two of the player's five gems in front of the coins, which leaves the player three.
    chest->InsertAt(runtime->playerInvCollection->invInstances[0], 0, 2);
    EXPECT_EQ(Slots(*chest->invCollection), (Texts{"4x2", "3x10", "3x2"}));
    EXPECT_EQ(Slots(*runtime->playerInvCollection), Texts{"4x3"});
    EXPECT_TRUE(chest->IsFull());
    // Three stacks of 2, 10 and 2 make 14 pieces, 12 of them coins.
    EXPECT_EQ(chest->FilledSlots(), 3);
    EXPECT_EQ(chest->Count(), 14);
    EXPECT_EQ(chest->GetCount(kCoin), 12);
    EXPECT_EQ(chest->Add(kKey, 1), nullptr);  // full

    // Of 12 coins one is left, and the slot of the emptied stack disappears.
    chest->Remove(kCoin, 11);
    EXPECT_EQ(Slots(*chest->invCollection), (Texts{"4x2", "3x1"}));
    // Without a count both gems go, so the last coin is then the stack at index 0.
    chest->Remove(kGem);
    chest->Remove(chest->invCollection->invInstances[0]);
    EXPECT_TRUE(chest->invCollection->invInstances.empty());
    chest->Add(kLamp, 1);
    chest->RemoveAll();
    EXPECT_EQ(chest->Count(), 0);
}

TEST_F(Containers, StacksFindTheEnabledContainerThatHoldsThem) {
    auto key = chest->Add(kKey, 1);
    ASSERT_TRUE(key);
    EXPECT_EQ(key->GetSourceContainer(), chest);
    EXPECT_EQ(key->GetSource(), chest->invCollection.get());
    chest->enabled(false);
    EXPECT_EQ(key->GetSourceContainer(), nullptr);
    chest->enabled(true);
    // Assigning null leaves the chest with a collection, but no longer the one that held the key,
    // so the key has no source container.
    chest->InvCollection(nullptr);  // a load with nothing in it
    EXPECT_TRUE(chest->invCollection);
    EXPECT_EQ(key->GetSourceContainer(), nullptr);
}

TEST_F(Containers, TheLabelIsTranslatableAsAContainerText) {
    chest->label = "Old chest";
    chest->labelLineID = 12;
    EXPECT_EQ(chest->GetLabel(0), "Old chest");
    const ITranslatable& translatable = *chest;
    EXPECT_EQ(translatable.GetTranslatableString(0), "Old chest");
    EXPECT_EQ(translatable.GetTranslationID(0), 12);
}

}  // namespace
}  // namespace QV::testing_inventory
