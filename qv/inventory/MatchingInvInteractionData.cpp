/*
 * Finds the carried stacks that a given stack can be combined with, then lets a caller pick one
 * and switch it to the right mode. The constructor passes each hit to Add, which pushes to all
 * three lists together; the accessors depend on that, as they check an index against one list and
 * use it on another.
 */
#include "qv/inventory/MatchingInvInteractionData.h"

#include "qv/core/KickStarter.h"
#include "qv/inventory/InvCollection.h"
#include "qv/inventory/InvItem.h"
#include "qv/inventory/RuntimeInventory.h"
#include "qv/settings/SettingsManager.h"

namespace QV {

MatchingInvInteractionData::MatchingInvInteractionData(const InvInstance& invInstance) {
    if (!CanMatch()) return;
    RuntimeInventory* runtime = KickStarter::runtimeInventory();
    if (!runtime) return;
    const auto& combines = invInstance.EnabledCombineInteractions();
    for (size_t i = 0; i < combines.size(); ++i) {
        // An interaction whose item is not carried adds no entry, so entry numbers can differ from
        // interaction indices: matches for interactions 0 and 2 alone make entry 1 hold index 2.
        std::shared_ptr<InvInstance> match =
            runtime->playerInvCollection->GetFirstInstance(combines[i]->combineID);
        if (match) Add(match, static_cast<int>(i), SelectItemMode::Use);
    }
}

std::shared_ptr<InvInstance> MatchingInvInteractionData::GetInvInstance(int i) const {
    if (i < 0 || i >= NumMatchingInteractions()) return nullptr;
    // Null as well when the stack has been destroyed since it was added.
    return invInstances[static_cast<std::size_t>(i)].lock();
}

void MatchingInvInteractionData::SetSelectItemMode(int i) {
    if (std::shared_ptr<InvInstance> stack = GetInvInstance(i)) {
        stack->SelectItemMode(selectItemModes[static_cast<std::size_t>(i)]);
    }
}

void MatchingInvInteractionData::Add(const std::shared_ptr<InvInstance>& invInstance,
                                     int invInteractionIndex, SelectItemMode selectItemMode) {
    invInstances.push_back(invInstance);
    invInteractionIndices.push_back(invInteractionIndex);
    selectItemModes.push_back(selectItemMode);
}

bool MatchingInvInteractionData::CanMatch() {
    const SettingsManager* settings = KickStarter::settingsManager();
    // Matching is off for one combination only: the cycling method with cycleInventoryCursors
    // unset. Without a settings manager it is on.
    return !settings ||
           settings->SelectInteractionMethod() !=
               SelectInteractions::CyclingCursorAndClickingHotspot ||
           settings->cycleInventoryCursors;
}

}  // namespace QV
