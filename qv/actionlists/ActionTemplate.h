#pragma once
// A blank starting point for new action kinds: waits one end of frame, then ends.

#include "qv/actionlists/Action.h"

namespace QV {

class ActionTemplate : public Action {
public:
    ActionTemplate();
    float Run() override;
    void Skip() override { Run(); }

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
    }
};

}  // namespace QV
