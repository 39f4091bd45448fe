#pragma once
// New IDs for authored list entries (players, event hooks, parameters, variables ...).

#include <span>

namespace QV {

class IDAllocation {
public:
    // The lowest ID at or above `start` that no element uses. A single pass that bumps the
    // candidate whenever an element equals it gives the same answer on sorted lists, but can
    // hand out an ID already in use when the list is unsorted ([1, 0] would give 1).
    static int LowestFreeID(std::span<const int> idsInUse, int start = 0);
};

}  // namespace QV
