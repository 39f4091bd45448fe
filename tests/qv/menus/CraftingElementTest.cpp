// The crafting element: putting the selected item into an ingredients slot and taking it back,
// the output a recipe shows (announced once per result), crafting by clicking the output, the
// list for wrong ingredients, and what a slot's text says.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "qv/actionlists/RuntimeActionList.h"
#include "qv/inventory/Recipe.h"
#include "qv/menus/Menu.h"
#include "qv/menus/elements/MenuCrafting.h"
#include "tests/qv/inventory/InventoryFixture.h"

namespace QV::testing_inventory {
namespace {

enum Kitchen { kApple = 11, kSalt = 12, kSoup = 13, kSpoon = 14 };

Ingredient Needs(int itemID, int amount, int slotNumber) {
    Ingredient ingredient;
    ingredient.itemID = itemID;
    ingredient.amount = amount;
    ingredient.slotNumber = slotNumber;
    return ingredient;
}

// Two apples and a salt make soup; apples and salt stack (to 10) and are picked one at a
// time. The menu "Kitchen" holds the four-slot "Ingredients" and the "Output".
class CraftingElement : public InventoryTest {
protected:
    void SetUp() override {
        InventoryTest::SetUp();
        manager.items.push_back(Item(kApple, "Apple", 10));
        manager.items.push_back(Item(kSalt, "Salt", 10));
        manager.items.push_back(Item(kSoup, "Soup"));
        manager.items.push_back(Item(kSpoon, "Spoon"));
        for (int id : {kApple, kSalt}) item(id)->itemStackingMode = ItemStackingMode::Stack;
        Recipe soup;
        soup.id = 0;
        soup.ingredients = {Needs(kApple, 2, 1), Needs(kSalt, 1, 2)};
        soup.resultID = kSoup;
        manager.recipes = {soup};
        menu.title = "Kitchen";
        ingredients = Add("Ingredients", CraftingElementType::Ingredients);
        output = Add("Output", CraftingElementType::Output);
        area = runtime->GetIngredientsInvCollection("Kitchen", "Ingredients");
        succeeded = EventManager::OnCraftingSucceed.Subscribe([this](Recipe*, InvInstance* made) {
            events.push_back("made " + made->invItem->label);
        });
    }
    MenuCrafting* Add(const std::string& title, CraftingElementType type) {
        auto element = std::make_unique<MenuCrafting>();
        element->Declare();
        element->title = title;
        element->craftingType = type;
        MenuCrafting* raw = element.get();
        menu.elements.push_back(std::move(element));
        raw->Initialise(&menu);
        return raw;
    }
    // Ingredients "id x count" by slot ("-" empty).
    void Fill(const std::vector<std::pair<int, int>>& slots) {
        area->invInstances.clear();
        for (const auto& [id, count] : slots)
            area->invInstances.push_back(id ? Stack(id, count) : nullptr);
    }
    void Refresh() {
        ingredients->RecalculateSize(MenuSource::Quelvane);
        output->RecalculateSize(MenuSource::Quelvane);
    }
    static int Runs(const std::string& listName) {
        int runs = 0;
        for (RuntimeActionList* run : engine::FindAll<RuntimeActionList>(false)) {
            runs += run->gameObject()->name.rfind(listName, 0) == 0;
        }
        return runs;
    }
    std::string OutputItem() const {
        const auto shown = output->GetInstance(0);
        return InvInstance::IsValid(shown) ? shown->invItem->label : "none";
    }

    Menu menu;
    MenuCrafting* ingredients = nullptr;
    MenuCrafting* output = nullptr;
    InvCollection* area = nullptr;
    engine::ScopedConnection succeeded;
};

TEST_F(CraftingElement, TheSelectedItemGoesIntoTheClickedSlotAndCanBeStackedThere) {
    runtime->Add(kApple, 3);
    runtime->SelectItem(runtime->GetInstance(kApple));
    EXPECT_TRUE(ingredients->ProcessClick(&menu, 0, MouseState::SingleClick));
    EXPECT_EQ(Slots(*area), (std::vector<std::string>{"11x1"}));
    EXPECT_FALSE(InvInstance::IsValid(runtime->selectedInstance));
    EXPECT_EQ(runtime->GetCount(kApple), 2);

    // Picking up the placed stack and clicking it again adds one to what is held; a right click
    // takes it back.
    area->invInstances[0]->Count(3);
    runtime->SelectItem(area->invInstances[0]);
    const int held = area->invInstances[0]->TransferCount();
    EXPECT_TRUE(ingredients->ProcessClick(&menu, 0, MouseState::SingleClick));
    EXPECT_EQ(area->invInstances[0]->TransferCount(), held + 1);
    EXPECT_TRUE(ingredients->ProcessClick(&menu, 0, MouseState::RightClick));
    EXPECT_EQ(area->invInstances[0]->TransferCount(), held);

    // With nothing held, a right click is not handled and a click takes one apple back.
    runtime->SetNull();
    EXPECT_FALSE(ingredients->ProcessClick(&menu, 0, MouseState::RightClick));
    EXPECT_TRUE(ingredients->ProcessClick(&menu, 0, MouseState::SingleClick));
    EXPECT_EQ(runtime->GetCount(kApple), 3);
    EXPECT_EQ(runtime->SelectedItem(), item(kApple));
}

TEST_F(CraftingElement, AMatchingRecipeIsAnnouncedAndItsListRunOncePerResult) {
    manager.recipes[0].actionListOnCreate = List("Created");
    Fill({{kApple, 2}, {kSalt, 1}});
    for (int i = 0; i < 3; ++i) Refresh();
    EXPECT_EQ(OutputItem(), "Soup");
    EXPECT_EQ(output->ActiveRecipe(), &manager.recipes[0]);
    EXPECT_EQ(events, (std::vector<std::string>{"made Soup"}));
    EXPECT_EQ(Runs("Created"), 1);

    Fill({{kApple, 2}});
    Refresh();
    EXPECT_EQ(OutputItem(), "none");
    EXPECT_EQ(output->ActiveRecipe(), nullptr);
    Fill({{kApple, 2}, {kSalt, 1}});
    Refresh();
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(Runs("Created"), 2);
}

TEST_F(CraftingElement, ClickingTheOutputCraftsUnlessAnItemIsHeld) {
    Fill({{kApple, 2}, {kSalt, 1}});
    Refresh();
    runtime->Add(kSpoon, 1);
    runtime->SelectItem(runtime->GetInstance(kSpoon));
    EXPECT_FALSE(output->ProcessClick(&menu, 0, MouseState::SingleClick));
    EXPECT_EQ(runtime->GetCount(kSoup), 0);

    runtime->SetNull();
    EXPECT_TRUE(output->ProcessClick(&menu, 0, MouseState::SingleClick));
    EXPECT_EQ(runtime->GetCount(kSoup), 1);
    EXPECT_EQ(area->GetCount(), 0);
    // The menu laid itself out again: the ingredients are gone, so is the output.
    EXPECT_EQ(OutputItem(), "none");
}

TEST_F(CraftingElement, WrongIngredientsRunTheirListOnlyWhenTheOutputIsAskedFor) {
    output->actionListOnWrongIngredients = List("Wrong");
    Fill({{kSpoon, 1}});
    output->SetOutput();
    EXPECT_EQ(Runs("Wrong"), 0);
    output->autoCreate = false;
    output->SetOutput();
    EXPECT_EQ(Runs("Wrong"), 1);
    EXPECT_EQ(OutputItem(), "none");
}

TEST_F(CraftingElement, AnOutputWithoutIngredientsInItsMenuWarns) {
    menu.elements.erase(menu.elements.begin());
    output->SetOutput();
    EXPECT_TRUE(game.log().Contains(
        engine::LogType::Warning,
        "Crafting Output element 'Output' cannot find an associated Ingredients element in the "
        "same Menu 'Kitchen'"));
}

// A game's menus are recalculated once before their elements are given their menu.
TEST_F(CraftingElement, AnOutputNotYetInAMenuWaitsQuietly) {
    Fill({{kApple, 2}, {kSalt, 1}});
    MenuCrafting loose;
    loose.Declare();
    loose.title = "Output";
    loose.craftingType = CraftingElementType::Output;
    loose.RecalculateSize(MenuSource::Quelvane);
    EXPECT_FALSE(game.log().Contains(engine::LogType::Warning, "Crafting Output element"));
    EXPECT_FALSE(InvInstance::IsValid(loose.GetInstance(0)));
}

TEST_F(CraftingElement, ASlotShowsItsItemAndCountAsTheDisplayAsks) {
    struct Case {
        InventoryItemCountDisplay display;
        int itemID;
        int count;
        const char* text;
    };
    using D = InventoryItemCountDisplay;
    const Case cases[] = {
        {D::OnlyIfMultiple, kApple, 1, "Apple"},  {D::OnlyIfMultiple, kApple, 3, "Apple (3)"},
        {D::Always, kApple, 1, "Apple (1)"},      {D::Never, kApple, 3, "Apple"},
        {D::OnlyIfStackable, kSpoon, 1, "Spoon"}, {D::OnlyIfStackable, kSalt, 1, "Salt (1)"}};
    ingredients->displayType = ConversationDisplayType::TextOnly;
    for (const Case& c : cases) {
        ingredients->inventoryItemCountDisplay = c.display;
        Fill({{c.itemID, c.count}});
        Refresh();
        EXPECT_EQ(ingredients->GetLabel(0, 0), c.text);
    }
    ingredients->displayType = ConversationDisplayType::IconOnly;
    ingredients->inventoryItemCountDisplay = D::Always;
    Fill({{kApple, 4}, {0, 0}});
    Refresh();
    EXPECT_EQ(ingredients->GetLabel(0, 0), "4");
    EXPECT_EQ(ingredients->GetLabel(1, 0), "");
}

// Labels are kept between frames: each must still follow what its slot holds without a
// recalculation, and texts the slot key does not cover come back on the next recalculation.
TEST_F(CraftingElement, AKeptSlotLabelFollowsItsStack) {
    ingredients->displayType = ConversationDisplayType::TextOnly;
    Fill({{kApple, 2}, {kSalt, 1}});
    Refresh();
    ingredients->PreDisplay(0, 0, true);
    ingredients->PreDisplay(1, 0, true);
    ASSERT_EQ(ingredients->labels[0], "Apple (2)");
    ASSERT_EQ(ingredients->labels[1], "Salt");

    area->invInstances[0]->Count(3);
    area->invInstances[1] = Stack(kApple, 1);
    ingredients->PreDisplay(0, 0, true);
    ingredients->PreDisplay(1, 0, true);
    EXPECT_EQ(ingredients->labels[0], "Apple (3)");
    EXPECT_EQ(ingredients->labels[1], "Apple");

    area->invInstances[1] = nullptr;
    ingredients->PreDisplay(1, 0, true);
    EXPECT_EQ(ingredients->labels[1], "");

    area->invInstances[0]->overrideLabel = "Red apple";
    Refresh();
    ingredients->PreDisplay(0, 0, true);
    EXPECT_EQ(ingredients->labels[0], "Red apple (3)");
}

}  // namespace
}  // namespace QV::testing_inventory
