#pragma once
// A blank starting point for new check kinds: the condition never holds.

#include "qv/actionlists/ActionCheck.h"

namespace QV {

class ActionCheckTemplate : public ActionCheck {
public:
    ActionCheckTemplate();
    bool CheckCondition() override { return false; }

    template <class V>
    void Reflect(V& v) {
        QV_BASE(ActionCheck);
    }
};

}  // namespace QV
