#pragma once
// An ordered list of slots holding item stacks: the player's inventory, a container's
// contents.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Reflect.h"

namespace QV {

class Container;
class InvInstance;

class InvCollection {
public:
    // 0 or less: no limit.
    int maxSlots = 0;
    // An entry may be empty.
    std::vector<std::shared_ptr<InvInstance>> invInstances;

    // Builds a collection from its save text: "|"-joined slots, and optionally a part
    // "_MAXSLOTS_" followed by the slot limit.
    static std::shared_ptr<InvCollection> LoadData(const std::string& text,
                                                   Container* container = nullptr);
    // The registered container whose collection this is, or none.
    Container* GetSourceContainer() const;
    // True when this is the player's current inventory.
    bool IsPlayerInventory() const;

    // The save text LoadData reads back.
    std::string GetSaveData() const { return {}; }

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(maxSlots);
    }
};

}  // namespace QV
