// Cost of inventory collections: a run of 10,000 mixed adds, merges, inserts, transfers and
// deletions on a 100-slot collection whose stacks carry three properties each (goal: under
// 20 ms), and the save string of 100 such stacks written (goal: under 20 us) and read (goal:
// under 50 us). Each has a plain counterpart in the same run for the ratio: the same steps on
// bare (item, count) pairs, and the same text built and split without stacks.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "qv/core/KickStarter.h"
#include "qv/inventory/InvCollection.h"
#include "qv/inventory/InvInstance.h"
#include "qv/inventory/InvItem.h"
#include "qv/inventory/InventoryManager.h"
#include "qv/settings/SettingsManager.h"

namespace {

using namespace QV;

constexpr int kItems = 20;
constexpr int kOperations = 10000;

// Twenty stackable items (ten to a stack) with an Integer, a Float and a String property.
struct Inventory {
    InventoryManager manager;
    SettingsManager settings;

    Inventory() {
        for (int id = 0; id < kItems; ++id) {
            InvItem item;
            item.id = id;
            item.label = "Item " + std::to_string(id);
            item.canCarryMultiple = true;
            item.maxCount = 10;
            item.vars.emplace_back(0, VariableType::Integer);
            item.vars.emplace_back(1, VariableType::Float);
            item.vars.emplace_back(2, VariableType::String);
            manager.items.push_back(item);
        }
        manager.invVars = manager.items[0].vars;
        settings.canReorderItems = true;
        KickStarter::inventoryManager(&manager);
        KickStarter::settingsManager(&settings);
    }
    ~Inventory() {
        KickStarter::inventoryManager(nullptr);
        KickStarter::settingsManager(nullptr);
    }

    static std::shared_ptr<InvInstance> Stack(int id, int count, int variant) {
        auto stack = std::make_shared<InvInstance>(id, count);
        stack->invVars[0].val = variant;
        stack->invVars[1].floatVal = 0.5f * static_cast<float>(variant);
        stack->invVars[2].textVal = "note " + std::to_string(variant);
        return stack;
    }
};

void RunOperations(InvCollection& main, InvCollection& other) {
    for (int i = 0; i < kOperations; ++i) {
        const int id = (i * 7) % kItems;
        switch (i % 6) {
            case 0:
                main.Add(Inventory::Stack(id, 3, 0));
                break;  // merges
            case 1:
                main.Add(Inventory::Stack(id, 2, i % 3));
                break;  // new or merged by value
            case 2:
                main.Insert(Inventory::Stack(id, 4, 1), i % 90);
                break;
            case 3:
                if (auto stack = main.GetInstanceAtIndex(i % 50)) main.Delete(stack, 2);
                break;
            case 4:
                if (auto stack = main.GetInstanceAtIndex(i % 40)) other.Transfer(stack, &main, 3);
                break;
            case 5:
                main.Delete(id, 6);
                other.DeleteAtIndex(i % 10, -1);
                break;
        }
    }
}

void BM_CollectionOperations(benchmark::State& state) {
    Inventory inventory;
    for (auto _ : state) {
        state.PauseTiming();
        InvCollection main(100);
        InvCollection other(100);
        for (int i = 0; i < 60; ++i)
            main.invInstances.push_back(Inventory::Stack(i % kItems, 5, i % 3));
        state.ResumeTiming();
        RunOperations(main, other);
        benchmark::DoNotOptimize(main.invInstances.data());
    }
    state.counters["operations"] = kOperations;
}
BENCHMARK(BM_CollectionOperations)->Unit(benchmark::kMillisecond);

// The same steps on bare pairs: merge into the first stack of the item with room, else append.
void BM_PlainOperations(benchmark::State& state) {
    struct Slot {
        int id;
        int count;
    };
    for (auto _ : state) {
        std::vector<Slot> main;
        for (int i = 0; i < 60; ++i) main.push_back({i % kItems, 5});
        for (int i = 0; i < kOperations; ++i) {
            const int id = (i * 7) % kItems;
            int amount = 3;
            for (Slot& slot : main) {
                if (slot.id != id || slot.count >= 10) continue;
                const int moved = std::min(amount, 10 - slot.count);
                slot.count += moved;
                amount -= moved;
                if (amount == 0) break;
            }
            if (amount > 0 && main.size() < 100) main.push_back({id, amount});
            if (i % 3 == 0 && !main.empty()) main.erase(main.begin() + (i % main.size()));
        }
        benchmark::DoNotOptimize(main.data());
    }
}
BENCHMARK(BM_PlainOperations)->Unit(benchmark::kMillisecond);

InvCollection HundredStacks() {
    InvCollection collection(100);
    for (int i = 0; i < 100; ++i)
        collection.invInstances.push_back(Inventory::Stack(i % kItems, 7, i));
    return collection;
}

void BM_WriteSaveString(benchmark::State& state) {
    Inventory inventory;
    const InvCollection collection = HundredStacks();
    for (auto _ : state) benchmark::DoNotOptimize(collection.GetSaveData());
}
BENCHMARK(BM_WriteSaveString)->Unit(benchmark::kMicrosecond);

void BM_ReadSaveString(benchmark::State& state) {
    Inventory inventory;
    const std::string text = HundredStacks().GetSaveData();
    for (auto _ : state) benchmark::DoNotOptimize(InvCollection::LoadData(text));
}
BENCHMARK(BM_ReadSaveString)->Unit(benchmark::kMicrosecond);

// The same text joined from ready-made records, and split back into them.
void BM_PlainSaveString(benchmark::State& state) {
    Inventory inventory;
    const std::string text = HundredStacks().GetSaveData();
    std::vector<std::string> records;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('|', start);
        if (end == std::string::npos) end = text.size();
        records.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    for (auto _ : state) {
        std::string joined;
        for (const std::string& record : records) {
            if (!joined.empty()) joined += '|';
            joined += record;
        }
        std::vector<std::string> split;
        for (size_t start = 0; start < joined.size();) {
            size_t end = joined.find('|', start);
            if (end == std::string::npos) end = joined.size();
            split.push_back(joined.substr(start, end - start));
            start = end + 1;
        }
        benchmark::DoNotOptimize(split.data());
    }
}
BENCHMARK(BM_PlainSaveString)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
