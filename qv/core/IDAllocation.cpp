#include "qv/core/IDAllocation.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace QV {

int IDAllocation::LowestFreeID(std::span<const int> idsInUse, int start) {
    std::vector<int> sorted(idsInUse.begin(), idsInUse.end());
    std::sort(sorted.begin(), sorted.end());
    int candidate = start;
    for (int id : sorted) {
        if (id < candidate) continue;
        if (id > candidate) break;
        // Every ID up to INT_MAX taken: stay on the last one rather than overflow.
        if (candidate == std::numeric_limits<int>::max()) break;
        ++candidate;
    }
    return candidate;
}

}  // namespace QV
