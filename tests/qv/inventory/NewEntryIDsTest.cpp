#include <gtest/gtest.h>

#include <vector>

#include "qv/inventory/Container.h"
#include "qv/inventory/Document.h"
#include "qv/inventory/Objective.h"
#include "qv/inventory/Recipe.h"

namespace QV {
namespace {

// New entries take the lowest ID that no entry uses, also when the IDs in use are not in
// order (a single pass over {1, 0} would hand out 1 again).
TEST(NewEntryIDs, SkipEveryIDInUse) {
    const std::vector<int> used{1, 0, 3};
    const Recipe recipe(used);
    EXPECT_EQ(recipe.id, 2);
    EXPECT_EQ(recipe.label, "Recipe 3");
    EXPECT_EQ(recipe.resultID, 0);
    EXPECT_EQ(recipe.onCreateRecipe, OnCreateRecipe::JustMoveToInventory);
    EXPECT_EQ(ContainerItem(5, 1, used).id, 2);
    EXPECT_EQ(Document(std::span<const int>(used)).ID, 2);
    EXPECT_EQ(Objective(std::span<const int>(used)).ID, 2);
    EXPECT_EQ(Recipe(std::span<const int>()).id, 0);
}

}  // namespace
}  // namespace QV
