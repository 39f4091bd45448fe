#pragma once
// What happened to a carried stack, for EventManager::Call_OnChangeInventory.

#include "engine/core/Reflect.h"

namespace QV {

enum class InventoryEventType { Add = 0, Remove = 1, Select = 2, Deselect = 3 };
QV_ENUM_TABLE(InventoryEventType, {InventoryEventType::Add, "Add"},
              {InventoryEventType::Remove, "Remove"}, {InventoryEventType::Select, "Select"},
              {InventoryEventType::Deselect, "Deselect"})

}  // namespace QV
