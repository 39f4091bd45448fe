#pragma once
// The kind of action-list asset made for inventory interactions; it adds nothing of its own.

#include "qv/actionlists/ActionListAsset.h"

namespace QV {

class InvActionList : public ActionListAsset {
public:
    template <class V>
    void Reflect(V& v) {
        QV_BASE(ActionListAsset);
    }
};

}  // namespace QV
