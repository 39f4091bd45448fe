// libFuzzer target for the collection save text: any text must load into a collection that
// keeps its invariants and writes again, never a crash. A few items with properties of every
// kind give the records something to land on.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "qv/core/KickStarter.h"
#include "qv/inventory/InvCollection.h"
#include "qv/inventory/InvInstance.h"
#include "qv/inventory/InventoryManager.h"
#include "qv/settings/SettingsManager.h"

namespace {

struct Items {
    QV::InventoryManager manager;
    QV::SettingsManager settings;

    Items() {
        for (int id = 0; id < 4; ++id) {
            QV::InvItem item;
            item.id = id;
            item.label = "Item " + std::to_string(id);
            item.canCarryMultiple = id % 2 == 0;
            item.maxCount = 5;
            for (int type = 0; type < 6; ++type) {
                item.vars.emplace_back(type, static_cast<QV::VariableType>(type));
            }
            manager.items.push_back(item);
        }
        settings.canReorderItems = true;
        QV::KickStarter::inventoryManager(&manager);
        QV::KickStarter::settingsManager(&settings);
    }
};

// Slot by slot, the item and count ("-" for an empty slot).
std::string Shape(const QV::InvCollection& collection) {
    std::string shape;
    for (const auto& slot : collection.invInstances) {
        if (slot && !QV::InvInstance::IsValid(slot))
            __builtin_trap();  // invalid stacks are emptied
        shape += slot ? std::to_string(slot->itemID) + "x" + std::to_string(slot->count) : "-";
        shape += ' ';
    }
    return shape;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Items items;
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::shared_ptr<QV::InvCollection> loaded = QV::InvCollection::LoadData(text);
    const auto& slots = loaded->invInstances;
    if (!slots.empty() && !slots.back()) __builtin_trap();
    if (loaded->maxSlots > 0 && static_cast<int>(slots.size()) > loaded->maxSlots) __builtin_trap();
    // What is written reads back to the same slots.
    const std::string written = loaded->GetSaveData();
    std::shared_ptr<QV::InvCollection> again = QV::InvCollection::LoadData(written);
    if (Shape(*again) != Shape(*loaded) || again->maxSlots != loaded->maxSlots) __builtin_trap();
    (void)QV::InvInstance::LoadData(text);
    return 0;
}
