/*
 * Pins down how InvCollection accepts, adds, moves, deletes, counts, saves and loads stacks. Many
 * tests write invInstances directly, which gives exact starting slots without announcements, then
 * run an operation and compare the text from Slots, where "3x10" is item 3 with 10 units and "-"
 * an empty slot. Announcements gather in events, so a test that checks them after some set-up
 * clears that list first. Rules with many variants are tables of named rows run through
 * parameterised fixtures. Where settings.canReorderItems matters it is set before the operation,
 * since it decides whether empty slots stay.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "tests/qv/inventory/InventoryFixture.h"

namespace QV::testing_inventory {
namespace {

using Collections = InventoryTest;
using Slots_ = std::vector<std::string>;

struct AcceptCase {
    std::string name;
    std::vector<std::pair<int, int>> contents;  // item, count; item 0 an empty slot
    // 0 means no limit, which the NoLimit row relies on.
    int maxSlots;
    int item;
    int count;
    // Counted from 0; the rows use -1 where no particular slot is asked for.
    int slot;
    OccupiedSlotBehaviour behaviour;
    bool accepted;
    // googletest finds this by argument-dependent lookup and prints the row's name on a failure
    // instead of the bytes of the struct.
    friend void PrintTo(const AcceptCase& c, std::ostream* os) { *os << c.name; }
};

class Accepting : public InventoryTest, public testing::WithParamInterface<AcceptCase> {};

TEST_P(Accepting, FollowsTheSlotRulesInOrder) {
    const AcceptCase& c = GetParam();
    settings.canReorderItems = true;
    InvCollection collection(c.maxSlots);
    for (auto [id, count] : c.contents) {
        // Pushed straight into the list, so that Add cannot merge, move or refuse the row's stacks
        // before the question is put.
        collection.invInstances.push_back(id == 0 ? nullptr : Stack(id, count));
    }
    EXPECT_EQ(collection.CanAccept(Stack(c.item, c.count), c.slot, c.behaviour, true), c.accepted);
}

using B = OccupiedSlotBehaviour;
// A coin stack holds 10. With both slots taken, 8 coins leave room for 2 more, so 2 are accepted;
// 9 leave room for 1, so 2 are refused as a whole. Onto an occupied slot with another item,
// shifting would need a third slot and fails, while swapping and overwriting keep the number of
// slots and pass. Item 99 has no definition, which makes its stack invalid even in an empty,
// unlimited collection.
INSTANTIATE_TEST_SUITE_P(
    Rules, Accepting,
    testing::Values(
        AcceptCase{"InvalidStack", {}, 0, 99, 1, -1, B::ShiftItems, false},
        AcceptCase{"SecondNonStackable", {{kKey, 1}}, 0, kKey, 1, -1, B::ShiftItems, false},
        AcceptCase{"NoLimit", {{kKey, 1}}, 0, kLamp, 1, -1, B::ShiftItems, true},
        AcceptCase{"FullButEmptySlot",
                   {{kKey, 1}, {0, 0}, {kCoin, 1}},
                   3,
                   kLamp,
                   1,
                   -1,
                   B::ShiftItems,
                   true},
        AcceptCase{"FullNoMatch", {{kKey, 1}, {kCoin, 1}}, 2, kLamp, 1, -1, B::ShiftItems, false},
        AcceptCase{
            "FullMatchWithRoom", {{kKey, 1}, {kCoin, 8}}, 2, kCoin, 2, -1, B::ShiftItems, true},
        AcceptCase{"FullMatchTooLittleRoom",
                   {{kKey, 1}, {kCoin, 9}},
                   2,
                   kCoin,
                   2,
                   -1,
                   B::ShiftItems,
                   false},
        AcceptCase{
            "FullOntoMatchingSlot", {{kKey, 1}, {kCoin, 8}}, 2, kCoin, 2, 1, B::FailTransfer, true},
        AcceptCase{"FullOntoOtherSlotShift",
                   {{kKey, 1}, {kCoin, 8}},
                   2,
                   kLamp,
                   1,
                   0,
                   B::ShiftItems,
                   false},
        AcceptCase{
            "FullOntoOtherSlotSwap", {{kKey, 1}, {kCoin, 8}}, 2, kLamp, 1, 0, B::SwapItems, true},
        AcceptCase{"FullOntoOtherSlotOverwrite",
                   {{kKey, 1}, {kCoin, 8}},
                   2,
                   kLamp,
                   1,
                   0,
                   B::Overwrite,
                   true}),
    [](const testing::TestParamInfo<AcceptCase>& info) { return info.param.name; });

TEST_F(Collections, CategoryLimitsAndContainerSources) {
    item(kLamp)->binID = 2;
    InvCollection collection;
    // The lamp is in category 2, so a list that names just category 1 shuts it out.
    collection.limitToCategoryIDs = std::vector<int>{1};
    EXPECT_FALSE(collection.CanAccept(Stack(kLamp, 1)));
    // A list that is present but empty counts as no limit, the same as no list at all.
    collection.limitToCategoryIDs = std::vector<int>{};
    EXPECT_TRUE(collection.CanAccept(Stack(kLamp, 1)));

    Container* chest = MakeContainer();
    // The returned stack belongs to the chest, which is what makes the later questions ones about
    // a container's item.
    auto lamp = chest->invCollection->Add(Stack(kLamp, 1));
    ASSERT_NE(lamp, nullptr);
    EXPECT_TRUE(runtime->playerInvCollection->CanAccept(lamp));

    // A game that keeps items in their containers.
    struct Refusing : RuntimeInventory {
        // Refuses each container item, so a true answer from CanAccept below would mean that this
        // hook was not asked.
        bool CanTransferContainerItemsToInventory(Container*, const Stack&) override {
            return false;
        }
    };
    // The old runtime inventory has to go before the new one is added, so that KickStarter finds
    // the replacement; the ASSERT below confirms it did.
    game.host().DestroyImmediate(runtime);
    auto* refusing = persistent->AddComponent<Refusing>();
    ASSERT_EQ(KickStarter::runtimeInventory(), refusing);
    EXPECT_FALSE(refusing->playerInvCollection->CanAccept(lamp));
    EXPECT_TRUE(InvCollection().CanAccept(lamp));  // only the player's inventory asks
}

// Merging takes what fits into each matching stack in slot order; the rest goes to a new slot.
TEST_F(Collections, AddMergesIntoMatchingStacksFirst) {
    InvCollection collection;
    // Room for 2 in the first stack and 1 in the second. Of the 5 coins added, 2 and 1 go there
    // and the last 2 open a third slot.
    collection.invInstances = {Stack(kCoin, 8), Stack(kCoin, 9)};
    auto added = collection.Add(Stack(kCoin, 5));
    EXPECT_EQ(Slots(collection), (Slots_{"3x10", "3x10", "3x2"}));
    // The result is the stack that took the last units, here the new one, not the first stack that
    // was topped up.
    EXPECT_EQ(added, collection.invInstances[2]);
    // One announcement for each stack touched, with the units that stack took: 2 + 1 + 2 = 5.
    EXPECT_EQ(events, (Slots_{"add Coin 2", "add Coin 1", "add Coin 2"}));

    InvCollection withGap;
    settings.canReorderItems = true;
    // The only matching stack is full, so the 4 coins need a slot of their own; they take the
    // leading empty one instead of a new slot at the end.
    withGap.invInstances = {nullptr, Stack(kCoin, 10)};
    withGap.Add(Stack(kCoin, 4));
    EXPECT_EQ(Slots(withGap), (Slots_{"3x4", "3x10"}));
}

// Adding many units at once ends as one Add after another of full stacks would: the same
// slots, and announcements of the same units (one per stack it touched).
struct UnitsCase {
    std::string name;
    std::vector<std::pair<int, int>> contents;  // item, count; item 0 an empty slot
    int maxSlots;
    // Total units to add, which may be more than one stack holds.
    int amount;
    friend void PrintTo(const UnitsCase& c, std::ostream* os) { *os << c.name; }
};

class AddingUnits : public InventoryTest, public testing::WithParamInterface<UnitsCase> {
protected:
    // Makes new stacks on each call, so the two ways of adding start from equal slots but share no
    // stack.
    InvCollection Filled(const UnitsCase& c) {
        InvCollection collection(c.maxSlots);
        for (auto [id, count] : c.contents) {
            collection.invInstances.push_back(id == 0 ? nullptr : Stack(id, count));
        }
        return collection;
    }
    // The units the Add announcements carry.
    int Announced() const {
        int units = 0;
        for (const std::string& event : events) {
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test. The prefix has 9 characters, and the number follows it: "add Coin 2", "add
            // Coin 1", "add Coin 2" sum to 5.
            if (event.rfind("add Coin ", 0) == 0) units += std::stoi(event.substr(9));
        }
        return units;
    }
};

TEST_P(AddingUnits, EndsAsSuccessiveAddsOfFullStacks) {
    const UnitsCase& c = GetParam();
    settings.canReorderItems = true;
    const int full = item(kCoin)->maxCount;

    InvCollection expected = Filled(c);
    InvInstance* expectedLast = nullptr;
    // An amount of 25 with stacks of 10 gives additions of 10, 10 and 5; left then drops to -5 and
    // ends the loop.
    for (int left = c.amount; left > 0; left -= full) {
        // A null result leaves expectedLast at the last stack that did take units. The raw pointer
        // stays usable because expected still owns the stack.
        if (auto added = expected.Add(Stack(kCoin, std::min(left, full)))) {
            expectedLast = added.get();
        }
    }
    // Both ways write to the same events list, so the first total has to be read before the list
    // is cleared for the second.
    const int expectedAnnounced = Announced();
    events.clear();

    InvCollection collection = Filled(c);
    const auto last = collection.Add(item(kCoin), c.amount);
    EXPECT_EQ(Slots(collection), Slots(expected));
    EXPECT_EQ(Announced(), expectedAnnounced);
    // The stacks belong to different collections, so their counts are compared and not their
    // addresses. Going through text lets a null result take part as "none".
    EXPECT_EQ(Slots_{last ? std::to_string(last->count) : "none"},
              Slots_{expectedLast ? std::to_string(expectedLast->count) : "none"});
}

// In PartlyFullStacksFirst, 25 coins first fill the stacks of 8 and 3 with 2 and 7; the other 16
// become new stacks of 10 and 6. In EmptySlotsBeforeTheEnd, 35 coins need four stacks: two fill
// the gaps and two go behind the lamp. SlotLimitWithRoomToSpare ends with 4 of its 5 slots in use,
// so the limit itself is never reached in this table.
INSTANTIATE_TEST_SUITE_P(
    Table, AddingUnits,
    testing::Values(UnitsCase{"Empty", {}, 0, 25},
                    UnitsCase{"ExactStacks", {}, 0, 30},
                    UnitsCase{"PartlyFullStacksFirst", {{kCoin, 8}, {kKey, 1}, {kCoin, 3}}, 0, 25},
                    UnitsCase{"EmptySlotsBeforeTheEnd", {{0, 0}, {kKey, 1}, {0, 0}, {kLamp, 1}},
                              0, 35},
                    UnitsCase{"SlotLimitWithRoomToSpare", {{kCoin, 6}, {kKey, 1}}, 5, 24}),
    [](const testing::TestParamInfo<UnitsCase>& info) { return info.param.name; });

// Where the slot limit is reached, what fits is kept and the rest refused.
TEST_F(Collections, AddingUnitsToAFillingCollectionKeepsWhatFits) {
    InvCollection collection(3);
    collection.invInstances = {Stack(kCoin, 6), Stack(kKey, 1)};
    // The first stack takes 4 and the one free slot takes 10; the other 31 coins are refused. The
    // result is still the last stack filled, so a non-null result does not mean that the whole
    // amount was added.
    const auto last = collection.Add(item(kCoin), 45);
    EXPECT_EQ(Slots(collection), (Slots_{"3x10", "1x1", "3x10"}));
    EXPECT_EQ(last, collection.invInstances[2]);
    EXPECT_EQ(events, (Slots_{"add Coin 4", "add Coin 10"}));

    InvCollection full(2);
    full.invInstances = {Stack(kKey, 1), Stack(kLamp, 1)};
    events.clear();
    // With no matching stack and no free slot, nothing is placed, which is when the result is null
    // and no announcement is made.
    EXPECT_EQ(full.Add(item(kCoin), 25), nullptr);
    EXPECT_EQ(Slots(full), (Slots_{"1x1", "2x1"}));
    EXPECT_TRUE(events.empty());
}

TEST_F(Collections, AddingMoreStacksThanOneAdditionMayMakeIsRefused) {
    // Makes sure that the warning found below comes from this addition.
    game.log().Clear();
    const int full = item(kCoin)->maxCount;
    InvCollection collection;
    // One unit above the bound would need one more stack than allowed. The whole amount is
    // refused, not cut down to what the bound permits.
    EXPECT_EQ(collection.Add(item(kCoin), full * InvCollection::kMaxStacksPerAddition + 1),
              nullptr);
    EXPECT_TRUE(collection.invInstances.empty());
    EXPECT_TRUE(game.log().Contains(engine::LogType::Warning,
                                    "Cannot add " +
                                        std::to_string(full * InvCollection::kMaxStacksPerAddition +
                                                       1) +
                                        " of the inventory item 'Coin'"));

    // Exactly at the bound the addition goes through and fills each of its stacks.
    const auto last = collection.Add(item(kCoin), full * InvCollection::kMaxStacksPerAddition);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(collection.invInstances.size(),
              static_cast<size_t>(InvCollection::kMaxStacksPerAddition));
    EXPECT_EQ(collection.GetCount(kCoin, true), full * InvCollection::kMaxStacksPerAddition);

    // Start items are held to the same bound.
    item(kCoin)->count = 2147483647;
    // The coin's count is now the largest int, far above the bound, so the coin entry is dropped
    // whole; the key listed after it is still added.
    InvCollection start(std::vector<InvItem*>{item(kCoin), item(kKey)}, 0);
    EXPECT_EQ(Slots(start), Slots_{"1x1"});
}

TEST_F(Collections, ASecondNonStackableItemIsRefused) {
    Container* chest = MakeContainer();
    auto key = chest->invCollection->Add(Stack(kKey, 1));
    runtime->playerInvCollection->Add(Stack(kKey, 1));
    // Drops the announcements of the two set-up additions, so that the refusal is the one event
    // left.
    events.clear();
    EXPECT_EQ(runtime->playerInvCollection->Add(key), nullptr);
    EXPECT_EQ(events, Slots_{"refused Key"});
    // A refused stack stays with its source; the chest must not lose the key.
    EXPECT_EQ(Slots(*chest->invCollection), Slots_{"1x1"});
}

// Moving only part of a stack moves only that part, also when it merges partly.
TEST_F(Collections, APartialTransferMovesOnlyThePartAskedFor) {
    InvCollection from;
    from.invInstances = {Stack(kCoin, 8)};
    InvCollection to;
    to.invInstances = {Stack(kCoin, 9)};
    // Of the 3 coins asked for, 1 fills the stack of 9 and 2 open a new slot, while 5 of the 8
    // stay behind. Both the merged part and the rest have to come out of the 3.
    to.Transfer(from.invInstances[0], &from, 3);
    EXPECT_EQ(Slots(to), (Slots_{"3x10", "3x2"}));
    EXPECT_EQ(Slots(from), Slots_{"3x5"});

    to.Transfer(kCoin, &from, 0);  // an amount of 0 moves whole stacks
    // The 5 coins left in the source join the stack of 2, as the first stack is already full.
    EXPECT_EQ(Slots(to), (Slots_{"3x10", "3x7"}));
    EXPECT_TRUE(from.invInstances.empty());
}

TEST_F(Collections, TransferByItemTakesStacksInSlotOrderUntilTheAmount) {
    InvCollection from;
    from.invInstances = {Stack(kCoin, 4), Stack(kLamp, 1), Stack(kCoin, 6)};
    InvCollection to;
    // Takes all 4 coins of the first stack and 3 of the 6 in the last, passing over the lamp
    // between them. The emptied slot then closes, since items cannot be reordered here.
    to.Transfer(kCoin, &from, 7);
    EXPECT_EQ(Slots(to), Slots_{"3x7"});
    EXPECT_EQ(Slots(from), (Slots_{"2x1", "3x3"}));
    // The lamp moves to a new slot and the 3 remaining coins top the stack of 7 up to 10, so two
    // source stacks end in one new slot.
    to.TransferAll(&from);
    EXPECT_EQ(Slots(to), (Slots_{"3x10", "2x1"}));
    EXPECT_TRUE(from.invInstances.empty());
}

TEST_F(Collections, InsertPlacesShiftsSwapsOrOverwrites) {
    settings.canReorderItems = true;
    InvCollection collection;
    collection.invInstances = {Stack(kKey, 1), Stack(kLamp, 1)};
    // The torch takes slot 1 and pushes the lamp to slot 2.
    collection.Insert(Stack(kTorch, 1), 1, OccupiedSlotBehaviour::ShiftItems);
    EXPECT_EQ(Slots(collection), (Slots_{"1x1", "7x1", "2x1"}));
    // The stack comes from this same collection, so the lamp in slot 2 and the key in slot 0 trade
    // places and the length stays 3.
    collection.Insert(collection.invInstances[2], 0, OccupiedSlotBehaviour::SwapItems);
    EXPECT_EQ(Slots(collection), (Slots_{"2x1", "7x1", "1x1"}));
    events.clear();
    collection.Insert(Stack(kGem, 2), 1, OccupiedSlotBehaviour::Overwrite);
    EXPECT_EQ(Slots(collection), (Slots_{"2x1", "4x2", "1x1"}));
    // The occupant's removal has to be announced before the addition of the stack that replaces
    // it.
    EXPECT_EQ(events.front(), "remove Torch 1");
    // Slot 0 holds a lamp, which coins cannot merge with, so this behaviour gives up and returns
    // null. On a matching stack it would merge, as the FullOntoMatchingSlot row shows.
    EXPECT_EQ(collection.Insert(Stack(kCoin, 1), 0, OccupiedSlotBehaviour::FailTransfer), nullptr);

    collection.Insert(Stack(kCoin, 3), 5);  // past the end: empty slots up to it
    EXPECT_EQ(Slots(collection), (Slots_{"2x1", "4x2", "1x1", "-", "-", "3x3"}));
    collection.Insert(Stack(kCoin, 2), 5);  // onto a matching stack
    EXPECT_EQ(Slots(collection), (Slots_{"2x1", "4x2", "1x1", "-", "-", "3x5"}));
    // The slot is emptied in place, as occupied slots follow it; closing it would shift the other
    // stacks to new indexes.
    collection.DeleteAtIndex(0, -1);
    EXPECT_EQ(Slots(collection), (Slots_{"-", "4x2", "1x1", "-", "-", "3x5"}));
}

TEST_F(Collections, APartialSwapIsRefused) {
    settings.canReorderItems = true;
    InvCollection from;
    from.invInstances = {Stack(kCoin, 5)};
    InvCollection to;
    to.invInstances = {Stack(kLamp, 1)};
    // Marks 2 of the 5 coins for moving, which makes the next insertion a partial one.
    from.invInstances[0]->TransferCount(2);
    // The 3 coins left behind would still fill the source slot, so the lamp would have nowhere to
    // go. Both collections stay as they were.
    EXPECT_EQ(to.Insert(from.invInstances[0], 0, OccupiedSlotBehaviour::SwapItems), nullptr);
    EXPECT_EQ(Slots(to), Slots_{"2x1"});
    EXPECT_EQ(Slots(from), Slots_{"3x5"});
}

// A stack from no collection has nowhere to swap the occupant to: nothing is placed, and no
// addition is announced.
TEST_F(Collections, ASwapWithoutASourceAnnouncesNothing) {
    InvCollection collection;
    collection.invInstances = {Stack(kLamp, 1)};
    events.clear();
    EXPECT_EQ(collection.Insert(Stack(kKey, 1), 0, OccupiedSlotBehaviour::SwapItems), nullptr);
    EXPECT_EQ(Slots(collection), Slots_{"2x1"});
    EXPECT_TRUE(events.empty());
}

// An index far past the end, as a parameter may give, does not pad the list without bound,
// and is never padded past the slot limit (where the cleaning would drop the moved stack).
TEST_F(Collections, AnIndexPastTheSlotLimitIsRefused) {
    settings.canReorderItems = true;
    InvCollection unlimited;
    auto coins = Stack(kCoin, 3);
    EXPECT_EQ(unlimited.Insert(coins, 5000), nullptr);
    EXPECT_TRUE(unlimited.invInstances.empty());
    // The refused stack keeps its units, so the caller can still place it elsewhere, as is done
    // below.
    EXPECT_EQ(coins->count, 3);
    EXPECT_TRUE(game.log().Contains("Cannot insert Coin at slot 5000"));

    InvCollection limited(6);
    limited.invInstances = {Stack(kKey, 1)};
    // With 6 slots the highest index is 5, so 10 is refused before any empty slot is added.
    EXPECT_EQ(limited.Insert(coins, 10), nullptr);
    EXPECT_EQ(coins->count, 3);
    // The last permitted index: slots 1 to 4 are padded as empty and the coins land in slot 5,
    // using the limit exactly.
    EXPECT_NE(limited.Insert(coins, 5), nullptr);
    EXPECT_EQ(Slots(limited), (Slots_{"1x1", "-", "-", "-", "-", "3x3"}));
}

struct DeleteCase {
    std::string name;
    int item;
    // 0 stands for no amount given and takes one whole stack.
    int amount;
    Slots_ after;
    friend void PrintTo(const DeleteCase& c, std::ostream* os) { *os << c.name; }
};

class DeletingByItem : public InventoryTest, public testing::WithParamInterface<DeleteCase> {};

TEST_P(DeletingByItem, TakesUnitsInSlotOrder) {
    const DeleteCase& c = GetParam();
    InvCollection collection;
    // Two separate keys are set up directly, because a collection refuses a second non-stackable
    // item through Add.
    collection.invInstances = {Stack(kCoin, 3), Stack(kKey, 1), Stack(kCoin, 5), Stack(kKey, 1)};
    collection.Delete(c.item, c.amount);
    EXPECT_EQ(Slots(collection), c.after);
}

// AcrossStacks takes 3 coins from the first stack, which closes its slot, and 1 from the second,
// leaving 4. MoreThanCarried takes all 8 coins and does not fail over the missing 12. For the
// non-stackable key an amount of 5 still removes just the first stack. An unknown item changes
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Amounts, DeletingByItem,
    testing::Values(DeleteCase{"AcrossStacks", kCoin, 4, {"1x1", "3x4", "1x1"}},
                    DeleteCase{"WithinOneStack", kCoin, 2, {"3x1", "1x1", "3x5", "1x1"}},
                    DeleteCase{"NoAmountTakesTheFirstStack", kCoin, 0, {"1x1", "3x5", "1x1"}},
                    DeleteCase{"MoreThanCarried", kCoin, 20, {"1x1", "1x1"}},
                    DeleteCase{"NonStackableOneAtATime", kKey, 5, {"3x3", "3x5", "1x1"}},
                    DeleteCase{"UnknownItem", 99, 5, {"3x3", "1x1", "3x5", "1x1"}}),
    [](const testing::TestParamInfo<DeleteCase>& info) { return info.param.name; });

TEST_F(Collections, EmptySlotsStayOnlyWhenItemsCanBeReordered) {
    InvCollection collection;
    collection.invInstances = {Stack(kKey, 1), Stack(kLamp, 1), Stack(kTorch, 1)};
    collection.Delete(collection.invInstances[1]);
    EXPECT_EQ(Slots(collection), (Slots_{"1x1", "7x1"}));

    settings.canReorderItems = true;
    // Refilled because the first deletion already shortened the list.
    collection.invInstances = {Stack(kKey, 1), Stack(kLamp, 1), Stack(kTorch, 1)};
    collection.Delete(collection.invInstances[1]);
    EXPECT_EQ(Slots(collection), (Slots_{"1x1", "-", "7x1"}));
    // The empty slot is written as a record of its own with item -1 and count 0, so the torch
    // returns to slot 2 on loading.
    EXPECT_EQ(collection.GetSaveData(), "1:1:#:#:#:|-1:0:_:_:_:_|7:1:5_0:#:#:_MAXSLOTS_0");
    // Emptying the torch's slot leaves two empty slots at the end, and both are trimmed, including
    // the older gap in slot 1.
    collection.DeleteAtIndex(2, -1);
    EXPECT_EQ(Slots(collection), Slots_{"1x1"});  // the last slot is never empty
}

TEST_F(Collections, SaveStringLayout) {
    InvCollection collection;
    collection.invInstances = {Stack(kCoin, 2), Stack(kTorch, 1)};
    collection.invInstances[1]->GetProperty(5)->val = 10;
    // Records are joined by "|" and the slot limit comes last. A record holds the item, the count,
    // the properties as ID_value, the two lists of disabled IDs and free text, divided by ":". A
    // "#" alone stands for an empty list.
    EXPECT_EQ(collection.GetSaveData(), "3:2:#:#:#:|7:1:5_10:#:#:_MAXSLOTS_0");
    // The limit is written even when there are no stacks, so an empty collection keeps it.
    EXPECT_EQ(InvCollection(4).GetSaveData(), "_MAXSLOTS_4");
}

struct LoadCase {
    std::string name;
    std::string text;
    Slots_ slots;
    // 0 where the text gives no limit or one that cannot be read.
    int maxSlots;
    friend void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }
};

class LoadingCollections : public InventoryTest, public testing::WithParamInterface<LoadCase> {};

TEST_P(LoadingCollections, ReadsWhatItCanAndSkipsTheRest) {
    const LoadCase& c = GetParam();
    // Without this the null slots that some rows expect would be removed.
    settings.canReorderItems = true;
    std::shared_ptr<InvCollection> loaded = InvCollection::LoadData(c.text);
    EXPECT_EQ(Slots(*loaded), c.slots);
    EXPECT_EQ(loaded->maxSlots, c.maxSlots);
}

// Two kinds of bad record differ. One whose ID cannot be read or is below -1, or that has a single
// field, is skipped and leaves no slot. One whose ID reads but whose count is not a number, or
// whose item is unknown, leaves an empty slot, so later stacks keep their positions: "99:1" then
// "1:1" gives "-" and "1x1". Stacks over the limit are dropped from the end.
INSTANTIATE_TEST_SUITE_P(
    Texts, LoadingCollections,
    testing::Values(LoadCase{"Written", "3:2:#:#:#:|7:1:5_10:#:#:_MAXSLOTS_0", {"3x2", "7x1"}, 0},
                    LoadCase{"EmptySlotKept",
                             "3:2:#:#:#:|-1:0:_:_:_:_|1:1:#:#:#:_MAXSLOTS_3",
                             {"3x2", "-", "1x1"},
                             3},
                    LoadCase{"OnlyTheLimit", "_MAXSLOTS_5", {}, 5},
                    LoadCase{"NoLimitPart", "3:4:#:#:#:", {"3x4"}, 0},
                    LoadCase{"UnreadableLimit", "3:4:#:#:#:_MAXSLOTS_x", {"3x4"}, 0},
                    LoadCase{"IDBelowMinusOne", "-2:1:#:#:#:|3:1:#:#:#:", {"3x1"}, 0},
                    LoadCase{"IDNotANumber", "abc:1:#:#:#:|3:1:#:#:#:", {"3x1"}, 0},
                    LoadCase{"OneField", "3|1:1:#:#:#:", {"1x1"}, 0},
                    LoadCase{"CountNotANumber", "3:x:#:#:#:|1:1", {"-", "1x1"}, 0},
                    LoadCase{"UnknownItem", "99:1:#:#:#:|1:1:#:#:#:", {"-", "1x1"}, 0},
                    LoadCase{"OverTheLimit", "3:1|1:1|2:1_MAXSLOTS_2", {"3x1", "1x1"}, 2},
                    LoadCase{"Empty", "", {}, 0}),
    [](const testing::TestParamInfo<LoadCase>& info) { return info.param.name; });

TEST_F(Collections, LoadingAnnouncesEachStackAndRoundTrips) {
    const std::string text = "4:3:5_10#6_0.3:2:#:|3:7:#:#:#:_MAXSLOTS_9";
    std::shared_ptr<InvCollection> loaded = InvCollection::LoadData(text);
    // Loading announces a stack with its full count, as an addition would.
    EXPECT_EQ(events, (Slots_{"add Gem 3", "add Coin 7"}));
    EXPECT_EQ(loaded->GetSaveData(), text);
    EXPECT_FLOAT_EQ(loaded->invInstances[0]->GetProperty(6)->floatVal, 0.3f);

    Container* chest = MakeContainer();
    chest->maxSlots = 1;
    chest->limitToCategory = true;
    chest->categoryIDs = {4};
    // Given a container, its own settings win over the text: the limit becomes 1 instead of 9, so
    // one stack stays, and the category list is taken from the chest.
    std::shared_ptr<InvCollection> inChest = InvCollection::LoadData(text, chest);
    EXPECT_EQ(inChest->maxSlots, 1);
    EXPECT_EQ(Slots(*inChest), Slots_{"4x3"});
    ASSERT_TRUE(inChest->limitToCategoryIDs.has_value());
    EXPECT_EQ(*inChest->limitToCategoryIDs, std::vector<int>{4});
}

// The slot limit is the text's last part; free text that holds the separator stays text.
TEST_F(Collections, TheSlotLimitSeparatorInsideARecordIsText) {
    InvCollection collection(3);
    collection.invInstances = {Stack(kCoin, 2), Stack(kLamp, 1)};
    collection.invInstances[0]->sceneItemRememberData = "a_MAXSLOTS_5";
    // The text now holds the separator twice. Splitting at the first would cut it inside the coin
    // record, losing the lamp and the real limit of 3.
    const std::string text = collection.GetSaveData();
    std::shared_ptr<InvCollection> loaded = InvCollection::LoadData(text);
    EXPECT_EQ(Slots(*loaded), (Slots_{"3x2", "2x1"}));
    EXPECT_EQ(loaded->maxSlots, 3);
    EXPECT_EQ(loaded->invInstances[0]->sceneItemRememberData, "a_MAXSLOTS_5");
}

TEST_F(Collections, ContainersAndStartItemsSplitOverfullStacks) {
    settings.canReorderItems = true;
    Container* chest = MakeContainer();
    // 25 coins exceed a stack of 10 and become 10, 10 and 5. Item -1 asks for an empty slot, which
    // stays because items can be reordered and the key follows it.
    chest->items = {ContainerItem(kCoin, 25), ContainerItem(-1, 1), ContainerItem(kKey, 1)};
    chest->CreateDefaultInstances();
    EXPECT_EQ(Slots(*chest->invCollection), (Slots_{"3x10", "3x10", "3x5", "-", "1x1"}));

    // The item's own count says how many to start with: 12 becomes stacks of 10 and 2.
    item(kCoin)->count = 12;
    InvCollection start(std::vector<InvItem*>{item(kCoin), item(kKey)}, 0);
    EXPECT_EQ(Slots(start), (Slots_{"3x10", "3x2", "1x1"}));
}

TEST_F(Collections, QueriesCountStacksUnitsAndProperties) {
    item(kGem)->binID = 5;
    InvCollection collection;
    collection.invInstances = {Stack(kGem, 2), Stack(kCoin, 4), Stack(kGem, 1), Stack(kKey, 1)};
    collection.invInstances[0]->GetProperty(5)->val = 3;
    collection.invInstances[2]->GetProperty(5)->val = 4;
    collection.invInstances[0]->GetProperty(6)->floatVal = 0.5f;
    // The flag chooses between units and stacks: gems in stacks of 2 and 1 are 3 units but 2
    // stacks.
    EXPECT_EQ(collection.GetCount(kGem, true), 3);
    EXPECT_EQ(collection.GetCount(kGem, false), 2);
    EXPECT_EQ(collection.GetCount(true), 8);
    EXPECT_EQ(collection.GetCount(std::string("Coin"), true), 4);
    EXPECT_EQ(collection.GetCountInCategory(5, true), 3);
    EXPECT_EQ(collection.GetFirstInstance(kGem), collection.invInstances[0]);
    EXPECT_EQ(collection.GetAllInstances(std::string("Gem")).size(), 2u);
    // Adds the value once per stack, not per unit: the stack of 2 gems gives 3 and the single gem
    // 4, so 7 and not 10.
    EXPECT_EQ(collection.GetTotalIntProperty(5), 7);
    EXPECT_FLOAT_EQ(collection.GetTotalFloatProperty(6), 0.5f);
    std::unique_ptr<InvVar> totals = collection.GetPropertyTotals(5);
    ASSERT_NE(totals, nullptr);
    EXPECT_EQ(totals->val, 7);
    // A property that no stack has gives null instead of a total of zero, so callers have to check
    // before reading it.
    EXPECT_EQ(collection.GetPropertyTotals(42), nullptr);
    EXPECT_EQ(collection.GetInstanceAtIndex(9), nullptr);
    EXPECT_TRUE(collection.ItemIsInEverySlot());
    // Both gem stacks are in category 5; their slots close because items cannot be reordered here.
    collection.DeleteAllInCategory(5);
    EXPECT_EQ(Slots(collection), (Slots_{"3x4", "1x1"}));
}

}  // namespace
}  // namespace QV::testing_inventory
