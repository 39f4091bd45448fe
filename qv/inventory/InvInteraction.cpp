#include "qv/inventory/InvInteraction.h"

#include "qv/core/IDAllocation.h"

namespace QV {

// The lowest free ID rather than one pass over the list, which can repeat an ID when the
// list is not in ID order.
template <class T>
void InvInteractionBase::AssignNewID(const std::vector<T>& list) {
    if (idPlusOne != 0) return;
    std::vector<int> used;
    used.reserve(list.size());
    for (const T& other : list) {
        if (static_cast<const InvInteractionBase*>(&other) != this && other.ID() >= 0) {
            used.push_back(other.ID());
        }
    }
    ID(IDAllocation::LowestFreeID(used, 0));
}

InvInteraction::InvInteraction(const CursorIcon& _icon, const std::vector<InvInteraction>& list)
    : icon(_icon) {
    AssignNewID(list);
}

InvCombineInteraction::InvCombineInteraction(int _combineID, ActionListAsset* _actionList,
                                             const std::vector<InvCombineInteraction>& list)
    : combineID(_combineID) {
    actionList = _actionList;
    AssignNewID(list);
}

}  // namespace QV
