#include "qv/control/PlayerInteraction.h"

namespace QV {

void PlayerInteraction::UpdateInteractionLabel() {}

void PlayerInteraction::UpdateInteraction() {}

void PlayerInteraction::UpdateInventory() {}

void PlayerInteraction::DeselectHotspot(bool /*isInstant*/) {}

}  // namespace QV
