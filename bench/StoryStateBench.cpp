// Cost of the questions menus ask every frame of the story state: another player's objective
// state, read from that player's record, beside the same question answered by parsing the
// record each time (the cache should make it several times cheaper and allocate nothing); and
// the recipe a crafting area makes, among 20 recipes (allocates nothing).

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/Log.h"
#include "qv/core/KickStarter.h"
#include "qv/core/StateHandler.h"
#include "qv/inventory/InvCollection.h"
#include "qv/inventory/InvInstance.h"
#include "qv/inventory/InventoryManager.h"
#include "qv/inventory/ObjectiveInstance.h"
#include "qv/inventory/Recipe.h"
#include "qv/inventory/RuntimeInventory.h"
#include "qv/inventory/RuntimeObjectives.h"
#include "qv/save/PlayerData.h"
#include "qv/save/SaveSystem.h"
#include "qv/settings/SettingsManager.h"

namespace {

using namespace QV;

constexpr int kObjectives = 30;
constexpr int kRecipes = 20;

// A persistent engine over 30 per-player objectives and 20 recipes of three ingredients each,
// with two players; the second, not active, has every objective in its record.
struct Rig {
    // Declared first and so destroyed last, after the manager and settings below it.
    engine::Host host;
    InventoryManager manager;
    SettingsManager settings;
    RuntimeObjectives* objectives = nullptr;
    RuntimeInventory* inventory = nullptr;
    // Player 2's record inside the save system, not owned here. The parsing benchmark reads its
    // text directly.
    PlayerData* stored = nullptr;

    // The order matters: the manager and settings are filled and registered with KickStarter
    // before any component is added, and player 2's record is written only once the persistent
    // engine is set.
    Rig() {
        engine::Log::SetStderr(false);
        for (int id = 0; id < kObjectives; ++id) {
            Objective objective;
            objective.ID = id;
            objective.perPlayer = true;
            objective.states = {ObjectiveState(0, "Started", ObjectiveStateType::Active),
                                ObjectiveState(1, "Done", ObjectiveStateType::Complete)};
            manager.objectives.push_back(objective);
        }
        // Recipe r uses items r to r + 2, so the highest ingredient is 19 + 2 = 21, and the IDs 0
        // to 22 made here cover it.
        for (int id = 0; id < kRecipes + 3; ++id) {
            InvItem item;
            item.id = id;
            item.canCarryMultiple = true;
            item.maxCount = 10;
            manager.items.push_back(item);
        }
        for (int r = 0; r < kRecipes; ++r) {
            Recipe recipe;
            recipe.id = r;
            for (int i = 0; i < 3; ++i) {
                Ingredient ingredient;
                // Neighbouring recipes share two of their three ingredients, so a near match is
                // common: recipe 4 needs items 4, 5 and 6, and recipe 5 needs 5, 6 and 7.
                ingredient.itemID = r + i;
                ingredient.amount = 2;
                recipe.ingredients.push_back(ingredient);
            }
            recipe.resultID = 0;
            manager.recipes.push_back(recipe);
        }
        settings.playerSwitching = PlayerSwitching::Allow;
        settings.players.resize(2);
        settings.players[0].ID = 1;
        settings.players[1].ID = 2;
        KickStarter::inventoryManager(&manager);
        KickStarter::settingsManager(&settings);
        engine::GameObject* persistent = host.CreateGameObject("PersistentEngine");
        persistent->AddComponent<StateHandler>();
        inventory = persistent->AddComponent<RuntimeInventory>();
        SaveSystem* save = persistent->AddComponent<SaveSystem>();
        objectives = persistent->AddComponent<RuntimeObjectives>();
        KickStarter::SetPersistentEngine();
        stored = save->GetPlayerData(2);
        // Joins one entry per objective with '|' between them and none at the end. Even IDs are
        // stored as state 0, Started, and odd ones as state 1, Done.
        for (int id = 0; id < kObjectives; ++id) {
            if (id > 0) stored->playerObjectivesData += '|';
            stored->playerObjectivesData += ObjectiveInstance(id, id % 2).SaveData();
        }
    }
    // This body runs before the members are destroyed, so KickStarter has let go of the manager
    // and settings by the time they are gone.
    ~Rig() {
        KickStarter::inventoryManager(nullptr);
        KickStarter::settingsManager(nullptr);
    }
};

void BM_OtherPlayersObjectiveState(benchmark::State& state) {
    Rig rig;
    int id = 0;
    // Asks once before the count is read, so the first reading of player 2's record is not charged
    // to the measured questions.
    benchmark::DoNotOptimize(rig.objectives->GetObjectiveState(0, 2));
    const long before = qvbench::allocations.load();
    for (auto _ : state) {
        // 7 and 30 have no common factor, so the steps 7, 14, 21, 28, 5 and so on reach all 30
        // objectives before repeating.
        id = (id + 7) % kObjectives;
        benchmark::DoNotOptimize(rig.objectives->GetObjectiveState(id, 2));
    }
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(qvbench::allocations.load() - before) /
                           static_cast<double>(state.iterations()));
}
BENCHMARK(BM_OtherPlayersObjectiveState);

// The plain counterpart: the record parsed for every question.
void BM_OtherPlayersObjectiveStateParsed(benchmark::State& state) {
    Rig rig;
    int id = 0;
    for (auto _ : state) {
        // The same order of questions as the cached benchmark, so the two times compare like with
        // like.
        id = (id + 7) % kObjectives;
        const std::string& text = rig.stored->playerObjectivesData;
        const ObjectiveState* found = nullptr;
        size_t start = 0;
        // Parses entries from the front and stops at the first with the wanted ID, so ID 7 costs 8
        // entries, and a full cycle averages 15.5. After the last entry, start becomes size + 1,
        // which ends the loop even when nothing matched.
        while (!found && start <= text.size()) {
            size_t end = text.find('|', start);
            if (end == std::string::npos) end = text.size();
            // The view avoids copying the entry's text, so the cost shown is that of the parsing
            // itself.
            ObjectiveInstance instance(std::string_view(text).substr(start, end - start));
            if (instance.ObjectiveID() == id) found = instance.CurrentState();
            start = end + 1;
        }
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_OtherPlayersObjectiveStateParsed);

// Asks for the recipe twice per iteration, without and then with a category list, so the time and
// allocations shown are for the pair.
void BM_CalculateRecipe(benchmark::State& state) {
    Rig rig;
    InvCollection* area = rig.inventory->GetIngredientsInvCollection("Crafting", "Ingredients");
    // Puts in items 19, 20 and 21, three of each where two are needed. Only recipe 19 has all its
    // ingredients here; recipe 18 comes closest but lacks item 18.
    for (int i = 0; i < 3; ++i)
        area->Add(std::make_shared<InvInstance>(kRecipes - 1 + i, 3));  // the last recipe
    // Built before the count is read, so the vector's own allocation is left out.
    const std::vector<int> categories{0};
    const long before = qvbench::allocations.load();
    for (auto _ : state) {
        benchmark::DoNotOptimize(rig.inventory->CalculateRecipe(area));
        benchmark::DoNotOptimize(rig.inventory->CalculateRecipe(area, &categories));
    }
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(qvbench::allocations.load() - before) /
                           static_cast<double>(state.iterations()));
}
BENCHMARK(BM_CalculateRecipe);

}  // namespace

BENCHMARK_MAIN();
