#pragma once
// Which carried stacks an item (or a hotspot) can be combined with, as three parallel lists:
// the stack, the index of the interaction that matches it, and the mode the stack applies in.

#include <cstddef>
#include <memory>
#include <vector>

#include "qv/inventory/InvInstance.h"

namespace QV {

class MatchingInvInteractionData {
public:
    // Stacks are held weakly: a stack's own data may list a stack whose data lists it.
    std::vector<std::weak_ptr<InvInstance>> invInstances;
    std::vector<int> invInteractionIndices;
    std::vector<SelectItemMode> selectItemModes;

    MatchingInvInteractionData() = default;
    // For each enabled combine interaction of the stack, the first valid carried stack of the
    // interaction's item. Nothing when items are offered in the cursor cycle instead.
    explicit MatchingInvInteractionData(const InvInstance& invInstance);

    int NumMatchingInteractions() const { return static_cast<int>(invInteractionIndices.size()); }
    // The interaction index of entry i; -1 for an i out of range.
    int GetInvInteractionIndex(int i) const {
        if (i < 0 || i >= NumMatchingInteractions()) return -1;
        return invInteractionIndices[static_cast<std::size_t>(i)];
    }
    // The stack of entry i, or none.
    std::shared_ptr<InvInstance> GetInvInstance(int i) const;
    // Gives entry i's stack entry i's mode.
    void SetSelectItemMode(int i);

    void Add(const std::shared_ptr<InvInstance>& invInstance, int invInteractionIndex,
             SelectItemMode selectItemMode);
    // False when the interaction settings put carried items in the cursor cycle.
    static bool CanMatch();
};

}  // namespace QV
