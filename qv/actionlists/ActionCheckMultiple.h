#pragma once
// Base of actions that pick one of any number of outputs.

#include "qv/actionlists/Action.h"

namespace QV {

class ActionCheckMultiple : public Action {
public:
    int numSockets = 2;

    int NumSockets() const override { return numSockets; }

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(numSockets);
    }
};

}  // namespace QV
