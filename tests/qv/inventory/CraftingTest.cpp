/*
 * Checks which recipe a crafting area matches and what crafting does to the area, the player's
 * collection and the selection. Tests lay out the area with Fill, then ask CalculateRecipe or
 * CanBeCrafted for a match or run PerformCrafting directly with the soup recipe. The fixture
 * changes recipes and items in the shared manager, so a test can alter one setting and see the
 * runtime act on it. Stacks are compared as item ID, x and count, and events in the order they
 * were raised.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "qv/inventory/Recipe.h"
#include "tests/qv/inventory/InventoryFixture.h"

namespace QV::testing_inventory {
namespace {

// IDs clear of the fixture's own items, such as kLamp, which is 2. The enum is unscoped because
// its values are passed as int and a pair made from them has to convert to a pair of ints.
enum Kitchen { kApple = 11, kSalt = 12, kSoup = 13, kSpoon = 14 };
using Texts = std::vector<std::string>;
// One crafting slot: an item and a count, or empty.
using Slot = std::optional<std::pair<int, int>>;

// Slot numbers count from 1, and they matter only for a recipe with useSpecificSlots.
Ingredient Needs(int itemID, int amount, int slotNumber = 1) {
    Ingredient ingredient;
    ingredient.itemID = itemID;
    ingredient.amount = amount;
    ingredient.slotNumber = slotNumber;
    return ingredient;
}

// Apples and salt (both stacking to 10) make soup; a spoon is in no recipe. The soup recipe is
// authored second, after one that nothing here matches.
class Crafting : public InventoryTest {
protected:
    // The manager's items and recipes are filled in after the base SetUp, which provides the
    // manager and the runtime.
    void SetUp() override {
        InventoryTest::SetUp();
        manager.items.push_back(Item(kApple, "Apple", 10));
        manager.items.push_back(Item(kSalt, "Salt", 10));
        manager.items.push_back(Item(kSoup, "Soup"));
        manager.items.push_back(Item(kSpoon, "Spoon"));
        Recipe never;
        never.id = 0;
        // Needs a spoon and a key, which no test puts in the area together, so a search has to
        // pass over this recipe to reach the soup.
        never.ingredients = {Needs(kSpoon, 1), Needs(kKey, 1)};
        never.resultID = kLamp;
        Recipe soup;
        soup.id = 1;
        soup.label = "Soup";
        soup.ingredients = {Needs(kApple, 2, 1), Needs(kSalt, 1, 2)};
        soup.resultID = kSoup;
        // The recipes are copied in here. Later changes have to go through soup(), since the local
        // variable is no longer connected.
        manager.recipes = {never, soup};
        // The runtime owns the area; the fixture just points to it.
        area = runtime->GetIngredientsInvCollection("Kitchen", "Ingredients");
    }
    // Refers to the recipe inside the manager's vector. Tests compare its address with the result
    // of CalculateRecipe, so the vector must not grow in between.
    Recipe& soup() { return manager.recipes[1]; }
    // Replaces the area's contents by writing the slots directly, which puts each stack and each
    // gap exactly where the list has it. A gap is a null instance.
    void Fill(const std::vector<Slot>& slots) {
        area->invInstances.clear();
        for (const Slot& slot : slots)
            area->invInstances.push_back(slot ? Stack(slot->first, slot->second) : nullptr);
        area->Clean();
    }

    InvCollection* area = nullptr;
};

// The menu and element names together form the key: asking again with the same pair gives the same
// area, and a change in either gives a new one. That makes three areas here, and a gap in one
// survives Clean.
TEST_F(Crafting, AreasAreKeptByMenuAndElementAndMayHoldGaps) {
    EXPECT_EQ(runtime->GetIngredientsInvCollection("Kitchen", "Ingredients"), area);
    EXPECT_NE(runtime->GetIngredientsInvCollection("Kitchen", "Other"), area);
    EXPECT_NE(runtime->GetIngredientsInvCollection("Cellar", "Ingredients"), area);
    EXPECT_EQ(runtime->CraftingInvCollections().size(), 3u);
    Fill({std::pair{kApple, 1}, std::nullopt, std::pair{kSalt, 1}});
    EXPECT_EQ(Slots(*area), (Texts{"11x1", "-", "12x1"}));
}

// The one expected value, matches, serves for both questions the test asks: whether the soup can
// be crafted and whether the search finds it.
struct MatchCase {
    std::string name;
    bool useSpecificSlots;
    std::vector<Slot> slots;
    bool matches;
    friend void PrintTo(const MatchCase& c, std::ostream* os) { *os << c.name; }
};

class Matching : public Crafting, public testing::WithParamInterface<MatchCase> {};

TEST_P(Matching, TheAreaMustHoldWhatTheRecipeNamesAndNothingElse) {
    const MatchCase& c = GetParam();
    soup().useSpecificSlots = c.useSpecificSlots;
    Fill(c.slots);
    EXPECT_EQ(soup().CanBeCrafted(*area), c.matches);
    // Compares addresses, so the search has to return the manager's own recipe and not just an
    // equal one.
    EXPECT_EQ(runtime->CalculateRecipe(area), c.matches ? &soup() : nullptr);
}

// The soup needs two apples, so three are more than enough, two are exact and one is too few.
const Slot kApples3 = std::pair{kApple, 3};
const Slot kApples2 = std::pair{kApple, 2};
const Slot kApples1 = std::pair{kApple, 1};
const Slot kSalt1 = std::pair{kSalt, 1};
const Slot kSpoon1 = std::pair{kSpoon, 1};
const Slot kEmpty = std::nullopt;

// Without specific slots the order and the gaps do not count, only the amounts and that nothing
// foreign lies in the area. With them, apples must be in slot 1 and salt in slot 2: in
// OwnSlotsWithAGap the salt is in slot 3, so the same contents that match in AnySlotsWithGaps
// fail.
INSTANTIATE_TEST_SUITE_P(
    Areas, Matching,
    testing::Values(MatchCase{"AnySlots", false, {kSalt1, kApples3}, true},
                    MatchCase{"AnySlotsWithGaps", false, {kApples2, kEmpty, kSalt1}, true},
                    MatchCase{"TooFewApples", false, {kApples1, kSalt1}, false},
                    MatchCase{"AnItemNoIngredientNames", false, {kApples3, kSalt1, kSpoon1}, false},
                    MatchCase{"Empty", false, {}, false},
                    MatchCase{"OwnSlots", true, {kApples3, kSalt1}, true},
                    MatchCase{"OwnSlotsSwapped", true, {kSalt1, kApples2}, false},
                    MatchCase{"OwnSlotsWithAGap", true, {kApples2, kEmpty, kSalt1}, false},
                    MatchCase{"OwnSlotsTooFew", true, {kApples1, kSalt1}, false},
                    MatchCase{"OwnSlotsMissingOne", true, {kApples2}, false},
                    MatchCase{"OwnSlotsEmpty", true, {}, false}),
    [](const testing::TestParamInfo<MatchCase>& info) { return info.param.name; });

TEST_F(Crafting, RecipesWithoutIngredientsOrOutsideTheCategoriesNeverMatch) {
    Fill({kApples2, kSalt1});
    Recipe empty;
    // A recipe that names no ingredients treats the apples and the salt as invalid items.
    empty.resultID = kSoup;
    EXPECT_FALSE(empty.CanBeCrafted(*area));
    EXPECT_TRUE(empty.HasInvalidItems(*area));

    // The filter looks at the category of the result, here 4. The list with 4 lets the soup
    // through, the one with 5 does not, and an empty list lets nothing through, while leaving the
    // list out means no filter.
    item(kSoup)->binID = 4;
    const std::vector<int> kitchen{4}, cellar{5}, none;
    EXPECT_TRUE(soup().CanBeCrafted(*area, &kitchen));
    EXPECT_FALSE(soup().CanBeCrafted(*area, &cellar));
    EXPECT_FALSE(soup().CanBeCrafted(*area, &none));
    EXPECT_EQ(runtime->CalculateRecipe(area, &cellar), nullptr);

    EXPECT_TRUE(soup().RequiresItem(item(kSalt)));
    EXPECT_FALSE(soup().RequiresItem(item(kSpoon)));
    EXPECT_FALSE(soup().RequiresItem(nullptr));
    // Ingredient indexes count from 0, unlike slot numbers: index 1 is the salt of slot 2, and
    // index 2 is past the end and gives null.
    EXPECT_EQ(soup().GetIngredientForIndex(1)->itemID, kSalt);
    EXPECT_EQ(soup().GetIngredientForIndex(2), nullptr);
    // Without a manager there are no recipes to search, so the result is null.
    KickStarter::inventoryManager(nullptr);
    EXPECT_EQ(runtime->CalculateRecipe(area), nullptr);
}

TEST_F(Crafting, CraftingTakesTheIngredientsAndSelectsTheResult) {
    Fill({kApples2, kSalt1});
    // Drops whatever filling the area may have recorded, so that only the crafting is compared.
    events.clear();
    runtime->PerformCrafting(area, &soup(), true);
    EXPECT_TRUE(area->invInstances.empty());
    EXPECT_EQ(Slots(*runtime->playerInvCollection), Texts{"13x1"});
    ASSERT_TRUE(runtime->selectedInstance);
    EXPECT_EQ(runtime->selectedInstance->itemID, kSoup);
    // Both ingredients are taken before the soup is added, and the selection comes last, because
    // the final argument asked for it.
    EXPECT_EQ(events, (Texts{"remove Apple 2", "remove Salt 1", "add Soup 1", "select Soup"}));
}

// Two of the three apples leave slot 1 and the salt leaves slot 2, so one apple stays. Taking from
// slots raises no remove events, and with false as the last argument the soup is not selected.
TEST_F(Crafting, ARecipeThatUsesSlotsTakesFromEachIngredientsSlotQuietly) {
    soup().useSpecificSlots = true;
    Fill({kApples3, kSalt1});
    events.clear();
    runtime->PerformCrafting(area, &soup(), false);
    EXPECT_EQ(Slots(*area), Texts{"11x1"});
    EXPECT_EQ(runtime->selectedInstance, nullptr);
    EXPECT_EQ(events, Texts{"add Soup 1"});
}

// Goes through four reasons for refusal: a full player collection, a category limit, a full
// container and a result that does not exist. After each the area must still hold two apples and
// one salt, so the same ingredients serve all four.
TEST_F(Crafting, ARefusedResultLeavesTheIngredientsInPlace) {
    Fill({kApples2, kSalt1});
    // The lamp takes the only slot the player is allowed on the next line.
    runtime->playerInvCollection->Add(Stack(kLamp, 1));
    runtime->playerInvCollection->maxSlots = 1;
    runtime->PerformCrafting(area, &soup(), true);
    EXPECT_EQ(Slots(*area), (Texts{"11x2", "12x1"}));
    EXPECT_EQ(Slots(*runtime->playerInvCollection), Texts{"2x1"});

    runtime->playerInvCollection->maxSlots = 0;
    // The player may now hold only category 7, which the soup is not in.
    runtime->playerInvCollection->limitToCategoryIDs = std::vector<int>{7};
    runtime->PerformCrafting(area, &soup(), true);
    EXPECT_EQ(Slots(*area), (Texts{"11x2", "12x1"}));
    EXPECT_EQ(runtime->selectedInstance, nullptr);

    Container* pot = MakeContainer("Pot");
    pot->maxSlots = 1;
    pot->invCollection->maxSlots = 1;
    pot->Add(kKey, 1);
    EXPECT_EQ(runtime->PerformCrafting(area, &soup(), pot->invCollection.get()), nullptr);
    EXPECT_EQ(Slots(*area), (Texts{"11x2", "12x1"}));

    soup().resultID = 99;
    // The category limit is lifted, so the unknown result ID is what stops this attempt.
    runtime->playerInvCollection->limitToCategoryIDs.reset();
    runtime->PerformCrafting(area, &soup(), true);
    EXPECT_EQ(Slots(*area), (Texts{"11x2", "12x1"}));
    EXPECT_TRUE(game.log().Contains(
        "Cannot craft the recipe 'Soup': its result, item ID 99, does not exist."));
}

TEST_F(Crafting, CraftingIntoAnotherCollectionOrNone) {
    Container* pot = MakeContainer("Pot");
    Fill({kApples3, kSalt1});
    // This overload returns the stack it added, or null when it was refused. Three apples less two
    // leave one in the area.
    auto added = runtime->PerformCrafting(area, &soup(), pot->invCollection.get());
    ASSERT_TRUE(added);
    EXPECT_EQ(Slots(*pot->invCollection), Texts{"13x1"});
    EXPECT_EQ(Slots(*area), Texts{"11x1"});

    Fill({kApples2, kSalt1});
    // The cast names the overload that takes a collection rather than a bool. With no collection
    // the soup is only returned: the ingredients are used up and the player receives nothing.
    auto made = runtime->PerformCrafting(area, &soup(), static_cast<InvCollection*>(nullptr));
    ASSERT_TRUE(made);
    EXPECT_EQ(made->itemID, kSoup);
    EXPECT_TRUE(area->invInstances.empty());
    EXPECT_TRUE(runtime->playerInvCollection->invInstances.empty());
}

// RemoveRecipe empties the one area it is given, so the spoon in the other waits until
// RemoveRecipes. The gap between apples and salt is not carried over to the player.
TEST_F(Crafting, WaitingIngredientsGoBackToThePlayer) {
    InvCollection* other = runtime->GetIngredientsInvCollection("Kitchen", "Other");
    Fill({kApples2, kEmpty, kSalt1});
    other->Add(Stack(kSpoon, 1));
    runtime->RemoveRecipe("Kitchen", "Ingredients");
    EXPECT_TRUE(area->invInstances.empty());
    EXPECT_EQ(Slots(*runtime->playerInvCollection), (Texts{"11x2", "12x1"}));
    runtime->RemoveRecipes();
    EXPECT_TRUE(other->invInstances.empty());
    EXPECT_EQ(Slots(*runtime->playerInvCollection), (Texts{"11x2", "12x1", "14x1"}));
}

}  // namespace
}  // namespace QV::testing_inventory
