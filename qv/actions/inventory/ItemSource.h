#pragma once
// Where an inventory kind finds its stacks: nowhere (a fresh stack of the item), the player's
// inventory, or a container.

#include "engine/core/Reflect.h"

namespace QV {

enum class ItemSource { NoSource = 0, PlayerInventory = 1, Container = 2 };
QV_ENUM_TABLE(ItemSource, {ItemSource::NoSource, "NoSource"},
              {ItemSource::PlayerInventory, "PlayerInventory"},
              {ItemSource::Container, "Container"})

}  // namespace QV
