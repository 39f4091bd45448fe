#include "qv/inventory/InvBin.h"

#include "qv/core/IDAllocation.h"

namespace QV {

// The lowest free ID, not one pass over the list: a pass hands out a used ID when the list
// is not sorted.
InvBin::InvBin(std::span<const int> idArray) : id(IDAllocation::LowestFreeID(idArray, 0)) {
    label = "Category " + std::to_string(id + 1);
}

}  // namespace QV
