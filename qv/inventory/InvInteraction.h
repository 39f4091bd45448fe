#pragma once
// The interactions an item definition carries: use interactions, one per cursor icon, and
// combine interactions, one per other item. An ID is stored plus one so that a record never
// given one reads -1.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/cursors/CursorIcon.h"

namespace QV {

struct InvInteractionBase {
    engine::Ref<ActionListAsset> actionList;
    int idPlusOne = 0;

    int ID() const { return idPlusOne - 1; }
    void ID(int value) { idPlusOne = value + 1; }

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(actionList);
        QV_FIELD(idPlusOne);
    }

protected:
    // A record not yet given an ID takes the lowest one no entry of its list uses.
    template <class T>
    void AssignNewID(const std::vector<T>& list);
};

struct InvInteraction : InvInteractionBase {
    // The use verb this interaction answers to, matched by the icon's id.
    CursorIcon icon;
    bool disabledOnStart = false;

    InvInteraction() = default;
    InvInteraction(const CursorIcon& _icon, const std::vector<InvInteraction>& list);

    template <class V>
    void Reflect(V& v) {
        QV_BASE(InvInteractionBase);
        QV_FIELD(icon);
        QV_FIELD(disabledOnStart);
    }
};

struct InvCombineInteraction : InvInteractionBase {
    // The item that must be combined with this one.
    int combineID = 0;
    bool disabledOnStart = false;

    InvCombineInteraction() = default;
    InvCombineInteraction(int _combineID, ActionListAsset* _actionList,
                          const std::vector<InvCombineInteraction>& list);

    template <class V>
    void Reflect(V& v) {
        QV_BASE(InvInteractionBase);
        QV_FIELD(combineID);
        QV_FIELD(disabledOnStart);
    }
};

}  // namespace QV
