#pragma once
// Choices the inventory box and the crafting element share: what clicking a stored item does,
// and when a slot shows its stack's count.

#include "engine/core/Reflect.h"

namespace QV {

enum class ContainerSelectMode {
    MoveToInventory = 0,
    MoveToInventoryAndSelect = 1,
    SelectItemOnly = 2,
    CustomScript = 3
};
QV_ENUM_TABLE(ContainerSelectMode, {ContainerSelectMode::MoveToInventory, "MoveToInventory"},
              {ContainerSelectMode::MoveToInventoryAndSelect, "MoveToInventoryAndSelect"},
              {ContainerSelectMode::SelectItemOnly, "SelectItemOnly"},
              {ContainerSelectMode::CustomScript, "CustomScript"})

enum class InventoryItemCountDisplay {
    OnlyIfMultiple = 0,
    Always = 1,
    Never = 2,
    OnlyIfStackable = 3
};
QV_ENUM_TABLE(InventoryItemCountDisplay,
              {InventoryItemCountDisplay::OnlyIfMultiple, "OnlyIfMultiple"},
              {InventoryItemCountDisplay::Always, "Always"},
              {InventoryItemCountDisplay::Never, "Never"},
              {InventoryItemCountDisplay::OnlyIfStackable, "OnlyIfStackable"})

}  // namespace QV
